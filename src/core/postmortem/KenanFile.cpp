/*
 * Ties a chart file name to its certificate file and carries the values there and back as lines of
 * text; save and load both go through path, so they reach the same file.
 */
#include "core/postmortem/KenanFile.h"

#include "core/common/DataPath.h"
#include "core/common/FileAccess.h"
#include "core/common/TextFile.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The 4 is the length of ".sxd", matched in either case: "12.5.SXD" gives "12.5".
QString baseName(const QString& karteFile)
{
    return karteFile.endsWith(QStringLiteral(".sxd"), Qt::CaseInsensitive) ? karteFile.chopped(4) : karteFile;
}
} // namespace

QString KenanFile::folder()
{
    return DataPath::resolve(DataPath::file(QStringLiteral("kdata")));
}

QString KenanFile::path(const QString& karteFile)
{
    return DataPath::resolve(folder() + QLatin1Char('/') + baseName(karteFile) + QStringLiteral(".kdt"));
}

bool KenanFile::exists(const QString& karteFile)
{
    return QFileInfo::exists(path(karteFile));
}

bool KenanFile::save(const QString& karteFile, const KenanData& data, FileStamp& asRead, QString* errorText)
{
    if (!FileAccess::makeFolders(folder())) {
        *errorText = QStringLiteral("フォルダを作れません: %1").arg(folder());
        return false;
    }
    return TextFile::writeOver(path(karteFile), data.lines(), asRead, errorText);
}

bool KenanFile::load(const QString& karteFile, KenanData& data, QString* errorText, FileStamp* stamp)
{
    const TextFile file = TextFile::read(path(karteFile));
    // Handed over before the check below, so the caller gets the stamp even when load returns
    // false.
    if (stamp)
        *stamp = file.stamp;
    if (!file.ok()) {
        *errorText = file.errorText;
        return false;
    }
    // Reached only after a good read; a failed one leaves data as it was.
    data = KenanData::fromLines(file.texts());
    return true;
}
