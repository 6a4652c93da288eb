#include "ImeSession.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The ordinary user the session runs as when the test runs as root; made by the test.
const char* const imeSessionUser = "nolvari-imetest";

// Waits up to seconds for check to hold, looking every tenth of a second; the processes' output
// and ends are read in between.
bool imeSessionWaitFor(int seconds, const std::function<bool()>& check)
{
    return QTest::qWaitFor(check, seconds * 1000);
}

// A keystroke's and a click's effect passes through the X server, the input method and the
// program's event loop: a short pause lets it land before the next one.
void imeSessionSettle()
{
    QTest::qWait(400);
}

// A line of the control map names the control: its object name or its text is name, or both are
// (name "object|text", as for an item of a list).
bool controlNamed(const QStringList& fields, const QString& name)
{
    const qsizetype bar = name.indexOf(QLatin1Char('|'));
    if (bar >= 0)
        return fields.at(2) == name.left(bar) && fields.at(3) == name.mid(bar + 1);
    return fields.at(2) == name || fields.at(3) == name;
}

} // namespace

ImeSession::~ImeSession()
{
    stopAll();
}

QString ImeSession::makeUser()
{
    if (geteuid() != 0)
        return QString();
    asUser = true;
    if (!getpwnam(imeSessionUser)) {
        QProcess add;
        add.setProcessChannelMode(QProcess::MergedChannels);
        add.start(QStringLiteral("useradd"), {QStringLiteral("--system"), QStringLiteral("--no-create-home"),
                                             QStringLiteral("--shell"), QStringLiteral("/usr/sbin/nologin"),
                                             QString::fromLatin1(imeSessionUser)});
        if (!add.waitForFinished(30000) || add.exitCode() != 0)
            return QStringLiteral("the test's user cannot be made: ") + QString::fromLocal8Bit(add.readAll());
    }
    const passwd* user = getpwnam(imeSessionUser);
    if (!user)
        return QStringLiteral("the test's user does not exist");
    uid = user->pw_uid;
    gid = user->pw_gid;
    return QString();
}

// fcitx5 with the US keyboard and mozc, one input state for the whole session, so that the state
// switched on once holds in every box and window.
QString ImeSession::writeSettings()
{
    const QString config = dir.filePath(QStringLiteral("home/.config/fcitx5"));
    QDir().mkpath(config);
    QDir().mkpath(dir.filePath(QStringLiteral("run")));
    QFile profile(config + QStringLiteral("/profile"));
    QFile behaviour(config + QStringLiteral("/config"));
    if (!profile.open(QIODevice::WriteOnly) || !behaviour.open(QIODevice::WriteOnly))
        return QStringLiteral("the input method's settings cannot be written");
    profile.write("[Groups/0]\nName=Default\nDefault Layout=us\nDefaultIM=mozc\n\n"
                  "[Groups/0/Items/0]\nName=keyboard-us\nLayout=\n\n"
                  "[Groups/0/Items/1]\nName=mozc\nLayout=\n\n[GroupOrder]\n0=Default\n");
    behaviour.write("[Behavior]\nShareInputState=All\n");
    profile.close();
    behaviour.close();
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    ::chmod(QFile::encodeName(dir.filePath(QStringLiteral("run"))).constData(), 0700);
    if (!asUser)
        return QString();
    QProcess own;
    own.start(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("%1:%2").arg(uid).arg(gid),
                                        dir.filePath(QStringLiteral("home")), dir.filePath(QStringLiteral("run"))});
    return own.waitForFinished(30000) && own.exitCode() == 0 ? QString()
                                                            : QStringLiteral("the session's folders cannot be handed over");
}

QProcessEnvironment ImeSession::environment() const
{
    QProcessEnvironment env;
    const QProcessEnvironment mine = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        if (mine.contains(QString::fromLatin1(name)))
            env.insert(QString::fromLatin1(name), mine.value(QString::fromLatin1(name)));
    }
    const QString home = dir.filePath(QStringLiteral("home"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("run")));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("run/bus")));
    env.insert(QStringLiteral("QT_IM_MODULE"), QStringLiteral("fcitx"));
    env.insert(QStringLiteral("GTK_IM_MODULE"), QStringLiteral("fcitx"));
    env.insert(QStringLiteral("XMODIFIERS"), QStringLiteral("@im=fcitx"));
    env.insert(QStringLiteral("NOLVARI_CONTROL_MAP"), dir.filePath(QStringLiteral("run/map.txt")));
    return env;
}

void ImeSession::startAsUser(QProcess& process, const QString& name, const QStringList& arguments) const
{
    process.setProcessEnvironment(environment());
    process.setWorkingDirectory(dir.path());
    if (asUser) {
        const uid_t u = uid;
        const gid_t g = gid;
        process.setChildProcessModifier([u, g] {
            if (setgroups(0, nullptr) != 0 || setgid(g) != 0 || setuid(u) != 0)
                _exit(99);
        });
    }
    process.start(name, arguments);
}

bool ImeSession::runTool(const QString& name, const QStringList& arguments, QString* output) const
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    startAsUser(tool, name, arguments);
    const bool ok = tool.waitForFinished(30000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    if (output)
        *output = QString::fromLocal8Bit(tool.readAll());
    return ok;
}

QString ImeSession::start()
{
    if (!dir.isValid())
        return QStringLiteral("no temporary folder");
    const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath)
                           + QStringLiteral("/platforminputcontexts/libfcitx5platforminputcontextplugin.so");
    QStringList missing;
    for (const char* tool : {"Xvfb", "dbus-daemon", "fcitx5", "fcitx5-remote", "xdotool"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            missing << QString::fromLatin1(tool);
    }
    if (!QFile::exists(plugin))
        missing << plugin;
    if (!missing.isEmpty())
        return QStringLiteral("not installed (scripts/install-packages.sh installs them): ") + missing.join(QStringLiteral(", "));
    if (const QString error = makeUser(); !error.isEmpty())
        return error;
    if (const QString error = writeSettings(); !error.isEmpty())
        return error;
    // The server writes the display number it took on its output once it listens.
    startAsUser(xvfb, QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                               QStringLiteral("0"), QStringLiteral("1920x1080x24"),
                                               QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!imeSessionWaitFor(30, [this] { return xvfb.state() == QProcess::NotRunning || xvfb.canReadLine(); })
        || !xvfb.canReadLine())
        return QStringLiteral("Xvfb does not start (%1, exit %2): ").arg(xvfb.errorString()).arg(xvfb.exitCode())
               + QString::fromLocal8Bit(xvfb.readAllStandardError());
    display = QStringLiteral(":") + QString::fromLatin1(xvfb.readLine()).trimmed();
    startAsUser(bus, QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                     QStringLiteral("--address=unix:path=") + dir.filePath(QStringLiteral("run/bus"))});
    if (!imeSessionWaitFor(30, [this] { return QFile::exists(dir.filePath(QStringLiteral("run/bus"))); }))
        return QStringLiteral("the session bus does not start: ") + QString::fromLocal8Bit(bus.readAll());
    // The bus starts fcitx5 (Debian's service file) at the first question put to it, with the bus's
    // environment; it ends with the bus.
    QString state;
    if (!imeSessionWaitFor(60, [&] { return runTool(QStringLiteral("fcitx5-remote"), {}, &state); }))
        return QStringLiteral("fcitx5 does not answer: ") + state + QString::fromLocal8Bit(bus.readAll());
    return QString();
}

QString ImeSession::startProgram()
{
    const QString sample = qEnvironmentVariable("NOLVARI_SOURCE_DIR", QStringLiteral(NOLVARI_SOURCE_DIR_DEFAULT))
                           + QStringLiteral("/sample/Nolvari");
    QDir(dataRoot()).removeRecursively();
    QProcess copy;
    copy.start(QStringLiteral("cp"), {QStringLiteral("-r"), sample, dataRoot()});
    if (!copy.waitForFinished(30000) || copy.exitCode() != 0)
        return QStringLiteral("the sample cannot be copied");
    if (asUser) {
        copy.start(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("%1:%2").arg(uid).arg(gid), dataRoot()});
        if (!copy.waitForFinished(30000) || copy.exitCode() != 0)
            return QStringLiteral("the sample's copy cannot be handed over");
    }
    QFile::remove(dir.filePath(QStringLiteral("run/map.txt")));
    program.setProcessChannelMode(QProcess::MergedChannels);
    startAsUser(program, qEnvironmentVariable("NOLVARI_PROGRAM"), {QStringLiteral("--data-root"), dataRoot()});
    if (!program.waitForStarted(30000))
        return QStringLiteral("the program does not start: ") + program.errorString();
    if (!windowShows(QString()))
        return QStringLiteral("the program shows no window: ") + QString::fromLocal8Bit(program.readAll());
    return QString();
}

bool ImeSession::programEnded()
{
    return program.state() == QProcess::NotRunning || program.waitForFinished(30000);
}

QString ImeSession::controlMap() const
{
    QFile map(dir.filePath(QStringLiteral("run/map.txt")));
    return map.open(QIODevice::ReadOnly) ? QString::fromUtf8(map.readAll()) : QString();
}

QString ImeSession::log() const
{
    return QStringLiteral("--- control map ---\n") + controlMap() + QStringLiteral("--- program ---\n")
           + QString::fromLocal8Bit(program.readAll());
}

QRect ImeSession::control(const QString& window, const QString& name, const QString& kind) const
{
    QRect found;
    imeSessionWaitFor(20, [&] {
        for (const QString& line : controlMap().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList f = line.split(QLatin1Char('\t'));
            if (f.size() < 8 || !f.at(0).startsWith(window) || !controlNamed(f, name) || (!kind.isEmpty() && f.at(1) != kind))
                continue;
            found = QRect(f.at(4).toInt(), f.at(5).toInt(), f.at(6).toInt(), f.at(7).toInt());
            return !found.isEmpty();
        }
        return false;
    });
    return found;
}

QString ImeSession::text(const QString& window, const QString& name) const
{
    for (const QString& line : controlMap().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() >= 8 && f.at(0).startsWith(window) && f.at(2) == name)
            return f.at(3);
    }
    return QString();
}

bool ImeSession::windowShows(const QString& window, bool shows) const
{
    return imeSessionWaitFor(30, [&] {
        const QStringList lines = controlMap().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return shows == std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
                   return line.startsWith(window);
               });
    });
}

bool ImeSession::click(const QString& window, const QString& name, const QString& kind) const
{
    const QRect place = control(window, name, kind);
    if (place.isEmpty()) {
        qWarning().noquote() << "not shown:" << window << name << kind << "\n" << log();
        return false;
    }
    imeSessionSettle();
    const QPoint middle = place.center();
    const bool done = runTool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(middle.x()),
                                                          QString::number(middle.y()), QStringLiteral("click"),
                                                          QStringLiteral("1")});
    imeSessionSettle();
    return done;
}

bool ImeSession::type(const QString& text) const
{
    const bool done = runTool(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"),
                                                          QStringLiteral("80"), text});
    imeSessionSettle();
    return done;
}

bool ImeSession::key(const QString& name) const
{
    const bool done = runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), name});
    imeSessionSettle();
    return done;
}

bool ImeSession::inputMethodOn() const
{
    QString state;
    return runTool(QStringLiteral("fcitx5-remote"), {QStringLiteral("-o")})
           && imeSessionWaitFor(10, [&] {
                  return runTool(QStringLiteral("fcitx5-remote"), {}, &state) && state.trimmed() == QStringLiteral("2");
              });
}

void ImeSession::stopAll()
{
    for (QProcess* process : {&program, &bus, &xvfb}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(10000)) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
    // mozc's server, which fcitx5 started, outlives it: it and whatever else runs as the test's user
    // is ended by its process id.
    if (!asUser)
        return;
    QProcess list;
    list.start(QStringLiteral("pgrep"), {QStringLiteral("-u"), QString::number(uid)});
    list.waitForFinished(10000);
    for (const QByteArray& pid : list.readAll().split('\n')) {
        if (!pid.trimmed().isEmpty())
            ::kill(pid.trimmed().toInt(), SIGTERM);
    }
}
