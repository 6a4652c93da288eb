#include "PaperCheck.h"
#include "PaperLayouts.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/RecordingPrintDevice.h"

#include "ui/common/PrintDeviceSource.h"
#include "ui/common/QtPrintDevice.h"

#include <QDir>
#include <QRegularExpression>

#include <QtTest>

namespace {

QList<PaperLayout> everyLayout()
{
    QList<PaperLayout> all;
    all += paperLayoutsTottoriMiyazaki();
    all += paperLayoutsOitaAichi();
    all += paperLayoutsMieOkinawa();
    all += paperLayoutsSaga();
    all += paperLayoutsIbaraki();
    all += paperLayoutsLists();
    return all;
}

void textAt(RecordingPrintDevice& device, const QString& text, double xMm, double yMm, double points = 10)
{
    device.setFontName(QStringLiteral("ＭＳ 明朝"));
    device.setFontSize(points);
    device.setCurrentX(PrintDevice::mmToTwips(xMm));
    device.setCurrentY(PrintDevice::mmToTwips(yMm));
    device.printText(text);
}

// With NOLVARI_PAPER_PDF naming a folder, each layout is also printed there as a PDF file for a
// look (pdftoppm -png turns it into pictures).
void printToPdf(const PaperLayout& layout, const QString& root, bool stress, const QString& folder)
{
    QDir().mkpath(folder);
    QString name = layout.name + (stress ? QStringLiteral("-stress") : QStringLiteral("-sample"));
    name.replace(QRegularExpression(QStringLiteral("[/\\\\: ]")), QStringLiteral("_"));
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".pdf");
    PrintDeviceSource::setFactory([path](const QString&) { return std::shared_ptr<PrintDevice>(QtPrintDevice::toPdf(path)); });
    const QString error = layout.print(root, stress);
    PrintDeviceSource::setFactory({});
    if (!error.isEmpty())
        qWarning("%s: %s", qPrintable(path), qPrintable(error));
}

QString firstFaults(const QStringList& faults)
{
    return faults.mid(0, 25).join(QLatin1Char('\n')) + (faults.size() > 25 ? QStringLiteral("\n…") : QString());
}

} // namespace

// What a person sees on paper: the check measures the ink of every printed text with the
// installed fonts, and every printed layout of the system passes it on the sample installation
// and on the stress installation of the longest values a farm has.
class PaperCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    void seesWhatAPersonSees_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("fault");
        QTest::newRow("texts apart") << "apart" << "";
        QTest::newRow("month on 年") << "month on year" << "text over text";
        QTest::newRow("rule through a text") << "rule through" << "rule across text";
        QTest::newRow("rule under a text") << "rule under" << "";
        QTest::newRow("strike through a text's words") << "strike" << "";
        QTest::newRow("strike at a word's top") << "strike top" << "rule across text";
        QTest::newRow("strike drawn before the words") << "strike before" << "rule across text";
        QTest::newRow("box edge through a text") << "box edge" << "rule across text";
        QTest::newRow("text past the paper's edge") << "off paper" << "text off the paper";
        QTest::newRow("line off the paper") << "line off" << "line off the paper";
        QTest::newRow("ring round a word") << "ring round" << "";
        QTest::newRow("ring through a word") << "ring through" << "circle across text";
        QTest::newRow("value past its box") << "past box" << "text past its box";
        QTest::newRow("value inside its box") << "in box" << "";
        QTest::newRow("blank text on a text") << "blank" << "";
        QTest::newRow("value in a caption's blank") << "in blank" << "";
        QTest::newRow("ring round one word of a caption") << "ring word" << "";
        QTest::newRow("ring across a neighbour word") << "ring neighbour" << "circle across text";
    }
    void seesWhatAPersonSees()
    {
        QFETCH(QString, page);
        QFETCH(QString, fault);
        RecordingPrintDevice device;
        PaperCheck::Options options;
        textAt(device, QStringLiteral("令和７年"), 100, 100);
        const QRectF year = PaperCheck::inkBoxMm(device.ops.last());
        QVERIFY(year.width() > 10 && year.height() > 2);
        if (page == "apart") {
            textAt(device, QStringLiteral("１２月"), year.right() + 0.5, 100);
        } else if (page == "month on year") {
            textAt(device, QStringLiteral("12"), year.right() - 2, 100);
        } else if (page == "rule through") {
            device.drawLine(PrintDevice::mmToTwips(90), PrintDevice::mmToTwips(year.center().y()),
                            PrintDevice::mmToTwips(130), PrintDevice::mmToTwips(year.center().y()));
        } else if (page == "rule under") {
            device.drawLine(PrintDevice::mmToTwips(90), PrintDevice::mmToTwips(year.bottom() + 0.5),
                            PrintDevice::mmToTwips(130), PrintDevice::mmToTwips(year.bottom() + 0.5));
        } else if (page == "strike" || page == "strike top") {
            const double y = page == "strike" ? year.center().y() : year.top() + 0.3;
            device.drawLine(PrintDevice::mmToTwips(year.left() + 0.3), PrintDevice::mmToTwips(y),
                            PrintDevice::mmToTwips(year.right() - 0.3), PrintDevice::mmToTwips(y));
        } else if (page == "strike before") {
            // The same strike, then the same text 80 mm left and 50 mm down, printed over it.
            device.drawLine(PrintDevice::mmToTwips(year.left() - 79.7), PrintDevice::mmToTwips(year.center().y() + 50),
                            PrintDevice::mmToTwips(year.right() - 80.3), PrintDevice::mmToTwips(year.center().y() + 50));
            textAt(device, QStringLiteral("令和７年"), 20, 150);
        } else if (page == "box edge") {
            device.drawBox(PrintDevice::mmToTwips(year.center().x()), PrintDevice::mmToTwips(90),
                           PrintDevice::mmToTwips(150), PrintDevice::mmToTwips(120));
        } else if (page == "off paper") {
            textAt(device, QStringLiteral("北海道札幌市"), 195, 200);
        } else if (page == "line off") {
            device.drawLine(PrintDevice::mmToTwips(10), PrintDevice::mmToTwips(290), PrintDevice::mmToTwips(10),
                            PrintDevice::mmToTwips(300));
        } else if (page == "ring round") {
            device.drawCircle(PrintDevice::mmToTwips(year.center().x()), PrintDevice::mmToTwips(year.center().y()),
                              PrintDevice::mmToTwips(year.width() / 2 + 3));
        } else if (page == "ring through") {
            device.drawCircle(PrintDevice::mmToTwips(year.right() + 1), PrintDevice::mmToTwips(year.center().y()),
                              PrintDevice::mmToTwips(2));
        } else if (page == "past box" || page == "in box") {
            const double width = page == "past box" ? year.width() - 3 : year.width() + 3;
            options.boxes.append({1, QRectF(99.5, 99.5, width, 6), QStringLiteral("年")});
        } else if (page == "in blank" || page == "ring word" || page == "ring neighbour") {
            textAt(device, QStringLiteral("　　　年　　　月"), 20, 150);
            const QRectF caption = PaperCheck::inkBoxMm(device.ops.last());
            const QList<QRectF> words = PaperCheck::wordBoxesMm(device.ops.last());
            QCOMPARE(words.size(), 2);
            if (page == "in blank")
                textAt(device, QStringLiteral("12"), words.first().left() - 6, 150);
            else
                device.drawCircle(PrintDevice::mmToTwips(words.at(page == "ring word" ? 1 : 0).center().x() + (page == "ring word" ? 0 : 3)),
                                  PrintDevice::mmToTwips(caption.center().y()), PrintDevice::mmToTwips(2));
        } else if (page == "blank") {
            textAt(device, QStringLiteral("  "), 100, 100);
        }
        const QStringList faults = PaperCheck::faults(device, options);
        if (fault.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        else
            QVERIFY2(faults.size() == 1 && faults.first().contains(fault), qPrintable(faults.join('\n')));
    }

    void everyLayoutOnPaper_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("stress");
        const QList<PaperLayout> all = everyLayout();
        for (int i = 0; i < all.size(); ++i) {
            QTest::addRow("%s, sample", qPrintable(all.at(i).name)) << i << false;
            QTest::addRow("%s, stress", qPrintable(all.at(i).name)) << i << true;
        }
        if (all.isEmpty())
            QTest::newRow("none") << -1 << false;
    }
    void everyLayoutOnPaper()
    {
        QFETCH(int, index);
        QFETCH(bool, stress);
        if (index < 0)
            QSKIP("no layout registered");
        const PaperLayout layout = everyLayout().at(index);
        TempDataRoot root;
        root.useSample();
        if (layout.prepare)
            layout.prepare(root.path(), stress);
        const QString pdfFolder = qEnvironmentVariable("NOLVARI_PAPER_PDF");
        if (!pdfFolder.isEmpty())
            printToPdf(layout, root.path(), stress, pdfFolder);
        const auto device = std::make_shared<RecordingPrintDevice>();
        device->assumePicturesExist = true;
        PrintDeviceSource::setFactory([device](const QString&) { return device; });
        const QString error = layout.print(root.path(), stress);
        PrintDeviceSource::setFactory({});
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // A blank form prints its rules alone.
        const bool ruled = std::any_of(device->ops.begin(), device->ops.end(), [](const RecordingPrintDevice::Op& op) {
            return op.kind == RecordingPrintDevice::Kind::Line || op.kind == RecordingPrintDevice::Kind::Box;
        });
        QVERIFY2(!PaperCheck::inks(*device).isEmpty() || ruled, "nothing printed");
        const QStringList faults = PaperCheck::faults(*device, layout.options);
        QVERIFY2(faults.isEmpty(), qPrintable(firstFaults(faults)));
    }
};

NOLVARI_TEST(PaperCheckTest)
#include "PaperCheckTest.moc"
