/*
 * Holds number boxes to their kind in two stages. The validator that attach installs judges the
 * text while it is edited; a command then calls refused, which scans the window and stops at the
 * first box whose text is not Acceptable. Both stages ask SuutiRule, after the same conversion to
 * half-width.
 */
#include "ui/common/SuutiTx.h"

#include "ui/common/CodeTx.h"
#include "ui/common/MsgBox.h"

#include <QLineEdit>

SuutiTx::SuutiTx(SuutiRule::Kind kind, const QString& name, QObject* parent)
    : QValidator(parent), suutiKind(kind), suutiName(name)
{
}

void SuutiTx::attach(QLineEdit* box, SuutiRule::Kind kind, const QString& name)
{
    // The box is the validator's parent, so the validator is deleted with it.
    box->setValidator(new SuutiTx(kind, name, box));
    // "全" of a month box comes through the input method.
    if (kind == SuutiRule::Kind::Tuki)
        return;
    box->setInputMethodHints(kind == SuutiRule::Kind::Seisu ? Qt::ImhDigitsOnly : Qt::ImhFormattedNumbersOnly);
    CodeTx::inputMethodOff(box);
}

const SuutiTx* SuutiTx::of(const QLineEdit* box)
{
    return qobject_cast<const SuutiTx*>(box->validator());
}

QLineEdit* SuutiTx::firstRefused(QWidget* window)
{
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        const SuutiTx* suuti = of(box);
        // An Intermediate text such as "-" may stand while typing but is refused here. Spaces
        // around the text do not count.
        if (suuti && box->isVisibleTo(window)
            && SuutiRule::state(SuutiRule::hankaku(box->text().trimmed()), suuti->kind()) != SuutiRule::State::Acceptable)
            return box;
    }
    return nullptr;
}

// The box must be a number box, since of(box) is dereferenced unchecked.
void SuutiTx::refuse(QLineEdit* box)
{
    MsgBox::show(SuutiRule::refusal(of(box)->name(), of(box)->kind()), MsgBox::Kakunin);
    box->setFocus();
    box->selectAll();
}

bool SuutiTx::refused(QWidget* window)
{
    QLineEdit* box = firstRefused(window);
    if (box)
        refuse(box);
    return box != nullptr;
}

QValidator::State SuutiTx::validate(QString& input, int& pos) const
{
    input = SuutiRule::hankaku(input);
    // Keeps the cursor within the text if the conversion shortened it.
    pos = std::min(pos, int(input.size()));
    switch (SuutiRule::state(input, suutiKind)) {
    case SuutiRule::State::Acceptable: return Acceptable;
    case SuutiRule::State::Intermediate: return Intermediate;
    case SuutiRule::State::Invalid: break;
    }
    return Invalid;
}
