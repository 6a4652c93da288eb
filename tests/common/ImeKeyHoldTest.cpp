#include "TestRegistry.h"

#include "ui/common/ImeKeyHold.h"

#include <QScopeGuard>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstring>

namespace {

// The events of a row: the press of Enter (⏎, waited for once it goes on, as a key that moves on
// in a box that takes the input method's words), its release (⏎'), a letter's press (k) and a
// window manager's close request (✕, each with a time of its own).
QByteArray keyHoldEvent(const QString& token, quint32 time)
{
    if (token == QStringLiteral("✕")) {
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE | 0x80;
        request.format = 32;
        request.sequence = 12;
        request.window = 7;
        request.type = 300;
        request.data.data32[0] = 301;
        request.data.data32[1] = time;
        return QByteArray(reinterpret_cast<const char*>(&request), int(sizeof request));
    }
    xcb_key_press_event_t key{};
    key.response_type = token == QStringLiteral("⏎'") ? XCB_KEY_RELEASE : XCB_KEY_PRESS;
    key.detail = token == QStringLiteral("k") ? 45 : 36;
    key.sequence = 12;
    key.time = time;
    return QByteArray(reinterpret_cast<const char*>(&key), int(sizeof key));
}

QString keyHoldToken(const QByteArray& event)
{
    const auto type = quint8(event.at(0)) & 0x7f;
    if (type == XCB_CLIENT_MESSAGE)
        return QStringLiteral("✕");
    if (type == XCB_KEY_RELEASE)
        return QStringLiteral("⏎'");
    return quint8(event.at(1)) == 45 ? QStringLiteral("k") : QStringLiteral("⏎");
}

} // namespace

// The hold's queue: the keys after a key that moves on, and a window manager's close request that
// comes meanwhile, wait until that key has acted, then go on in their order; the close request
// moves on too (the events after it wait until it has come back and acted). The X server marks
// every close request as sent: the one the hold handed over again is told by its bytes, whatever
// number the X server gave it, and a new one of the window manager waits behind it.
class ImeKeyHoldTest : public QObject
{
    Q_OBJECT

private slots:
    void closeRequestWaitsBehindTheKeys_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("handedAgain");
        // The steps: an event handed over; ! the key waited for has acted; ↩ the first event handed
        // over again comes back (marked as sent, numbered anew). Kept: each event's and each
        // return's verdict. Handed again: what each ! and ↩ handed over again, | between them.
        QTest::newRow("nothing held: the request goes on") << QStringLiteral("✕") << QStringLiteral("0") << QString();
        QTest::newRow("behind Enter, before a letter")
            << QStringLiteral("⏎ ⏎' ✕ k ! ↩ ↩ ↩") << QStringLiteral("0111000") << QStringLiteral("⏎' ✕||k|");
        QTest::newRow("a new request waits behind the one handed over again")
            << QStringLiteral("⏎ ✕ ! ✕ ↩ ↩") << QStringLiteral("01100") << QStringLiteral("✕|✕|");
    }
    void closeRequestWaitsBehindTheKeys()
    {
        QFETCH(QString, steps);
        QFETCH(QString, kept);
        QFETCH(QString, handedAgain);
        QList<QByteArray> onTheirWay;
        QStringList handed;
        ImeKeyHold::setReplay([&](const QByteArray& event) {
            onTheirWay << event;
            handed << keyHoldToken(event);
        });
        const auto unhooked = qScopeGuard([] { ImeKeyHold::setReplay({}); });
        ImeKeyHold hold(nullptr, 60000);
        QString verdicts;
        QStringList log;
        quint32 time = 1000;
        quint64 order = 0;
        for (const QString& step : steps.split(QLatin1Char(' '))) {
            handed.clear();
            if (step == QStringLiteral("!")) {
                hold.release(hold.awaited());
            } else if (step == QStringLiteral("↩")) {
                QVERIFY(!onTheirWay.isEmpty());
                QByteArray back = onTheirWay.takeFirst();
                back[0] = char(back.at(0) | 0x80);
                back[2] = char(77);
                const bool request = (quint8(back.at(0)) & 0x7f) == XCB_CLIENT_MESSAGE;
                verdicts += (request ? hold.keepsRequest(back.constData()) : hold.keeps(back.constData(), true)) ? u'1' : u'0';
            } else {
                const QByteArray event = keyHoldEvent(step, time += 100);
                const bool held = step == QStringLiteral("✕") ? hold.keepsRequest(event.constData()) : hold.keeps(event.constData(), false);
                verdicts += held ? u'1' : u'0';
                ++order;
                if (!held && step == QStringLiteral("⏎"))
                    hold.waitFor(order);
                continue;
            }
            QCoreApplication::processEvents();
            log << handed.join(QLatin1Char(' '));
        }
        QCOMPARE(verdicts, kept);
        QCOMPARE(log.join(QLatin1Char('|')), handedAgain);
    }
};

NOLVARI_TEST(ImeKeyHoldTest)
#include "ImeKeyHoldTest.moc"
