/*
 * Reads message boxes two ways: live, from the QMessageBox while it is open, and afterwards from
 * the log MsgBox keeps.
 */
#include "MessageLog.h"

#include "ui/common/MsgBox.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>

ShownMessageBox shownMessageBox(const std::function<void()>& run, const std::function<void(QWidget*)>& look)
{
    ShownMessageBox shown;
    QTimer timer;
    timer.setInterval(20);
    // Fires from the box's own event loop while run is still blocked in it; the reject below lets
    // run go on.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        timer.stop();
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            shown.lines = label->text().split(QLatin1Char('\n'));
            // A negative indent counts as 0 instead of widening the result: contents 300 wide,
            // margin 2 and indent -1 give 296.
            shown.wrapWidth = label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
            shown.metrics = label->fontMetrics();
        }
        if (look)
            look(box);
        box->reject();
    });
    timer.start();
    run();
    return shown;
}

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
    // The flag is captured by value because the responder outlives this call.
    MsgBox::setResponder([cancel](const MsgBox::Call& call) {
        return cancel && call.buttons == MsgBox::OkCancel ? MsgBox::Cancel : MsgBox::defaultAnswer(call.buttons);
    });
}
