/*
 * Checks where texts and lines landed on the recorded pages, how much room the ink has, and
 * whether the declared departures agree with the tables in doc/printing.md. The placement checks
 * build a point function and a match test and leave the search and message to PrintCheck. The ink
 * checks rest on PaperCheck's boxes, with whiteAround going through inkOf. For the tables,
 * departureTableLines reads the page, and both the row lookup and the comparison build on it.
 */
#include "PrintPlace.h"

#include "PaperCheck.h"
#include "PrintItems.h"
#include "TestFixture.h"

#include "core/common/ByteLenProc.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// The middle of the line and, by align, its start, middle or end, of a printed text as measured
// in its face, in mm.
QPointF middlePointMm(const RecordingPrintDevice::Op& op, PrintAlign align)
{
    // The face is measured on a device of its own, because both width and height depend on the
    // font and size of the operation. Alignments other than centred and right take the left edge.
    RecordingPrintDevice measure;
    measure.setFontName(op.fontName);
    measure.setFontSize(op.fontSize);
    const double w = measure.textWidth(op.text) / PrintDevice::TwipsPerMm;
    const double h = measure.textHeight(op.text) / PrintDevice::TwipsPerMm;
    return {op.xMm() + (align == PrintAlign::Centre ? w / 2 : align == PrintAlign::Right ? w : 0), op.yMm() + h / 2};
}

} // namespace

QString whereIs(const RecordingPrintDevice& device, const QString& text)
{
    // No alignment is passed on, so the message shows corners without item points.
    return itemsOf(device, text);
}

PrintCheck printedAt(const RecordingPrintDevice& device, const QString& text, int page, double x, double y,
                     PrintAlign align, double size, double tol)
{
    const QString how = alignName(align) + QStringLiteral(", mid-height");
    const auto where = [align](const RecordingPrintDevice::Op& op) { return middlePointMm(op, align); };
    return PrintCheck::findText(device, text, page, size, how, {x, y}, where, [&](const auto& op) {
        const QPointF at = where(op);
        // A size of 0 or less skips the size test, and the tolerance applies to each axis by
        // itself.
        return op.page == page && (size <= 0 || std::abs(op.fontSize - size) <= 0.01) && std::abs(at.x() - x) <= tol
            && std::abs(at.y() - y) <= tol;
    });
}

PrintCheck lineAt(const RecordingPrintDevice& device, int page, double x1, double y1, double x2, double y2, int width)
{
    const auto where = [](const RecordingPrintDevice::Op& op) {
        return (QPointF(op.xMm(), op.yMm()) + QPointF(op.x2Mm(), op.y2Mm())) / 2;
    };
    return PrintCheck::find(
        device.ofKind(RecordingPrintDevice::Kind::Line), page, PrintCheck::line(page, {x1, y1}, {x2, y2}, width),
        (QPointF(x1, y1) + QPointF(x2, y2)) / 2, where,
        [&](const auto& op) {
            // The start must meet (x1, y1) and the end (x2, y2), so the same line drawn backwards
            // does not match. A negative width accepts any pen.
            return op.page == page && std::abs(op.xMm() - x1) <= 0.05 && std::abs(op.yMm() - y1) <= 0.05
                && std::abs(op.x2Mm() - x2) <= 0.05 && std::abs(op.y2Mm() - y2) <= 0.05
                && (width < 0 || op.lineWidth == width);
        },
        [](const auto& op) {
            return PrintCheck::line(op.page, {op.xMm(), op.yMm()}, {op.x2Mm(), op.y2Mm()}, op.lineWidth);
        });
}

PrintCheck ruledAt(const RecordingPrintDevice& device, const QString& text, int page, double x, double y, int size,
                   PrintAlign align, double offX, double offY)
{
    // An em is 25 mm to 72 points and a byte is taken as half an em. At size 18 a text of 4 bytes
    // is 6.25 mm high and 12.5 mm wide, so ending at x 100 with its foot at y 50 it should start
    // at 84 mm and 41.75 mm.
    const double em = size * 25.0 / 72;
    const double w = ByteLenProc(text) * em * 0.5;
    const double dx = align == PrintAlign::Centre ? w / 2 : align == PrintAlign::Right ? w : 0;
    // Rounded down to whole twips after the offsets and shifts are applied; flooring the parts one
    // by one could give another twip. The match below allows 1.5 twips either way.
    const double wantX = std::floor((x + offX - dx - 3.5) * PrintDevice::TwipsPerMm);
    const double wantY = std::floor((y + offY - em - 2) * PrintDevice::TwipsPerMm);
    const auto where = [&](const RecordingPrintDevice::Op& op) {
        // The reverse of the two lines above, without the rounding, so the message speaks in the
        // caller's coordinates.
        return QPointF(op.xMm() + dx + 3.5 - offX, op.yMm() + em + 2 - offY);
    };
    const QString how = alignName(align) + QStringLiteral(", em foot");
    return PrintCheck::findText(device, text, page, size, how, {x, y}, where, [&](const auto& op) {
        return op.page == page && int(op.fontSize) == size && std::abs(op.x - wantX) <= 1.5
            && std::abs(op.y - wantY) <= 1.5;
    });
}

QRectF inkOf(const RecordingPrintDevice& device, const QString& text, int page, double onLineY)
{
    const auto onLine = [onLineY](const QRectF& ink) {
        // A negative height switches this test off, and ink that just touches the height counts.
        return onLineY < 0 || (ink.top() <= onLineY && ink.bottom() >= onLineY);
    };
    const QList<RecordingPrintDevice::Op> texts = device.ofKind(RecordingPrintDevice::Kind::Text);
    // Whole texts are tried before words, so a text that equals the string wins even over a word
    // printed earlier.
    for (const auto& op : texts)
        if (op.page == page && op.text == text && onLine(PaperCheck::inkBoxMm(op)))
            return PaperCheck::inkBoxMm(op);
    for (const auto& op : texts)
        if (op.page == page)
            for (const auto& word : PaperCheck::wordsMm(op))
                if (word.first == text && onLine(word.second))
                    return word.second;
    return {};
}

QString uprightRulesNear(const RecordingPrintDevice& device, double clear)
{
    using Kind = RecordingPrintDevice::Kind;
    QStringList out;
    for (const auto& line : device.ofKind(Kind::Line)) {
        // Slanted and level lines are left out, as a gap across has a meaning for upright ones.
        if (std::abs(line.xMm() - line.x2Mm()) > 1e-6)
            continue;
        // The line width is in printer pixels, and a width of 0 counts as one pixel. Half the pen
        // lies on either side of the line's x.
        const double halfPen = std::max(1, line.lineWidth) * 25.4 / PrintDevice::PrinterDpi / 2;
        const double top = std::min(line.yMm(), line.y2Mm());
        const double bottom = std::max(line.yMm(), line.y2Mm());
        for (const auto& op : device.ofKind(Kind::Text)) {
            for (const auto& [word, ink] : PaperCheck::wordsMm(op)) {
                // A word that merely touches the height of the line's end is not beside it.
                if (op.page != line.page || ink.bottom() <= top || ink.top() >= bottom)
                    continue;
                // One term is the gap when the word is right of the line, the other when it is
                // left; the larger one applies. With ink from 10 to 14, a line at 15 and a half
                // pen of 0.1 they are -5.1 and 0.9, so the gap is 0.9. A line through the word
                // makes both negative, which is reported for any clear of 0 or more.
                const double gap = std::max(ink.left() - line.xMm() - halfPen, line.xMm() - halfPen - ink.right());
                if (gap < clear)
                    out << QStringLiteral("p%1 \"%2\" x %3-%4 mm, %5 mm from the line at x %6")
                               .arg(op.page)
                               .arg(word)
                               .arg(ink.left(), 0, 'f', 2)
                               .arg(ink.right(), 0, 'f', 2)
                               .arg(gap, 0, 'f', 2)
                               .arg(line.xMm(), 0, 'f', 2);
            }
        }
    }
    return out.join(QLatin1Char('\n'));
}

PrintCheck endsAt(const RecordingPrintDevice& device, const QString& text, int page, double x, double y, double size)
{
    const auto where = [](const RecordingPrintDevice::Op& op) {
        // The right edge comes from the measured width, and a sixth of the size leads from the top
        // to the item point, 2 mm at 12 pt.
        return QPointF(op.xMm() + textWidthMm(op), op.yMm() + op.fontSize / 6);
    };
    return PrintCheck::findText(device, text, page, size, QStringLiteral("ending"), {x, y}, where, [&](const auto& op) {
        const QPointF at = where(op);
        return op.page == page && (size <= 0 || std::abs(op.fontSize - size) <= 0.01) && std::abs(at.x() - x) <= 0.05
            && std::abs(at.y() - y) <= 0.05;
    });
}

QString whiteAround(const RecordingPrintDevice& device, const QString& text, const QString& before,
                    const QString& after, double white, int page)
{
    const QRectF ink = inkOf(device, text, page);
    // The neighbours are sought at the middle height of the text's ink, so the same caption on
    // another row is not taken for them.
    const QRectF left = inkOf(device, before, page, ink.center().y());
    const QRectF right = inkOf(device, after, page, ink.center().y());
    if (ink.isEmpty() || left.isEmpty() || right.isEmpty())
        return QStringLiteral("\"%1\", \"%2\" or \"%3\" not on one line").arg(text, before, after);
    // White of exactly the wanted width passes. A word on the wrong side gives a negative gap and
    // so fails when white is 0 or more.
    if (ink.left() - left.right() >= white && right.left() - ink.right() >= white)
        return QString();
    return QStringLiteral("\"%1\" %2-%3, \"%4\" to %5, \"%6\" from %7")
        .arg(text)
        .arg(ink.left())
        .arg(ink.right())
        .arg(before)
        .arg(left.right())
        .arg(after)
        .arg(right.left());
}

QStringList departureTableLines(const QString& section)
{
    QFile file(TestFixture::sourceDir() + QStringLiteral("/doc/printing.md"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    bool inSection = false;
    bool inChapter = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // A "### " heading does not begin with "## ", so the chapter stays open through its
        // subsections.
        if (line.startsWith(QStringLiteral("## ")))
            inChapter = line.trimmed() == QStringLiteral("## Where a printed value departs from its form's place");
        // Runs after the chapter test, so the heading of the next chapter closes the section too.
        // With a section named, any other heading ends it.
        if (line.startsWith(QLatin1Char('#')))
            inSection = inChapter && (section.isEmpty() || line.trimmed() == QStringLiteral("### ") + section);
        // The space after the bar keeps out a divider row written as "|---", and the second test
        // drops the column headings.
        if (inSection && line.startsWith(QStringLiteral("| ")) && !line.startsWith(QStringLiteral("| layout")))
            lines.append(line.trimmed());
    }
    return lines;
}

QList<QPair<QString, QString>> departureTableRows(const QString& section)
{
    QList<QPair<QString, QString>> rows;
    for (const QString& line : departureTableLines(section)) {
        const QStringList cells = line.split(QLatin1Char('|'));
        // The bar at the start of a row makes cell 0 empty, so layout is cell 1 and field is cell
        // 2. "| a | b |" splits into 4 parts, the fewest accepted.
        if (cells.size() > 3)
            rows.append({cells.at(1).trimmed(), cells.at(2).trimmed()});
    }
    return rows;
}

QString departureLine(const PrintDeparture& d)
{
    // The spacing matters, because departureTableFaults compares this string with the row on the
    // page as a whole.
    return QStringLiteral("| %1 | %2 | %3 | %4 | %5 |").arg(d.layout, d.what, d.form, d.printed, d.why);
}

QString departureTableFaults(const QList<PrintDeparture>& departures)
{
    // An unreadable page gives an empty list, so each departure is then reported as not in the
    // table.
    const QStringList listed = departureTableLines(QString());
    QStringList made;
    for (const PrintDeparture& d : departures) {
        if (!made.contains(departureLine(d)))
            made.append(departureLine(d));
    }
    QStringList faults;
    // Both directions are compared. A row whose wording differs in one cell shows up twice, once
    // as the code has it and once as the page has it.
    for (const QString& line : made) {
        if (!listed.contains(line))
            faults.append(QStringLiteral("the code departs, doc/printing.md's table has not: ") + line);
    }
    for (const QString& line : listed) {
        if (!made.contains(line))
            faults.append(QStringLiteral("doc/printing.md's table lists, no row of the code departs: ") + line);
    }
    return faults.join(QLatin1Char('\n'));
}
