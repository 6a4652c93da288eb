/*
 * Selects the lines of the fee and drug tables whose first field matches and reduces them to the
 * columns the dialog lists. The fee lists are sorted here unless table order is asked for, while
 * drug rows keep table order until sortYakuhin is called on them.
 */
#include "core/treatment/TyusyaMiyazakiList.h"

#include "core/common/CodeTableLoader.h"
#include "core/common/RowSort.h"

QList<QStringList> TyusyaMiyazakiList::codeRows(const QStringList& table, const QString& category, bool tableOrder)
{
    QList<QStringList> rows;
    for (const QStringList& f : CodeTableLoader::tableFields(table)) {
        // The first field must exist in each row, whereas value() turns missing later fields into
        // empty texts.
        if (f.at(0) == category)
            rows.append({f.value(1), f.value(2), f.value(3)});
    }
    if (!tableOrder)
        RowSort::sort(rows, 0, 2, RowSort::Generic);
    return rows;
}

QList<QStringList> TyusyaMiyazakiList::tyusyaKubun(const QStringList& table, const QString& method)
{
    QList<QStringList> rows;
    for (const QStringList& f : CodeTableLoader::tableFields(table)) {
        // In an injection line field 2 holds the method and field 3 the class text, so the method
        // stands in when field 3 is empty.
        if (f.at(0) == QStringLiteral("注射") && f.value(2) == method)
            rows.append({f.value(1), f.value(3).isEmpty() ? method : f.value(3)});
    }
    RowSort::sort(rows, 0, 1, RowSort::Generic);
    return rows;
}

QList<QStringList> TyusyaMiyazakiList::zenYakuhin(const QStringList& table, const QString& mark)
{
    QList<QStringList> rows;
    for (const QStringList& f : CodeTableLoader::tableFields(table)) {
        // Fields 1 and 4 are the empty ones between doubled quotes in the drug table, so they are
        // skipped.
        if (f.at(0) == mark)
            rows.append({f.value(2), f.value(3), f.value(5), f.value(6)});
    }
    return rows;
}

void TyusyaMiyazakiList::sortYakuhin(QList<QStringList>& rows)
{
    // Columns 0 to 3 are the four that zenYakuhin fills; the range has to follow any change there.
    RowSort::sort(rows, 0, 3, RowSort::Generic);
}

const QList<TyusyaMiyazakiList::Kubun>& TyusyaMiyazakiList::yakujiKubun()
{
    // The returned text can be shorter than the caption, as for 0202, and 記入無 returns an empty
    // code with a text of its own.
    static const QList<Kubun> list{
        {QStringLiteral("0201:薬治"), QStringLiteral("0201"), QStringLiteral("薬治")},
        {QStringLiteral("0202:調剤を必要とするもの"), QStringLiteral("0202"), QStringLiteral("調剤必要")},
        {QStringLiteral("記入無"), QString(), QStringLiteral("診療区分無")},
        {QStringLiteral("0625:子宮内薬剤注入"), QStringLiteral("0625"), QStringLiteral("子宮内薬剤注入")},
        {QStringLiteral("0629:乳房内薬剤注入"), QStringLiteral("0629"), QStringLiteral("乳房内薬剤注入")},
        {QStringLiteral("0601:経口"), QStringLiteral("0601"), QStringLiteral("経口")},
        {QStringLiteral("0602:調剤・経口"), QStringLiteral("0602"), QStringLiteral("調剤・経口")},
        {QStringLiteral("0603:経鼻"), QStringLiteral("0603"), QStringLiteral("経鼻")},
        {QStringLiteral("0604:調剤・経鼻"), QStringLiteral("0604"), QStringLiteral("調剤・経鼻")},
    };
    return list;
}
