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
    bool person;         // a file the program never writes: its last line may end without a line end
    bool cutTold = true; // a cut inside its last line is told (a line of one field cannot tell it)
};

QList<Judged> judgedFiles()
{
    using E = Emptied;
    QList<Judged> files = {
        {"set/info.ini", {}, E::Named, true},
        {"set/KiokuNendo.ini", {}, E::Named, true, false},
        {"set/DoctorName.ini", {}, E::Named, false},
        {"set/DocAd.ini", {}, E::Named, false},
        {"set/DocBunrui.ini", {"指定"}, E::DriveHeld, false},
        {"set/PrintSet.ini", {}, E::Named, false},
        {"set/InpSpt.ini", {}, E::Named, false},
        {"set/Kariban.ini", {}, E::Named, false},
        {"set/NameCode.ini", {}, E::Named, false},
        {"set/TikuName.ini", {}, E::Named, false},
        {"set/DellInfo.ini", {"H7_00010001_1234_0,H7.5.2[死亡]"}, E::DriveHeld, false},
        {"set/SiteProfile.ini", {}, E::DriveHeld, true},
        {"set/ManryoDay.ini", {}, E::DriveHeld, true},
        {"Code/YakkaCode.ini", {}, E::Named, false},
        {"Code/LenCode.ini", {}, E::Named, false},
        {"Code/YakkaCode_Miyazaki.ini", {}, E::DriveHeld, false},
        {"Code/SinryoCode_Miyazaki.ini", {}, E::DriveHeld, false},
        {"Code/BigCode.ini", {}, E::Named, true},
        {"Code/MidleCode.ini", {}, E::Named, true},
        {"Code/NameCode.ini", {}, E::Named, true},
    };
    for (int k = 1; k <= 9; ++k)
        files.append({QStringLiteral("Code/SinryoCode%1.ini").arg(k), {}, E::Named, false});
    for (const SetteiSample& f : SetteiSample::windowFiles())
        files.append({f.file, f.lines,
                      f.empty == SetteiSample::Empty::Always  ? E::Named
                      : f.empty == SetteiSample::Empty::Never ? E::Silent
                                                              : E::DriveHeld,
                      false});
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

QString cutAt(int line)
{
    return QStringLiteral("最後の行（%1 行目）が途中で切れています（行の終わりがありません）").arg(line);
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
            row("without a final line end", f.person ? QString() : cutAt(n));
            row("cut inside a line", f.cutTold ? cutAt(n) : QString());
            row("cut between CR and LF",
                QStringLiteral("最後の行（%1 行目）が途中で切れています（行の終わりの CR の後に LF がありません）").arg(n));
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
