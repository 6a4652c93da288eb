/*
 * Checks the animal register from input to disk. An Input from the page or from a CSV line passes
 * the checks, is turned into a key and a ten-column row, and the row becomes the second header
 * line of a chart file, below the farmer's line. The other direction is covered too: header lines,
 * shifted or damaged ones included, are read back into rows, and what a rewrite would lose is
 * named. Renumbering, choosing the chart to delete and the search for dead animals work on the
 * same keys, which tie a chart to its book under cb and its entry in set/DellInfo.ini. Tests that
 * touch the disk build their own temporary data root.
 */
#include "EveryKen.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "KotaiFixture.h"

#include "core/chart/KarteFile.h"
#include "core/chart/MimibanVariant.h"
#include "core/chart/NewKarteEntry.h"
#include "core/common/Cp932.h"
#include "core/common/Ken.h"
#include "core/registers/CsvTouroku.h"
#include "core/registers/KotaiRename.h"
#include "core/registers/KotaiSyusei.h"
#include "core/registers/KotaiTable.h"
#include "core/registers/KotaiTouroku.h"
#include "core/registers/KotaiYomikomi.h"
#include "core/registers/MasterVariant.h"
#include "core/registers/SibouKensaku.h"
#include "core/shell/KotaiList.h"

#include <QtTest>

// Qt Test runs the private slots as tests and feeds a slot from the one of the same name ending in
// _data. The helpers above the slots section are plain static functions, so they are not run as
// tests. A failed QVERIFY or QCOMPARE returns from the function it stands in, so later steps of a
// test may rely on earlier ones having held.
class KotaiTourokuTest : public QObject
{
    Q_OBJECT

    static NoukaInfo farmer()
    {
        // The third value is the farmer code. It becomes the second part of the keys written out
        // below, such as H7_00010001_1234_0, so changing it here breaks those literals.
        return {"東谷", "山本 一郎", "00010001", "中央市東谷1-2"};
    }

    // Gives an input whose fields pass the register's checks, so that the tag, or the one field a
    // test changes afterwards, decides the result. The tag is stored as passed, blanks included,
    // and number, colour and features stay empty.
    static KotaiTouroku::Input animal(const QString& mimi)
    {
        KotaiTouroku::Input in;
        in.Syurui = "成乳牛";
        in.Seibetu = "雌";
        in.Hoken = "包";
        in.BirthDay = "H30.1.2";
        // A lone hyphen is accepted as the start of cover. It is carried unchanged into the last
        // column of the row and into field 16 of the animal line.
        in.Sekinin = "-";
        in.Meigou = "ハナ";
        in.Mimi = mimi;
        return in;
    }

private slots:
    void registerChecks_data()
    {
        QTest::addColumn<QString>("ken");
        QTest::addColumn<QString>("mimi");
        // Index of one further box to fill, out of the 15 that the check receives; -1 fills none.
        // Box 3 is left out of this because it takes the tag in each row.
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<QString>("syurui");
        QTest::addColumn<bool>("farmerChosen");
        QTest::addColumn<QString>("message");
        QTest::newRow("no ear tag") << "" << "" << -1 << "" << "成乳牛" << true << "耳標番号は必ず必要です。";
        QTest::newRow("three digits") << "" << "123" << -1 << "" << "成乳牛" << true << "耳標番号は4桁又は10桁を入力してください。";
        QTest::newRow("eleven digits") << "" << "12345678901" << -1 << "" << "成乳牛" << true << "耳標番号は4桁又は10桁を入力してください。";
        QTest::newRow("blanks do not count") << "" << " 123 " << -1 << "" << "成乳牛" << true << "耳標番号は4桁又は10桁を入力してください。";
        // A hyphen lifts the length rule, so these five characters pass. It does not lift the
        // character rule: the tag with a hyphen and a line break further down is still refused.
        QTest::newRow("hyphen takes any length") << "" << "12-34" << -1 << "" << "成乳牛" << true << "";
        QTest::newRow("four digits") << "" << "1234" << -1 << "" << "成乳牛" << true << "";
        QTest::newRow("ten digits") << "" << "1234567890" << -1 << "" << "成乳牛" << true << "";
        QTest::newRow("鹿児島県 takes an empty number") << "鹿児島県" << "" << -1 << "" << "成乳牛" << true << "";
        QTest::newRow("鹿児島県 takes any length") << "鹿児島県" << "12" << -1 << "" << "成乳牛" << true << "";
        // The apostrophe separates the fields of a chart's header lines, so one inside a value
        // would shift the fields after it. The text is put into the box list alone and not into
        // the Input, which shows that the boxes themselves are scanned.
        QTest::newRow("apostrophe in a farmer box") << "" << "1234" << 8 << "a'b" << "成乳牛" << true << " ' は使用できません。";
        QTest::newRow("typographic apostrophe") << "" << "1234" << 4 << "黒’白" << "成乳牛" << true << " ’ は使用できません。";
        // Four characters long, so the length rule is satisfied and the refusal comes from the
        // character. The tag becomes part of a file name, where a slash cannot stand.
        QTest::newRow("slash in the ear tag") << "" << "12/4" << -1 << "" << "成乳牛" << true << "使用できない文字 / が入力されています。";
        // Both : and * are forbidden here. The message names the one that comes last in the text,
        // so the expected character is * and not the first one met.
        QTest::newRow("last bad character named") << "" << "1:*4" << -1 << "" << "成乳牛" << true << "使用できない文字 * が入力されています。";
        // Characters that cannot be seen are spelled out in the message, タブ for a tab and 改行 for a
        // line break, since printing them raw would leave a gap in the sentence.
        QTest::newRow("鹿児島県 tab in the number") << "鹿児島県" << "12\t4" << -1 << "" << "成乳牛" << true
                                                 << "使用できない文字 タブ が入力されています。";
        QTest::newRow("line break in a tag with a hyphen") << "" << "12-\n4" << -1 << "" << "成乳牛" << true
                                                           << "使用できない文字 改行 が入力されています。";
        // Without a length rule in this prefecture two dots get as far as the character rule,
        // which names the pair as a whole. A single dot is not what is being refused.
        QTest::newRow("鹿児島県 dots") << "鹿児島県" << ".." << -1 << "" << "成乳牛" << true
                                      << "使用できない文字 .. が入力されています。";
        QTest::newRow("no species") << "" << "1234" << -1 << "" << "" << true << "畜種を選択してください。";
        // The farmer is left blank while the label passed to the check stays filled in, so the
        // refusal must come from the farmer's own data. The opposite case, a filled farmer under
        // an empty label, has its own test.
        QTest::newRow("no farmer chosen") << "" << "1234" << -1 << "" << "成乳牛" << false << "地域・氏名が入力されていません。";
    }

    // A label that is empty or a lone hyphen counts as no farmer chosen, even though the farmer's
    // data passed beside it is complete. The two conditions are independent, and either one
    // refuses the register.
    void farmerLabelEmpty()
    {
        QStringList boxes(15);
        boxes[3] = "1234";
        for (const QString& hyoji : {QString(), QStringLiteral("-")})
            QCOMPARE(KotaiTouroku::check(boxes, animal("1234"), Ken::Sonota, farmer(), hyoji).text,
                     QStringLiteral("地域・氏名が入力されていません。"));
    }
    void registerChecks()
    {
        QFETCH(QString, ken);
        QFETCH(QString, mimi);
        QFETCH(int, box);
        QFETCH(QString, boxText);
        QFETCH(QString, syurui);
        QFETCH(bool, farmerChosen);
        QFETCH(QString, message);
        // Creates 15 empty strings, so that the check can index a box that the test does not fill.
        QStringList boxes(15);
        boxes[3] = mimi;
        if (box >= 0)
            boxes[box] = boxText;
        // The tag goes into the Input as well as into box 3, because the check receives both and
        // they have to describe the same animal.
        KotaiTouroku::Input in = animal(mimi);
        in.Syurui = syurui;
        const NoukaInfo nouka = farmerChosen ? farmer() : NoukaInfo();
        const TourokuCheck c = KotaiTouroku::check(boxes, in, KenInfo::fromName(ken), nouka, "東谷  山本 一郎  00010001  中央市東谷1-2");
        QCOMPARE(c.text, message);
        // The title follows from the message: the refusal about the farmer is headed 入力確認, the
        // other refusals 確認, and an accepted input has neither text nor title.
        QCOMPARE(c.title, message.startsWith("地域") ? QStringLiteral("入力確認") : message.isEmpty() ? QString() : QStringLiteral("確認"));
    }

    // What the ear-tag place holds is one question of the prefecture (MimibanVariant), and in every
    // prefecture the register's check, the new chart's check and the register window's names of
    // the place follow its answer: a number of two digits is an individual number only where the
    // place holds one (鹿児島県), and an ear tag of the wrong length everywhere else.
    void tagPlaceFollowsItsOneQuestion()
    {
        for (const Ken ken : everyKen()) {
            const MimibanVariant mimiban = MimibanVariant::of(ken);
            const QString where = QStringLiteral("Ken %1").arg(int(ken));
            QStringList boxes(15);
            boxes[3] = "12";
            const TourokuCheck touroku =
                KotaiTouroku::check(boxes, animal("12"), ken, farmer(), "東谷  山本 一郎  00010001  中央市東谷1-2");
            QVERIFY2(touroku.ok() == mimiban.KotaiBango, qPrintable(where + ": " + touroku.text));
            NewKarteEntry::Input entry;
            entry.Mimiban = "12";
            const TourokuCheck newKarte = NewKarteEntry::check(entry, "00010001", ken);
            QVERIFY2(newKarte.ok() == mimiban.KotaiBango, qPrintable(where + ": " + newKarte.text));
            const MasterVariant master = MasterVariant::of(ken, 0, SiteProfile());
            QCOMPARE(master.mimiCaption(), "[" + mimiban.name() + "]");
            QCOMPARE(master.renameCaption(), mimiban.name() + "変更");
        }
        // The loop compares answers with one another and would also pass if the question had the
        // same answer everywhere. These two lines fix one prefecture on each side.
        QVERIFY(MimibanVariant::of(Ken::Kagoshima).KotaiBango);
        QVERIFY(!MimibanVariant::of(Ken::Tottori).KotaiBango);
    }

    // A character the chart cannot hold is refused naming the box, with the box to correct.
    void unstorableCharacterNamesItsBox_data()
    {
        QTest::addColumn<QString>("ken");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // 𠮷 lies outside the basic plane, so a QString holds it as two code units. The message has
        // to quote the pair as one character; cutting it in half would print garbage.
        QTest::newRow("名号") << "鳥取県" << 2 << "𠮷号" << "名号の「𠮷」は保存できない文字です。";
        QTest::newRow("毛色") << "鳥取県" << 4 << "黒😀" << "毛色の「😀」は保存できない文字です。";
        QTest::newRow("特徴") << "鳥取県" << 0 << "額に𠮷" << "特徴の「𠮷」は保存できない文字です。";
        // The box is called by what it holds in the prefecture, here 個体番号, whereas the length
        // message used elsewhere speaks of 耳標番号.
        QTest::newRow("鹿児島県 number") << "鹿児島県" << 3 << "12𠮷" << "個体番号の「𠮷」は保存できない文字です。";
    }
    void unstorableCharacterNamesItsBox()
    {
        QFETCH(QString, ken);
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        // The text is placed twice, in the Input field that belongs to the box and in the box list
        // below, the way a filled page would deliver it.
        KotaiTouroku::Input in = animal(box == 3 ? text : QStringLiteral("1234"));
        if (box == 2)
            in.Meigou = text;
        else if (box == 4)
            in.Keiro = text;
        else if (box == 0)
            in.Tokutyo = text;
        QStringList boxes(15);
        boxes[box] = text;
        const TourokuCheck c = KotaiTouroku::check(boxes, in, KenInfo::fromName(ken), farmer(), "東谷  山本 一郎");
        QCOMPARE(c.text, message);
        // The index tells the caller which box to correct, so it must match the box that the
        // message names.
        QCOMPARE(c.box, box);
    }

    // A farmer code from an old register that cannot stand in a file name refuses the register.
    void farmerCodeOfTheRegisterIsChecked()
    {
        QStringList boxes(15);
        boxes[3] = "1234";
        NoukaInfo nouka = farmer();
        // The code becomes part of the chart's key and so of its file name. With backslashes and
        // dots in it the path could lead out of the chart folder.
        nouka.NoukaCode = "..\\..\\..";
        const TourokuCheck c = KotaiTouroku::check(boxes, animal("1234"), Ken::Sonota, nouka, "東谷  山本 一郎");
        QCOMPARE(c.text, QStringLiteral("農家番号に使用できない文字 \\ があります。"));
        nouka.NoukaCode = "0001\t001";
        QCOMPARE(KotaiTouroku::noukaCodeCheck(nouka).text, QStringLiteral("農家番号に使用できない文字 タブ があります。"));
    }

    void keysAndRows()
    {
        // The parts are trimmed before they are joined: " 7 " gives H7 and " 1234 " gives 1234.
        // The flag supplies the ending, false giving _0.
        QCOMPARE(KotaiTouroku::key(" 7 ", "00010001", " 1234 ", false), QStringLiteral("H7_00010001_1234_0"));
        // An empty number keeps its place, which leaves two underscores in a row. The key still
        // has four parts, so the ending can be found as before.
        QCOMPARE(KotaiTouroku::key("7", "00010001", "", false), QStringLiteral("H7_00010001__0"));
        QCOMPARE(KotaiTouroku::keyEda("H7_00010001_1234_1"), QStringLiteral("1"));
        KotaiTouroku::Input in = animal(" 1234 ");
        in.Seibetu.clear();
        in.Hoken.clear();
        // The number has no column of its own. It is joined to the name with a colon, giving
        // ハナ:0123456789, and this is why a CSV line with a colon in either of the two is refused.
        in.KotaiNo = "0123456789";
        const QStringList row = KotaiTouroku::gridRow(in, "H7_00010001_1234_0");
        // The order is species, tag, birth date, sex, name with number, 包, colour, features, key,
        // start of cover. Cleared values stay as empty strings, because the columns are found by
        // position.
        QCOMPARE(row, (QStringList{"成乳牛", "1234", "H30.1.2", "", "ハナ:0123456789", "", "", "", "H7_00010001_1234_0", "-"}));
        const QString line1 = KotaiTouroku::kotaiRecord(row).line(KarteKotaiRecord::RegisterFields);
        // The 17 separators make 18 fields. Counted from 1, species is field 2, birth date 5, sex
        // 6, name 7, 包 9, tag 11, colour 12, features 13, key 14 and start of cover 16. The
        // remaining ones after the tag Main are not shown on the page and are empty for a new
        // animal.
        QCOMPARE(line1, QStringLiteral("Main'成乳牛'''H30.1.2''ハナ:0123456789''''1234'''H7_00010001_1234_0''-''"));
        QCOMPARE(line1.count('\''), 17);
        const QString line0 = KotaiTouroku::noukaRecord(farmer()).line(KarteNoukaRecord::RegisterFields);
        QCOMPARE(line0, QStringLiteral("Main'東谷'山本 一郎'00010001'中央市東谷1-2'''''''''''"));
        QCOMPARE(line0.count('\''), 15);
    }

    void registeringAnExistingChartKeepsItsEpisodes()
    {
        TempDataRoot root;
        const QString key = "H7_00010001_1234_0";
        // The chart is written with two episodes below its header, and its bytes are kept for the
        // comparison after saving.
        const QByteArray before = KotaiFixture::writeChart(root.file("H7/" + key + ".sxd"), key, "1234", 2);
        const QStringList row = KotaiTouroku::gridRow(animal("1234"), key);
        QVERIFY(KotaiTouroku::KarteHeaderSaveProc(root.path() + "/H7", key, farmer(), row, nullptr));
        const QByteArray after = TestFixture::readBytes(root.file("H7/" + key + ".sxd"));
        const QList<QByteArray> oldLines = before.split('\n');
        const QList<QByteArray> newLines = after.split('\n');
        QCOMPARE(newLines.size(), oldLines.size());
        // The header is the first two lines, farmer and animal. From the third line on the bytes
        // must be identical, since that part is the animal's medical history and a registration
        // has no business in it.
        QCOMPARE(newLines.mid(2), oldLines.mid(2));
        QVERIFY(after.startsWith(Cp932::encode(KotaiTouroku::noukaRecord(farmer()).line(KarteNoukaRecord::RegisterFields) + "\r\n"
                                              + KotaiTouroku::kotaiRecord(row).line(KarteKotaiRecord::RegisterFields))
                                    .value()));
    }

    // A chart that exists under another letter case is rewritten, never replaced by a new one.
    void existingChartFoundIgnoringCase()
    {
        TempDataRoot root;
        const QByteArray before =
            KotaiFixture::writeChart(root.file("H7/h7_00010001_k001_0.sxd"), "h7_00010001_k001_0", "k001");
        const QString key = KotaiTouroku::key("7", "00010001", "K001", false);
        QVERIFY(KotaiTouroku::KarteHeaderSaveProc(root.path() + "/H7", key, farmer(),
                                                  KotaiTouroku::gridRow(animal("K001"), key), nullptr));
        // One file is left, under its old lower-case name. On a file system that tells letter
        // cases apart, writing to the new spelling would have made a second chart and left the
        // episodes behind in the first.
        QCOMPARE(QDir(root.path() + "/H7").entryList(QDir::Files), (QStringList{"h7_00010001_k001_0.sxd"}));
        QCOMPARE(TestFixture::readBytes(root.file("H7/h7_00010001_k001_0.sxd")).split('\n').mid(2), before.split('\n').mid(2));
    }

    void newChartOfAFreshInstallation()
    {
        TempDataRoot root;
        const QString key = "H7_00010001_1234_0";
        QVERIFY(KotaiTouroku::KarteHeaderSaveProc(root.path() + "/H7", key, farmer(), KotaiTouroku::gridRow(animal("1234"), key), nullptr));
        // With no chart under the key, saving creates one that holds the two header lines and no
        // episode.
        QCOMPARE(TestFixture::readCp932(root.path() + "/H7/" + key + ".sxd").size(), 2);
    }

    // The one door of a registration over a listed chart: writing back the row the page read
    // keeps every value of the animal line, or names it (a value the chart cannot hold, a value
    // after field 16, a tag that is not "Main"); fields the page does not show stay where they
    // stand, also on a line read as far as it reads.
    void writingBackWhatWasReadKeepsOrNames_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QStringList>("named");
        const QString key = "H7_00010001_1234_0";
        // Ends with the key, which is field 14. What a row appends after it therefore starts at
        // field 15, with the start of cover expected in field 16.
        const QString head = "Main'成乳牛'''H30.1.2'雌'ハナ''包''1234'''" + key;
        // The letters a to f sit in fields 3, 4, 8, 10, 15 and 17, which have no column in the
        // row. They must come back from the line that was read, because a record built from the
        // row alone would blank them.
        QTest::newRow("values in the empty fields") << "Main'成乳牛'a'b'H30.1.2'雌'ハナ'c'包'd'1234'''" + key + "'e'R6.4.1'f'"
            << "Main'成乳牛'a'b'H30.1.2'雌'ハナ'c'包'd'1234'''" + key + "'e'R6.4.1'f'" << QStringList();
        QTest::newRow("a value after field 16") << head + "''R6.4.1''g'" << head + "''R6.4.1''"
                                                << QStringList{"18 項目目「g」"};
        // The extra separator pushes R6.4.1 from field 16 to 17. It is still recognised as the
        // start of cover and put back in its place, and the two pieces before it are taken as one
        // value of field 15, 旧'番. That value contains the separator, so it is dropped and named.
        QTest::newRow("a shift after the chart's name") << head + "'旧'番'R6.4.1''" << head + "''R6.4.1''"
                                                        << QStringList{"15 項目目「旧'番」"};
        QTest::newRow("a character the chart cannot hold") << head + "'😀'R6.4.1'" << head + "''R6.4.1''"
                                                           << QStringList{"15 項目目「😀」（カルテに書けない文字があります）"};
        // U+FFFD is what decoding leaves where a byte could not be read. The original byte is
        // gone, so the value cannot be written back and is named, with 〓 standing in the message
        // for the unreadable place.
        QTest::newRow("a byte that did not read") << head + "'x\uFFFD'R6.4.1'" << head + "''R6.4.1''"
                                                  << QStringList{"15 項目目「x〓」（読めない文字があります）"};
        // Skipping four characters removes Main from the head, so that the line differs in its
        // first field alone. The record is written with Main again, and the odd tag is reported as
        // field 1.
        QTest::newRow("another tag") << "Mein" + head.mid(4) + "''R6.4.1'" << head + "''R6.4.1''"
                                     << QStringList{"1 項目目「Mein」"};
    }
    void writingBackWhatWasReadKeepsOrNames()
    {
        QFETCH(QString, line);
        QFETCH(QString, written);
        QFETCH(QStringList, named);
        const KotaiSyusei read("H7_00010001_1234_0.sxd", line);
        // Goes through the row, as the page does, and back. Values that the page shows come from
        // the row, the others from the line kept inside the same KotaiSyusei.
        const KarteKotaiRecord record = read.record(read.row(Ken::Sonota));
        QCOMPARE(record.line(KarteKotaiRecord::RegisterFields), written);
        QCOMPARE(read.notKept(record, true, Ken::Sonota), named);
    }

    // The header lines read as every reader of a chart reads them, whatever the line ends and the
    // empty lines or end-of-file bytes before them: the main list and the animal page list the
    // animal as the chart holds it, and 登録実行 over its row writes (the line the page read is the
    // line the chart holds, not one changed elsewhere).
    void headerLinesReadAsEveryReaderReadsThem_data()
    {
        QTest::addColumn<QByteArray>("lead");
        QTest::addColumn<QByteArray>("end");
        QTest::newRow("CR CR LF") << QByteArray() << QByteArray("\r\r\n");
        QTest::newRow("LF") << QByteArray() << QByteArray("\n");
        QTest::newRow("an empty line first") << QByteArray("\r\n") << QByteArray("\r\n");
        QTest::newRow("a line of 0x1A first") << QByteArray("\x1a\r\n") << QByteArray("\r\n");
    }
    void headerLinesReadAsEveryReaderReadsThem()
    {
        QFETCH(QByteArray, lead);
        QFETCH(QByteArray, end);
        TempDataRoot root;
        const QString key = "H7_00010001_1234_0";
        const QString folder = root.path() + "/H7";
        const QString name = key + ".sxd";
        // The replacement applies to the fixture's bytes before the lead is put in front, so the
        // lead keeps its own line end. With CR CR LF each CR LF of the chart gains one more CR.
        TestFixture::writeBytes(folder + "/" + name, lead + KotaiFixture::chartBytes(key, "1234", 1).replace("\r\n", end));

        const KotaiList::Result list = KotaiList::build(folder, {name}, "7", "00010001");
        QCOMPARE(list.rows.size(), 1);
        // The list has another column order than the animal table compared further down: here the
        // name precedes species, sex and birth date. The first cell is left out of the comparison.
        QCOMPARE(list.rows.at(0).mid(1, 7), (QStringList{"1234", "", "ハナ", "成乳牛", "雌", "H30.1.2", ""}));
        QCOMPARE(list.unreadHeaders, QStringList());

        KotaiTable table;
        QHash<QString, QString> lines;
        QHash<QString, QString> damage;
        // Besides filling the table, the read hands back the animal line as it was read and any
        // damage found, both looked up by file name. The line is needed later to save over the
        // same chart.
        KotaiYomikomi::read(table, {name}, folder, "00010001", Ken::Tottori, &lines, &damage);
        QCOMPARE(table.row(1).mid(0, 5), (QStringList{"成乳牛", "1234", "H30.1.2", "雌", "ハナ"}));
        QCOMPARE(damage, (QHash<QString, QString>()));

        QStringList row = table.row(1);
        // Column numbers of the table start at 1 and list indexes at 0, hence the subtraction.
        // Colour is column 7 and so item 6 of the row.
        row[KotaiTable::Keiro - 1] = "黒白";
        QString error;
        const QString shown = lines.value(name);
        // The line the page read goes along so that saving can tell a chart changed in the
        // meantime from an unchanged one. Were it read differently here than in the save, an
        // untouched chart would be refused.
        QVERIFY2(KotaiTouroku::KarteHeaderSaveProc(folder, key, farmer(), row, &error, &shown), qPrintable(error));
        const KarteFile written = KarteFile::read(folder + "/" + name);
        QVERIFY2(written.ok(), qPrintable(written.errorText));
        QCOMPARE(written.blockCount(), 1);
        // The animal line must be the second line after saving, whatever stood before the header,
        // and the single episode must still be counted.
        QVERIFY2(written.lines.at(1).text.contains("'黒白'"), qPrintable(written.lines.at(1).text));
    }

    // A line that holds more fields than its layout shows every value at its own box, read from
    // both ends (the value that held the separator whole, the values the line does not tell
    // apart empty); a value the line lacks is the file's; the start of cover of 茨城県 and 鳥取県
    // stands as the chart holds it where it is no date. Written back as shown, the record keeps
    // every value it can and names what it cannot.
    void shiftedLineShowsEveryValueAtItsBox_data()
    {
        QTest::addColumn<QString>("ken");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("shown");   // columns 1 to 10 but the key
        QTest::addColumn<QStringList>("named");
        const QString key = "H7_00010001_1234_0";
        // The well-formed values fill fields 2 to 13, which puts the key in field 14 and the start
        // of cover in field 16 of 18. One separator too many inside the values moves both by one.
        const auto line = [&key](const QString& values, const QString& sekinin) {
            return "Main'" + values + "'" + key + "''" + sekinin + "''";
        };
        // The line has 19 fields, and the species arrives in two pieces, 成 and 乳牛. Joined without
        // the separator they give 成乳牛, so nothing is lost and nothing is named.
        QTest::newRow("' in the species") << "" << line("成'乳牛'''H31.4.2'雌'はな''包''1234'黒白'額", "R6.4.1")
                                          << QStringList{"成乳牛", "1234", "H31.4.2", "雌", "はな", "包", "黒白", "額", "R6.4.1"}
                                          << QStringList();
        // In a birth date the mark is read as a dot: H30’3.15 becomes H30.3.15, which is a date.
        QTest::newRow("’ in the birth date") << "" << line("成乳牛'''H30’3.15'雌'はな''包''1234'黒白'額", "R6.4.1")
                                             << QStringList{"成乳牛", "1234", "H30.3.15", "雌", "はな", "包", "黒白", "額", "R6.4.1"}
                                             << QStringList();
        // Reading the mark as a dot gives H30.3, which lacks a day. The column is shown empty, and
        // the value is named in its original spelling.
        QTest::newRow("’ in a birth date that is no date") << "" << line("成乳牛'''H30’3'雌'はな''包''1234'黒白'額", "R6.4.1")
                                                         << QStringList{"成乳牛", "1234", "", "雌", "はな", "包", "黒白", "額", "R6.4.1"}
                                                         << QStringList{"生年月日「H30’3」"};
        QTest::newRow("’ in the name") << "" << line("成乳牛'''H30.3.15'雌'は’な''包''1234'黒白'額", "R6.4.1")
                                       << QStringList{"成乳牛", "1234", "H30.3.15", "雌", "は’な", "包", "黒白", "額", "R6.4.1"}
                                       << QStringList();
        // Three pieces are left for two columns, and nothing tells whether 額に belongs to the
        // colour or to the features. Both stay empty and the whole run is named, rather than
        // guessing a border.
        QTest::newRow("' in the features") << "" << line("成乳牛'''H30.3.15'雌'はな''包''1234'黒白'額に'白斑", "R6.4.1")
                                           << QStringList{"成乳牛", "1234", "H30.3.15", "雌", "はな", "包", "", "", "R6.4.1"}
                                           << QStringList{"毛色・特徴「黒白'額に'白斑」"};
        // Here one plain separator remains between colour and features, so the border is clear and
        // the typographic mark can stay inside the features.
        QTest::newRow("’ in the features") << "" << line("成乳牛'''H30.3.15'雌'はな''包''1234'黒白'額に’白斑", "R6.4.1")
                                           << QStringList{"成乳牛", "1234", "H30.3.15", "雌", "はな", "包", "黒白", "額に’白斑", "R6.4.1"}
                                           << QStringList();
        // Field 11 is empty, so the tag is taken from the file name: the third part of
        // H7_00010001_1234_0 is 1234.
        QTest::newRow("no ear tag") << "" << line("成乳牛'''H30.3.15'雌'はな''包'''黒白'額", "R6.4.1")
                                    << QStringList{"成乳牛", "1234", "H30.3.15", "雌", "はな", "包", "黒白", "額", "R6.4.1"}
                                    << QStringList();
        QTest::newRow("茨城県, a start of cover without a dot")
            << "茨城県" << line("成乳牛'''H30.3.15'雌'はな''包''1234'黒白'額", "令和6年4月1日")
            << QStringList{"成乳牛", "1234", "H30.3.15", "雌", "はな", "包", "黒白", "額", "令和6年4月1日"} << QStringList();
        QTest::newRow("鳥取県, a start of cover that is no date")
            << "鳥取県" << line("成乳牛'''H30.3.15'雌'はな''包''1234'黒白'額", "不明")
            << QStringList{"成乳牛", "1234", "H30.3.15", "雌", "はな", "包", "黒白", "額", "不明"} << QStringList();
    }
    void shiftedLineShowsEveryValueAtItsBox()
    {
        QFETCH(QString, ken);
        QFETCH(QString, line);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, named);
        const Ken k = ken == "茨城県" ? Ken::Ibaraki : ken == "鳥取県" ? Ken::Tottori : Ken::Sonota;
        const KotaiSyusei read("H7_00010001_1234_0.sxd", line);
        QStringList row = read.row(k);
        // Takes the key out of the row, leaving the nine columns listed as expected. The record
        // further down needs a row with its key, which is why the row is read afresh there.
        QCOMPARE(row.takeAt(KotaiTable::KarteKey - 1), QStringLiteral("H7_00010001_1234_0"));
        QCOMPARE(row, shown);
        const KarteKotaiRecord record = read.record(read.row(k));
        QCOMPARE(record.SekininDay, shown.last());
        QCOMPARE(read.notKept(record, k != Ken::Tottori, k), named);
    }

    // A chart that was clicked comes first, then the animal's own chart ending in _0, then the
    // calf's ending in _1, then a chart whose tag differs by a missing leading zero. An empty
    // result means there is nothing to delete.
    void chartToDelete_data()
    {
        QTest::addColumn<QStringList>("toridasi");
        QTest::addColumn<QString>("nbCheck");
        QTest::addColumn<QString>("mimi");
        QTest::addColumn<QString>("item");
        const QString own = "H7_00010001_0123456789_0.sxd";
        const QString calf = "H7_00010001_0123456789_1.sxd";
        // The calf stands first in the list, so taking the first chart that fits would delete the
        // wrong one.
        QTest::newRow("own chart") << QStringList{calf, own} << "" << "0123456789" << own;
        QTest::newRow("calf clicked") << QStringList{own, calf} << "H7_00010001_0123456789_1" << "0123456789" << calf;
        QTest::newRow("only the calf listed") << QStringList{calf} << "" << "0123456789" << calf;
        // The tag 0123456789 finds the chart named with 123456789. Neither of the two built keys
        // matches that name, so the number itself has to be compared.
        QTest::newRow("tag without its leading zero") << QStringList{"H7_00010001_123456789_0.sxd"} << "" << "0123456789"
                                                      << "H7_00010001_123456789_0.sxd";
        QTest::newRow("none") << QStringList{"H7_00010001_5555_0.sxd"} << "" << "0123456789" << "";
    }
    void chartToDelete()
    {
        QFETCH(QStringList, toridasi);
        QFETCH(QString, nbCheck);
        QFETCH(QString, mimi);
        QFETCH(QString, item);
        QCOMPARE(KotaiTouroku::sakujyoTarget(toridasi, KotaiTouroku::key("7", "00010001", mimi, false),
                                            KotaiTouroku::key("7", "00010001", mimi, true), nbCheck, mimi),
                 item);
    }

    void renumberMovesChartBookAndDeadList()
    {
        // Book and dead list are renamed without a folder being passed; they are found under the
        // data root that this object provides. It therefore has to live until the end of the test.
        TempDataRoot root;
        const QString folder = root.path() + "/H7";
        const QString oldKey = "H7_00010001_1234_1";
        const QByteArray chart = KotaiFixture::writeChart(root.file("H7/" + oldKey + ".sxd"), oldKey, "1234");
        root.write("cb/" + oldKey + ".txb", {"5.6.1'分娩'", "5.6.9'死亡'"});
        root.write("set/DellInfo.ini", {"H7_00010001_9999_0,H5.1.1[出荷]", oldKey + ",H5.6.9[死亡]"});
        // The ending is taken over from the old key: _1 stays _1, so a calf's chart is still a
        // calf's chart under the new number.
        const QString newKey = KotaiRename::newKey("7", "00010001", "0123456789", oldKey);
        QCOMPARE(newKey, QStringLiteral("H7_00010001_0123456789_1"));
        QVERIFY(!KotaiRename::used(folder, newKey));
        QVERIFY(KotaiRename::used(folder, oldKey));
        QStringList row = KotaiTouroku::gridRow(animal("0123456789"), newKey);
        QVERIFY(KotaiRename::renameKarte(folder, oldKey, newKey, farmer(), row, nullptr));
        QVERIFY(!QFile::exists(folder + "/" + oldKey + ".sxd"));
        // The header is rewritten for the new number, and the lines from the third on move over
        // unchanged.
        QCOMPARE(TestFixture::readBytes(folder + "/" + newKey + ".sxd").split('\n').mid(2), chart.split('\n').mid(2));
        QVERIFY(KotaiRename::renameTiryobo(oldKey, newKey, nullptr));
        QCOMPARE(TestFixture::readCp932(root.file("cb/" + newKey + ".txb")), (QStringList{"5.6.1'分娩'", "5.6.9'死亡'"}));
        QVERIFY(!QFile::exists(root.file("cb/" + oldKey + ".txb")));
        // The list in memory differs on purpose from the file: it holds x,y and lacks the entry
        // for 9999. Both get the new key, and the file keeps its own other lines, so it is edited
        // in place and not overwritten with the list.
        QStringList list{"x,y", oldKey + ",H5.6.9[死亡]", ""};
        QVERIFY(KotaiRename::renameDellInfo(list, oldKey, newKey, nullptr));
        QCOMPARE(list.at(1), newKey + ",H5.6.9[死亡]");
        QCOMPARE(TestFixture::readCp932(root.file("set/DellInfo.ini")),
                 (QStringList{"H7_00010001_9999_0,H5.1.1[出荷]", newKey + ",H5.6.9[死亡]"}));
        // A used number is refused before anything changes.
        QVERIFY(!KotaiRename::renameKarte(folder, "H7_00010001_7777_0", newKey, farmer(), row, nullptr));
        // So is a key that cannot be a file name: the chart and the book stay where they are.
        const QString badKey = KotaiRename::newKey("7", "..\\..\\..", "0123456789", newKey);
        QString error;
        QVERIFY(!KotaiRename::renameKarte(folder, newKey, badKey, farmer(), row, &error));
        QVERIFY2(error.contains(badKey), qPrintable(error));
        QVERIFY(!KotaiRename::renameTiryobo(newKey, badKey, &error));
        QVERIFY(QFile::exists(folder + "/" + newKey + ".sxd"));
        QVERIFY(QFile::exists(root.file("cb/" + newKey + ".txb")));
        // Folders are listed as well as files, so a stray folder made out of the bad key, or a
        // half-finished copy, would show up here.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList{newKey + ".sxd"});
    }

    // A line needs six fields separated by commas; the first four are name, tag, birth date and
    // number. A refused row gives an empty tag and the expected message instead.
    void csvLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("mimi");      // empty: the line is refused
        QTest::addColumn<QString>("refusal");
        const QString tagLength = "耳標番号が10桁ではありません。";
        const QString era = "生年月日が R, H, S で始まっていません。";
        const QString colon = "名号と個体番号に : は使用できません。";
        QTest::newRow("ten characters") << "ハナ,0123456789,H30.1.2,,,黒" << "0123456789" << "";
        // Nine digits are completed to 0123456789, while eight are refused: one missing leading
        // zero is restored, two are not.
        QTest::newRow("nine digits get a zero") << "ハナ,123456789,H30.1.2,,,黒" << "0123456789" << "";
        QTest::newRow("eight refused") << "ハナ,12345678,H30.1.2,,,黒" << "" << tagLength;
        QTest::newRow("eleven refused") << "ハナ,12345678901,H30.1.2,,,黒" << "" << tagLength;
        // The rule counts characters and does not ask for digits.
        QTest::newRow("letters taken") << "ハナ,ABCDEFGHIJ,H30.1.2,,,黒" << "ABCDEFGHIJ" << "";
        QTest::newRow("Reiwa birth") << "ハナ,0123456789,R2.1.2,,," << "0123456789" << "";
        QTest::newRow("Showa birth") << "ハナ,0123456789,S63.1.2,,," << "0123456789" << "";
        QTest::newRow("no birth date") << "ハナ,0123456789,,,," << "" << era;
        QTest::newRow("Western birth date") << "ハナ,0123456789,2020.1.2,,," << "" << era;
        QTest::newRow("number only") << ",0123456789,H30.1.2,987,," << "0123456789" << "";
        QTest::newRow("neither name nor number") << ",0123456789,H30.1.2,,," << "" << "名号も個体番号もありません。";
        // Name and number share one column, joined by a colon. 名号:偽 with 77777 would give
        // 名号:偽:77777, which could no longer be split with certainty. The full-width colon is
        // another character and does no harm there.
        QTest::newRow("colon in the name") << "名号:偽,0123456789,H30.1.2,77777,," << "" << colon;
        QTest::newRow("colon in the number") << "ハナ,0123456789,H30.1.2,77:777,," << "" << colon;
        QTest::newRow("full-width colon taken") << "名号：偽,0123456789,H30.1.2,77777,," << "0123456789" << "";
        QTest::newRow("apostrophe") << "ハ'ナ,0123456789,H30.1.2,,," << "" << " ' は使用できません。";
        QTest::newRow("typographic apostrophe") << "ハナ,0123456789,H30.1.2,,,黒’白" << "" << " ’ は使用できません。";
        QTest::newRow("file-name character in the tag") << "ハナ,01234/6789,H30.1.2,,," << ""
                                                         << "使用できない文字 / が入力されています。";
        QTest::newRow("tab in the tag") << "ハナ,01234\t6789,H30.1.2,,," << "" << "使用できない文字 タブ が入力されています。";
        // The line break is the tenth character. If it were trimmed off first, nine digits would
        // remain, gain a zero and be accepted, so the character has to be looked at before that.
        QTest::newRow("line break in the tag") << "ハナ,012345678\r,H30.1.2,,," << "" << "使用できない文字 改行 が入力されています。";
        QTest::newRow("five fields") << "ハナ,0123456789,H30.1.2,," << "" << "項目が6つありません。";
    }
    void csvLines()
    {
        QFETCH(QString, line);
        QFETCH(QString, mimi);
        QFETCH(QString, refusal);
        QString said;
        const std::optional<KotaiTouroku::Input> in = CsvTouroku::parse(line, "成", &said);
        QCOMPARE(bool(in), !mimi.isEmpty());
        if (!in) {
            QCOMPARE(said, refusal);
            // A refused line yields no input, and reading through the empty optional below would
            // be undefined behaviour.
            return;
        }
        QCOMPARE(in->Mimi, mimi);
        QCOMPARE(in->Syurui, QStringLiteral("成"));
        // The CSV has no field for sex, 包 or the start of cover, so parsing fills in fixed values.
        // They suit a new animal; for a listed one the merge has to keep them out.
        QCOMPARE(in->Seibetu, QStringLiteral("雌"));
        QCOMPARE(in->Hoken, QStringLiteral("包"));
        QCOMPARE(in->Sekinin, QStringLiteral("-"));
    }

    // An animal already listed keeps what the CSV does not carry.
    void csvUpdateKeepsTheOtherFields()
    {
        // Species, sex, 個 and the start of cover all differ from what parsing supplies, so a
        // default slipping through the merge would be noticed.
        const QStringList row{"育", "0123456789", "H29.1.1", "去", "モモ:555", "個", "黒", "H5.1.1 [死亡]", "H7_1_0123456789_0", "R1.4.1"};
        const KotaiTouroku::Input csv = *CsvTouroku::parse("ハナ,0123456789,H30.1.2,,,", "成");
        const QStringList merged = KotaiTouroku::gridRow(CsvTouroku::merge(row, csv), "H7_1_0123456789_0");
        // The new name replaces モモ while 555 stays, because the CSV line has no number: the two
        // halves of the column are merged separately. The empty colour likewise leaves 黒 in place,
        // and the birth date is replaced.
        QCOMPARE(merged, (QStringList{"育", "0123456789", "H30.1.2", "去", "ハナ:555", "個", "黒", "H5.1.1 [死亡]",
                                      "H7_1_0123456789_0", "R1.4.1"}));
    }

    void deadSearchMarks_data()
    {
        QTest::addColumn<QStringList>("book");
        QTest::addColumn<QString>("mark");
        // The first line of the book that contains either word decides, so the later death is not
        // reported. Containing the word is enough: 出荷予定 counts as 出荷. The mark is H, the date
        // before the quote, and the word in brackets.
        QTest::newRow("shipped before dead") << QStringList{"5.1.1'分娩'", "5.2.1'出荷予定'", "5.3.1'死亡'"} << "H5.2.1 [出荷]";
        // Within one line 死亡 takes precedence over 出荷, although it comes later in the text.
        QTest::newRow("both in one line") << QStringList{"5.2.1'出荷後死亡'"} << "H5.2.1 [死亡]";
        QTest::newRow("no date") << QStringList{"'死亡'"} << "H [死亡]";
        QTest::newRow("neither") << QStringList{"5.1.1'分娩'"} << "";
    }
    void deadSearchMarks()
    {
        QFETCH(QStringList, book);
        QFETCH(QString, mark);
        QCOMPARE(SibouKensaku::mark(book), mark);
    }

    void deadSearchRewritesTheList()
    {
        TempDataRoot root;
        root.write("cb/H7_1_1_0.txb", {"5.1.1'死亡'"});
        root.write("cb/H7_1_2_0.txb", {"5.1.1'分娩'"});
        root.write("cb/H7_1_3_0.txb", {"5.3.3'出荷'"});
        // The same key is listed twice and an empty entry ends the list, so that the rewrite has
        // to deal with both.
        QStringList list{"H7_1_1_0,old", "H7_1_2_0,kept", "H7_1_1_0,old2", ""};
        QList<std::pair<int, int>> progress;
        QVERIFY(SibouKensaku::SibouKensakuProc(list, [&](int i, int n) { progress.append({i, n}); }, nullptr));
        QCOMPARE(progress.first(), std::make_pair(0, 3));
        QCOMPARE(progress.last(), std::make_pair(2, 3));
        // Both entries of the repeated key get the mark, an entry whose book has neither word
        // keeps its text, and a marked book missing from the list is added at the end. The empty
        // entry is not written.
        QCOMPARE(TestFixture::readCp932(root.file("set/DellInfo.ini")),
                 (QStringList{"H7_1_1_0,H5.1.1 [死亡]", "H7_1_2_0,kept", "H7_1_1_0,H5.1.1 [死亡]", "H7_1_3_0,H5.3.3 [出荷]"}));
    }

    void marksCopiedIntoTheFeatures()
    {
        KotaiTable t(4);
        t.setRow(1, {"成", "1", "-", "雌", "a", "包", "", "白斑", "H7_1_1_0", ""});
        t.setRow(2, {"成", "2", "-", "雌", "b", "包", "", "", "H7_1_2_0", ""});
        int calls = 0;
        // The mark is the text after the first comma. Of two entries for one key the first is
        // used, so "later" must not appear, and the empty entry is passed over.
        t.copyMarks({"H7_1_2_0,H5.1.1 [死亡]", "H7_1_2_0,later", ""}, [&](int, int n) { ++calls; QCOMPARE(n, 2); });
        QCOMPARE(calls, 2);
        // No entry carries this animal's key, so its features must stay as they were.
        QCOMPARE(t.cell(1, KotaiTable::Tokutyo), QStringLiteral("白斑"));
        QCOMPARE(t.cell(2, KotaiTable::Tokutyo), QStringLiteral("H5.1.1 [死亡]"));
    }
};

// The class with Q_OBJECT is declared in a source file, so the moc output has to be included below
// it. Without that include the meta-object code would be missing when linking.
NOLVARI_TEST(KotaiTourokuTest)
#include "KotaiTourokuTest.moc"
