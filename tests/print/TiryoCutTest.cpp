#include "PaperLayouts.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/RecordingPrintDevice.h"

#include "ui/common/PrintDeviceSource.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// A certificate of every family whose visit boxes leave treatment lines out on the installation
// of the longest values.
const QStringList TiryoCutLayouts = {
    QStringLiteral("宮崎県 旧用紙"), QStringLiteral("鳥取県 旧用紙"),
    QStringLiteral("三重県 A4"), QStringLiteral("三重県 B4"),
    QStringLiteral("沖縄県"), QStringLiteral("大分県 B5 chart sheets SiteOitaClinicB 医師1"),
    QStringLiteral("愛知県 A4 SiteAichiVet"), QStringLiteral("茨城県 new form, another site"),
};

QList<PaperLayout> certificateLayouts()
{
    return paperLayoutsTottoriMiyazaki() + paperLayoutsOitaAichi() + paperLayoutsMieOkinawa() + paperLayoutsIbaraki();
}

} // namespace

// A treatment line that a certificate's visit box leaves out, or prints in part, is named in the
// message of the cuts by its text as well as its visit ("第5回（7.11.15）の処置「ボログルコン酸カル
// シウム・マグネ…」"), never by its visit alone ("第5回（7.11.15）の処置"), which left the person
// to guess which of the visit's lines is missing.
class TiryoCutTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    void treatmentLinesNamedByTheirText_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : TiryoCutLayouts)
            QTest::newRow(qPrintable(name)) << name;
    }
    void treatmentLinesNamedByTheirText()
    {
        QFETCH(QString, name);
        const QList<PaperLayout> layouts = certificateLayouts();
        const auto layout = std::find_if(layouts.begin(), layouts.end(), [&](const PaperLayout& l) { return l.name == name; });
        QVERIFY(layout != layouts.end());
        TempDataRoot root;
        root.useSample();
        layout->prepare(root.path(), PaperLayout::Level::Longer);
        const auto device = std::make_shared<RecordingPrintDevice>();
        device->assumePicturesExist = true;
        PrintDeviceSource::setFactory([device](const QString&) { return device; });
        const QString error = layout->print(root.path(), PaperLayout::Level::Longer);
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
