#pragma once

#include "ui/common/MsgBoxCall.h"

#include <functional>

// Every message box of the system goes through here. A box without a title of its own shows the
// application title. Tests install a responder that answers instead of a person; with the
// environment variable NOLVARI_AUTO_ANSWER set, every box is answered with its default button
// without being shown and its title and text are written as one line to standard error.
class MsgBox : public MsgBoxCall
{
public:
    // The title of the boxes that ask the user to check an entry.
    static inline const QString Kakunin = QStringLiteral("確認");

    using Responder = std::function<Answer(const Call&)>;

    static Answer show(const QString& text, const QString& title = QString(),
                       Buttons buttons = OkOnly, Icon icon = NoIcon);
    // A message followed by a list that may be long (what a print leaves out), one item a line:
    // logged and answered as every box, its text the message and the items below it, and shown
    // in a window that fits the work area, the list scrolling inside it and copyable
    // (MsgListForm), so that its answers always show.
    static Answer showList(const QString& text, const QStringList& list, const QString& title, Buttons buttons);
    // The box of a call as a person sees it, whatever responder is set: a test's responder hands
    // it the calls whose window the test drives (a list's window opens through the modal host).
    static Answer showWindow(const Call& call);
    // OK / Cancel (or Yes / No) question: true when the user went on.
    static bool ask(const QString& text, const QString& title = QString(),
                    Buttons buttons = OkCancel, Icon icon = Question);

    static void setApplicationTitle(const QString& title);
    static QString applicationTitle();

    static void setResponder(Responder responder);
    static const QList<Call>& log();
    static void clearLog();

private:
    // A call logged, then answered by the responder, the script switch or a person.
    static Answer answered(const Call& call);
};
