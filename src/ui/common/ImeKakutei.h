#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QInputMethodEvent;
class QWidget;

// The word a Japanese input method holds while it converts (the preedit): the box shows it, but
// the box's text does not hold it until the input method commits it. Every input-method event of
// the application passes through here, so that the box that shows a preedit, and the preedit, are
// known:
// - a command (a label button takes no focus, so the input method is never told) commits the word
//   before it reads the boxes; a window asked to close commits it before its close handler runs;
// - an Escape that reaches a box while its word is being converted is the input method's (it
//   cancels the conversion): it never reaches the window, where it could close it;
// - a window that is destroyed commits its word while its handlers and model still live, and its
//   boxes then signal nothing, whatever the input method sends while Qt takes the window down;
// - when the focused box's window moves (the window manager places a dialog after it took the
//   focus, its banner is dragged) or a frame between them moves (the chart editor's pages scroll),
//   the input method is told where the caret now is. Qt tells it only when the box itself moves,
//   and the input method would open its candidate list where the caret was.
class ImeKakutei : public QObject
{
    Q_OBJECT

public:
    // Watches the application's events; once, before the first window opens.
    static void install();
    // Commits the pending word into its box, once: the input method is asked to commit it (then to
    // reset, which commits it in fcitx5); where no input method of the platform took it, the box
    // receives the word as committed text, and a late commit of the same word by the input method
    // is dropped.
    static void commit();
    // The window's destructor calls it first: commits a pending word of the window's boxes and
    // blocks the signals of every box of the window.
    static void release(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ImeKakutei(QObject* parent);
    static ImeKakutei* watcher();
    bool holdsPreedit(const QWidget* window) const;
    // Whether the event is the input method's own late commit of the word that commit() put into
    // its box (no new word was typed since); such a copy is dropped.
    bool lateCopy(const QInputMethodEvent* event);
    static void followFocus(const QWidget* moved);

    QPointer<QObject> box;
    QString text;
    // The word commit() put into its box itself, until the input method's copy of it arrives or a
    // new word is typed.
    QString landed;
};
