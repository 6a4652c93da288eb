/*
 * Maps the named values of a block's row 2 to fixed columns; reading from a block and from split
 * fields both go through fromFields(). Which columns write() touches depends on the prefecture,
 * and those it skips keep their old cells.
 */
#include "core/chart/KarteData2Record.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteText.h"
#include "core/common/Ken.h"

KarteData2Record KarteData2Record::read(const KarteBlock& block)
{
    return fromFields(block.row(2));
}

KarteData2Record KarteData2Record::fromFields(const QStringList& fields)
{
    KarteData2Record r;
    r.Rinkoku = fields.value(2);
    r.Genin = fields.value(5);
    r.Chuusi = fields.value(8);
    r.TikushuSeibetu = fields.value(9);
    r.DateCh = fields.value(11);
    r.BunsyoCh = fields.value(13);
    return r;
}

void KarteData2Record::write(KarteBlock& block, Ken ken) const
{
    const bool tottori = ken == Ken::Tottori;
    if (tottori)
        block.setCell(2, 9, TikushuSeibetu);
    block.setCell(2, 11, DateCh);
    if (ken == Ken::Ibaraki)
        block.setCell(2, 13, BunsyoCh);
    // A line break inside the text would split the stored line in two and shift every row after
    // it.
    block.setCell(2, 2, KarteText::removeBreaks(Rinkoku));
    block.setCell(2, 5, KarteText::removeBreaks(Genin));
    if (tottori)
        block.setCell(2, 8, Chuusi);
}

QString KarteData2Record::tikushuSeibetu(const QString& tikushu, const QString& seibetu)
{
    return tikushu + QStringLiteral("･") + seibetu;
}
