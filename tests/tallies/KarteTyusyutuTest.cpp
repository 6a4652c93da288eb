#include "Columns.h"
#include "KarteFixture.h"
#include "SyukeiFixture.h"
#include "TallyChart.h"
#include "TestRegistry.h"

#include "core/chart/KarteNameRecord.h"
#include "core/chart/KarteScan.h"
#include "core/common/Cp932.h"
#include "core/common/SharedState.h"
#include "core/tallies/CheckSyukei.h"
#include "core/tallies/KarteTyusyutuProc.h"
#include "core/tallies/SyukeiList.h"
#include "core/tallies/YakuhinSyukei.h"

#include <QtTest>

namespace {

KarteNameRecord nameRecord(const QString& syosin, const QString& tenki, const QString& teisyutu)
{
    KarteNameRecord r;
    r.SyosinDate = syosin;
    r.Tenki = tenki;
    r.TeisyutuTuki = teisyutu;
    return r;
}

SyukeiEpisode tyusyutuEpisode(const QString& byo, const QString& syosin, const QString& fee = QString(),
                      const QString& yakka = QString())
{
    SyukeiEpisode e;
    e.byo = byo;
    e.syosin = syosin;
    e.fee = fee;
    e.yakka = yakka;
    return e;
}

KarteTyusyutuProc::Result scan(const SyukeiInstallation& inst, const SyukeiJoken& joken)
{
    return KarteTyusyutuProc::run(joken, inst.folder(), SharedState::get().KarteFileList.names());
}

} // namespace

class KarteTyusyutuTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    void matches_data()
    {
        QTest::addColumn<QString>("manth");
        QTest::addColumn<bool>("teisyutu");
        QTest::addColumn<QString>("syosin");
        QTest::addColumn<QString>("tenki");
        QTest::addColumn<QString>("teisyutuTuki");
        QTest::addColumn<bool>("listed");
        QTest::newRow("month 6, 5.6.12") << "6" << false << "5.6.12" << "治癒" << "" << true;
        QTest::newRow("month 6, 5.06.12 compares as text") << "6" << false << "5.06.12" << "" << "" << false;
        QTest::newRow("month 6, other year") << "6" << false << "4.6.12" << "" << "" << false;
        QTest::newRow("all months") << "全" << false << "5.11.2" << "死亡" << "" << true;
        QTest::newRow("year 05 is not 5") << "全" << false << "05.11.2" << "" << "" << false;
        QTest::newRow("submission 5･6") << "6" << true << "4.12.1" << "治癒" << "5･6" << true;
        QTest::newRow("submission 4･6") << "6" << true << "5.6.1" << "治癒" << "4･6" << false;
        QTest::newRow("no submission month under a month") << "6" << true << "5.6.1" << "" << "" << false;
        QTest::newRow("no submission month under all") << "全" << true << "5.6.1" << "" << "" << true;
        QTest::newRow("no outcome 未") << "未転帰" << false << "5.3.1" << "未" << "" << true;
        QTest::newRow("no outcome -") << "未転帰" << true << "5.3.1" << "-" << "" << true;
        QTest::newRow("no outcome empty") << "未転帰" << false << "5.3.1" << "" << "5･4" << true;
        QTest::newRow("outcome given") << "未転帰" << false << "5.3.1" << "治癒" << "" << false;
    }
    void matches()
    {
        QFETCH(QString, manth);
        QFETCH(bool, teisyutu);
        QFETCH(QString, syosin);
        QFETCH(QString, tenki);
        QFETCH(QString, teisyutuTuki);
        QFETCH(bool, listed);
        const SyukeiJoken joken{"5", manth, teisyutu};
        QCOMPARE(KarteTyusyutuProc::matches(joken, nameRecord(syosin, tenki, teisyutuTuki)), listed);
    }

    void guards()
    {
        QCOMPARE(KarteTyusyutuProc::guard({"", "6", false}), KarteTyusyutuProc::Guard::NoYear);
        QCOMPARE(KarteTyusyutuProc::guard({"5", "", false}), KarteTyusyutuProc::Guard::NoMonth);
        QCOMPARE(KarteTyusyutuProc::guard({"5", "未転帰", false}), KarteTyusyutuProc::Guard::Run);
    }

    // One line per matching episode with the values in their places; a breeding episode shows
    // "繁殖" and the species comes from the episode's species･sex when it has one.
    void extractedLine()
    {
        SyukeiInstallation inst;
        SyukeiChart chart;
        SyukeiEpisode e = tyusyutuEpisode("", "7.6.3", "12,340", "123.4");
        e.syuSex = "育･雌";
        e.teisyutu = "7･6";
        e.tenki = "治癒";
        e.tenkiDate = "7.6.20";
        e.syusin = "7.6.18";
        chart.episodes = {e, tyusyutuEpisode("乳房炎", "7.5.1")};
        const QString file = inst.add(chart);
        const auto result = scan(inst, {"7", "6", false});
        QCOMPARE(result.lines.size(), 1);
        QCOMPARE(result.lines.first(),
                 (QStringList{"東谷", "山本 一郎", "00010001", "育", "はなこ", "1234", "繁殖", "0611", "7.6.3",
                              "7.6.18", "7.6.20", "1", "治癒", "123.4", "12,340", "7･6", file, "0/1"}));
        QCOMPARE(scan(inst, {"7", "5", false}).lines.first().value(3), QString("成乳牛"));
    }

    // A renamed chart (its header names a file the year does not hold) is the animal of its
    // file's key; the maker's sample chart and a damaged chart contribute nothing; the damaged one
    // is reported, an empty file is not. A name line that does not decode is damage as a cut is:
    // the episodes before it are taken, and the report names the line and the lines read.
    void passedOverCharts()
    {
        SyukeiInstallation inst;
        SyukeiChart good;
        good.episodes = {tyusyutuEpisode("乳房炎", "7.6.1")};
        inst.add(good);
        SyukeiChart renamed = good;
        renamed.mimiban = "2222";
        inst.add(renamed, "H7_00010001_9999_0.sxd");
        inst.add(good, KarteTyusyutuProc::sampleFile());
        TestFixture::writeCp932(inst.folder() + "/H7_00010001_5555_0.sxd", {"Main'a'b'c", "garbage"});
        TestFixture::writeBytes(inst.folder() + "/H7_00010001_6666_0.sxd", QByteArray());
        SyukeiChart brokenName = good;
        brokenName.mimiban = "7777";
        brokenName.episodes.append(tyusyutuEpisode("BROKEN", "7.6.2"));
        const QString path = inst.folder() + "/" + inst.add(brokenName);
        TestFixture::writeBytes(path, TestFixture::readBytes(path).replace("BROKEN", "\x80"));
        SharedState::get().refreshKarteFileList();
        const auto result = scan(inst, {"7", "全", false});
        QCOMPARE(column(result.lines, 16), (QStringList{good.fileName(), brokenName.fileName(), "H7_00010001_9999_0.sxd"}));
        QCOMPARE(column(result.lines, 5), (QStringList{"1234", "7777", "9999"}));
        QCOMPARE(result.reports.size(), 2);
        QVERIFY(result.reports.first().contains("H7_00010001_5555_0.sxd"));
        QVERIFY2(result.reports.at(1).contains(brokenName.fileName() + "（227 行目")
                     && result.reports.at(1).endsWith("226 行目までの病歴 1 件は読み、227 行目から後は読んでいません"),
                 qPrintable(result.reports.at(1)));
    }

    // A chart copied under another name (its animal line names the original, which the year
    // holds) is left out, so that its case is not listed twice; the report names both files and
    // says to delete the copy on the animal page, not to register it anew there.
    void copyIsNamedWithItsOriginal()
    {
        SyukeiInstallation inst;
        SyukeiChart momo;
        momo.mimiban = "2345";
        momo.episodes = {tyusyutuEpisode("乳熱", "7.7.1")};
        inst.add(momo);
        inst.add(momo, "H7_00010001_9106_0.sxd");
        const auto result = scan(inst, {"7", "全", false});
        QCOMPARE(column(result.lines, 16), QStringList{momo.fileName()});
        QCOMPARE(result.reports.size(), 1);
        const QString report = result.reports.first();
        QVERIFY2(report.startsWith("カルテ H7_00010001_9106_0.sxd は H7_00010001_2345_0.sxd の写しです")
                     && report.contains("耳標番号「2345」の行を選んで「削除」") && !report.contains("登録実行"),
                 qPrintable(report));
    }

    // A chart cut short inside its last episode (what a power cut leaves while an older version
    // rewrote it in place) gives the extraction, the duplicate check over its list and the drug
    // tally the episodes before the damage, as the history lists them; each names the damage and
    // the lines it read, once.
    void cutShortChartGivesItsSoundEpisodes_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"cut in its last line", "cut inside the last episode", "a line short of the last episode"})
            QTest::newRow(kind) << QString(kind);
    }
    void cutShortChartGivesItsSoundEpisodes()
    {
        QFETCH(QString, kind);
        SyukeiInstallation inst;
        TallyChart chart;
        for (int k = 0; k < 3; ++k) {
            const QString date = QStringLiteral("7.6.%1").arg(k + 1);
            KarteBlock& block = chart.episode(QStringLiteral("病%1").arg(k), date, "7･6");
            TallyChart::exam(block, 0, date);
            TallyChart::tiryo(block, 0, 1, {"調剤要", QStringLiteral("薬%1").arg(k), "", "1"});
        }
        const QString path = inst.folder() + "/H7_00010001_1234_0.sxd";
        TestFixture::writeBytes(path, KarteFixture::damaged(chart.lines(), kind).bytes);
        SharedState::get().refreshKarteFileList();
        const QString damage = KarteScan::read(path).errorText;
        QVERIFY2(damage.startsWith("カルテが壊れています: H7_00010001_1234_0.sxd（"), qPrintable(damage));
        const QString report = damage + "。450 行目までの病歴 2 件は読み、451 行目から後は読んでいません";

        const auto extracted = scan(inst, {"7", "全", false});
        QCOMPARE(column(extracted.lines, 6), (QStringList{"病0", "病1"}));
        QCOMPARE(extracted.reports, QStringList{report});

        const CheckSyukei check = CheckSyukei::CheckProc(SyukeiList::build(extracted.lines).rows, inst.folder(),
                                                            SharedState::get().KarteFileList.names());
        QCOMPARE(check.keys(), (QStringList{"70601", "70602"}));
        QCOMPARE(check.reports, QStringList{report});

        const YakuhinSyukei drugs =
            YakuhinSyukei::YakuhinSyukeiProc({"7", "6", "6"}, inst.folder(), SharedState::get().KarteFileList.names());
        QStringList used;
        for (const YakuhinSyukei::Row& row : drugs.rows())
            used.append(row.name);
        QCOMPARE(used, (QStringList{"薬0", "薬1"}));
        QCOMPARE(drugs.reports, QStringList{report});
    }

    // A chart whose header lines an older writer stored with "’" or "'" inside a value is the
    // animal of its file's key: its animal line is read from both ends and its farmer is the
    // register's of the file's code, and its episodes are extracted as any other chart's, also
    // where the line's field count is one a register's line has.
    void shiftedHeaderIsExtracted_data()
    {
        QTest::addColumn<QString>("noukaLine");
        QTest::addColumn<QString>("kotaiLine");
        QTest::newRow("one typographic apostrophe, within the count")
            << KarteFixture::noukaLine() << KarteFixture::shiftedKotaiLine();
        QTest::newRow("new-chart dialog's lines") << KarteFixture::oldNoukaLine() << KarteFixture::oldKotaiLine(false);
        QTest::newRow("register's lines") << KarteFixture::oldNoukaLine() << KarteFixture::oldKotaiLine(true);
    }
    void shiftedHeaderIsExtracted()
    {
        QFETCH(QString, noukaLine);
        QFETCH(QString, kotaiLine);
        SyukeiInstallation inst;
        SyukeiChart good;
        good.mimiban = "1111";
        good.episodes = {tyusyutuEpisode("乳房炎", "7.6.1")};
        inst.add(good);
        SyukeiChart shifted;
        shifted.header = {noukaLine, kotaiLine};
        shifted.episodes = {tyusyutuEpisode("肺炎", "7.6.2")};
        const QString file = inst.add(shifted);
        QCOMPARE(file, QString("H7_00010001_1234_0.sxd"));
        SharedState::get().refreshKarteFileList();
        const auto result = scan(inst, {"7", "全", false});
        QCOMPARE(column(result.lines, 16), (QStringList{good.fileName(), file}));
        QCOMPARE(result.lines.at(1).mid(0, 6),
                 (QStringList{"東谷", "山本 一郎", "00010001", "成乳牛", "はなこ:1234567890", "1234"}));
        QCOMPARE(result.reports, QStringList());
    }

    // A farmer line that an older writer stored with "’" or "'" inside the name or the district
    // reads shifted, the code's place holding another value: the rows carry the farmer that the
    // register holds under the file name's code, and so does a line that holds a value after its
    // address (an address that held a "’" or "'"). A line that holds the file's code at its place
    // and no more fields than its layout is taken as read, whether the register holds the farmer
    // or not; a shifted line of a code the register lacks, and a file name without a code, leave
    // the chart out, named in the report with what to do.
    void shiftedFarmerLine_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("noukaLine");
        QTest::addColumn<QStringList>("listed");   // district, name, code; empty: left out
        QTest::addColumn<QString>("named");        // what the report of a chart left out says
        const QString yamamoto = "H7_00010001_1234_0.sxd";
        const QString taniguti = "H7_00040001_1234_0.sxd";
        const QString unknown = "H7_00090001_1234_0.sxd";
        const QStringList registered{"東谷", "山本 一郎", "00010001"};
        const QStringList minami{"南’谷", "谷口 次郎", "00040001"};
        const QString newChart = "住所''''''''''";     // the new-chart dialog's 14 fields
        const QString register15 = "住所'''''''''''";  // the animal register's 15
        QTest::newRow("name with ’, new-chart layout")
            << yamamoto << "Main'東谷'山本’一郎'00010001'" + newChart << registered << "";
        QTest::newRow("name with ’, register layout")
            << yamamoto << "Main'東谷'山本’一郎'00010001'" + register15 << registered << "";
        QTest::newRow("name with ', register layout")
            << yamamoto << "Main'東谷'山本'一郎'00010001'" + register15 << registered << "";
        QTest::newRow("district with ’, new-chart layout")
            << taniguti << "Main'南’谷'谷口 次郎'00040001'" + newChart << minami << "";
        QTest::newRow("district with ', register layout")
            << taniguti << "Main'南'谷'谷口 次郎'00040001'" + register15 << minami << "";
        QTest::newRow("district and name with ’")
            << taniguti << "Main'南’谷'谷口’次郎'00040001'" + newChart << minami << "";
        QTest::newRow("’ for every separator")
            << yamamoto << "Main’東谷’山本’一郎’00010001’住所’’’’’’’’’’" << registered << "";
        QTest::newRow("calf's chart") << "H7_00010001_1234_1.sxd" << "Main'東谷'山本’一郎'00010001'" + newChart
                                      << registered << "";
        QTest::newRow("address with ’, the register's farmer")
            << yamamoto << "Main'東谷'山本 一朗'00010001'鳥取’東谷'" + newChart << registered << "";
        QTest::newRow("code the register lacks, sound line")
            << unknown << "Main'北浜'新田 三郎'00090001'" + register15 << QStringList{"北浜", "新田 三郎", "00090001"}
            << "";
        QTest::newRow("code the register lacks, shifted line")
            << unknown << "Main'北浜'新田’三郎'00090001'" + register15 << QStringList{}
            << "1 行目の農家番号が「三郎」です。農家番号「00090001」の農家は畜主登録にありません。"
               "項目の中の「’」か「'」で項目がずれたカルテは、マスター登録の「畜主登録」で農家番号「00090001」の"
               "農家を登録すると、その農家のカルテとして抽出・集計・印刷されます）";
        QTest::newRow("file name without a code")
            << "H7_1234.sxd" << "Main'東谷'山本 一郎'00010001'" + newChart << QStringList{}
            << "ファイル名に農家番号がありません";
    }
    void shiftedFarmerLine()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, noukaLine);
        QFETCH(QStringList, listed);
        QFETCH(QString, named);
        SyukeiInstallation inst;
        TestFixture::writeCp932(inst.path() + "/set/NameCode.ini",
                                {"東谷,山本 一郎,00010001,鳥取県中央市東谷1-2,や,101,東谷出張所,01,12-3,,",
                                 "南’谷,谷口 次郎,00040001,鳥取県中央市南谷2,た,104,南谷出張所,04,-,,"});
        SyukeiChart chart;
        chart.karteName = fileName.chopped(4);
        chart.episodes = {tyusyutuEpisode("乳房炎", "7.6.1")};
        chart.header = {noukaLine, chart.lines().at(1)};
        inst.add(chart, fileName);
        const auto result = scan(inst, {"7", "全", false});
        QCOMPARE(result.lines.size(), listed.isEmpty() ? 0 : 1);
        if (!listed.isEmpty()) {
            QCOMPARE(result.lines.first().mid(0, 3), listed);
            QCOMPARE(result.reports, QStringList());
            return;
        }
        QCOMPARE(result.reports.size(), 1);
        const QString report = result.reports.first();
        QVERIFY2(report.contains(fileName + "（") && report.contains(named), qPrintable(report));
    }

    // The duplicate-visit check finds each listed episode where the list found it: a chart of old
    // data that holds one key twice gives each episode's visits once, not both episodes' visits
    // for each row.
    void duplicateCheckTakesEachEpisodeAtItsPlace()
    {
        SyukeiInstallation inst;
        TallyChart chart;
        KarteBlock& first = chart.episode("乳房炎", "7.6.1", "7･6");
        TallyChart::exam(first, 0, "7.6.1");
        TallyChart::exam(first, 1, "7.6.3");
        KarteBlock& second = chart.episode("乳房炎", "7.6.1", "7･6");
        TallyChart::exam(second, 0, "7.6.1");
        TallyChart::exam(second, 1, "7.6.5");
        chart.write(inst.path(), "H7_00010001_1234_0.sxd");
        SharedState::get().refreshKarteFileList();
        const auto extracted = scan(inst, {"7", "全", false});
        QCOMPARE(column(extracted.lines, 17), (QStringList{"0/2", "1/2"}));
        const CheckSyukei check = CheckSyukei::CheckProc(SyukeiList::build(extracted.lines).rows, inst.folder(),
                                                            SharedState::get().KarteFileList.names());
        QCOMPARE(check.keys(), (QStringList{"70601", "70603", "70605"}));
        QCOMPARE((QList<qsizetype>{check.entries(0).size(), check.entries(1).size(), check.entries(2).size()}),
                 (QList<qsizetype>{2, 1, 1}));
        QCOMPARE(check.reports, QStringList());
    }

    // Each row's place among the chart's episodes of its key is the one the decoded keys give:
    // blanks around a value do not count, and a character that the code page holds twice is the
    // same character in either of its byte forms.
    void placeAmongTheKey_data()
    {
        QTest::addColumn<QList<QByteArray>>("byoNames");   // the bytes of each episode's disease 1
        QTest::addColumn<QStringList>("syosinDates");
        QTest::addColumn<QStringList>("places");
        const QByteArray nyubo = Cp932::encode(u"乳房炎").value();
        const QByteArray haien = Cp932::encode(u"肺炎").value();
        QTest::newRow("every key once") << QList<QByteArray>{nyubo, nyubo, haien} << QStringList{"7.6.1", "7.6.2", "7.6.1"}
                                        << QStringList{"0/1", "0/1", "0/1"};
        QTest::newRow("one key three times, another between")
            << QList<QByteArray>{nyubo, haien, nyubo, nyubo} << QStringList{"7.6.1", "7.6.1", "7.6.1", "7.6.1"}
            << QStringList{"0/3", "0/1", "1/3", "2/3"};
        QTest::newRow("blanks around the values") << QList<QByteArray>{nyubo + "  ", " " + nyubo}
                                                  << QStringList{"7.6.1", " 7.6.1 "} << QStringList{"0/2", "1/2"};
        QTest::newRow("no disease 1, twice") << QList<QByteArray>{"", ""} << QStringList{"7.6.1", "7.6.1"}
                                             << QStringList{"0/2", "1/2"};
        // Ⅰ as the NEC row and as the IBM extension hold it.
        QTest::newRow("a character in its two byte forms")
            << QList<QByteArray>{"\x87\x54" "A", "\xFA\x4A" "A", "\xFA\x4A" "B"} << QStringList{"7.6.1", "7.6.1", "7.6.1"}
            << QStringList{"0/2", "1/2", "0/1"};
    }
    void placeAmongTheKey()
    {
        QFETCH(QList<QByteArray>, byoNames);
        QFETCH(QStringList, syosinDates);
        QFETCH(QStringList, places);
        SyukeiInstallation inst;
        SyukeiChart chart;
        // Each episode bills a fee of its own: episodes of one key, none written twice whole.
        for (qsizetype k = 0; k < byoNames.size(); ++k)
            chart.episodes.append(tyusyutuEpisode(QStringLiteral("BYO%1_").arg(k), syosinDates.at(k), QStringLiteral("%1,000").arg(k + 1)));
        const QString path = inst.folder() + "/" + inst.add(chart);
        QByteArray bytes = TestFixture::readBytes(path);
        for (qsizetype k = 0; k < byoNames.size(); ++k)
            bytes.replace(QStringLiteral("BYO%1_").arg(k).toLatin1(), byoNames.at(k));
        TestFixture::writeBytes(path, bytes);
        const auto result = scan(inst, {"7", "全", false});
        QCOMPARE(result.reports, QStringList());
        QCOMPARE(column(result.lines, 17), places);
    }

    // Header lines written with "’" read as with "'".
    void curlyHeader()
    {
        SyukeiInstallation inst;
        SyukeiChart chart;
        chart.curly = true;
        chart.episodes = {tyusyutuEpisode("乳房炎", "7.6.1")};
        inst.add(chart);
        const auto lines = scan(inst, {"7", "6", false}).lines;
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().value(1), QString("山本 一郎"));
    }

    void totals_data()
    {
        QTest::addColumn<QStringList>("fees");
        QTest::addColumn<QStringList>("yakka");
        QTest::addColumn<QString>("feeTotal");
        QTest::addColumn<QString>("yakkaTotal");
        QTest::newRow("none") << QStringList{} << QStringList{} << "" << "0.0";
        QTest::newRow("whole points") << QStringList{"913,690", ""} << QStringList{"91000", "369"} << "913,690"
                                      << "91369.0";
        QTest::newRow("a fraction") << QStringList{"12,340", "5,000"} << QStringList{"123.4", "10"} << "17,340"
                                    << "133.4";
        QTest::newRow("past single precision") << QStringList{"16,777,217", "1"} << QStringList{"0.1", "x"}
                                               << "16,777,218" << "0.1";
        QTest::newRow("leading digits") << QStringList{"1,200円", ""} << QStringList{"3点", ""} << "1,200" << "3.0";
    }
    void totals()
    {
        QFETCH(QStringList, fees);
        QFETCH(QStringList, yakka);
        QList<QStringList> lines;
        for (qsizetype i = 0; i < fees.size(); ++i) {
            QStringList l(KarteTyusyutuProc::LineValues);
            l[13] = yakka.at(i);
            l[14] = fees.at(i);
            lines.append(l);
        }
        const QStringList totals = SyukeiList::build(lines).totals();
        QCOMPARE(totals.size(), int(SyukeiList::ColCount));
        QCOMPARE(totals.at(SyukeiList::Tenki), QString("合計"));
        QTEST(totals.at(SyukeiList::Fee), "feeTotal");
        QTEST(totals.at(SyukeiList::Yakka), "yakkaTotal");
    }

    // 群馬県: blanks leave a name without "(", and the district table overrides the district.
    void gunmaRules()
    {
        const QList<QStringList> lines = {
            {" 東谷 ", "山本 一郎", "00010001"}, {"東谷", "山本　花子(旧姓)", "00010002"}, {"西原", "森田　健", "00020001"}};
        SyukeiList::Rules rules;
        rules.gunma = true;
        rules.tikuOverride = [](const QString& code) -> std::optional<QString> {
            if (code == "00020001")
                return QString("北浜");
            return std::nullopt;
        };
        const SyukeiList gunma = SyukeiList::build(lines, rules);
        QCOMPARE(gunma.rows.at(0).mid(0, 3), (QStringList{"1", "東谷", "山本一郎"}));
        QCOMPARE(gunma.rows.at(1).value(SyukeiList::Name), QString("山本　花子(旧姓)"));
        QCOMPARE(gunma.rows.at(2).mid(1, 2), (QStringList{"北浜", "森田健"}));
        const SyukeiList plain = SyukeiList::build(lines);
        QCOMPARE(plain.rows.at(2).mid(1, 2), (QStringList{"西原", "森田　健"}));
    }
};

NOLVARI_TEST(KarteTyusyutuTest)
#include "KarteTyusyutuTest.moc"
