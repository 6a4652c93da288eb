#include "EntryTime.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/SingleInstance.h"

#include <QSysInfo>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A lock file's lines as a program writes them: process id, program, host, machine id, boot id,
// the process's start in clock ticks after the boot, and since when (UTC).
QByteArray lockLines(qint64 pid, const QString& host, const QByteArray& machine, const QByteArray& boot,
                     qint64 startTicks = -1)
{
    return QByteArray::number(pid) + "\nnolvari\n" + host.toUtf8() + '\n' + machine + '\n' + boot + '\n'
           + QByteArray::number(startTicks) + "\n2025-06-20T01:15:00Z\n";
}

// A lock of this machine in its current boot.
QByteArray thisMachineLock(qint64 pid, qint64 startTicks = -1)
{
    return lockLines(pid, QSysInfo::machineHostName(), QSysInfo::machineUniqueId(), QSysInfo::bootUniqueId(), startTicks);
}

// A lock as the earlier versions wrote it: process id, program, host, machine id and boot id,
// without the process's start.
QByteArray earlierVersionLock(qint64 pid, const QString& program)
{
    return QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n'
           + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
}

// The lock file of the data root holding content, its folder taken for a shared or a local one.
QString placeLock(const QByteArray& content, bool shared)
{
    SingleInstance::setSharedOverride(shared);
    return TestFixture::writeBytes(SingleInstance::defaultLockPath(), content);
}

// The id of a process that has ended.
qint64 endedProcess()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// Another process that takes the lock and holds it until end(); it then ends without removing its
// lock file, as a program that crashed.
class LockHolder
{
public:
    explicit LockHolder(const QString& path)
    {
        int ready[2];
        if (pipe(ready) != 0 || pipe(release) != 0)
            return;
        pid = fork();
        if (pid == 0) {
            close(ready[0]);
            close(release[1]);
            SingleInstance instance(path);
            const char taken = instance.lock() == SingleInstance::Result::Locked ? 'L' : '-';
            if (write(ready[1], &taken, 1) != 1)
                _exit(1);
            char c;
            while (read(release[0], &c, 1) > 0) {
            }
            _exit(0);
        }
        close(ready[1]);
        close(release[0]);
        char taken = 0;
        locked = read(ready[0], &taken, 1) == 1 && taken == 'L';
        close(ready[0]);
    }
    ~LockHolder() { end(); }
    void end()
    {
        if (pid <= 0)
            return;
        close(release[1]);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }

    pid_t pid = -1;
    bool locked = false;

private:
    int release[2] = {-1, -1};
};

// A process that runs until the object ends: another program ("sleep"), or a copy of this one
// (a child of this process, which runs the same executable).
class RunningProcess
{
public:
    explicit RunningProcess(bool otherProgram)
    {
        pid = fork();
        if (pid == 0) {
            if (otherProgram)
                execlp("sleep", "sleep", "600", static_cast<char*>(nullptr));
            pause();
            _exit(0);
        }
        // The child is looked at once it runs the program it is to run, as long as the entry has time.
        const QString want = otherProgram ? QStringLiteral("sleep") : QString();
        while (!want.isEmpty() && EntryTime::remaining() > 0) {
            QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
            if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == want.toUtf8())
                break;
            usleep(10000);
        }
    }
    ~RunningProcess()
    {
        ::kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    pid_t pid = -1;
};

} // namespace

// The lock of the data folder: a lock that is shown stale is taken over, one whose holder runs is
// refused, one whose holder cannot be told from here is named and taken over only when asked.
class SingleInstanceTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }
    void cleanup() { SingleInstance::setSharedOverride(std::nullopt); }

    void staleLockIsTakenOver_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("shared");
        // What a power cut right after a start leaves: an empty or zero-filled file.
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("zero-filled") << QByteArray(512, '\0') << true;
        QTest::newRow("garbage") << QByteArray("\x8f\xfe\x01\x7fZ\xc3(\n\n\x01\x02") << true;
        QTest::newRow("zeros after a holder") << thisMachineLock(getpid()) + QByteArray(100, '\0') << true;
        QTest::newRow("process gone") << thisMachineLock(endedProcess()) << true;
        // The id of a process that ended, given since to another process (this one).
        QTest::newRow("process id reused") << thisMachineLock(getpid(), 1) << true;
        QTest::newRow("this machine before a restart") << lockLines(getpid(), QSysInfo::machineHostName(),
                                                                    QSysInfo::machineUniqueId(), "an-earlier-boot")
                                                       << false;
    }
    void staleLockIsTakenOver()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, shared);
        TempDataRoot root;
        const QString path = placeLock(content, shared);
        {
            SingleInstance instance(path);
            QCOMPARE(instance.lock(), SingleInstance::Result::Locked);
            QVERIFY(TestFixture::readBytes(path).startsWith(QByteArray::number(getpid()) + '\n'));
            SingleInstance second(path);
            QCOMPARE(second.lock(), SingleInstance::Result::Running);
        }
        QVERIFY(!QFileInfo::exists(path));
    }

    // A lock of an earlier version records no start of its process: a process of that number
    // that runs another program is no holder, one that runs this program is.
    void earlierVersionsLock_data()
    {
        QTest::addColumn<bool>("otherProgram");
        QTest::addColumn<int>("result");
        QTest::newRow("process number now another program's") << true << int(SingleInstance::Result::Locked);
        QTest::newRow("a copy of this program") << false << int(SingleInstance::Result::Running);
    }
    void earlierVersionsLock()
    {
        QFETCH(bool, otherProgram);
        QFETCH(int, result);
        TempDataRoot root;
        RunningProcess process(otherProgram);
        const QString path = placeLock(earlierVersionLock(process.pid, QStringLiteral("nolvari")), false);
        SingleInstance instance(path);
        QCOMPARE(int(instance.lock()), result);
        if (result == int(SingleInstance::Result::Locked))
            QVERIFY(TestFixture::readBytes(path).startsWith(QByteArray::number(getpid()) + '\n'));
        else
            QCOMPARE(instance.holder().pid, qint64(process.pid));
    }

    // A symbolic link in the lock's place that leads to no file is no program's lock: it is
    // replaced by this program's lock file.
    void danglingLinkIsTakenOver_data()
    {
        QTest::addColumn<QString>("leadsTo");
        QTest::newRow("to a removed file") << QStringLiteral("gone/.nolvari.lock");
        QTest::newRow("to itself") << QStringLiteral(".nolvari.lock");
    }
    void danglingLinkIsTakenOver()
    {
        QFETCH(QString, leadsTo);
        TempDataRoot root;
        SingleInstance::setSharedOverride(false);
        const QString path = SingleInstance::defaultLockPath();
        QVERIFY(QFile::link(leadsTo, path));
        SingleInstance instance(path);
        QCOMPARE(instance.lock(), SingleInstance::Result::Locked);
        QVERIFY(!QFileInfo(path).isSymLink());
        QVERIFY(TestFixture::readBytes(path).startsWith(QByteArray::number(getpid()) + '\n'));
    }

    void unprovenLockIsNamed_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("shared");
        QTest::addColumn<QString>("host");
        const QByteArray other = lockLines(4242, "uketuke-pc", "0123456789abcdef0123456789abcdef", "a-boot-of-it");
        QTest::newRow("another machine's") << other << false << "uketuke-pc";
        QTest::newRow("another machine's on a shared folder") << other << true << "uketuke-pc";
        // A machine cloned from this one, its name and machine id the same, in a boot of its own.
        QTest::newRow("a clone's on a shared folder")
            << lockLines(4242, QSysInfo::machineHostName(), QSysInfo::machineUniqueId(), "the-clone's-boot") << true
            << QSysInfo::machineHostName();
    }
    void unprovenLockIsNamed()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, shared);
        QFETCH(QString, host);
        TempDataRoot root;
        const QString path = placeLock(content, shared);
        SingleInstance instance(path);
        QCOMPARE(instance.lock(), SingleInstance::Result::Unproven);
        QCOMPARE(instance.holder().host, host);
        QCOMPARE(instance.holder().pid, qint64(4242));
        QCOMPARE(instance.holder().since, QDateTime(QDate(2025, 6, 20), QTime(1, 15), Qt::UTC));
        QCOMPARE(TestFixture::readBytes(path), content);
        // While a person decides, no other start takes it.
        SingleInstance meanwhile(path);
        QCOMPARE(meanwhile.lock(), SingleInstance::Result::Running);
        QCOMPARE(instance.takeOver(), SingleInstance::Result::Locked);
        QVERIFY(TestFixture::readBytes(path).startsWith(QByteArray::number(getpid()) + '\n'));
    }

    // A running program keeps its lock file locked by the system: whatever the file says (here that
    // its holder is a process that ended, or a clone's from before a restart), its lock is refused;
    // once it has crashed, its lock is taken over.
    void runningHolderKeepsItsLock_data()
    {
        QTest::addColumn<QByteArray>("rewritten");
        QTest::newRow("as written") << QByteArray();
        QTest::newRow("naming a process that ended") << thisMachineLock(endedProcess());
        QTest::newRow("naming a clone's boot")
            << lockLines(4242, QSysInfo::machineHostName(), QSysInfo::machineUniqueId(), "the-clone's-boot");
    }
    void runningHolderKeepsItsLock()
    {
        QFETCH(QByteArray, rewritten);
        TempDataRoot root;
        SingleInstance::setSharedOverride(true);
        const QString path = SingleInstance::defaultLockPath();
        LockHolder holder(path);
        QVERIFY(holder.locked);
        if (!rewritten.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
            file.write(rewritten);
        }
        SingleInstance instance(path);
        QCOMPARE(instance.lock(), SingleInstance::Result::Running);
        if (rewritten.isEmpty()) {
            QCOMPARE(instance.holder().pid, qint64(holder.pid));
            QCOMPARE(instance.holder().host, QSysInfo::machineHostName());
        }
        QCOMPARE(instance.takeOver(), SingleInstance::Result::Running);
        holder.end();
        if (rewritten.isEmpty())
            QCOMPARE(instance.lock(), SingleInstance::Result::Locked);
    }
};

NOLVARI_TEST(SingleInstanceTest)
#include "SingleInstanceTest.moc"
