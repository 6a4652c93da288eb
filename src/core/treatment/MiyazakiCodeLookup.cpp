/*
 * Turns the text of two code boxes into result fields and a label by searching two row lists from
 * the top, the first match winning. Both boxes can write the same unit field, so taniOwner
 * remembers who wrote it last, and a box that finds nothing clears the unit only if it is its own.
 * The same object therefore has to serve both boxes for as long as they fill one result.
 */
#include "core/treatment/MiyazakiCodeLookup.h"

#include "core/common/CodeTableLoader.h"
#include "core/common/TourokuNameFile.h"
#include "core/treatment/PrintNameList.h"
#include <algorithm>

MiyazakiCodeLookup::MiyazakiCodeLookup(const QStringList& table, const QList<QStringList>& yakuhin)
    : yakuhinRows(yakuhin)
{
    // value() pads a short line with empty texts, so the at(0) to at(3) calls in sinryo stay in
    // range.
    for (const QStringList& f : CodeTableLoader::tableFields(table))
        sinryoRows.append({f.value(0), f.value(1), f.value(2), f.value(3)});
}

MiyazakiCodeLookup MiyazakiCodeLookup::load(const QStringList& sinryoMiyazakiTable)
{
    QList<QStringList> rows;
    // The category order is the search order: a code held in two files is found in the earlier
    // one.
    for (int category = 0; category < TourokuNameFile::categories().size(); ++category)
        rows += PrintNameList(category).rows();
    return MiyazakiCodeLookup(sinryoMiyazakiTable, rows);
}

QString MiyazakiCodeLookup::sinryo(const QString& text, MiyazakiKekka& out)
{
    // "0101*" is looked up as "0101", and the mark itself only sets codeKisaiNasi. A lone "*"
    // leaves an empty key, which matches no row.
    const QString key = QString(text).remove(QLatin1Char('*'));
    const QStringList* found = nullptr;
    for (const QStringList& row : sinryoRows) {
        if (!key.isEmpty() && row.at(1) == key) {
            found = &row;
            break;
        }
    }
    if (!found) {
        out.sinryoCode.clear();
        out.kubun.clear();
        out.sinryoNaiyo.clear();
        out.codeKisaiNasi = false;
        if (taniOwner == Owner::Sinryo) {
            out.tani.clear();
            taniOwner = Owner::None;
        }
        return QString();
    }
    const QStringList& f = *found;
    out.sinryoCode = f.at(1);
    out.kubun = f.at(0);
    out.codeKisaiNasi = text.contains(QLatin1Char('*'));
    if (f.at(0) == QStringLiteral("往診")) {
        out.tani = f.at(3);
        out.sinryoNaiyo = f.at(2);
        taniOwner = Owner::Sinryo;
        return f.at(0) + QLatin1Char(':') + f.at(3);
    }
    out.sinryoNaiyo = f.at(2) + QLatin1Char(':') + f.at(3);
    return f.at(0) + QLatin1Char(':') + f.at(2) + QLatin1Char(':') + f.at(3);
}

QString MiyazakiCodeLookup::yakuhin(const QString& text, MiyazakiKekka& out)
{
    for (const QStringList& row : yakuhinRows) {
        if (!text.isEmpty() && row.at(0) == text) {
            out.yakuhinCode = row.at(0);
            out.naiyo = row.at(1);
            out.kikaku = row.at(2);
            out.tani = row.at(3);
            // Taking over the unit keeps it from being cleared when the fee code box is emptied
            // later.
            taniOwner = Owner::Yakuhin;
            return row.at(1) + row.at(2) + row.at(3);
        }
    }
    out.yakuhinCode.clear();
    out.naiyo.clear();
    out.kikaku.clear();
    if (taniOwner == Owner::Yakuhin) {
        out.tani.clear();
        taniOwner = Owner::None;
    }
    return QString();
}
