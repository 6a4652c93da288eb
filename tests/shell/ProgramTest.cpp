#include "EntryTime.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/SingleInstance.h"

#include <QProcess>
#include <grp.h>
#include <unistd.h>
#include <QtTest>

// Starts the program itself, with message boxes answered automatically, for the start-ups that end.
class ProgramTest : public QObject
{
    Q_OBJECT

private:
    struct Run
    {
        int exitCode = -1;
        QString errors;
    };

    // unprivileged: run as the user "nobody" when the tests run as root, for whom no folder is
    // read-only.
    // The program on the data folder, its message boxes answered with their default buttons.
    static void startProgram(QProcess& process, const QString& dataRoot)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("NOLVARI_AUTO_ANSWER", "1");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
        process.start(qEnvironmentVariable("NOLVARI_PROGRAM"), {"--data-root", dataRoot});
    }

    static Run runProgram(const QString& dataRoot, bool unprivileged = false)
    {
        QProcess process;
        if (unprivileged && geteuid() == 0) {
            process.setChildProcessModifier([] {
                if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
                    _exit(99);
            });
        }
        startProgram(process, dataRoot);
        Run run;
        if (!process.waitForFinished(EntryTime::remaining())) {
            process.kill();
            process.waitForFinished();
            return run;
        }
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.errors = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

private slots:
    void init()
    {
        TestFixture::resetGlobals();
        if (qEnvironmentVariableIsEmpty("NOLVARI_PROGRAM"))
            QSKIP("NOLVARI_PROGRAM names no program");
    }

    void secondInstanceEnds()
    {
        TempDataRoot root;
        const QString dataRoot = TestFixture::copySample(root.path());
        SingleInstance first(dataRoot + "/.nolvari.lock");
        QVERIFY(first.tryLock());
        const Run run = runProgram(dataRoot);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains("重複起動はできません。"), qPrintable(run.errors));
    }

    // A lock left behind by a power cut right after a start does not stop the next start: the
    // program takes it over and goes on, here to the missing info.ini that ends it.
    void lockLeftBehindIsTakenOver_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("zero-filled") << QByteArray(512, '\0');
        QTest::newRow("garbage") << QByteArray("\x8f\xfe\x01\x7fZ\xc3(\n\n\x01");
    }
    void lockLeftBehindIsTakenOver()
    {
        QFETCH(QByteArray, content);
        TempDataRoot root;
        root.write("set/KiokuNendo.ini", {"7"});
        TestFixture::writeBytes(root.path() + "/.nolvari.lock", content);
        const Run run = runProgram(root.path());
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains("info.ini") && !run.errors.contains("重複起動"), qPrintable(run.errors));
    }

    // A running program holds its lock, and the refusal names it and the lock file; once it has
    // been killed, the next start takes its lock over.
    void runningProgramHoldsItsLockUntilKilled()
    {
        TempDataRoot root;
        const QString dataRoot = TestFixture::copySample(root.path());
        const QString lockPath = dataRoot + "/.nolvari.lock";
        QProcess first;
        startProgram(first, dataRoot);
        QVERIFY(first.waitForStarted(EntryTime::remaining()));
        const QByteArray firstPid = QByteArray::number(first.processId());
        QTRY_VERIFY_WITH_TIMEOUT(TestFixture::readBytes(lockPath).startsWith(firstPid + '\n'), EntryTime::remaining());
        const Run second = runProgram(dataRoot);
        QCOMPARE(second.exitCode, 1);
        QVERIFY2(second.errors.contains("重複起動はできません。") && second.errors.contains(lockPath)
                     && second.errors.contains("（プロセス " + firstPid + "）"),
                 qPrintable(second.errors));
        first.kill();
        QVERIFY(first.waitForFinished(EntryTime::remaining()));
        QVERIFY(TestFixture::readBytes(lockPath).startsWith(firstPid + '\n'));
        QVERIFY(QFile::remove(dataRoot + "/set/info.ini"));
        const Run third = runProgram(dataRoot);
        QCOMPARE(third.exitCode, 1);
        QVERIFY2(third.errors.contains("info.ini") && !third.errors.contains("重複起動"), qPrintable(third.errors));
    }

    // Another machine's lock is named with its holder, and kept unless a person removes it.
    void foreignLockIsNamedAndKept()
    {
        TempDataRoot root;
        const QString dataRoot = TestFixture::copySample(root.path());
        const QByteArray foreign = "4242\nnolvari\nuketuke-pc\n0123\na-boot-of-it\n-1\n2025-06-20T01:15:00Z\n";
        const QString lockPath = TestFixture::writeBytes(dataRoot + "/.nolvari.lock", foreign);
        const Run run = runProgram(dataRoot);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains(lockPath) && run.errors.contains("uketuke-pc")
                     && run.errors.contains("ロックファイルを削除して起動しますか？"),
                 qPrintable(run.errors));
        QCOMPARE(TestFixture::readBytes(lockPath), foreign);
    }

    void missingDataRootIsReportedAndNotMade()
    {
        TempDataRoot root;
        const QString missing = root.path() + "/typo/Nolvari";
        const Run run = runProgram(missing);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains("データフォルダがありません") && run.errors.contains(missing),
                 qPrintable(run.errors));
        QVERIFY(!QFileInfo::exists(root.path() + "/typo"));
    }

    // A folder the program cannot write is not taken for a second instance.
    // A data folder this user may not write opens to be looked at: the start names it once, says
    // that saving is not possible, and the program runs on (it is ended here).
    void readOnlyDataRootOpensForLooking()
    {
        TempDataRoot root;
        const QString dataRoot = TestFixture::copySample(root.path());
        QVERIFY(QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                       | QFile::ReadOther | QFile::ExeOther));
        QVERIFY(QFile::setPermissions(dataRoot, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                    | QFile::ExeOther));
        const auto restore = qScopeGuard([&] { QFile::setPermissions(dataRoot, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
        QProcess process;
        if (geteuid() == 0) {
            process.setChildProcessModifier([] {
                if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
                    _exit(99);
            });
        }
        startProgram(process, dataRoot);
        QString errors;
        const QString told = QStringLiteral("データを見ることと印刷することはできますが、保存はできません。");
        QTRY_VERIFY_WITH_TIMEOUT((errors += QString::fromUtf8(process.readAllStandardError())).contains(told), EntryTime::remaining());
        // The start goes on past the message: the program is still running a moment later.
        QVERIFY(!process.waitForFinished(3000));
        errors += QString::fromUtf8(process.readAllStandardError());
        process.kill();
        process.waitForFinished();
        QVERIFY2(errors.contains("データフォルダに書き込めません") && errors.contains(dataRoot), qPrintable(errors));
        QCOMPARE(errors.count(told), 1);
        QVERIFY2(!errors.contains("重複起動"), qPrintable(errors));
        QVERIFY(!QFileInfo::exists(dataRoot + "/.nolvari.lock"));
    }

    void missingInfoFileNamesTheFile()
    {
        TempDataRoot root;
        root.write("set/KiokuNendo.ini", {"7"});
        const Run run = runProgram(root.path());
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains("info.ini"), qPrintable(run.errors));
    }
};

NOLVARI_TEST(ProgramTest)
#include "ProgramTest.moc"
