/*
 * Stores chart templates as files in the settings folder and finds them by class. Names become
 * paths through path(), while list() opens each template and keeps those whose first line gives
 * the wanted class. Reading and writing both pass through check(), so lines that are not a whole
 * chart block are neither handed out nor stored.
 */
#include "core/dialogs/HinagataFile.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteText.h"
#include "core/common/DataPath.h"
#include "core/common/SetteiData.h"
#include "core/common/TextFile.h"
#include "core/common/ValueReader.h"

#include <QFile>
#include <QFileInfo>

namespace {
QString folder()
{
    // The name x.hxd only serves to get a path; absolutePath() cuts it off and needs no such file.
    return QFileInfo(SetteiData::path(QStringLiteral("x.hxd"))).absolutePath();
}
} // namespace

QString HinagataFile::path(const QString& name)
{
    return DataPath::resolve(SetteiData::path(name + QStringLiteral(".hxd")));
}

QStringList HinagataFile::fileNames()
{
    return DataPath::list(folder(), QStringLiteral("*.hxd"));
}

int HinagataFile::bunrui(const QString& line0)
{
    // The cut at the first comma comes before the split, so of several codes in field 3 only the
    // first counts: "a'b'c'12-3,14-1'" gives "12-3" and class 12. A line with fewer than four
    // fields gives an empty code and so -1.
    const QStringList code = line0.section(QLatin1Char(','), 0, 0).split(QLatin1Char('\'')).value(3).split(QLatin1Char('-'));
    return code.size() < 2 ? -1 : int(ValueReader::leadingNumber(code.at(0).trimmed()));
}

QStringList HinagataFile::list(int wanted)
{
    QStringList names;
    for (const QString& file : fileNames()) {
        const TextFile text = TextFile::read(DataPath::resolve(folder() + QLatin1Char('/') + file));
        // Unreadable and empty files are passed over without a message; left() then drops the four
        // characters of ".hxd".
        if (text.ok() && !text.lines.isEmpty() && bunrui(text.lines.first().text) == wanted)
            names.append(file.left(file.size() - 4).trimmed());
    }
    return names;
}

bool HinagataFile::exists(const QString& name)
{
    return QFile::exists(path(name));
}

bool HinagataFile::check(const QStringList& lines, QString* reason)
{
    if (lines.size() != KarteBlock::LineCount) {
        if (reason)
            *reason = QStringLiteral("%1行です（%2行のはずです）").arg(lines.size()).arg(KarteBlock::LineCount);
        return false;
    }
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (KarteText::fieldCount(line) != KarteBlock::FieldCount || !line.endsWith(QLatin1Char('\''))) {
            if (reason)
                *reason = QStringLiteral("%1行目の項目が%2個ではありません").arg(i + 1).arg(KarteBlock::FieldCount);
            return false;
        }
    }
    return true;
}

bool HinagataFile::read(const QString& name, QStringList& lines, QString* error)
{
    const QString file = path(name);
    const TextFile text = TextFile::read(file);
    if (!text.ok()) {
        *error = text.errorText;
        return false;
    }
    QStringList read = text.texts();
    // Empty lines at the end would raise the line count and fail the check, so they go first.
    while (!read.isEmpty() && read.last().isEmpty())
        read.removeLast();
    QString reason;
    if (!check(read, &reason)) {
        *error = QStringLiteral("雛形のファイルが壊れています: %1（%2）").arg(file, reason);
        return false;
    }
    // Set last, so a failed read leaves the caller's lines as they were.
    lines = read;
    return true;
}

bool HinagataFile::write(const QString& name, const QStringList& lines, QString* error)
{
    QStringList cleaned;
    // A line break inside a line would make two in the file. Cleaning comes before the check, so
    // the lines checked are the lines written.
    for (QString line : lines)
        cleaned.append(line.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')));
    QString reason;
    if (!check(cleaned, &reason)) {
        *error = QStringLiteral("雛形として登録できません（%1）。").arg(reason);
        return false;
    }
    return SetteiData::writeLines(path(name), cleaned, error);
}

bool HinagataFile::remove(const QString& name, QString* error)
{
    QFile file(path(name));
    if (file.remove())
        return true;
    *error = QStringLiteral("ファイルを削除できません: %1（%2）").arg(file.fileName(), file.errorString());
    return false;
}
