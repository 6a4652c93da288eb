#pragma once

#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <optional>

#include <sys/types.h>

// A desktop session of the test's own for the program as a person uses it: an X server (Xvfb, on
// a display number it picks itself), where asked a window manager (openbox, which draws title bars
// and closes a window at its close button and at Alt+F4), its home and sockets in a temporary
// folder. Run as root, everything runs as an ordinary user of the test's own, made when missing.
// The program runs in the session on a copy of the sample installation; the test types with
// xdotool and clicks controls where the program's control map (NOLVARI_CONTROL_MAP) says they
// are. Every process of the session carries the session's mark in its environment; the end of
// the session ends those, and no other. A session of an input method adds its services. Each step
// waits for the state it needs (a window shown, a box focused, a key taken) as long as the test's
// entry has time (EntryTime), and a step that fails names what it waited for.
class DesktopSession
{
public:
    DesktopSession();
    virtual ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Starts the server and the session's services; empty, or why the session did not start.
    QString start();
    // Starts openbox on the session's display; empty, or why it did not start.
    QString startWindowManager();
    // Starts the program on a fresh copy of the sample, the files given (their lines by their path
    // in it: "set/info.ini") written into the copy in place of the sample's; empty, or why it did
    // not show its window.
    QString startProgram(const QMap<QString, QStringList>& files = {});
    // Ends the program (it is ended by the next start too).
    void stopProgram();
    QString dataRoot() const { return dir.filePath(QStringLiteral("Nolvari")); }

    // Where a control shows on the screen: the first line of the control map whose window's class
    // starts with window (empty: any window) and whose object name or text is name ("object|text":
    // both, as for an item of a list); waits for it to show. An empty rectangle when it does not.
    QRect control(const QString& window, const QString& name) const;
    // Clicks the middle of the control, or a point of it that shows when a window of another
    // program (the input method's candidate list) covers the middle, as a person clicks what they
    // see; false (with the control map in the test's log) when it does not show, or stays covered
    // whole.
    bool click(const QString& window, const QString& name) const;
    // The same with a key held down (xdotool's name: "ctrl").
    bool clickHolding(const QString& held, const QString& window, const QString& name) const;
    // Whether windows of other programs cover all of the control.
    bool covered(const QString& window, const QString& name) const;
    // Where the window manager draws the close button of the window (its class and object name, as
    // the control map names it), the active one: at the right end of its title bar, above the
    // window's top right corner; a null point when it shows no title bar.
    QPoint closeButtonOf(const QString& window) const;
    // Clicks the screen at the point, with a key held down when held names one.
    bool clickAt(const QPoint& point, const QString& held = QString()) const;
    // What a box holds, as the control map last gave it (the map is rewritten after every key,
    // click and input-method event).
    QString text(const QString& window, const QString& name) const;
    // Whether the control holds the keyboard focus, waiting for it to.
    bool focused(const QString& window, const QString& name) const;
    // Whether the caret stands at the end of what the box holds, waiting for it to.
    bool caretAtEnd(const QString& window, const QString& name) const;
    // Whether the box holds text, waiting for it to.
    bool holds(const QString& window, const QString& name, const QString& text) const;
    // Whether a window whose class starts with window shows, waiting for it to (or to go).
    bool windowShows(const QString& window, bool shows = true) const;
    // Whether a control of a window whose class starts with window holds the keyboard focus,
    // waiting for it to: the window has been made the active one.
    bool windowHasKeyboard(const QString& window) const;
    // Whether a control whose text holds part shows in a window whose class starts with window,
    // waiting for it to.
    bool textShows(const QString& window, const QString& part) const;
    // Types keys as a person does: xdotool's type (romaji, digits) or key (Return, alt+F4...).
    bool type(const QString& text) const;
    bool key(const QString& name) const;
    // A key pressed, and let go apart: what the press did shows before the release (an input
    // method may take a press whose release reaches the program). keyUp waits until the program
    // has taken the release, so that what it did with it shows.
    bool keyDown(const QString& name) const;
    bool keyUp(const QString& name) const;
    // The presses and the releases of keys that the program has taken, as the control map last
    // counted them (-1 before it counts).
    qint64 pressedKeys() const;
    qint64 releasedKeys() const;
    // The presses of mouse buttons that the program's windows have taken, as the control map last
    // counted them (-1 before it counts): a click the program acted on twice counts twice.
    qint64 clicks() const;
    // Starts another program of the desktop, a window with a text box, which the program's window
    // covers again; it ends with the program. Then activates its window, as a click on it in the
    // taskbar does (the keyboard and the input method leave the program), and the program's window
    // it left again.
    bool startOtherProgram();
    bool activateOtherWindow();
    bool activateProgramAgain();
    // メインメニュー → カルテ入力 → 東谷 山本 一郎: the farmer of the sample's first chart chosen.
    bool openSampleFarmer() const;
    // That farmer's はなこ → 第四胃変位: the chart editor on the sample's chart sampleChart, which has
    // taken the keyboard.
    bool openSampleChart() const;
    static constexpr const char* sampleChart = "H7/H7_00010001_1234_0.sxd";
    // xdotool's command (key, keydown) for the key: false, with its output and the test's log,
    // when it failed.
    bool sent(const QString& command, const QString& name) const;
    // Runs a tool of the session (xdotool, the window manager's tools) as its user; its output.
    bool runTool(const QString& program, const QStringList& arguments, QString* output = nullptr) const;
    // Runs the steps while the program gets no processor time, as on a machine too busy to run
    // it: what they send (keys) waits for the program, which then reads it all at once.
    bool whileProgramWaits(const std::function<bool()>& steps) const;
    QString log() const;
    // How a process the session started stands (it did not start, it still runs after seconds,
    // the exit status it ended with or the signal that ended it) and what it printed on its error
    // output and its output.
    static QString processAccount(QProcess& process, int seconds);

protected:
    // The tools and files the session needs beyond the X server and xdotool.
    virtual QStringList needed() const { return {}; }
    // Settings written into the session's home before it starts; empty, or why not.
    virtual QString writeSettings(const QString&) { return QString(); }
    // The services started after the X server; empty, or why they did not start.
    virtual QString startServices() { return QString(); }
    // What the session's processes find in their environment beyond the display and the home.
    virtual void addEnvironment(QProcessEnvironment&) const {}
    // The services' processes, ended before the X server.
    virtual QList<QProcess*> services() { return {}; }

    QProcessEnvironment environment() const;
    void startAsUser(QProcess& process, const QString& program, const QStringList& arguments) const;
    // Starts a service as the session's user and waits for ready to hold while it runs, as long as
    // the entry's time allows (EntryTime) or, where seconds are given, that long; empty, or why
    // not: the program named with its account (processAccount).
    QString startService(QProcess& service, const QString& program, const QStringList& arguments,
                         const std::function<bool()>& ready, int seconds = 0);
    QString controlMap() const;
    QStringList mapLine(const QString& window, const QString& name) const;
    // The processes that carry the session's mark.
    QList<pid_t> marked() const;
    // Ends every process of the session; a subclass calls it from its own end, while its
    // services still exist.
    void stopAll();

    QTemporaryDir dir;
    // Read for the log of a failure.
    mutable QProcess program;

private:
    QString makeUser();
    QString prepareHome();
    // X window ids, as xdotool gives them.
    QString focusedWindow() const;
    bool raiseAndFocus(const QString& window) const;
    // Moves the pointer over the middle of place, then over points of it round the middle, until
    // one shows the program's window, as a person points at what they see: that point, or none
    // when windows of other programs cover them all.
    std::optional<QPoint> shownPoint(const QRect& place) const;
    // Moves the pointer to point; whether the window under it is the program's.
    bool programUnder(const QPoint& point) const;
    // Whether the window (its X id) is one of the program's.
    bool programsWindow(const QString& id) const;
    // Whether the window is a window manager's frame whose window at point is the program's.
    bool frameHoldsProgram(const QString& frame, const QPoint& point) const;

    // The other program, its window, and the program's window it was activated from.
    QProcess otherProgram;
    QString otherWindow;
    QString programWindow;
    QProcess xvfb;
    QProcess windowManager;
    QString display;
    uid_t uid = 0;
    gid_t gid = 0;
    bool asUser = false;
};
