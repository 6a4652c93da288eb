// Mutation fuzzing of the file readers: the sample installation's charts, settings and code files
// are mutated (bytes flipped, lines cut, repeated or spliced, separators, line breaks, double-byte
// lead bytes, huge numbers and path parts inserted) and fed to every reader that start-up, the
// lists, the chart editor and the printers use. Build it with the sanitizers to catch undefined
// behaviour; beyond crashes it checks what must hold for any input:
//  - a chart read soundly saves its unchanged episodes back byte for byte;
//  - a mapped path never leaves the data root.
// With FUZZ_VERDICTS set to a file, the damage verdict of every chart fed in (sound, or the line
// its damage is named by) is written there one line an input, to compare the judges of two
// builds over the same inputs.
// Usage: bench_fuzz_readers [iterations] [seed] [last seed]: the iterations of each seed from the
// first to the last (the seed alone where no last one is given).
#include "core/chart/KarteFile.h"
#include "core/chart/KarteHeader.h"
#include "core/chart/KarteScan.h"
#include "core/chart/KarteText.h"
#include "core/chart/TensuKeisanProc.h"
#include "core/common/CodeTableLoader.h"
#include "core/common/Cp932.h"
#include "core/common/DataPath.h"
#include "core/common/SetteiData.h"
#include "core/common/SharedState.h"
#include "core/common/SiteProfile.h"
#include "core/common/StartupConfig.h"
#include "core/common/TextFile.h"
#include "core/common/ValueReader.h"
#include "core/print/common/SindansyoEpisode.h"

#include "KarteDamaging.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <random>

namespace {

struct Seed
{
    QString relative;   // path under the data root
    QByteArray bytes;
    bool legal = false; // a chart changed as legalChart() changes it
};

const QList<QByteArray> tokens = {
    "'", "''''''''", "\r\n", "\n", "\r", "\x81", "\x87\x90", "\xfa\x4a", "\xed\x40", "\xff", "\x00",
    "1e30", "-1e30", "1e308", "nan", "inf", "-9223372036854775808", "99999999999999999999", "..",
    "\\..\\..\\", "\"", ",", "\t", "Name'", "Data1'", "\xe2\x80\x99", "\x81\x66", "0.0.0", "R8.13.40",
    "H7_00010001_1234_0.sxd", "-", "/", "//", "/-1/-1",
};

class Mutator
{
public:
    explicit Mutator(quint32 seed) : rng(seed) {}

    int below(int n) { return n <= 1 ? 0 : int(rng() % quint32(n)); }

    // keepLines: only changes within lines (no line breaks added or removed), so that most
    // mutated charts keep their structure and reach the readers of the fields.
    QByteArray mutate(QByteArray data, const QList<Seed>& seeds, bool keepLines)
    {
        const int steps = 1 + below(keepLines ? 2 : 6);
        for (int s = 0; s < steps; ++s) {
            if (keepLines)
                inLine(data);
            else
                step(data, seeds);
        }
        return data;
    }

private:
    std::mt19937 rng;

    int pos(const QByteArray& data) { return below(int(data.size()) + 1); }

    const QByteArray& inLineToken()
    {
        for (;;) {
            const QByteArray& t = tokens.at(below(int(tokens.size())));
            if (!t.contains('\n') && !t.contains('\r'))
                return t;
        }
    }

    void inLine(QByteArray& data)
    {
        if (data.isEmpty())
            return;
        const int at = below(int(data.size()));
        if (data.at(at) == '\n' || data.at(at) == '\r')
            return;
        switch (below(4)) {
        case 0:
            data[at] = char(0x20 + below(0xe0));
            if (data.at(at) == '\x7f')
                data[at] = '\'';
            break;
        case 1:
            data.insert(at, inLineToken());
            break;
        case 2: {
            qsizetype end = at;
            const qsizetype limit = at + below(12);
            while (end < limit && end < data.size() && data.at(end) != '\r' && data.at(end) != '\n')
                ++end;
            data.remove(at, end - at);
            break;
        }
        default: {
            const qsizetype field = data.indexOf('\'', at);
            if (field >= 0 && !data.mid(at, field - at).contains('\n'))
                data.insert(field, inLineToken());
            break;
        }
        }
    }

    void step(QByteArray& data, const QList<Seed>& seeds)
    {
        switch (below(9)) {
        case 0:
            if (!data.isEmpty())
                data[below(int(data.size()))] = char(data.at(below(int(data.size()))) ^ (1 << below(8)));
            break;
        case 1:
            if (!data.isEmpty())
                data[below(int(data.size()))] = char(below(256));
            break;
        case 2:
            data.insert(pos(data), tokens.at(below(int(tokens.size()))));
            break;
        case 3: {
            const int at = pos(data);
            data.remove(at, below(64));
            break;
        }
        case 4: {  // a whole line dropped or repeated
            QList<QByteArray> lines = data.split('\n');
            const int i = below(int(lines.size()));
            if (below(2))
                lines.removeAt(i);
            else
                lines.insert(i, lines.at(i));
            data = lines.join('\n');
            break;
        }
        case 5: {  // a line of another file spliced in
            const QList<QByteArray> other = seeds.at(below(int(seeds.size()))).bytes.split('\n');
            QList<QByteArray> lines = data.split('\n');
            lines.insert(below(int(lines.size()) + 1), other.at(below(int(other.size()))));
            data = lines.join('\n');
            break;
        }
        case 6:
            data.truncate(pos(data));
            break;
        case 7: {  // a field replaced by a token
            const qsizetype at = data.indexOf('\'', pos(data));
            if (at >= 0)
                data.insert(at, tokens.at(below(int(tokens.size()))));
            break;
        }
        default: {  // a range repeated
            const int at = pos(data);
            data.insert(at, data.mid(at, below(400)));
            break;
        }
        }
    }
};

struct Counts
{
    qint64 inputs = 0;
    qint64 soundCharts = 0;
    qint64 damagedCharts = 0;
    qint64 episodesRoundTripped = 0;
    qint64 scanFileDisagreements = 0;
    qint64 extraFieldsDropped = 0;   // a line of more than 16 fields read as sound, cut at save
    qint64 startupRefusals = 0;
    qint64 failures = 0;
};

void fail(Counts& counts, const QString& what)
{
    ++counts.failures;
    if (counts.failures <= 20)
        std::printf("FAULT: %s\n", qPrintable(what));
}

// A save of an unchanged episode keeps every line outside the block byte for byte and every
// field of the block's lines (trimmed, as the editor keeps them); the line count stays.
enum class Change { None, ExtraFieldsDropped, Other };

// ExtraFieldsDropped: the only change is that fields past the sixteenth of a line were lost.
Change changeOf(const QList<TextLine>& read, const QList<TextLine>& saved, int blockStart)
{
    Change change = Change::None;
    if (read.size() != saved.size())
        return Change::Other;
    for (qsizetype i = 0; i < read.size(); ++i) {
        const bool inBlock = i >= blockStart && i < blockStart + KarteBlock::LineCount;
        if (!inBlock) {
            if (read.at(i).bytes != saved.at(i).bytes || read.at(i).text != saved.at(i).text)
                return Change::Other;
            continue;
        }
        const QStringList before = read.at(i).text.split(QLatin1Char('\''));
        const QStringList after = saved.at(i).text.split(QLatin1Char('\''));
        for (qsizetype f = 0; f < std::max(before.size(), after.size()); ++f) {
            if (KarteText::clean(before.value(f)) != KarteText::clean(after.value(f))) {
                if (qEnvironmentVariableIsSet("FUZZ_VERBOSE"))
                    std::printf("line %lld field %lld: [%s] saved as [%s]\n", qint64(i + 1), qint64(f),
                                qPrintable(read.at(i).text), qPrintable(saved.at(i).text));
                if (f < KarteBlock::FieldCount)
                    return Change::Other;
                change = Change::ExtraFieldsDropped;
                break;
            }
        }
    }
    return change;
}

// The judge's verdict on a chart's bytes: "sound", or the line its damage is named by.
QByteArray verdictOf(const QString& path, const QByteArray& content)
{
    KarteScan judge;
    const QString damage = judge.damageIn(path, content);
    if (damage.isEmpty())
        return "sound";
    const qsizetype at = damage.indexOf(QStringLiteral(" 行目"));
    const qsizetype from = damage.lastIndexOf(QChar(0xFF08), at) + 1;
    return at < 0 ? "damaged" : "line " + damage.mid(from, at - from).toLatin1();
}

// Every reader of a chart, and the save of each unchanged episode compared with the lines read.
void fuzzChart(const QString& path, const QByteArray& content, Counts& counts)
{
    const KarteScan scan = KarteScan::check(path, content);
    for (int k = 0; k < scan.blockCount(); ++k) {
        scan.episode(k);
        scan.blockLine(k, 0);
    }
    KarteHeader::read(path);
    const KarteFile karte = KarteFile::read(path);
    if (scan.ok() != karte.ok()) {
        ++counts.scanFileDisagreements;
        if (qEnvironmentVariableIsSet("FUZZ_VERBOSE"))
            std::printf("scan: %s | reader: %s\n", qPrintable(scan.errorText), qPrintable(karte.errorText));
    }
    if (!karte.ok()) {
        ++counts.damagedCharts;
        if (qEnvironmentVariableIsSet("FUZZ_VERBOSE"))
            std::printf("damaged: %s\n", qPrintable(karte.errorText));
        return;
    }
    ++counts.soundCharts;
    const QList<KarteNameRecord> names = karte.nameRecords();
    for (const KarteNameRecord& name : names) {
        const int index = karte.findEpisode(name.ByoName, name.SyosinDate);
        KarteEpisode episode = karte.episodeAt(index);
        TensuKeisanProc::common(episode);
        TensuKeisanProc::miyazaki(episode, MiyazakiDataGrid());
        SindansyoEpisode::load(path, name.ByoName, name.SyosinDate, {});
        const KarteBlock block = KarteBlock::fromLines(
            [&] {
                QStringList texts;
                for (int i = 0; i < KarteBlock::LineCount; ++i)
                    texts.append(karte.lines.value(index + i).text);
                return texts;
            }());
        const auto saved = karte.savedLines(KarteFile::SaveKind::Replace, index, block);
        if (!saved) {
            fail(counts, QStringLiteral("a sound chart refused its own episode: %1").arg(path));
            continue;
        }
        const Change change = changeOf(karte.lines, *saved, index);
        if (change == Change::ExtraFieldsDropped)
            ++counts.extraFieldsDropped;
        else if (change == Change::Other)
            fail(counts, QStringLiteral("a save of an unchanged episode changed the chart: %1").arg(path));
        ++counts.episodesRoundTripped;
    }
}

// Start-up and the settings and code-table loads over an installation with one mutated file.
void fuzzInstallation(Counts& counts)
{
    SharedState& state = SharedState::get();
    QString error;
    if (!StartupConfig::load(state, QDate(2026, 4, 1), &error)) {
        ++counts.startupRefusals;
        if (error.isEmpty())
            fail(counts, QStringLiteral("start-up refused without a message"));
        return;
    }
    CodeTableLoader::CodeTableLoadProc();
    SetteiData::load(state.ken);
}

void fuzzPath(Mutator& m, const QString& root, Counts& counts)
{
    static const QStringList parts = {"Nolvari", "..", ".", "H7", "set", "C:", "D:", "", "x", "...", "\\", "/"};
    QString path;
    for (int i = 0, n = 1 + m.below(7); i < n; ++i)
        path += parts.at(m.below(int(parts.size()))) + (m.below(2) ? QStringLiteral("\\") : QStringLiteral("/"));
    const QString mapped = DataPath::map(path);
    if (!mapped.isEmpty() && QDir::cleanPath(mapped) != root && !QDir::cleanPath(mapped).startsWith(root + QLatin1Char('/')))
        fail(counts, QStringLiteral("path left the root: %1 -> %2").arg(path, mapped));
    ValueReader::leadingNumber(path);
    ValueReader::leadingInt(path);
    ++counts.inputs;
}

// ---- The damage the readers name, and its mend ----
//
// Charts damaged in the shapes a power cut, a bad sector or another editor leave: a byte that does
// not read in a block line, a line dropped, repeated, split or joined with the next, the file cut
// inside an episode, the header lines saved as UTF-8 with the last episode cut, two of these at
// once in two episodes, disk sectors lost, read as zeros or written twice, one line out of its
// place (its examination number changed or spelled otherwise, the line moved, another
// examination's line pasted or written over it). Each is mended as the windows mend it (the
// history's road, or the animal page's write of the header lines where they do not read). What
// must hold, as for the mend's own table of shapes:
//  - the scan, the chart reader and the judge name the damage alike, and a mend is offered;
//  - the copy kept holds the damaged bytes, and the mended chart reads soundly (a second mend
//    has nothing to do);
//  - every episode the damage did not touch stays byte for byte;
//  - every line of a damaged episode that holds something and still reads whole stands at a row of
//    its place (its data line, its visit's date, course, treatment or picture line), or the mend
//    names it as left out; no line is written into another episode or place, no episode twice;
//  - no episode the chart never held is written or named, and an episode left out of which a
//    visit's date line reads whole is named as an episode left out;
//  - the totals of a damaged episode are those the editor computes over the lines it keeps.
bool put(const QString& path, const QByteArray& bytes);

struct DamageCounts
{
    qint64 charts = 0;
    qint64 sound = 0;          // the damage left a sound chart (a cut at a line's end)
    qint64 mends = 0;
    qint64 headerMends = 0;    // mended in the write of the header lines
    qint64 episodesKept = 0;   // untouched episodes found byte for byte
    qint64 linesKept = 0;      // lines of damaged episodes that held something, written
    qint64 linesLeft = 0;      // such lines not written (blank, or their place not told)
    qint64 faults = 0;
};

void damageFault(DamageCounts& counts, const QString& what)
{
    ++counts.faults;
    if (counts.faults <= 20)
        std::printf("DAMAGE FAULT: %s\n", qPrintable(what));
}

struct DamagedChart
{
    QByteArray bytes;
    QSet<int> touched;     // the episodes (from 0) the damage touched, and every one after a cut
    bool utf8Header = false;
    QStringList kinds;     // what was done, for the report of a fault
    // Of damages drawn by KarteDamaging: each line of the chart that still reads whole, every one
    // of which must stand in its place (none may be merely named), where placed.
    QList<bool> whole;
    bool placed = false;
    // Where bytes were lost inside a line: the line the head of that line and the tail of the line
    // the bytes after them end in make. It may read whole (its fields add up to a line's), and
    // nothing tells it from one: it may stand at the row its tag and number name.
    QByteArray seam;
};

class Damager
{
public:
    Damager(quint32 seed, const QList<QByteArray>& lines) : m(seed), lines(lines) {}

    DamagedChart damage()
    {
        DamagedChart d;
        QList<QByteArray> out = lines;
        const int kind = m.below(20);
        if (kind >= 16) {
            outOfPlaceTwice(d);
        } else if (kind >= 10) {
            outOfPlace(out, m.below(episodes()), d, kind);
        } else if (kind >= 8) {
            sectors(out, kind == 9, d);
        } else if (kind == 7) {   // two episodes, each damaged within its lines
            const int a = m.below(episodes());
            const int b = m.below(episodes());
            // The later first, so that the earlier one's lines stay where they were.
            inLines(out, std::max(a, b), d);
            inLines(out, std::min(a, b), d);
        } else if (kind == 6) {
            d.utf8Header = true;
            cut(out, episodes() - 1, d);
        } else if (kind == 5) {
            cut(out, m.below(episodes()), d);
        } else {
            inLines(out, m.below(episodes()), d, kind);
        }
        if (d.bytes.isEmpty())
            d.bytes = join(out, d.utf8Header);
        return d;
    }

private:
    Mutator m;
    const QList<QByteArray>& lines;

    int episodes() const { return int(lines.size() - 2) / KarteBlock::LineCount; }
    static int lineOf(int k, int row) { return KarteScan::blockStart(k) + row; }

    QByteArray join(const QList<QByteArray>& out, bool utf8Header) const
    {
        QByteArray bytes;
        for (int i = 0; i < out.size(); ++i)
            bytes += (utf8Header && i < 2 ? Cp932::decode(out.at(i)).value_or(QString()).toUtf8() : out.at(i)) + "\r\n";
        return bytes;
    }
    // Kinds 0 to 4: a byte that does not read after a separator, the line dropped, repeated,
    // split in two or joined with the next.
    void inLines(QList<QByteArray>& out, int k, DamagedChart& d, int kind = -1)
    {
        kind = kind < 0 ? m.below(5) : kind;
        // Where an earlier damage dropped a line, the episode's last one may be the file's.
        const int at = std::min(lineOf(k, m.below(KarteBlock::LineCount - 1)), int(out.size()) - 2);

        d.touched.insert(k);
        d.kinds.append(QStringLiteral("%1 at line %2").arg(kind).arg(at + 1));
        const QByteArray line = out.at(at);
        switch (kind) {
        case 0: {
            const qsizetype quote = line.indexOf('\'', m.below(int(line.size())));
            out[at].insert(quote < 0 ? line.size() : quote + 1, '\x80');
            break;
        }
        case 1: out.removeAt(at); break;
        case 2: out.insert(at, line); break;
        case 3: {
            const qsizetype quote = line.indexOf('\'', 1 + m.below(int(line.size()) - 1));
            const qsizetype split = quote < 0 ? line.size() / 2 : quote;
            out[at] = line.left(split);
            out.insert(at + 1, line.mid(split));
            break;
        }
        default: {
            const QByteArray next = out.takeAt(at + 1);
            out[at] += next;
            break;
        }
        }
    }
    // Kinds 10 to 15, one line out of its place (never a name or totals line): an examination
    // line's number changed, a line moved five lines up or down within its episode, the same row
    // of the examination ten before or after pasted over it, the next or the one before written
    // over it, its number spelled "01", "+1", " 1" or "1 ", or it swapped with another line of
    // its examination.
    void outOfPlace(QList<QByteArray>& out, int k, DamagedChart& d, int kind)
    {
        const int sinsatuRows = KarteBlock::LineCount - KarteBlock::sinsatuRow(0);
        int row = KarteBlock::sinsatuRow(0) + m.below(sinsatuRows);
        if (kind == 11) {
            row = 1 + m.below(KarteBlock::LineCount - 2);
            row += row >= 3 ? 1 : 0;
        }
        const int at = lineOf(k, row);
        d.touched.insert(k);
        d.kinds.append(QStringLiteral("%1 at line %2").arg(kind).arg(at + 1));
        QList<QByteArray> fields = out.at(at).split('\'');
        // Another row of the examinations, steps of the given rows away, before or after.
        const auto otherRow = [&](int step) {
            const int later = row + step;
            return later < KarteBlock::LineCount && (m.below(2) || row - step < KarteBlock::sinsatuRow(0)) ? later : row - step;
        };
        switch (kind) {
        case 10:
            fields[1] = QByteArray::number((fields.at(1).toInt() + 2) % KarteBlock::SinsatuCount + 1);
            out[at] = fields.join('\'');
            break;
        case 11: {
            const int to = m.below(2) && row + 5 < KarteBlock::LineCount ? at + 5 : row >= 5 ? at - 5 : at + 5;
            out.move(at, to);
            break;
        }
        case 12: out[at] = out.at(lineOf(k, otherRow(10 * KarteBlock::SinsatuLines))); break;
        case 13: out[at] = out.at(lineOf(k, otherRow(KarteBlock::SinsatuLines))); break;
        case 15: {   // swapped with another line of its examination
            const int first = row - (row - KarteBlock::sinsatuRow(0)) % KarteBlock::SinsatuLines;
            out.swapItemsAt(at, lineOf(k, first + m.below(KarteBlock::SinsatuLines)));
            break;
        }
        default: {
            static const QList<QByteArray> spellings{"0%1", "+%1", " %1", "%1 "};
            fields[1] = QByteArray(spellings.at(m.below(int(spellings.size())))).replace("%1", fields.at(1));
            out[at] = fields.join('\'');
            break;
        }
        }
    }
    // Kinds 16 to 19: two or three damages of the kinds KarteDamaging draws (numbers changed, lines,
    // examinations and name lines moved, pastes from another episode, repeats, holes), every
    // episode they may reach touched.
    void outOfPlaceTwice(DamagedChart& d)
    {
        KarteDamaging damaging(lines);
        QRandomGenerator random(quint32(m.below(1 << 30)));
        const int count = 2 + m.below(2);
        for (int k = 0; k < count; ++k)
            damaging.damageOnce(random, d.kinds);
        for (int e = 0; e < episodes(); ++e)
            d.touched.insert(e);
        d.bytes = damaging.chartBytes();
        d.whole = damaging.whole();
        d.placed = damaging.placed();
    }
    // Whole 512-byte sectors of the file: one to thirteen lost or read as zeros, or one written
    // twice (after itself). Every episode whose bytes they hold is touched.
    void sectors(const QList<QByteArray>& out, bool twice, DamagedChart& d)
    {
        const QByteArray bytes = join(out, false);
        const qsizetype at = 512 * qsizetype(m.below(int(bytes.size() / 512) + 1));
        const qsizetype to = std::min(bytes.size(), at + 512 * (twice ? 1 : 1 + m.below(13)));
        const int how = twice ? 2 : m.below(2);
        d.kinds.append(QStringLiteral("bytes %1 to %2 %3").arg(at).arg(to).arg(how == 2 ? "twice" : how ? "zeros" : "lost"));
        d.bytes = bytes;
        if (how == 2)
            d.bytes.insert(to, bytes.mid(at, to - at));
        else if (how == 1)
            d.bytes.replace(at, to - at, QByteArray(to - at, '\0'));
        else
            d.bytes.remove(at, to - at);
        if (how == 0) {
            const qsizetype from = d.bytes.lastIndexOf('\n', at - 1) + 1;
            const qsizetype end = d.bytes.indexOf("\r\n", at);
            d.seam = d.bytes.mid(from, (end < 0 ? d.bytes.size() : end) - from);
        }
        qsizetype start = 0;
        for (int i = 0; i < out.size(); ++i) {
            const qsizetype end = start + out.at(i).size() + 2;
            if (i >= 2 && end > at && start < to)
                d.touched.insert((i - 2) / KarteBlock::LineCount);
            start = end;
        }
    }
    // The file cut inside episode k: every episode from it on is touched.
    void cut(QList<QByteArray>& out, int k, DamagedChart& d)
    {
        for (int e = k; e < episodes(); ++e)
            d.touched.insert(e);
        d.kinds.append(QStringLiteral("cut in episode %1").arg(k + 1));
        const QByteArray before = join(out.mid(0, lineOf(k, 0)), d.utf8Header);
        const QByteArray block = join(out.mid(lineOf(k, 0), KarteBlock::LineCount), false);
        d.bytes = before + block.left(1 + m.below(int(block.size()) - 3));
    }
};

bool filledLine(const QByteArray& line)
{
    const QList<QByteArray> fields = line.split('\'');
    return std::any_of(fields.begin() + std::min<qsizetype>(2, fields.size()), fields.end(),
                       [](const QByteArray& f) { return !f.trimmed().isEmpty(); });
}

// Where a line of a block stands as the chart editor reads it: the data lines each by its row, an
// examination's date line, course line and picture line by theirs, and its treatment lines (field 2
// empty, in the seven rows that hold one) as one.
int placeOf(const QByteArray& line, int row)
{
    if (row < KarteBlock::sinsatuRow(0))
        return row;
    const int j = (row - KarteBlock::sinsatuRow(0)) / KarteBlock::SinsatuLines;
    const int within = (row - KarteBlock::sinsatuRow(0)) % KarteBlock::SinsatuLines;
    const bool tiryo = within >= 1 && within <= 7 && line.split('\'').value(2).isEmpty();
    return 100 * (j + 1) + (tiryo ? 99 : within);
}

// Whether a line of an examination's first row holds the visit's date.
bool dateLine(const QByteArray& line)
{
    static const QRegularExpression date(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"));
    return date.match(QString::fromLatin1(line.split('\'').value(2))).hasMatch();
}

// Whether the block holds the line at a row of the place it held it in (placeOf).
bool holdsAt(const QList<QByteArray>& block, const QByteArray& line, int row)
{
    for (int s = 0; s < block.size(); ++s)
        if (block.at(s) == line && placeOf(line, s) == placeOf(line, row))
            return true;
    return false;
}

// The mended chart against the chart before the damage: every episode the damage did not touch
// stands whole; of a damaged one, every line that holds something and still read whole in the
// damaged bytes stands at a row of its place, or the mend named it as left out; no line is
// written into another episode or place, no episode twice; the totals are the editor's.
void checkMended(const QList<QByteArray>& original, const DamagedChart& d, const KarteScan& damaged,
                 const KarteNaosi& naosi, const QString& path, DamageCounts& counts)
{
    QByteArray bytes;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    QList<QByteArray> now = bytes.split('\n');
    for (QByteArray& line : now)
        line.chop(line.endsWith('\r') ? 1 : 0);
    // An empty line is no line to any reader (one the damage left before the header lines stays).
    now.removeIf([](const QByteArray& line) { return line.isEmpty(); });
    const int episodes = int(original.size() - 2) / KarteBlock::LineCount;
    // The mended blocks by their name lines.
    QSet<QByteArray> names;
    for (int e = 0; e < episodes; ++e)
        names.insert(original.at(KarteScan::blockStart(e)));
    QHash<QByteArray, int> byName;
    for (int k = 0; KarteScan::blockStart(k) < now.size(); ++k) {
        if (byName.contains(now.at(KarteScan::blockStart(k))))
            damageFault(counts, QStringLiteral("an episode written twice: %1 (%2)").arg(path, d.kinds.join(", ")));
        if (!names.contains(now.at(KarteScan::blockStart(k))))
            damageFault(counts, QStringLiteral("block %1 (%2) is no episode of the chart: %3 (%4)")
                                    .arg(k + 1)
                                    .arg(QString::fromLatin1(now.at(KarteScan::blockStart(k)).left(40).toPercentEncoding("'")), path,
                                         d.kinds.join(", ")));
        byName.insert(now.at(KarteScan::blockStart(k)), k);
    }
    // No episode the chart never held is named.
    if (naosi.soundEpisodes + naosi.damaged.size() > episodes)
        damageFault(counts, QStringLiteral("%1 episodes named, of a chart of %2: %3 (%4)")
                                .arg(naosi.soundEpisodes + naosi.damaged.size()).arg(episodes).arg(path, d.kinds.join(", ")));
    QList<int> named = naosi.unplacedLines;
    for (const KarteNaosi::Episode& e : naosi.damaged)
        named += e.leftLines;
    const auto isNamed = [&](const QByteArray& line) {
        return std::any_of(named.begin(), named.end(), [&](int n) { return damaged.rawLine(n).contains(line); });
    };
    for (int e = 0; e < episodes; ++e) {
        const QList<QByteArray> was = original.mid(KarteScan::blockStart(e), KarteBlock::LineCount);
        const auto found = byName.constFind(was.at(0));
        if (!d.touched.contains(e)) {
            if (found == byName.cend() || now.mid(KarteScan::blockStart(*found), KarteBlock::LineCount) != was)
                damageFault(counts, QStringLiteral("an episode the damage did not touch was not kept whole: %1 episode %2").arg(path).arg(e + 1));
            else
                ++counts.episodesKept;
            continue;
        }
        const QList<QByteArray> block = found == byName.cend() ? QList<QByteArray>()
                                                               : now.mid(KarteScan::blockStart(*found), KarteBlock::LineCount);
        for (int r = 0; r < was.size(); ++r) {
            if (r == 3 || !filledLine(was.at(r)) || !d.bytes.contains(was.at(r)))
                continue;
            if (holdsAt(block, was.at(r), r)) {
                ++counts.linesKept;
            } else if (d.placed && d.whole.value(KarteScan::blockStart(e) + r)) {
                damageFault(counts, QStringLiteral("a line that read whole is not in its place: %1 episode %2 row %3 (%4)")
                                        .arg(path).arg(e + 1).arg(r + 1).arg(d.kinds.join(", ")));
            } else if (isNamed(was.at(r))) {
                ++counts.linesLeft;
            } else {
                damageFault(counts, QStringLiteral("a line that read lost without a word: %1 episode %2 row %3 (%4)")
                                        .arg(path).arg(e + 1).arg(r + 1).arg(d.kinds.join(", ")));
            }
        }
        if (block.isEmpty()) {
            // Left out: named as an episode left out, with every visit's date line of it that read.
            for (int r = KarteBlock::sinsatuRow(0); r < was.size(); r += KarteBlock::SinsatuLines) {
                if (!dateLine(was.at(r)) || !d.bytes.contains(was.at(r)))
                    continue;
                if (!std::any_of(naosi.damaged.begin(), naosi.damaged.end(), [&](const KarteNaosi::Episode& x) {
                        return !x.kept() && std::any_of(x.leftLines.begin(), x.leftLines.end(),
                                                        [&](int n) { return damaged.rawLine(n).contains(was.at(r)); });
                    }))
                    damageFault(counts, QStringLiteral("an episode left out is named as no episode: %1 episode %2, row %3 reads (%4)")
                                            .arg(path).arg(e + 1).arg(r + 1).arg(d.kinds.join(", ")));
            }
            continue;
        }
        for (int r = 1; r < block.size(); ++r) {
            if (r != 3 && filledLine(block.at(r)) && !holdsAt(was, block.at(r), r) && block.at(r) != d.seam)
                damageFault(counts, QStringLiteral("a line written into another place: %1 episode %2 row %3 (%4)")
                                        .arg(path).arg(e + 1).arg(r + 1).arg(d.kinds.join(", ")));
        }
        // The totals as the editor computes them over the lines kept.
        QStringList texts;
        for (const QByteArray& line : block)
            texts.append(Cp932::decode(line).value_or(QString()));
        KarteEpisode episode(KarteBlock::fromLines(texts));
        KarteEpisode computed = episode;
        KarteEpisode scratch = episode;
        computed.setTotals(TensuKeisanProc::common(scratch));
        if (computed.block().row(3) != episode.block().row(3))
            damageFault(counts, QStringLiteral("totals not those of the lines kept: %1 episode %2").arg(path).arg(e + 1));
    }
}

void checkDamaged(const Seed& s, const QList<QByteArray>& original, const DamagedChart& d, const QString& root,
                  DamageCounts& counts);

// A chart's lines without their line ends.
QList<QByteArray> chartLines(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& line : lines)
        line.chop(line.endsWith('\r') ? 1 : 0);
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

void fuzzDamage(const QList<Seed>& charts, const QString& root, qint64 iterations, quint32 seed, DamageCounts& counts)
{
    Mutator pick(seed);
    for (qint64 i = 0; i < iterations; ++i) {
        const Seed& s = charts.at(pick.below(int(charts.size())));
        const QList<QByteArray> original = chartLines(s.bytes);
        if (original.size() < 2 + KarteBlock::LineCount)
            continue;
        DamagedChart d = Damager(seed * 7919u + quint32(i), original).damage();
        if (s.legal)
            d.kinds.prepend(QStringLiteral("legal"));
        checkDamaged(s, original, d, root, counts);
    }
}

// Every chart and its legal variant damaged once in each shape of KarteDamaging::everyPlace at
// every place it can take.
void sweepDamage(const QList<Seed>& charts, const QString& root, DamageCounts& counts)
{
    for (const Seed& s : charts) {
        const QList<QByteArray> original = chartLines(s.bytes);
        if (original.size() < 2 + KarteBlock::LineCount)
            continue;
        for (const QString& shape : KarteDamaging::lineShapes() + KarteDamaging::blockShapes()) {
            for (const KarteDamaging::Input& in : KarteDamaging::everyPlace(original, shape)) {
                DamagedChart d;
                d.bytes = in.bytes;
                d.whole = in.whole;
                d.placed = in.placed;
                for (int e = 0; e < int(original.size() - 2) / KarteBlock::LineCount; ++e)
                    d.touched.insert(e);
                d.kinds = QStringList{in.what};
                if (s.legal)
                    d.kinds.prepend(QStringLiteral("legal"));
                checkDamaged(s, original, d, root, counts);
            }
        }
    }
}

// One damaged chart written in place of the seed's and mended; what the mend keeps checked.
void checkDamaged(const Seed& s, const QList<QByteArray>& original, const DamagedChart& d, const QString& root,
                  DamageCounts& counts)
{
    const QString path = root + QLatin1Char('/') + s.relative;
    put(path, d.bytes);
    ++counts.charts;
    const KarteScan scan = KarteScan::check(path, d.bytes);
    KarteScan judge;
    const KarteFile chart = KarteFile::read(path);
    if (scan.ok() != judge.damageIn(path, d.bytes).isEmpty() || chart.errorText != scan.errorText)
        damageFault(counts, QStringLiteral("the readers name the damage apart: %1").arg(path));
    if (scan.ok()) {
        ++counts.sound;
    } else if (!chart.naosi()) {
        // Nothing to mend is right only where no line that holds something reads whole.
        if (std::any_of(original.begin() + 2, original.end(), [&](const QByteArray& line) {
                return filledLine(line) && d.bytes.contains(line);
            }))
            damageFault(counts, QStringLiteral("no mend offered: %1 (%2)").arg(path, scan.errorText));
    } else {
        QString kept;
        QString error;
        const bool header = !chart.headerLinesRead();
        const KarteNoukaRecord nouka = *KarteNoukaRecord::parse(Cp932::decode(original.at(0)).value());
        const KarteKotaiRecord kotai = *KarteKotaiRecord::parse(Cp932::decode(original.at(1)).value());
        const bool mended = header ? chart.saveHeader(nouka, kotai, &error, true, &kept) : chart.mend(&kept, &error);
        const QString keptPath = QFileInfo(path).dir().filePath(kept);
        QFile keptFile(keptPath);
        if (!mended || kept.isEmpty() || !keptFile.open(QIODevice::ReadOnly) || keptFile.readAll() != d.bytes)
            damageFault(counts, QStringLiteral("the mend failed or kept another copy: %1 (%2)").arg(path, error));
        else if (!KarteScan::read(path).ok())
            damageFault(counts, QStringLiteral("the mended chart does not read: %1 (%2)").arg(path, KarteScan::read(path).errorText));
        else
            checkMended(original, d, scan, *chart.naosi(), path, counts);
        ++counts.mends;
        counts.headerMends += header ? 1 : 0;
        QFile::remove(keptPath);
    }
    put(path, s.bytes);
}

// A chart as the editor writes it once a person has entered what it takes though a row does not
// usually hold it: each episode's second visit dated before its first examination, and the courses
// of its third to fifth visits 「7.4.20」 (which reads as a date), 「-」 and 「..」 in turn, where those
// visits are dated; each change kept where the chart still reads sound. Empty where none is kept.
QByteArray legalChart(const QString& path, const QByteArray& bytes)
{
    QList<QByteArray> lines = chartLines(bytes);
    const auto joined = [&] {
        QByteArray out;
        for (const QByteArray& line : lines)
            out += line + "\r\n";
        return out;
    };
    bool changed = false;
    const auto change = [&](int at, const QByteArray& value) {
        QList<QByteArray> fields = lines.at(at).split('\'');
        if (fields.size() < 3 || fields.at(2) == value)
            return;
        const QByteArray was = lines.at(at);
        fields[2] = value;
        lines[at] = fields.join('\'');
        if (KarteScan::check(path, joined()).ok())
            changed = true;
        else
            lines[at] = was;
    };
    for (int e = 0; KarteScan::blockStart(e + 1) <= lines.size(); ++e) {
        const int first = KarteScan::blockStart(e);
        const auto dated = [&](int j) { return !KarteText::rawField(lines.at(first + KarteBlock::sinsatuRow(j)), 2).isEmpty(); };
        const QList<QByteArray> day = KarteText::rawField(lines.at(first), 5).toByteArray().split('.');
        if (day.size() == 3 && day.at(0).toInt() > 1 && dated(1)) {
            // The name line keeps the last examination's date as the editor writes it: where that
            // is the second visit, its new date.
            const QByteArray date = QByteArray::number(day.at(0).toInt() - 1) + ".1.1";
            const QByteArray nameWas = lines.at(first);
            QList<QByteArray> name = nameWas.split('\'');
            if (name.size() > 6 && name.at(6) == KarteText::rawField(lines.at(first + KarteBlock::sinsatuRow(1)), 2)) {
                name[6] = date;
                lines[first] = name.join('\'');
            }
            change(first + KarteBlock::sinsatuRow(1), date);
            if (KarteText::rawField(lines.at(first + KarteBlock::sinsatuRow(1)), 2) != date)
                lines[first] = nameWas;
        }
        // Each episode takes each course at another visit, so that no two episodes hold a line
        // alike; a closing 治癒 visit keeps its course (the editor counts no such visit in the
        // name line's last-examination date).
        static const QByteArray chiyu = Cp932::encode(u"治癒").value_or(QByteArray());
        const QByteArray courses[]{"7.4.20", "-", ".."};
        for (int j = 2; j < 5; ++j) {
            const int course = first + KarteBlock::sinsatuRow(j) + 1;
            if (dated(j) && !KarteText::rawField(lines.at(course), 2).startsWith(chiyu))
                change(course, courses[(j - 2 + e) % 3]);
        }
    }
    return changed ? joined() : QByteArray();
}

QList<Seed> readSeeds(const QString& sampleRoot)
{
    QList<Seed> seeds;
    QDirIterator it(sampleRoot, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            seeds.append({QDir(sampleRoot).relativeFilePath(file), f.readAll()});
    }
    return seeds;
}

bool put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const qint64 iterations = argc > 1 ? std::atoll(argv[1]) : 20000;
    const quint32 seed = argc > 2 ? quint32(std::atoll(argv[2])) : 1;
    const quint32 lastSeed = argc > 3 ? std::max(seed, quint32(std::atoll(argv[3]))) : seed;
    const QString sampleRoot = QStringLiteral(NOLVARI_SOURCE_DIR "/sample/Nolvari");
    const QList<Seed> seeds = readSeeds(sampleRoot);
    QTemporaryDir temp;
    const QString root = QDir(temp.path()).canonicalPath();
    for (const Seed& s : seeds) {
        QDir().mkpath(QFileInfo(root + QLatin1Char('/') + s.relative).absolutePath());
        put(root + QLatin1Char('/') + s.relative, s.bytes);
    }
    DataPath::setRoot(root);
    QList<Seed> charts;
    for (const Seed& s : seeds) {
        if (s.relative.endsWith(QLatin1String(".sxd")))
            charts.append(s);
    }
    // The damage shapes are drawn over each chart and its legal variant (legalChart) alike.
    QList<Seed> damageCharts = charts;
    for (const Seed& s : charts) {
        const QByteArray legal = legalChart(root + QLatin1Char('/') + s.relative, s.bytes);
        if (!legal.isEmpty())
            damageCharts.append({s.relative, legal, true});
    }
    Counts counts;
    QFile verdicts(qEnvironmentVariable("FUZZ_VERDICTS"));
    if (!verdicts.fileName().isEmpty() && !verdicts.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 2;
    QElapsedTimer timer;
    timer.start();
    const qint64 files = iterations * qint64(lastSeed - seed + 1);
    for (quint32 run = seed; run <= lastSeed; ++run) {
        Mutator m(run);
        for (qint64 i = 0; i < iterations; ++i) {
            // Half the inputs are charts, most of them changed within their lines only.
            const Seed& s = m.below(2) ? charts.at(m.below(int(charts.size()))) : seeds.at(m.below(int(seeds.size())));
            const QString path = root + QLatin1Char('/') + s.relative;
            const bool chart = s.relative.endsWith(QLatin1String(".sxd"));
            const QByteArray input = m.mutate(s.bytes, seeds, chart && m.below(4) != 0);
            put(path, input);
            ++counts.inputs;
            if (chart) {
                if (verdicts.isOpen())
                    verdicts.write(QByteArray::number(i) + ' ' + verdictOf(path, input) + '\n');
                fuzzChart(path, input, counts);
            } else {
                TextFile::read(path);
                fuzzInstallation(counts);
            }
            put(path, s.bytes);
            for (int p = 0; p < 20; ++p)
                fuzzPath(m, root, counts);
        }
    }
    std::printf("inputs %lld (files %lld, paths %lld) in %lld ms; charts sound %lld, damaged %lld; "
                "episodes saved back %lld, of which lost fields past the sixteenth %lld; scan and reader disagree %lld; "
                "start-up refused %lld; other faults %lld\n",
                counts.inputs, files, counts.inputs - files, timer.elapsed(), counts.soundCharts,
                counts.damagedCharts, counts.episodesRoundTripped, counts.extraFieldsDropped, counts.scanFileDisagreements,
                counts.startupRefusals, counts.failures);
    // The damage shapes, as many as the inputs, on their own generator: the inputs above stay those
    // of every earlier run of the seed. A run that writes verdicts is for those alone.
    DamageCounts damage;
    timer.restart();
    for (quint32 run = seed; run <= lastSeed && !verdicts.isOpen(); ++run)
        fuzzDamage(damageCharts, root, iterations, run, damage);
    // FUZZ_SWEEP=1: and every place of every shape of a line, an examination or a name line out of
    // place, over every chart and its legal variant.
    if (qEnvironmentVariableIntValue("FUZZ_SWEEP") == 1 && !verdicts.isOpen())
        sweepDamage(damageCharts, root, damage);

    std::printf("damaged charts %lld in %lld ms: left sound %lld, mended %lld (%lld with their header lines); "
                "untouched episodes kept whole %lld; lines of damaged episodes written %lld, left out %lld; faults %lld\n",
                damage.charts, timer.elapsed(), damage.sound, damage.mends, damage.headerMends, damage.episodesKept,
                damage.linesKept, damage.linesLeft, damage.faults);
    return counts.failures == 0 && counts.extraFieldsDropped == 0 && damage.faults == 0 ? 0 : 1;

}
