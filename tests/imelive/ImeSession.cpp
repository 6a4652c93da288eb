#include "ImeSession.h"

#include "ChildProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The ordinary user the session runs as when the test runs as root; made by the test.
const char* const imeSessionUser = "nolvari-imetest";
// The variable that marks every process of a session: its value is the session's folder.
const char* const imeSessionMark = "NOLVARI_IMELIVE_SESSION";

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
    QTest::qWait(300);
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

QString ImeSession::writeSettings()
{
    const QString home = dir.filePath(QStringLiteral("home"));
    QDir().mkpath(dir.filePath(QStringLiteral("run")));
    if (!(method == Method::Fcitx5 ? imeSessionFcitx5Settings(home) : imeSessionIbusSettings(home)))
        return QStringLiteral("the input method's settings cannot be written");
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    ::chmod(QFile::encodeName(dir.filePath(QStringLiteral("run"))).constData(), 0700);
    if (!asUser)
        return QString();
    QProcess own;
    own.start(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("%1:%2").arg(uid).arg(gid), home,
                                        dir.filePath(QStringLiteral("run"))});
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
    const QString im = method == Method::Fcitx5 ? QStringLiteral("fcitx") : QStringLiteral("ibus");
    env.insert(QString::fromLatin1(imeSessionMark), dir.path());
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("run")));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("run/bus")));
    // ibus keeps its settings in memory, not in a settings service of the desktop.
    env.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_IM_MODULE"), im);
    env.insert(QStringLiteral("GTK_IM_MODULE"), im);
    env.insert(QStringLiteral("XMODIFIERS"), QStringLiteral("@im=") + im);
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
    const bool fcitx5 = method == Method::Fcitx5;
    const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforminputcontexts/")
                           + (fcitx5 ? QStringLiteral("libfcitx5platforminputcontextplugin.so")
                                     : QStringLiteral("libibusplatforminputcontextplugin.so"));
    QStringList needed{QStringLiteral("Xvfb"), QStringLiteral("dbus-daemon"), QStringLiteral("xdotool")};
    needed << (fcitx5 ? QStringList{QStringLiteral("fcitx5"), QStringLiteral("fcitx5-remote")}
                      : QStringList{QStringLiteral("ibus-daemon"), QStringLiteral("ibus")});
    QStringList missing;
    for (const QString& tool : std::as_const(needed)) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            missing << tool;
    }
    for (const QString& file : {plugin, fcitx5 ? QStringLiteral("/usr/share/fcitx5/addon/mozc.conf")
                                               : QStringLiteral("/usr/share/ibus/component/mozc.xml")}) {
        if (!QFile::exists(file))
            missing << file;
    }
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
    return startInputMethod();
}

QString ImeSession::startInputMethod()
{
    QString state;
    if (method == Method::Fcitx5) {
        // The bus starts fcitx5 (Debian's service file) at the first question put to it, with the
        // bus's environment.
        if (!imeSessionWaitFor(60, [&] { return runTool(QStringLiteral("fcitx5-remote"), {}, &state); }))
            return QStringLiteral("fcitx5 does not answer: ") + state + QString::fromLocal8Bit(bus.readAll());
        return QString();
    }
    // ibus-daemon alone, without the panel, settings service and emoji window of a desktop; it
    // ends when the test (its parent) ends. Its address is written under the session's home, where
    // the program's Qt and the ibus tool find it. mozc is made the engine of every box.
    daemon.setProcessChannelMode(QProcess::MergedChannels);
    startAsUser(daemon, QStringLiteral("ibus-daemon"), {QStringLiteral("--single"), QStringLiteral("--panel=disable"),
                                                        QStringLiteral("--emoji-extension=disable"), QStringLiteral("--cache=none")});
    const bool engine = imeSessionWaitFor(60, [&] {
        if (daemon.state() == QProcess::NotRunning)
            return true;
        runTool(QStringLiteral("ibus"), {QStringLiteral("engine"), QStringLiteral("mozc-jp")}, &state);
        return runTool(QStringLiteral("ibus"), {QStringLiteral("engine")}, &state) && state.trimmed() == QStringLiteral("mozc-jp");
    });
    if (!engine || daemon.state() == QProcess::NotRunning)
        return QStringLiteral("ibus with mozc does not start: ") + state + QString::fromLocal8Bit(daemon.readAll());
    return QString();
}

QString ImeSession::startProgram()
{
    stopProgram();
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

void ImeSession::stopProgram()
{
    ChildProcess::end(otherProgram);
    ChildProcess::end(program);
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

QStringList ImeSession::mapLine(const QString& window, const QString& name) const
{
    for (const QString& line : controlMap().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() >= 8 && f.at(0).startsWith(window) && controlNamed(f, name))
            return f;
    }
    return {};
}

QRect ImeSession::control(const QString& window, const QString& name) const
{
    QRect found;
    imeSessionWaitFor(20, [&] {
        const QStringList f = mapLine(window, name);
        if (f.isEmpty())
            return false;
        found = QRect(f.at(4).toInt(), f.at(5).toInt(), f.at(6).toInt(), f.at(7).toInt());
        return !found.isEmpty();
    });
    return found;
}

QString ImeSession::text(const QString& window, const QString& name) const
{
    const QStringList f = mapLine(window, name);
    return f.size() >= 8 ? f.at(3) : QString();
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
    for (int attempt = 1; attempt <= 2; ++attempt) {
        if (type(romaji) && imeSessionWaitFor(10, [&] { return preedit(window, name) == word && text(window, name) == held; }))
            return true;
        // On a loaded machine the input method can take the keys before it has seen the box's
        // focus, and the letters go in as typed: take them out, switch it on again and type again.
        if (attempt > 1 || text(window, name) != held + romaji || !preedit(window, name).isEmpty())
            break;
        for (qsizetype i = 0; i < romaji.size(); ++i)
            key(QStringLiteral("BackSpace"));
        if (!imeSessionWaitFor(10, [&] { return text(window, name) == held; }) || !inputMethodOn())
            break;
    }
    qWarning().noquote() << "not in conversion in" << name << ":" << word << "\n" << log();
    return false;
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

QString ImeSession::focusedWindow() const
{
    QString focused;
    return runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}, &focused) ? focused.trimmed() : QString();
}

bool ImeSession::raiseAndFocus(const QString& window) const
{
    const bool done = !window.isEmpty()
                      && runTool(QStringLiteral("xdotool"), {QStringLiteral("windowraise"), window, QStringLiteral("windowfocus"),
                                                             QStringLiteral("--sync"), window});
    imeSessionSettle();
    return done;
}

bool ImeSession::startOtherProgram()
{
    const QString program = focusedWindow();
    startAsUser(otherProgram, QCoreApplication::applicationDirPath() + QStringLiteral("/imelive_other"), {});
    // The window shows and takes the keyboard; the program's window takes it back, above it.
    const bool shown = imeSessionWaitFor(30, [&] {
        QString found;
        runTool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                            QStringLiteral("^nolvari-imelive-other$")},
                &found);
        otherWindow = found.trimmed().section(QLatin1Char('\n'), 0, 0);
        return !otherWindow.isEmpty();
    });
    if (!shown)
        qWarning().noquote() << "the other program shows no window:" << QString::fromLocal8Bit(otherProgram.readAll());
    return shown && raiseAndFocus(program);
}

bool ImeSession::activateOtherWindow()
{
    programWindow = focusedWindow();
    return raiseAndFocus(otherWindow);
}

bool ImeSession::activateProgramAgain()
{
    return raiseAndFocus(programWindow);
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

bool ImeSession::click(const QString& window, const QString& name) const
{
    const QRect place = control(window, name);
    if (place.isEmpty()) {
        qWarning().noquote() << "not shown:" << window << name << "\n" << log();
        return false;
    }
    // A window of another program going away (a candidate list closing) is waited for.
    if (!imeSessionWaitFor(5, [&] { return pointShown(place); })) {
        qWarning().noquote() << "covered by another program's window:" << window << name << "\n" << log();
        return false;
    }
    const bool done = runTool(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")});
    imeSessionSettle();
    return done;
}

bool ImeSession::covered(const QString& window, const QString& name) const
{
    const QRect place = control(window, name);
    return !place.isEmpty() && !pointShown(place);
}

bool ImeSession::pointShown(const QRect& place) const
{
    QList<QPoint> points{place.center()};
    for (const int row : {1, 3}) {
        for (const int column : {1, 2, 3})
            points.append(QPoint(place.left() + place.width() * column / 4, place.top() + place.height() * row / 4));
    }
    return std::any_of(points.begin(), points.end(), [this](const QPoint& point) { return programUnder(point); });
}

bool ImeSession::programUnder(const QPoint& point) const
{
    QString location;
    if (!runTool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()),
                                             QStringLiteral("getmouselocation"), QStringLiteral("--shell")},
                 &location))
        return false;
    const QStringList window = location.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^WINDOW=")));
    QString pid;
    return window.size() == 1
           && runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowpid"), window.first().mid(7)}, &pid)
           && pid.trimmed().toLongLong() == program.processId();
}

bool ImeSession::type(const QString& text) const
{
    const bool done = runTool(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"),
                                                          QStringLiteral("60"), text});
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
    if (method == Method::Ibus)
        return runTool(QStringLiteral("ibus"), {QStringLiteral("engine")}, &state) && state.trimmed() == QStringLiteral("mozc-jp");
    return runTool(QStringLiteral("fcitx5-remote"), {QStringLiteral("-o")})
           && imeSessionWaitFor(10, [&] {
                  return runTool(QStringLiteral("fcitx5-remote"), {}, &state) && state.trimmed() == QStringLiteral("2");
              });
}

// The processes that carry this session's mark: those the test started and every process they
// started in turn (the bus's services, mozc's server and renderer), wherever they were reparented.
QList<pid_t> ImeSession::marked() const
{
    const QByteArray mark = QByteArray(imeSessionMark) + '=' + QFile::encodeName(dir.path());
    QList<pid_t> found;
    QDirIterator procs(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (procs.hasNext()) {
        procs.next();
        bool number = false;
        const pid_t pid = procs.fileName().toInt(&number);
        if (!number || pid == getpid())
            continue;
        QFile environ(procs.filePath() + QStringLiteral("/environ"));
        if (!environ.open(QIODevice::ReadOnly))
            continue;
        if (environ.readAll().split('\0').contains(mark))
            found << pid;
    }
    return found;
}

void ImeSession::stopAll()
{
    for (QProcess* process : {&otherProgram, &program, &daemon, &bus, &xvfb})
        ChildProcess::end(*process);
    if (!dir.isValid())
        return;
    for (const pid_t pid : marked())
        ::kill(pid, SIGTERM);
    if (!imeSessionWaitFor(10, [this] { return marked().isEmpty(); })) {
        for (const pid_t pid : marked())
            ::kill(pid, SIGKILL);
    }
}
