#include "DesktopSession.h"

#include "ChildProcess.h"
#include "EntryTime.h"
#include "TestFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The exit status of a child whose change to the test's user failed before the tool ran.
constexpr int desktopUserChangeFailed = 99;

// The ordinary user the session runs as when the test runs as root; made by the test.
const char* const desktopSessionUser = "nolvari-imetest";
// The variable that marks every process of a session: its value is the session's folder.
const char* const desktopSessionMark = "NOLVARI_DESKTOP_SESSION";

// The seconds a wait started at started has lasted, for the account of a process.
int desktopSecondsSince(const QElapsedTimer& started)
{
    return int(started.elapsed() / 1000);
}

// A keystroke's and a click's effect passes through the X server, the input method and the
// program's event loop: a short pause lets it land before the next one.
void desktopSettle()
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

// Held while a session makes its user or reads its numbers: two sessions starting at once on a
// machine without the user (the live tests side by side on a fresh machine) would both run
// useradd, and the second would write the user again with another number, after the first had
// read its own: the first session's processes would run as a user the system no longer knows,
// which the session bus refuses ("Could not get password database information for UID of current
// process"). The kernel lets the lock go when its holder ends, however it ends.
class DesktopUserLock
{
public:
    DesktopUserLock()
        : fd(::open(QFile::encodeName(QDir::temp().filePath(QStringLiteral("nolvari-desktop-session-user.lock"))).constData(),
                    O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        while (fd >= 0 && ::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~DesktopUserLock()
    {
        if (fd >= 0)
            ::close(fd);
    }
    DesktopUserLock(const DesktopUserLock&) = delete;
    DesktopUserLock& operator=(const DesktopUserLock&) = delete;
    bool held() const { return fd >= 0; }

private:
    int fd;
};

} // namespace

DesktopSession::DesktopSession() = default;

DesktopSession::~DesktopSession()
{
    stopAll();
}

QString DesktopSession::makeUser()
{
    if (geteuid() != 0)
        return QString();
    asUser = true;
    const DesktopUserLock lock;
    if (!lock.held())
        return QStringLiteral("the lock of the test's user cannot be taken: ") + QString::fromLocal8Bit(std::strerror(errno));
    if (!getpwnam(desktopSessionUser)) {
        QProcess add;
        add.setProcessChannelMode(QProcess::MergedChannels);
        add.start(QStringLiteral("useradd"), {QStringLiteral("--system"), QStringLiteral("--no-create-home"),
                                             QStringLiteral("--shell"), QStringLiteral("/usr/sbin/nologin"),
                                             QString::fromLatin1(desktopSessionUser)});
        QElapsedTimer started;
        started.start();
        if (!add.waitForFinished(EntryTime::remaining()) || add.exitStatus() != QProcess::NormalExit || add.exitCode() != 0)
            return QStringLiteral("the test's user cannot be made: ") + processAccount(add, desktopSecondsSince(started));
    }
    const passwd* user = getpwnam(desktopSessionUser);
    if (!user)
        return QStringLiteral("the test's user does not exist");
    uid = user->pw_uid;
    gid = user->pw_gid;
    return QString();
}

QString DesktopSession::prepareHome()
{
    const QString home = dir.filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    QDir().mkpath(dir.filePath(QStringLiteral("run")));
    if (const QString error = writeSettings(home); !error.isEmpty())
        return error;
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    ::chmod(QFile::encodeName(dir.filePath(QStringLiteral("run"))).constData(), 0700);
    if (!asUser)
        return QString();
    QProcess own;
    own.start(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("%1:%2").arg(uid).arg(gid), home,
                                        dir.filePath(QStringLiteral("run"))});
    return own.waitForFinished(EntryTime::remaining()) && own.exitCode() == 0 ? QString()
                                                            : QStringLiteral("the session's folders cannot be handed over");
}

QProcessEnvironment DesktopSession::environment() const
{
    QProcessEnvironment env;
    const QProcessEnvironment mine = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "NOLVARI_IME_TRACE"}) {
        if (mine.contains(QString::fromLatin1(name)))
            env.insert(QString::fromLatin1(name), mine.value(QString::fromLatin1(name)));
    }
    const QString home = dir.filePath(QStringLiteral("home"));
    env.insert(QString::fromLatin1(desktopSessionMark), dir.path());
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("run")));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    env.insert(QStringLiteral("NOLVARI_CONTROL_MAP"), dir.filePath(QStringLiteral("run/map.txt")));
    addEnvironment(env);
    return env;
}

void DesktopSession::startAsUser(QProcess& process, const QString& name, const QStringList& arguments) const
{
    process.setProcessEnvironment(environment());
    process.setWorkingDirectory(dir.path());
    if (asUser) {
        const uid_t u = uid;
        const gid_t g = gid;
        process.setChildProcessModifier([u, g] {
            if (setgroups(0, nullptr) != 0 || setgid(g) != 0 || setuid(u) != 0)
                _exit(desktopUserChangeFailed);
        });
    }
    process.start(name, arguments);
}

QString DesktopSession::startService(QProcess& service, const QString& name, const QStringList& arguments,
                                     const std::function<bool()>& ready, int seconds)
{
    QElapsedTimer started;
    started.start();
    startAsUser(service, name, arguments);
    const auto up = [&] { return service.state() == QProcess::NotRunning || ready(); };
    const bool answered = seconds > 0 ? QTest::qWaitFor(up, seconds * 1000) : EntryTime::waitFor(up);
    if (answered && service.state() != QProcess::NotRunning)
        return QString();
    return name + QStringLiteral(": ") + processAccount(service, desktopSecondsSince(started));
}

QString DesktopSession::processAccount(QProcess& process, int seconds)
{
    QString account;
    if (process.error() == QProcess::FailedToStart)
        account = QStringLiteral("it did not start (%1)").arg(process.errorString());
    else if (process.state() != QProcess::NotRunning)
        account = QStringLiteral("it still runs after %1 s").arg(seconds);
    else if (process.exitStatus() == QProcess::CrashExit)
        account = QStringLiteral("it was ended by signal %1").arg(process.exitCode());
    else
        account = QStringLiteral("it ended with exit status %1").arg(process.exitCode());
    const QString error = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    account += error.isEmpty() ? QStringLiteral("; nothing on its error output") : QStringLiteral("; its error output: ") + error;
    if (!output.isEmpty())
        account += QStringLiteral("; its output: ") + output;
    return account;
}

bool DesktopSession::runTool(const QString& name, const QStringList& arguments, QString* output) const
{
    // A tool that could not start (the busy machine out of processes or memory for a moment, or
    // the change to the test's user refused) is started again while the entry has time: it never
    // ran, so it sent nothing. A tool that ran answers as it ended.
    QElapsedTimer started;
    started.start();
    for (int attempt = 1;; ++attempt) {
        QProcess tool;
        tool.setProcessChannelMode(QProcess::MergedChannels);
        startAsUser(tool, name, arguments);
        const bool finished = tool.waitForFinished(EntryTime::remaining());
        const bool ran = tool.error() != QProcess::FailedToStart
                         && !(finished && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == desktopUserChangeFailed);
        if (ran || EntryTime::remaining() == 0) {
            if (!ran || attempt > 1)
                qWarning().noquote() << name << arguments.join(QLatin1Char(' ')) << (ran ? "ran at attempt" : "did not start in")
                                     << attempt << "after" << started.elapsed() << "ms:" << tool.errorString();
            if (output)
                *output = QString::fromLocal8Bit(tool.readAll());
            return ran && finished && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
        }
        QTest::qWait(200);
    }
}

bool DesktopSession::whileProgramWaits(const std::function<bool()>& steps) const
{
    const auto pid = pid_t(program.processId());
    if (pid <= 0 || ::kill(pid, SIGSTOP) != 0)
        return false;
    const bool ran = steps();
    return ::kill(pid, SIGCONT) == 0 && ran;
}

QString DesktopSession::start()
{
    if (!dir.isValid())
        return QStringLiteral("no temporary folder");
    QStringList missing;
    for (const QString& tool : QStringList{QStringLiteral("Xvfb"), QStringLiteral("xdotool"), QStringLiteral("xwininfo")} + needed()) {
        if (tool.startsWith(QLatin1Char('/')) ? !QFile::exists(tool) : QStandardPaths::findExecutable(tool).isEmpty())
            missing << tool;
    }
    if (!missing.isEmpty())
        return QStringLiteral("not installed (scripts/install-packages.sh installs them): ") + missing.join(QStringLiteral(", "));
    if (const QString error = makeUser(); !error.isEmpty())
        return error;
    if (const QString error = prepareHome(); !error.isEmpty())
        return error;
    // The server writes the display number it took on its output once it listens. Its keys do not
    // repeat: a key the test holds down (keyDown) is pressed once, as in a person's short press.
    // It never resets: by default an X server starts afresh when its last client leaves, and ends
    // the connection of every client that is still being let in. A tool of the session leaving
    // (obxprop asked whether openbox runs yet, xdotool) while openbox or the program connects
    // would end theirs ("Failed to open the display"), the more often the busier the machine.
    startAsUser(xvfb, QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                               QStringLiteral("0"), QStringLiteral("1920x1080x24"),
                                               QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-r"),
                                               QStringLiteral("-noreset")});
    QElapsedTimer started;
    started.start();
    if (!EntryTime::waitFor([this] { return xvfb.state() == QProcess::NotRunning || xvfb.canReadLine(); }) || !xvfb.canReadLine())
        return QStringLiteral("Xvfb does not start: ") + processAccount(xvfb, desktopSecondsSince(started));
    display = QStringLiteral(":") + QString::fromLatin1(xvfb.readLine()).trimmed();
    return startServices();
}

// openbox with the settings of its package: the title bar's close button at its right end and
// Alt+F4 close the active window. It has started once it is the screen's window manager.
QString DesktopSession::startWindowManager()
{
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
        return QStringLiteral("not installed (scripts/install-packages.sh installs it): openbox");
    QString root;
    const QString error = startService(windowManager, QStringLiteral("openbox"), {QStringLiteral("--sm-disable")}, [&] {
        return runTool(QStringLiteral("obxprop"), {QStringLiteral("--root")}, &root)
               && root.contains(QStringLiteral("_NET_SUPPORTING_WM_CHECK"));
    });
    return error.isEmpty() ? QString() : QStringLiteral("openbox does not start: ") + error;
}

QString DesktopSession::startProgram(const QMap<QString, QStringList>& files)
{
    stopProgram();
    const QString sample = qEnvironmentVariable("NOLVARI_SOURCE_DIR", QStringLiteral(NOLVARI_SOURCE_DIR_DEFAULT))
                           + QStringLiteral("/sample/Nolvari");
    QDir(dataRoot()).removeRecursively();
    QProcess copy;
    copy.start(QStringLiteral("cp"), {QStringLiteral("-r"), sample, dataRoot()});
    if (!copy.waitForFinished(EntryTime::remaining()) || copy.exitCode() != 0)
        return QStringLiteral("the sample cannot be copied");
    for (auto file = files.begin(); file != files.end(); ++file)
        TestFixture::writeCp932(dataRoot() + QLatin1Char('/') + file.key(), file.value());
    if (asUser) {
        copy.start(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("%1:%2").arg(uid).arg(gid), dataRoot()});
        if (!copy.waitForFinished(EntryTime::remaining()) || copy.exitCode() != 0)
            return QStringLiteral("the sample's copy cannot be handed over");
    }
    QFile::remove(dir.filePath(QStringLiteral("run/map.txt")));
    program.setProcessChannelMode(QProcess::MergedChannels);
    startAsUser(program, qEnvironmentVariable("NOLVARI_PROGRAM"), {QStringLiteral("--data-root"), dataRoot()});
    QElapsedTimer started;
    started.start();
    if (!program.waitForStarted(EntryTime::remaining()))
        return QStringLiteral("the program does not start: ") + program.errorString();
    // A sanitized program started beside other sessions on a busy machine can take a while.
    if (!EntryTime::waitFor([this] { return program.state() == QProcess::NotRunning || !controlMap().isEmpty(); })
        || program.state() == QProcess::NotRunning)
        return QStringLiteral("the program shows no window: ") + processAccount(program, desktopSecondsSince(started));
    // Under a window manager the window takes clicks once the manager has made it the active one.
    const QString pid = QString::number(program.processId());
    QString active;
    if (windowManager.state() != QProcess::NotRunning
        && !EntryTime::waitFor([&] {
               return runTool(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow"), QStringLiteral("getwindowpid")}, &active)
                      && active.trimmed() == pid;
           }))
        return QStringLiteral("the program's window does not become the active one: ") + active;
    return QString();
}

void DesktopSession::stopProgram()
{
    ChildProcess::end(otherProgram);
    ChildProcess::end(program);
}

QString DesktopSession::controlMap() const
{
    QFile map(dir.filePath(QStringLiteral("run/map.txt")));
    return map.open(QIODevice::ReadOnly) ? QString::fromUtf8(map.readAll()) : QString();
}

QString DesktopSession::log() const
{
    return QStringLiteral("--- control map ---\n") + controlMap() + QStringLiteral("--- program ---\n")
           + QString::fromLocal8Bit(program.readAll());
}

QStringList DesktopSession::mapLine(const QString& window, const QString& name) const
{
    for (const QString& line : controlMap().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() >= 8 && f.at(0).startsWith(window) && controlNamed(f, name))
            return f;
    }
    return {};
}

QRect DesktopSession::control(const QString& window, const QString& name) const
{
    QRect found;
    EntryTime::waitFor([&] {
        const QStringList f = mapLine(window, name);
        if (f.isEmpty())
            return false;
        found = QRect(f.at(4).toInt(), f.at(5).toInt(), f.at(6).toInt(), f.at(7).toInt());
        return !found.isEmpty();
    });
    return found;
}

QString DesktopSession::text(const QString& window, const QString& name) const
{
    const QStringList f = mapLine(window, name);
    return f.size() >= 8 ? f.at(3) : QString();
}

bool DesktopSession::focused(const QString& window, const QString& name) const
{
    const bool holds = EntryTime::waitFor([&] { return mapLine(window, name).value(8) == QStringLiteral("focus"); });
    if (!holds)
        qWarning().noquote() << "not focused:" << window << name << "\n" << log();
    return holds;
}

bool DesktopSession::caretAtEnd(const QString& window, const QString& name) const
{
    const bool atEnd = EntryTime::waitFor([&] {
        const QStringList f = mapLine(window, name);
        return f.size() >= 11 && !f.at(10).isEmpty() && f.at(10).toInt() == f.at(3).size();
    });
    if (!atEnd)
        qWarning().noquote() << "the caret is not at the end:" << window << name << "\n" << log();
    return atEnd;
}

bool DesktopSession::holds(const QString& window, const QString& name, const QString& wanted) const
{
    const bool held = EntryTime::waitFor([&] { return text(window, name) == wanted; });
    if (!held)
        qWarning().noquote() << "the box does not hold" << wanted << ":" << window << name << "\n" << log();
    return held;
}

namespace {
// The number of a count line of the control map ("pressed", "released"); -1 when there is none.
qint64 desktopKeyCount(const QString& map, const QString& name)
{
    const QStringList lines = map.split(QLatin1Char('\n'), Qt::SkipEmptyParts).filter(QRegularExpression(QLatin1Char('^') + name + QLatin1Char('\t')));
    return lines.size() == 1 ? lines.first().section(QLatin1Char('\t'), 1).toLongLong() : -1;
}
} // namespace

qint64 DesktopSession::pressedKeys() const
{
    return desktopKeyCount(controlMap(), QStringLiteral("pressed"));
}

qint64 DesktopSession::releasedKeys() const
{
    return desktopKeyCount(controlMap(), QStringLiteral("released"));
}

qint64 DesktopSession::clicks() const
{
    return desktopKeyCount(controlMap(), QStringLiteral("clicked"));
}

bool DesktopSession::windowShows(const QString& window, bool shows) const
{
    const bool came = EntryTime::waitFor([&] {
        const QStringList lines = controlMap().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return shows == std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
                   return line.startsWith(window);
               });
    });
    if (!came)
        qWarning().noquote() << (shows ? "the window does not show:" : "the window does not go:") << window << "\n" << log();
    return came;
}

bool DesktopSession::windowHasKeyboard(const QString& window) const
{
    const bool has = EntryTime::waitFor([&] {
        for (const QString& line : controlMap().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList f = line.split(QLatin1Char('\t'));
            if (f.size() >= 9 && f.at(0).startsWith(window) && f.at(8) == QStringLiteral("focus"))
                return true;
        }
        return false;
    });
    if (!has)
        qWarning().noquote() << "the window does not take the keyboard:" << window << "\n" << log();
    return has;
}

bool DesktopSession::textShows(const QString& window, const QString& part) const
{
    return EntryTime::waitFor([&] {
        for (const QString& line : controlMap().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList f = line.split(QLatin1Char('\t'));
            if (f.size() >= 8 && f.at(0).startsWith(window) && f.at(3).contains(part))
                return true;
        }
        return false;
    });
}

bool DesktopSession::click(const QString& window, const QString& name) const
{
    return clickHolding(QString(), window, name);
}

bool DesktopSession::clickHolding(const QString& held, const QString& window, const QString& name) const
{
    const QRect place = control(window, name);
    if (place.isEmpty()) {
        qWarning().noquote() << "not shown:" << window << name << "\n" << log();
        return false;
    }
    // A window of another program going away (a candidate list closing) is waited for, and so is
    // the control's place as the map gives it, where a window manager has just moved its window.
    std::optional<QPoint> point;
    if (!EntryTime::waitFor([&] {
            const QRect now = control(window, name);
            point = now.isEmpty() ? std::nullopt : shownPoint(now);
            return point.has_value();
        })) {
        qWarning().noquote() << "covered by another program's window:" << window << name << "\n" << log();
        return false;
    }
    return clickAt(*point, held);
}

bool DesktopSession::covered(const QString& window, const QString& name) const
{
    const QRect place = control(window, name);
    return !place.isEmpty() && !shownPoint(place);
}

std::optional<QPoint> DesktopSession::shownPoint(const QRect& place) const
{
    QList<QPoint> points{place.center()};
    for (const int row : {1, 3}) {
        for (const int column : {1, 2, 3})
            points.append(QPoint(place.left() + place.width() * column / 4, place.top() + place.height() * row / 4));
    }
    const auto shown = std::find_if(points.begin(), points.end(), [this](const QPoint& point) { return programUnder(point); });
    return shown == points.end() ? std::nullopt : std::optional<QPoint>(*shown);
}

// xdotool names the top window under the pointer: the program's window itself, a window of
// another program, or under a window manager the manager's frame round a window. No window (0, as
// over the input method's candidate list) is no frame, and xwininfo would wait for a click to
// pick one.
bool DesktopSession::programUnder(const QPoint& point) const
{
    QString location;
    if (!runTool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()),
                                             QStringLiteral("getmouselocation"), QStringLiteral("--shell")},
                 &location))
        return false;
    const QStringList window = location.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^WINDOW=")));
    const QString top = window.size() == 1 ? window.first().mid(7) : QString();
    return !top.isEmpty() && top != QStringLiteral("0") && (programsWindow(top) || frameHoldsProgram(top, point));
}

// A window manager's frame is a window of no program on the root window; xwininfo lists its
// windows (the framed window, the title bar and its buttons) with their places on the screen.
bool DesktopSession::frameHoldsProgram(const QString& frame, const QPoint& point) const
{
    QString tree;
    if (!runTool(QStringLiteral("xwininfo"), {QStringLiteral("-tree"), QStringLiteral("-id"), frame}, &tree)
        || !tree.contains(QRegularExpression(QStringLiteral("Parent window id: 0x[0-9a-f]+ \\(the root window\\)"))))
        return false;
    // A line of a window in the tree: its id first, its size and its place on the screen last.
    static const QRegularExpression line(
        QStringLiteral("^\\s*(0x[0-9a-f]+) .*\\s(\\d+)x(\\d+)\\+-?\\d+\\+-?\\d+\\s+\\+(-?\\d+)\\+(-?\\d+)$"));
    for (const QString& entry : tree.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = line.match(entry);
        const QRect place(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        if (m.hasMatch() && place.contains(point) && programsWindow(m.captured(1)))
            return true;
    }
    return false;
}

bool DesktopSession::programsWindow(const QString& id) const
{
    QString pid;
    return runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowpid"), id}, &pid)
           && pid.trimmed().toLongLong() == program.processId();
}

// The window's place on the screen from the control map (its client area), the frame's widths
// round the active window (left, right, top, bottom) from the window manager's
// _NET_FRAME_EXTENTS. The close button is about as wide as the title bar is high: its middle lies
// half the title bar's height left of the frame's right edge.
QPoint DesktopSession::closeButtonOf(const QString& window) const
{
    const QRect client = control(window, window);
    QString active;
    QString properties;
    if (client.isEmpty() || !runTool(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}, &active)
        || !runTool(QStringLiteral("obxprop"), {QStringLiteral("--id"), active.trimmed()}, &properties))
        return QPoint();
    QList<int> frame;
    for (const QString& line : properties.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("_NET_FRAME_EXTENTS"))) {
            for (const QString& width : line.section(QLatin1Char('='), 1).split(QLatin1Char(',')))
                frame << width.trimmed().toInt();
        }
    }
    if (frame.size() != 4 || frame.at(2) <= 0)
        return QPoint();
    return QPoint(client.right() + 1 + frame.at(1) - frame.at(2) / 2, client.top() - frame.at(2) / 2);
}

// The pointer comes to the point from a step beside it, so that the window under it sees it enter
// even where the pointer was left at that point (by a program that has ended since).
bool DesktopSession::clickAt(const QPoint& point, const QString& held) const
{
    QStringList steps{QStringLiteral("mousemove"), QString::number(point.x() + 1), QString::number(point.y() + 1),
                      QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()),
                      QStringLiteral("click"), QStringLiteral("1")};
    if (!held.isEmpty())
        steps = QStringList{QStringLiteral("keydown"), held} + steps + QStringList{QStringLiteral("keyup"), held};
    const bool done = runTool(QStringLiteral("xdotool"), steps);
    desktopSettle();
    return done;
}

bool DesktopSession::type(const QString& text) const
{
    const bool done = runTool(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"),
                                                          QStringLiteral("60"), text});
    desktopSettle();
    return done;
}

bool DesktopSession::key(const QString& name) const
{
    return sent(QStringLiteral("key"), name);
}

bool DesktopSession::keyDown(const QString& name) const
{
    return sent(QStringLiteral("keydown"), name);
}

bool DesktopSession::sent(const QString& command, const QString& name) const
{
    QString output;
    const bool done = runTool(QStringLiteral("xdotool"), {command, name}, &output);
    if (!done)
        qWarning().noquote() << "xdotool" << command << name << "failed:" << output.trimmed() << "\n" << log();
    desktopSettle();
    return done;
}

bool DesktopSession::keyUp(const QString& name) const
{
    const qint64 before = releasedKeys();
    if (!runTool(QStringLiteral("xdotool"), {QStringLiteral("keyup"), name}))
        return false;
    if (EntryTime::waitFor([&] { return releasedKeys() > before; }))
        return true;
    qWarning().noquote() << "the program did not take the release of" << name << "\n" << log();
    return false;
}

QString DesktopSession::focusedWindow() const
{
    QString focused;
    return runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}, &focused) ? focused.trimmed() : QString();
}

bool DesktopSession::raiseAndFocus(const QString& window) const
{
    const bool done = !window.isEmpty()
                      && runTool(QStringLiteral("xdotool"), {QStringLiteral("windowraise"), window, QStringLiteral("windowfocus"),
                                                             QStringLiteral("--sync"), window});
    desktopSettle();
    return done;
}

// The other program is built beside the tests.
bool DesktopSession::startOtherProgram()
{
    const QString active = focusedWindow();
    QElapsedTimer started;
    started.start();
    startAsUser(otherProgram, QCoreApplication::applicationDirPath() + QStringLiteral("/imelive_other"), {});
    // The window shows and takes the keyboard; the program's window takes it back, above it.
    const bool shown = EntryTime::waitFor([&] {
        QString found;
        runTool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                            QStringLiteral("^nolvari-imelive-other$")},
                &found);
        otherWindow = found.trimmed().section(QLatin1Char('\n'), 0, 0);
        return !otherWindow.isEmpty();
    });
    if (!shown)
        qWarning().noquote() << "the other program shows no window:" << processAccount(otherProgram, desktopSecondsSince(started));
    return shown && raiseAndFocus(active);
}

bool DesktopSession::activateOtherWindow()
{
    programWindow = focusedWindow();
    return raiseAndFocus(otherWindow);
}

bool DesktopSession::activateProgramAgain()
{
    return raiseAndFocus(programWindow);
}

bool DesktopSession::openSampleFarmer() const
{
    // A program just started under a window manager can let its first click go: clicked again
    // while the farmer picker has not opened after a while, as long as the entry has time.
    const auto picker = [this] { return !mapLine(QStringLiteral("YobidasiForm"), QStringLiteral("|東谷")).isEmpty(); };
    bool opened = false;
    while (!opened && EntryTime::remaining() > 0 && click(QString(), QStringLiteral("カルテ入力")))
        opened = QTest::qWaitFor(picker, 20000);
    if (!opened)
        qWarning().noquote() << "not shown: YobidasiForm |東谷 after clicks on カルテ入力\n" << log();
    return opened && click(QStringLiteral("YobidasiForm"), QStringLiteral("|東谷"))
           && click(QStringLiteral("YobidasiForm"), QStringLiteral("|山本 一郎"))
           && click(QStringLiteral("YobidasiForm"), QStringLiteral("OK")) && windowShows(QStringLiteral("YobidasiForm"), false);
}

bool DesktopSession::openSampleChart() const
{
    return click(QStringLiteral("MainForm"), QStringLiteral("|はなこ:1012345678"))
           && click(QStringLiteral("MainForm"), QStringLiteral("|第四胃変位")) && windowShows(QStringLiteral("NewInputForm"))
           && windowHasKeyboard(QStringLiteral("NewInputForm"));
}

// The processes that carry this session's mark: those the test started and every process they
// started in turn (the bus's services, mozc's server and renderer), wherever they were reparented.
QList<pid_t> DesktopSession::marked() const
{
    const QByteArray mark = QByteArray(desktopSessionMark) + '=' + QFile::encodeName(dir.path());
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

void DesktopSession::stopAll()
{
    QList<QProcess*> processes{&otherProgram, &program};
    processes << services() << &windowManager << &xvfb;
    for (QProcess* process : std::as_const(processes))
        ChildProcess::end(*process);
    if (!dir.isValid())
        return;
    for (const pid_t pid : marked())
        ::kill(pid, SIGTERM);
    // The end of the session keeps to the time the entry leaves to its end.
    if (!QTest::qWaitFor([this] { return marked().isEmpty(); }, 10000)) {
        for (const pid_t pid : marked())
            ::kill(pid, SIGKILL);
    }
}
