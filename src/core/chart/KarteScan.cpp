#include "core/chart/KarteScan.h"

#include "core/chart/KarteGyoNaiyou.h"
#include "core/chart/KarteKotaiCheck.h"
#include "core/chart/KarteNoukaCheck.h"
#include "core/chart/KarteSakiyomi.h"
#include "core/chart/KarteText.h"
#include "core/common/Cp932.h"
#include "core/common/KarteFolderList.h"
#include "core/common/TextFile.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace {

// The tag, with its separator, that starts each line of a block ("Name'", "Data'", "Sinsatu'"),
// and in an examination's line the examination number after it ("1'" to "20'"), as the damage
// report names a line out of place.
class BlockTag
{
public:
    BlockTag(const QByteArray& tag, const QByteArray& number) : bytes(tag), number(number) {}
    bool starts(QByteArrayView line) const { return line.startsWith(bytes); }
    // Whether the line that starts with the tag goes on with the row's examination number (a
    // line of other rows has none to check).
    bool numbered(QByteArrayView line) const { return line.sliced(bytes.size()).startsWith(number); }
    QByteArray head() const { return bytes + number; }

private:
    QByteArray bytes;
    QByteArray number;
};

const QList<BlockTag>& blockTags()
{
    static const QList<BlockTag> tags = [] {
        QList<BlockTag> out;
        for (int r = 0; r < KarteBlock::LineCount; ++r) {
            const QString number = KarteBlock::tagNumber(r);
            out.append(BlockTag(KarteBlock::tag(r).toLatin1() + '\'',
                                number.isEmpty() ? QByteArray() : number.toLatin1() + '\''));
        }
        return out;
    }();
    return tags;
}

// The row within its examination of block row r (an examination's row).
inline int sinsatuRowOf(int r)
{
    return (r - KarteBlock::sinsatuRow(0)) % KarteBlock::SinsatuLines;
}

// The rows of a block in runs that share their tag and examination number (the Name line, the
// Data lines, the lines of each examination), each with those as the first 16 bytes of its lines
// hold them, compared as two words under their masks: a scan checks them on every line of every
// chart, holding a run's words once for its lines.
struct BlockRun
{
    quint64 words[2] = {};
    quint64 masks[2] = {};
    int end = 0;   // the row after the run
};

const QList<BlockRun>& blockRuns()
{
    static const QList<BlockRun> runs = [] {
        QList<BlockRun> out;
        const QList<BlockTag>& tags = blockTags();
        for (int r = 0; r < KarteBlock::LineCount; ++r) {
            const QByteArray head = tags.at(r).head();
            if (r > 0 && tags.at(r - 1).head() == head) {
                out.last().end = r + 1;
                continue;
            }
            Q_ASSERT(head.size() <= 16);
            char bytes[16] = {};
            char ones[16] = {};
            std::memcpy(bytes, head.constData(), size_t(head.size()));
            std::memset(ones, 0xFF, size_t(head.size()));
            BlockRun run;
            std::memcpy(run.words, bytes, 16);
            std::memcpy(run.masks, ones, 16);
            run.end = r + 1;
            out.append(run);
        }
        return out;
    }();
    return runs;
}

// Whether a line is whole as a line of a block whose row's words (BlockRun) are given: exactly
// 16 fields, every byte of the code page (both as the split found them), its tag and, in an
// examination, the examination number of its row (a line repeated or lost in an episode moves
// the lines after it into other rows, where their numbers tell them out of place), and nothing
// after the last field (a field more, or text after the last one, would be lost when the episode
// is saved). Inline: a whole-year scan asks it of every line of every chart. A line of 16 fields
// holds 16 "'", so that its first 16 bytes are its own; a sound one ends with its last "'".
inline bool blockLineFits(const char* line, const KarteText::LineSpan& span, quint64 word0, quint64 mask0,
                          quint64 word1, quint64 mask1)
{
    if (span.fields != KarteBlock::FieldCount || !span.decodes)
        return false;
    quint64 first;
    quint64 second;
    std::memcpy(&first, line, 8);
    std::memcpy(&second, line + 8, 8);
    if ((first & mask0) != word0 || (second & mask1) != word1)
        return false;
    return Q_LIKELY(line[span.length - 1] == '\'') || !KarteText::textAfterLastField(QByteArrayView(line, span.length));
}

// The first row from r to end whose line is not whole (blockLineFits()) under the run's words;
// end when every one is. A tag of 8 bytes ("Sinsatu'", an examination's 220 lines of a block's
// 224) fills the first word, compared whole.
inline int firstUnfitInRun(const KarteText::LineSpan* block, const char* bytes, int r, const BlockRun& run)
{
    const quint64 word0 = run.words[0];
    const quint64 mask0 = run.masks[0];
    const quint64 word1 = run.words[1];
    const quint64 mask1 = run.masks[1];
    const int end = run.end;
    if (mask0 == ~quint64(0)) {
        // An examination's run: what each line holds must stand at its row too (KarteGyoNaiyou:
        // a date in a treatment row is a line moved within its examination, which every window
        // would show in the wrong box).
        const int first = end - KarteBlock::SinsatuLines;
        for (; r < end; ++r)
            if (!blockLineFits(bytes + block[r].start, block[r], word0, ~quint64(0), word1, mask1)
                || !KarteGyoNaiyou::sinsatuLineFits(QByteArrayView(bytes + block[r].start, block[r].length), r - first))
                return r;
    } else {
        for (; r < end; ++r)
            if (!blockLineFits(bytes + block[r].start, block[r], word0, mask0, word1, mask1))
                return r;
    }
    return end;
}

// The first row of a block (its line spans from block on) whose line is not whole there
// (blockLineFits()); LineCount when every one is. A function of its own, so that the words and
// the bytes stay in registers over the block's lines.
Q_NEVER_INLINE int firstUnfitRow(const KarteText::LineSpan* block, const char* bytes)
{
    int r = 0;
    for (const BlockRun& run : blockRuns()) {
        const int unfit = firstUnfitInRun(block, bytes, r, run);
        if (unfit < run.end)
            return unfit;
        r = run.end;
    }
    return KarteBlock::LineCount;
}

// Reports the progress of a whole-year scan at its start, at most every interval while it runs,
// and at its end.
class ProgressReport
{
public:
    ProgressReport(const KarteScan::ProgressFn& report, int total) : report(report)
    {
        progress.total = total;
        if (report)
            report(progress);
        timer.start();
    }
    void chartRead(const QString& fileName)
    {
        ++progress.done;
        if (!report || (progress.done < progress.total && timer.elapsed() < KarteScan::progressIntervalMs))
            return;
        progress.fileName = fileName;
        report(progress);
        timer.restart();
    }

private:
    const KarteScan::ProgressFn& report;
    KarteScan::Progress progress;
    QElapsedTimer timer;
};

} // namespace

int KarteScan::blockStart(int k)
{
    return 2 + KarteBlock::LineCount * k;
}

QString KarteScan::damageText(const QString& localPath, int line, const QString& reason)
{
    const QString name = QFileInfo(localPath).fileName();
    if (line < 0)
        return QStringLiteral("カルテが壊れています: %1（%2）").arg(name, reason);
    return QStringLiteral("カルテが壊れています: %1（%2 行目: %3）").arg(name).arg(line + 1).arg(reason);
}

bool KarteScan::savedAsUtf8(QByteArrayView line)
{
    return TextFile::savedAsUtf8(line);
}

QString KarteScan::utf8Text(QByteArrayView line)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    return utf8(line.startsWith("\xEF\xBB\xBF") ? line.sliced(3) : line);
}

QString KarteScan::undecodedReason(QByteArrayView line)
{
    if (savedAsUtf8(line))
        return QStringLiteral("UTF-8 で保存された行です。カルテは Shift_JIS（CP932）で読み書きします");
    return QStringLiteral("読み取れない文字があります");
}

KarteKotaiHantei KarteScan::kotaiHantei(const KarteKotaiCheck& listing) const
{
    return KarteKotaiHantei::of(kotaiLine_, fileName(), listing, this);
}

KarteNoukaHantei KarteScan::noukaHantei(const KarteNoukaCheck& meibo) const
{
    return meibo.hantei(noukaLine_, fileName());
}

QString KarteScan::fileName() const
{
    return QFileInfo(path).fileName();
}

QString KarteScan::takenReport() const
{
    if (ok() || empty || !taken())
        return ok() || empty ? QString() : errorText;
    const int read = blockStart(soundBlocks_);
    return QStringLiteral("%1。%2 行目までの病歴 %3 件は読み、%4 行目から後は読んでいません")
        .arg(errorText)
        .arg(read)
        .arg(soundBlocks_)
        .arg(read + 1);
}

QString KarteScan::missingText(const QString& localPath)
{
    return QStringLiteral("カルテがありません: %1").arg(QFileInfo(localPath).fileName());
}

QString KarteScan::damage() const
{
    return errorText;
}

QString KarteScan::damageIn(const QString& localPath, const QByteArray& content)
{
    content_ = content;
    take(localPath, TextFile::Status::Ok, QString());
    QString told = damage();
    content_.clear();
    lineCount_ = 0;
    return told;
}

void KarteScan::fail(int line, const QString& reason)
{
    errorLine = line;
    errorText = damageText(path, line, reason);
}

std::optional<QString> KarteScan::decode(int line, QString* report) const
{
    std::optional<QString> text = Cp932::decode(rawLine(line));
    if (!text && report)
        *report = damageText(path, line, undecodedReason(rawLine(line)));
    return text;
}

KarteScan KarteScan::read(const QString& localPath)
{
    KarteScan scan;
    scan.load(localPath);
    return scan;
}

KarteScan KarteScan::check(const QString& localPath, const QByteArray& content)
{
    KarteScan scan;
    scan.path = localPath;
    scan.content_ = content;
    scan.checkContent();
    return scan;
}

void KarteScan::load(const QString& localPath)
{
    QString readError;
    const TextFile::Status status = TextFile::readBytes(localPath, content_, &readError);
    take(localPath, status, readError);
}

void KarteScan::take(const QString& localPath, TextFile::Status status, const QString& readError)
{
    path = localPath;
    errorText = readError;
    errorLine = -1;
    missing = false;
    unreadable = status == TextFile::Status::ReadError;
    empty = false;
    lineCount_ = 0;
    soundBlocks_ = 0;
    noukaLine_.clear();
    kotaiLine_.clear();
    if (status == TextFile::Status::Missing) {
        missing = true;
        errorText = missingText(localPath);
    }
    if (status == TextFile::Status::Ok)
        checkContent();
}

void KarteScan::checkContent()
{
    lineCount_ = KarteText::splitCounting(content_, lines_);
    empty = lineCount_ == 0;
    soundBlocks_ = 0;
    const bool header = checkHeader() && checkHeaderEnd();
    if (lineCount_ >= 2)
        checkBlocks(header);
}

bool KarteScan::checkHeader()
{
    noukaLine_.clear();
    kotaiLine_.clear();
    if (lineCount_ < 2) {
        fail(int(lineCount_), QStringLiteral("農家と個体の行がありません"));
        return false;
    }
    QString report;
    for (int line = 0; line < 2; ++line) {
        std::optional<QString> text = decode(line, &report);
        QString reason;
        // Only checked here: the reader tells the farmer and the animal when asked (noukaHantei,
        // kotaiHantei).
        if (text && line == 0) {
            if (KarteText::headerLineReads(*text, KarteNoukaRecord::NewKarteFields, QStringLiteral("農家"), &reason)) {
                noukaLine_ = std::move(*text);
                continue;
            }
        } else if (text) {
            if (KarteText::headerLineReads(*text, KarteKotaiRecord::NewKarteFields, QStringLiteral("個体"), &reason)) {
                kotaiLine_ = std::move(*text);
                continue;
            }
        }
        errorLine = line;
        errorText = text ? damageText(path, line, reason) : report;
        return false;
    }
    return true;
}

// The last header line where the file ends there is the chart's last line as written only with
// its line end (or the end-of-file byte some editors write in its place): without one, the chart
// was cut short inside it (a field cut or lost after it leaves a line that may still hold as many
// fields as an older layout).
bool KarteScan::checkHeaderEnd()
{
    if (lineCount_ != 2 || !lastLineCut(lineEnd(1), lineEnd(0)))
        return true;
    fail(1, animalLineCutReason());
    return false;
}

// Block by block from the top, so that the blocks before the first damaged line are the sound
// ones, every line of which a window reads whole; a chart cut short inside its last block keeps
// every block before it.
void KarteScan::checkBlocks(bool report)
{
    const int lines = lineCount();
    const int complete = (lines - 2) / KarteBlock::LineCount;
    const KarteText::LineSpan* const spans = lines_.data();
    const char* const bytes = content_.constData();
    for (int k = 0; k < complete; ++k) {
        const int r = firstUnfitRow(spans + blockStart(k), bytes);
        if (r == KarteBlock::LineCount)
            continue;
        soundBlocks_ = k;
        if (report)
            failBlockLine(blockStart(k) + r, r);
        return;
    }
    soundBlocks_ = complete;
    if ((lines - 2) % KarteBlock::LineCount != 0) {
        const int start = blockStart(complete);
        if (report)
            fail(start, QStringLiteral("病歴が途中で切れています（%1 行しかありません）").arg(lines - start));
    } else if (complete > 0 && lastLineCut(lineEnd(lines - 1), lineEnd(0))) {
        // Cut a byte or two before its end: the episodes after it are lost whole.
        soundBlocks_ = complete - 1;
        if (report)
            fail(lines - 1, QStringLiteral("病歴が途中で切れています（最後の行の終わりがありません）"));
    }
}

QString KarteScan::animalLineCutReason()
{
    return QStringLiteral("個体の行が途中で切れています（行の終わりがありません）");
}

bool KarteScan::lastLineCut(QByteArrayView lastEnd, QByteArrayView firstEnd)
{
    return lastEnd.isEmpty() || (lastEnd == "\r" && TextFile::lineBreakOf(firstEnd) != "\r");
}

void KarteScan::failBlockLine(int line, int row)
{
    const int fields = lines_[size_t(line)].fields;
    if (!lines_[size_t(line)].decodes && savedAsUtf8(rawLine(line)))   // its tag after a byte order mark too
        fail(line, undecodedReason(rawLine(line)));
    else if (!blockTags().at(row).starts(rawLine(line)))
        fail(line, QStringLiteral("行の種類が違います（%1 の行のはずです）").arg(KarteBlock::tag(row)));
    else if (fields != KarteBlock::FieldCount)
        fail(line, QStringLiteral("項目が16個ではありません（%1 個）").arg(fields));
    else if (!blockTags().at(row).numbered(rawLine(line)))
        fail(line, QStringLiteral("診察の番号が違います（[診察-%1] の行のはずです）").arg(KarteBlock::tagNumber(row)));
    else if (KarteText::textAfterLastField(rawLine(line)))
        fail(line, QStringLiteral("最後の項目の後に文字があります"));
    else if (row >= KarteBlock::sinsatuRow(0) && lines_[size_t(line)].decodes
             && !KarteGyoNaiyou::sinsatuLineFits(rawLine(line), sinsatuRowOf(row)))
        fail(line, QStringLiteral("[診察-%1] のこの行には置けない内容です（行が入れ替わったか、書き換わっています）")
                       .arg(KarteBlock::tagNumber(row)));
    else
        fail(line, undecodedReason(rawLine(line)));
}

std::optional<KarteNameRecord> KarteScan::nameRecord(int k, QString* report) const
{
    // Each field decoded on its own, without the text of the whole line: every whole-year scan
    // reads the name line of every episode.
    const std::optional<RawFields> raw = blockRawFields(k, 0, report);
    if (!raw)
        return std::nullopt;
    return KarteNameRecord::fromField([&raw](int i) { return Cp932::decode((*raw)[size_t(i)]).value_or(QString()); });
}

KarteNameRecord KarteScan::nameFields(int k, std::initializer_list<KarteNameRecord::Member> only) const
{
    const RawFields raw = KarteText::rawFields<KarteBlock::FieldCount>(rawLine(blockStart(k)));
    return KarteNameRecord::fromField([&raw](int i) { return Cp932::decode(raw[size_t(i)]).value_or(QString()); },
                                      only);
}

bool KarteScan::nameLinesDecode(QString* report) const
{
    for (int k = 0; k < takenBlockCount(); ++k)
        if (!blockLineDecodes(k, 0, report))
            return false;
    return true;
}

std::optional<QList<KarteNameRecord>> KarteScan::nameRecords(QString* report, Part part) const
{
    QList<KarteNameRecord> names;
    names.reserve(blocksOf(part));
    for (int k = 0; k < blocksOf(part); ++k) {
        std::optional<KarteNameRecord> name = nameRecord(k, report);
        if (!name)
            return std::nullopt;
        names.append(std::move(*name));
    }
    return names;
}

EpisodePlace::Found KarteScan::findEpisodeAt(const QString& byoName, const QString& syosinDate,
                                             const EpisodePlace& place, Part part) const
{
    using Outcome = EpisodePlace::Outcome;
    QList<int> matches;
    QString report;
    for (int k = 0; k < blocksOf(part); ++k) {
        const std::optional<KarteNameRecord> name = nameRecord(k, &report);
        if (!name)
            return {Outcome::Unreadable, -1, report};
        if (name->isEpisode(byoName, syosinDate))
            matches.append(k);
    }
    const EpisodePlace::Found found = place.find(matches);
    if (found.outcome != Outcome::Here && !ok())
        return {Outcome::Unreadable, -1, errorText};
    return found;
}

int KarteScan::findEpisode(const QString& byoName, const QString& syosinDate, QString* report,
                           const EpisodePlace& place, Part part) const
{
    const EpisodePlace::Found found = findEpisodeAt(byoName, syosinDate, place, part);
    if (found.outcome == EpisodePlace::Outcome::Unreadable && report)
        *report = found.report;
    return found.block;
}

std::optional<QStringList> KarteScan::blockLine(int k, int row, QString* report) const
{
    const int line = blockStart(k) + row;
    if (k < 0 || k >= soundBlocks_ || row < 0 || row >= KarteBlock::LineCount) {
        if (report)
            *report = damageText(path, line, QStringLiteral("その行はありません"));
        return std::nullopt;
    }
    const std::optional<QString> text = decode(line, report);
    if (!text)
        return std::nullopt;
    return KarteText::fields(*text, KarteBlock::FieldCount);
}

// Every line of a sound block decodes (checkBlocks).
bool KarteScan::blockLineDecodes(int k, int row, QString* report) const
{
    if (k >= 0 && k < soundBlocks_ && row >= 0 && row < KarteBlock::LineCount)
        return true;
    blockLine(k, row, report);  // gives the report
    return false;
}

std::optional<QString> KarteScan::blockField(int k, int row, int i, QString* report) const
{
    if (!blockLineDecodes(k, row, report))
        return std::nullopt;
    // "'" and the blank are never part of a double-byte character: the field's bytes decode as
    // the field of the decoded line.
    return Cp932::decode(KarteText::rawField(rawLine(blockStart(k) + row), i));
}

std::optional<KarteScan::RawFields> KarteScan::blockRawFields(int k, int row, QString* report) const
{
    if (!blockLineDecodes(k, row, report))
        return std::nullopt;
    return KarteText::rawFields<KarteBlock::FieldCount>(rawLine(blockStart(k) + row));
}

std::optional<KarteEpisode> KarteScan::episode(int k, QString* report) const
{
    return episode(k, ~quint32(0), report);
}

std::optional<KarteEpisode> KarteScan::episode(int k, quint32 sinsatu, QString* report) const
{
    KarteEpisode episode;
    for (int r = 0; r < KarteBlock::LineCount; ++r) {
        const int j = r < KarteBlock::sinsatuRow(0) ? -1 : (r - KarteBlock::sinsatuRow(0)) / KarteBlock::SinsatuLines;
        if (j >= 0 && !((sinsatu >> j) & 1u)) {
            // Asked all the same, in line order, so that the report is the one a whole read gives.
            if (!blockLineDecodes(k, r, report))
                return std::nullopt;
            continue;
        }
        const std::optional<QStringList> fields = blockLine(k, r, report);
        if (!fields)
            return std::nullopt;
        episode.block().setRow(r, *fields);
    }
    return episode;
}

bool KarteScan::forEachRead(const QString& localFolder, const QStringList& fileNames, const ChartFn& visit,
                            const ProgressFn& progress)
{
    return forEachRead(localFolder, fileNames.size(), [&fileNames](qsizetype i) { return fileNames.at(i); }, visit,
                       progress);
}

bool KarteScan::forEachRead(const QString& localFolder, qsizetype count, const NameAt& nameAt, const ChartFn& visit,
                            const ProgressFn& progress)
{
    ProgressReport report(progress, int(count));
    KarteSakiyomi ahead(localFolder, count, nameAt);
    KarteScan scan;
    QString localPath;
    TextFile::Status status;
    QString readError;
    for (qsizetype i = 0; i < count; ++i) {
        ahead.next(localPath, scan.content_, status, readError);
        scan.take(localPath, status, readError);
        report.chartRead(nameAt(i));
        if (!visit(scan))
            return false;
    }
    return true;
}

bool KarteScan::forEachChart(const QString& localFolder, const QStringList& fileNames, const ChartFn& visit,
                             QStringList* reports, const ProgressFn& progress)
{
    const auto sound = [&](const KarteScan& scan) {
        if (scan.ok())
            return visit(scan);
        if (reports && !scan.empty)
            reports->append(scan.errorText);
        return true;
    };
    return forEachRead(localFolder, fileNames, sound, progress);
}

bool KarteScan::forEachChart(const KarteFolderList& list, const ChartFn& visit, QStringList* reports,
                             const ProgressFn& progress)
{
    return forEachChart(list.folder(), list.names(), visit, reports, progress);
}

bool KarteScan::forEachEpisode(const QString& localFolder, const QStringList& fileNames, const EpisodeFn& visit,
                               QStringList* reports, const ProgressFn& progress)
{
    const auto chart = [&](const KarteScan& scan) {
        if (const QString damage = scan.takenReport(); reports && !damage.isEmpty())
            reports->append(damage);
        QString report;
        const std::optional<QList<KarteNameRecord>> names =
            scan.taken() ? scan.nameRecords(&report, Part::Sound) : std::nullopt;
        if (!names) {
            if (reports && !report.isEmpty())
                reports->append(report);
            return true;
        }
        for (int k = 0; k < names->size(); ++k)
            if (!visit(scan, k, names->at(k)))
                return false;
        return true;
    };
    return forEachRead(localFolder, fileNames, chart, progress);
}

bool KarteScan::forEachEpisode(const KarteFolderList& list, const EpisodeFn& visit, QStringList* reports,
                               const ProgressFn& progress)
{
    return forEachEpisode(list.folder(), list.names(), visit, reports, progress);
}
