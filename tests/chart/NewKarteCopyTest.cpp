/*
 * Exercises what surrounds a new or copied chart: the checks on entered values, the header lines
 * and file name built from them, the search for a copy's target, the writing of the copy, and the
 * calving memory file. The first tests work on values alone; the others build a small data folder
 * in a TempDataRoot and compare files before and after. A copy runs in two steps, KarteCopyProc
 * answering with a kind, a message and a file name, and KarteCopy::write then taking a file name
 * and the episode's lines. Refusals are pinned by their exact message.
 */
#include "KarteFixture.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/BunbenKiokuFile.h"
#include "core/chart/KarteCopy.h"
#include "core/chart/KarteFile.h"
#include "core/chart/NewKarteEntry.h"
#include "core/common/Ken.h"
#include "core/common/SharedState.h"
#include "core/common/TourokuCheck.h"

#include <QDir>
#include <QtTest>

namespace {

// A complete entry in which only the ear number varies, so a refusal in the table comes from the
// value its row changes. Kousi and KotaiBango keep their defaults; newChartLines sets them itself.
NewKarteEntry::Input copyInput(const QString& mimiban)
{
    NewKarteEntry::Input in;
    in.Mimiban = mimiban;
    in.Meigou = QStringLiteral("はな");
    in.Syurui = QStringLiteral("成乳牛");
    in.Seibetu = QStringLiteral("雌");
    in.Kyosai = QStringLiteral("包");
    in.BirthDay = QStringLiteral("-");
    in.Keiro = QStringLiteral("-");
    in.Tokutyo = QStringLiteral("-");
    return in;
}

// The episode being copied. Its ear number 1234 also stands in its file name, and its disease and
// first date equal those of the block in chart 5678, which is what makes that copy a duplicate.
KarteCopy::Moto moto()
{
    return {QStringLiteral("H7_00010001_1234_0.sxd"), QStringLiteral("1234"), QStringLiteral("乳房炎"),
            QStringLiteral("7.5.1")};
}

} // namespace

class NewKarteCopyTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt runs this before each test function and each data row. The year is set after the reset,
    // so that the reset can't undo it, and agrees with the H7 folder and file names used below.
    void init()
    {
        TestFixture::resetGlobals();
        SharedState::get().KarteNendo = QStringLiteral("7");
    }

    // An empty meigou keeps the name from copyInput, and an empty message means the entry is
    // accepted.
    void newChartChecks_data()
    {
        QTest::addColumn<int>("ken");
        QTest::addColumn<QString>("noukaCode");
        QTest::addColumn<QString>("mimiban");
        QTest::addColumn<QString>("meigou");
        QTest::addColumn<QString>("message");
        const int tottori = int(Ken::Tottori);
        QTest::newRow("no farmer") << tottori << "-" << "12" << "" << "組合員（農家）が選択されていません。";
        QTest::newRow("three digits") << tottori << "1" << "123" << "" << "耳標は4桁か10桁を入力してください。";
        QTest::newRow("K001") << tottori << "1" << "K001" << "" << "";
        QTest::newRow("ten digits") << tottori << "1" << "1234567890" << "" << "";
        // Three digits alone are refused above, but pass with a branch number behind them.
        QTest::newRow("branch number") << tottori << "1" << "123-2" << "" << "";
        QTest::newRow("twin") << tottori << "1" << "1234567890-1" << "" << "";
        QTest::newRow("鹿児島県 any number") << int(Ken::Kagoshima) << "1" << "7" << "" << "";
        // Both values hold an apostrophe and the ear number has three characters: the expected
        // message fixes that the length is reported first.
        QTest::newRow("length before apostrophe") << tottori << "1" << "12'" << "x'" << "耳標は4桁か10桁を入力してください。";
        QTest::newRow("apostrophe in the name") << tottori << "1" << "1234" << "は'な" << " ' は使用できません。";
        QTest::newRow("typographic apostrophe") << tottori << "1" << "1234" << "は’な" << " ’ は使用できません。";
        // Four characters long, so the length can't be the reason for the refusal.
        QTest::newRow("file name character") << tottori << "1" << "12/4" << "" << "使用できない文字 / が入力されています。";
        // 鹿児島県 takes a number of any length, as "7" shows, yet characters unfit for a file name
        // are still refused.
        QTest::newRow("鹿児島県 control character") << int(Ken::Kagoshima) << "1" << "1\t2" << ""
                                                   << "使用できない文字 タブ が入力されています。";
    }

    void newChartChecks()
    {
        QFETCH(int, ken);
        QFETCH(QString, noukaCode);
        QFETCH(QString, mimiban);
        QFETCH(QString, meigou);
        QFETCH(QString, message);
        NewKarteEntry::Input in = copyInput(mimiban);
        if (!meigou.isEmpty())
            in.Meigou = meigou;
        QCOMPARE(NewKarteEntry::check(in, noukaCode, Ken(ken)).text, message);
    }

    void newChartLines()
    {
        // The farmer's name has spaces around and inside it: the outer ones are dropped, the inner
        // one stays. The apostrophe separates the fields of the line, so one inside a value would
        // shift those after it.
        NoukaInfo nouka{QStringLiteral("東谷"), QStringLiteral(" 山本 一郎 "), QStringLiteral("00010001"),
                        QStringLiteral("東谷1-2")};
        QCOMPARE(NewKarteEntry::noukaRecord(nouka).line(), QStringLiteral("Main'東谷'山本 一郎'00010001'東谷1-2''''''''''"));
        // The padded number must come out as K001 in both the file name and the record, or the two
        // would disagree.
        NewKarteEntry::Input in = copyInput(QStringLiteral(" K001 "));
        in.Kousi = true;
        in.KotaiBango = QStringLiteral("1012345678");
        QCOMPARE(NewKarteEntry::fileName(QStringLiteral("7"), nouka.NoukaCode, in.Mimiban, in.Kousi),
                 QStringLiteral("H7_00010001_K001_1.sxd"));
        // The name and the individual number share one field, joined by a colon, and the file name
        // stands without its extension.
        QCOMPARE(NewKarteEntry::kotaiRecord(in, QStringLiteral("7"), nouka.NoukaCode).line(),
                 QStringLiteral("Main'成乳牛'''-'雌'はな:1012345678''包''K001'-'-'H7_00010001_K001_1'"));
        QCOMPARE(NewKarteEntry::fileName(QStringLiteral("7"), nouka.NoukaCode, QString(), false),
                 QStringLiteral("H7_00010001__0.sxd"));
        QCOMPARE(NewKarteEntry::syuruiShown(Ken::Kagoshima), 16);
        QCOMPARE(NewKarteEntry::syuruiCaptions(Ken::Sonota).at(6), QStringLiteral("他"));
        QCOMPARE(NewKarteEntry::syuruiCaptions(Ken::Sonota).at(7), QStringLiteral("-"));
        QVERIFY(!NewKarteEntry::kotaiBangoShown(Ken::Saga));
    }

    void copySearchRefusals()
    {
        TempDataRoot root;
        TestFixture::writeCp932(root.file("H7/H7_00010001_5678_0.sxd"),
                                KarteFixture::chart({KarteFixture::block("乳房炎", "7.5.1")}));
        TestFixture::writeCp932(root.file("H7/H7_00010001_K001_0.sxd"), KarteFixture::chart({}, true));
        // No file for 1234 exists here: the refusal comes from the source's own ear number, not
        // from the folder.
        KarteCopy::Kensaku k = KarteCopy::KarteCopyProc(moto(), QStringLiteral("1234"));
        QCOMPARE(k.kind, KarteCopy::Kensaku::Refused);
        QCOMPARE(k.Message, QStringLiteral("1234は現在開かれています。"));
        k = KarteCopy::KarteCopyProc(moto(), QStringLiteral("5678"));
        QCOMPARE(k.Message, QStringLiteral("同じ病名で同じ初診日の記載がありますので、複製できません。"));
        // This source name has two parts between underscores instead of four, so the search is
        // refused although chart 5678 exists.
        k = KarteCopy::KarteCopyProc({"H7_1234.sxd", "1", "x", "y"}, QStringLiteral("5678"));
        QCOMPARE(k.Message, QStringLiteral("検索できません。"));
        k = KarteCopy::KarteCopyProc(moto(), QStringLiteral("../x"));
        QCOMPARE(k.Message, QStringLiteral("使用できない文字 / が入力されています。"));
        // The folder is asked ignoring letter case: "k001" finds the chart "K001".
        k = KarteCopy::KarteCopyProc(moto(), QStringLiteral("k001"));
        QCOMPARE(k.kind, KarteCopy::Kensaku::Found);
        // The name comes back as the folder spells it, not as it was typed.
        QCOMPARE(k.FileName, QStringLiteral("H7_00010001_K001_0.sxd"));
        QCOMPARE(k.KotaiGd.at(0), QStringLiteral("はなこ:1234567890"));
        QCOMPARE(k.KotaiGd.at(3), QStringLiteral("H28.4.12"));
        k = KarteCopy::KarteCopyProc(moto(), QStringLiteral("9999"));
        QCOMPARE(k.kind, KarteCopy::Kensaku::NotFound);
        // NotFound still carries a file name, the one a new chart for this number would get.
        QCOMPARE(k.FileName, QStringLiteral("H7_00010001_9999_0.sxd"));
    }

    void copyIsAppendedAndNeverReplacesAChart()
    {
        TempDataRoot root;
        const QString target = root.file("H7/H7_00010001_K001_0.sxd");
        TestFixture::writeCp932(target, KarteFixture::chart({KarteFixture::block("肺炎", "7.4.1")}, true));
        const QByteArray before = TestFixture::readBytes(target);
        const QStringList copy = KarteFixture::block("乳房炎", "7.5.1");
        QString message;
        // A new chart for "k001" would replace the chart "K001": refused, nothing written.
        QVERIFY(!KarteCopy::write(moto(), QStringLiteral("H7_00010001_k001_0.sxd"), {"a", "b"}, true, copy, &message));
        QCOMPARE(message, QStringLiteral("この耳標番号のカルテはあります。番号を確認してください。"));
        QCOMPARE(TestFixture::readBytes(target), before);
        // An existing chart has its two header lines already, so none are passed.
        QVERIFY(KarteCopy::write(moto(), QStringLiteral("H7_00010001_K001_0.sxd"), {}, false, copy, &message));
        const QByteArray after = TestFixture::readBytes(target);
        QVERIFY(after.startsWith(before));
        // Two header lines and the 肺炎 block come first; what follows must be exactly the copy.
        QCOMPARE(TestFixture::readCp932(target).mid(2 + KarteBlock::LineCount), copy);
        // The episode is there now: a second copy is refused.
        QVERIFY(!KarteCopy::write(moto(), QStringLiteral("H7_00010001_K001_0.sxd"), {}, false, copy, &message));
        QCOMPARE(message, QStringLiteral("同じ病名で同じ初診日の記載がありますので、複製できません。"));
        QVERIFY(KarteCopy::write(moto(), QStringLiteral("H7_00010001_9999_0.sxd"),
                                 {KarteFixture::noukaLine(), KarteFixture::kotaiLine()}, true, copy, &message));
        const QStringList made = TestFixture::readCp932(root.file("H7/H7_00010001_9999_0.sxd"));
        QCOMPARE(made.size(), 2 + KarteBlock::LineCount);
        QCOMPARE(made.at(0), KarteFixture::noukaLine());
    }

    void calvingMemoryAppendsThenReplacesInPlace()
    {
        TempDataRoot root;
        // The first line isn't in the record format and must survive each write unchanged.
        const QString path = root.write("set/BunbenKioku.ini", {"古い記録", "00010001'9999'7.1.1'7.2.1"});
        const QByteArray before = TestFixture::readBytes(path);
        BunbenKiokuFile kioku = BunbenKiokuFile::read();
        kioku.record("00010001", "1234", "7.3.1", "-");
        QVERIFY(kioku.write());
        QCOMPARE(TestFixture::readCp932(path),
                 (QStringList{"古い記録", "00010001'9999'7.1.1'7.2.1", "00010001'1234'7.3.1'-"}));
        // Farmer, ear number and first date match the line just written, so its last field changes
        // from "-" to 7.4.20 and the count stays at three.
        kioku.record("00010001", "1234", "7.3.1", "7.4.20");
        QVERIFY(kioku.write());
        QVERIFY(TestFixture::readBytes(path).startsWith(before));
        QCOMPARE(TestFixture::readCp932(path).at(2), QStringLiteral("00010001'1234'7.3.1'7.4.20"));
        QCOMPARE(TestFixture::readCp932(path).size(), 3);
        // In CP932 0x81 opens a two-byte character, so alone it can't be decoded. Writing must
        // then fail, or the unread content would be lost.
        TestFixture::writeBytes(path, "\x81");
        kioku = BunbenKiokuFile::read();
        QVERIFY(!kioku.Readable);
        QVERIFY(!kioku.write());
        QCOMPARE(TestFixture::readBytes(path), QByteArray("\x81"));
    }

    // Two chart editors open at once (two windows, or two machines on one folder) each record a
    // calving: the file keeps both, and a pick of the same animal takes the later one's dates.
    void calvingMemoryOfTwoEditorsKeepsBoth()
    {
        TempDataRoot root;
        const QString path = root.write("set/BunbenKioku.ini", {"00010001'9999'7.1.1'7.2.1"});
        // Both read before either writes, so the second holds no line for 1234. Its write must
        // take in what the file has gained meanwhile: 9999 is changed in its place, 1234 stays,
        // and 5678 goes last.
        BunbenKiokuFile first = BunbenKiokuFile::read();
        BunbenKiokuFile second = BunbenKiokuFile::read();
        first.record("00010001", "1234", "7.3.1", "-");
        QVERIFY(first.write());
        second.record("00010002", "5678", "7.3.2", "-");
        second.record("00010001", "9999", "7.1.1", "7.4.1");
        QVERIFY(second.write());
        QCOMPARE(TestFixture::readCp932(path), (QStringList{"00010001'9999'7.1.1'7.4.1", "00010001'1234'7.3.1'-",
                                                            "00010002'5678'7.3.2'-"}));
        // After writing, the object also holds the other editor's line.
        QCOMPARE(second.texts(), TestFixture::readCp932(path));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its generated moc code has to be included
// here, after the class.
NOLVARI_TEST(NewKarteCopyTest)
#include "NewKarteCopyTest.moc"
