#include "KarteNameRecord.h"

#include "KarteBlock.h"
#include "KarteText.h"

KarteNameRecord KarteNameRecord::read(const KarteBlock& block)
{
    return fromFields(block.row(0));
}

KarteNameRecord KarteNameRecord::fromFields(const QStringList& f)
{
    return fromField([&f](int i) { return f.value(i); });
}

void KarteNameRecord::write(KarteBlock& block, Ken ken) const
{
    block.setCell(0, 2, ByoName);
    block.setCell(0, 3, ByoCode);
    if (ken == Ken::Ibaraki && !IbaragiDocName.isEmpty())
        block.setCell(0, 10, IbaragiDocName);
    block.setCell(0, 14, ByoName3);
    block.setCell(0, 15, ByoCode3);
    block.setCell(0, 9, SinryoKaisu);
    block.setCell(0, 12, SinryoSyurui);
    block.setCell(0, 4, HatubyoDate);
    block.setCell(0, 5, SyosinDate);
    block.setCell(0, 6, SyusinDate);
    block.setCell(0, 7, TenkiDate);
    block.setCell(0, 8, Tenki);
    block.setCell(0, 13, TeisyutuTuki);
}

bool KarteNameRecord::isEpisode(const QString& byoName, const QString& syosinDate) const
{
    return ByoName == byoName && SyosinDate == syosinDate;
}
