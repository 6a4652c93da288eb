#pragma once

#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/types.h>

// A desktop session of the test's own, for the program as a person uses it with a Japanese input
// method: an X server (Xvfb, on a display number it picks itself), a session bus (dbus-daemon) and
// fcitx5 with mozc, its settings, home and sockets in a temporary folder. Run as root, everything
// runs as an ordinary user of the test's own (mozc's server refuses root), made when missing. The
// program runs in the session on a copy of the sample installation; the test types with xdotool
// and clicks controls where the program's control map (NOLVARI_CONTROL_MAP) says they are.
class ImeSession
{
public:
    ~ImeSession();

    // Starts the server, the bus and the input method; empty, or why the session did not start.
    QString start();
    // Starts the program on a fresh copy of the sample; empty, or why it did not show its window.
    QString startProgram();
    // Waits for the program to end by itself; false when it is still running.
    bool programEnded();
    QString dataRoot() const { return dir.filePath(QStringLiteral("Nolvari")); }

    // Where a control shows on the screen: the first line of the control map whose window's class
    // starts with window (empty: any window) and whose object name or text is name ("object|text":
    // both, as for an item of a list); waits for it
    // to show. An empty rectangle when it does not.
    QRect control(const QString& window, const QString& name, const QString& kind = QString()) const;
    // Clicks the middle of the control; false (with the control map in the test's log) when it
    // does not show.
    bool click(const QString& window, const QString& name, const QString& kind = QString()) const;
    // The text a control shows (a box: what it holds), as the control map last gave it.
    QString text(const QString& window, const QString& name) const;
    // Whether a window whose class starts with window shows, waiting for it to (or to go).
    bool windowShows(const QString& window, bool shows = true) const;
    // Types keys as a person does: xdotool's type (romaji, digits) or key (Return, space...).
    bool type(const QString& text) const;
    bool key(const QString& name) const;
    // The input method on (mozc, hiragana) for the focused box.
    bool inputMethodOn() const;
    QString controlMap() const;
    QString log() const;

private:
    QString makeUser();
    QString writeSettings();
    QProcessEnvironment environment() const;
    void startAsUser(QProcess& process, const QString& program, const QStringList& arguments) const;
    bool runTool(const QString& program, const QStringList& arguments, QString* output = nullptr) const;
    void stopAll();

    QTemporaryDir dir;
    QProcess xvfb;
    QProcess bus;
    // Read for the log of a failure.
    mutable QProcess program;
    QString display;
    uid_t uid = 0;
    gid_t gid = 0;
    bool asUser = false;
};
