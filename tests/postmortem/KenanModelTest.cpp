/*
 * Checks the certificate without a window: its text form, its file, the values taken from a chart,
 * the numbered symptom candidates and the clinic's identity. KenanData is turned into 23 lines by
 * lines() and read back by fromLines(), and KenanFile moves those lines to and from disk. A
 * FileStamp links a load or save to the next save, so that a file changed in between is noticed.
 * The chart tests write a small chart with writeChart, some then damage its bytes, and
 * KenanPrefill must either fill the certificate or refuse with a message. Most cases are data rows
 * that list an input and its expected result.
 */
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteData2Record.h"
#include "core/chart/KarteNameRecord.h"
#include "core/common/Cp932.h"
#include "core/common/Ken.h"
#include "core/common/SharedState.h"
#include "core/common/SiteProfile.h"
#include "core/common/TextFile.h"
#include "core/postmortem/GensyoKouhoFile.h"
#include "core/common/FileStamp.h"
#include "core/postmortem/KenanFile.h"
#include "core/postmortem/KenanHidukeKeyProc.h"
#include "core/postmortem/KenanIdentity.h"
#include "core/postmortem/KenanPrefill.h"

#include <QtTest>

// The certificate file, the pre-fill from the chart, the symptom candidates and the identity.
class KenanModelTest : public QObject
{
    Q_OBJECT

    static KenanData sample()
    {
        // The values are chosen to strain the file format: a reason that holds the ":" used as
        // separator, quotes and commas, outer blanks, and both kinds of line break.
        KenanData d;
        d.InfoGd[0] = "東谷：山本 一郎：00010001";
        d.InfoGd[1] = "成乳牛：H30.3.15：雌：はなこ:1012345678";
        d.InfoGd[2] = "第四胃変位：4-2-1";
        d.sihai = KenanData::Hai;
        d.bunrui = KenanData::Sindan;
        d.HaiyoTxt = "起立不能: 予後不良";
        // Each box gets its own number and a different length, so that two swapped lines would
        // show. Box 3, for example, holds 3, a comma, a quote and three times あ.
        for (int i = 0; i < KenanData::InpCount; ++i)
            d.K_InpText[i] = QString::number(i) + ",\"" + QString(i, QChar(0x3042));
        d.InfoTx[0] = "食欲不振,\"反芻\"なし";
        d.InfoTx[1] = "  不明  ";
        d.InfoTx[2] = "一行目\r\n二行目\n三行目";
        return d;
    }

    // A chart of the year 7 with one episode.
    static void writeChart(const TempDataRoot& root, const QString& file, const QString& birth, const QString& meigou,
                           const QString& tenki)
    {
        // Writes the farmer line, the animal line and then one episode block. Fields are separated
        // by apostrophes, so birth and meigou must not contain one, or every later field of the
        // animal line would move.
        KarteBlock block;
        KarteNameRecord name;
        name.ByoName = "乳房炎";
        name.ByoCode = "6-1-1";
        // The four dates differ, so a pre-fill that puts one of them in the wrong box is caught by
        // the comparison in prefill().
        name.HatubyoDate = "7.5.19";
        name.SyosinDate = "7.5.20";
        name.SyusinDate = "7.5.23";
        name.TenkiDate = "7.5.30";
        name.Tenki = tenki;
        name.SinryoKaisu = "3";
        name.write(block, Ken::Tottori);
        KarteData2Record data2;
        data2.Rinkoku = "乳量低下";
        data2.Genin = "不明";
        data2.write(block, Ken::Tottori);
        const QString nouka = "Main'東谷'山本 一郎'00010001'鳥取県中央市東谷1-2'''''''''''";
        const QString kotai = QString("Main'成乳牛'''%1'雌'%2''包''1234'黒白'-'H7_00010001_1234_0''R6.4.1''")
                                  .arg(birth, meigou);
        root.write("H7/" + file, QStringList{nouka, kotai} + block.lines());
    }

private slots:
    void init()
    {
        TestFixture::resetGlobals();
        // Goes after the reset and matches the H7 folder into which writeChart puts its charts.
        SharedState::get().KarteNendo = "7";
    }

    // The code is cut at its dashes into three groups, each padded to at least two digits. A
    // longer group such as 002 is not shortened, a missing group becomes 00 and a fourth is
    // dropped. Without a dash nothing is taken, so "5" gives 00-00-00 and not 05-00-00.
    void hidukeKey_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        QTest::newRow("empty") << "" << "00-00-00";
        QTest::newRow("no dash") << "5" << "00-00-00";
        QTest::newRow("three groups") << "1-2-3" << "01-02-03";
        QTest::newRow("empty last") << "12-3-" << "12-03-00";
        QTest::newRow("long group") << "01-002-3" << "01-002-03";
        QTest::newRow("two groups") << "1-2" << "01-02-00";
        QTest::newRow("more groups") << "1-2-3-4" << "01-02-03";
    }
    void hidukeKey()
    {
        QFETCH(QString, code);
        QFETCH(QString, key);
        QCOMPARE(KenanHidukeKeyProc(code), key);
    }

    // Save then load gives every value back: line breaks removed, ends trimmed, the reason
    // whole although it holds ":"; the file is 23 CP932 lines ended by CR LF.
    void roundTrip()
    {
        TempDataRoot root;
        // The name has a point inside it, so only the ending .sxd may be exchanged for .kdt.
        // Cutting at the first point would lose ".5_0" and let different charts share one
        // certificate.
        const QString chart = "H7_00010001_12.5_0.sxd";
        QString error;
        FileStamp stamp;
        QVERIFY2(KenanFile::save(chart, sample(), stamp, &error), qPrintable(error));
        QCOMPARE(KenanFile::path(chart), root.path() + "/kdata/H7_00010001_12.5_0.kdt");
        const QStringList lines = TestFixture::readCp932(KenanFile::path(chart));
        QCOMPARE(lines.size(), 23);
        QCOMPARE(lines.at(3), QStringLiteral("False:False"));
        QCOMPARE(lines.at(4), QStringLiteral("False:True"));
        QCOMPARE(lines.at(5), QStringLiteral("True:起立不能: 予後不良"));
        QCOMPARE(lines.at(20), QStringLiteral("不明"));
        QCOMPARE(lines.at(21), QStringLiteral("一行目二行目三行目"));
        QCOMPARE(lines.at(22), QStringLiteral("end"));
        const QByteArray bytes = TestFixture::readBytes(KenanFile::path(chart));
        QVERIFY(bytes.endsWith("end\r\n"));
        QCOMPARE(bytes.count("\r\n"), 23);
        KenanData back;
        QVERIFY(KenanFile::load(chart, back, &error, &stamp));
        // Compared through lines(), which cleans the text. The loaded texts have already lost
        // their breaks and outer blanks, so comparing InfoTx directly with the sample would fail.
        QCOMPARE(back.lines(), sample().lines());
        QCOMPARE(back.HaiyoTxt, sample().HaiyoTxt);
        QCOMPARE(back.sihai, int(KenanData::Hai));
        QCOMPARE(back.bunrui, int(KenanData::Sindan));
        QCOMPARE(back.K_InpText[5], sample().K_InpText[5]);
    }

    // Pins the exact bytes for three characters outside the basic Japanese set, two bytes each.
    // Splitting at the line feed leaves the carriage return at the end of each piece, hence the \r
    // in the expected values.
    void codePage()
    {
        TempDataRoot root;
        KenanData d;
        d.InfoTx[2] = "①∵髙";
        QString error;
        FileStamp stamp;
        QVERIFY(KenanFile::save("a.sxd", d, stamp, &error));
        const QList<QByteArray> lines = TestFixture::readBytes(KenanFile::path("a.sxd")).split('\n');
        QCOMPARE(lines.at(21), QByteArray("\x87\x40\x81\xe6\xfb\xfc\r"));
        QCOMPARE(lines.at(3), QByteArray("True:True\r"));
    }

    // A certificate loaded and saved again keeps the bytes of characters the code page writes in
    // more than one way (∵ and Ⅰ of the extension rows), line by line.
    void keepsDuplicateCodes()
    {
        TempDataRoot root;
        KenanData d = sample();
        d.InfoTx[2] = "∵Ⅰ";
        QString error;
        FileStamp stamp;
        QVERIFY(KenanFile::save("a.sxd", d, stamp, &error));
        const QString path = KenanFile::path("a.sxd");
        QByteArray bytes = TestFixture::readBytes(path);
        const QByteArray usual = Cp932::encode(u"∵Ⅰ").value();
        // Other CP932 codes for the same two characters. Both codings decode to the same QString,
        // so the text alone could not tell which bytes to write back.
        const QByteArray other("\x87\x9a\xfa\x4a");
        QVERIFY(usual != other && bytes.contains(usual));
        bytes.replace(usual, other);
        TestFixture::writeBytes(path, bytes);
        KenanData back;
        // This load also renews the stamp. The file was rewritten behind the one from the first
        // save, and saving with that old stamp could be refused as a change made elsewhere.
        QVERIFY2(KenanFile::load("a.sxd", back, &error, &stamp), qPrintable(error));
        QCOMPARE(back.InfoTx[2], QStringLiteral("∵Ⅰ"));
        QVERIFY(KenanFile::save("a.sxd", back, stamp, &error));
        QCOMPARE(TestFixture::readBytes(path), bytes);
    }

    // Files of other shapes: option lines of one flag, a short file.
    void loadShortFile_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("sihai");
        QTest::addColumn<int>("bunrui");
        QTest::addColumn<QString>("reason");
        QTest::newRow("flags alone") << QStringList{"a", "b", "c", "False", "False", "True"} << 2 << 0 << "";
        QTest::newRow("no True") << QStringList{"a", "b", "c", "False:False", "False:False", "False:x"} << 0 << 0
                                 << "x";
        QTest::newRow("three lines") << QStringList{"a", "b", "c"} << 0 << 0 << "";
        QTest::newRow("law and diagnosis") << QStringList{"a", "b", "c", "False:False", "True:True", "False:"} << 1
                                           << 1 << "";
    }
    void loadShortFile()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, sihai);
        QFETCH(int, bunrui);
        QFETCH(QString, reason);
        const KenanData d = KenanData::fromLines(lines);
        QCOMPARE(d.InfoGd[2], QStringLiteral("c"));
        QCOMPARE(d.sihai, sihai);
        QCOMPARE(d.bunrui, bunrui);
        QCOMPARE(d.HaiyoTxt, reason);
        QCOMPARE(d.InfoTx[2], QString());
        // Lines absent from a short file become empty values, and writing the certificate again
        // gives the full 23 lines.
        QCOMPARE(d.lines().size(), 23);
    }

    // A failed write keeps the old certificate and says so.
    void failedSaveKeepsTheFile()
    {
        TempDataRoot root;
        QString error;
        FileStamp stamp;
        QVERIFY(KenanFile::save("a.sxd", sample(), stamp, &error));
        const QByteArray before = TestFixture::readBytes(KenanFile::path("a.sxd"));
        // Empty and so different from the sample: if any part of it reached the file, the
        // comparison of the bytes would fail.
        KenanData other;
        TextFile::failNextWriteAfterBytes(10);
        QVERIFY(!KenanFile::save("a.sxd", other, stamp, &error));
        QVERIFY(error.contains("a.kdt"));
        QCOMPARE(TestFixture::readBytes(KenanFile::path("a.sxd")), before);
    }

    // A certificate saved on another machine (or in another window) since this one loaded it is
    // not written over: the save is refused naming the file, and the other save stays.
    void certificateSavedElsewhereIsNotWrittenOver()
    {
        TempDataRoot root;
        QString error;
        // The two stamps play two machines. A successful save brings its own stamp up to date, so
        // theirs can be used for two saves in a row, while the stamp taken by the load in between
        // is out of date after the second one.
        FileStamp theirs;
        QVERIFY(KenanFile::save("a.sxd", sample(), theirs, &error));
        KenanData ours;
        FileStamp stamp;
        QVERIFY(KenanFile::load("a.sxd", ours, &error, &stamp));
        KenanData changed = sample();
        changed.InfoTx[2] = QStringLiteral("ほかのパソコンで書いた経過");
        QVERIFY(KenanFile::save("a.sxd", changed, theirs, &error));
        const QByteArray saved = TestFixture::readBytes(KenanFile::path("a.sxd"));
        ours.InfoTx[2] = QStringLiteral("この画面の経過");
        QVERIFY(!KenanFile::save("a.sxd", ours, stamp, &error));
        QCOMPARE(error, FileStamp::changedText(KenanFile::path("a.sxd"), false));
        QCOMPARE(TestFixture::readBytes(KenanFile::path("a.sxd")), saved);
    }

    void prefill_data()
    {
        // An H or R before the birth date is dropped, so H25.3.4 becomes 25.3.4, but S60.1.1 keeps
        // its letter. The number is the part of meigou between the first and second ":", empty
        // where there is none. As for tenki, 法令殺 gives sihai 1, 廃用 gives 2, and the other outcomes
        // here give 0.
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("meigou");
        QTest::addColumn<QString>("tenki");
        QTest::addColumn<QString>("birthBox");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("sihai");
        QTest::newRow("法令殺") << "H25.3.4" << "はなこ:1012345678" << "法令殺" << "25.3.4" << "1012345678" << 1;
        QTest::newRow("廃用") << "R1.5.1" << "はなこ" << "廃用" << "1.5.1" << "" << 2;
        QTest::newRow("死亡") << "S60.1.1" << "はなこ:1:2" << "死亡" << "S60.1.1" << "1" << 0;
        QTest::newRow("治癒") << "5.4.1" << "はなこ" << "治癒" << "5.4.1" << "" << 0;
        QTest::newRow("未") << "5.4.1" << "はなこ" << "未" << "5.4.1" << "" << 0;
    }
    void prefill()
    {
        QFETCH(QString, birth);
        QFETCH(QString, meigou);
        QFETCH(QString, tenki);
        QFETCH(QString, birthBox);
        QFETCH(QString, number);
        QFETCH(int, sihai);
        TempDataRoot root;
        writeChart(root, "H7_00010001_1234_0.sxd", birth, meigou, tenki);
        KenanData d;
        QString error;
        const QString path = SharedState::get().kartePath("H7_00010001_1234_0.sxd");
        QVERIFY2(KenanPrefill::fill(path, "乳房炎", "7.5.20", d, &error), qPrintable(error));
        QCOMPARE(d.InfoGd[0], QStringLiteral("東谷：山本 一郎：00010001"));
        QCOMPARE(d.InfoGd[1], "成乳牛：" + birth + "：雌：" + meigou);
        QCOMPARE(d.InfoGd[2], QStringLiteral("乳房炎：6-1-1"));
        QCOMPARE(d.K_InpText[5], birthBox);
        QCOMPARE(d.K_InpText[2], number);
        QCOMPARE(d.sihai, sihai);
        // The boxes in order. Boxes 0 and 7 stay empty because the chart does not supply them:
        // they are the year and the date that the window asks for before printing.
        const QStringList boxes{"", "00010001", number, "成乳牛", "雌", birthBox, "1234", "",
                                "7.5.19", "7.5.20", "7.5.23", "7.5.30", "3"};
        for (int i = 0; i < KenanData::InpCount; ++i)
            QCOMPARE(d.K_InpText[i], boxes.at(i));
        QCOMPARE(d.InfoTx[0], QStringLiteral("乳量低下"));
        QCOMPARE(d.InfoTx[1], QStringLiteral("不明"));
        QCOMPARE(d.InfoTx[2], QString());

        // No episode has this date. That is not an error: the farmer and animal values are filled,
        // while the disease reads "-", the episode's dates stay empty and sihai stays 0.
        KenanData header;
        QVERIFY(KenanPrefill::fill(path, "乳房炎", "7.5.21", header, &error));
        QCOMPARE(header.InfoGd[2], QStringLiteral("-"));
        QCOMPARE(header.K_InpText[8], QString());
        QCOMPARE(header.K_InpText[6], QStringLiteral("1234"));
        QCOMPARE(header.sihai, 0);
    }

    void prefillRefusesAChartThatDoesNotRead()
    {
        TempDataRoot root;
        // The second line is not an animal line, so the chart cannot be read. The other call asks
        // for a chart that does not exist, and both must return false with the file named in the
        // error.
        root.write("H7/H7_1_2_0.sxd", {"Main'a'b'c", "broken"});
        KenanData d;
        QString error;
        QVERIFY(!KenanPrefill::fill(SharedState::get().kartePath("H7_1_2_0.sxd"), "a", "b", d, &error));
        QVERIFY2(error.contains("H7_1_2_0.sxd"), qPrintable(error));
        QVERIFY(!KenanPrefill::fill(SharedState::get().kartePath("H7_9_9_0.sxd"), "a", "b", d, &error));
        QVERIFY2(error.contains("H7_9_9_0.sxd"), qPrintable(error));
    }

    // A damaged episode line stops the pre-fill of a new certificate; the headers a saved
    // certificate opens over still read, so the saved one is not lost with the episode.
    void damagedEpisodeLine()
    {
        TempDataRoot root;
        writeChart(root, "H7_00010001_1234_0.sxd", "H25.3.4", "はなこ", "死亡");
        const QString path = SharedState::get().kartePath("H7_00010001_1234_0.sxd");
        QByteArray bytes = TestFixture::readBytes(path);
        // One byte is overwritten in place inside the episode's text, so the farmer and animal
        // lines above stay intact. That is why fill() refuses this chart while header() still
        // reads it.
        bytes[bytes.indexOf(Cp932::encode(u"乳量低下").value())] = '\x80';
        TestFixture::writeBytes(path, bytes);
        KenanData d;
        QString error;
        QVERIFY(!KenanPrefill::fill(path, "乳房炎", "7.5.20", d, &error));
        QVERIFY2(error.contains("H7_00010001_1234_0.sxd"), qPrintable(error));
        KenanData header;
        QVERIFY2(KenanPrefill::header(path, header, &error), qPrintable(error));
        QCOMPARE(header.InfoGd[0], QStringLiteral("東谷：山本 一郎：00010001"));
        QCOMPARE(header.K_InpText[5], QStringLiteral("25.3.4"));
    }

    // A new certificate over a chart of old data: an episode that stands soundly in a chart cut
    // short is filled in; one in its damaged part, or one whose place among its key's episodes
    // the chart no longer tells (it changed since the history listed it), is refused with why,
    // never filled from another episode nor left silently empty.
    void prefillOverOldCharts_data()
    {
        // nth is the place, counted from 0, among the episodes with the same disease and date, and
        // count is how many of them the history listed; -1 with 0 names no place. The "twice"
        // chart holds two, so place 1 of 2 gives the second text, while a list of three or of one
        // no longer fits and is refused. A key found nowhere is not refused but gives "-".
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("syosin");
        QTest::addColumn<int>("nth");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("filled");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("cut short, sound episode") << "cut" << "7.5.20" << -1 << 0 << "乳量低下" << "";
        QTest::newRow("cut short, the cut episode") << "cut" << "7.6.1" << -1 << 0 << "" << "行目";
        QTest::newRow("key twice, second") << "twice" << "7.5.20" << 1 << 2 << "二番目" << "";
        QTest::newRow("key twice, listed thrice") << "twice" << "7.5.20" << 2 << 3 << "" << "病歴を表示し直して";
        QTest::newRow("key twice, listed once") << "twice" << "7.5.20" << 0 << 1 << "" << "病歴を表示し直して";
        QTest::newRow("key absent") << "twice" << "7.9.9" << 0 << 1 << "-" << "";
    }
    void prefillOverOldCharts()
    {
        QFETCH(QString, shape);
        QFETCH(QString, syosin);
        QFETCH(int, nth);
        QFETCH(int, count);
        QFETCH(QString, filled);
        QFETCH(QString, refusal);
        TempDataRoot root;
        const QString file = "H7_00010001_1234_0.sxd";
        writeChart(root, file, "H25.3.4", "はなこ", "死亡");
        const QString path = SharedState::get().kartePath(file);
        QByteArray bytes = TestFixture::readBytes(path);
        // Everything from the first Name' to the end of the file, which is the whole of the one
        // episode, kept as raw bytes so that it can be appended again.
        const QByteArray block = bytes.mid(bytes.indexOf("Name'"));
        if (shape == "cut") {
            // A second episode the old program's write stopped inside of.
            QByteArray second = block;
            // The new date gives the copy a key of its own, so 7.5.20 still names the sound
            // episode and 7.6.1 the one cut in half.
            second.replace(Cp932::encode(u"7.5.20").value(), "7.6.1");
            bytes += second.left(second.size() / 2);
        } else {
            QByteArray second = block;
            // The key is left the same and only this text differs, so the text alone shows which
            // of the two episodes was filled in.
            second.replace(Cp932::encode(u"乳量低下").value(), Cp932::encode(u"二番目").value());
            bytes += second;
        }
        TestFixture::writeBytes(path, bytes);
        KenanData d;
        QString error;
        const bool ok = KenanPrefill::fill(path, "乳房炎", syosin, d, &error, EpisodePlace{nth, count});
        // An empty refusal means that fill() must succeed. Otherwise it must return false with an
        // error that contains the text.
        QCOMPARE(ok, refusal.isEmpty());
        if (!ok) {
            QVERIFY2(error.contains(refusal), qPrintable(error));
            return;
        }
        QCOMPARE(d.InfoGd[0], QStringLiteral("東谷：山本 一郎：00010001"));
        if (filled == "-")
            QCOMPARE(d.InfoGd[2], QStringLiteral("-"));
        else
            QCOMPARE(d.InfoTx[0], filled);
    }

    // A farmer line that an older writer stored with "’" or "'" inside the name reads shifted:
    // the member filled in is the farmer that the register holds under the chart file's code, as
    // every reader of the chart takes him. Where the register lacks that code nothing is filled,
    // the chart is named with how to register the farmer, and a saved certificate still opens.
    void prefillOverShiftedFarmerLine_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("noukaLine");
        QTest::addColumn<QString>("member");   // InfoGd(0); empty: refused
        const QString yamamoto = "H7_00010001_1234_0.sxd";
        // With an apostrophe inside the name, the line splits into one field too many: the second
        // half of the name lands where the code is expected, and the code where the address is.
        // The code in the chart's file name is not affected by this.
        QTest::newRow("name with ’") << yamamoto << "Main'東谷'山本’一郎'00010001'鳥取県中央市東谷1-2'''''''''''"
                                    << "東谷：山本 一郎：00010001";
        QTest::newRow("name with '") << yamamoto << "Main'東谷'山本'一郎'00010001'鳥取県中央市東谷1-2'''''''''''"
                                    << "東谷：山本 一郎：00010001";
        QTest::newRow("code the register lacks")
            << "H7_00090001_1234_0.sxd" << "Main'北浜'新田’三郎'00090001'北浜1'''''''''''" << "";
    }
    void prefillOverShiftedFarmerLine()
    {
        QFETCH(QString, file);
        QFETCH(QString, noukaLine);
        QFETCH(QString, member);
        TempDataRoot root;
        // The register holds this one farmer, so 00010001 is found and 00090001 is the code it
        // lacks.
        root.write("set/NameCode.ini", {"東谷,山本 一郎,00010001,鳥取県中央市東谷1-2,や,101,東谷出張所,01,12-3,,"});
        writeChart(root, file, "H25.3.4", "はなこ", "死亡");
        const QString path = SharedState::get().kartePath(file);
        // Only the first line is exchanged. The animal and the episode stay as writeChart wrote
        // them, so a refusal can come only from the farmer line.
        QStringList lines = TestFixture::readCp932(path);
        lines[0] = noukaLine;
        TestFixture::writeCp932(path, lines);
        KenanData d;
        QString error;
        QCOMPARE(KenanPrefill::fill(path, "乳房炎", "7.5.20", d, &error), !member.isEmpty());
        if (member.isEmpty()) {
            for (const QString& named : {file, QStringLiteral("畜主登録")})
                QVERIFY2(error.contains(named), qPrintable(error));
            KenanData saved;
            QVERIFY2(KenanPrefill::header(path, saved, &error), qPrintable(error));
            return;
        }
        QCOMPARE(d.InfoGd[0], member);
        QCOMPARE(d.K_InpText[1], QStringLiteral("00010001"));
        QCOMPARE(d.InfoTx[0], QStringLiteral("乳量低下"));
    }

    void kouhoNumber_data()
    {
        // An expected 0 means refused, since the valid numbers start at 1 and the test turns an
        // absent value into 0. Blanks around the number are accepted, but a leading zero, a
        // fraction, a sign, trailing letters and a full-width digit are not.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("number");
        QTest::newRow("7") << "7" << 7;
        QTest::newRow("blanks") << " 50 " << 50;
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("51") << "51" << 0;
        QTest::newRow("leading zero") << "07" << 0;
        QTest::newRow("fraction") << "7.0" << 0;
        QTest::newRow("letters after") << "7abc" << 0;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("path") << "..\\1" << 0;
        QTest::newRow("negative") << "-7" << 0;
        QTest::newRow("full-width") << "７" << 0;
    }
    void kouhoNumber()
    {
        QFETCH(QString, typed);
        QFETCH(int, number);
        QCOMPARE(GensyoKouhoFile::number(typed).value_or(0), number);
    }

    void kouhoFiles()
    {
        TempDataRoot root;
        QString error;
        // The second save to the same number replaces the first one completely. The file holds a
        // single line with its ends trimmed and the break removed, and the quotes and the comma
        // are written as they are.
        QVERIFY(GensyoKouhoFile::save(7, "一回目", &error));
        QVERIFY(GensyoKouhoFile::save(7, " 二回目,\"引用\"\r\n続き ", &error));
        QCOMPARE(TestFixture::readCp932(root.path() + "/kdata/gensyo-7.ini"), QStringList{"二回目,\"引用\"続き"});
        const QStringList all = GensyoKouhoFile::loadAll();
        // The list has 50 entries whether or not a file exists for them. Number n stands at index
        // n - 1, so 7 is found at 6, and a number never saved is an empty string.
        QCOMPARE(all.size(), 50);
        QCOMPARE(all.at(6), QStringLiteral("二回目,\"引用\"続き"));
        QCOMPARE(all.at(0), QString());
    }

    void identity_data()
    {
        // A row fits when its first field occurs in the doctor's name. In the second case two keys
        // occur, and the row listed first in identity() supplies the result. In the last case a
        // key occurs too, but its row belongs to 宮崎県 and is not used, so both values stay empty.
        QTest::addColumn<QString>("doctor");
        QTest::addColumn<QString>("clinic");
        QTest::addColumn<QString>("name");
        QTest::newRow("one key") << "佐藤 誠" << "佐藤家畜診療所" << "佐 藤 誠";
        QTest::newRow("later key wins") << "田中佐藤" << "田中動物病院" << "田 中 一 郎";
        QTest::newRow("none") << "鈴木" << "" << "";
    }
    void identity()
    {
        QFETCH(QString, doctor);
        QFETCH(QString, clinic);
        QFETCH(QString, name);
        const QList<SiteProfile> rows = SiteProfile::parse({
            "田中,鳥取県,SiteTottoriVetC,KenanClinic=田中動物病院,KenanDoctor=田中 一郎",
            "佐藤,鳥取県,SiteTottoriVetA,KenanClinic=佐藤家畜診療所,KenanDoctor=佐藤 誠",
            "鈴,宮崎県,SiteTottoriVetE,KenanClinic=他県",
        });
        const KenanIdentity id = KenanIdentity::find(rows, doctor);
        QCOMPARE(id.clinic, clinic);
        // The name comes back with one blank between its characters, and the blank it already has
        // in the row is not doubled.
        QCOMPARE(id.doctor, name);
    }
};

// The .moc include below belongs after the class, because a class with Q_OBJECT that is defined in
// a .cpp file needs its generated code in that same file.
NOLVARI_TEST(KenanModelTest)
#include "KenanModelTest.moc"
