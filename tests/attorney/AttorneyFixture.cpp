/*
 * Builds the sample input of the power-of-attorney tests. Episodes become workbench rows, and the
 * print data is made by running those rows through the real list builder and grouping them by
 * farmer, so the print tests take the same path as the window.
 */
#include "AttorneyFixture.h"

#include "core/attorney/IninjyoList.h"
#include "core/tallies/SyukeiList.h"

namespace {
const QStringList attorneySites = {
    "佐藤,鳥取県",
    "GM,群馬県",
    "KG,鹿児島県",
    "MZA,宮崎県,SiteMiyazakiVetA,IninjyoVetName=日向 太郎,IninjyoVetLine2,NoukaNameFixList=髙>高",
    "MZC,宮崎県,SiteMiyazakiVetC,IninjyoSinryohiMarume,IninjyoKenAllowed=0,IninjyoSeireki,IninjyoVetName=霧島 次郎",
};
}

QList<QStringList> syukeiRows(const QList<Episode>& list)
{
    QList<QStringList> rows;
    for (const Episode& e : list) {
        QStringList row(SyukeiList::ColCount);
        // Pairs of column and text; a column not named here, such as 0, 1 or 8, stays empty.
        const QList<std::pair<int, QString>> cells{{2, e.name},   {3, e.code},    {4, e.kind},    {5, e.meigou},
                                                   {6, e.mimi},   {7, e.byo},     {9, e.syosin},  {10, e.syusin},
                                                   {11, e.tenki}, {15, e.fee}};
        for (const auto& [c, text] : cells)
            row[c] = text;
        rows.append(row);
    }
    return rows;
}

QList<Episode> episodes(int n, const Episode& base)
{
    QList<Episode> out;
    for (int i = 1; i <= n; ++i) {
        Episode e = base;
        // Overwrites the base's own date: n = 3 gives 5.4.1 to 5.4.3.
        e.syosin = QStringLiteral("5.4.%1").arg(i);
        e.byo = QStringLiteral("病%1").arg(i);
        out.append(e);
    }
    return out;
}

IninjyoPrintData attorneyData(const QList<Episode>& list, const QString& date)
{
    IninjyoPrintData d;
    // false keeps the fees as given, without rounding to tens.
    d.farmers = IninjyoPrintData::farmersOf(IninjyoList::IninjyoListSetProc(syukeiRows(list), false));
    d.date = date;
    d.dateKioku = date;
    d.doctorName = "佐藤 誠";
    d.address = [](const QString& code) { return QStringLiteral("住所") + code; };
    return d;
}

AttorneyInstallation::AttorneyInstallation(const QString& info)
{
    root.useInstallation(info, attorneySites);
}
