#include "PaperLayouts.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/RecordingPrintDevice.h"

#include "ui/common/PrintDeviceSource.h"

#include <QRegularExpression>
#include <QtTest>

// A treatment line that a certificate's visit box leaves out, or prints in part, is named in the
// message of the cuts by its text as well as its visit ("第5回（7.11.15）の処置「ボログルコン酸カル
// シウム・マグネ…」"), never by its visit alone ("第5回（7.11.15）の処置"), which left the person
// to guess which of the visit's lines is missing.
class TiryoCutTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    // The certificates whose visit boxes leave treatment lines out on the installation of the
    // longest values (PaperLayout::tiryoCut).
    void treatmentLinesNamedByTheirText_data()
    {
        QTest::addColumn<int>("index");
        const QList<PaperLayout> layouts = PaperLayouts::certificates();
        for (int i = 0; i < layouts.size(); ++i) {
            if (layouts.at(i).tiryoCut)
                QTest::newRow(qPrintable(layouts.at(i).name)) << i;
        }
    }
    void treatmentLinesNamedByTheirText()
    {
        QFETCH(int, index);
        const PaperLayout layout = PaperLayouts::certificates().at(index);
        TempDataRoot root;
        root.useSample();
        layout.prepare(root.path(), PaperLayout::Level::Longer);
        const auto device = std::make_shared<RecordingPrintDevice>();
        device->assumePicturesExist = true;
        PrintDeviceSource::setFactory([device](const QString&) { return device; });
        const QString error = layout.print(root.path(), PaperLayout::Level::Longer);
        PrintDeviceSource::setFactory({});
        QVERIFY2(error.isEmpty(), qPrintable(error));
        static const QRegularExpression visitAlone(QStringLiteral("の(処置|治療|治療内容)$"));
        static const QRegularExpression byText(QStringLiteral("の(処置|治療|治療内容)「[^」]+」"));
        const QStringList cuts = device->cuts();
        for (const QString& cut : cuts)
            QVERIFY2(!visitAlone.match(cut).hasMatch(), qPrintable(cut));
        QVERIFY2(std::any_of(cuts.begin(), cuts.end(), [](const QString& cut) { return byText.match(cut).hasMatch(); }),
                 qPrintable(cuts.join('\n')));
    }
};

NOLVARI_TEST(TiryoCutTest)
#include "TiryoCutTest.moc"
