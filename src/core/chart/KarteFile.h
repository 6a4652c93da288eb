#pragma once

#include "core/chart/KarteEpisode.h"
#include "core/chart/KarteKotaiHantei.h"
#include "core/chart/KarteKotaiRecord.h"
#include "core/chart/KarteNaosi.h"
#include "core/chart/KarteNoukaHantei.h"
#include "core/chart/KarteNoukaRecord.h"
#include "core/common/EpisodePlace.h"
#include "core/common/TextFile.h"

#include <QList>
#include <QString>
#include <optional>

class KarteKotaiCheck;
class KarteNoukaCheck;
class KarteScan;
class TensuKeisanProc;

// A chart file read whole for editing: its lines as read (each keeps its bytes), the farmer and
// animal lines, the episodes. A save writes the lines as read with one episode's block replaced,
// appended or dropped; every line the save does not change goes back with the bytes it was read
// with, and what the file holds before its first line and after its last (empty lines, the
// end-of-file byte 0x1A that editors elsewhere leave) goes back where it was: lines added after
// the last one come before that tail, each with a line end, so that 0x1A stays the file's last
// byte. A chart that is damaged or does not decode is reported and never written; of one cut
// short inside an episode, with a line that does not read, or whose header lines cannot be read,
// the header lines and the sound episodes before the damage are read (episodesReadable()), to be
// looked at and printed; one whose episodes are damaged is written anew by its mend alone
// (KarteNaosi: mend(), or saveHeader() where its header lines do not read either). A chart is
// written only while the file still holds what was read (stamp): a chart that another window,
// program or machine changed or removed in between is left as that writer left it. An episode's
// key (disease 1 and first examination) stands once in its chart: a write that would put a key
// into the chart a second time is refused, whichever writer makes it.
class KarteFile
{
public:
    QString path;
    QString errorText;     // empty when the chart was read soundly
    int errorLine = -1;    // 0-based line of the damage
    bool missing = false;
    bool unreadable = false;   // the file is there but could not be read
    QList<TextLine> lines;
    // What the file holds as far as this chart knows: what was read, then what its last write
    // wrote (its lines stay as read, the base of every save).
    mutable FileStamp stamp;

    static KarteFile read(const QString& localPath);

    bool ok() const { return errorText.isEmpty(); }
    // Whether lines hold the header lines and the sound episodes: every episode of a sound chart,
    // or the complete episodes before the damage of one that is not ok() (KarteScan::Part::Sound;
    // a header line that does not decode is held with an empty text).
    bool episodesReadable() const { return lineCount() >= 2; }
    // Whether the two header lines read soundly (the chart is sound, or its damage lies after them).
    bool headerLinesRead() const { return ok() || errorLine >= 2; }
    // Why nothing is written into this chart: its damage, named by its line, and that nothing is
    // written, with the road on: of a chart whose episodes are damaged the damaged episodes and
    // the windows that mend it (KarteNaosi), of one whose header lines do not read the page that
    // writes them anew (and mends its episodes with them); empty for a sound chart.
    QString writeRefusal() const;
    // Where the person mends a chart whose header lines do not read (0 bytes too): the animal
    // page writes them anew from the registers, in front of the episodes as they are.
    static QString headerRepairText();
    // The mend of a chart whose episodes are damaged (KarteNaosi); nothing for a sound chart and
    // for damage in its header lines alone.
    const std::optional<KarteNaosi>& naosi() const { return naosi_; }
    // Mends such a chart whose header lines read: its bytes, read again, must be what was read
    // (stamp); they are first kept beside it in a file of their own (KarteNaosi::keptName, a new
    // file, through the guarded save), then the mended lines are written through writeOver.
    // keptName receives the copy's name. Refused, with the file as it was and no copy left, for a
    // chart changed since it was read and for one that this mend does not take (its header lines
    // do not read: saveHeader mends it). This reading stays as it was: read the chart again.
    bool mend(QString* keptName, QString* errorText = nullptr) const;
    int lineCount() const { return int(lines.size()); }
    int blockCount() const { return (lineCount() - 2) / KarteBlock::LineCount; }

    // Which animal and which farmer the chart holds, as every reader of a chart takes them
    // (KarteKotaiHantei, KarteNoukaHantei), from its header lines as read; the listing of its
    // folder tells a copy (without one, the chart's folder is listed when the line names another
    // file).
    KarteKotaiHantei kotaiHantei(const KarteKotaiCheck& listing) const;
    KarteKotaiHantei kotaiHantei() const;
    KarteNoukaHantei noukaHantei(const KarteNoukaCheck& meibo) const;
    QList<KarteNameRecord> nameRecords() const;

    // The episode with the key among the episodes lines hold, at its place among the episodes of
    // the key where a window listed it (EpisodePlace::find; no place: the first from the top):
    // Here with its block, Absent, NotTold, or Unreadable when the chart is damaged and the episode
    // is not among its sound ones (the damage named).
    EpisodePlace::Found findEpisodeAt(const QString& byoName, const QString& syosinDate,
                                      const EpisodePlace& place) const;
    // The line of its name record when it is Here; else the line count (where a new episode is
    // appended).
    int findEpisode(const QString& byoName, const QString& syosinDate, const EpisodePlace& place = {}) const;
    // The block starting at that line, every field trimmed.
    KarteEpisode episodeAt(int karteIndex) const;
    // The same with every field as stored (KarteBlock::fromStoredLines).
    KarteEpisode storedEpisodeAt(int karteIndex) const;
    // The bytes of the 224 lines of lines from start on, as a write puts them into the file.
    static QList<QByteArray> blockBytes(const QList<TextLine>& lines, int start);
    // Where the episode whose block had these bytes stands in this chart: the first episode with
    // its key whose block still holds exactly these bytes; -1 otherwise (the episode was changed
    // or removed, or its key changed).
    int placeOf(const QList<QByteArray>& block) const;

    enum class SaveKind { Replace, Append, Drop };
    // What a save does: an episode whose first examination is dated is appended (new episode)
    // or replaced (existing one); otherwise its block is dropped.
    static SaveKind saveKind(int karteOpenMode, bool kept);

    // The lines a save writes. Replace: the lines before karteIndex, the 224 block lines, the
    // lines after the old block (at the line count: appended). Append: every line as read, then
    // the block. Drop: the lines without the block at karteIndex. No episode's save rewrites the
    // header lines: they keep their bytes, a "’" or "'" inside a value too (only saveHeader
    // writes them anew).
    std::optional<QList<TextLine>> savedLines(SaveKind kind, int karteIndex, const KarteBlock& block,
                                              QString* errorText = nullptr) const;
    bool save(SaveKind kind, int karteIndex, const KarteBlock& block, QString* errorText = nullptr) const;
    // Writes lines as the content of this chart's file (path): the bytes read before the first
    // line and after the last one around them, and no end-of-file byte anywhere else. The bytes
    // are first read as every scan reads a chart; a content that does not read back as these
    // lines is refused with a message naming the line, and the file stays as it was. Every
    // writer of a chart writes through here.
    bool write(const QList<TextLine>& out, QString* errorText = nullptr) const;
    // The same, telling a chart changed or removed since stamp apart from other failures.
    TextFile::WriteStatus writeOver(const QList<TextLine>& out, QString* errorText = nullptr) const;

    // The first episode of out whose key out holds more often than this chart's lines do, and
    // at least twice: the episode a write of out would store a second time. Keys that the chart
    // already held twice (written before keys were kept apart) stay as they are.
    std::optional<KarteNameRecord> keyStoredTwice(const QList<TextLine>& out) const;
    // The key as a person reads it: 病名「乳房炎」・初診日 7.5.1.
    static QString keyText(const KarteNameRecord& key);

    // What the chart editor's save did: whether it stopped because the chart was changed or
    // removed since stamp, or because the chart holds another episode of the episode's key (key,
    // that episode's), and the bytes of the episode's block as written (none when dropped).
    struct Saved
    {
        bool changedElsewhere = false;
        std::optional<KarteNameRecord> keyTaken;
        QList<QByteArray> block;
    };
    // The chart editor's save: the totals recomputed from the lines into the data record, then
    // the block replaced, appended or dropped as saveKind decides.
    bool saveEpisode(KarteEpisode& episode, int karteIndex, int karteOpenMode, const TensuKeisanProc& keisan,
                     QString* errorText = nullptr, Saved* saved = nullptr) const;

    // Why the records cannot be a chart's header lines: the refusal naming a value that holds "'"
    // or "’", which every reader of the lines takes for the separator; empty when they can. The
    // header writers below refuse it, and a window that hands header lines over asks it first.
    static QString headerRefusal(const KarteNoukaRecord& nouka, const KarteKotaiRecord& kotai);

    // The animal register's rewrite: new lines 0 and 1 from the records (each of its FieldCount
    // fields), every further line as read; refused by headerRefusal. A damaged chart is refused,
    // except with overDamagedHeader where the header lines do not read (bytes that are not of the
    // code page, too few fields, cut short, no such lines): these are then written anew in front
    // of every further byte of the file as it is now, while the file still holds what is read for
    // the write; where its episodes are damaged too they are mended in the same write, as mend()
    // does, and where the file ends cut inside them (KarteScan::cutInHeader) they are written
    // anew alone, the file's bytes kept beside it in both cases (keptName receives the copy's
    // name, else stays).
    bool saveHeader(const KarteNoukaRecord& nouka, const KarteKotaiRecord& kotai, QString* errorText = nullptr,
                    bool overDamagedHeader = false, QString* keptName = nullptr) const;

    enum class CreateResult { Created, Exists, Failed };
    // A new chart holding only its two header lines, made from the records as saveHeader makes
    // them. An existing chart of that name, in any letter case, is never replaced.
    static CreateResult create(const QString& localFolder, const QString& fileName, const KarteNoukaRecord& nouka,
                               const KarteKotaiRecord& kotai, QString* errorText = nullptr);
    // Whether the folder holds the file, ignoring letter case as the old file system did.
    static bool exists(const QString& localFolder, const QString& fileName);

private:
    QByteArray lead_;   // the bytes before the first line
    QByteArray tail_;   // the bytes after the last line's own line break
    std::optional<KarteNaosi> naosi_;

    bool blockStartOrEnd(int karteIndex) const;
    QStringList blockTexts(int karteIndex) const;
    QList<TextLine> replaced(int karteIndex, const KarteBlock& block) const;
    QList<TextLine> appended(const KarteBlock& block) const;
    QList<TextLine> dropped(int karteIndex) const;
    bool refuseDamaged(QString* errorText) const;
    KarteFile mendedFrom(const KarteScan& scan, const QList<TextLine>& lines) const;
    bool keepAndWrite(const KarteFile& mended, const QByteArray& content, QString* keptName, QString* errorText) const;
    bool saveOverDamagedHeader(const QList<TextLine>& header, QString* errorText, QString* keptName) const;
    bool refuseKeyTwice(const QList<TextLine>& out, QString* errorText,
                        std::optional<KarteNameRecord>* key = nullptr) const;
};
