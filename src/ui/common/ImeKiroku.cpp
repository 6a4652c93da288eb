/*
 * Appends a line of text for each key, button or input method event to a file named by an
 * environment variable, and does nothing while that file is not open. The writers format their
 * event and pass it to line(), which puts the time before it; they share one record, made at the
 * first call.
 */
#include "ui/common/ImeKiroku.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <xcb/xcb.h>

namespace {
struct ImeKirokuFile
{
    ImeKirokuFile()
    {
        const QString path = qEnvironmentVariable("NOLVARI_IME_TRACE");
        if (!path.isEmpty()) {
            file.setFileName(path);
            // Unbuffered, so each line is handed to the system as it is written and the last ones
            // survive a crash. A failed open leaves the file closed, which on() reads as no
            // record.
            if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
                file.setFileName(QString());
        }
        clock.start();
        if (file.isOpen())
            file.write("record of process " + QByteArray::number(QCoreApplication::applicationPid()) + '\n');
    }
    QFile file;
    QElapsedTimer clock;
};

ImeKirokuFile& imeKirokuFile()
{
    // Made once, at the first call: the variable is read then, and the times count from then, not
    // from the program's start.
    static ImeKirokuFile record;
    return record;
}
} // namespace

bool ImeKiroku::on()
{
    return imeKirokuFile().file.isOpen();
}

void ImeKiroku::line(const QString& text)
{
    ImeKirokuFile& record = imeKirokuFile();
    if (!record.file.isOpen())
        return;
    // Nanoseconds become milliseconds with three decimals: 1234567 is written as 1.235.
    record.file.write(QString::number(record.clock.nsecsElapsed() / 1000000.0, 'f', 3).toUtf8() + ' ' + text.toUtf8() + '\n');
}

void ImeKiroku::xEvent(const void* event, bool sent)
{
    const auto* press = static_cast<const xcb_key_press_event_t*>(event);
    const auto type = press->response_type & 0x7f;
    // The range check also keeps the index into kinds within its four entries: the types run from
    // 2 to 5, so a button's release gives 5 - 2 = 3, "button-up".
    if (!on() || type < XCB_KEY_PRESS || type > XCB_BUTTON_RELEASE)
        return;
    const char* const kinds[] = {"press", "release", "button", "button-up"};
    line(QStringLiteral("x %1 code %2 time %3 state %4%5")
             .arg(QLatin1String(kinds[type - XCB_KEY_PRESS]))
             .arg(press->detail)
             .arg(press->time)
             .arg(press->state)
             .arg(sent ? " sent" : ""));
}

void ImeKiroku::hold(const QString& what, const QByteArray& event, const QString& standing)
{
    if (!on())
        return;
    // Reads the first two bytes, so the event must not be empty; quint8 keeps codes above 127 from
    // turning negative.
    line(QStringLiteral("hold %1 %2 code %3%4")
             .arg(what)
             .arg(quint8(event.at(0)) & 0x7f)
             .arg(quint8(event.at(1)))
             .arg(standing.isEmpty() ? QString() : QStringLiteral(" (") + standing + QLatin1Char(')')));
}

void ImeKiroku::key(const QObject* to, quint64 order, const QKeyEvent* key)
{
    if (!on())
        return;
    line(QStringLiteral("key %1 #%2 code %3 time %4 key %5 mods %6 text '%7'%8")
             .arg(name(to))
             .arg(order)
             .arg(key->nativeScanCode())
             .arg(key->timestamp())
             .arg(key->key(), 0, 16)
             .arg(int(key->modifiers()), 0, 16)
             .arg(key->text())
             .arg(key->spontaneous() ? "" : " sent"));
}

void ImeKiroku::word(const QObject* to, const QInputMethodEvent* event, bool own)
{
    if (!on())
        return;
    line(QStringLiteral("im %1 preedit '%2' commit '%3' replace %4%5")
             .arg(name(to), event->preeditString(), event->commitString())
             .arg(event->replacementLength())
             .arg(own ? " own" : ""));
}

QString ImeKiroku::name(const QObject* object)
{
    if (!object)
        return QStringLiteral("-");
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className()) : object->objectName();
}
