#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QInputMethodEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class ImeHenji;
class ImeKeyHold;
class QKeyEvent;
class QWidget;

// The word a Japanese input method holds while it converts (the preedit): the box shows it, but
// the box's text does not hold it until the input method commits it. Every input-method event of
// the application passes through here, so that the box that shows a preedit, and the preedit, are
// known. The word lands once, in the box it was typed in, whatever ends its conversion and
// whichever input method runs (fcitx5, ibus, none):
// - a command (a label button takes no focus, so the input method is never told), a mouse press
//   anywhere (a command, another box, the box itself), a focus about to leave the box and a
//   window asked to close each commit the word into its box first;
// - the input method may send the word it showed once more after it was committed: ibus commits
//   the preedit of a reset context itself, later, into whichever box has the focus then (Qt's own
//   commit on a focus change or a click into the box resets it); fcitx5 sends it when the focus
//   moves to a window the command opened. Such a copy (the word just committed from its preedit,
//   again, before anything new was typed) is dropped wherever it is sent;
// - a word the input method takes away with nothing committed while the application keeps the
//   keyboard was erased by the person (BackSpace, Escape), unless the program itself had asked the
//   input method to give its word up (a reset or a commit: Qt asks so when the focus moves and at a
//   line edit's Enter, this filter when it commits) and the input method got no key since. ibus
//   keeps an erased word, and commits it at the next change of focus (a command's dialog, a click
//   into another box) or at the next reset of its context: that copy is dropped wherever it is
//   sent, until a new word shows;
// - a word the program's own reset or commit took away lands in its box. The input method has the
//   keys before the program reads them (the window system hands them over first), so on a busy
//   machine the letter typed right after Enter shows after Enter asked for the reset, and goes:
//   fcitx5 forgets it, ibus commits it right after (a copy then dropped). Where the last key the
//   input method got before the request erases (BackSpace, Delete, Escape), what it takes away
//   was erased: it lands nowhere;
// - what the input method sends after the focus moved from a box with keys typed into it that
//   the input method had not answered yet, while the window system has handed no press over
//   since the press or click that moved it, answers those keys: it stays with that box (a word
//   shown nowhere, a word committed into it, in place of the part of it committed as the focus
//   moved), never in the box that now has the focus;
// - a word the input method takes away because another program's window took the keyboard (ibus
//   does so before Qt tells the window it lost activation) lands in its box, as when a command
//   commits it;
// - an Escape that reaches a box while its word is being converted is the input method's (it
//   cancels the conversion): it never reaches the window, where it could close it;
// - a window that is destroyed commits its word while its handlers and model still live, and its
//   boxes then signal nothing, whatever the input method sends while Qt takes the window down;
// - a key is the input method's while it holds a word (a preedit, its candidate list open): fcitx5
//   and ibus take the press of a key they convert, choose or commit with, which then reaches no
//   box. A press that reaches a box showing its word is the input method's too (imeKey): the door
//   of the keys (KeyAtPress) lets no such press of ↓ ↑ Enter or the page keys go further, and a
//   list or a grid moves on no key imeKey names. A key pressed before the word began is not the
//   input method's, whenever it arrives: fcitx5 hands a key it passes on back to the window
//   later, through the window system's queue, while the word of a letter pressed after that key
//   reaches the box at once, so on a busy machine the word can show before the key arrives. The
//   window system hands the presses over in the order they were pressed (each with its time);
//   the word began with a press handed over before it showed. A key handed over no later than
//   the last press before the word showed was pressed before the word began, and acts as if the
//   word were not there: the box hides the word while the key acts (so that nothing commits it
//   where it showed), and the box that holds the focus afterwards shows it, as the input method
//   goes on converting it there (a cell editor the key moved gives its new cell's text to the
//   box without resetting the input method, which would forget the word). Where the key moved
//   the focus to another box, the input method commits the word while the key acts (fcitx5, into
//   the box it leaves) or later (ibus, into the focused box): it lands in the focused box either
//   way;
// - a word the input method commits before it hands back a key pressed before the word's letters
//   (fcitx5 passes a key on through the window system's queue, and commits the word of the
//   letters typed after it at once): the presses handed over tell that the key came first, so
//   the word waits for the key and lands where the key put the focus. A word waits no longer than
//   the key could take to come back (the input method may have kept the key): then, and at a
//   click, a later key or the window's end, it lands in the box it was committed to;
// - a click (on a command, into another box, into the box itself) acts on what the input method
//   made of the keys pressed before it: a program that lags reads the keys and the click at once
//   and hands the keys to the input method, whose answers (the word shown, shortened, erased,
//   committed) come after the click has been read. At the click the program waits, its event loop
//   running but taking no new input, until the input method has replied about each key pressed
//   before the click (ImeHenji: the input context's own question about the key, not a guess from
//   what shows, which may be nothing) and what came with the last reply has reached its box; the
//   word then stands as the person saw it when they clicked, and lands in its box, or nowhere if
//   erased. The wait ends at once where nothing is due, and its bound is for an input method that
//   does not reply: it runs from the input method's last reply, however many keys a program that
//   lagged handed it at once;
// - the keys typed after a key that moves on (Enter, Tab, ↓ ↑, the page keys), or after a click,
//   reach the input method only once that key or click has reached a window (and acted) or the
//   input method's reply says it used the key and a word was committed or changed since it was
//   asked (the Enter that committed the word; fcitx5 also says it used an Enter with no word
//   shown, which it hands back itself after its reply, and the keys after it then wait for it to
//   reach the window, else the Ctrl+A after Enter Enter reached the next box after the digit
//   typed after it), where the focus
//   takes the input method's words or a click goes into a box that does (ImeKeyHold keeps them
//   back until then, for at most the same bound): a program that lags reads the keys at once, and
//   the input method would answer the letters after the key (fcitx5 commits their word) before it
//   hands the key back, so the word would land in the box the key was to leave, and a digit after
//   it would be converted there; the letters typed at once after a click from a box without the
//   input method (耳標番号) into one that takes its words (名号) would reach no input method at all.
//   Elsewhere Qt keeps the keys' order itself. A key whose reply came, or that came back, lets the
//   next go at once: a program that keeps up keeps nothing back. A click that comes while keys are
//   kept back is kept back behind them, its press and its release in their place, and acts once
//   the keys before it have; the keys after it act once it has. The X server hands each click over twice over XInput
//   (the master pointer's event and its device's) and Qt acts on one: the second copy goes as the
//   first went, so a click kept back is handed over again once. A click on a window that a modal
//   window blocks reaches no window and keeps nothing back. Every key and click passes this one
//   door, whatever the input method: each word is read by the input method in the box it was
//   typed in, and each key and click acts once, in the order pressed. A window manager's close
//   request (its close button, Alt+F4: the window manager takes the keys and sends the request)
//   passes the same door: it acts once the keys before it have, and takes the window's own road
//   of closing then;
// - when the focused box's window moves (the window manager places a dialog after it took the
//   focus, its banner is dragged) or a frame between them moves (the chart editor's pages scroll),
//   the input method is told where the caret now is. Qt tells it only when the box itself moves,
//   and the input method would open its candidate list where the caret was.
class ImeKakutei : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // Watches the application's events; once, before the first window opens.
    static void install();
    // Commits the pending word into its box, once: the box receives it as committed text, then the
    // input method is reset (it forgets the word, or sends it again: that copy is dropped).
    static void commit();
    // The same when the pending word stands in box; nothing otherwise.
    static void commitIn(const QWidget* box);
    // The window's destructor calls it first: commits a pending word of the window's boxes and
    // blocks the signals of every box of the window.
    static void release(QWidget* window);
    // Whether a key's press that reaches box is the input method's, not the window's: the box (or
    // a box inside it) shows a word in conversion, and the input method passed the key on. False
    // for any other event.
    static bool imeKey(const QObject* box, const QEvent* event);
    // Whether a word is being carried past a key pressed before it began (hidden while the key
    // acts, shown again in the focused box right after): a box given another text meanwhile
    // keeps the input method's word, and must not reset the input method.
    static bool carries();
    // Whether the X key code moves the focus or the row on (Enter, Tab, ↓ ↑, the page keys).
    static bool movesOn(quint32 code);
    // Whether a key's press (its X modifier state) is typed with Control held (Ctrl+A): the input
    // method converts no such key and hands it back to the window after it has answered the keys
    // handed to it since (fcitx5 says it used it), so on a program that lags the word of the letters
    // typed after it lands before the key acts.
    static bool withControl(quint16 state);
    // The code of the XInput extension where no X server gives it: a test that hands the X server's
    // events over itself.
    static void setXInput(quint8 code);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Takes note of each key press the window system hands over, in its order.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    explicit ImeKakutei(QObject* parent);
    static ImeKakutei* watcher();
    bool holdsPreedit(const QWidget* window) const;
    // Whether the box, or a box inside it, shows a word in conversion.
    bool holdsWord(const QObject* watched) const;
    // Whether the key was pressed before the box's word began: the window system handed its press
    // over no later than the last press it had handed over when the word showed. The press is the
    // one of the key's time and code, or the last of its code when the input method lost its time.
    // False for a key the window system did not hand over (one sent by the program itself).
    bool pressedBeforeWord(const QKeyEvent* key) const;
    // Hides the box's word while a key pressed before it acts, and shows it right after.
    void carry(QObject* watched);
    // Takes the box's word off it, the input method still holding it: the box shows no preedit.
    void hide(QObject* watched);
    // Shows the carried word in the box that now holds the focus, if it is in the same window
    // and takes the input method's words; the input method sends the word's next state there. A
    // carried word the input method committed meanwhile lands in that box instead.
    void showCarried();
    // Whether the event commits the carried word into the box it showed in while the key acts: the
    // input method commits it so when the key moves the focus (fcitx5, into the box it leaves) or
    // asks it to commit (a line edit's Enter). The word is kept, to land when the key has acted.
    bool keepsCarried(const QObject* watched, const QInputMethodEvent* event);
    // Whether the event is a late copy of a word the input method is done with: the word last
    // committed from its preedit (nothing typed since, no other word committed), or the word whose
    // preedit it took away (no new word since); such a copy is dropped.
    bool staleCopy(const QInputMethodEvent* event) const;
    // Whether a preedit the input method takes away now was taken by the program's own request:
    // one is open, the input method got no key since, and the last key it got before does not
    // erase.
    bool resetTookWord() const;
    // The program asks the input method to give its word up (a reset, a commit).
    void ask();
    // Whether the X key code erases a word being converted (BackSpace, Delete, Escape).
    static bool erases(quint32 code);
    // The X key code of the key: its own, or for a key that moves on that the input method hands
    // back without one (fcitx5 may send it itself), the code of that key; 0 for any other key
    // without a code.
    static quint32 xCode(const QKeyEvent* key);
    static bool spells(quint32 code);
    // The key the word the input method commits now must wait for: the first press since the last
    // word ended that has not reached a window yet moves on, and a letter was pressed after it.
    // Its index in the presses handed over, -1 when there is none.
    qsizetype keyBeforeWord() const;
    // The input method committed a word: the presses up to the Enter that ended it are its own.
    void endWord();
    // Whether the input method's commit waits for the key pressed before its letters; the box
    // then shows nothing, and the word is held.
    bool waitsForKey(QObject* watched, const QInputMethodEvent* event);
    // Lands the held word: where the key put the focus (atFocus) when it takes the input method's
    // words in the same window, in the box it was committed to otherwise.
    void landAwaited(bool atFocus);
    // Notes a key press reaching a window: its press has arrived; the awaited key lands the held
    // word once it has acted, and a later key lands it where it was committed.
    void keyArrived(const QKeyEvent* key, quint64 order);
    // The order of the press the window system handed over for the key (its code and time, or the
    // last of its code without a time) or the click (its time); 0 when it handed none such.
    quint64 handedOrder(quint32 code, quint32 time) const;
    // The box the input method's event is about: the box the focus left, while nothing was handed
    // over nor reached a window since the press or click that moved it; the box it is sent to
    // otherwise.
    QObject* owner(QObject* watched) const;
    // An event about the box the focus left: kept with that box, never shown where it was sent.
    void keepWithOwner(QObject* owner, const QInputMethodEvent* event);
    // Whether a key's press handed over up to the order upTo has not been answered yet: the input
    // method was asked about it and has not replied, while it goes on replying (an input method
    // that has replied to nothing for the bound answers no more).
    bool answerDue(quint64 upTo) const;
    // The input method was asked about the press of the order, or replied about it (used: the key
    // reaches no window).
    void askedAbout(quint64 order);
    void repliedAbout(quint64 order, bool used);
    // Waits, the event loop running without new input, until every key's press handed over up to
    // upTo is answered, within the bound; one still due then counts as answered. The wait ends
    // once what came with the last reply has reached its box (fcitx5 sends a key's word right
    // after its reply).
    void awaitAnswers(quint64 upTo);
    // Whether the window system handed over a key's press, up to the order upTo, that the input
    // method has sent nothing since.
    bool keysUnanswered(quint64 upTo) const;
    void focusMoved(QWidget* old, QWidget* now);
    // Sends the word to the box as committed; where the input method finishes a word of the box
    // the focus left, part of which landed as it moved, the word replaces that part.
    void landIn(QObject* target, const QString& word);
    // Whether the event takes the box's preedit away with nothing committed.
    bool withdrawn(const QObject* watched, const QInputMethodEvent* event) const;
    // Takes note of what the event does to its box: the preedit it shows, the word it commits.
    void note(QObject* watched, const QInputMethodEvent* event);
    static void followFocus(const QWidget* moved);
    // Whether the window system's event is an XInput click (a button's press, or its release where
    // asked; not the wheel's), and its time.
    bool clickOf(const void* message, quint32& time, bool orRelease = false) const;
    // Whether a click's press (a core event, or an XInput one) holds the keys after it: the focus
    // takes the input method's words, or the box clicked does; never on a window that a modal
    // window blocks (Qt hands the click to no window).
    bool clickHolds(const void* message, quint8 type) const;
    // Whether the object that has the focus takes the input method's words: Qt hands it the keys.
    static bool focusTakesWords();
    // Whether the box takes the input method's words.
    static bool takesWords(QObject* box);
    // Whether an XInput button event is the other copy of the last one read (see lastButton), and
    // whether that one was kept back; notes one that is not.
    bool buttonCopy(const void* message, bool& kept);
    // An XInput event of a mouse button's press or release (not the wheel's) as the X server's
    // core event of it, which can be sent again; empty for any other event.
    QByteArray coreButton(const void* message) const;
    // Whether the window system's event is a window manager's request that a window close.
    bool closeRequest(const void* message) const;
    // Once the key that moves on that the keys after it wait for has reached a window, or the
    // input method used it on the word (the Enter that committed it), they go on (on the next turn
    // of the event loop: the key acts first).
    void settleHold();

    QPointer<QObject> box;
    QString text;
    // The word last committed from the preedit its box showed, until a new word is typed or another
    // is committed.
    QString landed;
    // The word whose preedit the input method took away while the application kept the keyboard
    // (the person erased it: BackSpace, Escape), until a new word shows or one is committed.
    QString erased;

    // The last presses the window system handed over (its time and key code; 0 for a mouse
    // button's), each with its number in the order of all of them; the number of the last one
    // when the word showed.
    struct HandedPress
    {
        quint32 time = 0;
        quint32 code = 0;
        quint64 order = 0;
        // When the program read it (the clock's milliseconds).
        qint64 read = 0;
        // A key event of this press reached a window.
        bool arrived = false;
        // The input method was asked about this press; it replied (or the press needs no reply);
        // it said it used the key.
        bool asked = false;
        bool answered = false;
        bool used = false;
        // The words the input method had changed when it was asked (wordsChanged).
        quint64 wordsAtAsk = 0;
    };
    QList<HandedPress> handed;
    // The presses up to this order are the letters and the keys of words the input method ended.
    quint64 wordsUpTo = 0;
    // The word committed before the key pressed ahead of its letters came back: the box it was
    // committed to, and the key's code, time and order.
    struct Awaited
    {
        QPointer<QObject> from;
        QString word;
        quint32 code = 0;
        quint32 time = 0;
        quint64 order = 0;
        // Tells the bound's timer of this word from those of words landed before.
        quint64 serial = 0;
    };
    Awaited awaited;
    quint64 handedCount = 0;
    quint64 wordBegan = 0;
    // The order of the press or click being handled now (the last handed over when unknown), and
    // its time.
    quint64 acting = 0;
    quint64 actingTime = 0;
    // The number of presses handed over when the input method last sent an event.
    quint64 answeredAt = 0;
    // The input method's events that committed a word or changed the one shown, counted: a key it
    // says it used has acted once one came after it was asked, or once the key reached a window.
    // fcitx5 says it used a key it passes on (Enter with no word shown) and hands that key back
    // itself, after its reply, through the window system's queue.
    quint64 wordsChanged = 0;

    // The program's open request that the input method give its word up: the number of presses
    // handed over when it asked, and whether the last key among them erases.
    struct Asked
    {
        bool open = false;
        quint64 at = 0;
        bool afterErase = false;
    };
    Asked asked;
    // The box the focus last left, and the order and time of the press or click that moved it.
    struct Moved
    {
        QPointer<QObject> from;
        quint64 at = 0;
        quint64 time = 0;
    };
    Moved moved;
    // The box and the word this filter last landed there.
    struct Partial
    {
        QPointer<QObject> box;
        QString word;
    };
    Partial partial;

    // The box's preedit as the input method formatted it (its caret, its underline).
    QList<QInputMethodEvent::Attribute> attributes;
    // The word hidden while a key pressed before it acts, until it is shown again or the input
    // method sends anything new.
    struct Carried
    {
        QPointer<QObject> from;
        QString text;
        QList<QInputMethodEvent::Attribute> attributes;
        quint64 began = 0;
        // The input method committed it while the key acted.
        bool committed = false;
    };
    Carried carried;
    // The loop that waits at a click for the input method's answers, and the last press it waits for.
    QEventLoop* awaiting = nullptr;
    // When the input method last replied about a key (the clock's milliseconds).
    qint64 lastReply = 0;
    // The input method answers a key within moments of the program handing it over: one it has
    // not answered by then it kept without a word (its on/off key), or it answers slowly.
    static constexpr int answersWithin = 1500;
    QElapsedTimer clock;
    quint64 awaitingUpTo = 0;
    // The event being sent is the filter's own hiding of a carried word.
    bool hiding = false;
    // The event being sent is a word this filter lands, not an answer of the input method.
    bool ownEvent = false;
    // The keys typed after a key that moves on, kept back until it has acted or been answered.
    ImeKeyHold* hold = nullptr;
    // The input method's replies to the presses handed to it.
    ImeHenji* henji = nullptr;
    // The last XInput event of a mouse button's press or release read: the X server sends each
    // click both as the master pointer's event and as its device's, one after the other, and Qt
    // acts on one. The second is told by its type, time, button and place, and goes as the first
    // went: kept back with it (the click is sent again once), or on.
    struct ButtonCopy
    {
        QByteArray key;
        bool kept = false;
    };
    ButtonCopy lastButton;
    // The code of the XInput extension; 0 without it.
    quint8 xinput = 0;
    // The X server's names of a window manager's requests and of its request to close; 0 without
    // an X server.
    quint32 wmProtocols = 0;
    quint32 wmDeleteWindow = 0;
};
