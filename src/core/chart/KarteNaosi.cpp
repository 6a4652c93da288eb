#include "core/chart/KarteNaosi.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteEpisode.h"
#include "core/chart/KarteFile.h"
#include "core/chart/KarteScan.h"
#include "core/chart/KarteText.h"
#include "core/chart/TensuKeisanProc.h"
#include "core/common/Cp932.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace {

// The parts of a block a line's tag names: 0 the name line, 1 the three data lines, 1 + n the 11
// lines of examination n.
constexpr int naosiGroupCount = 2 + KarteBlock::SinsatuCount;

int naosiFirstRow(int group)
{
    return group == 0 ? 0 : group == 1 ? 1 : KarteBlock::sinsatuRow(group - 2);
}

int naosiRowCount(int group)
{
    return group == 0 ? 1 : group == 1 ? 3 : KarteBlock::SinsatuLines;
}

// The group of a line by its tag and examination number; -1 where it has no tag of a block line.
int naosiGroupOf(QByteArrayView line)
{
    if (line.startsWith("Name'"))
        return 0;
    if (line.startsWith("Data'"))
        return 1;
    if (!line.startsWith("Sinsatu'"))
        return -1;
    bool number = false;
    const int n = KarteText::rawField(line, 1).toInt(&number);
    return number && n >= 1 && n <= KarteBlock::SinsatuCount ? 1 + n : -1;
}

// A year, a month and a day joined by ".", as an examination's date is written, or "-" (no date).
bool naosiDate(QByteArrayView field)
{
    if (field == "-")
        return true;
    int dots = 0;
    bool digit = false;
    for (const char c : field) {
        if (c == '.' && digit) {
            ++dots;
            digit = false;
        } else if (c >= '0' && c <= '9') {
            digit = true;
        } else {
            return false;
        }
    }
    return dots == 2 && digit;
}

// A line after the header lines as the mend takes it.
struct NaosiPiece
{
    int line = 0;
    int group = -1;
    bool shaped = false;   // its tag, 16 fields and nothing after the last
    bool decodes = true;
    bool utf8 = false;     // saved as UTF-8: read so, and written in the code page where it can be
    bool endCut = false;   // the file's last line, its line end cut off: its episode is not whole
    TextLine kept;         // what is written of it: the line as read, or its characters that read
    quint16 filled = 0;    // bit f: field f (2 to 15) holds something
    bool dated = false;    // field 2 holds a date

    bool empty() const { return filled == 0; }
    bool has(int field) const { return (filled >> field) & 1; }
    bool hasAny(std::initializer_list<int> fields) const
    {
        return std::any_of(fields.begin(), fields.end(), [this](int f) { return has(f); });
    }
};

// The characters of a line that read, each byte that starts none left out. "'" is never part of a
// double-byte character, so the line keeps its fields.
TextLine naosiReadable(QByteArrayView raw, const QByteArray& end)
{
    QByteArray bytes;
    QString text;
    for (;;) {
        qsizetype bad = 0;
        if (const std::optional<QString> whole = Cp932::decode(raw, &bad)) {
            bytes += raw;
            text += *whole;
            break;
        }
        bytes += raw.first(bad);
        text += Cp932::decode(raw.first(bad)).value_or(QString());
        raw = raw.sliced(bad + 1);
    }
    return TextLine::read(bytes, text, end);
}

// A line saved as UTF-8 as the code page writes it, where each of its characters has a code
// there; otherwise its bytes as UTF-8 (its tag and fields tell its place, but it is not written).
TextLine naosiFromUtf8(QByteArrayView raw, const QByteArray& end, bool* encoded)
{
    const QString text = KarteScan::utf8Text(raw);
    const std::optional<QByteArray> bytes = Cp932::encode(text);
    *encoded = bytes.has_value();
    return TextLine::read(bytes ? *bytes : text.toUtf8(), text, end);
}

// Whether the chart was saved as UTF-8 as a whole: a line of it that the code page does not read
// was saved so, and every line with bytes beyond ASCII is UTF-8. Its lines that the code page
// reads by chance are then read as UTF-8 too.
bool naosiSavedAsUtf8(const KarteScan& scan)
{
    bool named = false;
    for (int i = 0; i < scan.lineCount(); ++i) {
        const QByteArrayView raw = scan.rawLine(i);
        const bool ascii = std::all_of(raw.begin(), raw.end(), [](char c) { return uchar(c) < 0x80; });
        if (!ascii && !KarteScan::savedAsUtf8(raw))
            return false;
        named = named || (!ascii && !scan.lineDecodes(i));
    }
    return named;
}

NaosiPiece naosiPiece(const KarteScan& scan, int i, bool chartUtf8)
{
    NaosiPiece p;
    p.line = i;
    const QByteArrayView raw = scan.rawLine(i);
    const QByteArray end = scan.lineEnd(i).toByteArray();
    const std::optional<QString> text = Cp932::decode(raw);
    bool encoded = true;
    if (text && !(chartUtf8 && KarteScan::savedAsUtf8(raw))) {
        p.kept = TextLine::read(raw.toByteArray(), *text, end);
    } else if (KarteScan::savedAsUtf8(raw)) {
        p.decodes = false;
        p.utf8 = true;
        p.kept = naosiFromUtf8(raw, end, &encoded);
    } else {
        p.decodes = false;
        p.kept = naosiReadable(raw, end);
    }
    // Its tag and fields as they read.
    const QByteArrayView read = p.kept.bytes;
    p.group = naosiGroupOf(read);
    p.shaped = encoded && p.group >= 0 && read.count('\'') == KarteBlock::FieldCount
        && !KarteText::textAfterLastField(read);
    const auto fields = KarteText::rawFields<KarteBlock::FieldCount>(p.kept.bytes);
    for (int f = 2; f < KarteBlock::FieldCount; ++f)
        if (!fields[size_t(f)].isEmpty())
            p.filled |= quint16(1u << f);
    p.dated = naosiDate(fields[2]);
    return p;
}

// Whether what a line holds may stand at row (counted within its group), by the fields each row
// of a block fills. A line whose fields are empty, or that is written blank, stands anywhere.
bool naosiFits(const NaosiPiece& p, int group, int row)
{
    if (!p.shaped || p.empty())
        return true;
    if (group == 1) {
        if (row == 0)   // disease 2 and the breeding dates
            return !p.hasAny({8, 10, 11, 14, 15});
        if (row == 1)   // texts and switches
            return !p.hasAny({3, 4, 6, 7, 10, 12, 14, 15});
        return !p.hasAny({10, 11, 12, 13, 14, 15});   // the totals
    }
    if (p.hasAny({11, 12, 13, 14, 15}))
        return false;
    if (row == 0)   // date, vital signs, times, veterinarian, call time
        return !p.hasAny({4, 7, 8}) && (!p.has(2) || p.dated);
    if (row >= 9)
        return false;
    // The course text (row 1) or the picture entry (row 8) in field 2; treatment lines and
    // findings in fields 3 to 10.
    return !p.dated && (row == 1 || row == 8 || !p.has(2));
}

// What a line means at row: lines of one meaning (a treatment line in any of the seven rows that
// hold one) may stand at any of those rows; 0 where the line is written blank or is empty.
int naosiMeaning(const NaosiPiece& p, int group, int row)
{
    if (!p.shaped || p.empty())
        return 0;
    if (group == 1)
        return 1 + row;
    if (row >= 1 && row <= SinsatuBlock::TiryoCount && !p.has(2))
        return 20;
    return 10 + row;
}

// The placements of a group's lines in its rows that place the most of them, each in their order
// where what it holds fits (naosiFits).
class NaosiPlacement
{
public:
    NaosiPlacement(const std::vector<const NaosiPiece*>& pieces, int group)
        : pieces(pieces), group(group), m(int(pieces.size())), rows(naosiRowCount(group)),
          most(size_t(m) + 1, std::vector<int>(size_t(rows) + 1, 0)), rest(most)
    {
        for (int i = 1; i <= m; ++i)
            for (int r = 1; r <= rows; ++r)
                most[i][r] = std::max({most[i - 1][r], most[i][r - 1], fits(i - 1, r - 1) ? most[i - 1][r - 1] + 1 : 0});
        for (int i = m - 1; i >= 0; --i)
            for (int r = rows - 1; r >= 0; --r)
                rest[i][r] = std::max({rest[i + 1][r], rest[i][r + 1], fits(i, r) ? rest[i + 1][r + 1] + 1 : 0});
        best = most[m][rows];
    }
    // Whether every such placement places line i, in rows of one meaning (naosiMeaning).
    bool told(int i) const
    {
        std::set<int> meanings;
        for (int r = 0; r <= rows; ++r) {
            if (most[i][r] + rest[i + 1][r] == best)
                return false;   // a placement leaves it out
            if (r < rows && fits(i, r) && most[i][r] + 1 + rest[i + 1][r + 1] == best)
                meanings.insert(naosiMeaning(*pieces[size_t(i)], group, r));
        }
        return meanings.size() == 1;
    }
    // One such placement, each line at its earliest row; -1 for a line it leaves out.
    QList<int> earliest() const
    {
        QList<int> rowOf(m, -1);
        for (int i = 0, r = 0, placed = 0; i < m && r < rows;) {
            if (fits(i, r) && placed + 1 + rest[i + 1][r + 1] == best) {
                rowOf[i] = r;
                ++placed, ++i, ++r;
            } else if (placed + rest[i][r + 1] == best) {
                ++r;
            } else {
                ++i;
            }
        }
        return rowOf;
    }

private:
    const std::vector<const NaosiPiece*>& pieces;
    int group;
    int m;
    int rows;
    // most[i][r]: the most of the first i lines placed in the first r rows; rest[i][r]: of the
    // lines from i on in the rows from r on.
    std::vector<std::vector<int>> most;
    std::vector<std::vector<int>> rest;
    int best = 0;

    bool fits(int i, int r) const { return naosiFits(*pieces[size_t(i)], group, r); }
};

// The rows (within the group) at which the group's lines are written: -1 for a line that is not.
// A group that holds all its lines keeps them in order; the group the file ends in (a chart cut
// short) keeps them from its first row. Otherwise a line is written where every placement of the
// most lines puts it in rows of one meaning, and left out where they disagree (no value goes into
// another box).
QList<int> naosiPlace(const std::vector<const NaosiPiece*>& pieces, int group, bool fileEndsHere)
{
    const int m = int(pieces.size());
    QList<int> rowOf(m, -1);
    if (m == naosiRowCount(group) || (fileEndsHere && m < naosiRowCount(group))) {
        for (int i = 0; i < m; ++i)
            rowOf[i] = i;
        return rowOf;
    }
    const NaosiPlacement placement(pieces, group);
    rowOf = placement.earliest();
    for (int i = 0; i < m; ++i)
        if (!placement.told(i))
            rowOf[i] = -1;
    return rowOf;
}


// One episode of the damaged part as its lines were told apart: its name line and the lines of
// each group, in file order.
struct NaosiPart
{
    int name = -1;
    std::array<std::vector<int>, naosiGroupCount> groups;
    int firstLine = 0;
    int lastGroup = 0;
};

// The lines of the damaged part told apart into episodes. A name line starts an episode, a data
// line after examinations one whose name line is lost; a line whose group goes back within an
// episode (a line of another place, repeated or spliced in) is kept out, as a name line is that
// the episode's next line continues. Lines without a tag are kept out too.
class NaosiParts
{
public:
    explicit NaosiParts(const std::vector<NaosiPiece>& pieces) : pieces(pieces)
    {
        for (int p = 0; p < int(pieces.size()); ++p)
            take(p);
    }
    QList<NaosiPart> parts;
    QList<int> strays;   // pieces that stand in no episode

private:
    const std::vector<NaosiPiece>& pieces;

    int nextTagged(int p) const
    {
        for (int q = p + 1; q < int(pieces.size()); ++q)
            if (pieces[size_t(q)].group >= 0)
                return q;
        return -1;
    }
    // Whether the line after p goes on with the episode being told apart.
    bool continues(int p) const
    {
        const int q = nextTagged(p);
        return q >= 0 && !parts.isEmpty() && parts.constLast().lastGroup > 0 && pieces[size_t(q)].group > 0
            && pieces[size_t(q)].group >= parts.constLast().lastGroup;
    }
    void start(int p)
    {
        NaosiPart part;
        part.firstLine = pieces[size_t(p)].line;
        parts.append(part);
    }
    void take(int p)
    {
        const int group = pieces[size_t(p)].group;
        const bool back = !parts.isEmpty() && group < parts.constLast().lastGroup;
        if (group < 0 || ((group == 0 || back) && continues(p))) {
            strays.append(p);
            return;
        }
        if (parts.isEmpty() || group == 0 || back)
            start(p);
        NaosiPart& part = parts.last();
        if (group == 0)
            part.name = p;
        else
            part.groups[size_t(group)].push_back(p);
        part.lastGroup = group;
    }
};

// Consecutive numbers as runs "a〜b" (or "a"), joined by "、"; numbers given ascending.
template <typename Text>
QString naosiRuns(const QList<int>& numbers, Text&& text)
{
    QStringList runs;
    for (qsizetype i = 0; i < numbers.size();) {
        qsizetype j = i;
        while (j + 1 < numbers.size() && numbers.at(j + 1) == numbers.at(j) + 1)
            ++j;
        runs.append(j == i ? text(numbers.at(i)) : text(numbers.at(i)) + QStringLiteral("〜") + text(numbers.at(j)));
        i = j + 1;
    }
    return runs.join(QStringLiteral("、"));
}

// The parts of an episode that rows hold, as the chart editor names them: "病名・初診日・転帰",
// "[診察-9]〜[診察-20]" for examinations whose rows are all among them, "[診察-1]の1行" for one
// that has only some.
QString naosiPartsOf(const QList<int>& rows)
{
    static const QStringList heads{QStringLiteral("病名・初診日・転帰"), QStringLiteral("第2病名"),
                                   QStringLiteral("稟告・原因"), QStringLiteral("診療費の合計")};
    QStringList parts;
    QList<int> whole;
    for (int r = 0; r < KarteBlock::sinsatuRow(0); ++r)
        if (rows.contains(r))
            parts.append(heads.at(r));
    const auto flush = [&] {
        if (!whole.isEmpty())
            parts.append(naosiRuns(whole, [](int j) { return QStringLiteral("[診察-%1]").arg(j); }));
        whole.clear();
    };
    for (int j = 1; j <= KarteBlock::SinsatuCount; ++j) {
        const int first = KarteBlock::sinsatuRow(j - 1);
        const auto count = std::count_if(rows.begin(), rows.end(),
                                         [first](int r) { return r >= first && r < first + KarteBlock::SinsatuLines; });
        if (count == KarteBlock::SinsatuLines) {
            whole.append(j);
            continue;
        }
        flush();
        if (count > 0)
            parts.append(QStringLiteral("[診察-%1]の%2行").arg(j).arg(count));
    }
    flush();
    return parts.join(QStringLiteral("、"));
}

QString naosiYen(const QString& ryoukin)
{
    return (ryoukin.isEmpty() ? QStringLiteral("0") : ryoukin) + QStringLiteral(" 円");
}

// Builds the mend of a damaged chart: the lines before the damaged part as read, then each
// episode of it as it is kept.
class NaosiBuild
{
public:
    NaosiBuild(const KarteScan& scan, const TensuKeisanProc& keisan, KarteNaosi& out, QList<TextLine>& lines)
        : scan(scan), keisan(keisan), out(out), lines(lines)
    {
    }

    // False where nothing after the header lines is damaged.
    bool run()
    {
        const int from = firstDamagedLine();
        if (from >= scan.lineCount())
            return false;
        for (int i = 0; i < from; ++i)
            lines.append(scannedLine(i));
        const int before = (from - out.headerLineCount) / KarteBlock::LineCount;
        out.soundEpisodes = before;
        kept = before;
        const bool utf8 = naosiSavedAsUtf8(scan);
        for (int i = from; i < scan.lineCount(); ++i)
            pieces.push_back(naosiPiece(scan, i, utf8));
        // What follows the file's last line is no line end of its own where the file was cut
        // there: written elsewhere, the line takes the chart's line break.
        if (!pieces.empty()) {
            pieces.back().kept.end.clear();
            pieces.back().endCut = KarteScan::lastLineCut(scan.lineEnd(scan.lineCount() - 1), scan.lineEnd(0));
        }

        const NaosiParts told(pieces);
        for (const int p : told.strays)
            unplaced(p);
        for (int k = 0; k < told.parts.size(); ++k)
            episode(told.parts.at(k), k == told.parts.size() - 1, before + k);
        std::sort(out.unplacedLines.begin(), out.unplacedLines.end());
        return true;
    }

private:
    const KarteScan& scan;
    const TensuKeisanProc& keisan;
    KarteNaosi& out;
    QList<TextLine>& lines;
    std::vector<NaosiPiece> pieces;
    int kept = 0;   // the episodes written so far

    TextLine scannedLine(int i) const
    {
        const QByteArray raw = scan.rawLine(i).toByteArray();
        return TextLine::read(raw, Cp932::decode(raw).value_or(QString()), scan.lineEnd(i).toByteArray());
    }

    // The line the damaged part starts on: the first line of the first episode that is not whole.
    // Where the header lines do not read and a line before the third has a block line's tag, the
    // header lines are the lines before it.
    int firstDamagedLine()
    {
        out.headerLinesRead = scan.headerLinesRead();
        if (!out.headerLinesRead) {
            for (int i = 0; i < std::min(2, scan.lineCount()); ++i) {
                if (naosiGroupOf(scan.rawLine(i)) >= 0) {
                    out.headerLineCount = i;
                    return i;
                }
            }
        }
        out.headerLineCount = std::min(2, scan.lineCount());
        // The scan takes a block's lines by their tags alone: a line lost and another added within
        // a block leave each tag where it was, and the examination numbers tell them apart.
        for (int k = 0; k < scan.soundBlockCount(); ++k) {
            for (int r = KarteBlock::sinsatuRow(0); r < KarteBlock::LineCount; ++r) {
                const int group = 2 + (r - KarteBlock::sinsatuRow(0)) / KarteBlock::SinsatuLines;
                if (naosiGroupOf(scan.rawLine(KarteScan::blockStart(k) + r)) != group)
                    return KarteScan::blockStart(k);
            }
        }
        return KarteScan::blockStart(scan.soundBlockCount());
    }

    void unplaced(int p)
    {
        const NaosiPiece& piece = pieces[size_t(p)];
        if (!piece.shaped || !piece.empty())
            out.unplacedLines.append(piece.line);
    }

    // Whether the part's 224 lines stand whole in a row in the file, each group holding its own.
    bool whole(const NaosiPart& part) const
    {
        if (part.name < 0)
            return false;
        int line = pieces[size_t(part.name)].line;
        const auto sound = [&](int p) {
            const NaosiPiece& piece = pieces[size_t(p)];
            return piece.line == line++ && piece.shaped && piece.decodes && !piece.endCut;
        };
        if (!sound(part.name))
            return false;
        for (int g = 1; g < naosiGroupCount; ++g) {
            const std::vector<int>& group = part.groups[size_t(g)];
            if (int(group.size()) != naosiRowCount(g) || !std::all_of(group.begin(), group.end(), sound))
                return false;
        }
        return true;
    }

    void episode(const NaosiPart& part, bool last, int place)
    {
        if (whole(part)) {
            lines.append(pieces[size_t(part.name)].kept);
            for (int g = 1; g < naosiGroupCount; ++g)
                for (const int p : part.groups[size_t(g)])
                    lines.append(pieces[size_t(p)].kept);
            ++out.soundEpisodes;
            ++kept;
            return;
        }
        KarteNaosi::Episode e;
        e.place = place;
        e.firstLine = part.name >= 0 ? pieces[size_t(part.name)].line : part.firstLine;
        const NaosiPiece* name = part.name >= 0 ? &pieces[size_t(part.name)] : nullptr;
        if (!name || !name->shaped) {
            out.damaged.append(e);   // left out: nothing tells its key
            return;
        }
        e.name = KarteNameRecord::fromFields(KarteText::fields(name->kept.text, KarteBlock::FieldCount));
        e.block = kept++;
        std::array<const NaosiPiece*, KarteBlock::LineCount> at{};
        at[0] = name;
        for (int g = 1; g < naosiGroupCount; ++g)
            placeGroup(part, g, last && g == part.lastGroup, at);
        write(e, at);
        out.damaged.append(e);
    }

    void placeGroup(const NaosiPart& part, int g, bool fileEndsHere, std::array<const NaosiPiece*, KarteBlock::LineCount>& at)
    {
        std::vector<const NaosiPiece*> group;
        for (const int p : part.groups[size_t(g)])
            group.push_back(&pieces[size_t(p)]);
        const QList<int> rowOf = naosiPlace(group, g, fileEndsHere);
        for (size_t i = 0; i < group.size(); ++i) {
            if (rowOf.at(qsizetype(i)) >= 0)
                at[size_t(naosiFirstRow(g) + rowOf.at(qsizetype(i)))] = group[i];
            else
                unplaced(part.groups[size_t(g)][i]);
        }
    }

    // The episode's 224 lines: each line placed where it stands, the others blank; then its totals
    // computed anew over them.
    void write(KarteNaosi::Episode& e, const std::array<const NaosiPiece*, KarteBlock::LineCount>& at)
    {
        const QStringList blank = KarteBlock().lines();
        QList<TextLine> block;
        for (int r = 0; r < KarteBlock::LineCount; ++r) {
            const NaosiPiece* p = at[size_t(r)];
            if (p && p->shaped) {
                block.append(p->kept);
                if (p->utf8)
                    e.utf8Rows.append(r);
                else if (!p->decodes)
                    e.partRows.append(r);
            } else {
                block.append(TextLine(blank.at(r)));
                e.blankRows.append(r);
            }
        }
        recompute(e, block, at[3] && at[3]->shaped);
        lines += block;
    }

    void recompute(KarteNaosi::Episode& e, QList<TextLine>& block, bool totalsKept) const
    {
        QStringList texts;
        for (const TextLine& line : block)
            texts.append(line.text);
        const KarteEpisode read(KarteBlock::fromLines(texts));
        KarteEpisode computed = read;
        KarteEpisode scratch = read;   // a computation may price the lines: only the totals are written
        computed.setTotals(keisan.run(scratch));
        if (computed.block().row(3) == read.block().row(3))
            return;
        if (totalsKept)
            e.totalsRead = read.data3();
        e.totals = computed.data3();
        block[3] = TextLine(KarteText::makeLine(computed.block().row(3)));
    }
};

} // namespace

std::optional<KarteNaosi> KarteNaosi::of(const KarteScan& scan)
{
    if (scan.ok())
        return std::nullopt;
    return of(scan, TensuKeisanProc::installed());
}


std::optional<KarteNaosi> KarteNaosi::of(const KarteScan& scan, const TensuKeisanProc& keisan)
{
    if (scan.ok() || scan.missing || scan.unreadable || scan.lineCount() < 2)
        return std::nullopt;
    KarteNaosi naosi;
    if (!NaosiBuild(scan, keisan, naosi, naosi.lines_).run())
        return std::nullopt;
    return naosi;
}

QString KarteNaosi::episodeText(const Episode& episode)
{
    if (episode.name)
        return QStringLiteral("%1 番目の病歴（%2）").arg(QString::number(episode.place + 1), KarteFile::keyText(*episode.name));
    return QStringLiteral("%1 番目の病歴（%2 行目から。病名の行が読めません）")
        .arg(QString::number(episode.place + 1), QString::number(episode.firstLine + 1));
}

// One damaged episode is "the damaged episode"; of several each is named.
QString KarteNaosi::subjectText(const Episode& episode) const
{
    return damaged.size() == 1 ? QStringLiteral("壊れた病歴") : episodeText(episode);
}

QString KarteNaosi::blankText() const
{
    QString text;
    for (const Episode& e : damaged) {
        if (!e.kept()) {
            text += QStringLiteral("%1は病名の行が読めないため、カルテから除きます。").arg(subjectText(e));
            continue;
        }
        const int first = KarteScan::blockStart(e.block);
        const auto lineRuns = [first](const QList<int>& rows) {
            return naosiRuns(rows, [first](int r) { return QString::number(first + r + 1); });
        };
        text += QStringLiteral("%1は読める行をその場所に残し、").arg(subjectText(e));
        if (!e.utf8Rows.isEmpty())
            text += QStringLiteral("UTF-8 で保存された行 %1 行（%2 行目: %3）は Shift_JIS（CP932）で書き直し、")
                        .arg(QString::number(e.utf8Rows.size()), lineRuns(e.utf8Rows), naosiPartsOf(e.utf8Rows));
        if (!e.partRows.isEmpty())
            text += QStringLiteral("読めない文字のある行 %1 行（%2 行目: %3）は読める文字だけを残し、")
                        .arg(QString::number(e.partRows.size()), lineRuns(e.partRows), naosiPartsOf(e.partRows));
        if (e.blankRows.isEmpty())
            text += QStringLiteral("空白にする行はありません。");
        else
            text += QStringLiteral("読めない行と足りない行 %1 行（%2 行目: %3）を空白にします。")
                        .arg(QString::number(e.blankRows.size()), lineRuns(e.blankRows), naosiPartsOf(e.blankRows));
    }
    return text + totalsText() + unplacedText();
}

QString KarteNaosi::totalsText() const
{
    QString text;
    for (const Episode& e : damaged) {
        if (!e.totals)
            continue;
        const QString was = e.totalsRead
            ? QStringLiteral("（これまでは料金 %1・B=%2・A=%3）").arg(naosiYen(e.totalsRead->Ryoukin), e.totalsRead->BTotal, e.totalsRead->ATotal)
            : QString();
        text += QStringLiteral("%1の診療費の合計は、残す行から計算し直して料金 %2・B=%3・A=%4 になります%5。")
                    .arg(subjectText(e), naosiYen(e.totals->Ryoukin), e.totals->BTotal, e.totals->ATotal, was);
    }
    return text;
}

QString KarteNaosi::unplacedText() const
{
    if (unplacedLines.isEmpty())
        return QString();
    return QStringLiteral("どの病歴のどこの行か分からない行 %1 行（直す前のファイルの %2 行目）は書きません。")
        .arg(QString::number(unplacedLines.size()),
             naosiRuns(unplacedLines, [](int i) { return QString::number(i + 1); }));
}

QString KarteNaosi::episodesText() const
{
    QStringList out;
    for (const Episode& e : damaged)
        out.append(QStringLiteral("壊れている病歴: ") + episodeText(e));
    if (damaged.isEmpty())
        out.append(QStringLiteral("壊れている病歴はありませんが、どこの行か分からない行があります。"));
    return out.join(QLatin1Char('\n'));
}

QString KarteNaosi::roadText() const
{
    if (!headerLinesRead)
        return episodesText() + QLatin1Char('\n') + KarteFile::headerRepairText()
            + QStringLiteral("そのとき壊れた病歴も直します（読めない行を空白にして書き直し、直す前のファイルは残します）。");
    return episodesText() + QLatin1Char('\n')
        + QStringLiteral("診察歴の「新規診察」か、マスター登録の「個体登録」でこの個体を選んで「登録実行」をクリックすると、"
                         "このカルテを直せます（壊れた病歴の読めない行を空白にして書き直し、直す前のファイルは残します）。");
}

QString KarteNaosi::question(const QString& damage, const QString& localPath, const QString& ending) const
{
    const QString sound = soundEpisodes > 0
        ? QStringLiteral("壊れていない病歴 %1 件はそのまま残ります。").arg(soundEpisodes)
        : QString();
    return QStringLiteral("%1\n%2\nこのカルテを直して書き直します。%3%4\n%5\n%6")
        .arg(damage, episodesText(), sound, blankText(), keptText(localPath),
             ending.isEmpty() ? QStringLiteral("直しますか？") : ending);
}

QString KarteNaosi::keptText(const QString& localPath)
{
    const QFileInfo file(localPath);
    return QStringLiteral("直す前のファイルは、同じフォルダに「%1.nolvari-kept-（日付と時刻）」の名前で残します。\n"
                          "直す前に: バックアップをとっていれば、壊れる前のこのカルテがバックアップのドライブにあるかもしれません。"
                          "ドライブの「BackUp」フォルダー（最後のバックアップ）か、「BackUp.nolvari-previous」フォルダーの中の"
                          "日付のフォルダー（それより前のバックアップ）にある %1 を、%2 にこのカルテの代わりにコピーすると、"
                          "直さずにそのバックアップの時のカルテに戻せます（そのときは「キャンセル」を押してください）。")
        .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
}

QString KarteNaosi::mendedText(const QString& fileName, const QString& kept) const
{
    QStringList what;
    for (const Episode& e : damaged) {
        if (!e.kept())
            what.append(QStringLiteral("%1をカルテから除きました").arg(episodeText(e)));
        else if (!e.blankRows.isEmpty())
            what.append(QStringLiteral("%1の %2 行を空白にしました").arg(episodeText(e), QString::number(e.blankRows.size())));
        else if (!e.partRows.isEmpty())
            what.append(QStringLiteral("%1の読めない文字を除きました").arg(episodeText(e)));
        else if (!e.utf8Rows.isEmpty())
            what.append(QStringLiteral("%1の UTF-8 の行を Shift_JIS（CP932）で書き直しました").arg(episodeText(e)));
        else
            what.append(QStringLiteral("%1を書き直しました").arg(episodeText(e)));
    }
    if (!unplacedLines.isEmpty())
        what.append(QStringLiteral("どこの行か分からない %1 行を書きませんでした").arg(unplacedLines.size()));
    return QStringLiteral("カルテを直しました: %1（%2）。\n直す前のファイルは、同じフォルダに %3 の名前で残しています。")
        .arg(fileName, what.join(QStringLiteral("、")), kept);
}

QString KarteNaosi::keptName(const QString& fileName, const QDateTime& at)
{
    return fileName + QStringLiteral(".nolvari-kept-") + at.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}
