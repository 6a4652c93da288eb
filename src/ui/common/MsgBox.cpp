/*
 * Shows messages and questions and returns the answer. show() and showList() build a Call and pass
 * it to answered(), which logs it and takes the answer from the responder, else from the
 * environment switch, else from showWindow(). That one opens a plain message box, or the list
 * window when the call carries a list. The title, the responder and the log are shared by the
 * whole program.
 */
#include "ui/common/MsgBox.h"

#include "ui/common/ModalHost.h"
#include "ui/common/MsgListForm.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <cstdio>

namespace {

QString& appTitle()
{
    // Built at first use, so it does not depend on the order in which the static objects of
    // different files are set up.
    static QString title = QStringLiteral("Nolvari");
    return title;
}

MsgBox::Responder& responderRef()
{
    static MsgBox::Responder responder;
    return responder;
}

QList<MsgBox::Call>& logRef()
{
    static QList<MsgBox::Call> calls;
    return calls;
}

QMessageBox::Icon qtIcon(MsgBox::Icon icon)
{
    switch (icon) {
    case MsgBox::Information: return QMessageBox::Information;
    case MsgBox::Exclamation: return QMessageBox::Warning;
    case MsgBox::Critical: return QMessageBox::Critical;
    case MsgBox::Question: return QMessageBox::Question;
    case MsgBox::NoIcon: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::ButtonRole qtRole(MsgBox::Answer answer)
{
    switch (answer) {
    case MsgBox::Ok: return QMessageBox::AcceptRole;
    case MsgBox::Yes: return QMessageBox::YesRole;
    case MsgBox::No: return QMessageBox::NoRole;
    case MsgBox::Cancel: break;
    }
    return QMessageBox::RejectRole;
}

// The widest a line of a box's message shows unbroken: a message box wraps its text at about
// 500 pixels, less its margins.
constexpr int UnbrokenLineWidth = 420;

// A message's lines as a box shows them: a line too wide for the box that names a file or a
// folder ("/home/…/print/診断書-20261213-184959-548.pdf") is broken after the separators of its
// path, where the box would have broken it anywhere, in the middle of a name.
QString pathsBrokenAtSeparators(const QString& text, const QFontMetrics& metrics)
{
    QStringList out;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // Lines without a separator, and those that fit, pass unchanged, so the message's own line
        // breaks stay as they were.
        if (!line.contains(QLatin1Char('/')) || metrics.horizontalAdvance(line) <= UnbrokenLineWidth) {
            out.append(line);
            continue;
        }
        QString shown;
        qsizetype from = 0;
        while (from < line.size()) {
            const qsizetype slash = line.indexOf(QLatin1Char('/'), from);
            // Each piece keeps its closing separator: "/home/a/b.pdf" is taken as "/", "home/",
            // "a/" and "b.pdf".
            const qsizetype to = slash < 0 ? line.size() : slash + 1;
            const QString piece = line.mid(from, to - from);
            // With 300 pixels gathered and a piece that would make 450, the 300 go out as a line
            // and the piece starts the next. The test for empty keeps a piece that is itself too
            // wide from putting out an empty line first; it stays whole on its own line.
            if (!shown.isEmpty() && metrics.horizontalAdvance(shown + piece) > UnbrokenLineWidth) {
                out.append(shown);
                shown.clear();
            }
            shown += piece;
            from = to;
        }
        out.append(shown);
    }
    return out.join(QLatin1Char('\n'));
}

MsgBox::Answer showMessageBox(const MsgBox::Call& call)
{
    // The text is left empty here because breaking it needs the font metrics of the box, which
    // must exist first.
    QMessageBox box(qtIcon(call.icon), call.title, QString(), QMessageBox::NoButton, QApplication::activeWindow());
    box.setText(pathsBrokenAtSeparators(call.text, box.fontMetrics()));
    QList<QPair<QAbstractButton*, MsgBox::Answer>> buttons;
    for (const MsgBox::Choice& choice : MsgBox::choices(call.buttons)) {
        QPushButton* button = box.addButton(choice.caption, qtRole(choice.answer));
        buttons.append({button, choice.answer});
        if (choice.answer == MsgBox::defaultAnswer(call.buttons))
            box.setDefaultButton(button);
    }
    box.exec();
    for (const auto& [button, answer] : buttons) {
        if (box.clickedButton() == button)
            return answer;
    }
    // No button of the call was clicked, so the answer is the one its set of buttons has for a
    // closed box.
    return MsgBox::closedAnswer(call.buttons);
}

} // namespace

MsgBox::Answer MsgBox::show(const QString& text, const QString& title, Buttons buttons, Icon icon)
{
    // The title is settled before the call is logged, so the log and the responder see the
    // application title, not an empty one.
    return answered({text, title.isEmpty() ? appTitle() : title, buttons, icon, {}});
}

MsgBox::Answer MsgBox::showList(const QString& text, const QStringList& list, const QString& title, Buttons buttons)
{
    // The items go in twice: within the text for the log and the responder, and as a list for the
    // window. With an empty list showWindow() opens the plain box.
    return answered({text + QLatin1Char('\n') + list.join(QLatin1Char('\n')), title.isEmpty() ? appTitle() : title,
                     buttons, NoIcon, list});
}

MsgBox::Answer MsgBox::showWindow(const Call& call)
{
    if (call.list.isEmpty())
        return showMessageBox(call);
    MsgListForm form(call, QApplication::activeWindow());
    ModalHost::exec(form);
    return form.answer();
}

MsgBox::Answer MsgBox::answered(const Call& call)
{
    // Logged before it is answered, so the responder already finds the call at the end of the log.
    logRef().append(call);
    // The responder comes before the environment switch: with both set, the responder answers and
    // nothing is written to standard error.
    if (responderRef())
        return responderRef()(call);
    if (qEnvironmentVariableIsSet("NOLVARI_AUTO_ANSWER")) {
        QString line = call.title + QStringLiteral(": ") + call.text;
        // The pair "\r\n" is replaced first: the other way round, each would leave a stray "\r"
        // before its space.
        line.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
        std::fprintf(stderr, "%s\n", line.toUtf8().constData());
        std::fflush(stderr);
        return defaultAnswer(call.buttons);
    }
    return showWindow(call);
}

bool MsgBox::ask(const QString& text, const QString& title, Buttons buttons, Icon icon)
{
    const Answer answer = show(text, title, buttons, icon);
    // Any answer other than Ok or Yes counts as not going on.
    return answer == Ok || answer == Yes;
}

void MsgBox::setApplicationTitle(const QString& title)
{
    appTitle() = title;
}

QString MsgBox::applicationTitle()
{
    return appTitle();
}

void MsgBox::setResponder(Responder responder)
{
    responderRef() = std::move(responder);
}

const QList<MsgBox::Call>& MsgBox::log()
{
    return logRef();
}

void MsgBox::clearLog()
{
    logRef().clear();
}
