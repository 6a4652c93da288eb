/*
 * Keeps one tally result as text, the period on the first line and a grid row on each line after
 * it. read brings rows back to the grid's width, so columns 0 to 14 can be indexed without a
 * check.
 */
#include "core/records/SinryoKaihatuFile.h"

#include "core/common/DataPath.h"
#include "core/common/TextFile.h"
#include "core/records/SinryoKirokuGroup.h"

namespace {
constexpr int PeriodFields = 6;
}

QString SinryoKaihatuFile::filePath()
{
    return DataPath::map(QStringLiteral("C:\\Nolvari\\Kaihatu.ini"));
}

bool SinryoKaihatuFile::write(FileStamp& asRead, QString* errorText) const
{
    QStringList lines{period.join(QLatin1Char('\''))};
    // Cuts off the member code in column 15, so rows read back carry none.
    for (const QStringList& row : rows)
        lines.append(row.mid(0, SinryoKirokuGroup::GridCols).join(QLatin1Char('\'')));
    return TextFile::writeOver(filePath(), lines, asRead, errorText);
}

std::optional<SinryoKaihatuFile> SinryoKaihatuFile::read(QString* errorText)
{
    const TextFile file = TextFile::read(filePath());
    if (!file.ok()) {
        if (errorText)
            *errorText = file.missing() ? QStringLiteral("保存された集計結果がありません: %1").arg(filePath())
                                        : file.errorText;
        return std::nullopt;
    }
    SinryoKaihatuFile saved;
    const QStringList lines = file.texts();
    // An empty file is no failure: it gives an empty period and no rows.
    if (lines.isEmpty())
        return saved;
    saved.period = lines.first().split(QLatin1Char('\''));
    // A blank first line splits into one empty field and is refused here too.
    if (saved.period.size() < PeriodFields) {
        if (errorText)
            *errorText = QStringLiteral("保存された集計結果が壊れています: %1（1 行目）").arg(filePath());
        return std::nullopt;
    }
    saved.period = saved.period.mid(0, PeriodFields);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // A line of 12 fields gains three empty cells, one of 17 loses its last two.
        QStringList row = lines.at(i).split(QLatin1Char('\'')).mid(0, SinryoKirokuGroup::GridCols);
        while (row.size() < SinryoKirokuGroup::GridCols)
            row.append(QString());
        saved.rows.append(row);
    }
    return saved;
}
