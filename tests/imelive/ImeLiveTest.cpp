#include "ImeSession.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include <QtTest>

// The program as a clinic uses it under a desktop's Japanese input method (fcitx5 with mozc): a
// word typed in romaji and still being converted when a command is clicked, whatever the command
// opens or closes next, is stored once.
class ImeLiveTest : public QObject
{
    Q_OBJECT

    ImeSession session;

    // How many times word stands in the data file (CP932), read as the program wrote it.
    int countIn(const QString& file, const QString& word) const
    {
        return int(TestFixture::readCp932(session.dataRoot() + QLatin1Char('/') + file).join(QLatin1Char('\n')).count(word));
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("NOLVARI_PROGRAM"))
            QFAIL("NOLVARI_PROGRAM names no program");
        const QString error = session.start();
        if (!error.isEmpty())
            QFAIL(qPrintable(error));
    }

    // 畜主登録: the name still being converted when 登録 is clicked with the code empty; the message
    // box that says so is clicked away, the code typed, 登録 again: the register holds the name once,
    // and the box showed it once after the message.
    void farmerRegisterAfterTheMessage()
    {
        QCOMPARE(session.startProgram(), QString());
        QVERIFY(session.click(QString(), QStringLiteral("マスター登録")));
        QVERIFY(session.click(QString(), QStringLiteral("畜主登録")));
        QVERIFY(session.click(QString(), QStringLiteral("|東谷")));
        QVERIFY(session.click(QString(), QStringLiteral("inpTx9")));
        QVERIFY(session.inputMethodOn());
        QVERIFY(session.type(QStringLiteral("ya")));
        QVERIFY(session.key(QStringLiteral("Return")));
        QVERIFY(session.click(QString(), QStringLiteral("inpTx6")));
        QVERIFY(session.type(QStringLiteral("yamadajirou")));
        QVERIFY(session.click(QString(), QStringLiteral("登録")));
        QVERIFY(session.click(QStringLiteral("QMessageBox"), QStringLiteral("OK")));
        QVERIFY(session.windowShows(QStringLiteral("QMessageBox"), false));
        QCOMPARE(session.text(QStringLiteral("MasterForm"), QStringLiteral("inpTx6")), QStringLiteral("やまだじろう"));
        QVERIFY(session.click(QString(), QStringLiteral("inpTx7")));
        QVERIFY(session.type(QStringLiteral("00010009")));
        QVERIFY(session.click(QString(), QStringLiteral("登録")));
        QVERIFY(session.click(QString(), QStringLiteral("メインメニューに戻る")));
        QCOMPARE(countIn(QStringLiteral("set/NameCode.ini"), QStringLiteral("やまだじろう")), 1);
    }
};

NOLVARI_TEST(ImeLiveTest)
#include "ImeLiveTest.moc"
