#include "KarteFixture.h"
#include "KarteRecordSample.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteKotaiRecord.h"
#include "core/chart/KarteNoukaRecord.h"
#include "core/common/SharedState.h"
#include "core/print/common/SindansyoEpisode.h"
#include "core/print/common/SindansyoPageCount.h"

#include <QtTest>

namespace {

// A block with the disease name and first-examination date, and examinations dated or with a
// course text as asked: "d" dated, "c" course text only, "." a date beginning with ".", "-" none.
QStringList block(const QString& byoName, const QString& syosin, const QString& exams = QString())
{
    KarteBlock b;
    b.setCell(0, 2, byoName);
    b.setCell(0, 5, syosin);
    for (int j = 0; j < exams.size(); ++j) {
        const int row = KarteBlock::sinsatuRow(j);
        if (exams.at(j) == QLatin1Char('d'))
            b.setCell(row, 2, QStringLiteral("7.4.%1").arg(j + 1));
        else if (exams.at(j) == QLatin1Char('.'))
            b.setCell(row, 2, QStringLiteral(".."));
        else if (exams.at(j) == QLatin1Char('c'))
            b.setCell(row + 1, 2, QStringLiteral("経過"));
    }
    return b.lines();
}

QStringList header()
{
    KarteNoukaRecord nouka = KarteRecordSample::nouka();
    nouka.NoukaJyusyo = "鳥取県中央市";
    KarteKotaiRecord kotai = KarteRecordSample::kotai("はなこ:1012345678", "1234");
    kotai.Syurui = "成乳牛";
    kotai.BirthDay = "H30.3.15";
    return {nouka.line(), kotai.line()};
}

// A block of the key with its owner's report (稟告), which tells apart the episodes of one key.
QStringList reported(const QString& byoName, const QString& rinkoku)
{
    QStringList lines = block(byoName, "7.4.1", "d");
    QStringList fields = lines.at(2).split(QLatin1Char('\''));
    fields[2] = rinkoku;
    lines[2] = fields.join(QLatin1Char('\''));
    return lines;
}

// The episode "肺炎" of 7.4.1 of a chart of these lines.
SindansyoEpisode chartEpisode(const QStringList& lines)
{
    TempDataRoot root;
    return SindansyoEpisode::load(root.write("H7/H7_00010001_1111_0.sxd", lines), "肺炎", "7.4.1", {});
}

// An episode of two dated examinations, the second with a damaged examination number.
SindansyoEpisode twoExaminationsSecondNumbered(const QString& number)
{
    QStringList lines = header() + block("肺炎", "7.4.1", "dd");
    QStringList fields = lines.at(2 + KarteBlock::sinsatuRow(1)).split(QLatin1Char('\''));
    fields[1] = number;
    lines[2 + KarteBlock::sinsatuRow(1)] = fields.join(QLatin1Char('\''));
    return chartEpisode(lines);
}

} // namespace

class SindansyoEpisodeTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    // The key compares name and date apart: "乳房炎1" with "5.2.3" is not "乳房炎" with "15.2.3".
    void findsTheEpisodeByNameAndDateApart()
    {
        TempDataRoot root;
        const QString path = root.write("H7/H7_00010001_1111_0.sxd", header() + block("乳房炎1", "5.2.3") + block("乳房炎", "15.2.3")
                                                        + block("乳房炎", "15.2.3", "d"));
        const SindansyoEpisode e = SindansyoEpisode::load(path, "乳房炎", "15.2.3", {});
        QVERIFY(e.found());
        QCOMPARE(e.startLine, 2 + 224);
        QCOMPARE(e.sinsatuAt(SindansyoEpisode::sinsatuRow(0)).SinsatuDate, QString()); // the first of the two
        QCOMPARE(e.name().ByoName, QStringLiteral("乳房炎"));
        QCOMPARE(SindansyoEpisode::load(path, "乳房炎", "5.2.3", {}).status, SindansyoEpisode::Status::NotFound);
    }

    // A chart of old data holds the key three times, another episode between them: the episode at
    // its place among them, the first without a place; when the chart no longer holds the key's
    // episodes as counted (one dropped or one added since), none of them, and the chart and the
    // episode are named.
    void episodeAtItsPlace_data()
    {
        QTest::addColumn<QStringList>("blocks");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("printed");   // the 稟告 of the episode found, or the status
        const QStringList three{"肺炎:一番目", "乳房炎:ほか", "肺炎:二番目", "肺炎:三番目"};
        QTest::newRow("no place") << three << "" << "一番目";
        QTest::newRow("first") << three << "0/3" << "一番目";
        QTest::newRow("second") << three << "1/3" << "二番目";
        QTest::newRow("third") << three << "2/3" << "三番目";
        QTest::newRow("another key added") << three + QStringList{"乳房炎:後"} << "2/3" << "三番目";
        QTest::newRow("the first dropped") << three.mid(1) << "1/3" << "PlaceLost";
        QTest::newRow("one of the key added") << three + QStringList{"肺炎:四番目"} << "2/3" << "PlaceLost";
        QTest::newRow("the key gone") << QStringList{"乳房炎:ほか"} << "0/1" << "NotFound";
    }
    void episodeAtItsPlace()
    {
        QFETCH(QStringList, blocks);
        QFETCH(QString, place);
        QFETCH(QString, printed);
        QStringList lines = header();
        for (const QString& b : blocks)
            lines += reported(b.section(':', 0, 0), b.section(':', 1));
        TempDataRoot root;
        const SindansyoEpisode e =
            SindansyoEpisode::load(root.write("H7/H7_00010001_1111_0.sxd", lines), "肺炎", "7.4.1", EpisodePlace::fromText(place));
        const QString status = e.status == SindansyoEpisode::Status::PlaceLost ? "PlaceLost"
                               : e.status == SindansyoEpisode::Status::NotFound ? "NotFound"
                                                                                  : e.data2().Rinkoku;
        QCOMPARE(status, printed);
        for (const char* named : {"H7_00010001_1111_0.sxd", "肺炎", "7.4.1", "開き直"})
            QVERIFY2(printed != "PlaceLost" || e.errorText.contains(named), qPrintable(e.errorText));
    }

    // The key fields are read as the scans that list the episodes read them: without the blanks
    // around them.
    void keyFieldsWithBlanksAroundThem()
    {
        QStringList lines = header() + block("肺炎", "7.4.1", "d");
        lines[2] = "Name'' 肺炎 '''  7.4.1'''''''''''";
        const SindansyoEpisode e = chartEpisode(lines);
        QVERIFY(e.found());
        QCOMPARE(e.name().ByoName, QStringLiteral(" 肺炎 "));   // the block as stored
    }

    // The farmer's and the animal's records come by name; an examination or treatment line asked
    // for at a row that is not one is empty.
    void headerRecordsAndCellsOutside()
    {
        const SindansyoEpisode e = chartEpisode(header() + block("肺炎", "7.4.1", "dd"));
        QVERIFY(e.found());
        QCOMPARE(e.kotai.Syurui, QStringLiteral("成乳牛"));
        QCOMPARE(e.kotai.Meigou, QStringLiteral("はなこ:1012345678"));
        QCOMPARE(e.nouka.NoukaName, QStringLiteral("山本 一郎"));
        const int second = SindansyoEpisode::sinsatuRow(1);
        QCOMPARE(e.sinsatuAt(second).SinsatuDate, QStringLiteral("7.4.2"));
        QCOMPARE(e.sinsatuAt(second).SinsatuBango, QStringLiteral("2"));
        QCOMPARE(e.sinsatuAt(second + 1).SinsatuDate, QString());
        QCOMPARE(e.sinsatuAt(SindansyoEpisode::sinsatuRow(20)).SinsatuBango, QString());
        QCOMPARE(e.sinsatuAt(-7).SinsatuBango, QString());
        QCOMPARE(e.tiryoAt(second, 0).text(TiryoLine::Bunrui), QString());
        QCOMPARE(e.tiryoAt(second, 8).text(TiryoLine::Bunrui), QString());
        QCOMPARE(e.tiryoLine(SindansyoEpisode::Data3Row).text(TiryoLine::Bunrui), QString());
        QCOMPARE(e.tiryoLine(second).text(TiryoLine::Bunrui), QString());
    }

    // The header lines are read as stored, blanks kept; the species that held a "’" is its word
    // without it.
    void headerLinesAsStored()
    {
        QStringList lines = header() + block("肺炎", "7.4.1", "d");
        lines[0] = "Main'東谷'山本 一郎 '00010001'鳥取県中央市''''''''''";
        lines[1] = "Main'成乳牛’X'''H30.3.15'雌'はなこ:1012345678''包''1234' B''H7_1''";
        const SindansyoEpisode e = chartEpisode(lines);
        QVERIFY(e.found());
        QCOMPARE(e.kotai.Syurui, QStringLiteral("成乳牛X"));
        QCOMPARE(e.kotai.Meigou, QStringLiteral("はなこ:1012345678"));
        QCOMPARE(e.kotai.Keiro, QStringLiteral(" B"));
        QCOMPARE(e.kotai.FieldCount, 15);
        QCOMPARE(e.nouka.NoukaName, QStringLiteral("山本 一郎 "));
        QCOMPARE(e.nouka.NoukaCode, QStringLiteral("00010001"));
    }

    // The farmer a certificate prints is the one every reader of the chart takes: the register's
    // farmer of the chart file's code where a "’" or "'" in the name or the district shifted the
    // line (the line as stored where it names him so, a district the register holds with "’"),
    // else the line as stored; where the register lacks the code of a shifted line (or the file
    // name holds none) nothing, the chart named with how to register the farmer.
    void farmerOfTheFileCode_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("noukaLine");
        QTest::addColumn<QStringList>("printed");   // district, name, code, address; empty: refused
        QTest::addColumn<QString>("named");          // what the refusal says
        const QString yamamoto = "H7_00010001_1234_0.sxd";
        const QStringList registered{"東谷", "山本 一郎", "00010001", "鳥取県中央市東谷1-2"};
        const QString rest = "''''''''''";
        QTest::newRow("sound line, as stored") << yamamoto << "Main'東谷 '山本 一郎'00010001'鳥取 中央市'" + rest
                                               << QStringList{"東谷 ", "山本 一郎", "00010001", "鳥取 中央市"} << "";
        QTest::newRow("address with '") << yamamoto << "Main'東谷'山本 一郎'00010001'鳥取県中央市東谷1'2'" + rest
                                        << registered << "";
        QTest::newRow("address with ’") << yamamoto << "Main'東谷'山本 一郎'00010001'鳥取’中央市'" + rest
                                        << registered << "";
        QTest::newRow("name with ’") << yamamoto << "Main'東谷'山本’一郎'00010001'鳥取県中央市東谷1-2'" + rest
                                    << registered << "";
        QTest::newRow("name with '") << yamamoto << "Main'東谷'山本'一郎'00010001'鳥取県中央市東谷1-2'" + rest
                                    << registered << "";
        QTest::newRow("district with ’") << "H7_00040001_1234_0.sxd" << "Main'南’谷'谷口 次郎'00040001'南谷2'" + rest
                                        << QStringList{"南’谷", "谷口 次郎", "00040001", "鳥取県中央市南谷2"} << "";
        QTest::newRow("’ for every separator") << yamamoto << "Main’東谷’山本 一郎’00010001’鳥取’’’’’’’’’’’"
                                              << QStringList{"東谷", "山本 一郎", "00010001", "鳥取"} << "";
        QTest::newRow("code the register lacks, sound line")
            << "H7_00090001_1234_0.sxd" << "Main'北浜'新田 三郎'00090001'北浜1'" + rest
            << QStringList{"北浜", "新田 三郎", "00090001", "北浜1"} << "";
        QTest::newRow("code the register lacks, shifted line")
            << "H7_00090001_1234_0.sxd" << "Main'北浜'新田’三郎'00090001'北浜1'" + rest << QStringList{}
            << "「畜主登録」で農家番号「00090001」の農家を登録すると";
        QTest::newRow("file name without a code") << "H7_1234.sxd" << "Main'東谷'山本 一郎'00010001'住所'" + rest
                                                  << QStringList{} << "ファイル名に農家番号がありません";
    }
    void farmerOfTheFileCode()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, noukaLine);
        QFETCH(QStringList, printed);
        QFETCH(QString, named);
        TempDataRoot root;
        root.write("set/NameCode.ini", {"東谷,山本 一郎,00010001,鳥取県中央市東谷1-2,や,101,東谷出張所,01,12-3,,",
                                        "南’谷,谷口 次郎,00040001,鳥取県中央市南谷2,た,104,南谷出張所,04,-,,"});
        QStringList lines = header() + block("肺炎", "7.4.1", "d");
        lines[0] = noukaLine;
        const SindansyoEpisode e = SindansyoEpisode::load(root.write("H7/" + fileName, lines), "肺炎", "7.4.1", {});
        if (printed.isEmpty()) {
            QCOMPARE(e.status, SindansyoEpisode::Status::Unreadable);
            for (const QString& text : {fileName, named})
                QVERIFY2(e.errorText.contains(text), qPrintable(e.errorText));
            return;
        }
        QVERIFY2(e.found(), qPrintable(e.errorText));
        QCOMPARE((QStringList{e.nouka.NoukaTiku, e.nouka.NoukaName, e.nouka.NoukaCode, e.nouka.NoukaJyusyo}), printed);
    }

    // A chart that the chart's reader finds damaged is Unreadable, named with its line; it
    // prints nothing rather than fields shifted or missing.
    void damagedChartsAreUnreadable_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("keep");
        QTest::newRow("a short block line") << 2 + 4 << "Sinsatu'1'7.4.1'" << 2 + 224;
        QTest::newRow("the file ends inside the block") << -1 << "" << 2 + 100;
        QTest::newRow("an animal line of ten fields") << 1 << "Main'成乳牛'''H30.3.15'雌'はなこ''包''" << 2 + 224;
    }
    void damagedChartsAreUnreadable()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        QFETCH(int, keep);
        QStringList lines = header() + block("肺炎", "7.4.1", "dd");
        if (line >= 0)
            lines[line] = text;
        TempDataRoot root;
        const SindansyoEpisode e =
            SindansyoEpisode::load(root.write("H7/H7_00010001_2222_0.sxd", lines.mid(0, keep)), "肺炎", "7.4.1", {});
        QCOMPARE(e.status, SindansyoEpisode::Status::Unreadable);
        QVERIFY2(e.errorText.contains("H7_00010001_2222_0.sxd"), qPrintable(e.errorText));
        QCOMPARE(e.sinsatuAt(SindansyoEpisode::sinsatuRow(0)).SinsatuDate, QString());
    }

    // An examination has a PL test when one of its seven treatment lines is one; the line past
    // them (the findings) and the next examination's lines do not count.
    void plTestOfAnExamination()
    {
        KarteBlock b;
        b.setCell(0, 2, "肺炎");
        b.setCell(0, 5, "7.4.1");
        const int first = KarteBlock::sinsatuRow(0);
        const int second = KarteBlock::sinsatuRow(1);
        b.setCell(first + 7, 3, "PLテスト結果");
        b.setCell(second + 8, 3, "PLテスト結果");
        const SindansyoEpisode e = chartEpisode(header() + b.lines());
        QVERIFY(e.found());
        QVERIFY(e.plTested(first));
        QVERIFY(!e.plTested(second));
        QVERIFY(!e.plTested(KarteBlock::sinsatuRow(2)));
        QCOMPARE(e.tiryoLine(first + 7).text(TiryoLine::Bunrui), QStringLiteral("PLテスト結果"));
        QCOMPARE(e.tiryoAt(first, 7).text(TiryoLine::Bunrui), QStringLiteral("PLテスト結果"));
        QCOMPARE(e.tiryoLine(second + 8).text(TiryoLine::Bunrui), QString());   // the findings line
        QCOMPARE(e.sinsatuAt(second).Syoken.at(0), QStringLiteral("PLテスト結果"));
    }

    // A chart cut short inside its last episode prints each episode before the damage; the one
    // cut, and every episode of a chart whose header lines do not read (its certificate would lack
    // the farmer or the animal), is Unreadable, named with the damaged line.
    void damagedChartsPrintTheirSoundEpisodes_data() { KarteFixture::damageRows(); }
    void damagedChartsPrintTheirSoundEpisodes()
    {
        QFETCH(QString, kind);
        const KarteFixture::Damage d = KarteFixture::damaged(
            KarteFixture::chart({KarteFixture::block("乳房炎", "7.5.1"), KarteFixture::block("下痢", "7.7.2")}), kind);
        TempDataRoot root;
        const QString path = TestFixture::writeBytes(root.file("H7/H7_00010001_3333_0.sxd"), d.bytes);
        const SindansyoEpisode first = SindansyoEpisode::load(path, "乳房炎", "7.5.1", {0, 1});
        const SindansyoEpisode last = SindansyoEpisode::load(path, "下痢", "7.7.2", {});
        const bool prints = d.line >= 2 && d.sound >= 1;
        QCOMPARE(first.status, prints ? SindansyoEpisode::Status::Found : SindansyoEpisode::Status::Unreadable);
        if (prints)
            QCOMPARE(first.name().ByoName, QStringLiteral("乳房炎"));
        QCOMPARE(last.status, SindansyoEpisode::Status::Unreadable);
        for (const SindansyoEpisode& e : {first, last})
            if (!e.found())
                QVERIFY2(e.errorText.contains(QStringLiteral("H7_00010001_3333_0.sxd（%1 行目").arg(d.line + 1)), qPrintable(e.errorText));
    }

    // The chart editor showed the second episode of a key held twice, and the chart is now cut
    // short inside it: the certificate names the damage, as the chart editor and the post-mortem
    // certificate do, rather than a change made on another machine.
    void placeInTheDamagedPart()
    {
        const KarteFixture::Damage d = KarteFixture::damaged(
            KarteFixture::chart({KarteFixture::block("乳房炎", "7.5.1"), KarteFixture::block("乳房炎", "7.5.1")}),
            "cut inside the last episode");
        QCOMPARE(d.sound, 1);
        TempDataRoot root;
        const QString path = TestFixture::writeBytes(root.file("H7/H7_00010001_1234_0.sxd"), d.bytes);
        const SindansyoEpisode e = SindansyoEpisode::load(path, "乳房炎", "7.5.1", {1, 2});
        QCOMPARE(e.status, SindansyoEpisode::Status::Unreadable);
        QVERIFY2(e.errorText.contains(QStringLiteral("H7_00010001_1234_0.sxd（%1 行目").arg(d.line + 1)),
                 qPrintable(e.errorText));
    }

    void unreadableChartsAreNamed()
    {
        TempDataRoot root;
        const QString bad = TestFixture::writeBytes(root.file("H7/bad.sxd"), QByteArray("Main'\x80\x80'\r\n"));
        const SindansyoEpisode broken = SindansyoEpisode::load(bad, "肺炎", "7.4.1", {});
        QCOMPARE(broken.status, SindansyoEpisode::Status::Unreadable);
        QVERIFY(broken.errorText.contains("bad.sxd"));
        const SindansyoEpisode missing = SindansyoEpisode::load(root.file("H7/none.sxd"), "肺炎", "7.4.1", {});
        QCOMPARE(missing.status, SindansyoEpisode::Status::Unreadable);
        QVERIFY(missing.errorText.contains("none.sxd"));
        // A line of the episode's block that does not decode, named by its line; another
        // episode's lines are not the certificate's.
        QStringList lines = header() + block("肺炎", "7.4.1", "dd") + block("乳房炎", "7.5.1", "d");
        QStringList fields = lines.at(2 + 224 + 40).split(QLatin1Char('\''));
        fields[2] = "@@";
        lines[2 + 224 + 40] = fields.join(QLatin1Char('\''));
        const QString path = root.write("H7/H7_00010001_3333_0.sxd", lines);
        TestFixture::writeBytes(path, TestFixture::readBytes(path).replace("@@", "\x80\x80"));
        QCOMPARE(SindansyoEpisode::load(path, "肺炎", "7.4.1", {}).status, SindansyoEpisode::Status::Found);
        const SindansyoEpisode damaged = SindansyoEpisode::load(path, "乳房炎", "7.5.1", {});
        QCOMPARE(damaged.status, SindansyoEpisode::Status::Unreadable);
        QVERIFY2(damaged.errorText.contains("H7_00010001_3333_0.sxd") && damaged.errorText.contains("267 行目"),
                 qPrintable(damaged.errorText));
    }

    void pageCounts_data()
    {
        QTest::addColumn<QString>("exams");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<int>("maxPages");
        QTest::addColumn<bool>("course");
        QTest::addColumn<int>("pages");
        const QString d20(20, QLatin1Char('d'));
        QTest::newRow("5 of 5") << d20.left(5) << 5 << 4 << true << 1;
        QTest::newRow("6 of 5") << d20.left(6) << 5 << 4 << true << 2;
        QTest::newRow("10 of 5") << d20.left(10) << 5 << 4 << true << 2;
        QTest::newRow("11 of 5") << d20.left(11) << 5 << 4 << true << 3;
        QTest::newRow("20 of 5") << d20 << 5 << 4 << true << 4;
        QTest::newRow("course text counts") << "ddddd-c" << 5 << 4 << true << 2;
        QTest::newRow("course text does not count") << "ddddd-c" << 5 << 4 << false << 1;
        QTest::newRow("gap then nothing") << "dddd--" << 5 << 4 << true << 1;
        QTest::newRow("dot date") << "ddd...." << 3 << 7 << false << 1;
        QTest::newRow("none") << "" << 5 << 4 << true << 0;
        QTest::newRow("3 of 3") << d20.left(3) << 3 << 7 << false << 1;
        QTest::newRow("4 of 3") << d20.left(4) << 3 << 7 << false << 2;
        QTest::newRow("19 of 3") << d20.left(19) << 3 << 7 << false << 7;
        QTest::newRow("20 of 3") << d20 << 3 << 7 << false << 7;
    }
    void pageCounts()
    {
        QFETCH(QString, exams);
        QFETCH(int, perPage);
        QFETCH(int, maxPages);
        QFETCH(bool, course);
        QFETCH(int, pages);
        const SindansyoEpisode e = chartEpisode(header() + block("肺炎", "7.4.1", exams));
        const auto rule = course ? SindansyoPageCount::Counted::DatedOrCourse : SindansyoPageCount::Counted::Dated;
        QCOMPARE(SindansyoPageCount::pages(e, rule, perPage, maxPages), pages);
    }

    // An examination number no page count can hold counts as none, never as an int out of range.
    void hugeExaminationNumberCountsAsNone()
    {
        const SindansyoEpisode e = twoExaminationsSecondNumbered("5000000000");
        QCOMPARE(SindansyoPageCount::lastSinsatuNumber(e, SindansyoPageCount::Counted::Dated), 0);
    }

    // A damaged examination number (just inside the int range, or another examination's) is damage
    // at its line: the episode is not taken, and no page count comes of it.
    void damagedNumberIsNotTaken_data()
    {
        QTest::addColumn<QString>("number");
        QTest::newRow("near the int limit") << "2147483647";
        QTest::newRow("examination 3's") << "3";
    }
    void damagedNumberIsNotTaken()
    {
        QFETCH(QString, number);
        const SindansyoEpisode e = twoExaminationsSecondNumbered(number);
        QVERIFY(!e.found());
        QVERIFY2(e.errorText.contains("18 行目: 診察の番号が違います（[診察-2] の行のはずです）"), qPrintable(e.errorText));
        QCOMPARE(SindansyoPageCount::pages(e, SindansyoPageCount::Counted::Dated, 5, 4), 0);
    }
};

NOLVARI_TEST(SindansyoEpisodeTest)
#include "SindansyoEpisodeTest.moc"
