#pragma once

#include "ui/common/MsgBoxCall.h"

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The window of a message followed by a list that may be long (what a print leaves out), as
// MsgBox shows a call with a list: the message on top, the list below it in a box of its own that
// scrolls, the call's answers at the foot. However long the list, the window fits the work area
// of its screen, so that the answers always show. The list can be selected and copied, and
// "コピー" puts the message with the whole list on the clipboard, to keep it once the window is
// closed (its caption then says whether the clipboard took it). Return runs no answer; Escape and
// the close box give the answer of a box closed without one (中止 where it is offered).
class MsgListForm : public QDialog
{
    Q_OBJECT

public:
    explicit MsgListForm(const MsgBoxCall::Call& call, QWidget* parent = nullptr);

    // The answer given: that of the button clicked, else that of a box closed without one.
    MsgBoxCall::Answer answer() const { return answerValue; }

private:
    void addAnswers(QHBoxLayout* row);
    void fitToWorkArea();
    void copyCommand();

    MsgBoxCall::Call call;
    MsgBoxCall::Answer answerValue;
    QLabel* MessageGd = nullptr;
    QPlainTextEdit* ListTx = nullptr;
    QPushButton* CopyButton = nullptr;
};
