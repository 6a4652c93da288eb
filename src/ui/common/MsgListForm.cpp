#include "ui/common/MsgListForm.h"

#include "core/common/ClipboardText.h"

#include "ui/common/DialogLook.h"
#include "ui/common/ScreenFit.h"
#include "ui/common/TojiruCmd.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The narrowest the window is laid out, so that its message and answers keep their shape.
constexpr int MsgListMinWidth = 420;

} // namespace

MsgListForm::MsgListForm(const MsgBoxCall::Call& call, QWidget* parent)
    : QDialog(parent), call(call), answerValue(MsgBoxCall::closedAnswer(call.buttons))
{
    setObjectName(QStringLiteral("MsgListForm"));
    setWindowTitle(call.title);
    auto* column = new QVBoxLayout(this);
    MessageGd = new QLabel(call.lead(), this);
    MessageGd->setObjectName(QStringLiteral("MessageGd"));
    MessageGd->setWordWrap(true);
    MessageGd->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(MessageGd);
    ListTx = new QPlainTextEdit(this);
    ListTx->setObjectName(QStringLiteral("ListTx"));
    ListTx->setReadOnly(true);
    ListTx->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    ListTx->setPlainText(call.list.join(QLatin1Char('\n')));
    column->addWidget(ListTx, 1);
    auto* row = new QHBoxLayout;
    CopyButton = DialogLook::pushButton(QStringLiteral("コピー"), this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    connect(CopyButton, &QPushButton::clicked, this, [this] { copyCommand(); });
    row->addWidget(CopyButton);
    row->addStretch(1);
    addAnswers(row);
    column->addLayout(row);
    // A close request gives the answer of a box closed without one, as Escape does.
    TojiruCmd::set(this, [this] { reject(); });
    fitToWorkArea();
}

// The answers as buttons that Return does not run: the person clicks the one meant (or gives it
// the focus and presses the space bar). The focus starts on the default answer.
void MsgListForm::addAnswers(QHBoxLayout* row)
{
    for (const MsgBoxCall::Choice& choice : MsgBoxCall::choices(call.buttons)) {
        QPushButton* button = DialogLook::pushButton(choice.caption, this);
        button->setObjectName(QStringLiteral("AnswerButton"));
        const MsgBoxCall::Answer answer = choice.answer;
        connect(button, &QPushButton::clicked, this, [this, answer] {
            answerValue = answer;
            done(answer == MsgBoxCall::Ok || answer == MsgBoxCall::Yes ? QDialog::Accepted : QDialog::Rejected);
        });
        row->addWidget(button);
        if (answer == MsgBoxCall::defaultAnswer(call.buttons))
            button->setFocus();
    }
}

// As wide as the message and the longest item need, as high as the whole list needs, within the
// room the work area leaves: a longer list scrolls inside its box, the answers stay in view.
void MsgListForm::fitToWorkArea()
{
    // Without a screen (none known yet) the window takes what it needs.
    const QSize room = ScreenFit::workArea(this).isEmpty() ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : ScreenFit::room(this);
    const QFontMetrics metrics(ListTx->font());
    int widest = 0;
    for (const QString& line : call.lead().split(QLatin1Char('\n')) + call.list)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ListTx);
    const int textMargin = 2 * (ListTx->frameWidth() + int(ListTx->document()->documentMargin()));
    const QMargins margins = layout()->contentsMargins();
    const int across = margins.left() + margins.right();
    const int width = std::min(std::max(widest + textMargin + bar + across + 1, MsgListMinWidth), room.width());
    const int spacing = layout()->spacing();
    const int fixedHeight = margins.top() + margins.bottom() + MessageGd->heightForWidth(width - across)
                            + 2 * spacing + std::max(CopyButton->sizeHint().height(), 1);
    const int listHeight = metrics.lineSpacing() * int(std::max<qsizetype>(call.list.size(), 1)) + textMargin;
    resize(width, std::min(fixedHeight + listHeight, room.height()));
    setMaximumSize(room);
}

// The button tells whether the clipboard took the text.
void MsgListForm::copyCommand()
{
    CopyButton->setText(ClipboardText::set(call.text) ? QStringLiteral("コピーしました")
                                                      : QStringLiteral("コピーできませんでした"));
}
