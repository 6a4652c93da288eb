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
