/*
 * Reads a chart whole into decoded lines and writes it back after an episode or the header has
 * changed. Reading goes through the scan first, so structure errors are found there, and a chart
 * with an error ends up without lines. The save methods build a new list from the lines in memory
 * and write it to the chart's own path. The object keeps its old lines, so after one save the
 * chart has to be read again before the next, or the first change would be overwritten.
 */
#include "KarteFile.h"

#include "KarteFileName.h"
#include "KarteScan.h"
#include "KarteText.h"
#include "treatment/TensuKeisanProc.h"

#include "common/Cp932.h"
#include "common/FileErrorText.h"

#include <QDir>
#include <QFileInfo>

KarteFile KarteFile::read(const QString& localPath)
{
    const KarteScan scan = KarteScan::read(localPath);
    KarteFile file;
    file.path = localPath;
    file.missing = scan.missing;
    file.errorText = scan.errorText;
    file.errorLine = scan.errorLine;
    if (!scan.ok())
        return file;
    file.lines.reserve(scan.lineCount());
    for (int i = 0; i < scan.lineCount(); ++i) {
        const std::optional<QString> text = Cp932::decode(scan.rawLine(i));
        if (!text) {
            file.errorLine = i;
            file.errorText = KarteScan::damageText(localPath, i, QStringLiteral("読み取れない文字があります"));
            // The lines decoded so far are thrown away, so a failed read never leaves part of a
            // chart.
            file.lines.clear();
            return file;
        }
        // The scan's views point into bytes it owns and it ends with this function, so each line
        // takes its own copy of the bytes.
        file.lines.append(TextLine::read(scan.rawLine(i).toByteArray(), *text, scan.lineEnd(i).toByteArray()));
    }
    file.nouka_ = scan.nouka();
    file.kotai_ = scan.kotai();
    return file;
}

QList<KarteNameRecord> KarteFile::nameRecords() const
{
    QList<KarteNameRecord> out;
    for (int start = 2; start < lineCount(); start += KarteBlock::LineCount)
        out.append(KarteNameRecord::fromFields(KarteText::fields(lines.at(start).text, KarteBlock::FieldCount)));
    return out;
}

int KarteFile::findEpisode(const QString& byoName, const QString& syosinDate) const
{
    const QList<KarteNameRecord> names = nameRecords();
    for (int k = 0; k < names.size(); ++k) {
        if (names.at(k).isEpisode(byoName, syosinDate))
            return KarteScan::blockStart(k);
    }
    // No match gives the end of the chart. blockStartOrEnd accepts that index, so a Replace there
    // adds the episode as a new last block.
    return lineCount();
}

KarteEpisode KarteFile::episodeAt(int karteIndex) const
{
    QStringList blockLines;
    // At the end of the chart, where findEpisode points when nothing matches, no line is taken and
    // fromLines gets an empty list.
    for (int r = 0; r < KarteBlock::LineCount && karteIndex + r < lineCount(); ++r)
        blockLines.append(lines.at(karteIndex + r).text);
    return KarteEpisode(KarteBlock::fromLines(blockLines));
}

KarteFile::SaveKind KarteFile::saveKind(int karteOpenMode, bool kept)
{
    // This comes before the open mode: an episode that is not kept is dropped in either mode, and
    // at the end of the chart that removes nothing.
    if (!kept)
        return SaveKind::Drop;
    return karteOpenMode == 0 ? SaveKind::Append : SaveKind::Replace;
}

bool KarteFile::blockStartOrEnd(int karteIndex) const
{
    if (karteIndex == lineCount())
        return true;
    // With 224 lines to a block, a chart of 450 lines accepts 2 and 226 here and 450 by the test
    // above; 227 would cut through a block.
    return karteIndex >= 2 && (karteIndex - 2) % KarteBlock::LineCount == 0
        && karteIndex + KarteBlock::LineCount <= lineCount();
}

QList<TextLine> KarteFile::replaced(int karteIndex, const KarteBlock& block) const
{
    QList<TextLine> out = lines.mid(0, karteIndex);
    const QStringList blockLines = block.lines();
    for (int r = 0; r < KarteBlock::LineCount; ++r) {
        // A line keeps its bytes while its text is unchanged, and its line end.
        const int old = karteIndex + r;
        // Past the end there is no old line to reuse, so the block is built from new ones.
        TextLine line = old < lineCount() ? lines.at(old) : TextLine();
        line.text = blockLines.at(r);
        out.append(line);
    }
    if (karteIndex < lineCount())
        out += lines.mid(karteIndex + KarteBlock::LineCount);
    return out;
}

QList<TextLine> KarteFile::appended(const KarteBlock& block) const
{
    QList<TextLine> out = lines;
    // An append also normalises the two header lines, while a replace or a drop passes them
    // through as read. Indexing them relies on refuseDamaged having found at least two lines.
    for (int i = 0; i < 2; ++i)
        out[i].text = KarteText::normaliseHeader(out.at(i).text);
    for (const QString& line : block.lines())
        out.append(TextLine(line));
    return out;
}

QList<TextLine> KarteFile::dropped(int karteIndex) const
{
    QList<TextLine> out = lines.mid(0, karteIndex);
    if (karteIndex < lineCount())
        out += lines.mid(karteIndex + KarteBlock::LineCount);
    return out;
}

bool KarteFile::refuseDamaged(QString* errorText) const
{
    if (ok() && lineCount() >= 2)
        return false;
    // Without an error, fewer than two lines means the chart was not loaded, and -1 leaves the
    // line number out of the message. The member needs this-> because the parameter has the same
    // name.
    if (errorText)
        *errorText = ok() ? KarteScan::damageText(path, -1, QStringLiteral("読み込まれていません")) : this->errorText;
    return true;
}

std::optional<QList<TextLine>> KarteFile::savedLines(SaveKind kind, int karteIndex, const KarteBlock& block,
                                                     QString* errorText) const
{
    if (refuseDamaged(errorText))
        return std::nullopt;
    // An append does not use karteIndex, so it returns before the index is checked.
    if (kind == SaveKind::Append)
        return appended(block);
    if (!blockStartOrEnd(karteIndex)) {
        if (errorText)
            *errorText = KarteScan::damageText(path, karteIndex, QStringLiteral("病歴の先頭の行ではありません"));
        return std::nullopt;
    }
    return kind == SaveKind::Replace ? replaced(karteIndex, block) : dropped(karteIndex);
}

bool KarteFile::save(SaveKind kind, int karteIndex, const KarteBlock& block, QString* errorText) const
{
    const std::optional<QList<TextLine>> out = savedLines(kind, karteIndex, block, errorText);
    return out && TextFile::write(path, *out, errorText);
}

bool KarteFile::saveEpisode(KarteEpisode& episode, int karteIndex, int karteOpenMode, const TensuKeisanProc& keisan,
                            QString* errorText) const
{
    // savedLines tests this again, but testing first keeps the episode's totals unchanged when the
    // chart is refused.
    if (refuseDamaged(errorText))
        return false;
    // The totals must be set before the block is taken below, or the old ones would be written.
    // They stay in the caller's episode even if the write fails.
    episode.setTotals(keisan.run(episode));
    return save(saveKind(karteOpenMode, episode.kept()), karteIndex, episode.block(), errorText);
}

bool KarteFile::saveHeader(const QString& noukaLine, const QString& kotaiLine, QString* errorText) const
{
    if (refuseDamaged(errorText))
        return false;
    QList<TextLine> out = lines;
    out[0].text = noukaLine;
    out[1].text = kotaiLine;
    return TextFile::write(path, out, errorText);
}

bool KarteFile::exists(const QString& localFolder, const QString& fileName)
{
    // Listing the folder lets names be compared without regard to case, even on a file system that
    // tells them apart. A folder that does not exist lists nothing, so the answer is false.
    const QStringList names = QDir(localFolder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (name.compare(fileName, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

KarteFile::CreateResult KarteFile::create(const QString& localFolder, const QString& fileName,
                                          const QString& noukaLine, const QString& kotaiLine, QString* errorText)
{
    if (!KarteFileName::checkName(fileName, errorText))
        return CreateResult::Failed;
    // This result leaves errorText untouched, so the caller has to tell it from Failed by the
    // return value.
    if (exists(localFolder, fileName))
        return CreateResult::Exists;
    if (!QDir().mkpath(localFolder)) {
        if (errorText)
            *errorText = FileErrorText::folderFailed(localFolder);
        return CreateResult::Failed;
    }
    // Two header lines and no episodes make a chart whose length the scan accepts as zero blocks.
    const bool written = TextFile::write(localFolder + QLatin1Char('/') + fileName, QStringList{noukaLine, kotaiLine},
                                         errorText);
    return written ? CreateResult::Created : CreateResult::Failed;
}
