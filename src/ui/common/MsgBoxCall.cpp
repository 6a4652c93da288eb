/*
 * Maps a button set to its choices, its default answer and the answer of a box closed without one,
 * and separates a message from its list.
 */
#include "ui/common/MsgBoxCall.h"

#include <algorithm>

MsgBoxCall::Answer MsgBoxCall::defaultAnswer(Buttons buttons)
{
    if (buttons == YesNoDefaultNo)
        return No;
    return buttons == YesNo || buttons == YesNoCancel ? Yes : Ok;
}

QList<MsgBoxCall::Choice> MsgBoxCall::choices(Buttons buttons)
{
    const Choice ok{QStringLiteral("OK"), Ok};
    const Choice cancel{QStringLiteral("キャンセル"), Cancel};
    const Choice yes{QStringLiteral("はい(&Y)"), Yes};
    const Choice no{QStringLiteral("いいえ(&N)"), No};
    switch (buttons) {
    case OkOnly: return {ok};
    case OkCancel: return {ok, cancel};
    case YesNo:
    case YesNoDefaultNo: return {yes, no};
    case YesNoCancel: return {yes, no, cancel};
    case PrintStop: return {{QStringLiteral("印刷"), Ok}, {QStringLiteral("中止"), Cancel}};
    }
    return {ok};
}

MsgBoxCall::Answer MsgBoxCall::closedAnswer(Buttons buttons)
{
    return buttons == OkOnly ? Ok : Cancel;
}

QString MsgBoxCall::Call::lead() const
{
    if (list.isEmpty())
        return text;
    // The joined list and the newline before it come off the end: 10 characters with the list a, b
    // (3 joined) leave 6. The floor of 0 matters because left() with a negative count returns the
    // whole text.
    return text.left(std::max<qsizetype>(0, text.size() - list.join(QLatin1Char('\n')).size() - 1));
}
