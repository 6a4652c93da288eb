/*
 * Keeps the monthly logs of printed certificates as text lines of joined fields. kiroku() builds
 * the record that TcbKirokuProc appends to its month's file. read() hands lines out in the
 * normalized form and remove() compares in that same form, so a line taken from read() can be
 * passed back to delete it. Both writers change the lines inside the callback of TextFile::update,
 * not in the copy read before.
 */
#include "core/print/ibaraki/TcbLogFile.h"

#include "core/chart/KarteData3Record.h"
#include "core/chart/KarteKotaiRecord.h"
#include "core/chart/KarteNameRecord.h"
#include "core/common/DataPath.h"
#include "core/common/FileAccess.h"
#include "core/common/SharedUtil.h"
#include "core/common/TextFile.h"
#include "core/print/common/SindansyoText.h"

#include <QDir>

namespace {
using SharedChar::Sep;
// path() puts it between year and month and periods() replaces it, so both have to use the same
// character.
const QString LogDot = QStringLiteral("･");

QString tcbField(const QString& value)
{
    QString out = value;
    return out.replace(Sep, QChar(0x2019));
}

// The result is false in every case, so a caller can return it directly; errorText may be null.
bool refused(const TcbLogFile::Kiroku& kiroku, const QString& reason, QString* errorText)
{
    if (errorText)
        *errorText = QStringLiteral("印刷済の記録を書けませんでした（") + kiroku.episode + QStringLiteral("）。\n") + reason;
    return false;
}
}

QString TcbLogFile::folder()
{
    return DataPath::file(QStringLiteral("tcb"));
}

QString TcbLogFile::path(const QString& teisyutuTuki)
{
    return DataPath::file(QStringLiteral("tcb\\") + teisyutuTuki + QStringLiteral(".ini"));
}

QString TcbLogFile::path(const QString& year, const QString& month)
{
    return path(year + LogDot + month);
}

TcbLogFile::Kiroku TcbLogFile::kiroku(const KarteKotaiRecord& kotai, const KarteNameRecord& name,
                                      const KarteData3Record& data3, const QString& doctorName)
{
    const QStringList meigou = SindansyoText::meigouNumber(kotai.Meigou);
    // The order is the file format, since fields are known by position alone. normalized() tells
    // old lines by their number of separators, so a change in the number of fields affects it too.
    const QStringList fields{meigou.at(0),      meigou.at(1),       kotai.Mimiban,   name.ByoName,
                             name.ByoCode,      name.SyosinDate,    name.SyusinDate, name.TenkiDate,
                             data3.YakkaGoukei, data3.Ryoukin,      data3.BTotal,    data3.ATotal,
                             name.SinryoKaisu,  doctorName,         name.TeisyutuTuki, name.HatubyoDate,
                             name.Tenki};
    QStringList out;
    for (const QString& f : fields)
        out.append(tcbField(f));
    return {name.TeisyutuTuki, out.join(Sep), name.ByoName + QLatin1Char(' ') + name.SyosinDate};
}

bool TcbLogFile::TcbKirokuProc(const Kiroku& kiroku, QString* errorText)
{
    QString bad;
    // A month typed with blanks around it (" 5･3 ") is the month's log all the same.
    const QString month = kiroku.month.trimmed();
    // An empty month would otherwise name the file ".ini".
    if (month.isEmpty())
        return refused(kiroku, QStringLiteral("提出月がありません。"), errorText);
    if (!SharedUtil::FileNameCheckProc(month, bad))
        return refused(kiroku, QStringLiteral("提出月「") + month + QStringLiteral("」はファイル名にできません。"),
                       errorText);
    const QString localPath = path(month);
    TextFile file = TextFile::read(localPath);
    // A missing file passes, as the month's first record creates it; any other read error stops
    // before the folder or the log is touched.
    if (!file.ok() && !file.missing())
        return refused(kiroku, file.errorText, errorText);
    FileAccess::makeFolders(folder());
    // Appended to the log as it is then, under its save lock, so that prints logged on another
    // machine meanwhile stay.
    QString error;
    const bool written = file.update([&](QStringList& lines) {
        // Whole lines are compared: a reprint with the same values adds nothing, while another
        // doctor's name gives a second line.
        if (!lines.contains(kiroku.line))
            lines.append(kiroku.line);
    }, &error);
    if (!written)
        return refused(kiroku, error, errorText);
    return true;
}

QString TcbLogFile::normalized(const QString& line)
{
    // 15 fields hold 14 separators; the two added make 16, so 17 fields with the last two empty.
    return line.count(Sep) == OldFieldCount - 1 ? line + QStringLiteral("''") : line;
}

TcbLogFile::Log TcbLogFile::read(const QString& localPath)
{
    Log log;
    const TextFile file = TextFile::read(localPath);
    if (!file.ok()) {
        log.status = file.missing() ? Status::Missing : Status::Error;
        log.errorText = file.errorText;
        return log;
    }
    log.status = Status::Read;
    for (const QString& line : file.texts()) {
        // Lines without a separator, such as blank ones, are no records.
        if (line.contains(Sep))
            log.lines.append(normalized(line));
    }
    return log;
}

bool TcbLogFile::remove(const QString& localPath, const QString& line, QString* errorText)
{
    TextFile file = TextFile::read(localPath);
    bool found = false;
    const bool written = file.update([&](QStringList& lines) {
        // Runs from the end and stops at the first match, so of equal lines only the last goes and
        // the index is not used after the removal.
        for (qsizetype i = lines.size() - 1; i >= 0 && !found; --i) {
            // line has to be in the 17-field form: a raw 15-field line matches nothing, because
            // the stored one is lengthened before comparing.
            if (lines.at(i).contains(Sep) && normalized(lines.at(i)) == line) {
                lines.removeAt(i);
                found = true;
            }
        }
    }, errorText);
    // A successful update without a match still counts as failure, and the message is set here.
    if (written && !found && errorText)
        *errorText = FileStamp::changedText(localPath, false);
    return written && found;
}

QStringList TcbLogFile::periods()
{
    QStringList out;
    for (QString name : DataPath::list(folder(), QStringLiteral("*.ini"))) {
        // Drops the four characters of ".ini".
        name.chop(4);
        out.append(name.replace(LogDot, QStringLiteral("年")) + QStringLiteral("月"));
    }
    return out;
}
