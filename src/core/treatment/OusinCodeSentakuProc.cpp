/*
 * Picks a house-call code by time band and distance. codeRows filters the fee table, run searches
 * those rows for the band's caption, and kubunText words the outcome from the distances that run
 * returned. The stay and attendance bands skip the search and need no distance.
 */
#include "core/treatment/OusinCodeSentakuProc.h"

#include "core/common/CodeTableLoader.h"
#include "core/treatment/TensuText.h"

// The order must follow the Band enum, since run uses the band as index, and the texts must equal
// the band field of the table for rows to be found.
const QStringList& OusinCodeSentakuProc::captions()
{
    static const QStringList list{QStringLiteral("日中"),   QStringLiteral("夜間又は悪天候"),
                                  QStringLiteral("深夜又は夜間で悪天候"), QStringLiteral("深夜で悪天候"),
                                  QStringLiteral("滞在診"), QStringLiteral("立会診")};
    return list;
}

QList<OusinCodeSentakuProc::CodeRow> OusinCodeSentakuProc::codeRows(const QStringList& table)
{
    QList<CodeRow> rows;
    for (const QStringList& f : CodeTableLoader::tableFields(table)) {
        if (f.at(0) == QStringLiteral("往診"))
            rows.append({f.value(1), f.value(2), f.value(3), f.value(4)});
    }
    return rows;
}

OusinCodeSentakuProc::Result OusinCodeSentakuProc::run(const QList<CodeRow>& rows, int band, const QString& kyori)
{
    Result r;
    if (band == Taizai || band == Tatiai) {
        r.Code = band == Taizai ? QStringLiteral("0195") : QStringLiteral("0196");
        r.Kind = captions().at(band);
        return r;
    }
    if (kyori.isEmpty())
        return r;
    const float d = float(TensuText::value(kyori));
    const QString caption = captions().value(band);
    const CodeRow* chosen = nullptr;
    for (const CodeRow& row : rows) {
        if (row.Band != caption)
            continue;
        const float lo = float(TensuText::value(row.Low));
        const float hi = float(TensuText::value(row.High));
        // An or-less row is only a provisional choice, so the search goes on. With rows "2 or
        // less" and "2 to 4", a distance of 2 first takes the former, then the range row replaces
        // it and ends the loop.
        if (hi == 0 && d <= lo) {
            chosen = &row;
        } else if (hi != 0 && lo <= d && d <= hi) {
            chosen = &row;
            break;
        }
    }
    // The limits are tested after the search, so a row already chosen is dropped and the code
    // stays "?", now with a message.
    if (band == SinyaAkuten && d > 8) {
        r.Message = QStringLiteral("深夜で悪天は8Km以上のコードはありません。");
        return r;
    }
    if (d > 60) {
        r.Message = QStringLiteral("60Km以上のコードはありません。");
        return r;
    }
    if (!chosen)
        return r;
    r.Code = chosen->Code;
    r.rowChosen = true;
    r.Low = chosen->Low;
    r.High = chosen->High;
    return r;
}

QString OusinCodeSentakuProc::kubunText(const QString& caption, bool rowChosen, const QString& low, const QString& high)
{
    if (!rowChosen)
        return caption;
    return caption + QStringLiteral("：") + low + (high.isEmpty() ? QStringLiteral("以下") : QStringLiteral("～") + high);
}
