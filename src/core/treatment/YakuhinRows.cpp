#include "core/treatment/YakuhinRows.h"

#include "core/common/CodeTableLoader.h"
#include "core/common/SharedUtil.h"
#include "core/common/TourokuNameFile.h"

namespace {
using SharedChar::Sep;

// The key of a regular-drug line or of a price-table line: name and standard with the "KMK" of
// the name and the unit words of the standard written short.
QString jyoKey(const QStringList& f)
{
    QString name = f.value(1);
    name.replace(QStringLiteral("KMK"), QStringLiteral("KSK"));
    return name.trimmed() + TourokuNameFile::shorten(f.value(2)).trimmed();
}
} // namespace

YakuhinRows::Row YakuhinRows::row(const QStringList& f)
{
    Row r;
    r.name = f.value(1);
    r.kikaku = f.value(2);
    const QString price = f.value(4);
    r.yakka = price.isEmpty() || price == QStringLiteral("g6") ? f.value(3) : price;
    r.kijyun = f.value(6);
    r.unit = f.value(7);
    return r;
}

QList<YakuhinRows::Row> YakuhinRows::kana(const QStringList& yakkaCodeTable, const QString& classKana)
{
    QList<Row> rows;
    for (const QStringList& f : CodeTableLoader::tableFields(yakkaCodeTable)) {
        if (f.at(0) == classKana)
            rows.append(row(f));
    }
    return rows;
}

QList<YakuhinRows::Row> YakuhinRows::jyo(const QStringList& yakkaCodeTable, const QStringList& jyoLines, bool hideKmk)
{
    const QList<QStringList> table = CodeTableLoader::tableFields(yakkaCodeTable);
    // The table's side is shortened as the saved line is, so that a drug whose own standard
    // writes a unit as a word ("20mLシリンジ") finds its line and can be removed from the list.
    QStringList tableKeys;
    QList<Row> rows;
    for (const QString& line : jyoLines) {
        if (hideKmk && line.contains(QStringLiteral("KMK")))
            continue;
        if (tableKeys.isEmpty()) {
            tableKeys.reserve(table.size());
            for (const QStringList& t : table)
                tableKeys.append(jyoKey(t));
        }
        const QStringList f = line.split(Sep);
        const qsizetype at = tableKeys.indexOf(jyoKey(f));
        if (at < 0)
            continue;
        Row r = row(table.at(at));
        if (f.size() == 4)
            r.tani = f.at(3).trimmed();
        rows.append(r);
    }
    return rows;
}

void YakuhinRows::setTouroku(QList<Row>& rows, const QStringList& tourokuLines)
{
    for (const QString& line : tourokuLines) {
        const QStringList f = line.split(Sep);
        if (f.size() < 3)
            continue;
        for (Row& r : rows) {
            if (TourokuNameFile::key(r.name, r.kikaku) == f.at(1)) {
                r.touroku = f.at(2);
                break;
            }
        }
    }
}
