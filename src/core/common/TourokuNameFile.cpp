/*
 * Pairs the drugs of one category with the names registered for them in a text file and writes the
 * pairs back. A list call fills the rows from a code table, reads the file into the same Listing
 * and puts each name it can match in the Touroku column. A save checks the names, turns the rows
 * into lines and writes them over the reading kept in the Listing. The ordinary and the Miyazaki
 * file differ in line layout and in how a line finds its drug, so a Listing has to be saved with
 * the miyazaki flag that fits the call that made it.
 */
#include "core/common/TourokuNameFile.h"

#include "core/common/CodeTableLoader.h"
#include "core/common/RowSort.h"
#include "core/common/KugiriMoji.h"
#include "core/common/SetteiData.h"
#include "core/common/SharedUtil.h"

namespace {
using SharedChar::Sep;

QStringList fileLines(const QString& path, TourokuNameFile::Listing& listing)
{
    listing.reading = TextFile::read(path);
    // A missing file is no error: the category then lists its drugs with no registered names.
    // Another failed read clears ok and passes its error text on.
    listing.ok = listing.reading.ok() || listing.reading.missing();
    if (!listing.ok)
        listing.errorText = listing.reading.errorText;
    return listing.reading.texts();
}

// Index of the first row whose key equals key, or -1. With shortenRows the row's key is shortened
// before the comparison, while key itself is compared as given, so the caller must pass it already
// shortened.
int findKey(const QList<QStringList>& rows, const QString& key, bool shortenRows)
{
    for (int i = 0; i < rows.size(); ++i) {
        const QString rowKey = TourokuNameFile::key(rows.at(i).at(1), rows.at(i).at(2));
        if ((shortenRows ? TourokuNameFile::shorten(rowKey) : rowKey) == key)
            return i;
    }
    return -1;
}
} // namespace

const QList<TourokuNameFile::Category>& TourokuNameFile::categories()
{
    // The category numbers taken by the other methods are positions in this list, 0 to 3, and are
    // not checked there; reordering the entries changes which file and which drugs a number means.
    static const QList<Category> list{
        {QStringLiteral("注射"), QStringLiteral("注"), QStringLiteral("C")},
        {QStringLiteral("内用"), QStringLiteral("内"), QStringLiteral("N")},
        {QStringLiteral("外用"), QStringLiteral("外"), QStringLiteral("G")},
        {QStringLiteral("挿入"), QStringLiteral("挿"), QStringLiteral("S")}};
    return list;
}

QString TourokuNameFile::path(int category, bool miyazaki)
{
    return SetteiData::path((miyazaki ? QStringLiteral("PrintName") : QStringLiteral("TourokuName"))
                            + categories().at(category).letter + QStringLiteral(".ini"));
}

QString TourokuNameFile::key(const QString& name, const QString& kikaku)
{
    return name + QStringLiteral("：") + kikaku;
}

QString TourokuNameFile::shorten(const QString& key)
{
    // The words are replaced anywhere in the key, in the drug name as well as in the standard:
    // "X：1管" becomes "X：1A".
    QString k = key;
    k.replace(QStringLiteral("バイアル"), QStringLiteral("V"));
    k.replace(QStringLiteral("パイアル"), QStringLiteral("V"));
    k.replace(QStringLiteral("シリンジ"), QStringLiteral("S"));
    k.replace(QStringLiteral("瓶"), QStringLiteral("V"));
    k.replace(QStringLiteral("管"), QStringLiteral("A"));
    return k;
}

// A registered name is matched to the drug whose name and standard equal its shortened key; a
// key whose drug name itself holds a unit word is matched with the drug's key shortened the same
// way. A line that matches no drug is kept for the rewrite.
TourokuNameFile::Listing TourokuNameFile::list(int category, const QStringList& yakkaCodeTable)
{
    Listing listing;
    const QString mark = categories().at(category).mark;
    for (const QStringList& f : CodeTableLoader::tableFields(yakkaCodeTable)) {
        if (!f.at(0).startsWith(mark))
            continue;
        // Field 4 gives the price unless it is empty or "g6"; then field 3 does. Fields 3 and 4 of
        // "120" and "95" give "95", while "120" and an empty field give "120".
        const QString price = f.value(4).isEmpty() || f.value(4) == QStringLiteral("g6") ? f.value(3) : f.value(4);
        listing.rows.append({f.at(0).right(1), f.value(1), f.value(2), price, QString(), QString()});
    }
    for (const QString& line : fileLines(tourokuPath(category), listing)) {
        const QStringList f = line.split(Sep);
        const QString k = shorten(f.value(1));
        // The rows' keys are tried as they stand first, so an exact match wins over one that
        // appears only after shortening. A line for "X：1管" is looked up as "X：1A": a row "X：1A" is
        // taken at once, a row "X：1管" only by the second search. A line with fewer than three
        // fields or an empty key matches nothing.
        int row = k.isEmpty() || f.size() < 3 ? -1 : findKey(listing.rows, k, false);
        if (row < 0 && !k.isEmpty() && f.size() >= 3)
            row = findKey(listing.rows, k, true);
        // When two lines match the same drug, the later one's name stands.
        if (row >= 0)
            listing.rows[row][Touroku] = f.at(2);
        else if (!line.trimmed().isEmpty())
            listing.keptLines.append(line);
    }
    RowSort::sort(listing.rows, 0, 5, RowSort::Generic);
    return listing;
}

TourokuNameFile::Listing TourokuNameFile::listMiyazaki(int category, const QStringList& table)
{
    Listing listing;
    const QString mark = categories().at(category).mark;
    for (const QStringList& f : CodeTableLoader::tableFields(table)) {
        if (f.at(0) == mark)
            listing.rows.append({f.value(2), f.value(3), f.value(4), f.value(5), f.value(6), QString()});
    }
    for (const QString& line : fileLines(path(category, true), listing)) {
        const QStringList f = line.split(Sep);
        if (!line.contains(Sep) || f.size() != 6)
            continue;
        for (QStringList& row : listing.rows) {
            // Here the code in field 1 decides the match, not the name and standard, and the first
            // row with that code takes the name.
            if (row.at(Code) == f.at(1)) {
                row[Touroku] = f.at(3);
                break;
            }
        }
    }
    RowSort::sort(listing.rows, 0, 5, RowSort::Generic);
    return listing;
}

QStringList TourokuNameFile::lines(int category, const Listing& listing, bool miyazaki)
{
    const QString mark = categories().at(category).mark;
    QStringList out;
    for (const QStringList& row : listing.rows) {
        // A row without a name gives no line, so emptying a registered name removes its entry at
        // the next save.
        if (row.at(Touroku).isEmpty())
            continue;
        if (!miyazaki) {
            out.append(mark + Sep + key(row.at(Name), row.at(Kikaku)) + Sep + row.at(Touroku));
            continue;
        }
        QStringList c;
        for (int i = 0; i <= 5; ++i)
            c.append(SharedUtil::KaigyoDelProc(row.at(i)));
        // listMiyazaki reads these lines back by position: it needs six fields, with the code at 1
        // and the registered name at 3.
        out.append(QStringList{mark, c.at(Code), key(c.at(Name), c.at(Kikaku)), c.at(Touroku),
                               c.at(Price), c.at(Unit)}.join(Sep));
    }
    if (!miyazaki)
        out += listing.keptLines;
    return out;
}

TourokuCheck TourokuNameFile::kugiriCheck(const Listing& listing)
{
    for (const QStringList& row : listing.rows) {
        if (const TourokuCheck c = KugiriMoji::check(QStringLiteral("登録名"), row.at(Touroku), KugiriMoji::Quote); !c.ok())
            return c;
    }
    return TourokuCheck::pass();
}

bool TourokuNameFile::save(int category, Listing& listing, bool miyazaki, QString* errorText)
{
    // The check comes before the path is set and the lines are built, so a refusal leaves both the
    // file and the Listing as they were.
    if (const TourokuCheck c = kugiriCheck(listing); !c.ok()) {
        if (errorText)
            *errorText = c.text;
        return false;
    }
    listing.reading.path = path(category, miyazaki);
    return SetteiData::writeBack(listing.reading, lines(category, listing, miyazaki), errorText);
}
