#include "DesktopSession.h"
#include "TestRegistry.h"

#include <QtTest>

namespace {

// A desktop session whose one service is a daemon that fails on purpose: it never says it is
// ready, and ends (or hangs) as its command says.
class BrokenServiceSession : public DesktopSession
{
public:
    BrokenServiceSession(const QString& program, const QStringList& arguments, int seconds)
        : program(program), arguments(arguments), seconds(seconds)
    {
    }
    ~BrokenServiceSession() override { stopAll(); }

protected:
    QString startServices() override
    {
        return QStringLiteral("the session bus does not start: ")
               + startService(daemon, program, arguments, [] { return false; }, seconds);
    }
    QList<QProcess*> services() override { return {&daemon}; }

private:
    QString program;
    QStringList arguments;
    int seconds;
    QProcess daemon;
};

} // namespace

// A service of a live test's session that does not start is named with how it ended and what it
// printed, whichever way it fails, so that a failed run on another machine tells its cause.
class ImeSessionStartTest : public QObject
{
    Q_OBJECT

private slots:
    void failedServiceIsNamedWithItsEndAndOutput_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QStringList>("told");
        const QString sh = QStringLiteral("sh");
        QTest::newRow("exit status") << sh << QStringList{"-c", "echo 'no bus here' >&2; echo 'said on output'; exit 3"} << 30
                                     << QStringList{"sh: it ended with exit status 3", "its error output: no bus here",
                                                    "its output: said on output"};
        QTest::newRow("signal") << sh << QStringList{"-c", "echo 'about to die' >&2; kill -9 $$"} << 30
                                << QStringList{"sh: it was ended by signal 9", "its error output: about to die"};
        QTest::newRow("silent") << sh << QStringList{"-c", "exit 1"} << 30
                                << QStringList{"sh: it ended with exit status 1; nothing on its error output"};
        QTest::newRow("never ready") << sh << QStringList{"-c", "echo 'still waiting' >&2; exec sleep 60"} << 2
                                     << QStringList{"sh: it still runs after 2 s", "its error output: still waiting"};
        QTest::newRow("not installed") << QStringLiteral("nolvari-no-such-daemon") << QStringList() << 30
                                       << QStringList{"nolvari-no-such-daemon: it did not start ("};
    }
    void failedServiceIsNamedWithItsEndAndOutput()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(int, seconds);
        QFETCH(QStringList, told);
        BrokenServiceSession session(program, arguments, seconds);
        const QString error = session.start();
        QVERIFY2(error.startsWith(QStringLiteral("the session bus does not start: ")), qPrintable(error));
        for (const QString& part : std::as_const(told))
            QVERIFY2(error.contains(part), qPrintable(error));
    }
};

NOLVARI_TEST(ImeSessionStartTest)
#include "ImeSessionStartTest.moc"
