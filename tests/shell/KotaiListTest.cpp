/*
 * Tests the animal list built from chart files, and the checks and search that work on its rows.
 * The list tests write small charts into the H5 folder of a temporary data root, call
 * KotaiList::build with that folder, the file names, a year and a farmer code, and compare the
 * rows, the unread headers and the damaged files it returns. The other tests pass plain texts or
 * hand-made rows and need no files. Some results are also held against the chart scan and the
 * header reader, which read the same lines.
 */
#include "KarteFixture.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteHeader.h"
#include "core/chart/KarteKotaiCheck.h"
#include "core/chart/KarteScan.h"
#include "core/common/Ken.h"
#include "core/shell/KotaiList.h"

#include <QtTest>

// QtTest runs the private slots as tests, and a slot once for each row of the slot of the same
// name ending in _data. Helpers therefore stay in the plain private section.
class KotaiListTest : public QObject
{
    Q_OBJECT

private:
    // The chart has no episodes: its farmer line and animal line are the whole file.
    static QString writeChart(const TempDataRoot& root, const QString& name, const QStringList& kotai)
    {
        const QString path = root.file("H5/" + name);
        KarteFixture::write(path, KarteFixture::nouka("東谷", "山本 一郎", "1234"), kotai, {});
        return path;
    }

    // Column 8 of a row holds the chart's file name, which tells the rows apart whatever their
    // other columns hold.
    static QStringList names(const KotaiList::Result& result)
    {
        QStringList out;
        for (const QStringList& row : result.rows)
            out.append(row.at(8));
        return out;
    }

private slots:
    // Runs before every test and every data row, so that no row depends on what the one before it
    // left behind.
    void init() { TestFixture::resetGlobals(); }

    // Each row differs from the listed name H5_1234_0012_0.sxd in one part, so a failure points at
    // the part that was compared wrongly. A code that merely begins with 1234 must not match, nor
    // a year that merely ends in 5.
    void fileNameFilter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("listed");
        QTest::newRow("own chart") << "H5_1234_0012_0.sxd" << true;
        QTest::newRow("calf chart") << "H5_1234_0012_1.sxd" << true;
        QTest::newRow("longer code") << "H5_12345_0012_0.sxd" << false;
        QTest::newRow("other year") << "H15_1234_0012_0.sxd" << false;
        QTest::newRow("no separator") << "H51234_0012_0.sxd" << false;
    }

    void fileNameFilter()
    {
        QFETCH(QString, name);
        TempDataRoot root;
        // The chart exists and is sound in every row, so only its name can keep it off the list.
        // Chopping 4 characters takes ".sxd" away and leaves the chart name for field 13.
        writeChart(root, name, KarteFixture::kotai("0012", "はな", name.chopped(4)));
        // The year and the code are passed with blanks around them, which must not hinder the
        // match.
        const KotaiList::Result result = KotaiList::build(root.file("H5"), {name}, " 5 ", " 1234 ");
        QFETCH(bool, listed);
        QCOMPARE(result.rows.size(), listed ? 1 : 0);
        QVERIFY(result.damaged.isEmpty());
    }

    // Rows keep the order of the file names passed in: 0012 comes before 0003 here, so a sort by
    // ear tag or name would fail. The number in column 0 is counted from 1 in that order.
    void rowColumnsAndOrder()
    {
        TempDataRoot root;
        writeChart(root, "H5_1234_0012_0.sxd", KarteFixture::kotai("0012", "はな:123", "H5_1234_0012_0",
                                                                   "肉用牛", "去", "R1.5.6"));
        writeChart(root, "H5_1234_0003_0.sxd", KarteFixture::kotai("0003", "さくら", "H5_1234_0003_0"));
        const KotaiList::Result result =
            KotaiList::build(root.file("H5"), {"H5_1234_0012_0.sxd", "H5_1234_0003_0.sxd"}, "5", "1234");
        QCOMPARE(result.rows.size(), 2);
        // The animal's fields land in other columns than in the chart: ear tag from field 10 to
        // column 1, name from 6 to 3, species from 1 to 4, sex from 5 to 5, birth date from 4 to
        // 6. The name keeps its colon and what follows it.
        QCOMPARE(result.rows.at(0), (QStringList{"1", "0012", "", "はな:123", "肉用牛", "去", "R1.5.6", "",
                                                 "H5_1234_0012_0.sxd"}));
        QCOMPARE(result.rows.at(1).at(0), QStringLiteral("2"));
        QCOMPARE(result.rows.at(1).at(8), QStringLiteral("H5_1234_0003_0.sxd"));
    }

    // A chart line may have U+2019 in place of the plain apostrophe as its separator. Were it not
    // split there, the whole line would be one field and the name could not be found.
    void typographicApostropheSeparates()
    {
        TempDataRoot root;
        const QString name = "H5_1234_0012_0.sxd";
        QString kotai = KarteFixture::line(KarteFixture::kotai("0012", "はな", "H5_1234_0012_0"));
        kotai.replace('\'', QChar(0x2019));
        TestFixture::writeCp932(root.file("H5/" + name), {"Main’東谷’", kotai});
        const KotaiList::Result result = KotaiList::build(root.file("H5"), {name}, "5", "1234");
        QCOMPARE(result.rows.size(), 1);
        QCOMPARE(result.rows.at(0).at(3), QStringLiteral("はな"));
    }

    // An animal line of fewer than 11 fields is listed by the ear tag of the file name, and
    // reported, so that the chart's episodes can be reached.
    void fieldCountAndOwnership_data()
    {
        QTest::addColumn<QStringList>("kotai");
        QTest::addColumn<bool>("cutShort");  // the last field lacks its "'"
        QTest::addColumn<bool>("reported");
        const QStringList full = KarteFixture::kotai("0012", "はな", "H5_1234_0012_0");
        // The ear tag is field 10 counted from 0, so 11 fields are the fewest that hold it.
        QTest::newRow("11 fields") << full.mid(0, 11) << false << false;
        QTest::newRow("10 fields") << full.mid(0, 10) << false << true;
        // A field counts only once its "'" is there: 11 fields with the last one not ended count
        // as 10, and the ear tag in it is not relied on.
        QTest::newRow("10 fields and one not ended") << full.mid(0, 11) << true << true;
        // A chart name in field 13 that differs from the file name neither hides the chart nor
        // gets it reported.
        QTest::newRow("field 13 of another chart")
            << KarteFixture::kotai("0012", "はな", "H5_9999_0012_0") << false << false;
    }

    void fieldCountAndOwnership()
    {
        QFETCH(QStringList, kotai);
        QFETCH(bool, cutShort);
        TempDataRoot root;
        const QString name = "H5_1234_0012_0.sxd";
        QString line = KarteFixture::line(kotai);
        if (cutShort)
            line.chop(1);
        const QString path = TestFixture::writeCp932(root.file("H5/" + name), {KarteFixture::noukaLine(), line});
        const KotaiList::Result result = KotaiList::build(root.file("H5"), {name}, "5", "1234");
        QCOMPARE(names(result), QStringList{name});
        // In the short rows this can only come from the file name, H5_1234_0012_0.sxd; the name in
        // field 6 is still read from the line.
        QCOMPARE(result.rows.at(0).at(1), QStringLiteral("0012"));
        QCOMPARE(result.rows.at(0).at(3), QStringLiteral("はな"));
        QFETCH(bool, reported);
        QCOMPARE(!result.unreadHeaders.isEmpty(), reported);
        QVERIFY(result.damaged.isEmpty());
        // The chart scan counts the fields of the same line the same way (and needs 14 of them).
        const int fields = int(kotai.size()) - (cutShort ? 1 : 0);
        // Both readers must agree on the count. With 11 fields the list is content but the scan is
        // not, and its text must say 11; with the last one not ended it must say 10.
        const KarteScan scan = KarteScan::read(path);
        if (fields >= KarteKotaiRecord::NewKarteFields)
            return;
        // The scan counts lines from 0, so 1 is the animal line, the second of the file.
        QCOMPARE(scan.errorLine, 1);
        QVERIFY2(scan.errorText.contains(QStringLiteral("（%1 項目）").arg(fields)), qPrintable(scan.errorText));
    }

    // A chart whose header line does not decode, or that lacks a header line or is empty (the
    // animal page writes them anew), is listed by its file name and reported; a missing one is
    // reported and not listed.
    void damagedChartsAreReported()
    {
        TempDataRoot root;
        writeChart(root, "H5_1234_0001_0.sxd", KarteFixture::kotai("0001", "はな", "H5_1234_0001_0"));
        TestFixture::writeBytes(root.file("H5/H5_1234_0002_0.sxd"), QByteArray("Main'\r\nMain'\x80'\r\n"));
        TestFixture::writeCp932(root.file("H5/H5_1234_0003_0.sxd"), {"Main'東谷'"});
        TestFixture::writeBytes(root.file("H5/H5_1234_0004_0.sxd"), QByteArray());
        // The fifth file is named here but never written, which makes it the missing one.
        const QStringList files = {"H5_1234_0001_0.sxd", "H5_1234_0002_0.sxd", "H5_1234_0003_0.sxd",
                                   "H5_1234_0004_0.sxd", "H5_1234_0005_0.sxd"};
        const KotaiList::Result result = KotaiList::build(root.file("H5"), files, "5", "1234");
        QCOMPARE(names(result), files.mid(0, 4));
        // The row number and the ear tag are still filled in; only what the animal line would have
        // given stays empty.
        QCOMPARE(result.rows.at(1).mid(0, 4), (QStringList{"2", "0002", "", ""}));
        QCOMPARE(result.rows.at(3).mid(0, 4), (QStringList{"4", "0004", "", ""}));
        QCOMPARE(result.unreadHeaders.size(), 3);
        QVERIFY(result.unreadHeaders.at(0).contains("H5_1234_0002_0.sxd（2 行目"));
        QVERIFY(result.unreadHeaders.at(1).contains("H5_1234_0003_0.sxd（2 行目: 農家と個体の行がありません"));
        QVERIFY(result.unreadHeaders.at(2).contains("H5_1234_0004_0.sxd（1 行目: 農家と個体の行がありません"));
        QCOMPARE(result.damaged, QStringList{KarteScan::missingText(root.file("H5/H5_1234_0005_0.sxd"))});
    }

    void longHeaderLinesAreReadWhole()
    {
        TempDataRoot root;
        const QString name = "H5_1234_0012_0.sxd";
        QStringList kotai = KarteFixture::kotai("0012", "はな", "H5_1234_0012_0");
        // Field 12 stands just before the chart name in field 13. Its 20,000 characters take
        // 40,000 bytes in CP932, so a reader that stopped at a fixed line length would lose the
        // chart name checked below.
        kotai[12] = QString(20000, QChar(u'特'));
        writeChart(root, name, kotai);
        const KarteHeader header = KarteHeader::read(root.file("H5/" + name));
        QVERIFY(header.ok());
        QCOMPARE(header.kotaiHantei(KarteKotaiCheck(QString(), QStringList())).kotai().KarteName, QStringLiteral("H5_1234_0012_0"));
    }

    // Only the first character decides, so "Zx" passes; the length is left to bunruiCheck. A
    // full-width letter is no letter here.
    void eijiCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("letter");
        QTest::newRow("a") << "a" << true;
        QTest::newRow("Z and more") << "Zx" << true;
        QTest::newRow("full-width A") << "Ａ" << false;
        QTest::newRow("digit") << "1" << false;
        QTest::newRow("kana") << "あ" << false;
        QTest::newRow("empty") << "" << false;
    }

    void eijiCheck()
    {
        QFETCH(QString, text);
        QFETCH(bool, letter);
        QCOMPARE(KotaiList::EijiCheckProc(text), letter);
    }

    // The order of the checks shows in "1a": it is too long as well, but the message about the
    // letter comes first. An empty message means that the text is accepted.
    void bunruiCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << "分類文字（アルファベット）を入力してください。";
        QTest::newRow("not a letter") << "1" << "アルファベットを入力してください。";
        QTest::newRow("not a letter, long") << "1a" << "アルファベットを入力してください。";
        QTest::newRow("two letters") << "ab" << "分類文字は1文字です。";
        QTest::newRow("one letter") << "a" << "";
    }

    void bunruiCheck()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QCOMPARE(KotaiList::bunruiCheck(text), message);
    }

    // The letter has to stand right before the colon: the same name with a blank in the colon's
    // place does not match.
    void bunruiMatchesCountsCase()
    {
        QVERIFY(KotaiList::bunruiMatches("はな A:123", "A"));
        QVERIFY(!KotaiList::bunruiMatches("はな A:123", "a"));
        QVERIFY(!KotaiList::bunruiMatches("はな A 123", "A"));
    }

    // The prefecture decides which columns are searched: 茨城 only the name before the colon, 大分 the
    // ear tag, the whole name column and the name before the colon, the others only the ear tag.
    // The expected row is counted from 1 as in column 0, and -1 stands for no match.
    void search_data()
    {
        QTest::addColumn<QString>("kenName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row");
        const QString ibaraki = "茨城県", oita = "大分県", tottori = "鳥取県";
        QTest::newRow("茨城 name before colon") << ibaraki << "はな" << 1;
        QTest::newRow("茨城 ear tag not found") << ibaraki << "0012" << -1;
        QTest::newRow("茨城 whole name column not found") << ibaraki << "はな:555" << -1;
        QTest::newRow("大分 ear tag") << oita << "0012" << 1;
        QTest::newRow("大分 whole name column") << oita << "さくら" << 2;
        QTest::newRow("大分 name before colon") << oita << "はな" << 1;
        QTest::newRow("other ear tag") << tottori << "0003" << 2;
        QTest::newRow("other name not found") << tottori << "さくら" << -1;
        QTest::newRow("upper row wins") << oita << "もも" << 3;
        QTest::newRow("case counts") << oita << "MOMO" << -1;
        QTest::newRow("empty") << tottori << "" << -1;
    }

    void search()
    {
        // The blanks around the first name check that it is trimmed before it is compared. Rows 3
        // and 4 share the name before the colon, so that "もも" has two candidates.
        const QList<QStringList> rows = {
            {"1", "0012", "", " はな:555 ", "", "", "", "", "a.sxd"},
            {"2", "0003", "", "さくら", "", "", "", "", "b.sxd"},
            {"3", "0007", "", "もも:1", "", "", "", "", "c.sxd"},
            {"4", "0008", "", "もも:2", "", "", "", "", "d.sxd"},
            {"5", "0009", "", "momo", "", "", "", "", "e.sxd"},
        };
        QFETCH(int, row);
        QFETCH(QString, kenName);
        QFETCH(QString, text);
        QCOMPARE(KotaiList::findRow(rows, KenInfo::fromName(kenName), text),
                 row < 0 ? -1 : row - 1);
    }

    // The message fits what was searched: it speaks of name or number where names are searched,
    // and of the ear tag number elsewhere. A name outside the known prefectures gets the ear tag
    // message.
    void notFoundMessages_data()
    {
        QTest::addColumn<QString>("kenName");
        QTest::addColumn<QString>("message");
        QTest::newRow("茨城") << "茨城県" << "この名前（番号）は登録されていません。";
        QTest::newRow("大分") << "大分県" << "この名前（番号）は登録されていません。";
        QTest::newRow("鳥取") << "鳥取県" << "この耳標番号は登録されていません。";
        QTest::newRow("unknown") << "東京都" << "この耳標番号は登録されていません。";
    }

    void notFoundMessages()
    {
        QFETCH(QString, kenName);
        QFETCH(QString, message);
        QCOMPARE(KotaiList::notFoundMessage(KenInfo::fromName(kenName)), message);
    }
};

NOLVARI_TEST(KotaiListTest)
#include "KotaiListTest.moc"
