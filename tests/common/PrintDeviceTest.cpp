#include "PdfWords.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/FontSetup.h"
#include "core/common/RecordingPrintDevice.h"

#include "ui/common/QtPrintDevice.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QStandardPaths>
#include <QtTest>

namespace {

// What Qt measures of a type on a device of 1440 dots per inch, with metrics made afresh.
QFontMetricsF freshTwipMetrics(const QString& name, double points, bool bold, bool italic)
{
    static const QImage device = [] {
        QImage img(1, 1, QImage::Format_Mono);
        img.setDotsPerMeterX(qRound(1440.0 / 0.0254));
        img.setDotsPerMeterY(qRound(1440.0 / 0.0254));
        return img;
    }();
    return QFontMetricsF(FontSetup::font(name, points, bold, italic), &device);
}

struct Measured
{
    QString name;
    double points;
    bool bold;
    bool italic;
    QString text;
};

// Types and texts of which each row differs from another in one of face, size, bold, italic and
// text: a measurement kept under too short a key hands one row the other's.
const QList<Measured>& measuredTable()
{
    static const QList<Measured> table{
        {"ＭＳ 明朝", 10, false, false, "令和７年１２月"},
        {"ＭＳ 明朝", 10.5, false, false, "令和７年１２月"},
        {"ＭＳ 明朝", 10, true, false, "令和７年１２月"},
        {"ＭＳ 明朝", 10, false, true, "令和７年１２月"},
        {"ＭＳ Ｐ明朝", 10, false, false, "令和７年１２月"},
        {"ＭＳ ゴシック", 9, false, false, "gjpq WWiiﾍﾟﾆｼﾘﾝ①㈱髙﨑"},
        {"ＭＳ Ｐゴシック", 9, false, false, "gjpq WWiiﾍﾟﾆｼﾘﾝ①㈱髙﨑"},
        {"ＭＳ Ｐゴシック", 9, false, false, "gjpq WWiiﾍﾟﾆｼﾘﾝ①㈱髙"},
        {"ＭＳ Ｐゴシック", 9, false, false, ""},
        {"ＭＳ Ｐゴシック", 0, false, false, "ⅰ牛"},
    };
    return table;
}

void measureEvery()
{
    for (const Measured& m : measuredTable()) {
        FontSetup::textWidthTwips(m.name, m.points, m.bold, m.italic, m.text);
        FontSetup::glyphInksTwips(m.name, m.points, m.bold, m.italic, m.text);
    }
}

const QString FaceFile = QStringLiteral("/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf");

// Qt's font database changes, as when a face file is added and removed again: Qt resolves every
// face afresh.
bool changeFontDatabase()
{
    const int added = QFontDatabase::addApplicationFont(FaceFile);
    return added >= 0 && QFontDatabase::removeApplicationFont(added);
}

// The gothic face given by the proportional one for the life of the object, as on a machine
// without the usual face.
class GothicSwap
{
public:
    GothicSwap()
    {
        QFont::removeSubstitutions(gothic);
        QFont::insertSubstitution(gothic, QStringLiteral("IPAPGothic"));
        changed = changeFontDatabase();
    }
    ~GothicSwap()
    {
        QFont::removeSubstitutions(gothic);
        FontSetup::install();
        changeFontDatabase();
    }
    GothicSwap(const GothicSwap&) = delete;
    GothicSwap& operator=(const GothicSwap&) = delete;
    bool changed = false;

private:
    const QString gothic = QStringLiteral("ＭＳ ゴシック");
};

} // namespace

class PrintDeviceTest : public QObject
{
    Q_OBJECT

private slots:
    void windowsFontNamesResolveToIpaFonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::newRow("gothic") << "ＭＳ ゴシック" << "IPAGothic";
        QTest::newRow("p gothic") << "ＭＳ Ｐゴシック" << "IPAPGothic";
        QTest::newRow("mincho") << "ＭＳ 明朝" << "IPAMincho";
        QTest::newRow("p mincho") << "ＭＳ Ｐ明朝" << "IPAPMincho";
    }
    void windowsFontNamesResolveToIpaFonts()
    {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QCOMPARE(QFontInfo(FontSetup::font(name, 10)).family(), family);
    }

    void fullWidthTextMeasuresTwiceHalfWidth()
    {
        // A monospaced gothic: one kanji is as wide as two digits, 10 pt = 200 twips.
        const double kanji = FontSetup::textWidthTwips("ＭＳ ゴシック", 10, false, false, "牛");
        const double digits = FontSetup::textWidthTwips("ＭＳ ゴシック", 10, false, false, "12");
        QVERIFY(qAbs(kanji - 200) < 2);
        QVERIFY(qAbs(kanji - digits) < 2);
    }

    // FontSetup keeps each type's measurements: what it hands back is what Qt measures of the
    // type and text afresh.
    void keptMeasurementsAreTheTypesOwn_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < measuredTable().size(); ++i) {
            const Measured& m = measuredTable().at(i);
            QTest::addRow("%s %g%s%s \"%s\"", qPrintable(m.name), m.points, m.bold ? " bold" : "", m.italic ? " italic" : "",
                          qPrintable(m.text))
                << i;
        }
    }
    void keptMeasurementsAreTheTypesOwn()
    {
        QFETCH(int, row);
        const Measured& m = measuredTable().at(row);
        // Every row measured before, the row measured again.
        measureEvery();
        const QFontMetricsF fresh = freshTwipMetrics(m.name, m.points, m.bold, m.italic);
        QCOMPARE(FontSetup::textWidthTwips(m.name, m.points, m.bold, m.italic, m.text), fresh.horizontalAdvance(m.text));
        QCOMPARE(FontSetup::lineHeightTwips(m.name, m.points, m.bold, m.italic), fresh.height());
        QCOMPARE(FontSetup::ascentTwips(m.name, m.points, m.bold, m.italic), fresh.ascent());
        const QList<QRectF> kept = FontSetup::glyphInksTwips(m.name, m.points, m.bold, m.italic, m.text);
        // The row's inks measured afresh, every kept measurement dropped.
        QVERIFY2(changeFontDatabase(), qPrintable(FaceFile));
        const QList<QRectF> alone = FontSetup::glyphInksTwips(m.name, m.points, m.bold, m.italic, m.text);
        QCOMPARE(kept, alone);
        QCOMPARE(alone.isEmpty(), m.text.isEmpty());
    }

    // A face given by another, once Qt resolves the faces afresh, measures as that face, and as
    // its own again when given back.
    void measuresTheFaceQtResolves()
    {
        const QString gothic = QStringLiteral("ＭＳ ゴシック");
        const QString text = QStringLiteral("iiiiWWWW");
        const double own = FontSetup::textWidthTwips(gothic, 10, false, false, text);
        const QRectF ownInk = FontSetup::inkTwips(gothic, 10, false, false, text);
        {
            GothicSwap swap;
            QVERIFY2(swap.changed, qPrintable(FaceFile));
            const double swapped = FontSetup::textWidthTwips(gothic, 10, false, false, text);
            QCOMPARE(swapped, freshTwipMetrics(gothic, 10, false, false).horizontalAdvance(text));
            QVERIFY2(std::abs(swapped - own) > 20, qPrintable(QStringLiteral("%1 and %2 twips").arg(swapped).arg(own)));
            QVERIFY(FontSetup::inkTwips(gothic, 10, false, false, text) != ownInk);
        }
        QCOMPARE(FontSetup::textWidthTwips(gothic, 10, false, false, text), own);
        QCOMPARE(FontSetup::inkTwips(gothic, 10, false, false, text), ownInk);
    }

    void recordingKeepsPositionFontAndPage()
    {
        RecordingPrintDevice device;
        device.setPaper(PrintDevice::Paper::JisB4, PrintDevice::Orientation::Portrait);
        device.setFontName("ＭＳ Ｐ明朝");
        device.setFontSize(10.5);
        device.setFontBold(true);
        device.setCurrentX(PrintDevice::mmToTwips(20));
        device.setCurrentY(PrintDevice::mmToTwips(30));
        device.printText("診断書");
        QCOMPARE(device.currentX(), 0.0);
        QVERIFY(device.currentY() > PrintDevice::mmToTwips(30));
        device.newPage();
        device.setLineWidth(5);
        device.drawLine(0, 0, 567, 1134);
        device.drawCircle(1134, 1134, 170.1);
        QVERIFY(device.endDoc());

        const RecordingPrintDevice::Op* text = device.findText("診断書");
        QVERIFY(text);
        QCOMPARE(text->page, 1);
        QCOMPARE(text->xMm(), 20.0);
        QCOMPARE(text->yMm(), 30.0);
        QCOMPARE(text->fontName, QStringLiteral("ＭＳ Ｐ明朝"));
        QCOMPARE(text->fontSize, 10.5);
        QVERIFY(text->bold);
        QCOMPARE(text->paper, PrintDevice::Paper::JisB4);
        const auto lines = device.ofKind(RecordingPrintDevice::Kind::Line);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().page, 2);
        QCOMPARE(lines.first().lineWidth, 5);
        QCOMPARE(lines.first().y2Mm(), 20.0);
        QCOMPARE(device.ofKind(RecordingPrintDevice::Kind::Circle).first().radius, 170.1);
        QCOMPARE(device.pageCount(), 2);
    }

    void picturesMustExist()
    {
        TempDataRoot root;
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(root.file("pict/Pict_0.bmp")));
        RecordingPrintDevice device;
        QVERIFY(device.drawPicture(root.path() + "/pict/Pict_0.bmp", 100, 200));
        QVERIFY(!device.drawPicture(root.path() + "/pict/Pict_9.bmp", 100, 200));
        QCOMPARE(device.ofKind(RecordingPrintDevice::Kind::Picture).size(), 1);
    }

    void paperSizes_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::newRow("A4") << int(PrintDevice::Paper::A4) << 0 << 210.0 << 297.0;
        QTest::newRow("A4 landscape") << int(PrintDevice::Paper::A4) << 1 << 297.0 << 210.0;
        QTest::newRow("B4") << int(PrintDevice::Paper::JisB4) << 0 << 257.0 << 364.0;
        QTest::newRow("B5 landscape") << int(PrintDevice::Paper::JisB5) << 1 << 257.0 << 182.0;
    }
    void paperSizes()
    {
        QFETCH(int, paper);
        QFETCH(int, orientation);
        QFETCH(double, width);
        QFETCH(double, height);
        const auto p = PrintDevice::Paper(paper);
        const auto o = PrintDevice::Orientation(orientation);
        QCOMPARE(PrintDevice::paperWidthMm(p, o), width);
        QCOMPARE(PrintDevice::paperHeightMm(p, o), height);
    }

    // The PDF device puts text where it was drawn: pdftotext -bbox reports it within 0.5 mm.
    void pdfTextLandsWhereDrawn()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        TempDataRoot root;
        const QString pdf = root.path() + "/out.pdf";
        auto device = QtPrintDevice::toPdf(pdf);
        device->setPaper(PrintDevice::Paper::JisB5, PrintDevice::Orientation::Portrait);
        device->setFontName("ＭＳ 明朝");
        device->setFontSize(12);
        device->setCurrentX(PrintDevice::mmToTwips(40));
        device->setCurrentY(PrintDevice::mmToTwips(50));
        device->printText("家畜共済");
        device->drawLine(0, 0, 1000, 1000);
        device->newPage();
        device->setCurrentX(PrintDevice::mmToTwips(10));
        device->setCurrentY(PrintDevice::mmToTwips(100));
        device->printText("12345");
        QVERIFY(device->endDoc());

        int pages = 0;
        const QMap<QString, QPointF> found = PdfWords::topLeftMm(pdf, &pages);
        QCOMPARE(pages, 2);
        QVERIFY(found.contains("家畜共済"));
        QVERIFY(qAbs(found["家畜共済"].x() - 40) < 0.5);
        QVERIFY(qAbs(found["家畜共済"].y() - 50) < 1.0);
        QVERIFY(qAbs(found["12345"].x() - 10) < 0.5);
    }

    // The new page a form ends with prints no blank sheet; a page left blank between two stays.
    void trailingNewPagePrintsNoSheet()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        TempDataRoot root;
        const QString pdf = root.path() + "/pages.pdf";
        auto device = QtPrintDevice::toPdf(pdf);
        device->printText("一");
        device->newPage();
        device->newPage();
        device->printText("三");
        device->newPage();
        QVERIFY(device->endDoc());
        int pages = 0;
        PdfWords::topLeftMm(pdf, &pages);
        QCOMPARE(pages, 3);
    }
};

NOLVARI_TEST(PrintDeviceTest)
#include "PrintDeviceTest.moc"
