/*
 * Splits a register line into named fields and joins them again in the same order, so parse() and
 * line() must list the fields alike.
 */
#include "core/common/NoukaRecord.h"

NoukaRecord NoukaRecord::parse(const QString& line)
{
    const QStringList f = line.split(QLatin1Char(','));
    // value() gives an empty text past the end, so a cut line parses too; "a,b,c" has FieldCount 3
    // and line() writes it back with all eleven fields.
    return {.Tiku = f.value(0), .Name = f.value(1), .Code = f.value(2), .Jyusyo = f.value(3),
            .Yobi = f.value(4), .Kumiai = f.value(5), .Syuttyo = f.value(6), .Tiiki = f.value(7),
            .TikuCode = f.value(8), .Aki1 = f.value(9), .Aki2 = f.value(10), .Ato = f.mid(Fields),
            .FieldCount = int(f.size())};
}

QString NoukaRecord::line() const
{
    return (QStringList{Tiku, Name, Code, Jyusyo, Yobi, Kumiai, Syuttyo, Tiiki, TikuCode, Aki1, Aki2} + Ato)
        .join(QLatin1Char(','));
}

bool NoukaRecord::sameValues(const NoukaRecord& o) const
{
    // FieldCount is left out, so a cut line equals the same line padded with empty fields.
    return Tiku == o.Tiku && Name == o.Name && Code == o.Code && Jyusyo == o.Jyusyo && Yobi == o.Yobi
        && Kumiai == o.Kumiai && Syuttyo == o.Syuttyo && Tiiki == o.Tiiki && TikuCode == o.TikuCode
        && Aki1 == o.Aki1 && Aki2 == o.Aki2 && Ato == o.Ato;
}
