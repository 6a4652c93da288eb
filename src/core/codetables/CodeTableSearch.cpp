/*
 * Walks the rows from top to bottom and returns matching positions counted from 1, with a separate
 * text for the number of hits.
 */
#include "core/codetables/CodeTableSearch.h"

QList<int> CodeTableSearch::columnHits(const Rows& rows, int col, const QString& text)
{
    QList<int> hits;
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows.at(i).value(col).contains(text, Qt::CaseSensitive))
            hits.append(int(i) + 1);
    return hits;
}

QList<int> CodeTableSearch::kensakuHits(const Rows& rows, bool allColumns, const QString& text)
{
    // An empty text is contained in every string, so without this return columnHits() would report
    // all rows.
    if (text.isEmpty())
        return {};
    if (!allColumns) {
        const QList<int> names = columnHits(rows, 1, text);
        return names.isEmpty() ? columnHits(rows, 6, text) : names;
    }
    QList<int> hits;
    // A row is listed once for each matching cell, so two matches in row 2 give 2, 2 and count as
    // two.
    for (qsizetype i = 0; i < rows.size(); ++i)
        for (const QString& cell : rows.at(i))
            if (cell.contains(text, Qt::CaseSensitive))
                hits.append(int(i) + 1);
    return hits;
}

QString CodeTableSearch::kensakuMessage(int count)
{
    return count > 0 ? QString::number(count) + QStringLiteral("個あります")
                     : QStringLiteral("検索文字は見つかりません。");
}

QList<int> CodeTableSearch::exactHits(const Rows& rows, int col, const QString& text)
{
    QList<int> hits;
    // Without this return, blank or absent cells would equal the empty text and count as hits.
    if (text.isEmpty())
        return hits;
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows.at(i).value(col) == text)
            hits.append(int(i) + 1);
    return hits;
}
