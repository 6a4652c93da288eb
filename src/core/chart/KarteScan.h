#pragma once

#include "core/chart/KarteEpisode.h"
#include "core/chart/KarteKotaiHantei.h"
#include "core/chart/KarteNameRecord.h"
#include "core/chart/KarteNoukaHantei.h"
#include "core/chart/KarteText.h"
#include "core/common/EpisodePlace.h"
#include "core/common/TextFile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class KarteFolderList;
class KarteKotaiCheck;
class KarteNoukaCheck;

// A chart read for scanning. The file is read once and split into lines once (empty lines and an
// end-of-file byte 0x1A are no lines: KarteText::noLine()); its structure is checked on the bytes
// (the two header lines, the file's last line ended, complete blocks of 224 lines, each block line
// with its tag, an examination's line with its row's examination number, exactly 16 fields and
// every byte of the code page) and only the two header lines are decoded. Every other line is
// decoded when a reader asks for it. A
// chart whose structure, header lines or block lines are damaged is not ok(), and its damage is
// named by its first damaged line (damageText()), the one report every reader gives. Its complete
// blocks before the damage (a chart cut short inside its last episode: what a power cut during an
// in-place write leaves; a line with a byte that does not read; a chart whose header lines cannot
// be read) stay readable for the windows that show and print an episode, which ask for them
// (Part::Sound), and, where its header lines read, for the readers of all charts, which name the
// damage (taken()); nothing but its mend (KarteNaosi) is written into such a chart.
//
// Whole-year scans (lists, extraction, tallies, notices, records, backup) walk the charts of a
// listing one at a time through forEachChart() or forEachEpisode() below: one chart is checked at
// a time, while the next one or two are read ahead, in a few buffers that every chart reuses.
class KarteScan
{
public:
    QString path;
    QString errorText;     // empty when the chart is sound
    int errorLine = -1;    // 0-based line of the damage (-1: the file as a whole)
    bool missing = false;
    bool unreadable = false;   // the file is there but could not be read (errorText says why)
    // The file holds no line (0 bytes, or only empty lines): not ok(); every whole-year scan
    // passes it over without a report, as a chart with nothing to list (damage() tells it).
    bool empty = false;

    // One chart, read on its own.
    static KarteScan read(const QString& localPath);
    // Checks a chart's bytes read elsewhere.
    static KarteScan check(const QString& localPath, const QByteArray& content);

    bool ok() const { return errorText.isEmpty(); }
    // The chart's damage as its readers tell it, for a copy that must not spread it: the report of
    // a chart that is not ok() (cut short, header lines that do not read, a block line that does
    // not decode, no line at all, as a chart of 0 bytes has lost even those); empty for a sound
    // chart.
    QString damage() const;
    // The damage() of a chart's bytes read elsewhere, checked in this scan's buffers (those of the
    // chart checked before: for a caller that judges many charts one after another); the scan
    // then holds no chart, and nothing of content.
    QString damageIn(const QString& localPath, const QByteArray& content);
    int lineCount() const { return int(lineCount_); }
    // Line i as read, without its line end.
    QByteArrayView rawLine(int i) const
    {
        Q_ASSERT(i >= 0 && i < lineCount_);
        return QByteArrayView(content_.constData() + lines_[size_t(i)].start, lines_[size_t(i)].length);
    }
    // Whether line i decodes in the code page (Cp932::decodes() of rawLine(i)), as the split of the
    // chart found it: a scan asks it of many lines before it decodes any.
    bool lineDecodes(int i) const
    {
        Q_ASSERT(i >= 0 && i < lineCount_);
        return lines_[size_t(i)].decodes;
    }
    // What follows line i up to the next line as read: its line end (for the last line, whatever
    // the file holds after it).
    QByteArrayView lineEnd(int i) const
    {
        Q_ASSERT(i >= 0 && i < lineCount_);
        const qsizetype from = lines_[size_t(i)].start + lines_[size_t(i)].length;
        const qsizetype to = i + 1 < lineCount_ ? lines_[size_t(i) + 1].start : content_.size();
        return QByteArrayView(content_.constData() + from, to - from);
    }
    // The file's bytes as read (or checked).
    QByteArrayView content() const { return content_; }
    // What the file holds before its first line: the empty lines and lines of end-of-file bytes
    // that no reader takes for a line (the whole file when it holds no line).
    QByteArrayView lead() const
    {
        const qsizetype to = lineCount_ > 0 ? lines_[0].start : content_.size();
        return QByteArrayView(content_.constData(), to);
    }
    int blockCount() const { return ok() ? (lineCount() - 2) / KarteBlock::LineCount : 0; }
    // The blocks a reader takes: those of a sound chart (Whole: none of a damaged one), or the
    // sound blocks (Sound): every block of a sound chart, and of a damaged one the complete blocks
    // before its first damaged block line, whatever its header lines hold.
    enum class Part { Whole, Sound };
    int soundBlockCount() const { return soundBlocks_; }
    // Whether the two header lines read soundly (the chart is sound, or its damage lies after them).
    bool headerLinesRead() const { return ok() || errorLine >= 2; }
    // The file line on which block k starts.
    static int blockStart(int k);

    // Which animal and which farmer the chart holds, as every reader of a chart takes them
    // (KarteKotaiHantei, KarteNoukaHantei): asked of a chart whose header lines read, with the
    // listing of its folder (which tells a copy) and the farmer register.
    KarteKotaiHantei kotaiHantei(const KarteKotaiCheck& listing) const;
    KarteNoukaHantei noukaHantei(const KarteNoukaCheck& meibo) const;
    // The chart's file name (of path).
    QString fileName() const;

    // The "Name" line of block k; nothing, with the report, when it does not decode.
    std::optional<KarteNameRecord> nameRecord(int k, QString* report = nullptr) const;
    // The episode with the key among the blocks of the part, at its place among the episodes of
    // the key where a window listed it (EpisodePlace::find; no place: the first from the top):
    // Here with its block, Absent, NotTold, or Unreadable where a name line does not decode or, of
    // a damaged chart, the episode is not among its sound blocks (the damage named: it may stand
    // in the damaged part).
    EpisodePlace::Found findEpisodeAt(const QString& byoName, const QString& syosinDate, const EpisodePlace& place,
                                      Part part = Part::Whole) const;
    // Its block when it is Here, else -1 (with the report when Unreadable).
    int findEpisode(const QString& byoName, const QString& syosinDate, QString* report = nullptr,
                    const EpisodePlace& place = {}, Part part = Part::Whole) const;
    // Line row of block k (any sound block), split into its 16 trimmed fields; nothing, with the
    // report, when the line does not decode.
    std::optional<QStringList> blockLine(int k, int row, QString* report = nullptr) const;
    // Field i of line row of block k, trimmed; nothing, with the same report as blockLine(), when
    // the line does not decode. Only the field is decoded: a scan that reads a few fields of many
    // lines builds no others.
    std::optional<QString> blockField(int k, int row, int i, QString* report = nullptr) const;
    // The fields of line row of block k as bytes (KarteText::rawFields) when the whole line
    // decodes; nothing, with the same report as blockLine(), when it does not. Each field then
    // decodes as the field of the decoded line: a scan that reads several fields of a line checks
    // the line once.
    using RawFields = std::array<QByteArrayView, KarteBlock::FieldCount>;
    std::optional<RawFields> blockRawFields(int k, int row, QString* report = nullptr) const;
    // All 224 lines of block k; nothing, with the report of the first line that does not decode.
    std::optional<KarteEpisode> episode(int k, QString* report = nullptr) const;
    // The same with only the examinations of sinsatu (bit j: examination j + 1) read, the others
    // standing as a new episode's (their tags alone): the lines of those are not split into fields.
    std::optional<KarteEpisode> episode(int k, quint32 sinsatu, QString* report) const;
    // Whether the "Name" line of every block a scan takes (takenBlockCount()) decodes; false, with
    // the report of the first that does not, as nameRecords() gives it.
    bool nameLinesDecode(QString* report = nullptr) const;
    // The "Name" line of block k with only the members named decoded, the others empty
    // (KarteNameRecord::fromField), when the line decodes (nameLinesDecode()): for a scan that
    // picks episodes by a few fields before it reads the rest.
    KarteNameRecord nameFields(int k, std::initializer_list<KarteNameRecord::Member> only) const;
    // The "Name" lines of every block of the part; nothing, with the report, when one does not
    // decode.
    std::optional<QList<KarteNameRecord>> nameRecords(QString* report = nullptr, Part part = Part::Whole) const;

    // ---- What the scans that list or total episodes take ----
    //
    // Every block of a sound chart; of a chart damaged after its header lines (cut short inside
    // its last episode, a block line of another kind or field count), its sound blocks before the
    // damage (Part::Sound), as the history lists them. Nothing of a chart whose header lines do
    // not read or that holds no sound block, nor of a missing, unreadable or empty one. Every
    // such scan (the extraction and the tallies built on it, the drug tally, the duplicate check,
    // the treatment records, the notification book's tallies) asks these, so that each takes
    // the same episodes and names the same damage.
    bool taken() const { return ok() || (headerLinesRead() && soundBlocks_ > 0); }
    int takenBlockCount() const { return taken() ? soundBlocks_ : 0; }
    // The report that names the chart in such a scan's end message: empty for a sound or an empty
    // chart; otherwise the damage (errorText), and of a chart taken in part the lines whose
    // episodes were read and the line from which nothing was.
    QString takenReport() const;

    static QString damageText(const QString& localPath, int line, const QString& reason);
    // Why a line's bytes do not read in the chart's code page: saved as UTF-8 (with its byte order
    // mark, or UTF-8 beyond ASCII), or a character that cannot be read.
    static QString undecodedReason(QByteArrayView line);
    // Whether bytes that the code page does not read were saved as UTF-8: they start with its byte
    // order mark, or they are UTF-8 and hold a character beyond ASCII.
    static bool savedAsUtf8(QByteArrayView line);
    // The text of such a line read as UTF-8, without its byte order mark; a byte that UTF-8 does
    // not read stands as U+FFFD, which no chart can hold.
    static QString utf8Text(QByteArrayView line);
    static QString missingText(const QString& localPath);
    // Whether a chart's last line was cut short at its end (lastEnd: what follows it in the file,
    // firstEnd: the first line's line end): every line is written with its line end, so one with
    // nothing after it, or with the CR of a CR LF alone, is a chart cut there (whatever followed
    // is lost). The end-of-file byte some editors write stands for a line end.
    static bool lastLineCut(QByteArrayView lastEnd, QByteArrayView firstEnd);
    // The damage of a chart whose file ends inside its animal line (lastLineCut).
    static QString animalLineCutReason();
    // Whether the file ends inside its header lines, the last of them cut (lastLineCut): whatever
    // followed them is lost.
    bool cutInHeader() const
    {
        return lineCount_ > 0 && lineCount_ <= 2 && lastLineCut(lineEnd(int(lineCount_) - 1), lineEnd(0));
    }

    // ---- Whole-year scans ----
    //
    // A scan reads the named charts of one folder in the order given (a KarteFolderList gives
    // the data year's charts in the main window's order) and passes each sound chart to the
    // caller's function. A damaged or missing chart is passed over: its report (file name, line
    // and reason, or "missing") is appended to *reports when reports is given, in list order. An
    // empty chart is passed over without a report.
    //
    // The KarteScan passed to a function is valid during the call only: the next chart is read
    // into the same memory. Keep the values you need (records, texts), not the scan; a copy of
    // the scan keeps its own lines, at the cost of the memory the scan otherwise reuses.
    //
    // A visiting function returns true to go on and false to end the scan there; the scan then
    // returns false. It returns true when every chart was visited.

    struct Progress
    {
        int done = 0;       // charts read so far
        int total = 0;      // charts the scan reads
        QString fileName;   // the chart read last (empty before the first)
    };
    // Called before the first chart, again whenever progressIntervalMs have passed since the
    // last call, and after the last chart: the place to show a status caption, let the window
    // system run between charts and count what was scanned.
    using ProgressFn = std::function<void(const Progress& progress)>;
    static constexpr int progressIntervalMs = 100;

    // Called with each sound chart.
    using ChartFn = std::function<bool(const KarteScan& chart)>;
    // Called with each episode that the scan takes of each chart (takenBlockCount()), in file
    // order: k is the block (for blockLine() and episode()), name its decoded "Name" line. A
    // chart taken in part is reported with takenReport() before its episodes. A chart with a name
    // line that does not decode is reported as damaged and none of its episodes is passed on.
    using EpisodeFn = std::function<bool(const KarteScan& chart, int k, const KarteNameRecord& name)>;

    static bool forEachChart(const QString& localFolder, const QStringList& fileNames, const ChartFn& visit,
                             QStringList* reports = nullptr, const ProgressFn& progress = {});
    // Every chart of the list as read, sound or not (ok(), missing, errorText tell), for the
    // scans that pass over some damage in a way of their own.
    static bool forEachRead(const QString& localFolder, const QStringList& fileNames, const ChartFn& visit,
                            const ProgressFn& progress = {});
    // The same over the count charts named by nameAt(0) to nameAt(count - 1) (called on the
    // thread that reads ahead too), for a scan that orders a long list of its own without
    // copying its names.
    using NameAt = std::function<QString(qsizetype i)>;
    static bool forEachRead(const QString& localFolder, qsizetype count, const NameAt& nameAt, const ChartFn& visit,
                            const ProgressFn& progress = {});
    static bool forEachChart(const KarteFolderList& list, const ChartFn& visit, QStringList* reports = nullptr,
                             const ProgressFn& progress = {});
    static bool forEachEpisode(const KarteFolderList& list, const EpisodeFn& visit, QStringList* reports = nullptr,
                               const ProgressFn& progress = {});
    static bool forEachEpisode(const QString& localFolder, const QStringList& fileNames, const EpisodeFn& visit,
                               QStringList* reports = nullptr, const ProgressFn& progress = {});

private:
    QByteArray content_;
    std::vector<KarteText::LineSpan> lines_;  // the first lineCount_ are this chart's
    qsizetype lineCount_ = 0;
    int soundBlocks_ = 0;
    // The header lines as decoded (where they read): the farmer's and the animal's values are
    // the reader's alone to tell (kotaiHantei, noukaHantei).
    QString noukaLine_;
    QString kotaiLine_;

    // Reads the file into this scan's buffer (reused from the chart read before) and checks it.
    void load(const QString& localPath);
    // Takes bytes read into content_ (or the failure to read them) and checks them.
    void take(const QString& localPath, TextFile::Status status, const QString& readError);
    void checkContent();
    void fail(int line, const QString& reason);
    std::optional<QString> decode(int line, QString* report) const;
    // Whether line row of block k is there and decodes; else false, with blockLine()'s report.
    bool blockLineDecodes(int k, int row, QString* report) const;
    bool checkHeader();
    bool checkHeaderEnd();
    // Checks the blocks and counts the sound ones; reports the damage when report is set (the
    // header lines read soundly).
    void checkBlocks(bool report);
    void failBlockLine(int line, int row);
    int blocksOf(Part part) const { return part == Part::Sound ? soundBlocks_ : blockCount(); }
};
