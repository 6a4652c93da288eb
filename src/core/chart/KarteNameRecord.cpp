/*
 * Ties the fields of a block's row 0 to string members through one table that reading and writing
 * both walk, so the two use the same positions.
 */
#include "core/chart/KarteNameRecord.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteText.h"
#include "core/common/Ken.h"

KarteNameRecord KarteNameRecord::read(const KarteBlock& block)
{
    return fromFields(block.row(0));
}

KarteNameRecord KarteNameRecord::fromFields(const QStringList& f)
{
    // QStringList::value gives an empty string past the end, so a short line leaves its later
    // members empty.
    return fromField([&f](int i) { return f.value(i); });
}

const std::array<KarteNameRecord::Place, 13>& KarteNameRecord::places()
{
    using R = KarteNameRecord;
    // Fields 0, 1 and 11 have no entry, so reads ignore them and write() leaves their cells alone.
    static const std::array<Place, 13> all{{{2, &R::ByoName}, {3, &R::ByoCode}, {4, &R::HatubyoDate},
                                            {5, &R::SyosinDate}, {6, &R::SyusinDate}, {7, &R::TenkiDate},
                                            {8, &R::Tenki}, {9, &R::SinryoKaisu}, {10, &R::IbaragiDocName},
                                            {12, &R::SinryoSyurui}, {13, &R::TeisyutuTuki}, {14, &R::ByoName3},
                                            {15, &R::ByoCode3}}};
    return all;
}

void KarteNameRecord::write(KarteBlock& block, Ken ken) const
{
    for (const Place& place : places()) {
        const QString& value = this->*place.member;
        // A skipped field 10 keeps what the block held; the other fields are set even when empty,
        // replacing old text.
        if (place.member != &KarteNameRecord::IbaragiDocName || (ken == Ken::Ibaraki && !value.isEmpty()))
            block.setCell(0, place.field, value);
    }
}

bool KarteNameRecord::isEpisode(const QString& byoName, const QString& syosinDate) const
{
    return ByoName == byoName && SyosinDate == syosinDate;
}
