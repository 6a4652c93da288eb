/*
 * Holds an episode as one flat array of texts and converts it to and from the lines of a chart.
 * Both readers start from a tagged new block and overwrite it row by row, so rows the input lacks
 * keep their tags and empty cells; lines() goes the other way through KarteText::makeLine().
 */
#include "core/chart/KarteBlock.h"

#include "core/chart/KarteText.h"

namespace {
// The cells of a new block, made once: a new block is a copy of them (its texts shared until a
// cell is written), so that an episode built for a moment costs no tag texts of its own.
const std::array<QString, KarteBlock::LineCount * KarteBlock::FieldCount>& newBlockCells()
{
    static const auto cells = [] {
        std::array<QString, KarteBlock::LineCount * KarteBlock::FieldCount> out;
        for (int r = 0; r < KarteBlock::LineCount; ++r) {
            out[r * KarteBlock::FieldCount] = KarteBlock::tag(r);
            out[r * KarteBlock::FieldCount + 1] = KarteBlock::tagNumber(r);
        }
        return out;
    }();
    return cells;
}
} // namespace

KarteBlock::KarteBlock() : cells(newBlockCells()) {}

const QString& KarteBlock::cell(int row, int column) const
{
    // at() checks only the combined index, so the column must stay below 16: (0, 16) would give
    // the cell of (1, 0).
    return cells.at(row * FieldCount + column);
}

void KarteBlock::setCell(int row, int column, const QString& text)
{
    cells.at(row * FieldCount + column) = text;
}

QStringList KarteBlock::row(int row) const
{
    QStringList out;
    out.reserve(FieldCount);
    for (int c = 0; c < FieldCount; ++c)
        out.append(cell(row, c));
    return out;
}

void KarteBlock::setRow(int row, const QStringList& fields)
{
    // value() gives an empty text past the end of a short list, so old cells are cleared and not
    // left over; fields past the 16th are dropped.
    for (int c = 0; c < FieldCount; ++c)
        setCell(row, c, fields.value(c));
}

QString KarteBlock::tag(int row)
{
    if (row == 0)
        return QStringLiteral("Name");
    return row < sinsatuRow(0) ? QStringLiteral("Data") : QStringLiteral("Sinsatu");
}

QString KarteBlock::tagNumber(int row)
{
    // Integer division numbers the examinations from 1: rows 4 to 14 give 1, row 15 gives (15 - 4)
    // / 11 + 1 = 2, and the last row, 223, gives 20.
    return row < sinsatuRow(0) ? QString() : QString::number((row - sinsatuRow(0)) / SinsatuLines + 1);
}

void KarteBlock::setTags()
{
    for (int r = 0; r < LineCount; ++r) {
        setCell(r, 0, tag(r));
        setCell(r, 1, tagNumber(r));
    }
}

QStringList KarteBlock::lines() const
{
    QStringList out;
    out.reserve(LineCount);
    for (int r = 0; r < LineCount; ++r)
        out.append(KarteText::makeLine(row(r)));
    return out;
}

KarteBlock KarteBlock::fromLines(const QStringList& lines)
{
    KarteBlock block;
    for (int r = 0; r < LineCount && r < lines.size(); ++r)
        block.setRow(r, KarteText::fields(lines.at(r), FieldCount));
    return block;
}

KarteBlock KarteBlock::fromStoredLines(const QStringList& lines)
{
    KarteBlock block;
    for (int r = 0; r < LineCount && r < lines.size(); ++r)
        block.setRow(r, lines.at(r).split(QLatin1Char('\'')));
    return block;
}
