/*
 * Works back from a recorded operation to the point the print code was asked for, and checks that
 * point against the expected one. itemPointMm serves hasItem and itemsOf, while the list checks
 * use their own shift of 3.5 mm left and 2 mm up. The text and line checks pass their point
 * function to PrintCheck, which uses it to choose the nearest miss for the message. listCellTexts
 * goes another way and judges the ink of the texts in a cell.
 */
#include "PrintItems.h"

#include "PaperCheck.h"

#include "core/common/ByteLenProc.h"

#include <QStringList>
#include <cmath>

QPointF itemPointMm(const RecordingPrintDevice::Op& op, PrintAlign align)
{
    // h is a sixth of the font size taken as mm: a 12 pt text has its item point 2 mm below its
    // top, and as a digit box also 1 mm to the right of its left edge. Alignments not named below
    // keep dx at 0, so their point lies on the left edge.
    const double h = op.fontSize / 3 * 0.5;
    double dx = 0;
    if (align == PrintAlign::DigitBox || align == PrintAlign::LeftShifted)
        dx = h * 0.5;
    else if (align == PrintAlign::Right)
        dx = textWidthMm(op);
    else if (align == PrintAlign::Centre)
        dx = textWidthMm(op) / 2;
    return {op.xMm() + dx, op.yMm() + h};
}

QString alignName(PrintAlign align)
{
    switch (align) {
    case PrintAlign::DigitBox: return QStringLiteral("digit box");
    case PrintAlign::LeftShifted: return QStringLiteral("left, shifted");
    case PrintAlign::Left: return QStringLiteral("left");
    case PrintAlign::Right: return QStringLiteral("right");
    case PrintAlign::Centre: return QStringLiteral("centred");
    case PrintAlign::Spread: return QStringLiteral("spread");
    case PrintAlign::RightBytes: return QStringLiteral("right by bytes");
    }
    // Reached just for a value outside the enumerators; the switch has no default, which lets a
    // compiler warn when a new alignment lacks a name.
    return {};
}

PrintCheck hasItem(const RecordingPrintDevice& device, const QString& text, int page, double size, PrintAlign align, double x,
                   double y, double tol)
{
    const auto where = [align](const RecordingPrintDevice::Op& op) { return itemPointMm(op, align); };
    return PrintCheck::findText(device, text, page, size, alignName(align), {x, y}, where, [&](const auto& op) {
        const QPointF at = where(op);
        // The tolerance holds for x and y separately, not for the distance. A size of 0 is no
        // wildcard here, unlike in printedAt.
        return op.page == page && std::abs(op.fontSize - size) <= 0.01 && std::abs(at.x() - x) <= tol
            && std::abs(at.y() - y) <= tol;
    });
}

QString itemsOf(const RecordingPrintDevice& device, const QString& text, std::optional<PrintAlign> align)
{
    QStringList found;
    for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
        if (op.text != text)
            continue;
        QString one = QStringLiteral("p%1 %2pt (%3, %4)").arg(op.page).arg(op.fontSize).arg(op.xMm(), 0, 'f', 2)
                          .arg(op.yMm(), 0, 'f', 2);
        // The item point depends on the alignment, which the operation is not asked for, so it is
        // added when the caller names one.
        if (align) {
            const QPointF at = itemPointMm(op, *align);
            one += QStringLiteral(" point (%1, %2)").arg(at.x(), 0, 'f', 2).arg(at.y(), 0, 'f', 2);
        }
        found.append(one);
    }
    return QStringLiteral("\"%1\": %2").arg(text, found.isEmpty() ? QStringLiteral("not printed") : found.join(", "));
}

int countText(const RecordingPrintDevice& device, const QString& text, int page)
{
    int n = 0;
    for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text))
        n += op.text == text && (page == 0 || op.page == page) ? 1 : 0;
    return n;
}

double textWidthMm(const RecordingPrintDevice::Op& op)
{
    // A fresh device does the measuring, set to the font and size of the operation, since the
    // width depends on both. Its result is divided by 56.7 to get mm, so 567 becomes 10 mm.
    RecordingPrintDevice d;
    d.setFontName(op.fontName);
    d.setFontSize(op.fontSize);
    return d.textWidth(op.text) / 56.7;
}

PrintCheck hasListText(const RecordingPrintDevice& device, const QString& text, int page, int size, PrintAlign align,
                       double x, double y, bool middle)
{
    constexpr double K = 56.7;
    // The shift from the item point to the top-left corner the list rules print at, for a size.
    const auto shift = [&](int points) {
        // The em is reckoned with 25 mm to 72 points, not 25.4, so 18 points give 6.25 mm. Centred
        // text of 4 bytes then moves by 4 * 6.25 * 0.5 / 2 = 6.25 mm. Right-aligned text moves by
        // h for each character instead, so middle changes its x as well as its y.
        const double em = points * 25.0 / 72;
        const double h = middle ? em / 2 : em;
        double dx = 0;
        if (align == PrintAlign::Centre)
            dx = ByteLenProc(text) * em * 0.5 / 2;
        else if (align == PrintAlign::Right)
            dx = h * double(text.size());
        return QPointF(dx + 3.5, h + 2);
    };
    const QPointF want = QPointF(x, y) - shift(size);
    // Adds the shift back, using the size of the operation itself, so that a text in a wrong size
    // is still shown at the point it stands for. The shift is reckoned from text, which fits
    // because findText passes on operations with that very string.
    const auto where = [&](const RecordingPrintDevice::Op& op) {
        return QPointF(op.x / K, op.y / K) + shift(int(op.fontSize));
    };
    const QString how = alignName(align) + (middle ? QStringLiteral(", em middle") : QStringLiteral(", em foot"));
    return PrintCheck::findText(device, text, page, size, how, {x, y}, where, [&](const auto& op) {
        // The cast drops a fraction, so a recorded 10.5 passes for size 10.
        return op.page == page && int(op.fontSize) == size && std::abs(op.x - want.x() * K) <= 0.05 * K
            && std::abs(op.y - want.y() * K) <= 0.05 * K;
    });
}

PrintCheck hasListLine(const RecordingPrintDevice& device, int page, double x1, double y1, double x2, double y2,
                       int width)
{
    constexpr double K = 56.7;
    const QPointF shift(3.5, 2);
    const auto where = [&](const RecordingPrintDevice::Op& op) {
        // The middle of the line stands for it when the nearest miss is sought; the sum of both
        // ends is halved and scaled in one division.
        return (QPointF(op.x, op.y) + QPointF(op.x2, op.y2)) / (2 * K) + shift;
    };
    return PrintCheck::find(
        device.ofKind(RecordingPrintDevice::Kind::Line), page, PrintCheck::line(page, {x1, y1}, {x2, y2}, width),
        (QPointF(x1, y1) + QPointF(x2, y2)) / 2, where,
        [&](const auto& op) {
            // The ends are compared in order, so a line drawn from the other end does not match.
            // An x1 of 13.5 mm is expected at (13.5 - 3.5) * 56.7 = 567, give or take 1. The 3.5
            // and 2 here must agree with shift above.
            return op.page == page && op.lineWidth == width && std::abs(op.x - (x1 - 3.5) * K) <= 1
                && std::abs(op.y - (y1 - 2) * K) <= 1 && std::abs(op.x2 - (x2 - 3.5) * K) <= 1
                && std::abs(op.y2 - (y2 - 2) * K) <= 1;
        },
        [&](const auto& op) {
            return PrintCheck::line(op.page, QPointF(op.x, op.y) / K + shift, QPointF(op.x2, op.y2) / K + shift,
                                    op.lineWidth);
        });
}

int listCellTexts(const RecordingPrintDevice& device, int page, double left, double top, double right, double bottom,
                  const QString& text)
{
    // The caller gives the rules before the list shift, so the cell is moved to where they land on
    // paper.
    const QRectF cell(left - 3.5, top - 2, right - left, bottom - top);
    QString read;
    QList<QRectF> boxes;
    for (const RecordingPrintDevice::Op& op : device.ops) {
        if (op.kind != RecordingPrintDevice::Kind::Text || op.page != page)
            continue;
        const QRectF box = PaperCheck::inkBoxMm(op);
        // The centre of the ink decides whether a text belongs to this cell; a neighbour's text
        // that merely reaches in is passed over.
        if (!cell.contains(box.center()))
            continue;
        for (const QRectF& other : boxes)
            if (other.intersects(box))
                return 0;
        // A text that belongs here but sticks out fails the whole cell, as does an overlap above.
        if (!cell.contains(box))
            return 0;
        read += op.text;
        boxes.append(box);
    }
    // The order of printing counts: "1" then "2" reads as "12" and gives 2, while "2" then "1"
    // gives 0. An empty cell gives 0 even when text is empty.
    return read == text ? int(boxes.size()) : 0;
}
