#include "DesktopSession.h"
#include "EntryTime.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include <QtTest>

#include <memory>

namespace {

// The session's program, to see it end.
class TojiruSession : public DesktopSession
{
public:
    // Whether the program has ended of itself (with exit code 0), waiting for it to.
    bool programEnded() const
    {
        return EntryTime::waitFor([this] { return program.state() == QProcess::NotRunning; })
               && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
    }
    bool programRuns() const { return program.state() == QProcess::Running; }

protected:
    // The session's bus library, which Qt's X11 platform loads, keeps a buffer to the program's
    // end: the leak check of a sanitized build leaves it out, and still fails the exit on a leak
    // of the program's own.
    QString writeSettings(const QString& home) override
    {
        QFile file(home + QStringLiteral("/lsan-suppressions.txt"));
        return file.open(QIODevice::WriteOnly) && file.write("leak:libdbus-1.so\n") > 0
                   ? QString()
                   : QStringLiteral("the leak check's suppressions cannot be written");
    }
    void addEnvironment(QProcessEnvironment& env) const override
    {
        const QString before = env.value(QStringLiteral("LSAN_OPTIONS"));
        env.insert(QStringLiteral("LSAN_OPTIONS"), (before.isEmpty() ? QString() : before + QLatin1Char(':'))
                                                       + QStringLiteral("suppressions=")
                                                       + dir.filePath(QStringLiteral("home/lsan-suppressions.txt")));
    }
};

} // namespace

// A window manager's close request (Alt+F4 under openbox, on an X server of the test's own) takes
// the road of the window's own close command: マスター登録, a window without title bar, stores a
// changed 医師名 as its 「メインメニューに戻る」 does, and stays with its message where that command
// refuses the name; the main menu asks 「終了してよろしいですか？」 as its 「終了」 does, and the program
// ends only at OK.
class TojiruLiveTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TojiruSession> session;
    QString startError;

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("NOLVARI_PROGRAM"))
            QFAIL("NOLVARI_PROGRAM names no program");
        session = std::make_unique<TojiruSession>();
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

    void masterFormStoresOrStays_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("stored") << QStringLiteral("Kanda Jiro") << QString();
        QTest::newRow("refused") << QStringLiteral("Kanda \"Jiro\"") << QStringLiteral("医師名に「\"」は使えません。");
    }
    void masterFormStoresOrStays()
    {
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QVERIFY2(startError.isEmpty(), qPrintable(startError));
        TojiruSession& s = *session;
        QCOMPARE(s.startProgram(), QString());
        const QString doctor = s.dataRoot() + QStringLiteral("/set/DoctorName.ini");
        const QByteArray before = TestFixture::readBytes(doctor);
        QVERIFY(s.click(QStringLiteral("MainForm"), QStringLiteral("マスター登録")));
        QVERIFY2(s.windowShows(QStringLiteral("MasterForm")), qPrintable(s.log()));
        QVERIFY(s.click(QStringLiteral("MasterForm"), QStringLiteral("獣医師名・その他")));
        QVERIFY(s.click(QStringLiteral("MasterForm"), QStringLiteral("J_InpTx0")));
        QVERIFY(s.focused(QStringLiteral("MasterForm"), QStringLiteral("J_InpTx0")));
        QVERIFY(s.key(QStringLiteral("ctrl+a")));
        QVERIFY(s.type(typed));
        QVERIFY(s.holds(QStringLiteral("MasterForm"), QStringLiteral("J_InpTx0"), typed));

        QVERIFY(s.key(QStringLiteral("alt+F4")));
        if (refusal.isEmpty()) {
            QVERIFY2(s.windowShows(QStringLiteral("MasterForm"), false), qPrintable(s.log()));
            QCOMPARE(TestFixture::readCp932(doctor).value(0), typed);
            QVERIFY(s.windowShows(QStringLiteral("MainForm")));
        } else {
            QVERIFY2(s.textShows(QStringLiteral("QMessageBox"), refusal), qPrintable(s.log()));
            QVERIFY(s.click(QStringLiteral("QMessageBox"), QStringLiteral("OK")));
            QVERIFY(s.windowShows(QStringLiteral("QMessageBox"), false));
            QVERIFY(s.windowShows(QStringLiteral("MasterForm")));
            QCOMPARE(s.text(QStringLiteral("MasterForm"), QStringLiteral("J_InpTx0")), typed);
            QCOMPARE(TestFixture::readBytes(doctor), before);
        }
        s.stopProgram();
    }

    void mainMenuAsksBeforeItEnds()
    {
        QVERIFY2(startError.isEmpty(), qPrintable(startError));
        TojiruSession& s = *session;
        QCOMPARE(s.startProgram(), QString());
        QVERIFY(s.key(QStringLiteral("alt+F4")));
        QVERIFY2(s.textShows(QStringLiteral("QMessageBox"), QStringLiteral("終了してよろしいですか？")), qPrintable(s.log()));
        QVERIFY(s.click(QStringLiteral("QMessageBox"), QStringLiteral("キャンセル")));
        QVERIFY(s.windowShows(QStringLiteral("QMessageBox"), false));
        QVERIFY(s.programRuns());
        QVERIFY(s.windowShows(QStringLiteral("MainForm")));

        QVERIFY(s.key(QStringLiteral("alt+F4")));
        QVERIFY2(s.textShows(QStringLiteral("QMessageBox"), QStringLiteral("終了してよろしいですか？")), qPrintable(s.log()));
        QVERIFY(s.click(QStringLiteral("QMessageBox"), QStringLiteral("OK")));
        QVERIFY2(s.programEnded(), qPrintable(s.log()));
    }

    void cleanupTestCase() { session.reset(); }
};

NOLVARI_TEST(TojiruLiveTest)
#include "TojiruLiveTest.moc"
