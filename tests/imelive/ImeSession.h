#pragma once

#include "DesktopSession.h"

// A desktop session (DesktopSession) with a Japanese input method: a session bus (dbus-daemon)
// and the input method with mozc (fcitx5, or ibus as on the common GNOME desktops), its settings
// in the session's home. Run as root, everything runs as an ordinary user of the test's own
// (mozc's server refuses root).
class ImeSession : public DesktopSession
{
public:
    enum class Method { Fcitx5, Ibus };
    static QString name(Method method);

    explicit ImeSession(Method method);
    ~ImeSession() override;

    // The word the input method shows in a box while converting it, as the control map last gave
    // it.
    QString preedit(const QString& window, const QString& name) const;
    // Types romaji into the focused box and waits until the box shows word as its preedit while
    // what it holds is unchanged: the word stands in conversion. Where the letters went elsewhere
    // (the input method took them before it saw the box's focus), they are taken out and typed
    // again, as long as the entry has time. False, with the control map in the test's log, when
    // the word never stood.
    bool typeInConversion(const QString& window, const QString& name, const QString& romaji, const QString& word) const;
    // Erases the word being converted in the box with BackSpace, a key for each of its letters, and
    // waits until the box shows no preedit while what it holds is unchanged.
    bool eraseInConversion(const QString& window, const QString& name, const QString& word) const;
    // The input method on (mozc, hiragana) for the focused box.
    bool inputMethodOn() const;
    // The input method on and serving the focused box: a letter typed stands in conversion there
    // and is erased, the box as it was. A letter that went into the box as typed (the input method
    // not yet serving the box's window) is taken out and typed again. Keys sent while the program
    // gets no processor time reach the input method only where it already serves the box.
    bool readyToConvert(const QString& window, const QString& name) const;
    // Runs the steps while the process that answers the program's questions about keys (ibus's
    // mozc engine, fcitx5) gets no processor time, then, until done holds, lets it run a few
    // milliseconds every 0.6 s, as on a machine too busy to run it: it answers keys the program
    // read at once one or a few at a time, each well within the program's bound for an input
    // method that does not answer, all of them over seconds. It runs freely again afterwards.
    // False when that process is not found, a step fails or done fails.
    bool whileInputMethodLags(const std::function<bool()>& steps, const std::function<bool()>& done) const;

protected:
    QStringList needed() const override;
    QString writeSettings(const QString& home) override;
    QString startServices() override;
    void addEnvironment(QProcessEnvironment& env) const override;
    QList<QProcess*> services() override { return {&daemon, &bus}; }

private:
    QString startInputMethod();
    bool typeUndone(const QString& window, const QString& name, const QString& held) const;
    bool converted(const QString& window, const QString& name, const QString& held, const QString& word) const;

    Method method;
    QProcess bus;
    QProcess daemon;
};

Q_DECLARE_METATYPE(ImeSession::Method)
