/*
 * Turns era-dated text into Western years on request and finds a member's address in the raw
 * farmer lines.
 */
#include "core/attorney/IninjyoHelper.h"

#include "core/common/NoukaRecord.h"
#include "core/common/ValueReader.h"

QString IninjyoHelper::HenkanSeirekiProc2(const QString& date, bool seireki)
{
    const QStringList p = date.split(QLatin1Char('.'));
    const int year = ValueReader::leadingInt(p.at(0));
    // Years from 30 up and dates without three parts stay as they are; "5.6.1" becomes "2023.6.1".
    if (!seireki || year >= 30 || p.size() < 3)
        return date;
    return QString::number(year + 2018) + QLatin1Char('.') + p.at(1) + QLatin1Char('.') + p.at(2);
}

QString IninjyoHelper::NameCodeSearchProc(const QStringList& noukaLines, const QString& code)
{
    for (const QString& line : noukaLines) {
        if (line.isEmpty())
            continue;
        const NoukaRecord r = NoukaRecord::parse(line);
        // The first match wins.
        if (r.Code == code)
            return r.Jyusyo;
    }
    return QString();
}

