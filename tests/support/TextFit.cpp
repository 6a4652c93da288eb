#include "TextFit.h"

#include "ui/common/FlexGrid.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace {
// The rectangle a line edit has for its text: its contents rectangle less the margins it keeps
// either side of the text (two pixels in Qt's line edit) and the text margins set on it.
QRect lineEditTextRoom(const QLineEdit* box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    return contents.marginsRemoved(box->textMargins()).adjusted(2, 0, -2, 0);
}

// The room a caption of a group box takes, inside the box when it shows whole.
QRect groupBoxCaption(const QGroupBox* box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.features = box->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
}

// The margin an item view keeps either side of a cell's text.
int itemTextMargin(const QWidget* view)
{
    return view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
}

QImage painting(QWidget* control)
{
    QImage image(control->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    control->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

// A control painted alone at a size, with its text and without it.
struct Paintings
{
    QImage with;
    QImage without;
};

// The control keeps its geometry and text afterwards; a control of fixed size is freed for the
// paintings.
Paintings paintAlone(QWidget* control, QSize size)
{
    const QRect geometry = control->geometry();
    const QSize minimum = control->minimumSize();
    const QSize maximum = control->maximumSize();
    control->setMinimumSize(0, 0);
    control->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    control->resize(size);
    const QString text = TextFit::textOf(control);
    Paintings out;
    out.with = painting(control);
    TextFit::setTextOf(control, QString());
    out.without = painting(control);
    TextFit::setTextOf(control, text);
    control->setMinimumSize(minimum);
    control->setMaximumSize(maximum);
    control->setGeometry(geometry);
    return out;
}

// The control's size with room around its text on every side, the same on both sides so that a
// centred text stays on whole pixels.
QSize roomySize(const QWidget* control)
{
    const QFontMetrics metrics(control->font());
    const QStringList lines = TextFit::textOf(control).split(QLatin1Char('\n'));
    int wide = 0;
    for (const QString& line : lines)
        wide = qMax(wide, metrics.horizontalAdvance(line));
    // A label that wraps its text keeps its width, so that it breaks its lines where it does on
    // screen: its room is above and below them.
    if (const auto* label = qobject_cast<const QLabel*>(control); label && label->wordWrap())
        return control->size()
               + QSize(0, 2 * qMax(label->heightForWidth(control->width()), metrics.lineSpacing()));
    return control->size() + QSize(2 * (wide + metrics.height()), 2 * metrics.lineSpacing() * int(lines.size() + 1));
}

bool differs(QRgb a, QRgb b, int least = TextFit::VisibleChange)
{
    return qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))), qAbs(qBlue(a) - qBlue(b))) >= least;
}

// The pixels of the mark of a check box or option (its box or circle, whose light frame and
// white inside differ little from a light background): its painting without the caption, against
// its background (the mask is left empty).
TextFit::Ink markInk(const QImage& withoutText, QRgb back)
{
    TextFit::Ink mark;
    for (int y = 0; y < withoutText.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(withoutText.constScanLine(y));
        for (int x = 0; x < withoutText.width(); ++x) {
            if (differs(line[x], back, TextFit::AnyChange)) {
                ++mark.count;
                mark.box |= QRect(x, y, 1, 1);
            }
        }
    }
    return mark;
}

QString lineEditCut(const QLineEdit* box)
{
    const int text = box->fontMetrics().horizontalAdvance(box->displayText());
    const int room = lineEditTextRoom(box).width();
    return text <= room ? QString() : QStringLiteral("shows %1 of %2 px wide").arg(qMax(room, 0)).arg(text);
}

QString groupBoxCut(const QGroupBox* box)
{
    if (box->title().isEmpty())
        return QString();
    const QRect caption = groupBoxCaption(box);
    const QRect shown = caption.intersected(box->rect());
    return shown == caption ? QString()
                            : QStringLiteral("shows %1 of %2 px wide").arg(shown.width()).arg(caption.width());
}

QString clippedText(const QString& name, const QString& text, const QString& what)
{
    return QStringLiteral("%1 \"%2\": %3").arg(name, text, what);
}

QFont cellFont(const FlexGrid* grid, int row, int col)
{
    const QVariant font = grid->model()->data(grid->model()->index(row, col), Qt::FontRole);
    return font.isValid() ? font.value<QFont>() : grid->font();
}

// A grid whose columns overflow its viewport by no more than a vertical scroll bar and its frame
// was laid out to show every column: a heading cut off at the viewport's edge is cut off. The
// columns of a wider grid scroll into view.
bool columnsMeantToFit(const FlexGrid* grid)
{
    const int overflow = grid->horizontalHeader()->length() - grid->viewport()->width();
    return overflow <= grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid) + 2 * grid->frameWidth();
}

// The heading cells of a grid that do not show whole: the text beside the cell's margins must fit
// the cell, and the part of it inside the viewport where the grid is meant to show every column.
void headingFaults(const FlexGrid* grid, QStringList& out)
{
    const int margin = itemTextMargin(grid);
    const bool fitting = columnsMeantToFit(grid);
    const QRect view = grid->viewport()->geometry();
    for (int r = 0; r < grid->fixedRows() && r < grid->rows(); ++r) {
        for (int c = 0; c < grid->cols(); ++c) {
            const QString text = grid->textMatrix(r, c);
            if (text.isEmpty() || grid->isColumnHidden(c) || grid->columnWidth(c) == 0)
                continue;
            const QRect cell = grid->cellRect(r, c);
            if (c > 0 && grid->cellRect(r, c - 1) == cell)
                continue; // one heading over several columns, measured at its first
            // A grid that wraps its texts breaks a heading into lines within the cell's margins.
            const int wrapAt = grid->wordWrap() ? qMax(cell.width() - 2 * margin, 1) : 100000;
            const int flags = Qt::AlignLeft | Qt::AlignTop | (grid->wordWrap() ? Qt::TextWordWrap : 0);
            const QSize text2 = QFontMetrics(cellFont(grid, r, c)).boundingRect(QRect(0, 0, wrapAt, 100000), flags, text).size();
            const QRect shown = fitting ? cell.intersected(QRect(view.left(), cell.top(), view.width(), cell.height())) : cell;
            const int needed = text2.width() + 2 * margin;
            if (needed > shown.width() || text2.height() > shown.height())
                out.append(clippedText(QStringLiteral("%1 heading %2,%3").arg(TextFit::nameOf(grid)).arg(r).arg(c), text,
                                       QStringLiteral("shows %1 of %2 px wide, %3 of %4 px high")
                                           .arg(qMax(shown.width(), 0)).arg(needed)
                                           .arg(qMax(shown.height(), 0)).arg(text2.height())));
        }
    }
}

// The rows of a list that do not show on one line within its viewport.
void rowFaults(const QListWidget* list, QStringList& out)
{
    const int margin = itemTextMargin(list);
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        const int needed = QFontMetrics(item->font()).horizontalAdvance(item->text()) + 2 * margin;
        const int room = list->viewport()->width() - qMax(list->visualItemRect(item).left(), 0);
        if (needed > room)
            out.append(clippedText(QStringLiteral("%1 row %2").arg(TextFit::nameOf(list)).arg(i), item->text(),
                                   QStringLiteral("needs %1 px, the list shows %2").arg(needed).arg(room)));
    }
}
} // namespace

bool TextFit::paintsText(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return !label->text().isEmpty();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return !button->text().isEmpty();
    return false;
}

QString TextFit::textOf(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return box->displayText();
    if (const auto* box = qobject_cast<const QGroupBox*>(control))
        return box->title();
    return QString();
}

void TextFit::setTextOf(QWidget* control, const QString& text)
{
    const QSignalBlocker blocker(control);
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
}

TextFit::Ink TextFit::difference(const QImage& with, const QImage& without, int least)
{
    Ink ink;
    ink.mask = QImage(with.size(), QImage::Format_Grayscale8);
    ink.mask.fill(0);
    // The box is kept as its edges while the pixels are read: a rectangle's union per pixel
    // costs more than the comparison in the test build.
    int left = with.width(), top = with.height(), right = -1, bottom = -1;
    for (int y = 0; y < with.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(with.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(without.constScanLine(y));
        uchar* m = ink.mask.scanLine(y);
        for (int x = 0; x < with.width(); ++x) {
            if (!differs(a[x], b[x], least))
                continue;
            m[x] = 255;
            ++ink.count;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (ink.count > 0)
        ink.box = QRect(QPoint(left, top), QPoint(right, bottom));
    return ink;
}

TextFit::Ink TextFit::ink(QWidget* control, QSize size)
{
    const Paintings painted = paintAlone(control, size);
    return difference(painted.with, painted.without);
}

QString TextFit::cut(QWidget* control)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return lineEditCut(box);
    if (const auto* box = qobject_cast<const QGroupBox*>(control))
        return groupBoxCut(box);
    if (!paintsText(control))
        return QString();
    const Paintings roomy = paintAlone(control, roomySize(control));
    const Paintings tight = paintAlone(control, control->size());
    const Ink whole = difference(roomy.with, roomy.without);
    const Ink shown = difference(tight.with, tight.without);
    QStringList what;
    // A row or column of glyph pixels cut at the control's edge is lost however few pixels it
    // holds: a glyph cut flat at its top or side reads as cut.
    const bool rowsCut = shown.box.height() < whole.box.height() || shown.box.width() < whole.box.width();
    if (rowsCut || shown.count + tolerance(whole.count) < whole.count)
        what.append(QStringLiteral("shows %1 of %2 px wide, %3 of %4 px high")
                        .arg(shown.box.width()).arg(whole.box.width()).arg(shown.box.height()).arg(whole.box.height()));
    if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control)) {
        const QRgb back = control->palette().color(control->backgroundRole()).rgb();
        const Ink mark = markInk(roomy.without, back);
        const Ink markShown = markInk(tight.without, back);
        if (markShown.box.height() < mark.box.height() || markShown.box.width() < mark.box.width()
            || markShown.count + tolerance(mark.count) < mark.count)
            what.append(QStringLiteral("its mark shows %1 of %2 px").arg(markShown.count).arg(mark.count));
    }
    return what.join(QStringLiteral("; "));
}

QRect TextFit::lineEditTextRect(const QLineEdit* box)
{
    const QRect room = lineEditTextRoom(box);
    const int width = qMin(box->fontMetrics().horizontalAdvance(box->displayText()), room.width());
    const Qt::Alignment align = QStyle::visualAlignment(box->layoutDirection(), box->alignment());
    const int left = align & Qt::AlignRight ? room.right() + 1 - width
                     : align & Qt::AlignHCenter ? room.left() + (room.width() - width) / 2
                                                 : room.left();
    return QRect(left, room.top(), width, room.height());
}

QString TextFit::nameOf(const QWidget* control)
{
    return control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                           : control->objectName();
}

QStringList TextFit::clipped(QWidget* root)
{
    QStringList out;
    QList<QWidget*> controls{root};
    controls += root->findChildren<QWidget*>();
    for (QWidget* control : std::as_const(controls)) {
        if (!control->isVisibleTo(root->window()))
            continue;
        const QString what = cut(control);
        if (!what.isEmpty())
            out.append(clippedText(nameOf(control), textOf(control), what));
        if (const auto* grid = qobject_cast<const FlexGrid*>(control))
            headingFaults(grid, out);
        else if (const auto* list = qobject_cast<const QListWidget*>(control))
            rowFaults(list, out);
    }
    return out;
}
