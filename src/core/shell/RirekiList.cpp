/*
 * Turns a scanned chart into the rows of its episode history and the text that explains its
 * damage. build() fills the report first, then reads the "Name" records and makes one row from
 * each, through plainRow() or, when the latest outcome is wanted, latestRow(). latestRow() starts
 * from the plain row and settles the two outcome cells by a date comparison. places() works on
 * finished rows, so it depends on their column order.
 */
#include "core/shell/RirekiList.h"

#include "core/chart/KarteFile.h"
#include "core/chart/KarteNameRecord.h"
#include "core/chart/KarteNaosi.h"
#include "core/chart/KarteScan.h"

namespace {

const QString mi = QStringLiteral("未");

// The number a date part starts with; 0 when it does not start with a digit.
int leadingDigits(const QString& part)
{
    // Reading stops at the first character that is not 0 to 9, so "12x" gives 12 and "x12" gives
    // 0.
    int value = 0;
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = value * 10 + (c.unicode() - '0');
        // Leaving once past 99999 keeps the value at 999999 or less, so a long run of digits
        // cannot overflow the int.
        if (value > 99999)
            break;
    }
    return value;
}

} // namespace

QStringList RirekiList::plainRow(const KarteNameRecord& name, const QString& karteFile)
{
    const bool ended = name.Tenki != mi;
    return {QString(), name.ByoName, name.SinryoSyurui, name.SyosinDate, name.SyusinDate, name.SinryoKaisu,
            ended ? name.TenkiDate : QString(), name.Tenki, name.TeisyutuTuki, karteFile};
}

QStringList RirekiList::latestRow(const KarteNameRecord& name, const QStringList& data1, const QString& karteFile)
{
    QStringList row = plainRow(name, karteFile);
    // plainRow() shows "未" in column 7, but here both outcome cells stay empty while disease 1 has
    // no outcome, and disease 2 is then not looked at.
    row[6].clear();
    row[7].clear();
    if (name.Tenki == mi)
        return row;
    row[6] = name.TenkiDate;
    row[7] = name.Tenki;
    const QString date2 = data1.value(7);
    // Disease 2 replaces date and outcome together, and only when strictly later: on equal dates,
    // or when either date has no ".", disease 1 stays.
    if (!date2.isEmpty() && HidukeHikakuProc(name.TenkiDate, date2)) {
        row[6] = date2;
        row[7] = data1.value(8);
    }
    return row;
}

QList<QStringList> RirekiList::build(const KarteScan& scan, const QString& karteFile, bool latestOutcome,
                                     QString* report)
{
    QList<QStringList> rows;
    if (report)
        *report = damageReport(scan);
    QString unread;
    const std::optional<QList<KarteNameRecord>> names = scan.nameRecords(&unread, KarteScan::Part::Sound);
    if (!names) {
        if (report)
            *report = report->isEmpty() ? unread : *report + QLatin1Char('\n') + unread;
        return rows;
    }
    // k is both the index in the names and the block number given to blockLine(), so the two must
    // run in step.
    for (int k = 0; k < names->size(); ++k) {
        const KarteNameRecord& name = names->at(k);
        if (!latestOutcome) {
            rows.append(plainRow(name, karteFile));
            continue;
        }
        const std::optional<QStringList> data1 = scan.blockLine(k, 1, report);
        rows.append(latestRow(name, data1.value_or(QStringList()), karteFile));
    }
    return rows;
}

QString RirekiList::damageReport(const KarteScan& scan)
{
    // With no damage to describe, or no chart to read, the scan's own text is the whole report.
    if (scan.ok() || scan.missing || scan.unreadable)
        return scan.errorText;
    if (scan.lineCount() < 2)
        return scan.errorText + QLatin1Char('\n') + KarteFile::headerRepairText();
    const int sound = scan.soundBlockCount();
    const std::optional<KarteNaosi> naosi = KarteNaosi::of(scan);
    // Episodes after the damage may be whole (the mend keeps them) though none is listed.
    QString listed = naosi && naosi->soundEpisodes > sound ? QStringLiteral("表示できる病歴はありません（壊れた病歴の後の病歴は直すまで表示できません）。")
                                                          : QStringLiteral("読める病歴はありません。");
    // One or more sound episodes replace the text chosen above; printing is offered only when the
    // header lines were read as well.
    if (sound > 0 && scan.headerLinesRead())
        listed = QStringLiteral("読める病歴 %1 件を表示しています。開いて見ることと印刷はできますが、").arg(sound);
    else if (sound > 0)
        listed = QStringLiteral("読める病歴 %1 件を表示しています。開いて見ることはできますが、"
                                "農家か個体の行が読めないため印刷はできず、")
                     .arg(sound);
    QString report = scan.errorText + QLatin1Char('\n') + listed + QStringLiteral("このカルテには何も書き込みません。");
    if (naosi)
        report += QLatin1Char('\n') + naosi->roadText();
    else if (!scan.headerLinesRead())
        report += QLatin1Char('\n') + KarteFile::headerRepairText();
    return report;
}

QList<EpisodePlace> RirekiList::places(const QList<QStringList>& rows)
{
    QStringList keys;
    // The key is disease-1 name and first-exam date joined by "'"; rows sharing it are told apart
    // by their order, so the rows must not be sorted beforehand.
    for (const QStringList& row : rows)
        keys.append(row.value(1) + QLatin1Char('\'') + row.value(3));
    return EpisodePlace::of(keys);
}

bool RirekiList::HidukeHikakuProc(const QString& a, const QString& b)
{
    if (!a.contains(QLatin1Char('.')) || !b.contains(QLatin1Char('.')))
        return false;
    const QStringList pa = a.split(QLatin1Char('.'));
    const QStringList pb = b.split(QLatin1Char('.'));
    // Parts are compared as numbers, and the first that differs decides: 5.10.1 is later than
    // 5.9.30 because 10 > 9, where comparing text would say the opposite.
    for (int i = 0; i < 3; ++i) {
        const int x = leadingDigits(pa.value(i));
        const int y = leadingDigits(pb.value(i));
        if (x != y)
            return y > x;
    }
    return false;
}
