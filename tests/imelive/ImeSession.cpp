#include "ImeSession.h"

#include "EntryTime.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLibraryInfo>
#include <QTest>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace {

bool imeSessionWrite(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// fcitx5 with the US keyboard and mozc, one input state for the whole session, so that the state
// switched on once holds in every box and window.
bool imeSessionFcitx5Settings(const QString& home)
{
    return imeSessionWrite(home + QStringLiteral("/.config/fcitx5/profile"),
                     "[Groups/0]\nName=Default\nDefault Layout=us\nDefaultIM=mozc\n\n"
                     "[Groups/0/Items/0]\nName=keyboard-us\nLayout=\n\n"
                     "[Groups/0/Items/1]\nName=mozc\nLayout=\n\n[GroupOrder]\n0=Default\n")
           && imeSessionWrite(home + QStringLiteral("/.config/fcitx5/config"), "[Behavior]\nShareInputState=All\n");
}

// ibus's mozc engine, on (hiragana) in every new box as a person switches it on.
bool imeSessionIbusSettings(const QString& home)
{
    return imeSessionWrite(home + QStringLiteral("/.config/mozc/ibus_config.textproto"),
                     "engines {\n  name : \"mozc-jp\"\n  longname : \"Mozc\"\n  layout : \"default\"\n"
                     "  layout_variant : \"\"\n  layout_option : \"\"\n  rank : 80\n}\nactive_on_launch: True\n");
}

// The times the process's main thread has waited of its own accord (for a reply, for work, or
// stopped), as the kernel counts them; -1 when they cannot be read.
qint64 imeSessionWaits(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray name("voluntary_ctxt_switches:");
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().toLongLong();
    }
    return -1;
}

// Lets the stopped process run for 5 ms and then until it waits (on mozc's server, for work), a
// fifth of a second at most, and stops it again: its threads take up the questions that came, and
// it answers one or a few.
void imeSessionRunOnce(pid_t pid)
{
    using namespace std::chrono_literals;
    const auto until = std::chrono::steady_clock::now() + 200ms;
    ::kill(pid, SIGCONT);
    std::this_thread::sleep_for(5ms);
    const qint64 before = imeSessionWaits(pid);
    while (imeSessionWaits(pid) == before && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(100us);
    ::kill(pid, SIGSTOP);
}

} // namespace

QString ImeSession::name(Method method)
{
    return method == Method::Fcitx5 ? QStringLiteral("fcitx5") : QStringLiteral("ibus");
}

ImeSession::ImeSession(Method m) : method(m) {}

ImeSession::~ImeSession()
{
    stopAll();
}

QStringList ImeSession::needed() const
{
    const bool fcitx5 = method == Method::Fcitx5;
    const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforminputcontexts/")
                           + (fcitx5 ? QStringLiteral("libfcitx5platforminputcontextplugin.so")
                                     : QStringLiteral("libibusplatforminputcontextplugin.so"));
    // xset turns the X server's repeat of a held key on for a test that holds one.
    QStringList tools{QStringLiteral("dbus-daemon"), QStringLiteral("xset")};
    tools << (fcitx5 ? QStringList{QStringLiteral("fcitx5"), QStringLiteral("fcitx5-remote")}
                     : QStringList{QStringLiteral("ibus-daemon"), QStringLiteral("ibus")});
    tools << plugin
          << (fcitx5 ? QStringLiteral("/usr/share/fcitx5/addon/mozc.conf") : QStringLiteral("/usr/share/ibus/component/mozc.xml"));
    return tools;
}

QString ImeSession::writeSettings(const QString& home)
{
    return (method == Method::Fcitx5 ? imeSessionFcitx5Settings(home) : imeSessionIbusSettings(home))
               ? QString()
               : QStringLiteral("the input method's settings cannot be written");
}

void ImeSession::addEnvironment(QProcessEnvironment& env) const
{
    const QString im = method == Method::Fcitx5 ? QStringLiteral("fcitx") : QStringLiteral("ibus");
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("run/bus")));
    // ibus keeps its settings in memory, not in a settings service of the desktop.
    env.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    env.insert(QStringLiteral("QT_IM_MODULE"), im);
    env.insert(QStringLiteral("GTK_IM_MODULE"), im);
    env.insert(QStringLiteral("XMODIFIERS"), QStringLiteral("@im=") + im);
}

QString ImeSession::startServices()
{
    const QString address = dir.filePath(QStringLiteral("run/bus"));
    if (const QString error = startService(bus, QStringLiteral("dbus-daemon"),
                                           {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                            QStringLiteral("--address=unix:path=") + address},
                                           [&] { return QFile::exists(address); });
        !error.isEmpty())
        return QStringLiteral("the session bus does not start: ") + error;
    return startInputMethod();
}

QString ImeSession::startInputMethod()
{
    QString state;
    if (method == Method::Fcitx5) {
        // The bus starts fcitx5 (Debian's service file) at the first question put to it, with the
        // bus's environment; what fcitx5 prints goes to the bus's output.
        QElapsedTimer started;
        started.start();
        if (!EntryTime::waitFor([&] { return bus.state() == QProcess::NotRunning || runTool(QStringLiteral("fcitx5-remote"), {}, &state); })
            || bus.state() == QProcess::NotRunning)
            return QStringLiteral("fcitx5 does not answer: ") + state.trimmed() + QStringLiteral("; the session bus: ")
                   + processAccount(bus, int(started.elapsed() / 1000));
        return QString();
    }
    // ibus-daemon alone, without the panel, settings service and emoji window of a desktop; it
    // ends when the test (its parent) ends. Its address is written under the session's home, where
    // the program's Qt and the ibus tool find it. mozc is made the engine of every box.
    const QString error = startService(daemon, QStringLiteral("ibus-daemon"),
                                       {QStringLiteral("--single"), QStringLiteral("--panel=disable"),
                                        QStringLiteral("--emoji-extension=disable"), QStringLiteral("--cache=none")},
                                       [&] {
                                           runTool(QStringLiteral("ibus"), {QStringLiteral("engine"), QStringLiteral("mozc-jp")}, &state);
                                           return runTool(QStringLiteral("ibus"), {QStringLiteral("engine")}, &state)
                                                  && state.trimmed() == QStringLiteral("mozc-jp");
                                       });
    return error.isEmpty() ? QString() : QStringLiteral("ibus with mozc does not start: ") + state.trimmed() + QStringLiteral("; ") + error;
}

QString ImeSession::preedit(const QString& window, const QString& name) const
{
    const QStringList f = mapLine(window, name);
    return f.size() >= 10 ? f.at(9) : QString();
}

bool ImeSession::typeInConversion(const QString& window, const QString& name, const QString& romaji,
                                  const QString& word) const
{
    const QString held = text(window, name);
    while (EntryTime::remaining() > 0) {
        if (type(romaji) && converted(window, name, held, word))
            return true;
        if (!typeUndone(window, name, held))
            break;
    }
    qWarning().noquote() << "not in conversion in" << name << ":" << word << "\n" << log();
    return false;
}

// The input method shows each letter as it takes it: the wait goes on while what the box shows
// changes, and ends with the word in conversion, with letters gone in as typed, or when nothing
// has changed for half a minute (the keys went nowhere, or the input method is done with what it
// shows).
bool ImeSession::converted(const QString& window, const QString& name, const QString& held, const QString& word) const
{
    QString seen = preedit(window, name);
    QElapsedTimer unchanged;
    unchanged.start();
    EntryTime::waitFor([&] {
        const QString now = preedit(window, name);
        if (now != seen) {
            seen = now;
            unchanged.restart();
        }
        return now == word || text(window, name) != held || unchanged.elapsed() > 30000;
    });
    return preedit(window, name) == word && text(window, name) == held;
}

// On a loaded machine the input method can take the keys before it has seen the box's focus, so
// that the letters, or the first of them, go in as typed, or the box has not got the focus yet:
// what went in is taken out (a preedit given up with Escape, the letters with BackSpace), the box
// clicked again at its end and the input method switched on, for the word to be typed again.
bool ImeSession::typeUndone(const QString& window, const QString& name, const QString& held) const
{
    if (!preedit(window, name).isEmpty()) {
        key(QStringLiteral("Escape"));
        if (!EntryTime::waitFor([&] { return preedit(window, name).isEmpty(); }))
            return false;
    }
    const QString now = text(window, name);
    if (!now.startsWith(held))
        return false;
    for (qsizetype i = held.size(); i < now.size(); ++i)
        key(QStringLiteral("BackSpace"));
    return EntryTime::waitFor([&] { return text(window, name) == held; }) && click(window, name) && focused(window, name)
           && key(QStringLiteral("ctrl+End")) && caretAtEnd(window, name) && inputMethodOn();
}

bool ImeSession::eraseInConversion(const QString& window, const QString& name, const QString& word) const
{
    const QString held = text(window, name);
    for (qsizetype i = 0; i < word.size(); ++i)
        key(QStringLiteral("BackSpace"));
    if (EntryTime::waitFor([&] { return preedit(window, name).isEmpty() && text(window, name) == held; }))
        return true;
    qWarning().noquote() << "not erased in" << name << ":" << word << "\n" << log();
    return false;
}

bool ImeSession::inputMethodOn() const
{
    QString state;
    bool on = false;
    if (method == Method::Ibus) {
        on = runTool(QStringLiteral("ibus"), {QStringLiteral("engine")}, &state) && state.trimmed() == QStringLiteral("mozc-jp");
    } else {
        // Switched on, and asked again while it does not say so (fcitx5 busy, or started anew by
        // the bus after it ended).
        on = EntryTime::waitFor([&] {
            return runTool(QStringLiteral("fcitx5-remote"), {QStringLiteral("-o")}, &state)
                   && runTool(QStringLiteral("fcitx5-remote"), {}, &state) && state.trimmed() == QStringLiteral("2");
        });
    }
    if (!on)
        qWarning().noquote() << "the input method is not on:" << state.trimmed() << "\n" << log();
    return on;
}

bool ImeSession::whileInputMethodLags(const std::function<bool()>& steps, const std::function<bool()>& done) const
{
    const QString answering = method == Method::Fcitx5 ? QStringLiteral("fcitx5") : QStringLiteral("ibus-engine-mozc");
    pid_t pid = 0;
    for (const pid_t candidate : marked()) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(candidate));
        if (cmdline.open(QIODevice::ReadOnly) && QFileInfo(QFile::decodeName(cmdline.readAll().split('\0').value(0))).fileName() == answering)
            pid = candidate;
    }
    if (pid <= 0 || ::kill(pid, SIGSTOP) != 0) {
        qWarning().noquote() << answering << "not found among the session's processes";
        return false;
    }
    bool held = steps();
    if (held) {
        std::atomic<bool> over{false};
        std::thread lag([&over, pid] {
            using namespace std::chrono_literals;
            while (!over) {
                for (int slice = 0; slice < 60 && !over; ++slice)
                    std::this_thread::sleep_for(10ms);
                if (!over)
                    imeSessionRunOnce(pid);
            }
        });
        held = done();
        over = true;
        lag.join();
    }
    ::kill(pid, SIGCONT);
    return held;
}

bool ImeSession::readyToConvert(const QString& window, const QString& name) const
{
    return inputMethodOn() && typeInConversion(window, name, QStringLiteral("a"), QStringLiteral("あ"))
           && eraseInConversion(window, name, QStringLiteral("あ"));
}
