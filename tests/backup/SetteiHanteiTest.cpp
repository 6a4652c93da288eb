#include "BackUpSetup.h"
#include "SetteiSample.h"
#include "TestRegistry.h"

#include "core/backup/BackUpPlan.h"
#include "core/backup/BackUpRun.h"
#include "core/common/Cp932.h"
#include "core/common/Ken.h"
#include "core/common/RemovableDrives.h"
#include "core/common/SetteiDamage.h"
#include "core/common/SharedState.h"
#include "core/common/TextFile.h"

#include <QProcess>
#include <QtTest>

// The start's judge and the backup's, over every file they judge, each as the installation ships
// it and as a person's editor, a power cut or a UTF-8 editor leaves it: an edit in good order is
// silent at the start and reaches the drive; damage is named at the start with a road that does
// not undo an edit, and never replaces the drive's copy.
namespace {
// What 0 bytes in a file tell.
enum class Emptied {
    Named,       // damage at the start and by the backup (the file always holds lines, or the data folder tells it did)
    DriveHeld,   // damage by the backup only, where the drive's copy holds lines
    Silent,      // a list in order empty
};

struct Judged
{
    QString file;
    QStringList lines;   // as shipped; empty: the sample installation's own
    Emptied emptied;
    bool person;         // a file the program never writes: a cut's road mends its last line
    bool cutTold = true; // the start tells its last line cut to one character: its reader takes more of it
};

QList<Judged> judgedFiles()
{
    using E = Emptied;
    QList<Judged> files = {
        {"set/info.ini", {}, E::Named, true},
        {"set/KiokuNendo.ini", {}, E::Named, true, false},
        {"set/DoctorName.ini", {}, E::Named, false, false},
        {"set/DocAd.ini", {}, E::Named, false, false},
        {"set/DocBunrui.ini", {"指定"}, E::DriveHeld, false, false},
        {"set/PrintSet.ini", {}, E::Named, false, false},
        {"set/InpSpt.ini", {}, E::Named, false, false},
        {"set/Kariban.ini", {}, E::Named, false, false},
        {"set/NameCode.ini", {}, E::Named, false},
        {"set/TikuName.ini", {}, E::Named, false, false},
        {"set/DellInfo.ini", {"H7_00010001_1234_0,H7.5.2[死亡]"}, E::DriveHeld, false},
        {"set/SiteProfile.ini", {}, E::DriveHeld, true},
        {"set/ManryoDay.ini", {}, E::DriveHeld, true},
        {"Code/YakkaCode.ini", {}, E::Named, false},
        {"Code/LenCode.ini", {}, E::Named, false},
        {"Code/YakkaCode_Miyazaki.ini", {}, E::DriveHeld, false, false},
        {"Code/SinryoCode_Miyazaki.ini", {}, E::DriveHeld, false, false},
        {"Code/BigCode.ini", {}, E::Named, true},
        {"Code/MidleCode.ini", {}, E::Named, true},
        {"Code/NameCode.ini", {}, E::Named, true},
    };
    for (int k = 1; k <= 9; ++k)
        files.append({QStringLiteral("Code/SinryoCode%1.ini").arg(k), {}, E::Named, false});
    // The lists of one value a line cannot tell a cut in their last line at the start; the
    // remembered calving dates and the power-of-attorney list hold fields the reader takes.
    for (const SetteiSample& f : SetteiSample::windowFiles())
        files.append({f.file, f.lines,
                      f.empty == SetteiSample::Empty::Always  ? E::Named
                      : f.empty == SetteiSample::Empty::Never ? E::Silent
                                                              : E::DriveHeld,
                      false, f.cutTold});
    return files;
}

bool diseaseList(const QString& file)
{
    return file == "Code/BigCode.ini" || file == "Code/MidleCode.ini" || file == "Code/NameCode.ini";
}

QByteArray crlf(const QList<QByteArray>& lines)
{
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

QString cutPrefix(int line)
{
    return QStringLiteral("最後の行（%1 行目）が途中で切れています（").arg(line);
}
} // namespace

class SetteiHanteiTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    // Every file the judge knows has its rows here.
    void everyJudgedFileHasItsRows()
    {
        QStringList listed;
        for (const Judged& f : judgedFiles())
            listed.append(f.file);
        for (const QString& file : SetteiDamage::judged())
            QVERIFY2(listed.contains(file), qPrintable(file));
    }

    void startAndBackUpJudgeAlike_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("lines");   // the shipped lines, each as its bytes joined by LF
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("why");        // its start; empty: in good order
        QTest::addColumn<bool>("atStart");       // the start names it (else the backup only)
        QTest::addColumn<bool>("utf8");
        const BackUpInstallation sample("鳥取県,0");
        for (const Judged& f : judgedFiles()) {
            QList<QByteArray> lines;
            QStringList texts = f.lines;
            if (texts.isEmpty()) {
                QFile shipped(sample.file(f.file));
                QVERIFY2(shipped.open(QIODevice::ReadOnly), qPrintable(f.file));
                texts = Cp932::decode(shipped.readAll()).value_or(QString()).split(QStringLiteral("\r\n"));
                QCOMPARE(texts.takeLast(), QString());
            }
            for (const QString& text : std::as_const(texts))
                lines.append(Cp932::encode(text).value_or(QByteArray()));
            const QByteArray joined = lines.join('\n');
            const int n = int(lines.size());
            const auto row = [&](const char* variant, const QString& why, bool atStart = true, bool utf8 = false) {
                QTest::addRow("%s %s", qPrintable(f.file), variant) << f.file << joined << variant << why << atStart << utf8;
            };
            row("as shipped", "");
            // A last line that holds what its reader takes is whole without its line end, or with
            // its CR alone, whoever wrote the file.
            row("without a final line end", "");
            row("cut between CR and LF", "");
            // A cut inside the last line: the start tells it where the line lacks fields its
            // reader takes; the backup also where the drive's copy carries the line on.
            const QByteArray last = lines.last();
            const bool carriedOn = last.size() > Cp932::encode(Cp932::decode(last)->left(1))->size();
            row("cut inside a line", f.cutTold || carriedOn ? cutPrefix(n) : QString(), f.cutTold);
            // Zero bytes in place of the last line's: what a power cut leaves of a file that grew.
            qsizetype holeLine = n;
            while (holeLine > 1 && lines.at(holeLine - 1).isEmpty())
                --holeLine;
            row("a hole of zero bytes", QStringLiteral("%1 行目の 1 バイト目から 0 のバイトが続いています").arg(holeLine));
            const bool named = f.emptied != Emptied::Silent;
            // Why 0 bytes held lines: the kind of file or the data folder (the start and the
            // backup), or the drive's copy (the backup only).
            row("emptied",
                !named                           ? QString()
                : f.emptied == Emptied::DriveHeld ? "0 バイトです（ドライブにある同じ名前のファイルには行があります）"
                                                  : "0 バイトです（",
                f.emptied == Emptied::Named);
            const bool beyondAscii = texts.join(QString()).contains(QRegularExpression("[^\\x00-\\x7f]"));
            row("saved as UTF-8",
                beyondAscii ? "UTF-8 で保存されています。このプログラムは Shift_JIS（CP932）で読み書きします。UTF-8 として読みました"
                            : "",
                true, beyondAscii);
        }
    }
    void startAndBackUpJudgeAlike()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, lines);
        QFETCH(QString, variant);
        QFETCH(QString, why);
        QFETCH(bool, atStart);
        QFETCH(bool, utf8);
        const QList<QByteArray> shippedLines = lines.split('\n');
        const QByteArray shipped = crlf(shippedLines);
        QByteArray bytes = shipped;
        if (variant == "without a final line end")
            bytes.chop(2);
        else if (variant == "cut inside a line")
            bytes.chop(shippedLines.last().size() + 2 - Cp932::encode(Cp932::decode(shippedLines.last())->left(1))->size());
        else if (variant == "cut between CR and LF")
            bytes.chop(1);
        else if (variant == "emptied")
            bytes.clear();
        else if (variant == "a hole of zero bytes") {
            qsizetype line = shippedLines.size() - 1;
            while (line > 0 && shippedLines.at(line).isEmpty())
                --line;
            qsizetype start = 0;
            for (qsizetype i = 0; i < line; ++i)
                start += shippedLines.at(i).size() + 2;
            bytes.replace(start, shippedLines.at(line).size(), QByteArray(shippedLines.at(line).size(), '\0'));
        }
        else if (variant == "saved as UTF-8")
            bytes = Cp932::decode(shipped)->toUtf8();

        BackUpInstallation inst("鳥取県,0");
        inst.put(file, shipped);
        inst.start();
        TestDrive drive;
        const bool backedUp = !diseaseList(file);
        if (backedUp) {
            BackUpRun first(RemovableDrives::list().first());
            const BackUpRun::Result sound = first.backUp(BackUpPlan::karte(drive.path()));
            QVERIFY2(sound.outcome == BackUpRun::Outcome::Done, qPrintable(BackUpRun::report(BackUpPlan::Karte, sound)));
        }
        inst.put(file, bytes);

        // The start.
        const QList<SetteiDamage::Found> found = SetteiDamage::atStart(Ken::Miyazaki);
        const QString message = SetteiDamage::startMessage(found);
        QStringList named;
        for (const SetteiDamage::Found& f : found)
            named.append(f.text());
        if (why.isEmpty() || !atStart) {
            QVERIFY2(named.isEmpty(), qPrintable(named.join('\n')));
        } else {
            QVERIFY2(named.size() == 1 && named.first().startsWith(QStringLiteral("%1（%2").arg(file, why)),
                     qPrintable(named.join('\n')));
            QCOMPARE(found.first().utf8, utf8);
            // The road back: saving again in the code page for a file saved as UTF-8 (the edit
            // stays); else the drive's copy or the installation's, and for a file a person
            // writes, mending its last line instead.
            const QString road = utf8 ? "文字コードを" : diseaseList(file) ? "このプログラムを入れたときの同じ名前のファイル"
                                                                                : "ドライブの BackUp フォルダにある同じ名前のファイル";
            QVERIFY2(message.contains(road), qPrintable(message));
            const bool person = why.startsWith("最後の行") && (file.endsWith("SiteProfile.ini") || file.endsWith("ManryoDay.ini") || diseaseList(file)
                                          || file.endsWith("info.ini") || file.endsWith("KiokuNendo.ini"));
            // What a power cut leaves is told as such; it is no other encoding.
            QCOMPARE(message.startsWith("次のファイルが壊れています（停電などで"), !utf8);
            QCOMPARE(message.contains("足りない項目を書き足してください"), person);
        }
        if (!backedUp)
            return;

        // The backup.
        BackUpRun run(RemovableDrives::list().first());
        const BackUpRun::Result result = run.backUp(BackUpPlan::karte(drive.path()));
        const QString report = BackUpRun::report(BackUpPlan::Karte, result);
        const QString onDrive = drive.file("BackUp/" + QFileInfo(file).fileName());
        if (why.isEmpty()) {
            QVERIFY2(result.outcome == BackUpRun::Outcome::Done, qPrintable(report));
            QCOMPARE(bytesOf(onDrive), bytes);
        } else {
            QVERIFY2(result.outcome == BackUpRun::Outcome::Incomplete, qPrintable(report));
            QCOMPARE(bytesOf(onDrive), shipped);
            QVERIFY2(report.contains(QStringLiteral("%1（%2").arg(file, why)), qPrintable(report));
        }
    }

    // Settings read as the encoding their bytes make plain, and what reads as no text of its
    // reader: each file put over the installation's own, then judged at the start and by a
    // backup onto a drive that holds the installation's copy. Half-width katakana lists whose
    // bytes happen to be valid UTF-8 read in the code page and go to the drive; a file saved as
    // EUC-JP, a site row or an end of cover cut inside a row, is named with its line and never
    // replaces the drive's copy; a one-line file with a lone CR is whole.
    void settingsReadAsTheirBytesMakePlain_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");        // what the backup says, and the start where atStart; empty: sound
        QTest::addColumn<bool>("atStart");
        QTest::addColumn<QStringList>("texts");  // what the readers read; empty: not asked
        const auto cp932 = [](const QStringList& lines) { return TestFixture::cp932Bytes(lines); };
        const auto euc = [](const QString& text) {
            QByteArray out;
            QProcess iconv;
            iconv.start("iconv", {"-f", "UTF-8", "-t", "EUC-JP"});
            iconv.write(text.toUtf8());
            iconv.closeWriteChannel();
            iconv.waitForFinished();
            return iconv.readAllStandardOutput();
        };
        // Every byte of these lists is valid UTF-8 (「ҽ」, 「Ŷ」, 「Ž」, 「з」).
        QTest::newRow("Tokutyo.ini ﾒｽ") << "set/Tokutyo.ini" << cp932({"ﾒｽ"}) << "" << true << QStringList{"ﾒｽ"};
        QTest::newRow("Keiro.ini ﾅｶ") << "set/Keiro.ini" << cp932({"ﾅｶ"}) << "" << true << QStringList{"ﾅｶ"};
        QTest::newRow("Taku.ini ﾅｽ ﾐｷ") << "set/Taku.ini" << cp932({"ﾅｽ", "ﾐｷ"}) << "" << true << QStringList{"ﾅｽ", "ﾐｷ"};
        QTest::newRow("a half-width name in the code page") << "set/DoctorName.ini" << cp932({"ﾔﾏﾀﾞ ﾀﾛ", "1234"}) << "" << true
                                                            << QStringList{"ﾔﾏﾀﾞ ﾀﾛ", "1234"};
        QTest::newRow("info.ini in EUC-JP") << "set/info.ini" << euc("鳥取県,0\r\n")
                                            << "1 行目の県名「ﾄｻｼ雕ｩ」は都道府県の名前ではありません。EUC-JP で保存されているようです（EUC-JP として読むと「鳥取県」）"
                                            << true << QStringList{};
        QTest::newRow("DoctorName.ini in EUC-JP") << "set/DoctorName.ini" << euc("佐藤 誠\r\n1234\r\n")
                                                  << "1 行目の獣医師名「ｺｴﾆ｣ ﾀｿ」は文字化けしています。EUC-JP で保存されているようです（EUC-JP として読むと「佐藤 誠」）"
                                                  << true << QStringList{};
        QTest::newRow("a prefecture misspelt") << "set/info.ini" << cp932({"鳥取,0"}) << "1 行目の県名「鳥取」は都道府県の名前ではありません"
                                               << true << QStringList{};
        QTest::newRow("info.ini of one line ended by a lone CR") << "set/info.ini" << QByteArray(cp932({"鳥取県,0"}).chopped(1))
                                                                 << "" << true << QStringList{"鳥取県,0"};
        QTest::newRow("info.ini of one line without its line end") << "set/info.ini" << QByteArray(cp932({"鳥取県,0"}).chopped(2))
                                                                    << "" << true << QStringList{"鳥取県,0"};
        const QByteArray site = bytesOf(TestFixture::sourceDir() + "/sample/Nolvari/set/SiteProfile.ini");
        const QByteArray manryo = bytesOf(TestFixture::sourceDir() + "/sample/Nolvari/set/ManryoDay.ini");
        const QString siteCut = "最後の行（7 行目）が途中で切れています（";
        QTest::newRow("SiteProfile.ini cut inside its prefecture")
            << "set/SiteProfile.ini" << QByteArray(site.left(site.lastIndexOf("OITAA") + 8)) << siteCut << true << QStringList{};
        QTest::newRow("SiteProfile.ini cut after a column's colon")
            << "set/SiteProfile.ini" << QByteArray(site.left(site.lastIndexOf("FixedNouka") + 16)) << siteCut << true << QStringList{};
        // A cut inside a value that still reads as one (「本院」 of 「本院:大分 太郎」, 「北部家畜診」 of
        // 「北部家畜診療所」 at byte 475) looks like a row a person saved without its line end: the
        // start cannot tell it, the backup tells it by the drive's copy.
        QTest::newRow("SiteProfile.ini cut inside a value after its second field")
            << "set/SiteProfile.ini" << QByteArray(site.left(site.lastIndexOf("FixedNouka") + 15)) << siteCut << false << QStringList{};
        QTest::newRow("SiteProfile.ini cut at byte 475")
            << "set/SiteProfile.ini" << QByteArray(site.left(475)) << "最後の行（4 行目）が途中で切れています（" << false << QStringList{};
        QTest::newRow("ManryoDay.ini cut at byte 20") << "set/ManryoDay.ini" << QByteArray(manryo.left(20))
                                                     << "最後の行（1 行目）が途中で切れています（" << true << QStringList{};
        QTest::newRow("ManryoDay.ini without its final line end") << "set/ManryoDay.ini" << QByteArray(manryo.chopped(2)) << ""
                                                                 << true << QStringList{};
    }
    void settingsReadAsTheirBytesMakePlain()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        QFETCH(bool, atStart);
        QFETCH(QStringList, texts);
        BackUpInstallation inst("鳥取県,0");
        inst.start();
        TestDrive drive;
        // The drive holds the sample installation's file (a list it lacks: one line).
        const QString sample = TestFixture::sourceDir() + "/sample/Nolvari/" + file;
        inst.put(file, QFile::exists(sample) ? bytesOf(sample) : TestFixture::cp932Bytes({"黒"}));
        const QByteArray shipped = bytesOf(inst.file(file));
        BackUpRun first(RemovableDrives::list().first());
        QCOMPARE(first.backUp(BackUpPlan::karte(drive.path())).outcome, BackUpRun::Outcome::Done);
        inst.put(file, bytes);
        if (!texts.isEmpty())
            QCOMPARE(TextFile::read(inst.file(file)).texts(), texts);

        const QList<SetteiDamage::Found> found = SetteiDamage::atStart(Ken::Tottori);
        QStringList named;
        for (const SetteiDamage::Found& f : found)
            named.append(f.text());
        const QString message = SetteiDamage::startMessage(found);
        BackUpRun run(RemovableDrives::list().first());
        const BackUpRun::Result result = run.backUp(BackUpPlan::karte(drive.path()));
        const QString report = BackUpRun::report(BackUpPlan::Karte, result);
        const QString onDrive = drive.file("BackUp/" + QFileInfo(file).fileName());
        if (why.isEmpty()) {
            QVERIFY2(named.isEmpty(), qPrintable(named.join('\n')));
            QVERIFY2(result.outcome == BackUpRun::Outcome::Done, qPrintable(report));
            QCOMPARE(bytesOf(onDrive), bytes);
            return;
        }
        const bool cut = why.startsWith("最後の行");
        if (!atStart) {
            QVERIFY2(named.isEmpty(), qPrintable(named.join('\n')));
        } else {
        QVERIFY2(named.size() == 1 && named.first().startsWith(QStringLiteral("%1（%2").arg(file, why)), qPrintable(named.join('\n')));
        // Bytes that read as no text are never blamed on a power cut; a cut is.
        QVERIFY2(message.startsWith(cut ? "次のファイルが壊れています（停電などで" : "次のファイルには、読めない文字や"), qPrintable(message));
        // The road keeps the edit: the line mended where it was written.
        QVERIFY2(message.contains(cut ? "足りない項目を書き足してください" : "その行を直して"), qPrintable(message));
        }
        QVERIFY2(result.outcome == BackUpRun::Outcome::Incomplete, qPrintable(report));
        QCOMPARE(bytesOf(onDrive), shipped);
        QVERIFY2(report.contains(QStringLiteral("%1（%2").arg(file, why)), qPrintable(report));
    }

    // A settings file saved as UTF-8 is read as UTF-8 where the code page has every character
    // (the prefecture the start takes, the text a window writes back in the code page); one with
    // a character the code page lacks is not read, and named with that character.
    void utf8SettingsAreReadSo()
    {
        BackUpInstallation inst("鳥取県,0");
        inst.put("set/info.ini", QStringLiteral("鳥取県,0\r\n").toUtf8());
        inst.put("set/DocAd.ini", QStringLiteral("\uFEFF鳥取県中央市本町2-5 佐藤家畜診療所\r\n").toUtf8());
        inst.start();
        QCOMPARE(SharedState::get().ken, Ken::Tottori);
        QCOMPARE(SharedState::get().KenName, QStringLiteral("鳥取県"));
        TextFile docAd = TextFile::read(inst.file("set/DocAd.ini"));
        QVERIFY(docAd.ok() && docAd.utf8);
        QCOMPARE(docAd.texts(), QStringList{"鳥取県中央市本町2-5 佐藤家畜診療所"});
        QVERIFY(docAd.writeBack({"鳥取県中央市本町2-5 佐藤家畜診療所", "二行目"}));
        QCOMPARE(bytesOf(inst.file("set/DocAd.ini")),
                 TestFixture::cp932Bytes({"鳥取県中央市本町2-5 佐藤家畜診療所", "二行目"}));

        inst.put("set/info.ini", TestFixture::cp932Bytes({"鳥取県,0"}));
        inst.put("set/DocAd.ini", QStringLiteral("本町\r\n佐藤\U0001F600診療所\r\n").toUtf8());
        const TextFile unread = TextFile::read(inst.file("set/DocAd.ini"));
        QCOMPARE(unread.status, TextFile::Status::DecodeError);
        QCOMPARE(unread.errorText, QStringLiteral("ファイルの文字を読み取れません: set/DocAd.ini（UTF-8 で保存されています。"
                                                  "2 行目の「\U0001F600」はShift_JIS（CP932）にない文字です）"));
        const QList<SetteiDamage::Found> found = SetteiDamage::atStart(Ken::Tottori);
        QCOMPARE(found.size(), 1);
        QVERIFY(found.first().utf8);
        QCOMPARE(found.first().text(), QStringLiteral("set/DocAd.ini（UTF-8 で保存されています。このプログラムは Shift_JIS（CP932）で"
                                                      "読み書きします。2 行目の「\U0001F600」は Shift_JIS（CP932）にない文字のため、"
                                                      "読んでいません）"));
        // A file elsewhere (a treatment book) keeps the code page's reading.
        const QString book = TestFixture::writeBytes(inst.file("cb/book.txt"), QStringLiteral("本町\r\n").toUtf8());
        QVERIFY(!TextFile::read(book).utf8);
    }
};

NOLVARI_TEST(SetteiHanteiTest)
#include "SetteiHanteiTest.moc"
