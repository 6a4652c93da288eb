/*
 * Copies one examination between the episode's block of cells and a SinsatuBlock, by fixed offsets
 * from sinsatuRow(j). read() and write() each spell out the same offsets, so a field that moves
 * must be changed in both. Treatment lines go through readTiryo() and writeTiryo(), which also
 * work alone on a single slot.
 */
#include "core/chart/SinsatuBlock.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteText.h"

TiryoLine SinsatuBlock::readTiryo(const KarteBlock& block, int j, int slot)
{
    // Slot 0 shares row +1 with the course text; slot 6 lies on +7, just above the picture row.
    const int row = KarteBlock::sinsatuRow(j) + 1 + slot;
    TiryoLine line;
    for (int c = 1; c <= TiryoLine::ColumnCount; ++c)
        line.setText(c, block.cell(row, c + 2));
    return line;
}

void SinsatuBlock::writeTiryo(KarteBlock& block, int j, int slot, const TiryoLine& line)
{
    const int row = KarteBlock::sinsatuRow(j) + 1 + slot;
    for (int c = 1; c <= TiryoLine::ColumnCount; ++c)
        block.setCell(row, c + 2, line.text(c));
}

SinsatuBlock SinsatuBlock::read(const KarteBlock& block, int j)
{
    const int b = KarteBlock::sinsatuRow(j);
    SinsatuBlock s;
    s.SinsatuBango = block.cell(b, 1);
    s.SinsatuDate = block.cell(b, 2);
    s.Tpr = block.cell(b, 3);
    s.StartTime = block.cell(b, 5);
    s.EndTime = block.cell(b, 6);
    s.Tantou = block.cell(b, 9);
    s.KyuTime = block.cell(b, 10);
    s.Gensyo = block.cell(b + 1, 2);
    for (int slot = 0; slot < TiryoCount; ++slot)
        s.Tiryo.at(slot) = readTiryo(block, j, slot);
    s.PictNb = block.cell(b + 8, 2);
    for (int i = 0; i < SyokenCount; ++i)
        s.Syoken.at(i) = block.cell(b + 8, 3 + i);
    return s;
}

void SinsatuBlock::write(KarteBlock& block, int j, bool tantouShown, bool kyuTimeShown) const
{
    const int b = KarteBlock::sinsatuRow(j);
    block.setCell(b, 2, SinsatuDate);
    block.setCell(b, 5, StartTime);
    block.setCell(b, 6, EndTime);
    // A hidden field is skipped, not cleared: the block keeps the value it had.
    if (kyuTimeShown)
        block.setCell(b, 10, KyuTime);
    if (tantouShown)
        block.setCell(b, 9, Tantou);
    block.setCell(b, 3, Tpr);
    block.setCell(b + 1, 2, KarteText::trim(Gensyo));
    block.setCell(b + 8, 2, PictNb);
    for (int i = 0; i < SyokenCount; ++i)
        block.setCell(b + 8, 3 + i, Syoken.at(i));
    for (int slot = 0; slot < TiryoCount; ++slot)
        writeTiryo(block, j, slot, Tiryo.at(slot));
}

bool SinsatuBlock::dated(const QString& date)
{
    return !date.isEmpty() && date != QStringLiteral("-");
}

bool SinsatuBlock::chiyu() const
{
    // Gensyo is trimmed here because read() takes it as stored; only write() trims it.
    return KarteText::trim(Gensyo).startsWith(QStringLiteral("治癒"));
}
