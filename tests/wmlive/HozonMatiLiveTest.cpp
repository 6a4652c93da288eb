#include "DesktopSession.h"
#include "EntryTime.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteFile.h"
#include "core/common/SaveLock.h"

#include <QSysInfo>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How the person ends the wait: its button, the title bar's close button, Alt+F4.
enum class MatiEnd { Yameru, CloseButton, AltF4 };

// Another writer's save lock on a file, as a program on another machine holds it while it
// writes: its record, kept locked by the system, readable by the session's user, until released.
class OtherWritersLock
{
public:
    explicit OtherWritersLock(const QString& target) : path(QFile::encodeName(SaveLock::pathFor(target)))
    {
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        const QByteArray record = QByteArray::number(::getpid()) + '\n' + QSysInfo::machineHostName().toUtf8() + '\n'
                                  + QSysInfo::bootUniqueId() + "\nfeed\n";
        struct flock request = {};
        request.l_type = F_WRLCK;
        request.l_whence = SEEK_SET;
        held = fd >= 0 && ::write(fd, record.constData(), size_t(record.size())) == record.size()
               && ::fchmod(fd, 0644) == 0 && ::fcntl(fd, F_OFD_SETLK, &request) == 0;
    }
    ~OtherWritersLock() { release(); }
    OtherWritersLock(const OtherWritersLock&) = delete;
    OtherWritersLock& operator=(const OtherWritersLock&) = delete;
    bool isHeld() const { return held; }
    void release()
    {
        if (fd < 0)
            return;
        ::unlink(path.constData());
        ::close(fd);
        fd = -1;
    }

private:
    QByteArray path;
    int fd = -1;
    bool held = false;
};

} // namespace

Q_DECLARE_METATYPE(MatiEnd)

// The wait of a save for another writer's lock, in the program under a real window manager
// (openbox on an X server of the test's own): the chart editor's 終了 meets the lock, the wait
// window 「書き込み待ち」 opens, and the person ends the wait by its button 「待たずにやめる」, by the
// close button of its title bar or by Alt+F4. Each way gives the wait up at once: the save is
// refused with that reason (not after the wait's limit as a writer still busy), the chart stays
// as it was, the text typed stays in the editor, and 終了 once the other writer is done stores it.
class HozonMatiLiveTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DesktopSession> session;
    QString startError;

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("NOLVARI_PROGRAM"))
            QFAIL("NOLVARI_PROGRAM names no program");
        session = std::make_unique<DesktopSession>();
        startError = session->start();
        if (startError.isEmpty())
            startError = session->startWindowManager();
    }
    // A row that a wait before it took to the entry's end fails at once, leaving that end its time.
    void init()
    {
        if (EntryTime::remaining() == 0)
            QFAIL("the entry's time ran out before this row");
    }

    void closingTheWaitGivesItUp_data()
    {
        QTest::addColumn<MatiEnd>("end");
        QTest::newRow("待たずにやめる") << MatiEnd::Yameru;
        QTest::newRow("title bar's close button") << MatiEnd::CloseButton;
        QTest::newRow("Alt+F4") << MatiEnd::AltF4;
    }
    void closingTheWaitGivesItUp()
    {
        QFETCH(MatiEnd, end);
        QVERIFY2(startError.isEmpty(), qPrintable(startError));
        DesktopSession& s = *session;
        QCOMPARE(s.startProgram(), QString());
        const QString chart = s.dataRoot() + QLatin1Char('/') + QLatin1String(DesktopSession::sampleChart);
        const QString rinkoku = KarteFile::read(chart).episodeAt(2).data2().Rinkoku;
        QVERIFY(s.openSampleFarmer());
        QVERIFY(s.openSampleChart());
        QVERIFY(s.click(QStringLiteral("NewInputForm"), QStringLiteral("RinkokuTx")));
        QVERIFY(s.focused(QStringLiteral("NewInputForm"), QStringLiteral("RinkokuTx")));
        QVERIFY(s.key(QStringLiteral("ctrl+End")));
        QVERIFY(s.caretAtEnd(QStringLiteral("NewInputForm"), QStringLiteral("RinkokuTx")));
        QVERIFY(s.type(QStringLiteral("abc")));
        QVERIFY(s.holds(QStringLiteral("NewInputForm"), QStringLiteral("RinkokuTx"), rinkoku + QStringLiteral("abc")));
        const QByteArray before = TestFixture::readBytes(chart);

        OtherWritersLock other(chart);
        QVERIFY(other.isHeld());
        QVERIFY(s.click(QStringLiteral("NewInputForm"), QStringLiteral("CmdGd0")));
        QVERIFY2(s.windowShows(QStringLiteral("HozonMatiForm")), qPrintable(s.log()));
        switch (end) {
        case MatiEnd::Yameru:
            QVERIFY(s.click(QStringLiteral("HozonMatiForm"), QStringLiteral("YameruCmd")));
            break;
        case MatiEnd::CloseButton: {
            const QPoint close = s.closeButtonOf(QStringLiteral("HozonMatiForm"));
            QVERIFY2(!close.isNull(), "the wait window shows no title bar");
            QVERIFY(s.clickAt(close));
            break;
        }
        case MatiEnd::AltF4:
            QVERIFY(s.key(QStringLiteral("alt+F4")));
            break;
        }
        // The message that the wait was given up, while the other writer still holds its lock:
        // not the one of a wait that ran out.
        QVERIFY2(s.textShows(QStringLiteral("QMessageBox"), QStringLiteral("書き込み中のため、待つのをやめました")),
                 qPrintable(s.log()));
        QVERIFY(s.windowShows(QStringLiteral("HozonMatiForm"), false));
        QCOMPARE(TestFixture::readBytes(chart), before);
        QVERIFY(s.click(QStringLiteral("QMessageBox"), QStringLiteral("OK")));
        QVERIFY(s.windowShows(QStringLiteral("QMessageBox"), false));
        QCOMPARE(s.text(QStringLiteral("NewInputForm"), QStringLiteral("RinkokuTx")), rinkoku + QStringLiteral("abc"));

        other.release();
        QVERIFY(s.click(QStringLiteral("NewInputForm"), QStringLiteral("CmdGd0")));
        QVERIFY2(s.windowShows(QStringLiteral("NewInputForm"), false), qPrintable(s.log()));
        QCOMPARE(KarteFile::read(chart).episodeAt(2).data2().Rinkoku, rinkoku + QStringLiteral("abc"));
        s.stopProgram();
    }

    void cleanupTestCase() { session.reset(); }
};

NOLVARI_TEST(HozonMatiLiveTest)
#include "HozonMatiLiveTest.moc"
