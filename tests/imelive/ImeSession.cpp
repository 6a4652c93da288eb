#include "ImeSession.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTest>

namespace {

// Waits up to seconds for check to hold, looking every tenth of a second; the processes' output
// and ends are read in between.
bool imeSessionWaitFor(int seconds, const std::function<bool()>& check)
{
    return QTest::qWaitFor(check, seconds * 1000);
}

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
    QStringList tools{QStringLiteral("dbus-daemon")};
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
                                           30, [&] { return QFile::exists(address); });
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
        if (!imeSessionWaitFor(60, [&] { return bus.state() == QProcess::NotRunning || runTool(QStringLiteral("fcitx5-remote"), {}, &state); })
            || bus.state() == QProcess::NotRunning)
            return QStringLiteral("fcitx5 does not answer: ") + state.trimmed() + QStringLiteral("; the session bus: ")
                   + processAccount(bus, 60);
        return QString();
    }
    // ibus-daemon alone, without the panel, settings service and emoji window of a desktop; it
    // ends when the test (its parent) ends. Its address is written under the session's home, where
    // the program's Qt and the ibus tool find it. mozc is made the engine of every box.
    const QString error = startService(daemon, QStringLiteral("ibus-daemon"),
                                       {QStringLiteral("--single"), QStringLiteral("--panel=disable"),
                                        QStringLiteral("--emoji-extension=disable"), QStringLiteral("--cache=none")},
                                       60, [&] {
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
    for (int attempt = 1; attempt <= 3; ++attempt) {
        if (type(romaji) && imeSessionWaitFor(10, [&] { return preedit(window, name) == word && text(window, name) == held; }))
            return true;
        if (attempt == 3 || !typeUndone(window, name, held))
            break;
    }
    qWarning().noquote() << "not in conversion in" << name << ":" << word << "\n" << log();
    return false;
}

// On a loaded machine the input method can take the keys before it has seen the box's focus, so
// that the letters, or the first of them, go in as typed, or the box has not got the focus yet:
// what went in is taken out (a preedit given up with Escape, the letters with BackSpace), the box
// clicked again at its end and the input method switched on, for the word to be typed again.
bool ImeSession::typeUndone(const QString& window, const QString& name, const QString& held) const
{
    if (!preedit(window, name).isEmpty()) {
        key(QStringLiteral("Escape"));
        if (!imeSessionWaitFor(10, [&] { return preedit(window, name).isEmpty(); }))
            return false;
    }
    const QString now = text(window, name);
    if (!now.startsWith(held))
        return false;
    for (qsizetype i = held.size(); i < now.size(); ++i)
        key(QStringLiteral("BackSpace"));
    return imeSessionWaitFor(10, [&] { return text(window, name) == held; }) && click(window, name) && focused(window, name)
           && key(QStringLiteral("ctrl+End")) && caretAtEnd(window, name) && inputMethodOn();
}

bool ImeSession::eraseInConversion(const QString& window, const QString& name, const QString& word) const
{
    const QString held = text(window, name);
    for (qsizetype i = 0; i < word.size(); ++i)
        key(QStringLiteral("BackSpace"));
    if (imeSessionWaitFor(10, [&] { return preedit(window, name).isEmpty() && text(window, name) == held; }))
        return true;
    qWarning().noquote() << "not erased in" << name << ":" << word << "\n" << log();
    return false;
}

bool ImeSession::inputMethodOn() const
{
    QString state;
    if (method == Method::Ibus)
        return runTool(QStringLiteral("ibus"), {QStringLiteral("engine")}, &state) && state.trimmed() == QStringLiteral("mozc-jp");
    return runTool(QStringLiteral("fcitx5-remote"), {QStringLiteral("-o")})
           && imeSessionWaitFor(10, [&] {
                  return runTool(QStringLiteral("fcitx5-remote"), {}, &state) && state.trimmed() == QStringLiteral("2");
              });
}
