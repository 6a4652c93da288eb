/*
 * Groups the list's rows into farmers for the layouts and builds the texts that go with a print
 * run. farmersOf settles who gets a form and which rows stand on it; rowText and closingText word
 * the report of rows left out. The two amount functions turn a fee text into yen and a sum back
 * into text.
 */
#include "core/attorney/IninjyoPrintData.h"

#include "core/common/KingakuFormatProc.h"
#include "core/common/ValueReader.h"

#include <QHash>

QList<IninjyoFarmer> IninjyoPrintData::farmersOf(const QList<QStringList>& rows,
                                                 const std::function<QString(const QString&)>& rename)
{
    QList<IninjyoFarmer> farmers;
    // Holds positions in farmers, not pointers, because append may move the elements.
    QHash<QStringList, qsizetype> index;
    for (const QStringList& row : rows) {
        // An empty rename must not be called, as std::function would throw.
        const QString name = rename ? rename(row.value(IninjyoList::NameCol)) : row.value(IninjyoList::NameCol);
        const QStringList key{name, row.value(IninjyoList::CodeCol)};
        auto found = index.constFind(key);
        if (found == index.constEnd()) {
            found = index.insert(key, farmers.size());
            farmers.append({name, row.value(IninjyoList::CodeCol), {}});
        }
        // Tested only after the farmer is entered, so one without a printable row stays, with
        // empty rows.
        if (IninjyoList::prints(row))
            farmers[*found].rows.append(row);
    }
    return farmers;
}

QString IninjyoPrintNotes::rowText(const QStringList& row)
{
    const QString animal = row.value(IninjyoList::MimiCol).isEmpty() ? row.value(IninjyoList::MeigouCol)
                                                                    : row.value(IninjyoList::MimiCol);
    return QStringLiteral("%1 %2 %3 %4").arg(row.value(IninjyoList::NameCol), animal, row.value(IninjyoList::ByoCol),
                                             row.value(IninjyoList::SyosinCol)).simplified();
}

QString IninjyoPrintNotes::closingText(const QString& ended) const
{
    QString text = ended;
    const auto list = [&text](const QString& heading, const QStringList& rows) {
        if (rows.isEmpty())
            return;
        text += QStringLiteral("\n\n") + heading;
        for (const QString& r : rows)
            text += QStringLiteral("\n") + r;
    };
    list(QStringLiteral("氏名のない行は印刷していません:"), noName);
    list(QStringLiteral("個体の識別がない行は内訳に載せず、診療費は合計に含めました:"), noId);
    return text;
}

qint64 IninjyoFee(const QString& text)
{
    // Removing commas first keeps the number whole: "12,300" becomes "12300", not 12. It works on
    // a copy because remove changes the string in place.
    return qint64(ValueReader::leadingInt(QString(text).remove(QLatin1Char(','))));
}

QString IninjyoKingaku(qint64 yen)
{
    return KingakuFormatProc(QString::number(yen));
}
