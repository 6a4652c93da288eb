#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What a message box asks and how it can be answered, apart from showing it: the call a box is
// made of and the answers its buttons give. MsgBox shows the calls; MsgListForm is the window of a
// call with a list.
class MsgBoxCall
{
public:
    // YesNoDefaultNo: Yes and No with No the default, for a question whose Yes cannot be undone.
    // PrintStop: 印刷 (Ok, the default answer) and 中止 (Cancel), before a print's pages go out.
    enum Buttons { OkOnly, OkCancel, YesNo, YesNoCancel, YesNoDefaultNo, PrintStop };
    enum Icon { NoIcon, Information, Exclamation, Critical, Question };
    enum Answer { Ok, Cancel, Yes, No };

    struct Call
    {
        QString text;      // the whole message; with a list, its lines follow the message's
        QString title;     // as shown: the application title when the caller gave none
        Buttons buttons = OkOnly;
        Icon icon = NoIcon;
        QStringList list;  // the lines at the end of the text that show in a list of their own

        // The message above the list: the text without the list's lines.
        QString lead() const;
    };
    // One answer a box offers: its caption and what it answers.
    struct Choice
    {
        QString caption;
        Answer answer;
    };

    // The answers a box of the buttons offers, in their order, and the one a box closed without
    // an answer (Escape, its close box) gives.
    static QList<Choice> choices(Buttons buttons);
    static Answer closedAnswer(Buttons buttons);
    static Answer defaultAnswer(Buttons buttons);
};
