/*
 * Joins two sources in memory: the registered-name files give one row per drug, and the print-text
 * file then fills in the texts by category mark and registered name. Saving goes the other way and
 * writes just the rows that have a text, so clearing a text drops its line. A caller that passes
 * the same TextFile to load and then to save has the write tied to the file as it was read.
 */
#include "core/registers/KyuYakuFile.h"

#include "core/common/KugiriMoji.h"
#include "core/common/SetteiData.h"
#include "core/common/SharedUtil.h"
#include "core/common/TourokuNameFile.h"

namespace {
using SharedChar::Sep;

QStringList readOrReport(const QString& path, QStringList* errors)
{
    bool ok = true;
    QString error;
    const QStringList lines = SetteiData::readLines(path, &ok, &error);
    if (!ok && errors)
        errors->append(error);
    return lines;
}
} // namespace

QString KyuYakuFile::path()
{
    return SetteiData::path(QStringLiteral("SubSet1.ini"));
}

QList<KyuYakuFile::Row> KyuYakuFile::load(QStringList* errors, TextFile* reading)
{
    QList<Row> rows;
    for (int c = 0; c < TourokuNameFile::categories().size(); ++c) {
        for (const QString& line : readOrReport(TourokuNameFile::tourokuPath(c), errors)) {
            const QStringList f = line.split(Sep);
            // The name file holds the key before the registered name, so fields 1 and 2 change
            // places here.
            rows.append({f.value(0), f.value(2), QString(), f.value(1)});
        }
    }
    const TextFile file = TextFile::read(path());
    // A missing print-text file is no error: the rows simply keep empty texts.
    if (!file.ok() && !file.missing() && errors)
        errors->append(file.errorText);
    if (reading)
        *reading = file;
    for (const QString& line : file.texts()) {
        if (line.isEmpty())
            continue;
        const QStringList f = line.split(Sep);
        for (Row& row : rows) {
            // The first matching row takes the text, and a later line for the same pair overwrites
            // it.
            if (row.Touroku == f.value(1) && row.Kubun == f.value(0)) {
                row.Insatu = f.value(2);
                break;
            }
        }
    }
    return rows;
}

QStringList KyuYakuFile::kouho(const QList<Row>& rows)
{
    QStringList out;
    for (const Row& row : rows)
        if (!row.Insatu.isEmpty() && !out.contains(row.Insatu))
            out.append(row.Insatu);
    return out;
}

QStringList KyuYakuFile::lines(const QList<Row>& rows)
{
    QStringList out;
    for (const Row& row : rows)
        if (!row.Insatu.isEmpty())
            out.append(QStringList{row.Kubun, row.Touroku, SharedUtil::KaigyoDelProc(row.Insatu), row.Key}.join(Sep));
    return out;
}

TourokuCheck KyuYakuFile::kugiriCheck(const QList<Row>& rows)
{
    for (const Row& row : rows) {
        if (const TourokuCheck c = KugiriMoji::check(QStringLiteral("印刷文字"), row.Insatu, KugiriMoji::Quote); !c.ok())
            return c;
    }
    return TourokuCheck::pass();
}

bool KyuYakuFile::save(const QList<Row>& rows, QString* errorText, TextFile* reading)
{
    // The check runs before either way of writing, so a refusal leaves the file untouched.
    if (const TourokuCheck c = kugiriCheck(rows); !c.ok()) {
        if (errorText)
            *errorText = c.text;
        return false;
    }
    if (reading)
        return SetteiData::writeBack(*reading, lines(rows), errorText);
    return SetteiData::writeLines(path(), lines(rows), errorText);
}
