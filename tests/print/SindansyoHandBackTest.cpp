/*
 * Runs one sample episode through each listed certificate layout on a recording device and checks
 * how the layout treats values held in the global SharedState. The _data function lists the
 * layouts as callables with one signature, and both tests draw on those rows. The first test seeds
 * the shared values, prints, compares snapshots from before and after, and then matches the
 * result's hand-back with the row's expected text. The second prints twice with different
 * calibrations in the context and compares the two recordings item by item. Globals are reset
 * before each row, so no row depends on an earlier one.
 */
#include "PrintFixture.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/DataPath.h"
#include "core/common/Ken.h"
#include "core/common/SharedState.h"
#include "core/print/ibaraki/SindansyoIbarakiProc.h"
#include "core/print/mie_saga_okinawa/SindansyoMieProc.h"
#include "core/print/mie_saga_okinawa/SindansyoOkinawaProc.h"
#include "core/print/mie_saga_okinawa/SindansyoSagaProc.h"
#include "core/print/oita_aichi/KarteKenanOitaProc.h"
#include "core/print/oita_aichi/SindansyoOitaProc.h"
#include "core/print/tottori_miyazaki/SindansyoMiyazakiProc.h"
#include "core/print/tottori_miyazaki/SindansyoTottoriProc.h"

#include <QtTest>

namespace {

using Body = std::function<SindansyoPrintRun::Result(PrintDevice&, const SindansyoPrintContext&, const PrintJobEntry&)>;

// The shared values a certificate could leave behind.
struct Shared
{
    // Held by value, so a snapshot keeps the old figures even if a layout writes to the shared
    // state afterwards.
    PrintHoseiInfo hosei;
    DoctorInfoData doctor;
    QString ibaragiDocNameOut;

    // Fills the members in their declared order, so a reordering of the fields above has to be
    // repeated in the braces here.
    static Shared now()
    {
        const SharedState& s = SharedState::get();
        return {s.PrintHosei, s.DoctorInfo, s.Hand.IbaragiDocNameOut};
    }
    // Returns the names of the groups that changed, not their values; an empty list means nothing
    // differed. The numbers are compared exactly, which suits values that nobody should have
    // written to at all.
    QStringList differences(const Shared& after) const
    {
        QStringList d;
        if (hosei.YokoHosei != after.hosei.YokoHosei || hosei.TateHosei != after.hosei.TateHosei
            || hosei.NobiHosei != after.hosei.NobiHosei)
            d << "PrintHosei";
        if (doctor.DoctorName != after.doctor.DoctorName || doctor.DoctorAd != after.doctor.DoctorAd
            || doctor.DoctorCode != after.doctor.DoctorCode)
            d << "DoctorInfo";
        if (ibaragiDocNameOut != after.ibaragiDocNameOut)
            d << "IbaragiDocNameOut";
        return d;
    }
};

// The doctor's name carries a full-width space here, while the rows using this site expect 大分一郎
// back, without it.
const QString HandBackOitaSite = QStringLiteral("OB,大分県,SiteOitaClinicB,DoctorName1=大分　一郎,DoctorAd1=大分市東1-1");
const QString HandBackOkinawaSite =
    QStringLiteral("OKC,沖縄県,SiteOkinawaClinic,DoctorName=比嘉太郎,DoctorCode=****,DoctorAd=南風原町字兼城1");

} // namespace

// Lets QTest store a Body in a data column and QFETCH read it back. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Body)

// Every certificate layout prints the sample's first episode and leaves the shared values as it
// found them, the calibration too (a calibration file that differs from the shared values shows a
// layout that reads it again); what later steps read comes back in its result.
class SindansyoHandBackTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // The copy of the sample in the temporary directory. The tests write settings into it, so the
    // sample they started from stays unchanged.
    QString root;

private slots:
    void initTestCase() { root = TestFixture::copySample(dir.path()); }
    // QtTest calls this before each data row, which undoes the shared values the previous row set.
    void init()
    {
        TestFixture::resetGlobals();
        DataPath::setRoot(root);
    }

    void layoutsLeaveTheSharedState_data()
    {
        // The row names are more than labels: the calibration test compares some of them by text,
        // so a renamed row must be renamed there too.
        QTest::addColumn<int>("ken");
        QTest::addColumn<QString>("site");
        QTest::addColumn<Body>("body");
        QTest::addColumn<QString>("handed");   // what comes back: "name=value", empty for nothing
        using R = SindansyoPrintRun::Result;
        using C = const SindansyoPrintContext&;
        using E = const PrintJobEntry&;
        QTest::newRow("三重県 A4") << int(Ken::Mie) << QString()
                                  << Body([](PrintDevice& d, C c, E e) { return SindansyoMieProc::print(d, c, e, {.sizeA4 = true}); })
                                  << QString();
        QTest::newRow("三重県 B4") << int(Ken::Mie) << QString()
                                  << Body([](PrintDevice& d, C c, E e) { return SindansyoMieProc::print(d, c, e, {}); })
                                  << QString();
        QTest::newRow("沖縄県 clinic") << int(Ken::Okinawa) << HandBackOkinawaSite
                                      << Body([](PrintDevice& d, C c, E e) { return SindansyoOkinawaProc::print(d, c, e, 0); })
                                      << "DoctorName=比嘉太郎";
        // Prints nothing, yet still has to hand back the doctor's name, so it belongs in the
        // hand-back test and is skipped in the calibration test.
        QTest::newRow("沖縄県 staging") << int(Ken::Okinawa) << HandBackOkinawaSite
                                       << Body([](PrintDevice& d, C c, E e) { return SindansyoOkinawaProc::print(d, c, e, 1); })
                                       << "DoctorName=比嘉太郎";
        QTest::newRow("佐賀県") << int(Ken::Saga) << QString()
                               << Body([](PrintDevice& d, C c, E e) { return SindansyoSagaProc::print(d, c, e, {}); })
                               << QString();
        QTest::newRow("茨城県") << int(Ken::Ibaraki) << QString()
                               << Body([](PrintDevice& d, C c, E e) -> R {
                                      return SindansyoIbarakiProc::print(d, c, e, {}, SindansyoIbarakiProc::Layout::New);
                                  })
                               << "IbaragiDocNameOut=佐藤 誠";
        // The part before the equals sign also chooses what is compared: with DoctorCode the test
        // reads the code out of the returned doctor, otherwise the name.
        QTest::newRow("大分県") << int(Ken::Oita) << QString()
                               << Body([](PrintDevice& d, C c, E e) {
                                      return SindansyoOitaProc::print(d, c, e, SindansyoOitaProc::Layout::Oita);
                                  })
                               << "DoctorCode=****";
        QTest::newRow("愛知県") << int(Ken::Aichi) << QString()
                               << Body([](PrintDevice& d, C c, E e) {
                                      return SindansyoOitaProc::print(d, c, e, SindansyoOitaProc::Layout::Aichi);
                                  })
                               << "DoctorCode=****";
        QTest::newRow("大分県 sheet") << int(Ken::Oita) << HandBackOitaSite
                                     << Body([](PrintDevice& d, C c, E e) { return KarteKenanOitaProc::print(d, c, e, {}, 1); })
                                     << "DoctorName=大分一郎";
        QTest::newRow("大分県 post-mortem") << int(Ken::Oita) << HandBackOitaSite
                                          << Body([](PrintDevice& d, C c, E e) { return KarteKenanOitaProc::print(d, c, e, {}, 4); })
                                          << "DoctorName=大分一郎";
        QTest::newRow("鳥取県") << int(Ken::Tottori) << QString()
                               << Body([](PrintDevice& d, C c, E e) { return SindansyoTottoriProc::print(d, c, e, {}); })
                               << QString();
        QTest::newRow("宮崎県") << int(Ken::Miyazaki) << QString()
                               << Body([](PrintDevice& d, C c, E e) { return SindansyoMiyazakiProc::print(d, c, e, {}); })
                               << QString();
    }
    void layoutsLeaveTheSharedState()
    {
        QFETCH(int, ken);
        QFETCH(QString, site);
        QFETCH(Body, body);
        QFETCH(QString, handed);
        // These three figures differ from the 0.5, 0.5, 1 set in the shared state below. A layout
        // that loaded the file into the shared calibration would therefore show up as a PrintHosei
        // difference.
        TestFixture::writeCp932(root + "/set/PrintSet.ini", {"1.5", "-2", "1.1"});
        SindansyoPrintContext c = sampleContext(Ken(ken));
        // Rows with an empty site keep the one that the sample context brings.
        if (!site.isEmpty())
            c.Site = SiteProfile::parseRow(site);
        SharedState& s = SharedState::get();
        // Recognisable old values, unlike the names the rows expect back, so that an overwrite by
        // the layout can't go unnoticed.
        s.PrintHosei = {0.5f, 0.5f, 1};
        s.DoctorInfo = {"前の住所", "前の獣医", "0001"};
        s.Hand.IbaragiDocNameOut = "前の名前";
        // Has to be taken after the seeding and before the print, or the seeding itself would
        // count as a difference.
        const Shared before = Shared::now();

        RecordingPrintDevice device;
        const SindansyoPrintRun::Result result =
            body(device, c, PrintJobEntry::split(QStringLiteral("H7_00010001_1234_0.sxd'第四胃変位'7.4.3")));
        // Checked first, so that a refused print fails with its own reason and not with a puzzling
        // mismatch further down.
        QVERIFY2(result.refusal.isEmpty(), qPrintable(result.refusal));
        QCOMPARE(before.differences(Shared::now()), QStringList());

        const SindansyoPrintRun::HandBack& h = result.handBack;
        // Rebuilds the text of the "handed" column from what really came back. An unexpected value
        // adds an entry and a missing one leaves it out, so both fail the last comparison; a
        // layout handing back nothing gives an empty text.
        QStringList back;
        if (h.DoctorInfo)
            back << (handed.startsWith("DoctorCode=") ? "DoctorCode=" + h.DoctorInfo->DoctorCode
                                                      : "DoctorName=" + h.DoctorInfo->DoctorName);
        if (h.IbaragiDocNameOut) {
            QVERIFY(device.findText(*h.IbaragiDocNameOut));   // the name it printed
            back << "IbaragiDocNameOut=" + *h.IbaragiDocNameOut;
        }
        QCOMPARE(back.join(' '), handed);
    }

    // Every layout prints at the calibration of its print run (the context's), whatever the shared
    // one holds: the offsets move every item alike, except on the forms that take none (三重県 on
    // A4, the 大分県 prescribed sheet whose own adjustment takes the calibration's place). The
    // 沖縄県 staging mode prints nothing.
    void layoutsPrintAtTheRunsCalibration_data() { layoutsLeaveTheSharedState_data(); }
    // Leaves the "handed" column of the borrowed rows unread.
    void layoutsPrintAtTheRunsCalibration()
    {
        QFETCH(int, ken);
        QFETCH(QString, site);
        QFETCH(Body, body);
        SindansyoPrintContext c = sampleContext(Ken(ken));
        if (!site.isEmpty())
            c.Site = SiteProfile::parseRow(site);
        const QString row = QString::fromUtf8(QTest::currentDataTag());
        if (row == QStringLiteral("沖縄県 staging"))
            QSKIP("prints nothing");
        // Unlike both calibrations used below. A layout that took its offsets from here would
        // print both runs at the same place, and the expected shift of 2 and 3 would be missing.
        SharedState::get().PrintHosei = {9, 9, 2};
        if (row == QStringLiteral("三重県 A4"))
            SharedState::get().MieSizeOpKioku = -1;   // as its dialog keeps the choice
        // Changes the calibration in the captured context and uses a new device per call, so the
        // two recordings differ in nothing but the calibration passed in.
        const auto printed = [&](PrintHoseiInfo calibration) {
            c.PrintHosei = calibration;
            RecordingPrintDevice device;
            body(device, c, PrintJobEntry::split(QStringLiteral("H7_00010001_1234_0.sxd'第四胃変位'7.4.3")));
            return device.ops;
        };
        const QList<RecordingPrintDevice::Op> plain = printed({0, 0, 1});
        const QList<RecordingPrintDevice::Op> moved = printed({2, 3, 1});
        const bool takesNone = row == QStringLiteral("三重県 A4") || row == QStringLiteral("大分県 post-mortem");
        // The shift expected between the runs, in millimetres: the second run's offsets minus the
        // first run's zeros.
        const double dx = takesNone ? 0 : 2, dy = takesNone ? 0 : 3;
        // Without this check an empty recording would pass, as the loop would have nothing to
        // compare.
        QVERIFY(!plain.isEmpty());
        // Items are paired by index, so both runs must record the same number of them; this also
        // keeps moved.at(i) in range.
        QCOMPARE(moved.size(), plain.size());
        for (qsizetype i = 0; i < plain.size(); ++i) {
            const RecordingPrintDevice::Op& a = plain.at(i);
            const RecordingPrintDevice::Op& b = moved.at(i);
            if (a.kind == RecordingPrintDevice::Kind::NewPage)
                continue;
            // An item at 10, 20 in the first run has to be at 12, 23 in the second, each within
            // 0.03 mm; on a form that takes no calibration it has to stay at 10, 20.
            QVERIFY2(qAbs(b.xMm() - a.xMm() - dx) < 0.03 && qAbs(b.yMm() - a.yMm() - dy) < 0.03,
                     qPrintable(QStringLiteral("%1 at %2, %3 moved to %4, %5").arg(a.text).arg(a.xMm()).arg(a.yMm())
                                    .arg(b.xMm()).arg(b.yMm())));
        }
    }
};

// The class has Q_OBJECT inside a .cpp, so its generated .moc must be included after the class
// definition.
NOLVARI_TEST(SindansyoHandBackTest)
#include "SindansyoHandBackTest.moc"
