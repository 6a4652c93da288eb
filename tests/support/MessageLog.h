#pragma once

#include <QString>
#include <QStringList>

// What the message boxes said, as MsgBox logged it.

// The texts of the boxes shown so far, in order.
QStringList messageTexts();
// The text of the last box shown; "" when none was.
QString lastMessage();
// From now on the boxes that ask "OK" or "キャンセル" are answered "キャンセル" (cancel) or "OK",
// every other box by its default button, as the tests' responder answers them.
void cancelQuestions(bool cancel);
