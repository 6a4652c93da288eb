#include "MessageLog.h"

#include "ui/common/MsgBox.h"

QStringList messageTexts()
{
    QStringList out;
    for (const MsgBox::Call& call : MsgBox::log())
        out.append(call.text);
    return out;
}

QString lastMessage()
{
    return MsgBox::log().isEmpty() ? QString() : MsgBox::log().last().text;
}

void cancelQuestions(bool cancel)
{
    MsgBox::setResponder([cancel](const MsgBox::Call& call) {
        return cancel && call.buttons == MsgBox::OkCancel ? MsgBox::Cancel : MsgBox::defaultAnswer(call.buttons);
    });
}
