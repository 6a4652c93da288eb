/*
 * Runs each box's text through TourokuCheck::moji in list order and stops at the first failure,
 * showing its message and focusing that box.
 */
#include "ui/common/HozonMojiCheck.h"

#include "core/common/TourokuCheck.h"

#include "ui/common/MsgBox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

bool HozonMojiCheck::passes(const QList<Box>& boxes)
{
    for (const Box& b : boxes) {
        const TourokuCheck check = TourokuCheck::moji(b.caption, text(b.box));
        if (check.ok())
            continue;
        MsgBox::show(check.text, check.title);
        b.box->setFocus();
        return false;
    }
    return true;
}

QString HozonMojiCheck::text(const QWidget* box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    // QPlainTextEdit does not derive from QTextEdit, so each needs its own cast.
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        return plain->toPlainText();
    if (const auto* rich = qobject_cast<const QTextEdit*>(box))
        return rich->toPlainText();
    // A null pointer or another kind of widget fails all three casts and reads as empty text, with
    // no error.
    return QString();
}
