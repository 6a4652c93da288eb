/*
 * Turns extracted episodes into the rows of the list and keeps each row's print switch.
 * IninjyoListSetProc fills the rows and sorts them by farmer and first-exam key; bands compares
 * neighbours only, so it relies on that order. Clicks and bands share sameFarmer as their test of
 * who belongs together. No state is held here: the caller owns the rows, and the switch methods
 * change them in place.
 */
#include "core/attorney/IninjyoList.h"

#include "core/common/KingakuFormatProc.h"
#include "core/common/RowSort.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/tallies/SyukeiList.h"

QString IninjyoList::IninjyoHidukeKeyProc(const QString& date)
{
    if (!date.contains(QLatin1Char('.')))
        return QString();
    const QStringList p = date.split(QLatin1Char('.'));
    const auto twoDigits = [](const QString& part) {
        return QString::number(ValueReader::leadingInt(part)).rightJustified(2, QLatin1Char('0'));
    };
    // Month and day are padded to two digits, a missing part counting as 0; the year keeps its own
    // length.
    return SharedUtil::Trim(p.at(0)) + twoDigits(p.value(1)) + twoDigits(p.value(2));
}

QString IninjyoList::SinryohiMarumeProc(const QString& fee)
{
    if (fee.isEmpty())
        return fee;
    const long long amount = (long long)ValueReader::leadingNumber(QString(fee).remove(QLatin1Char(',')));
    const QChar last = fee.back();
    const int d = last.isDigit() ? last.digitValue() : 0;
    // A fee ending in 0 or in a non-digit goes back untouched, its formatting included.
    if (d == 0)
        return fee;
    // For 12,345 the last digit is 5, so 12345 - 5 + 10 gives 12350; a 4 is only taken off.
    const long long rounded = d <= 4 ? amount - d : amount - d + 10;
    return KingakuFormatProc(QString::number(rounded));
}

QList<QStringList> IninjyoList::IninjyoListSetProc(const QList<QStringList>& syukeiRows, bool marume)
{
    using S = SyukeiList;
    QList<QStringList> rows;
    for (const QStringList& g : syukeiRows) {
        QStringList row(Cols);
        row[NameCol] = g.value(S::Name);
        row[KeyCol] = IninjyoHidukeKeyProc(g.value(S::Syosin));
        row[InsatuCol] = QStringLiteral("する");
        row[KyosaiCol] = g.value(S::Syu);
        const QString meigou = g.value(S::Meigou);
        row[MeigouCol] = meigou.section(QLatin1Char(':'), 0, 0);
        // "A:123" splits into name "A" and number "123"; without a colon the number stays empty.
        row[KotaiCol] = meigou.contains(QLatin1Char(':')) ? meigou.section(QLatin1Char(':'), 1, 1) : QString();
        row[MimiCol] = g.value(S::Mimi);
        row[ByoCol] = g.value(S::Byo);
        row[SyosinCol] = g.value(S::Syosin);
        row[SyusinCol] = g.value(S::Syusin);
        row[TenkiCol] = g.value(S::TenkiDate);
        row[HiCol] = marume ? SinryohiMarumeProc(g.value(S::Fee)) : g.value(S::Fee);
        row[CodeCol] = g.value(S::Code);
        rows.append(row);
    }
    RowSort::sort(rows, QList<int>{NameCol, CodeCol, KeyCol}, RowSort::Generic);
    return rows;
}

bool IninjyoList::sameFarmer(const QStringList& a, const QStringList& b)
{
    return a.value(NameCol) == b.value(NameCol) && a.value(CodeCol) == b.value(CodeCol);
}

bool IninjyoList::IninjyoListClick(QList<QStringList>& rows, int index, int col)
{
    if (index < 0 || index >= rows.size())
        return false;
    // Taken from the clicked row before anything changes, so a farmer with mixed switches ends up
    // uniform. Anything but "する" counts as off.
    const QString value = prints(rows.at(index)) ? QStringLiteral("しない") : QStringLiteral("する");
    if (col == InsatuCol) {
        rows[index][InsatuCol] = value;
        return true;
    }
    if (col != NameCol)
        return false;
    const QStringList clicked = rows.at(index);
    for (QStringList& row : rows)
        if (sameFarmer(row, clicked))
            row[InsatuCol] = value;
    return true;
}

void IninjyoList::setAll(QList<QStringList>& rows, bool on)
{
    for (QStringList& row : rows)
        row[InsatuCol] = on ? QStringLiteral("する") : QStringLiteral("しない");
}

QList<IninjyoList::Band> IninjyoList::bands(const QList<QStringList>& rows)
{
    QList<Band> out;
    int band = 0;
    int n = 1;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        // The first row has no predecessor to compare with and opens band 0.
        if (r > 0 && !sameFarmer(rows.at(r), rows.at(r - 1))) {
            band = 1 - band;
            n = 1;
        }
        out.append({band, n++});
    }
    return out;
}
