#include "WindowFit.h"

#include "TextFit.h"

#include "ui/common/LabelButton.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPainter>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {
QRect windowRect(const QWidget* widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint()), widget->size());
}

// The part of a control inside every parent: where it can show at all.
QRect inView(const QWidget* control)
{
    QRect r = windowRect(control);
    for (const QWidget* w = control; !w->isWindow(); w = w->parentWidget())
        r &= windowRect(w->parentWidget());
    return r;
}

QString described(const QWidget* control)
{
    const QString text = TextFit::textOf(control);
    return text.isEmpty() ? TextFit::nameOf(control) : QStringLiteral("%1 \"%2\"").arg(TextFit::nameOf(control), text);
}

// A part of the window as it shows on screen, every control in it painted; what lies outside the
// window stays white.
QImage windowPart(QWidget* window, const QRect& part)
{
    QImage image(part.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const QRect inside = part.intersected(window->rect());
    if (!inside.isEmpty())
        window->render(&image, inside.topLeft() - part.topLeft(), QRegion(inside),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

// The visible widgets stacked above a control (the later siblings of the control and of each of
// its parents), or below it (the earlier ones), the topmost first. With forMouse, those that let
// the mouse through are left out.
QList<QWidget*> stacked(const QWidget* control, bool above, bool forMouse = false)
{
    QList<QWidget*> out;
    for (const QWidget* w = control; !w->isWindow(); w = w->parentWidget()) {
        const QObjectList& siblings = w->parentWidget()->children();
        const qsizetype own = siblings.indexOf(const_cast<QWidget*>(w));
        QList<QWidget*> level;
        for (qsizetype i = above ? own + 1 : 0; i < (above ? siblings.size() : own); ++i) {
            auto* sibling = qobject_cast<QWidget*>(siblings.at(i));
            if (!sibling || sibling->isWindow() || !sibling->isVisible())
                continue;
            if (forMouse && sibling->testAttribute(Qt::WA_TransparentForMouseEvents))
                continue;
            level.prepend(sibling);
        }
        out = above ? level + out : out + level;
    }
    return out;
}

// The topmost control of the list at p (window coordinates), as deep as the window finds one.
const QWidget* topmostAt(const QList<QWidget*>& controls, QPoint p)
{
    for (QWidget* control : controls) {
        const QRect r = windowRect(control);
        if (!r.contains(p))
            continue;
        QWidget* inner = control->childAt(p - r.topLeft());
        return inner ? inner : control;
    }
    return nullptr;
}

// Why the pixel p (window coordinates) of a control's text does not show: it lies beyond the
// edge of a parent, a control above covers it, or it is drawn on something dark beneath it.
QString hiderAt(const QWidget* control, QPoint p, const QList<QWidget*>& above, const QList<QWidget*>& below)
{
    for (const QWidget* parent = control->parentWidget(); parent; parent = parent->parentWidget()) {
        if (!windowRect(parent).contains(p))
            return parent->isWindow() ? QStringLiteral("cut at the window's edge")
                                      : QStringLiteral("cut at the edge of %1").arg(TextFit::nameOf(parent));
        if (parent->isWindow())
            break;
    }
    if (const QWidget* over = topmostAt(above, p))
        return QStringLiteral("covered by %1").arg(described(over));
    if (const QWidget* under = topmostAt(below, p))
        return QStringLiteral("drawn on %1").arg(described(under));
    return QStringLiteral("drawn on %1").arg(TextFit::nameOf(control->parentWidget()));
}

// The pixels of a painting (mask of the control's size) that are lost, counted by what hides them.
QString hidden(const QWidget* control, const QImage& own, const QImage& seen, int ownCount)
{
    const QPoint origin = windowRect(control).topLeft();
    const QList<QWidget*> above = stacked(control, true);
    const QList<QWidget*> below = stacked(control, false);
    QMap<QString, int> by;
    int lost = 0;
    for (int y = 0; y < own.height(); ++y) {
        const uchar* o = own.constScanLine(y);
        const uchar* s = seen.constScanLine(y);
        for (int x = 0; x < own.width(); ++x) {
            if (o[x] && !s[x]) {
                ++lost;
                ++by[hiderAt(control, origin + QPoint(x, y), above, below)];
            }
        }
    }
    if (lost <= TextFit::tolerance(ownCount))
        return QString();
    return QStringLiteral("%1 of %2 px of its text do not show: %3").arg(lost).arg(ownCount).arg(by.keys().join(QStringLiteral(", ")));
}

// A label's or button's text: its ink painted alone against its ink seen in the window, where a
// pixel of it shows when it changes the window at all (on a darker or coloured background its
// faint edges change the window less than they change the control alone).
QString hiddenInk(QWidget* window, QWidget* control, const TextFit::Ink& own)
{
    const QRect at = windowRect(control);
    const QString text = TextFit::textOf(control);
    const QImage with = windowPart(window, at);
    TextFit::setTextOf(control, QString());
    const QImage without = windowPart(window, at);
    TextFit::setTextOf(control, text);
    return hidden(control, own.mask, TextFit::difference(with, without, TextFit::AnyChange).mask, own.count);
}

// A text painted where it stands in the window.
struct PaintedText
{
    QWidget* control;
    TextFit::Ink ink;
    QRect at;
};

bool inkAt(const PaintedText& text, QPoint p)
{
    return text.at.contains(p) && text.ink.mask.constScanLine(p.y() - text.at.top())[p.x() - text.at.left()] != 0;
}

// The pixels of one text that touch or lie on the other's: texts drawn into each other, whichever
// lies on top.
int sharedInk(const PaintedText& a, const PaintedText& b)
{
    const QRect both = a.at.intersected(b.at.adjusted(-1, -1, 1, 1));
    int shared = 0;
    for (int y = both.top(); y <= both.bottom(); ++y) {
        for (int x = both.left(); x <= both.right(); ++x) {
            if (!inkAt(a, QPoint(x, y)))
                continue;
            bool touches = false;
            for (int dy = -1; dy <= 1 && !touches; ++dy)
                for (int dx = -1; dx <= 1 && !touches; ++dx)
                    touches = inkAt(b, QPoint(x + dx, y + dy));
            shared += touches ? 1 : 0;
        }
    }
    return shared;
}

bool isChoice(const QWidget* control)
{
    return qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control);
}

// The room of a check box's or option's mark and caption with the margins the style keeps around
// them, as it lays them out (centred in the control's height); a wider control leaves the rest
// blank.
QRect choiceRoom(const QWidget* control)
{
    const QSize hint = control->sizeHint().boundedTo(control->size());
    return QRect(QPoint(0, (control->height() - hint.height()) / 2), hint);
}

// The part of a control that shows its caption and takes a click on it, in its own coordinates:
// the glyphs of a label; the whole of a command, which lights up under the mouse or when chosen;
// the room of a check box's or option's mark and caption.
QRect captionArea(const PaintedText& text)
{
    const QWidget* control = text.control;
    if (isChoice(control))
        return text.ink.box | choiceRoom(control);
    if (qobject_cast<const LabelButton*>(control) || qobject_cast<const QAbstractButton*>(control))
        return control->rect();
    return text.ink.box;
}

// The lines of a caption that another control must leave free, in the control's coordinates: the
// glyphs, and for a check box or an option the width of its mark, caption and margins along them.
QRect captionLines(const PaintedText& text)
{
    const QRect glyphs = text.ink.box;
    if (!isChoice(text.control))
        return glyphs;
    const QRect room = choiceRoom(text.control);
    return glyphs | QRect(room.left(), glyphs.top(), room.width(), glyphs.height());
}

// A caption that reaches past the edge of a parent: a row or column of it is cut off, however few
// pixels of its text that row holds.
QString captionCut(const PaintedText& text)
{
    const QRect caption = captionArea(text).translated(text.at.topLeft());
    for (const QWidget* parent = text.control->parentWidget(); parent; parent = parent->parentWidget()) {
        const QRect shown = caption & windowRect(parent);
        if (shown != caption)
            return QStringLiteral("shows %1 of %2 px wide, %3 of %4 px high, cut at the edge of %5")
                .arg(shown.width()).arg(caption.width()).arg(shown.height()).arg(caption.height())
                .arg(parent->isWindow() ? QStringLiteral("the window") : TextFit::nameOf(parent));
        if (parent->isWindow())
            break;
    }
    return QString();
}

// The pixels of a text's ink inside a rectangle of the control.
int inkWithin(const TextFit::Ink& ink, const QRect& part)
{
    int count = 0;
    const QRect inside = part & ink.box;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const uchar* line = ink.mask.constScanLine(y);
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += line[x] ? 1 : 0;
    }
    return count;
}

// Whether a control above a caption hides it or takes its clicks: it paints its background over
// it, it is a control that is clicked or typed into itself, or the caption is a command, an
// option or a box whose clicks it catches. A plain label or an empty frame above a label's
// caption lets it show and takes nothing from it.
bool coversCaption(const QWidget* above, const QWidget* control)
{
    if (above->autoFillBackground() || WindowFit::isClickable(above))
        return true;
    return WindowFit::isClickable(control) && !above->testAttribute(Qt::WA_TransparentForMouseEvents);
}

// The later siblings (of the control or of a parent) that lie over a caption's glyphs, or over the
// room of a check box's or option's caption: whether they paint over it or let it show through,
// the caption reads as run into the other control, and a click on it goes to the other control.
QString captionUnder(const PaintedText& text)
{
    const bool choice = isChoice(text.control);
    const QRect caption = choice ? captionLines(text) : text.ink.box;
    QStringList over;
    for (const QWidget* sibling : stacked(text.control, true)) {
        if (!coversCaption(sibling, text.control))
            continue;
        const QRect overlap = inView(sibling).translated(-text.at.topLeft()) & caption;
        if (overlap.isEmpty() || (!choice && inkWithin(text.ink, overlap) == 0))
            continue;
        over.append(QStringLiteral("%1 (%2 x %3 px)").arg(described(sibling)).arg(overlap.width()).arg(overlap.height()));
    }
    return over.isEmpty() ? QString() : QStringLiteral("its caption lies under ") + over.join(QStringLiteral(", "));
}

// A line edit's text: the box painted alone against the box seen in the window, where the text is.
QString hiddenBoxText(QWidget* window, QLineEdit* box)
{
    const QRect textRect = TextFit::lineEditTextRect(box);
    if (box->displayText().isEmpty() || textRect.isEmpty())
        return QString();
    QImage alone(box->size(), QImage::Format_ARGB32_Premultiplied);
    alone.fill(Qt::white);
    box->render(&alone, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const QImage seen = windowPart(window, windowRect(box));
    QImage own(box->size(), QImage::Format_Grayscale8);
    own.fill(0);
    QImage same(box->size(), QImage::Format_Grayscale8);
    same.fill(0);
    for (int y = textRect.top(); y <= textRect.bottom(); ++y) {
        for (int x = textRect.left(); x <= textRect.right(); ++x) {
            own.setPixel(x, y, 255);
            if (alone.pixel(x, y) == seen.pixel(x, y))
                same.setPixel(x, y, 255);
        }
    }
    return hidden(box, own, same, textRect.width() * textRect.height());
}


// A clickable control inside another one (the heading view of a grid) is a part of it.
bool isPartOfClickable(const QWidget* control)
{
    for (const QWidget* w = control->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (WindowFit::isClickable(w))
            return true;
    return false;
}


// The visible controls that show at least in part: a control wholly beyond the edge of a parent
// is out of view (a page of a paged frame not shown) and shows when its parent brings it in.
QList<QWidget*> visibleControls(QWidget* window)
{
    QList<QWidget*> out;
    for (QWidget* control : window->findChildren<QWidget*>())
        if (control->isVisibleTo(window) && !inView(control).isEmpty())
            out.append(control);
    return out;
}
} // namespace

QStringList WindowFit::faults(QWidget* window)
{
    QStringList out;
    for (const QString& fault : TextFit::clipped(window))
        out.append(QStringLiteral("clipped: ") + fault);
    for (const QString& fault : covered(window))
        out.append(QStringLiteral("covered: ") + fault);
    for (const QString& fault : unreachable(window))
        out.append(QStringLiteral("out of reach: ") + fault);
    return out;
}

QStringList WindowFit::covered(QWidget* window)
{
    QStringList out;
    QList<PaintedText> texts;
    for (QWidget* control : visibleControls(window)) {
        QString fault;
        if (TextFit::paintsText(control)) {
            const PaintedText text{control, TextFit::ink(control, control->size()), windowRect(control)};
            if (text.ink.count == 0)
                continue;
            texts.append(text);
            fault = hiddenInk(window, control, text.ink);
            if (fault.isEmpty())
                fault = captionCut(text);
            if (fault.isEmpty())
                fault = captionUnder(text);
        } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
            fault = hiddenBoxText(window, box);
        }
        if (!fault.isEmpty())
            out.append(QStringLiteral("%1: %2").arg(described(control), fault));
    }
    for (qsizetype i = 0; i < texts.size(); ++i) {
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const int shared = sharedInk(texts.at(i), texts.at(j));
            if (shared > TextFit::tolerance(0))
                out.append(QStringLiteral("%1: its text runs into %2 (%3 px)")
                               .arg(described(texts.at(i).control), described(texts.at(j).control))
                               .arg(shared));
        }
    }
    return out;
}

QStringList WindowFit::unreachable(QWidget* window)
{
    QStringList out;
    for (QWidget* control : visibleControls(window)) {
        if (!WindowFit::isClickable(control) || isPartOfClickable(control))
            continue;
        const int textHeight = qMin(control->fontMetrics().height(), qMin(control->width(), control->height()));
        const int side = largestSquare(reach(control), windowRect(control));
        if (side < textHeight)
            out.append(QStringLiteral("%1: the mouse reaches a square of %2 px of it, its text is %3 px high")
                           .arg(described(control)).arg(side).arg(textHeight));
    }
    return out;
}

bool WindowFit::isClickable(const QWidget* control)
{
    return qobject_cast<const LabelButton*>(control) || qobject_cast<const QAbstractButton*>(control)
           || qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control)
           || qobject_cast<const QAbstractScrollArea*>(control);
}

QRegion WindowFit::reach(const QWidget* control)
{
    QRegion region(inView(control));
    for (const QWidget* over : stacked(control, true, true))
        region -= windowRect(over);
    return region;
}

int WindowFit::largestSquare(const QRegion& region, const QRect& within)
{
    QImage bitmap(within.size(), QImage::Format_Grayscale8);
    bitmap.fill(0);
    {
        QPainter painter(&bitmap);
        for (const QRect& r : region.intersected(within))
            painter.fillRect(r.translated(-within.topLeft()), Qt::white);
    }
    // Side of the largest square ending at each pixel, row by row.
    // Plain arrays read through pointers: every window's every control runs this per pixel, and
    // the checked access of a container costs many times the sum itself in the test build.
    std::vector<int> rows(2 * (std::size_t(within.width()) + 1), 0);
    int* previous = rows.data();
    int* current = previous + within.width() + 1;
    int best = 0;
    for (int y = 0; y < within.height(); ++y) {
        const uchar* row = bitmap.constScanLine(y);
        for (int x = 0; x < within.width(); ++x) {
            const int side = row[x] ? 1 + std::min({previous[x], previous[x + 1], current[x]}) : 0;
            current[x + 1] = side;
            best = side > best ? side : best;
        }
        std::swap(previous, current);
    }
    return best;
}
