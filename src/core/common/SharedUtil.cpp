/*
 * Gives windows small helpers for texts, file names and register lines. ManryoDayProc,
 * DellInfoSetProc and CodeHenkanProc come in pairs: the longer form does the work on its
 * arguments, and the shorter one supplies them from the shared state or a file in the set folder.
 * Those files are read again on each call, so a later call sees an edit, and a failed read gives a
 * default, not an error.
 */
#include "core/common/SharedUtil.h"

#include "core/common/DataPath.h"
#include "core/common/SharedState.h"
#include "core/common/TextFile.h"

QString SharedUtil::KaigyoDelProc(const QString& text)
{
    QString out = text;
    // Line breaks inside the text go too, and before the trim, so blanks that stood next to a
    // break at either end are also removed.
    out.remove(QLatin1Char('\r'));
    out.remove(QLatin1Char('\n'));
    return Trim(out);
}

QString SharedUtil::Trim(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    // Stopping at begin matters for a text of blanks only: begin has already reached the end, and
    // the result is empty.
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return begin == 0 && end == text.size() ? text : text.mid(begin, end - begin);
}

// The nine characters in their order, then what this system refuses besides: control characters
// (a tab or line break would end up inside a record or a name), "’", which the readers of the
// chart header lines split at, and a name of dots only ("." and ".." name folders, not files).
bool SharedUtil::FileNameCheckProc(const QString& name, QString& offending)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|\u2019");
    bool ok = true;
    for (const QChar c : forbidden) {
        if (name.contains(c)) {
            offending = QString(c);
            ok = false;
        }
    }
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control) {
            offending = controlName(c);
            ok = false;
        }
    }
    // Without the isEmpty() test an empty name would be refused here, as its 0 dots equal its
    // length 0.
    if (!name.isEmpty() && name.count(QLatin1Char('.')) == name.size()) {
        offending = name;
        ok = false;
    }
    return ok;
}

QString SharedUtil::controlName(QChar c)
{
    if (c == QLatin1Char('\t'))
        return QStringLiteral("タブ");
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
        return QStringLiteral("改行");
    return QStringLiteral("制御文字");
}

QString SharedUtil::ManryoDayProc(const QStringList& lines, const QString& noukaTiku,
                                  const QString& noukaName)
{
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char(','));
        if (fields.value(1) != noukaName || fields.value(0) != noukaTiku)
            continue;
        const QString date = fields.value(2);
        return date.isEmpty() ? manryoMisettei() : date;
    }
    return manryoMisettei();
}

QString SharedUtil::ManryoDayProc()
{
    const TextFile file = TextFile::read(manryoDayFilePath());
    if (!file.ok())
        return manryoMisettei();
    const NoukaInfo& nouka = SharedState::get().CurrentNouka;
    return ManryoDayProc(file.texts(), nouka.NoukaTiku, nouka.NoukaName);
}

QString SharedUtil::manryoDayFilePath()
{
    return DataPath::file(QStringLiteral("set\\ManryoDay.ini"));
}

void SharedUtil::DellInfoSetProc(QStringList& dellInfoList, const QString& fileName, const QString& mark)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? fileName : fileName.left(dot);
    const QString entry = base + QLatin1Char(',') + mark;
    // Restores the empty last element that the insert below relies on: an empty list given
    // "12.txb" and mark "X" becomes "12,X" and "".
    if (dellInfoList.isEmpty() || !dellInfoList.last().isEmpty())
        dellInfoList.append(QString());
    bool found = false;
    // Leaves out the last, empty element and does not stop at a match, so duplicate lines of one
    // chart all get the new mark.
    for (qsizetype i = 0; i + 1 < dellInfoList.size(); ++i) {
        if (dellInfoList.at(i).section(QLatin1Char(','), 0, 0) + QStringLiteral(".txb") == fileName) {
            dellInfoList[i] = entry;
            found = true;
        }
    }
    if (!found)
        dellInfoList.insert(dellInfoList.size() - 1, entry);
}

void SharedUtil::DellInfoSetProc(const QString& fileName, const QString& mark)
{
    DellInfoSetProc(SharedState::get().DellInfoList, fileName, mark);
}

QString SharedUtil::CodeHenkanProc(const QString& code, const CodePairs& table)
{
    for (const auto& pair : table)
        if (pair.first == code)
            return pair.second;
    return code;
}

QString SharedUtil::CodeHenkanProc(const QString& code)
{
    // Reads the table file for this one code; a caller with many codes can load codeHenkanTable()
    // once and pass it in.
    return CodeHenkanProc(code, codeHenkanTable());
}

SharedUtil::CodePairs SharedUtil::codeHenkanTable()
{
    CodePairs table;
    const TextFile file = TextFile::read(codeHenkanFilePath());
    if (!file.ok())
        return table;
    for (const QString& line : file.texts()) {
        const QStringList fields = line.split(QLatin1Char(','));
        // A line without a comma is skipped, but "12," is kept and turns 12 into an empty code.
        // Keys are trimmed here while the lookup compares its argument untrimmed.
        if (fields.size() >= 2 && !fields.at(0).trimmed().isEmpty())
            table.append({fields.at(0).trimmed(), fields.at(1).trimmed()});
    }
    return table;
}

QString SharedUtil::codeHenkanFilePath()
{
    return DataPath::file(QStringLiteral("set\\CodeHenkan.ini"));
}

QString SharedUtil::ZeroPadProc(const QString& text, int width)
{
    // "12" at width 5 lacks 3 and becomes "00012"; "1" at width 10 lacks 9 and stays as it is.
    const qsizetype missing = width - text.size();
    if (text.isEmpty() || missing < 1 || missing > 8)
        return text;
    return QString(missing, QLatin1Char('0')) + text;
}

int SharedUtil::FalseFlagProc(const QVariant& value)
{
    Q_UNUSED(value);
    return 0;
}
