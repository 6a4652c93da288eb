#include "core/registers/KotaiRename.h"
#include "core/registers/KotaiSyusei.h"

#include "core/chart/KarteFile.h"
#include "core/chart/KarteFileName.h"
#include "core/chart/KarteHeader.h"
#include "core/chart/KarteKotaiYomi.h"
#include "core/common/DataPath.h"
#include "core/common/FileErrorText.h"
#include "core/common/SetteiData.h"
#include "core/common/TextFile.h"
#include "core/registers/KotaiTouroku.h"

#include <QFile>
#include <QFileInfo>

namespace {
const QString Sxd = QStringLiteral(".sxd");

// A dead and shipped line given the new key when it belongs to the old one.
bool renamed(QString& line, const QString& oldKey, const QString& newKey)
{
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    if (comma < 0 || line.left(comma) != oldKey)
        return false;
    line = newKey + line.mid(comma);
    return true;
}
} // namespace

QString KotaiRename::newKey(const QString& nendo, const QString& code, const QString& newMimi, const QString& oldKey)
{
    return KotaiTouroku::key(nendo, code, newMimi, KotaiTouroku::keyEda(oldKey) == QStringLiteral("1"));
}

QString KotaiRename::tiryoboPath(const QString& key)
{
    return DataPath::file(QStringLiteral("cb\\") + key + QStringLiteral(".txb"));
}

QString KotaiRename::dellInfoPath()
{
    return SetteiData::path(QStringLiteral("DellInfo.ini"));
}

bool KotaiRename::used(const QString& folder, const QString& key)
{
    return KarteFile::exists(folder, key + Sxd) || QFileInfo(tiryoboPath(key)).isFile();
}

// The new chart is written whole first; the old one is removed only then, and a failed removal
// takes the new one away again, so the animal never has two charts or none. An old chart changed
// elsewhere in between is not removed: the new one goes again and the change stays.
bool KotaiRename::renameKarte(const QString& folder, const QString& oldKey, const QString& newKey,
                              const NoukaInfo& nouka, const QStringList& row, QString* errorText,
                              const QString* shown, const QString& oldFile)
{
    if (KarteFile::exists(folder, newKey + Sxd) || !KarteFileName::checkName(newKey + Sxd, errorText))
        return false;
    const QString oldName = oldFile.isEmpty() ? KarteFileName::fileOf(folder, oldKey) : oldFile;
    const QString oldPath = DataPath::resolve(folder + QLatin1Char('/') + oldName);
    KarteFile karte = KarteFile::read(oldPath);
    if (shown && (karte.missing || (karte.ok() && karte.lineCount() >= 2 && karte.lines.at(1).text != *shown))) {
        if (errorText)
            *errorText = FileStamp::changedText(oldName, karte.missing);
        return false;
    }
    // The animal line under the new name keeps every value the page does not write (an older
    // layout's field 14, the fields the page has no box for) as the line held it.
    const QString line = shown ? *shown : KotaiTouroku::kotaiLineNow(karte, folder, oldName);
    const KarteKotaiRecord kotai = KotaiSyusei(oldName, line).record(row);
    const FileStamp asRead = karte.stamp;
    karte.path = folder + QLatin1Char('/') + newKey + Sxd;
    karte.stamp = FileStamp();   // the new chart must not exist
    if (!karte.saveHeader(KotaiTouroku::noukaRecord(nouka), kotai, errorText))
        return false;
    QFile old(oldPath);
    if (FileStamp::current(oldPath) != asRead) {
        if (errorText)
            *errorText = FileStamp::changedText(QFileInfo(oldPath).fileName(), !QFileInfo::exists(oldPath));
    } else if (old.remove()) {
        return true;
    } else if (errorText) {
        *errorText = FileErrorText::removeFailed(oldPath, old);
    }
    QFile::remove(karte.path);
    return false;
}

QStringList KotaiRename::namers(const QString& folder, const QStringList& names, const QString& fileName,
                                const CountProgress& progress)
{
    const QString local = DataPath::resolve(folder);
    QStringList out;
    qsizetype read = 0;
    for (const QString& name : names) {
        if (progress)
            progress(read++, names.size());
        if (name.compare(fileName, Qt::CaseInsensitive) == 0)
            continue;
        const KarteHeader header = KarteHeader::read(local + QLatin1Char('/') + name);
        const QString named = KarteKotaiYomi::read(header.kotaiLine, name).values.KarteName;
        if (!named.isEmpty() && KarteFileName::names(named, fileName) && !KarteFileName::names(named, name))
            out.append(name);
    }
    return out;
}

QString KotaiRename::namersRefusal(const QString& folder, const QStringList& namers)
{
    for (const QString& name : namers) {
        const KarteFile chart = KarteFile::read(DataPath::resolve(folder + QLatin1Char('/') + name));
        if (!chart.ok() || chart.lineCount() < 2)
            return QStringLiteral("カルテ %1 の個体の行はこのカルテを指していますが、%1 が読めないため、その行を新しい番号に書き換えられません"
                                  "（%2）。%1 を直してから番号を変更してください。")
                .arg(name, chart.errorText);
    }
    return QString();
}

namespace {
// The animal line with the field that holds oldKey (letter case aside, the blanks around it kept)
// holding newKey; the line as it is when no field holds it.
QString renamedLine(const QString& line, const QString& oldKey, const QString& newKey)
{
    qsizetype from = 0;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line.at(i) != QLatin1Char('\'') && line.at(i) != QChar(0x2019))
            continue;
        const QStringView field = QStringView(line).sliced(from, i - from);
        const QStringView name = field.trimmed();
        if (name.compare(oldKey, Qt::CaseInsensitive) == 0) {
            const qsizetype at = from + (name.data() - field.data());
            return line.left(at) + newKey + line.mid(at + name.size());
        }
        from = i + 1;
    }
    return line;
}
} // namespace

QStringList KotaiRename::renameNamers(const QString& folder, const QStringList& namers, const QString& oldKey,
                                      const QString& newKey)
{
    QStringList failed;
    for (const QString& name : namers) {
        const KarteFile chart = KarteFile::read(DataPath::resolve(folder + QLatin1Char('/') + name));
        QString error;
        if (chart.ok() && chart.lineCount() >= 2) {
            QList<TextLine> lines = chart.lines;
            lines[1].text = renamedLine(lines.at(1).text, oldKey, newKey);
            if (chart.writeOver(lines, &error) == TextFile::WriteStatus::Written)
                continue;
        } else {
            error = chart.errorText;
        }
        failed.append(QStringLiteral("%1（%2）").arg(name, error));
    }
    return failed;
}

bool KotaiRename::renameTiryobo(const QString& oldKey, const QString& newKey, QString* errorText)
{
    const QString from = tiryoboPath(oldKey);
    if (!QFileInfo(from).isFile())
        return true;
    if (!KarteFileName::checkName(newKey + QStringLiteral(".txb"), errorText))
        return false;
    const TextFile book = TextFile::read(from);
    if (!book.ok()) {
        if (errorText)
            *errorText = book.errorText;
        return false;
    }
    // The book under its new name, byte for byte, is made only where no book has that name.
    QByteArray content;
    if (!TextFile::encode(from, book.lines, content, errorText)
        || TextFile::writeBytesOver(tiryoboPath(newKey), content, FileStamp(), errorText) != TextFile::WriteStatus::Written)
        return false;
    QFile::remove(from);
    return true;
}

bool KotaiRename::renameDellInfo(QStringList& list, const QString& oldKey, const QString& newKey, QString* errorText)
{
    for (QString& line : list)
        renamed(line, oldKey, newKey);
    const QString path = dellInfoPath();
    if (!QFileInfo(path).isFile())
        return true;
    // The names are changed in the file as it is then, under its save lock.
    TextFile file = TextFile::read(path);
    return file.update([&](QStringList& lines) {
        for (QString& line : lines)
            renamed(line, oldKey, newKey);
    }, errorText);
}
