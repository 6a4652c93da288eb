#include "ui/common/IchigyoTx.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace {
const char* const IchigyoMark = "nolvariIchigyo";

bool shownAsBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || u == 0x7F || u == 0x85 || u == 0x2028 || u == 0x2029;
}
} // namespace

void IchigyoTx::install()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->findChild<IchigyoTx*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    app->installEventFilter(new IchigyoTx(app));
}

QString IchigyoTx::hyoji(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!shownAsBlank(text.at(i))) {
            out.append(text.at(i));
            continue;
        }
        if (text.at(i) == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        out.append(QLatin1Char(' '));
    }
    return out;
}

// A box takes the rule at the first event it receives: every paste, drop or commit a person
// makes arrives as an event before it changes the text.
bool IchigyoTx::eventFilter(QObject* watched, QEvent*)
{
    if (!watched->isWidgetType())
        return false;
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box || box->property(IchigyoMark).toBool())
        return false;
    box->setProperty(IchigyoMark, true);
    // The box's own text is read, not the signal's: another handler of the same edit may have
    // changed it already.
    connect(box, &QLineEdit::textEdited, box, [box] {
        const QString text = box->text();
        const QString shown = hyoji(text);
        if (shown == text)
            return;
        const int cursor = int(hyoji(text.left(box->cursorPosition())).size());
        box->setText(shown);
        box->setCursorPosition(cursor);
    });
    return false;
}
