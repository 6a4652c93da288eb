#pragma once

#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/types.h>

// A desktop session of the test's own, for the program as a person uses it with a Japanese input
// method: an X server (Xvfb, on a display number it picks itself), a session bus (dbus-daemon) and
// the input method with mozc (fcitx5, or ibus as on the common GNOME desktops), its settings, home
// and sockets in a temporary folder. Run as root, everything runs as an ordinary user of the
// test's own (mozc's server refuses root), made when missing. The program runs in the session on
// a copy of the sample installation; the test types with xdotool and clicks controls where the
// program's control map (NOLVARI_CONTROL_MAP) says they are. Every process of the session carries
// the session's mark in its environment; the end of the session ends those, and no other.
class ImeSession
{
public:
    enum class Method { Fcitx5, Ibus };
    static QString name(Method method);

    explicit ImeSession(Method method);
    ~ImeSession();

    // Starts the server, the bus and the input method; empty, or why the session did not start.
    QString start();
    // Starts the program on a fresh copy of the sample; empty, or why it did not show its window.
    QString startProgram();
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
    // Whether windows of other programs cover all of the control.
    bool covered(const QString& window, const QString& name) const;
    // What a box holds, and the word the input method shows in it while converting it, as the
    // control map last gave them (the map is rewritten after every key, click and input-method
    // event).
    QString text(const QString& window, const QString& name) const;
    QString preedit(const QString& window, const QString& name) const;
    // Types romaji into the focused box and waits until the box shows word as its preedit while
    // what it holds is unchanged: the word stands in conversion. False, with the control map in
    // the test's log, when it does not.
    bool typeInConversion(const QString& window, const QString& name, const QString& romaji, const QString& word) const;
    // Erases the word being converted in the box with BackSpace, a key for each of its letters, and
    // waits until the box shows no preedit while what it holds is unchanged.
    bool eraseInConversion(const QString& window, const QString& name, const QString& word) const;
    // Starts another program of the desktop, a window with a text box, which the program's window
    // covers again; it ends with the program. Then activates its window, as a click on it in the
    // taskbar does (the keyboard and the input method leave the program), and the program's window
    // it left again.
    bool startOtherProgram();
    bool activateOtherWindow();
    bool activateProgramAgain();
    // Whether a window whose class starts with window shows, waiting for it to (or to go).
    bool windowShows(const QString& window, bool shows = true) const;
    // Types keys as a person does: xdotool's type (romaji, digits) or key (Return, ctrl+End...).
    bool type(const QString& text) const;
    bool key(const QString& name) const;
    // The input method on (mozc, hiragana) for the focused box.
    bool inputMethodOn() const;
    QString log() const;

private:
    QString makeUser();
    QString writeSettings();
    QString startInputMethod();
    QProcessEnvironment environment() const;
    void startAsUser(QProcess& process, const QString& program, const QStringList& arguments) const;
    bool runTool(const QString& program, const QStringList& arguments, QString* output = nullptr) const;
    QString focusedWindow() const;
    // Moves the pointer to the middle of place, or to a point of it that shows when windows of
    // other programs cover the middle, as a person points at what they see; whether one shows.
    bool pointShown(const QRect& place) const;
    // Moves the pointer to point; whether the window under it is the program's.
    bool programUnder(const QPoint& point) const;
    bool raiseAndFocus(const QString& window) const;
    QString controlMap() const;
    QStringList mapLine(const QString& window, const QString& name) const;
    void stopAll();
    QList<pid_t> marked() const;

    Method method;
    QTemporaryDir dir;
    QProcess xvfb;
    QProcess bus;
    QProcess daemon;
    // Read for the log of a failure.
    mutable QProcess program;
    // The other program, its window, and the program's window it was activated from (X window
    // ids, as xdotool gives them).
    QProcess otherProgram;
    QString otherWindow;
    QString programWindow;
    QString display;
    uid_t uid = 0;
    gid_t gid = 0;
    bool asUser = false;
};

Q_DECLARE_METATYPE(ImeSession::Method)
