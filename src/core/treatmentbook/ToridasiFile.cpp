/*
 * Turns the marked rows of a treatment book into text records, tests them against the chart's
 * episodes and writes them out. build fills the object; karteKey, duplicate, empty, lines and
 * write only read what it left there. Refusals come back as notices, an empty notice meaning that
 * nothing stands in the way.
 */
#include "core/treatmentbook/ToridasiFile.h"

#include "core/chart/KarteScan.h"
#include "core/common/DataPath.h"
#include "core/common/FileAccess.h"
#include "core/common/SharedUtil.h"
#include "core/common/TextFile.h"
#include "core/treatmentbook/TiryoboBook.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString field(const QString& cell)
{
    // The apostrophe separates the fields of a record, so one left inside a cell would shift the
    // fields after it.
    return SharedUtil::KaigyoDelProc(cell).replace(QLatin1Char('\''), QChar(0x2019));
}

QString record(const QString& dayKey, const TiryoboRow& row)
{
    QStringList fields{dayKey};
    for (int c = TiryoboRow::ByoMei; c <= TiryoboRow::Taion; ++c)
        fields.append(field(row.at(c)));
    fields.append(field(row.at(TiryoboRow::Pict2)));
    fields.append(field(row.at(TiryoboRow::Syoken)));
    return fields.join(QLatin1Char('\''));
}
}

ToridasiFile ToridasiFile::build(const TiryoboBook& book)
{
    ToridasiFile out;
    QString dayKey = QStringLiteral("dm");
    int day = 0;
    for (int r = 1; r < book.rowCount(); ++r) {
        const TiryoboRow& row = book.row(r);
        // Runs before the mark test so that unmarked dates count too: rows under the book's second
        // date get "1:" and that date. An end-mark row leaves the key unchanged.
        if (row.isDateRow())
            dayKey = QString::number(day++) + QLatin1Char(':') + field(row.at(TiryoboRow::Hiduke));
        if (!row.marked)
            continue;
        // Taken before the text test, so a marked row with nothing but a date still supplies it.
        if (out.firstDate.isEmpty())
            out.firstDate = row.at(TiryoboRow::Hiduke);
        if (!row.hasText(TiryoboRow::ByoMei, TiryoboRow::Taion))
            continue;
        if (out.bunbenFlag.isEmpty())
            out.bunbenFlag = row.at(TiryoboRow::Bunben).isEmpty() ? QStringLiteral("0") : QStringLiteral("1");
        if (!row.at(TiryoboRow::ByoMei).isEmpty())
            out.byoList.append(field(row.at(TiryoboRow::ByoMei)));
        out.records.append(record(dayKey, row));
    }
    // This pass covers unmarked rows as well and can raise a "0" from the first pass to "1". A
    // calving row without text in column 0 leaves kiokuDate as it was, and a later dated one
    // replaces it.
    for (int r = 1; r < book.rowCount(); ++r) {
        const TiryoboRow& row = book.row(r);
        if (row.at(TiryoboRow::Bunben).isEmpty())
            continue;
        out.bunbenFlag = QStringLiteral("1");
        if (!row.at(TiryoboRow::Hiduke).isEmpty())
            out.kiokuDate = SharedUtil::KaigyoDelProc(row.at(TiryoboRow::Hiduke));
    }
    return out;
}

QString ToridasiFile::path()
{
    return DataPath::file(QStringLiteral("set\\ToridasiData.ini"));
}

QString ToridasiFile::karteKey() const
{
    // "A:12" with first date "5.4.1" gives "A5.4.1"; an empty cell or a second colon gives no key,
    // and duplicate then lets the rows through.
    const QStringList parts = byoList.value(0).split(QLatin1Char(':'));
    if (parts.size() != 2)
        return QString();
    return SharedUtil::Trim(parts.at(0)) + firstDate;
}

TiryoboNotice ToridasiFile::duplicate(const KarteScan& chart) const
{
    const QString key = karteKey();
    if (key.isEmpty())
        return std::nullopt;
    QString report;
    const std::optional<QList<KarteNameRecord>> names = chart.nameRecords(&report);
    // Without a list of names the report itself becomes the refusal, so a failed lookup does not
    // pass as "no duplicate".
    if (!names)
        return TiryoboMessage{report};
    for (const KarteNameRecord& name : *names) {
        if ((name.ByoName + name.SyosinDate).compare(key, Qt::CaseInsensitive) == 0)
            return TiryoboMessage{QStringLiteral("病名と初診日が同じカルテがありますので作成できません。")};
    }
    return std::nullopt;
}

TiryoboNotice ToridasiFile::empty() const
{
    if (records.isEmpty())
        return TiryoboMessage{QStringLiteral("行が選択されていません。")};
    return std::nullopt;
}

QStringList ToridasiFile::lines() const
{
    QStringList out{byoList.value(0), byoList.value(1), byoList.value(2)};
    out.append(records);
    out.append(bunbenFlag);
    return out;
}

bool ToridasiFile::write(QString* errorText) const
{
    const QString localPath = path();
    FileAccess::makeFolders(QFileInfo(localPath).absolutePath());
    return TextFile::write(localPath, lines(), errorText);
}
