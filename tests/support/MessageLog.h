#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// A message box as a person sees it: its label's lines (the text as the box set it), the width
// within which the label shows a line unwrapped, and the label's font.
struct ShownMessageBox
{
    QStringList lines;
    int wrapWidth = 0;
    QFontMetrics metrics = QFontMetrics(QFont());
};
// Runs run and reads the first message box (QMessageBox) that opens during it, once shown; look
// then sees the box (to keep its picture), and the box is closed unanswered. No lines when none
// opened.
ShownMessageBox shownMessageBox(const std::function<void()>& run, const std::function<void(QWidget*)>& look = {});

// What the message boxes said, as MsgBox logged it.

// The texts of the boxes shown so far, in order.
QStringList messageTexts();
// The text of the last box shown; "" when none was.
QString lastMessage();
// From now on the boxes that ask "OK" or "キャンセル" are answered "キャンセル" (cancel) or "OK",
// every other box by its default button, as the tests' responder answers them.
void cancelQuestions(bool cancel);
