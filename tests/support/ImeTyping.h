#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>

class QDBusPendingCallWatcher;
class QWidget;

// Japanese typed through an input method, as Qt hands it to a box: the word being converted (the
// preedit) shows in the box, then the input method commits it. The object also stands for the
// input method of a desktop session (fcitx5 or ibus, with mozc): while it lives, a word still
// being converted when the focus leaves its box (or the box's window goes away) is committed into
// that box, and the place of its candidate list is worked out as that input method does it. Under
// ibus, a word being converted that is committed by anyone but the input method itself (the
// program, Qt at a focus change) is sent once more on the next turn of the event loop, into the
// box that has the focus then: ibus commits the preedit of a context that is reset.
class ImeTyping : public QObject
{
public:
    enum class Method { Fcitx5, Ibus };
    explicit ImeTyping(Method method = Method::Fcitx5);
    ~ImeTyping() override;

    // The box shows text as the word being converted; its text does not hold it yet. As the input
    // method's answer to the oldest key asked about with pressed() and not replied about yet, it
    // comes with its reply (fcitx5 replies first, ibus after).
    void preedit(QWidget* box, const QString& text);
    // A letter's key pressed (the window system hands the press over, the input method takes it)
    // and its word shown in the box.
    void letter(QWidget* box, const QString& word);
    // A key pressed on a program that lags: the window system hands the press over (to the
    // program, which hands it to the input method at once: where the focused box takes the input
    // method's words, the input context asks the input method about it), nothing reaches a box
    // yet. A letter (Qt::Key_A to Qt::Key_Z) is the input method's; its word shows with preedit()
    // later, and the reply comes with it, with withdraw(), with keyActs() for a key handed back,
    // or after a click's answers.
    void pressed(Qt::Key key);
    // A click handed over so (the window system's button press), before the program reads it.
    void clicked();
    // The input method's answers to the keys handed over with pressed() come while the program
    // handles the press of the next click (read with the keys, before the answers): answers runs
    // on the first turn of the event loop once that press has reached the application.
    void answersAtClick(std::function<void()> answers);
    // The program gets to a key handed over with pressed() and passed on by the input method: its
    // press and release reach the focused box's window, with the time of that press.
    void keyActs(QWidget* box, Qt::Key key);
    // The conversion confirmed: text lands in the box.
    static void commit(QWidget* box, const QString& text);
    // The word being converted erased to its last letter with BackSpace (the window system hands
    // its press over, the input method takes it): the box shows no preedit.
    // ibus keeps the preedit it showed last (Qt's module hides it, and commits it at the next change
    // of focus, as when a word is converted); fcitx5 forgets it.
    void erase(QWidget* box);
    // The input method's answer to an erase handed over before (pressed()): the word taken away.
    void withdraw(QWidget* box);
    // Qt resets the input method's context (a line edit's Enter asks it to commit) after the
    // input method showed its word: it takes the word away; ibus then commits the word it holds,
    // shown or erased, at once, into box, and fcitx5 forgets it.
    void reset(QWidget* box);
    // A key pressed and let go in the box's window as the input method hands it on to the box (the
    // window's focused box): while it holds a word in the box, it takes the press of ↓ ↑ Enter and the page keys (Enter commits the word, the others move in
    // its candidate list, which leaves the word as it shows) and passes the release on, as fcitx5
    // and ibus do; with no word in conversion the box gets the press and the release.
    void keyClick(QWidget* box, Qt::Key key);
    // A key pressed just before the first letter of a word (Before), as fcitx5 hands back a key it
    // passes on while a busy program reads both presses at once: the window system hands the two
    // presses over in their order, the word of the letter shows in the box, and only then the
    // key's press and release reach the box's window, without their time (ibus keeps it: timed).
    // After: the key pressed once the word showed, and passed on.
    enum class KeyOrder { Before, After };
    // The word box shows in conversion, as the events it received last left it.
    QString shownIn(const QObject* target) const { return target == box ? pending : QString(); }
    // coded: the key comes back with its key code (fcitx5 may send it without one, nor a time).
    void keyHandedBackLate(QWidget* box, Qt::Key key, const QString& word, KeyOrder order, bool timed = false,
                           bool coded = true);
    // Keys typed ahead of a program that lags, handed over through the program's door for keys,
    // which may keep some back and hand them over again later (as the X server hands back an event
    // a client sent it): the input method answers each key as the door hands it over, into the box
    // that has the focus when the answer comes. A letter (or digit) shows the word's state given
    // with it, Enter commits the word shown; a key that moves on, or one typed with Control, with
    // no word shown is handed back to the focused window, and a key pressed in a box that takes no
    // input method's words reaches it as typed (text). fcitx5 sends its answers before the keys it
    // hands back (they come back through the window system's queue, after the program's own turns)
    // and says it used a key it hands back; ibus answers and hands back in the keys' order, and
    // says it did not.
    // A key pressed with modifiers is handed over with them in its state, and one handed over again
    // acts with the modifiers its state carries back. A click (clicked: the box clicked, key
    // ignored) is handed over as its press, twice as the X server hands it over (the device's
    // XInput event and the master pointer's); kept back, its release is handed over after it, the
    // same, and what the program hands over again acts, in the box's window at the box's middle;
    // not kept, the program reads it once every key has been handed over.
    struct Typed
    {
        Qt::Key key;
        QString shown;
        Qt::KeyboardModifiers modifiers = {};
        QWidget* clicked = nullptr;
    };
    void typeAhead(const QList<Typed>& keys);
    // The door has handed over every key typed ahead, and the input method has sent every answer.
    bool answeredAll() const { return !sending && due.isEmpty() && handedBackDue.isEmpty() && keptBack.isEmpty(); }

    // Where the candidate list opens, on the screen: under the caret as the input method last
    // placed it, from Qt's cursor rectangle mapped by the focus window when Qt said it changed.
    QPoint candidatePlace() const { return candidates; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Handed
    {
        Typed typed;
        quint32 time = 0;
    };
    // The input method gets a key the door handed over, and answers it.
    void imeGets(const Handed& key);
    // A key the door kept back is handed over again.
    void handedAgain(QByteArray event);
    // The answer to a key; the reply about it goes before it (fcitx5; for a key handed back, in the
    // keys' order before the key comes back) or after it (ibus).
    void answer(std::function<void()> step, bool handsBack, QDBusPendingCallWatcher* question);
    // The input context asks the input method about the key being handed on now: a question whose
    // reply says whether the input method used it, held until reply() sends it.
    QDBusPendingCallWatcher* ask(bool used);
    static void reply(QDBusPendingCallWatcher* question);
    // The reply about the oldest key asked about with pressed() that has none yet.
    void replyOldest();
    // The box shows text as the word being converted, and nothing more.
    void show(QWidget* box, const QString& text);
    void sendDue();
    void focusChanged();
    void cursorMoved();
    void sendLateCopy(const QString& word);

    Method method;
    bool sendingCopy = false;
    // The input method itself takes its word away (erased, reset).
    bool withdrawing = false;
    QPointer<QObject> box;
    QString pending;
    // The time of the last press of each key code handed over with pressed().
    QHash<quint8, quint32> handedTimes;
    QPoint candidates;
    std::function<void()> atClick;
    // typeAhead: the input method's word, the keys the door kept back (in their order), the
    // answers not sent yet and the keys not handed back yet.
    QString converting;
    QList<Handed> keptBack;
    QList<std::function<void()>> due;
    QList<std::function<void()>> handedBackDue;
    bool sending = false;
    bool replaying = false;
    // The input context's object, parent of its questions, and the questions about the keys
    // pressed with pressed(), oldest first.
    QObject* context = nullptr;
    QList<QPointer<QDBusPendingCallWatcher>> asked;
};

Q_DECLARE_METATYPE(ImeTyping::Method)
