/*
 * Builds the farmer pick list as "name:code" items and takes a picked item apart again.
 * openNameGrid turns register lines into rows of code, district and name, which the list methods
 * filter by position, so that column order must hold. Site profiles decide between the plain
 * district filter and the site-specific lists.
 */
#include "core/records/SinryoAtamaList.h"

#include "core/common/NoukaRecord.h"
#include "core/common/RowSort.h"

namespace {
QString item(const QStringList& row)
{
    return row.at(2) + QLatin1Char(':') + row.at(0);
}

QStringList listText(const SiteProfile& row, const QString& column)
{
    // Splitting an empty text would give one empty entry, which would match a farmer with an empty
    // district or name.
    const QString text = row.text(column);
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char(':'));
}
} // namespace

QList<QStringList> SinryoAtamaList::openNameGrid(const QStringList& noukaLines)
{
    QList<QStringList> grid;
    for (const QString& line : noukaLines) {
        const NoukaRecord r = NoukaRecord::parse(line);
        if (r.FieldCount >= 3)
            grid.append({r.Code, r.Tiku, r.Name});
    }
    RowSort::sort(grid, QList<int>{0}, RowSort::Generic);
    return grid;
}

bool SinryoAtamaList::TikuCheckProc(const QString& tiku, const QStringList& tikuNames)
{
    return tikuNames.contains(tiku);
}

bool SinryoAtamaList::JyogaiCheckProc(const QString& name, const QStringList& jyogai)
{
    return !jyogai.contains(name);
}

bool SinryoAtamaList::JyogaiCheckProc2(const QString& name, const QStringList& jyogai2)
{
    // Only the farmer's name loses its half-width and full-width spaces, so entries of jyogai2
    // must be written without them: "A B" is excluded by "AB".
    QString bare = name;
    bare.remove(QLatin1Char(' ')).remove(QChar(0x3000));
    return !jyogai2.contains(bare);
}

QStringList SinryoAtamaList::items(const QList<QStringList>& grid, const QStringList& tikuNames)
{
    QStringList out;
    for (const QStringList& row : grid)
        if (TikuCheckProc(row.at(1), tikuNames))
            out.append(item(row));
    return out;
}

QStringList SinryoAtamaList::TottoriAtamaListProc(const QList<QStringList>& grid, const QStringList& tikuNames,
                                                  const QList<SiteProfile>& vetRows)
{
    QStringList out;
    // Tells a site list that came out empty from no site row at all; only the latter falls back to
    // items().
    bool keyed = false;
    for (const SiteProfile& site : vetRows) {
        if (!site.has(QStringLiteral("SiteTottoriVetA")))
            continue;
        keyed = true;
        const QStringList jyogai = listText(site, QStringLiteral("KirokuJyogai"));
        // The district loop is the outer one, so farmers follow the order of KirokuTikuOrder and,
        // within a district, the grid's order; tikuNames plays no part here.
        for (const QString& tiku : listText(site, QStringLiteral("KirokuTikuOrder")))
            for (const QStringList& row : grid)
                if (row.at(1) == tiku && JyogaiCheckProc(row.at(2), jyogai))
                    out.append(item(row));
    }
    for (const SiteProfile& site : vetRows) {
        if (!site.has(QStringLiteral("SiteTottoriVetB")))
            continue;
        keyed = true;
        const QStringList jyogai2 = listText(site, QStringLiteral("KirokuJyogai2"));
        for (const QStringList& row : grid)
            if (TikuCheckProc(row.at(1), tikuNames) && JyogaiCheckProc2(row.at(2), jyogai2))
                out.append(item(row));
    }
    return keyed ? out : items(grid, tikuNames);
}

// Undoes item(): "N:12" gives name "N" and code "12". Without a colon it returns false and leaves
// both outputs untouched.
bool SinryoAtamaList::splitItem(const QString& item, QString& name, QString& code)
{
    if (!item.contains(QLatin1Char(':')))
        return false;
    name = item.section(QLatin1Char(':'), 0, 0);
    code = item.section(QLatin1Char(':'), 1, 1);
    return true;
}
