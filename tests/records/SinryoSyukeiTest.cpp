/*
 * Checks the treatment tally end to end and in its small rules. The tests on single rules call
 * static functions directly, while the tally tests write chart files into a temporary
 * installation, hand its folder and file list from SharedState to SinryoSyukei::run, and compare
 * the columns of the rows, the grouped records, the reports and the closing text. The file list is
 * shared state, so a chart written straight to disk has to be followed by a refresh before run is
 * given the names. The expected lists also fix the order of the rows, which follows members,
 * charts, visits and treatment lines.
 */
#include "Columns.h"
#include "KarteFixture.h"
#include "RecordsFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteKotaiRecord.h"
#include "core/chart/KarteScan.h"
#include "core/common/Ken.h"
#include "core/common/SharedState.h"
#include "core/records/SinryoAtamaList.h"
#include "core/records/SinryoKirokuGroup.h"
#include "core/records/SinryoSyukei.h"

#include <QtTest>

namespace {
using G = SinryoKirokuGroup;

// The date list holds start month, start day, end month, end day in that order; a swapped pair
// would still compile, as all four are strings. Fields not set here keep their defaults, and the
// tests switch on what they need afterwards.
SinryoSyukei::Joken syukeiJoken(const QString& nen, const QString& m0, const QString& d0, const QString& m1,
                           const QString& d1)
{
    SinryoSyukei::Joken j;
    j.nen = nen;
    j.date = {m0, d0, m1, d1};
    return j;
}

// A grid row: member, month, day, animal, category, start time, code.
QStringList gridRow(const QString& nouka, const QString& m, const QString& d, const QString& mimi,
                    const QString& category, const QString& start = QString(), const QString& code = QString())
{
    // The list is sized by CodeCol, so that column must stay the highest one written here. Columns
    // not assigned stay empty strings.
    QStringList row(G::CodeCol + 1);
    row[G::NoukaCol] = nouka;
    row[G::ManthCol] = m;
    row[G::DayCol] = d;
    row[G::MimiCol] = mimi;
    row[G::SyochiCol] = category;
    row[G::StartCol] = start;
    row[G::CodeCol] = code;
    return row;
}

// The values fill the visit by position, so their order must follow the field order of
// KirokuSinsatu. The end time is fixed at 10:30, and tests that need two visits on a day vary only
// the start.
KirokuSinsatu exam(const QString& date, const QList<KirokuTiryo>& lines, const QString& start = QStringLiteral("9:0"),
                   const QString& course = QString())
{
    return {date, start, QStringLiteral("10:30"), lines, course};
}

} // namespace

// Qt Test runs the private slots as tests and pairs a slot with its data by name: kikan is run
// once for each row of kikan_data. A failing QCOMPARE or QVERIFY leaves the slot at once, so later
// checks in it do not run.
class SinryoSyukeiTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so a file list
    // left in SharedState by one case cannot reach the next.
    void init() { TestFixture::resetGlobals(); }

    // Both ends of the span count as inside, and month and day are weighed together as numbers:
    // with 3.25 to 5.5, the date 4.1 is inside although its day is below both end days.
    void kikan_data()
    {
        QTest::addColumn<QString>("nen");
        QTest::addColumn<QStringList>("span");
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("inside");
        const QStringList june{"6", "10", "6", "20"};
        QTest::newRow("first day") << "5" << june << "5.6.10" << true;
        QTest::newRow("last day") << "5" << june << "5.6.20" << true;
        QTest::newRow("day before") << "5" << june << "5.6.9" << false;
        QTest::newRow("day after") << "5" << june << "5.6.21" << false;
        const QStringList spring{"3", "25", "5", "5"};
        QTest::newRow("3.25") << "5" << spring << "5.3.25" << true;
        QTest::newRow("3.24") << "5" << spring << "5.3.24" << false;
        QTest::newRow("4.1 between") << "5" << spring << "5.4.1" << true;
        QTest::newRow("5.5") << "5" << spring << "5.5.5" << true;
        QTest::newRow("5.6") << "5" << spring << "5.5.6" << false;
        // A span whose start lies after its end holds no day; the ends are not swapped, so the
        // 15th is outside 20 to 10.
        QTest::newRow("reversed days") << "5" << QStringList{"6", "20", "6", "10"} << "5.6.15" << false;
        // Months match by value, so a typed "06" takes a chart date written with "6". The year
        // does not get this leniency: "05" fails against "5" in a row below.
        QTest::newRow("month typed 06") << "5" << QStringList{"06", "1", "06", "30"} << "5.6.15" << true;
        QTest::newRow("05 to 07 takes 5") << "5" << QStringList{"05", "1", "07", "31"} << "5.5.3" << true;
        QTest::newRow("05 to 07 takes 7") << "5" << QStringList{"05", "1", "07", "31"} << "5.7.3" << true;
        QTest::newRow("year typed 05") << "05" << june << "5.6.15" << false;
        QTest::newRow("other year") << "4" << june << "5.6.15" << false;
        QTest::newRow("four parts") << "5" << june << "5.6.15.1" << false;
        QTest::newRow("no dot") << "5" << june << "5615" << false;
        QTest::newRow("empty") << "5" << june << "" << false;
    }
    void kikan()
    {
        QFETCH(QString, nen);
        QFETCH(QStringList, span);
        QFETCH(QString, date);
        QFETCH(bool, inside);
        // The outputs start with a marker, so the refused cases can show that the month argument
        // is left untouched when the date is outside.
        QString m = QStringLiteral("old"), d = QStringLiteral("old");
        QCOMPARE(SinryoSyukei::KikanCheckProc(date, syukeiJoken(nen, span[0], span[1], span[2], span[3]), m, d), inside);
        if (inside) {
            // On success the outputs carry the parts as the date writes them, not as the span was
            // typed: for the span typed "06", the date 5.6.15 gives "6" and "15".
            QCOMPARE(m, date.section('.', 1, 1));
            QCOMPARE(d, date.section('.', 2, 2));
        } else {
            QCOMPARE(m, QStringLiteral("old"));
        }
    }

    // The category text is turned into a one-digit kind, and an unknown category gives an empty
    // string. Overlapping words need a fixed precedence: 往診料 is "1", but 往診注射 is "5", so finding
    // 往診 alone must not decide the kind.
    void syubetu_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("kind");
        QTest::newRow("再診料") << "再診料" << "1";
        QTest::newRow("往診料") << "往診料" << "1";
        QTest::newRow("往診注射") << "往診注射" << "5";
        QTest::newRow("PLテスト") << "PLテスト" << "4";
        QTest::newRow("経口投与") << "経口投与" << "2";
        QTest::newRow("手術") << "手術" << "8";
        QTest::newRow("入院") << "入院" << "9";
        QTest::newRow("none") << "削蹄" << "";
    }
    void syubetu()
    {
        QFETCH(QString, category);
        QFETCH(QString, kind);
        QCOMPARE(SinryoSyukei::SinryoSyubetuProc(category), kind);
    }

    void smallRules()
    {
        // The name ペニG stands in both records, as the third value of the first and the second
        // value of the second. The answer 7日 shows that the first record is taken. The quantity
        // after the colon in "ペニG:2本" does not hinder the match, and a drug in neither record
        // gives an empty string.
        const QList<KyuYakuRecord> list{{"C", "ペニシリン：10ml", "ペニG", "7日"}, {"C", "ペニG", "別名", "3日"}};
        QCOMPARE(SinryoSyukei::KyuYakuTextProc("ペニG:2本", list), QStringLiteral("7日"));
        QCOMPARE(SinryoSyukei::KyuYakuTextProc("ペニシリン：10ml", list), QStringLiteral("7日"));
        QCOMPARE(SinryoSyukei::KyuYakuTextProc("ビタミン", list), QString());

        // A K in the tag makes the name the animal's identity; otherwise the tag is used. A
        // leading colon is dropped, while one inside stays, so ":abc" becomes "abc" and "12:34" is
        // kept whole. An empty tag gives an empty result even when there is a name.
        const auto animalId = [](const QString& meigou, const QString& mimiban) {
            KarteKotaiRecord kotai;
            kotai.Meigou = meigou;
            kotai.Mimiban = mimiban;
            return SinryoSyukei::animalId(kotai);
        };
        QCOMPARE(animalId("はなこ", "K123"), QStringLiteral("はなこ"));
        QCOMPARE(animalId(":1:2", ":abc"), QStringLiteral("abc"));
        QCOMPARE(animalId("はなこ", "12:34"), QStringLiteral("12:34"));
        QCOMPARE(animalId("はなこ", ""), QString());
        // The animal line read as the chart's reader reads it: "’" separates as "'" does.
        const std::optional<KarteKotaiRecord> momo =
            KarteKotaiRecord::parse("Main'成乳牛'''R2.1.20’雌’もも''包''2345'黒白'-'H7_00010001_2345_0'");
        // The parse result must be checked first, because the next statement dereferences the
        // optional.
        QVERIFY(momo);
        QCOMPARE(SinryoSyukei::animalId(*momo), QStringLiteral("2345"));

        // In both estimates an argument of 1 leaves the number out but keeps the surrounding text,
        // so the result is not an empty string.
        QCOMPARE(SinryoSyukei::tottoriEstimate(9), QStringLiteral("用紙枚数=A4:2～"));
        QCOMPARE(SinryoSyukei::tottoriEstimate(1), QStringLiteral("用紙枚数=A4:～"));
        QCOMPARE(SinryoSyukei::ibarakiEstimate(25), QStringLiteral("用紙枚数=A4:2"));
        QCOMPARE(SinryoSyukei::ibarakiEstimate(1), QStringLiteral("用紙枚数=A4:"));

        // The year is given with blanks around it to show that they are trimmed. A submission
        // value of only a month takes this year, so "6" becomes "5･6"; a value with its own year,
        // "4.12", overrides it and becomes "4･12".
        SinryoSyukei::Joken j = syukeiJoken(" 5 ", "6", "1", "6", "30");
        j.teisyutu = "6";
        QCOMPARE(SinryoSyukei::teisyutuTuki(j), QStringLiteral("5･6"));
        j.teisyutu = "4.12";
        QCOMPARE(SinryoSyukei::teisyutuTuki(j), QStringLiteral("4･12"));

        // An empty course text passes when the category is 再診料, and the shipping note passes even
        // with 注射; an ordinary course text with 注射 does not.
        QVERIFY(SinryoSyukei::BunsyoRyoCheckProc("", "再診料"));
        QVERIFY(SinryoSyukei::BunsyoRyoCheckProc("来週出荷予定", "注射"));
        QVERIFY(!SinryoSyukei::BunsyoRyoCheckProc("経過良好", "注射"));
    }

    void grouping()
    {
        // The rows are chosen to collide. With the parts run together, 1.12 and 11.2 both read
        // "112", so month and day have to be compared separately. The last row belongs to the
        // first group although four others stand between them.
        const QList<QStringList> rows{
            gridRow("山本", "6", "10", "1234", "注射", "9:00", "01"),
            gridRow("山本", "6", "10", "1234", "処置", "14:00", "01"),
            gridRow("山本", "1", "12", "1234", "注射", "9:00", "01"),
            gridRow("山本", "11", "2", "1234", "注射", "9:00", "01"),
            gridRow("山本", "6", "10", "1234", "検査", "9:00", "02"),   // a namesake
            gridRow("山本", "6", "10", "1234", "調剤", "9:00", "01"),   // joins the first, not adjacent
        };
        const QList<SinryoKirokuRecord> withStart = G::build(rows, G::Key::WithStartTime);
        QCOMPARE(withStart.size(), 5);
        QCOMPARE(withStart.at(0).TiryoLines.size(), 2);
        // The second line of the first group comes from the sixth row: groups stand in the order
        // of their first row, and a later row is appended to the group it fits.
        QCOMPARE(G::values(withStart.at(0).TiryoLines.at(1)).at(1), QStringLiteral("調剤"));
        QCOMPARE(withStart.at(0).StartTime, QStringLiteral("9:00"));
        // The key joins name, month, day, start time and animal without separators. Rows three and
        // four would both give "山本1129:001234", yet they are separate groups, so this text alone
        // cannot tell groups apart.
        QCOMPARE(withStart.at(0).KirokuKey, QStringLiteral("山本6109:001234"));
        QCOMPARE(withStart.at(4).NoukaCode, QStringLiteral("02"));

        // Without the start time the 9:00 and 14:00 visits merge, giving three lines in the first
        // group. Its start time is left empty, since no single time holds for the group.
        const QList<SinryoKirokuRecord> perDay = G::build(rows, G::Key::WithoutStartTime);
        QCOMPARE(perDay.size(), 4);  // 6.10 (both visits), 1.12, 11.2, the namesake
        QCOMPARE(perDay.at(0).TiryoLines.size(), 3);
        QVERIFY(perDay.at(0).StartTime.isEmpty());
        QCOMPARE(perDay.at(1).Manth, QStringLiteral("1"));
        QCOMPARE(perDay.at(2).Manth, QStringLiteral("11"));
        QVERIFY(perDay.at(3).belongsTo("山本", "02"));
        QVERIFY(!perDay.at(3).belongsTo("山本", "01"));
        QVERIFY(G::build({}, G::Key::WithStartTime).isEmpty());
    }

    void atamaList()
    {
        // The blank entry is skipped, and the rows are sorted by number rather than as text, which
        // would put "10" and "100" before "5".
        const QList<QStringList> grid = SinryoAtamaList::openNameGrid(
            {"東谷,甲,10,", "東谷,乙,9,", "西原,丙,100,", "", "北浜,丁 太郎,5,", "東谷 ,戊,7,"});
        QCOMPARE(column(grid, 0), (QStringList{"5", "7", "9", "10", "100"}));
        const QStringList tiku{"東谷", "西原", "北浜"};
        // 戊 is in the grid but not in the items: its district has a trailing space and so does not
        // equal the registered 東谷. Districts are compared exactly, and the number order of the
        // grid is kept.
        QCOMPARE(SinryoAtamaList::items(grid, tiku), (QStringList{"丁 太郎:5", "乙:9", "甲:10", "丙:100"}));

        // The user name "佐藤 誠" finds both profiles, and their two lists are joined without
        // removing duplicates, so 乙 and 丙 appear twice. The second exclusion is written 丁太郎 but
        // still removes "丁 太郎", so the blank in the name does not matter.
        const QList<SiteProfile> rows = SiteProfile::parse(
            {"佐藤,鳥取県,SiteTottoriVetA,KirokuTikuOrder=西原:東谷,KirokuJyogai=甲",
             "誠,鳥取県,SiteTottoriVetB,KirokuJyogai2=丁太郎"});
        // Both keys held: the district order without 甲, then every registered district without 丁.
        QCOMPARE(SinryoAtamaList::TottoriAtamaListProc(grid, tiku, SiteProfile::lookupAll(rows, Ken::Tottori, QString(), "佐藤 誠")),
                 (QStringList{"丙:100", "乙:9", "乙:9", "甲:10", "丙:100"}));
        QCOMPARE(SinryoAtamaList::TottoriAtamaListProc(grid, tiku, SiteProfile::lookupAll(rows, Ken::Tottori, QString(), "佐藤")),
                 (QStringList{"丙:100", "乙:9"}));
        // A user with no profile gets the plain item list, neither reordered nor reduced.
        QCOMPARE(SinryoAtamaList::TottoriAtamaListProc(grid, tiku, SiteProfile::lookupAll(rows, Ken::Tottori, QString(), "田中")),
                 SinryoAtamaList::items(grid, tiku));
    }

    // The general tally over the charts of a Tottori installation.
    void tallyGeneral()
    {
        KirokuInstallation inst("鳥取県,0");
        KirokuChart a;
        // The line with an empty category yields no row, and the visit of 6.25 lies after the span
        // used below. The second episode is marked 未 and is left out by the default outcome
        // setting, so this chart gives three rows: 注射, 往診 and 処置.
        a.episodes = {KirokuEpisode{"肺炎", "治癒", "7･6", "", {
            exam("7.6.10", {{"注射", "ペニG:2本", "2"}, {"", "空", ""}, {"往診", "往診料", ""}}),
            exam("7.6.10", {{"処置", "洗浄", ""}}, "14:0"),
            exam("7.6.25", {{"注射", "ビタミン", "1"}}),
        }}, KirokuEpisode{"下痢", "未", "", "", {exam("7.6.12", {{"経口", "整腸剤", "3"}})}}};
        // This chart keeps the default member code, so its row is listed under the first member.
        // Its tag has a K, so たろう is expected in the animal column.
        KirokuChart b;
        b.mimiban = "K99";
        b.meigou = "たろう";
        b.episodes = {KirokuEpisode{"乳房炎", "治癒", "", "", {exam("7.6.11", {{"注入", "軟膏", ".5"}})}}};
        KirokuChart noId;
        noId.mimiban = "";
        noId.code = "00010002";
        noId.episodes = a.episodes;
        inst.add({a, b, noId});

        SinryoSyukei::Joken j = syukeiJoken("7", "6", "1", "6", "20");
        j.tottori = true;
        j.kyuYaku = {{"C", "x", "ペニG", "7日"}};
        const QStringList files = SharedState::get().KarteFileList.names();
        const QString folder = SharedState::get().karteFolder();
        const QList<SinryoSyukei::Member> members{{"山本 一郎", "00010001"}, {"川口 花子", "00010002"}};
        const SinryoSyukei done = SinryoSyukei::run(j, members, folder, files);
        // The chart whose file and animal line give no ear tag is tallied all the same, its
        // animal empty.
        QCOMPARE(column(done.rows(), G::NumberCol), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
        QCOMPARE(column(done.rows(), G::NoukaCol).mid(3), (QStringList{"山本 一郎", "川口 花子", "川口 花子", "川口 花子"}));
        QCOMPARE(column(done.rows(), G::DayCol), (QStringList{"10", "10", "10", "11", "10", "10", "10"}));
        QCOMPARE(column(done.rows(), G::SyochiCol), (QStringList{"注射", "往診", "処置", "注入", "注射", "往診", "処置"}));
        QCOMPARE(column(done.rows(), G::KyuyakuCol), (QStringList{"7日", "", "", "", "7日", "", ""}));
        QCOMPARE(column(done.rows(), G::StartCol), (QStringList{"9:0", "9:0", "14:0", "9:0", "9:0", "9:0", "14:0"}));
        QCOMPARE(column(done.rows(), G::MimiCol), (QStringList{"1234", "1234", "1234", "たろう", "", "", ""}));
        // The general tally writes "*" here, where the Ibaraki tally writes the kind digit. The
        // quantity ".5" is passed on as typed, not normalised to a number.
        QCOMPARE(done.rows().at(0).at(G::BunruiCol), QStringLiteral("*"));
        QCOMPARE(done.rows().at(3).at(G::SuryoCol), QStringLiteral(".5"));
        // Two visits of one animal on the 10th, the other animal on the 11th, and two visits of
        // the animal without a tag on the 10th.
        QCOMPARE(done.records().size(), 5);
        QCOMPARE(done.reports, QStringList());

        // Each member is announced before its charts, one without charts as well, and the
        // progress counts the charts of the members.
        QStringList events;
        SinryoSyukei::run(j, {members.at(0), {"空 なし", "00099999"}, members.at(1)}, folder, files,
                          [&](qsizetype n, qsizetype total) { events.append(QStringLiteral("%1/%2").arg(n).arg(total)); },
                          [&](const QString& name) { events.append(name); });
        QCOMPARE(events, (QStringList{"山本 一郎", "1/3", "2/3", "空 なし", "川口 花子", "3/3"}));

        // Taking every outcome adds the 下痢 visit of 6.12 from the two charts that hold that
        // episode: 7 + 2 = 9 rows.
        j.tenki = SinryoSyukei::Tenki::Subete;
        QCOMPARE(SinryoSyukei::run(j, members, folder, files).rows().size(), 9);
        // Now only episodes with the submission mark count. "6" with year 7 becomes "7･6", which
        // the 肺炎 episodes of two charts carry, giving 3 + 3 = 6 rows; chart b has no mark. "6.6"
        // becomes "6･6" and matches none.
        j.tenki = SinryoSyukei::Tenki::Teisyutu;
        j.teisyutu = "6";
        QCOMPARE(SinryoSyukei::run(j, members, folder, files).rows().size(), 6);
        j.teisyutu = "6.6";
        QCOMPARE(SinryoSyukei::run(j, members, folder, files).rows().size(), 0);
    }

    // Each member's charts are read in the member's turn, in list order, wherever the list holds
    // them: members given against the order of their codes, and a chart of a member under another
    // year's name, which the list holds apart from the member's other charts.
    void membersInTheirTurnWhereverTheListHoldsTheirCharts()
    {
        KirokuInstallation inst("鳥取県,0");
        KirokuChart a;
        a.episodes = {KirokuEpisode{"肺炎", "治癒", "", "", {exam("7.6.10", {{"注射", "ビタミン", "1"}})}}};
        KirokuChart b = a;
        b.code = "00010002";
        b.mimiban = "9999";
        KirokuChart c = b;
        c.mimiban = "7777";
        inst.write("H7/H6_00010002_7777_0.sxd", c.lines());
        inst.add({a, b});
        const QStringList files = SharedState::get().KarteFileList.names();
        // This fixes the starting point of the test: the two charts of member 00010002 stand on
        // either side of the one of 00010001. If the list came in another order, the events below
        // would no longer prove anything.
        QCOMPARE(files, (QStringList{"H6_00010002_7777_0.sxd", "H7_00010001_1234_0.sxd", "H7_00010002_9999_0.sxd"}));
        QStringList events;
        const SinryoSyukei done = SinryoSyukei::run(
            syukeiJoken("7", "6", "1", "6", "30"), {{"川口 花子", "00010002"}, {"山本 一郎", "00010001"}},
            SharedState::get().karteFolder(), files,
            [&](qsizetype n, qsizetype total) { events.append(QStringLiteral("%1/%2").arg(n).arg(total)); },
            [&](const QString& name) { events.append(name); });
        QCOMPARE(events, (QStringList{"川口 花子", "1/3", "2/3", "山本 一郎", "3/3"}));
        // Member order is already proved by the events, so the pairs are sorted here and the check
        // depends only on which animals were tallied for which member.
        QStringList pairs;
        for (const QStringList& row : done.rows())
            pairs.append(row.at(G::NoukaCol) + ' ' + row.at(G::MimiCol));
        pairs.sort();
        QCOMPARE(pairs, (QStringList{"山本 一郎 1234", "川口 花子 7777", "川口 花子 9999"}));
    }

    void tallyIbaraki()
    {
        KirokuInstallation inst("茨城県,IBX");
        KirokuChart a;
        // The first visit earns a document fee through its course text. The second has 再診料 as its
        // first line and no course text, yet no fee is expected for it, because only the seventh
        // line is looked at.
        a.episodes = {KirokuEpisode{"肺炎", "治癒", "", "鈴木 一郎", {
                          exam("7.6.10", {{"注射", "ペニG", "2"}}, "9:0", "来週出荷予定"),
                          exam("7.6.10", {{"再診料", "", ""}}, "15:0"),
                      }},
                      KirokuEpisode{"下痢", "治癒", "", "", {exam("7.6.10", {{"経口", "整腸剤", "3"}})}}};
        // The seventh line decides the document fee.
        a.episodes[0].exams.append(exam("7.6.11", {{"注射", "", ""}, {}, {}, {}, {}, {}, {"再診料", "", ""}}));
        inst.add({a});
        SinryoSyukei::Joken j = syukeiJoken("7", "6", "1", "6", "30");
        j.ibaragi = true;
        const QList<SinryoSyukei::Member> members{{"山本 一郎", "00010001"}};
        const SharedState& s = SharedState::get();
        SinryoSyukei done = SinryoSyukei::run(j, members, s.karteFolder(), s.KarteFileList.names());
        // Traced by visit: 注射 and its fee from 9:0, 再診料 from 15:0, 経口 from the second episode,
        // then 注射, 再診料 and the fee from the 11th. The fee comes after the visit's own rows, and
        // the five empty lines of the last visit give none.
        QCOMPARE(column(done.rows(), G::SyochiCol),
                 (QStringList{"注射", "文書料", "再診料", "経口", "注射", "再診料", "文書料"}));
        QCOMPARE(column(done.rows(), G::BunruiCol), (QStringList{"5", "3", "1", "2", "5", "1", "3"}));
        QCOMPARE(done.rows().at(0).at(G::DoctorCol), QStringLiteral("鈴木 一郎"));
        QCOMPARE(done.records().size(), 2);  // per animal and day
        // The four lines of the 10th come from three visits in two episodes, so neither the start
        // time nor the episode divides a record here.
        QCOMPARE(done.records().at(0).TiryoLines.size(), 4);

        // The surname is matched against the doctor of the episode. The 下痢 episode names no
        // doctor, so its 経口 row drops out and 7 becomes 6.
        j.docSurname = "鈴木";
        done = SinryoSyukei::run(j, members, s.karteFolder(), s.KarteFileList.names());
        QCOMPARE(done.rows().size(), 6);
        j.docSurname = "高橋";
        QCOMPARE(SinryoSyukei::run(j, members, s.karteFolder(), s.KarteFileList.names()).rows().size(), 0);
    }

    void damagedChart()
    {
        KirokuInstallation inst("鳥取県,0");
        KirokuChart a;
        a.episodes = {KirokuEpisode{"肺炎", "治癒", "", "", {exam("7.6.10", {{"注射", "x", "1"}})}}};
        inst.add({a});
        // The second file is the same chart without its last line, written under another tag. It
        // is written directly, so the refresh below is needed for the list to hold it.
        QStringList lines = a.lines();
        lines.removeLast();
        TestFixture::writeCp932(inst.file("H7/H7_00010001_5555_0.sxd"), lines);
        SharedState::get().refreshKarteFileList();
        const SharedState& s = SharedState::get();
        const SinryoSyukei done = SinryoSyukei::run(syukeiJoken("7", "6", "1", "6", "30"), {{"山本 一郎", "00010001"}},
                                                    s.karteFolder(), s.KarteFileList.names());
        // A damaged file does not stop the run: the row of the sound chart stays, and the damage
        // is told once, by file name, after the usual closing words.
        QCOMPARE(done.rows().size(), 1);
        QCOMPARE(done.reports.size(), 1);
        QVERIFY(done.closingText().startsWith("終了しました。"));
        QVERIFY(done.closingText().contains("H7_00010001_5555_0.sxd"));
    }

    // A chart's animal is the one every list takes: the ear tag of its file's name, or, where the
    // tag asks for the animal's name (a K in it), the name its line gives, read from both ends
    // where a "’" or "'" inside a value shifted the line. A copy of another listed chart (every
    // episode it holds is one of that chart's) is left out and named; a chart whose line names
    // another listed chart but that holds an episode of its own is counted as its file's key and
    // named.
    void animalOfTheChartFile_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("kotaiLine");
        QTest::addColumn<QString>("animal");   // empty: left out
        QTest::addColumn<QString>("named");    // what the end message says of it
        // The placeholders are species, name, the value just before the tag, the tag, and the key
        // the line names. A separator mark inside one of the first two moves all later values one
        // place to the right.
        const QString line = "Main'%1'''H28.4.12'雌'%2''包'%3'%4'黒'-'%5'";
        QTest::newRow("line names its file")
            << "H7_00010001_2345_0.sxd" << line.arg("成乳牛", "ゆき", "", "2345", "H7_00010001_2345_0") << "2345" << "";
        // The mark splits the name in two, so counting from the front would meet the empty value
        // before the tag instead of 2345.
        QTest::newRow("’ in the name")
            << "H7_00010001_2345_0.sxd" << line.arg("成乳牛", "ゆ’き", "", "2345", "H7_00010001_2345_0") << "2345" << "";
        // Here the shift puts "91" in the place where the tag is expected, a plausible but wrong
        // value; only counting from the end gives 3456.
        QTest::newRow("' in the species, a value where the tag is read")
            << "H7_00010001_3456_0.sxd" << line.arg("成'乳牛", "ゆき", "91", "3456", "H7_00010001_3456_0") << "3456" << "";
        QTest::newRow("tag with K, line names its file")
            << "H7_00010001_K12_0.sxd" << line.arg("成乳牛", "ゆき", "", "K12", "H7_00010001_K12_0") << "ゆき" << "";
        // The expected name is whole again, with the same mark it was split at.
        QTest::newRow("tag with K, ’ in the name")
            << "H7_00010001_K12_0.sxd" << line.arg("成乳牛", "ゆ’き", "", "K12", "H7_00010001_K12_0") << "ゆ’き" << "";
        // With no name to use, the tag itself is the identity, K included; the animal is not left
        // empty as it is for an empty tag.
        QTest::newRow("tag with K, no name")
            << "H7_00010001_K12_0.sxd" << line.arg("成乳牛", "", "", "K12", "H7_00010001_K12_0") << "K12" << "";
        QTest::newRow("copy of a listed chart")
            << "H7_00010001_9106_0.sxd" << line.arg("成乳牛", "はなこ", "", "1234", "H7_00010001_1234_0") << ""
            << "カルテ H7_00010001_9106_0.sxd は H7_00010001_1234_0.sxd の写しです";
        QTest::newRow("line names a listed chart, an episode of its own")
            << "H7_00010001_9106_0.sxd" << line.arg("成乳牛", "はなこ", "", "1234", "H7_00010001_1234_0") << "9106"
            << "カルテ H7_00010001_9106_0.sxd の個体の行は H7_00010001_1234_0.sxd を指していますが、"
               "H7_00010001_1234_0.sxd にない病歴があるため写しではありません。";
    }
    void animalOfTheChartFile()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, kotaiLine);
        QFETCH(QString, animal);
        QFETCH(QString, named);
        KirokuInstallation inst("鳥取県,0");
        KirokuChart listed;
        listed.episodes = {KirokuEpisode{"肺炎", "治癒", "", "", {exam("7.6.10", {{"注射", "ペニG", "1"}})}}};
        inst.add({listed});
        KirokuChart chart = listed;
        chart.kotaiLine = kotaiLine;
        // A chart counted as its own file's key holds an episode of its own (another disease);
        // the other version of an episode the listed chart holds would be counted with it.
        if (!animal.isEmpty()) {
            chart.episodes.first().disease = "乳房炎";
            // The other date also makes the second chart visible in the day column, where "11" can
            // only come from it.
            chart.episodes.first().exams.first().date = "7.6.11";
        }
        TestFixture::writeCp932(inst.file("H7/" + fileName), chart.lines());
        SharedState::get().refreshKarteFileList();
        const SharedState& s = SharedState::get();
        const SinryoSyukei done = SinryoSyukei::run(syukeiJoken("7", "6", "1", "6", "30"), {{"山本 一郎", "00010001"}},
                                                    s.karteFolder(), s.KarteFileList.names());
        // The first value is from the listed chart, which has to be counted in all cases. A copy
        // adds no second row, so its treatment is not tallied twice.
        QCOMPARE(column(done.rows(), G::DayCol), animal.isEmpty() ? QStringList{"10"} : (QStringList{"10", "11"}));
        QCOMPARE(column(done.rows(), G::MimiCol), animal.isEmpty() ? QStringList{"1234"} : (QStringList{"1234", animal}));
        // The count is what proves silence in the unnamed cases: contains with an empty string is
        // true for any text, so the next check alone would pass there.
        QCOMPARE(done.reports.size(), named.isEmpty() ? 0 : 1);
        QVERIFY2(done.closingText().contains(named), qPrintable(done.closingText()));
    }

    // A chart cut short inside its last episode gives the tally the episodes before the damage, as
    // the history lists them; the end message names the damage and the lines read.
    void cutShortChartGivesItsSoundEpisodes()
    {
        KirokuInstallation inst("鳥取県,0");
        // The three episodes fall on the 10th, 11th and 12th, with the drugs 薬0 to 薬2, so the rows
        // show which episodes were read.
        KirokuChart a;
        for (int k = 0; k < 3; ++k)
            a.episodes.append(KirokuEpisode{"肺炎", "治癒", "", "",
                                            {exam(QStringLiteral("7.6.%1").arg(10 + k), {{"注射", QStringLiteral("薬%1").arg(k), "1"}})}});
        const QString path = inst.file("H7/" + a.fileName());
        // The damaged content is written as raw bytes, since encoding a list of lines again could
        // not reproduce a file cut in the middle.
        TestFixture::writeBytes(path, KarteFixture::damaged(a.lines(), "cut inside the last episode").bytes);
        SharedState::get().refreshKarteFileList();
        const SharedState& s = SharedState::get();
        const SinryoSyukei done = SinryoSyukei::run(syukeiJoken("7", "6", "1", "6", "30"), {{"山本 一郎", "00010001"}},
                                                    s.karteFolder(), s.KarteFileList.names());
        QCOMPARE(column(done.rows(), G::YakuhinCol), (QStringList{"薬0", "薬1"}));
        // The expected text is taken from a direct scan of the same file, so the report must
        // repeat the scan's message unchanged and then add what was read.
        const QString damage = KarteScan::read(path).errorText;
        QVERIFY2(damage.contains("（451 行目: 病歴が途中で切れています"), qPrintable(damage));
        // The numbers belong together: damage at 451 means lines up to 450 were read, and two of
        // the three episodes end before it. They depend on the line layout of the chart fixture
        // and move if that changes.
        const QString report = damage + "。450 行目までの病歴 2 件は読み、451 行目から後は読んでいません";
        QCOMPARE(done.reports, QStringList{report});
        QVERIFY(done.closingText().startsWith("終了しました。"));
        QVERIFY(done.closingText().contains(report));
    }
};

// The registration needs the complete class above it. Q_OBJECT in a source file also needs the
// .moc include that follows, or the class would lack its meta-object code when linked.
NOLVARI_TEST(SinryoSyukeiTest)
#include "SinryoSyukeiTest.moc"
