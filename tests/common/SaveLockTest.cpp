#include "ChildProcess.h"
#include "KarteFixture.h"
#include "SharedAccounts.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteFile.h"
#include "core/common/FileErrorText.h"
#include "core/common/FileSakujyo.h"
#include "core/common/FileStamp.h"
#include "core/common/SaveLock.h"
#include "core/common/TextFile.h"

#include "ui/common/HozonMatiForm.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace {
// Copies a person keeps beside a file under names of their own; some look like the temporary
// files of other programs, none is the program's.
const QStringList personsCopies{".backup", ".before", ".Backup", ".old123", ".AbCdEf"};

// The files of the folder that a person sees and keeps, with their bytes.
QMap<QString, QByteArray> visibleFiles(const QString& folder)
{
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        files.insert(name, TestFixture::readBytes(folder + QLatin1Char('/') + name));
    return files;
}

QStringList hiddenFiles(const QString& folder)
{
    QStringList names;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (name.startsWith(QLatin1Char('.')))
            names.append(name);
    }
    return names;
}

void setAge(const QString& path, int seconds)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime));
}

// A folder of the data root (the root itself when relative is empty) as a clinic shares it
// between accounts: of the owner, the sharing group and the mode (2770: the group writes it, new
// files take its group).
QString sharedFolder(const TempDataRoot& root, const QString& relative, mode_t mode, uid_t owner = 0)
{
    const QString folder = relative.isEmpty() ? root.path() : root.path() + QLatin1Char('/') + relative;
    QDir().mkpath(folder);
    shareWithGroup(folder, mode, owner);
    return folder;
}

// A chart file holding the sample's two header lines, made as KarteFile::create makes one.
QString chartMade(const QString& folder, const QString& name)
{
    QString error;
    const KarteFile::CreateResult made =
        KarteFile::create(folder, name, *KarteNoukaRecord::parse(KarteFixture::noukaLine()),
                          *KarteKotaiRecord::parse(KarteFixture::kotaiLine()), &error);
    return made == KarteFile::CreateResult::Created ? QStringLiteral("made") : error;
}

// An episode appended to a chart, as the chart editor's save of a new episode appends it.
QString episodeAdded(const QString& path)
{
    const KarteFile chart = KarteFile::read(path);
    if (!chart.ok())
        return chart.errorText;
    QString error;
    const KarteBlock block = KarteBlock::fromLines(KarteFixture::block(QStringLiteral("乳房炎"), QStringLiteral("7.5.2")));
    return chart.save(KarteFile::SaveKind::Append, chart.lineCount(), block, &error) ? QStringLiteral("saved") : error;
}

// A data root whose "set" folder the group shares (writable by its members, not set-group, so
// that a file made there takes its maker's group), holding the register NameCode.ini of the
// owner, group and mode given.
QString sharedRegister(const TempDataRoot& root, uid_t owner, mode_t mode)
{
    const QString path = TestFixture::writeCp932(root.file("set/NameCode.ini"), {QStringLiteral("東谷,佐藤,00010001")});
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::chmod(QFile::encodeName(root.path()).constData(), 0755) != 0 || ::chown(folder.constData(), 0, sharingGroup) != 0
        || ::chmod(folder.constData(), 0770) != 0 || ::chown(QFile::encodeName(path).constData(), owner, sharingGroup) != 0
        || ::chmod(QFile::encodeName(path).constData(), mode) != 0)
        qWarning("the shared folder was not made: %s", std::strerror(errno));
    return path;
}

// A waiter for a child process: pauses plainly and counts the pauses.
QString savedAndPauses(const std::function<bool(QString*)>& save)
{
    int pauses = 0;
    SaveLock::setWaiter([&](const QString&, int, int pauseMs) {
        if (pauseMs >= 0) {
            ++pauses;
            ::usleep(useconds_t(pauseMs) * 1000);
        }
        return true;
    });
    QString error;
    const bool saved = save(&error);
    return (saved ? QStringLiteral("saved") : error) + QStringLiteral(" | waited: ") + (pauses > 0 ? "yes" : "no");
}
} // namespace

class SaveLockTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestFixture::resetGlobals();
        SaveLock::setWaitLimit(300);
    }
    void cleanup()
    {
        SaveLock::setWaitLimit(0);
        HozonMatiForm::install();
    }

    // Every kind of save, and the clean-up of killed saves, leaves a person's copies beside a
    // register as they were; what killed saves left under the program's own names goes.
    void personsCopiesOutliveEverySave()
    {
        TempDataRoot root;
        const QString path = TestFixture::writeCp932(root.file("set/NameCode.ini"), {QStringLiteral("東谷,佐藤,00010001")});
        const QString folder = QFileInfo(path).absolutePath();
        for (const QString& end : personsCopies)
            TestFixture::writeBytes(path + end, end.toLatin1());
        const QStringList leftovers{".NameCode.ini.nolvari-save-Ab12Cd", ".NameCode.ini.nolvari-lock-xY34zW",
                                    ".NameCode.ini.nolvari-lock"};
        for (const QString& name : leftovers)
            TestFixture::writeBytes(folder + QLatin1Char('/') + name, "left by a killed save");
        setAge(folder + QStringLiteral("/.NameCode.ini.nolvari-lock"), 3600);
        const QMap<QString, QByteArray> copies = [&] {
            QMap<QString, QByteArray> c = visibleFiles(folder);
            c.remove(QStringLiteral("NameCode.ini"));
            return c;
        }();
        QCOMPARE(copies.size(), personsCopies.size());

        QString error;
        QVERIFY2(TextFile::write(path, QStringList{QStringLiteral("東谷,佐藤,00010001"), QStringLiteral("西谷,鈴木,00010002")}, &error),
                 qPrintable(error));
        TextFile reading = TextFile::read(path);
        QVERIFY2(reading.update([](QStringList& lines) { lines.append(QStringLiteral("南谷,田中,00010003")); }, &error),
                 qPrintable(error));
        QVERIFY(TextFile::writeBytes(path, TestFixture::readBytes(path), &error));
        TextFile::removeLeftoversOf(path);

        QMap<QString, QByteArray> after = visibleFiles(folder);
        QCOMPARE(after.take(QStringLiteral("NameCode.ini")).count('\n'), 3);
        QCOMPARE(after, copies);
        QCOMPARE(hiddenFiles(folder), QStringList());
    }

    // A save's lock is taken over only from a holder that is shown gone; a lock held by a
    // running writer, or by another machine's writer lately, keeps the save waiting, and after
    // the wait it is refused with a message instead of writing over that writer's change.
    void staleAndHeldLocks_data()
    {
        QTest::addColumn<QByteArray>("holder");
        QTest::addColumn<int>("age");
        QTest::addColumn<bool>("taken");
        const QByteArray elsewhere = "4242\nanother-machine\n0f1e2d3c-boot\n5eed\n";
        QTest::newRow("another machine's, old") << elsewhere << 3600 << true;
        QTest::newRow("another machine's, just taken") << elsewhere << 0 << false;
        QTest::newRow("empty, old") << QByteArray() << 3600 << true;
        // A writer killed between making its lock and writing its record leaves an empty lock
        // that no process keeps locked: taken over at once.
        QTest::newRow("empty, just made, no process keeps it") << QByteArray() << 0 << true;
        QTest::newRow("garbled, just made, no process keeps it") << QByteArray(40, '\0') << 0 << true;
        // One that a running process keeps locked by the system is that writer's, even empty.
        QTest::newRow("empty, kept by a running process") << QByteArray("kept empty") << 0 << false;
        QTest::newRow("garbled, old") << QByteArray(40, '\0') << 3600 << true;
        QTest::newRow("killed writer here") << QByteArray("killed") << 0 << true;
        QTest::newRow("running writer here") << QByteArray("running") << 0 << false;
    }
    void staleAndHeldLocks()
    {
        QFETCH(QByteArray, holder);
        QFETCH(int, age);
        QFETCH(bool, taken);
        TempDataRoot root;
        const QString path = TestFixture::writeCp932(root.file("set/NameCode.ini"), {QStringLiteral("東谷,佐藤,00010001")});
        const QString lockPath = SaveLock::pathFor(path);
        QCOMPARE(QFileInfo(lockPath).fileName(), QStringLiteral(".NameCode.ini.nolvari-lock"));
        SaveLock running(path);
        int kept = -1;
        const auto closeKept = qScopeGuard([&] {
            if (kept >= 0)
                ::close(kept);
        });
        if (holder == "killed") {
            const QString account = ChildProcess::run([&] {
                SaveLock lock(path);
                if (!lock.acquire(nullptr))
                    return QStringLiteral("not taken");
                std::raise(SIGKILL);
                return QStringLiteral("not killed");
            });
            QCOMPARE(account, QStringLiteral("the child was ended by signal %1").arg(SIGKILL));
            QVERIFY(QFileInfo::exists(lockPath));
        } else if (holder == "running") {
            QVERIFY(running.acquire(nullptr));
        } else if (holder == "kept empty") {
            TestFixture::writeBytes(lockPath, QByteArray());
            kept = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CLOEXEC);
            struct flock request = {};
            request.l_type = F_WRLCK;
            request.l_whence = SEEK_SET;
            QCOMPARE(::fcntl(kept, F_OFD_SETLK, &request), 0);
        } else {
            TestFixture::writeBytes(lockPath, holder);
            setAge(lockPath, age);
        }
        const QByteArray before = TestFixture::readBytes(path);
        QString error;
        const bool written = TextFile::writeBytes(path, "新しい内容", &error);
        QCOMPARE(written, taken);
        if (taken) {
            QCOMPARE(TestFixture::readBytes(path), QByteArray("新しい内容"));
            QVERIFY(!QFileInfo::exists(lockPath));
        } else {
            QCOMPARE(TestFixture::readBytes(path), before);
            QCOMPARE(error, SaveLock::busyText(path));
            QCOMPARE(error, QStringLiteral("ファイルを書き込めません: %1（ほかの画面かほかのパソコンが書き込み中です）").arg(path));
        }
        QCOMPARE(hiddenFiles(QFileInfo(path).absolutePath()).size(), taken ? 0 : 1);
    }

    // Another writer tries to change the file just after a save has compared it with what it
    // read and before the save's new content replaces it: it waits for the save's lock and is
    // refused with a message, so that no change reported as saved is written over. The other
    // writer is a register's update (read, change, write) or a chart's write of what it read.
    void noChangeBetweenCheckAndRename_data()
    {
        QTest::addColumn<bool>("update");
        QTest::newRow("register update") << true;
        QTest::newRow("write of what was read") << false;
    }
    void noChangeBetweenCheckAndRename()
    {
        QFETCH(bool, update);
        TempDataRoot root;
        const QString path = TestFixture::writeCp932(root.file("set/NameCode.ini"), {QStringLiteral("東谷,佐藤,00010001")});
        const TextFile ours = TextFile::read(path);
        QString other;
        TextFile::runBeforeNextReplace([&] {
            other = ChildProcess::run([&] {
                TextFile theirs = TextFile::read(path);
                const QString added = QStringLiteral("西谷,鈴木,00010002");
                QString error;
                if (update)
                    return theirs.update([&](QStringList& lines) { lines.append(added); }, &error) ? QStringLiteral("saved") : error;
                return theirs.writeBack(theirs.texts() << added, &error) ? QStringLiteral("saved") : error;
            });
        });
        QString error;
        QVERIFY2(TextFile::writeBytesOver(path, "ours", ours.stamp, &error) == TextFile::WriteStatus::Written,
                 qPrintable(error));
        QCOMPARE(other, SaveLock::busyText(path));
        QCOMPARE(TestFixture::readBytes(path), QByteArray("ours"));
    }

    // A removal goes only while the file holds what was asked about, checked under its lock: a
    // file written or removed since is left as it is and named; nothing asked about and nothing
    // there is no failure; the lock goes with the removal.
    void removalTakesOnlyWhatWasAskedAbout_data()
    {
        QTest::addColumn<QByteArray>("asked");   // empty: no file when asked
        QTest::addColumn<QByteArray>("now");     // empty: no file now
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("why");
        using W = TextFile::WriteStatus;
        QTest::newRow("as asked") << QByteArray("a\r\n") << QByteArray("a\r\n") << int(W::Written) << QString();
        QTest::newRow("written since") << QByteArray("a\r\n") << QByteArray("a\r\nb\r\n") << int(W::Changed)
                                       << FileStamp::changedText("H7_00010001_1234_0.sxd", false);
        QTest::newRow("removed since") << QByteArray("a\r\n") << QByteArray() << int(W::Changed)
                                       << FileStamp::changedText("H7_00010001_1234_0.sxd", true);
        QTest::newRow("made since") << QByteArray() << QByteArray("a\r\n") << int(W::Changed)
                                    << FileStamp::changedText("H7_00010001_1234_0.sxd", false);
        QTest::newRow("none then, none now") << QByteArray() << QByteArray() << int(W::Written) << QString();
    }
    void removalTakesOnlyWhatWasAskedAbout()
    {
        QFETCH(QByteArray, asked);
        QFETCH(QByteArray, now);
        QFETCH(int, status);
        QFETCH(QString, why);
        TempDataRoot root;
        const QString path = root.file("H7/H7_00010001_1234_0.sxd");
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        const FileStamp stamp = asked.isEmpty() ? FileStamp() : FileStamp::of(asked);
        if (!now.isEmpty())
            TestFixture::writeBytes(path, now);
        QString error;
        QCOMPARE(int(FileSakujyo::removeOver(path, stamp, &error, "H7_00010001_1234_0.sxd")), status);
        QCOMPARE(error, why);
        const bool kept = status != int(TextFile::WriteStatus::Written) && !now.isEmpty();
        QCOMPARE(QFileInfo::exists(path), kept);
        if (kept)
            QCOMPARE(TestFixture::readBytes(path), now);
        QCOMPARE(hiddenFiles(QFileInfo(path).absolutePath()), QStringList());
    }

    // A read that failed says that it failed and why; a file whose entry is missing for a
    // moment (as on a FUSE folder while another writer replaces it) is read all the same.
    void readFailuresAreNamed_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("reason");
        QTest::newRow("device error") << EIO << 1 << QStringLiteral("ドライブの読み書きでエラーが起きました");
        QTest::newRow("entry missing for a moment") << ENOENT << 2 << QString();
        QTest::newRow("entry missing though the file is there") << ENOENT << 9 << QStringLiteral("エラー番号 2");
        QTest::newRow("refused") << EACCES << 1 << QStringLiteral("読む権限がありません");
        QTest::newRow("another error") << ESTALE << 1 << QStringLiteral("エラー番号 %1").arg(ESTALE);
    }
    void readFailuresAreNamed()
    {
        QFETCH(int, code);
        QFETCH(int, count);
        QFETCH(QString, reason);
        TempDataRoot root;
        const QString path = TestFixture::writeCp932(root.file("set/NameCode.ini"), {QStringLiteral("東谷,佐藤,00010001")});
        TextFile::failNextReads(code, count);
        const TextFile file = TextFile::read(path);
        TextFile::failNextReads(0, 0);
        if (reason.isEmpty()) {
            QVERIFY2(file.ok(), qPrintable(file.errorText));
            QCOMPARE(file.texts(), QStringList{QStringLiteral("東谷,佐藤,00010001")});
            return;
        }
        QCOMPARE(file.status, TextFile::Status::ReadError);
        QCOMPARE(file.errorText, QStringLiteral("ファイルを読めません: %1（%2）").arg(path, reason));
    }

    // A save whose check of the file cannot read it says so, and why: it does not claim that the
    // file was changed or removed, and leaves it as it is.
    void checkThatCannotReadIsNamed()
    {
        TempDataRoot root;
        const QString path = TestFixture::writeCp932(root.file("H7/H7_00010001_1234_0.sxd"), {QStringLiteral("a")});
        const FileStamp asRead = TextFile::read(path).stamp;
        // Every read fails, as on a failing drive: the save's look whether the file holds its
        // content already, and its check under the lock.
        TextFile::failNextReads(EIO, 2);
        QString error;
        QCOMPARE(TextFile::writeBytesOver(path, "b", asRead, &error), TextFile::WriteStatus::Failed);
        QCOMPARE(error, QStringLiteral("ファイルを読めません: %1（ドライブの読み書きでエラーが起きました）").arg(path));
        QCOMPARE(TestFixture::readBytes(path), QByteArray("a\r\n"));
        QCOMPARE(hiddenFiles(QFileInfo(path).absolutePath()), QStringList());
    }

    // A write that fails names the reason the system gave.
    void writeIntoAFolderSaysWhy()
    {
        TempDataRoot root;
        const QString path = root.file("set/NameCode.ini");
        QVERIFY(QDir().mkpath(path));
        QString error;
        QVERIFY(!TextFile::writeBytes(path, "a", &error));
        QCOMPARE(error, QStringLiteral("ファイルを書き込めません: %1（同じ名前のフォルダがあります）").arg(path));
        QCOMPARE(hiddenFiles(QFileInfo(path).absolutePath()), QStringList());
    }

    // What stands in the lock's place and is no lock: a symbolic link that leads to no file is
    // removed and the save goes on; a folder or a pipe stops the save at once with a message that
    // names the lock's place, and stays as it was.
    void whatIsNoLockInItsPlace_data()
    {
        QTest::addColumn<QString>("thing");
        QTest::addColumn<bool>("saved");
        QTest::newRow("link to nothing") << "link to nothing" << true;
        QTest::newRow("link in a circle") << "link in a circle" << true;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("pipe") << "pipe" << false;
    }
    void whatIsNoLockInItsPlace()
    {
        QFETCH(QString, thing);
        QFETCH(bool, saved);
        SaveLock::setWaitLimit(60000);
        TempDataRoot root;
        const QString path = TestFixture::writeCp932(root.file("set/NameCode.ini"), {QStringLiteral("東谷,佐藤,00010001")});
        const QByteArray lockPath = QFile::encodeName(SaveLock::pathFor(path));
        if (thing == "link to nothing")
            QCOMPARE(::symlink("/nonexistent/nolvari-test", lockPath.constData()), 0);
        else if (thing == "link in a circle")
            QCOMPARE(::symlink(lockPath.constData(), lockPath.constData()), 0);
        else if (thing == "folder")
            QVERIFY(QDir().mkdir(QFile::decodeName(lockPath)));
        else
            QCOMPARE(::mkfifo(lockPath.constData(), 0644), 0);
        QString error;
        QCOMPARE(TextFile::writeBytes(path, "新しい内容", &error), saved);
        struct stat entry = {};
        if (saved) {
            QCOMPARE(TestFixture::readBytes(path), QByteArray("新しい内容"));
            QCOMPARE(::lstat(lockPath.constData(), &entry), -1);
            QCOMPARE(hiddenFiles(QFileInfo(path).absolutePath()), QStringList());
        } else {
            QCOMPARE(error, QStringLiteral("ファイルを書き込めません: %1（ロックファイルの場所にファイルでないものがあります: %2）")
                                .arg(path, QFile::decodeName(lockPath)));
            QCOMPARE(::lstat(lockPath.constData(), &entry), 0);
            QCOMPARE(TestFixture::readCp932(path), QStringList{QStringLiteral("東谷,佐藤,00010001")});
        }
    }

    // A pipe named like a chart or a register is no file: its reading says so, and is not taken
    // for an empty or a damaged file.
    void pipeNamedLikeAFileIsNoFile()
    {
        TempDataRoot root;
        const QString chart = root.file("H7/H7_00010001_1234_0.sxd");
        QVERIFY(QDir().mkpath(QFileInfo(chart).absolutePath()));
        QCOMPARE(::mkfifo(QFile::encodeName(chart).constData(), 0644), 0);
        const KarteFile karte = KarteFile::read(chart);
        QVERIFY(karte.unreadable);
        QCOMPARE(karte.errorText, QStringLiteral("ファイルを読めません: %1（ファイルではありません）").arg(chart));
        const TextFile text = TextFile::read(chart);
        QCOMPARE(text.status, TextFile::Status::ReadError);
        QCOMPARE(text.errorText, karte.errorText);
    }

    // What killed saves left in a folder (their temporary copies and the locks' own files, of
    // any file of the folder) goes at the next save into that folder; a file of the folder whose
    // save is under way keeps its own, and a person's copies stay.
    void nextSaveIntoAFolderClearsItsLeftovers()
    {
        TempDataRoot root;
        const QString path = TestFixture::writeCp932(root.file("Code/YakkaCode.ini"), {QStringLiteral("注あ'アンピシリン'1g1V'*'312''1'V")});
        const QString folder = QFileInfo(path).absolutePath();
        TestFixture::writeCp932(folder + QStringLiteral("/LenCode.ini"), {QStringLiteral("a")});
        TestFixture::writeCp932(folder + QStringLiteral("/SinryoCode1.ini"), {QStringLiteral("b")});
        const QStringList leftovers{".YakkaCode.ini.nolvari-save-Ab12Cd", ".LenCode.ini.nolvari-save-Zz99zz",
                                    ".LenCode.ini.nolvari-lock-xY34zW"};
        for (const QString& name : leftovers)
            TestFixture::writeBytes(folder + QLatin1Char('/') + name, "left by a killed save");
        TestFixture::writeBytes(folder + QStringLiteral("/.SinryoCode1.ini.nolvari-save-Qq11qq"), "being written");
        TestFixture::writeBytes(path + QStringLiteral(".backup"), "a person's copy");
        SaveLock underWay(folder + QStringLiteral("/SinryoCode1.ini"));
        QVERIFY(underWay.acquire(nullptr));
        QString error;
        QVERIFY2(TextFile::writeBytes(path, "新しい内容", &error), qPrintable(error));
        QCOMPARE(hiddenFiles(folder), (QStringList{".SinryoCode1.ini.nolvari-lock", ".SinryoCode1.ini.nolvari-save-Qq11qq"}));
        QCOMPARE(TestFixture::readBytes(path + QStringLiteral(".backup")), QByteArray("a person's copy"));
    }

    // While one save waits for another writer's lock, a save that starts meanwhile (a command or a
    // timer that the wait's event loop let through) is refused at once with the reason, whatever
    // file it saves and however it saves; the first save then writes its own content once the
    // lock comes free, and a save after the wait starts as ever.
    void saveStartedWhileAnotherWaitsIsRefused_data()
    {
        QTest::addColumn<bool>("sameFile");
        QTest::addColumn<bool>("update");
        QTest::newRow("same file, written whole") << true << false;
        QTest::newRow("same file, updated") << true << true;
        QTest::newRow("another file, written whole") << false << false;
        QTest::newRow("another file, updated") << false << true;
    }
    void saveStartedWhileAnotherWaitsIsRefused()
    {
        QFETCH(bool, sameFile);
        QFETCH(bool, update);
        SaveLock::setWaitLimit(60000);
        TempDataRoot root;
        const QString path = TestFixture::writeCp932(root.file("set/NameCode.ini"), {QStringLiteral("東谷,佐藤,00010001")});
        const QString other = TestFixture::writeCp932(root.file("set/TikuName.ini"), {QStringLiteral("東谷")});
        const QString second = sameFile ? path : other;
        const QByteArray otherBefore = TestFixture::readBytes(other);
        const FileStamp firstRead = TextFile::read(path).stamp;
        auto holder = std::make_unique<SaveLock>(path);
        QVERIFY(holder->acquire(nullptr));
        bool started = false;
        bool secondSaved = true;
        QString secondSaid;
        SaveLock::setWaiter([&](const QString&, int, int pauseMs) {
            // The second save's own wait, where it gets that far: the other writer ends.
            if (pauseMs < 0 || started) {
                holder.reset();
                return true;
            }
            started = true;
            const QString added = QStringLiteral("西谷,鈴木,00010002");
            TextFile reading = TextFile::read(second);
            secondSaved = update ? reading.update([&](QStringList& lines) { lines.append(added); }, &secondSaid)
                                 : reading.writeBack(reading.texts() << added, &secondSaid);
            holder.reset();
            return true;
        });
        QString error;
        QCOMPARE(TextFile::writeBytesOver(path, "first", firstRead, &error), TextFile::WriteStatus::Written);
        QVERIFY(started);
        QVERIFY(!secondSaved);
        QCOMPARE(secondSaid, SaveLock::otherWaitsText(second));
        QCOMPARE(secondSaid, QStringLiteral("ファイルを書き込めません: %1（先に始めた保存が、まだ書き込みを待っています）").arg(second));
        QCOMPARE(TestFixture::readBytes(path), QByteArray("first"));
        if (!sameFile)
            QCOMPARE(TestFixture::readBytes(other), otherBefore);
        QVERIFY2(TextFile::writeBytes(second, "after the wait", &error), qPrintable(error));
        QCOMPARE(TestFixture::readBytes(second), QByteArray("after the wait"));
    }

    // A save of one account finds the lock that a save of another account, killed, left with a
    // umask of 077: the lock is readable by the members of the file's group, who may write the
    // file, so it is seen to be left over and taken over, and the save is made.
    void otherAccountsLeftoverLockIsTakenOver()
    {
        if (::geteuid() != 0)
            QSKIP("the accounts of a shared folder are taken as root");
        TempDataRoot root;
        const QString path = sharedRegister(root, memberA, 0660);
        const QString killed = asAccount(memberA, [&] {
            SaveLock lock(path);
            if (!lock.acquire(nullptr))
                return QStringLiteral("not taken");
            std::raise(SIGKILL);
            return QStringLiteral("not killed");
        });
        QCOMPARE(killed, QStringLiteral("the child was ended by signal %1").arg(SIGKILL));
        QVERIFY(QFileInfo::exists(SaveLock::pathFor(path)));
        const QString account = asAccount(memberB, [&] {
            return savedAndPauses([&](QString* error) { return TextFile::writeBytes(path, "B's content", error); });
        });
        QCOMPARE(account.section(QStringLiteral(" | "), 0, 0), QStringLiteral("saved"));
        QCOMPARE(TestFixture::readBytes(path), QByteArray("B's content"));
        QVERIFY(!QFileInfo::exists(SaveLock::pathFor(path)));
    }

    // A lock that this writer cannot read (an earlier version's, kept to its maker by a umask of
    // 077, or one of an account that may not write the file) is named for what it is, with what
    // to do: at once when it is older than any save, after the wait when it was made lately (it
    // may be a save under way). The file stays as it was.
    void unreadableLockIsNamed_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<QString>("waited");
        QTest::newRow("made lately") << 0 << "yes";
        QTest::newRow("made an hour ago") << 3600 << "no";
    }
    void unreadableLockIsNamed()
    {
        QFETCH(int, age);
        QFETCH(QString, waited);
        TempDataRoot root;
        const bool asRoot = ::geteuid() == 0;
        const QString path = asRoot ? sharedRegister(root, memberA, 0660)
                                    : TestFixture::writeCp932(root.file("set/NameCode.ini"), {QStringLiteral("東谷,佐藤,00010001")});
        const QByteArray before = TestFixture::readBytes(path);
        const QString lockPath = SaveLock::pathFor(path);
        TestFixture::writeBytes(lockPath, "4242\nanother-machine\n0f1e2d3c-boot\n5eed\n");
        setAge(lockPath, age);
        const QByteArray lock = QFile::encodeName(lockPath);
        // Without root, this user's own lock of mode 000 cannot be read either.
        QVERIFY(asRoot ? ::chown(lock.constData(), outsider, outsider) == 0 && ::chmod(lock.constData(), 0600) == 0
                       : ::chmod(lock.constData(), 0) == 0);
        const QString account = asAccount(memberB, [&] {
            return savedAndPauses([&](QString* error) { return TextFile::writeBytes(path, "B's content", error); });
        });
        QCOMPARE(account, SaveLock::unreadableText(path) + QStringLiteral(" | waited: ") + waited);
        QCOMPARE(account.section(QStringLiteral(" | "), 0, 0),
                 QStringLiteral("ファイルを書き込めません: %1（ロックファイルを読む権限がありません: %2。ほかに書き込み中の画面や"
                                "パソコンがなければ、このロックファイルを削除してください）")
                     .arg(path, lockPath));
        QCOMPARE(TestFixture::readBytes(path), before);
    }

    // A save keeps the file's group and mode, so that the other members of the group read (and
    // write) it as before: the owner saves a register of mode 640, a member of the group one of
    // mode 660; each save makes a file of the saver's own group, given the file's where it
    // belongs to that group.
    void saveKeepsTheGroupAndMode_data()
    {
        QTest::addColumn<uint>("saver");
        QTest::addColumn<uint>("mode");
        QTest::newRow("the owner, 640") << uint(memberA) << 0640u;
        QTest::newRow("a member, 660") << uint(memberB) << 0660u;
    }
    void saveKeepsTheGroupAndMode()
    {
        QFETCH(uint, saver);
        QFETCH(uint, mode);
        if (::geteuid() != 0)
            QSKIP("the accounts of a shared folder are taken as root");
        TempDataRoot root;
        const QString path = sharedRegister(root, memberA, mode);
        const QString saved = asAccount(saver, [&] {
            QString error;
            TextFile reading = TextFile::read(path);
            return reading.update([](QStringList& lines) { lines.append(QStringLiteral("西谷,鈴木,00010002")); }, &error)
                       ? QStringLiteral("saved")
                       : error;
        });
        QCOMPARE(saved, QStringLiteral("saved"));
        struct stat info = {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        QCOMPARE(uint(info.st_gid), uint(sharingGroup));
        QCOMPARE(uint(info.st_mode & 07777), mode);
        const QString read = asAccount(memberC, [&] {
            const TextFile reading = TextFile::read(path);
            return reading.ok() ? reading.texts().join(QLatin1Char('/')) : reading.errorText;
        });
        QCOMPARE(read, QStringLiteral("東谷,佐藤,00010001/西谷,鈴木,00010002"));
    }

    // In a folder that accounts share (its group writes it, set-group), with the usual umask 022:
    // a chart one account makes takes the group's write bit, as its lock takes the read bit, so
    // that another account of the group saves its episodes; so does a register made anew, and the
    // year's folder that a chart's creation makes. A folder the group may not write gives it none.
    void newFilesTakeTheGroupsWriteBit_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<uint>("folderMode");
        QTest::addColumn<uint>("umask");
        QTest::addColumn<QString>("chartMode");
        QTest::addColumn<QString>("saved");
        QTest::newRow("year's folder, umask 022") << "H7" << 02770u << 022u << "0664" << "saved";
        QTest::newRow("year's folder, umask 077") << "H7" << 02770u << 077u << "0660" << "saved";
        QTest::newRow("year's folder made with its first chart") << "H8" << 02770u << 022u << "0664" << "saved";
        QTest::newRow("folder of its maker alone") << "H7" << 02755u << 022u << "0644" << "refused";
    }
    void newFilesTakeTheGroupsWriteBit()
    {
        QFETCH(QString, folder);
        QFETCH(uint, folderMode);
        QFETCH(uint, umask);
        QFETCH(QString, chartMode);
        QFETCH(QString, saved);
        if (::geteuid() != 0)
            QSKIP("the accounts of a shared folder are taken as root");
        TempDataRoot root;
        // The data folder itself is shared; H8, the new year's folder, is not there yet. A folder
        // the group may not write is its maker's own.
        sharedFolder(root, QString(), 02770);
        const uid_t owner = folderMode & S_IWGRP ? 0 : memberA;
        const QString chartFolder = folder == "H8" ? root.path() + "/H8" : sharedFolder(root, folder, folderMode, owner);
        const QString name = QStringLiteral("H7_00010001_1234_0.sxd");
        const QString path = chartFolder + QLatin1Char('/') + name;
        QCOMPARE(asAccount(memberA, [&] { return chartMade(chartFolder, name); }, umask), QStringLiteral("made"));
        QCOMPARE(modeAndGroup(path), chartMode + QStringLiteral(" %1").arg(sharingGroup));
        if (folder == "H8")
            QCOMPARE(modeAndGroup(chartFolder), QStringLiteral("2775 %1").arg(sharingGroup));
        const QString kariban = sharedFolder(root, "set", folderMode, owner) + "/Kariban.ini";
        QCOMPARE(asAccount(memberA, [&] {
            QString error;
            return TextFile::writeBytes(kariban, "100\r\n", &error) ? QStringLiteral("made") : error;
        }, umask), QStringLiteral("made"));
        QCOMPARE(modeAndGroup(kariban), chartMode + QStringLiteral(" %1").arg(sharingGroup));

        const QString other = asAccount(memberB, [&] { return episodeAdded(path); }, 022);
        QCOMPARE(other == QStringLiteral("saved"), saved == "saved");
        QCOMPARE(KarteFile::read(path).blockCount(), saved == "saved" ? 1 : 0);
    }

    // A lock left over on a file this account may not replace: the save says first what keeps it
    // from the file (the file is read-only, the folder is not this account's to write), at once,
    // rather than naming the lock to delete, after whose removal that reason would come all the
    // same. The file and the lock stay as they were.
    void decidingReasonBeforeALeftoverLock_data()
    {
        QTest::addColumn<bool>("readOnlyFile");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only file") << true << "読み取り専用のファイルです";
        QTest::newRow("folder not writable") << false << "フォルダに書き込む権限がありません";
    }
    void decidingReasonBeforeALeftoverLock()
    {
        QFETCH(bool, readOnlyFile);
        QFETCH(QString, reason);
        TempDataRoot root;
        const bool asRoot = ::geteuid() == 0;
        const QString path = asRoot ? sharedRegister(root, memberA, readOnlyFile ? 0640 : 0660)
                                    : TestFixture::writeCp932(root.file("set/NameCode.ini"), {QStringLiteral("東谷,佐藤,00010001")});
        const QByteArray before = TestFixture::readBytes(path);
        const QString lockPath = SaveLock::pathFor(path);
        TestFixture::writeBytes(lockPath, "4242\nanother-machine\n0f1e2d3c-boot\n5eed\n");
        setAge(lockPath, 3600);
        const QByteArray lock = QFile::encodeName(lockPath);
        const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
        QVERIFY(asRoot ? ::chown(lock.constData(), outsider, outsider) == 0 && ::chmod(lock.constData(), 0600) == 0
                       : ::chmod(lock.constData(), 0) == 0);
        if (readOnlyFile && !asRoot)
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0444) == 0);
        if (!readOnlyFile)
            QVERIFY(::chmod(folder.constData(), asRoot ? 0750 : 0555) == 0);
        const QString account = asAccount(memberB, [&] {
            return savedAndPauses([&](QString* error) { return TextFile::writeBytes(path, "B's content", error); });
        });
        ::chmod(folder.constData(), 0770);
        QCOMPARE(account, QStringLiteral("ファイルを書き込めません: %1（%2） | waited: no").arg(path, reason));
        QCOMPARE(TestFixture::readBytes(path), before);
        QVERIFY(QFileInfo::exists(lockPath));
    }

    // A save by an account outside the file's group (its owner, left out of the group) cannot
    // give the saved file that group: where the group's members may do more with the file than
    // the others, the save is refused and says why, and the file keeps its group; where they may
    // not, nobody loses anything and the save is made.
    void saveThatCannotKeepTheGroup_data()
    {
        QTest::addColumn<uint>("mode");
        QTest::addColumn<bool>("refused");
        QTest::newRow("660: the group writes it") << 0660u << true;
        QTest::newRow("640: the group reads it") << 0640u << true;
        QTest::newRow("644: the group no more than the others") << 0644u << false;
    }
    void saveThatCannotKeepTheGroup()
    {
        QFETCH(uint, mode);
        QFETCH(bool, refused);
        if (::geteuid() != 0)
            QSKIP("the accounts of a shared folder are taken as root");
        TempDataRoot root;
        const QString path = sharedRegister(root, outsider, mode);
        ::chmod(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), 0777);
        const QByteArray before = TestFixture::readBytes(path);
        const QString account = asAccount(outsider, [&] {
            QString error;
            return TextFile::writeBytes(path, "outsider's content", &error) ? QStringLiteral("saved") : error;
        });
        if (refused) {
            QCOMPARE(account, FileErrorText::groupNotKept(path, sharingGroup));
            QVERIFY(account.contains(QStringLiteral("グループを保てず")));
            QCOMPARE(TestFixture::readBytes(path), before);
            QCOMPARE(modeAndGroup(path), QStringLiteral("%1 %2").arg(mode, 4, 8, QLatin1Char('0')).arg(sharingGroup));
        } else {
            QCOMPARE(account, QStringLiteral("saved"));
            QCOMPARE(TestFixture::readBytes(path), QByteArray("outsider's content"));
        }
    }
};

NOLVARI_TEST(SaveLockTest)
#include "SaveLockTest.moc"
