#include "ui/common/LabelFit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVariant>

namespace {

// The type the label was given, kept on it so that every fit starts from there.
const char* const LabelFitFont = "labelFitFont";

QFont labelFitOwnFont(QLabel* label)
{
    const QVariant own = label->property(LabelFitFont);
    if (own.isValid())
        return own.value<QFont>();
    label->setProperty(LabelFitFont, label->font());
    return label->font();
}

int labelFitWidth(const QFont& font, const QString& text)
{
    // The label's frame and a pixel of room for the last glyph's overhang.
    return QFontMetrics(font).horizontalAdvance(text) + 2;
}

} // namespace

void LabelFit::fit(QLabel* label, const QString& head, const QString& middle, const QString& tail, int widthPx)
{
    const QString whole = head + middle + tail;
    QFont font = labelFitOwnFont(label);
    const double own = font.pointSizeF();
    QString shown = whole;
    for (double size = own; labelFitWidth(font, whole) > widthPx; size -= 0.5) {
        if (size - 0.5 < MinPointSize) {
            const int room = widthPx - labelFitWidth(font, head + tail);
            shown = head + QFontMetrics(font).elidedText(middle, Qt::ElideRight, std::max(0, room)) + tail;
            break;
        }
        font.setPointSizeF(size - 0.5);
    }
    label->setFont(font);
    label->setText(shown);
    label->setToolTip(shown == whole ? QString() : whole);
    label->setFixedWidth(std::max(std::min(widthPx, labelFitWidth(font, shown)), labelFitWidth(font, head + tail)));
}
