#include "core/common/NoukaRecord.h"

#include <QStringList>

NoukaRecord NoukaRecord::parse(const QString& line)
{
    const QStringList f = line.split(QLatin1Char(','));
    return {.Tiku = f.value(0), .Name = f.value(1), .Code = f.value(2), .Jyusyo = f.value(3),
            .Yobi = f.value(4), .Kumiai = f.value(5), .Syuttyo = f.value(6), .Tiiki = f.value(7),
            .TikuCode = f.value(8), .Aki1 = f.value(9), .Aki2 = f.value(10), .FieldCount = int(f.size())};
}

QString NoukaRecord::line() const
{
    return QStringList{Tiku, Name, Code, Jyusyo, Yobi, Kumiai, Syuttyo, Tiiki, TikuCode, Aki1, Aki2}
        .join(QLatin1Char(','));
}
