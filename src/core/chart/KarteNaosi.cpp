#include "core/chart/KarteNaosi.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteEpisode.h"
#include "core/chart/KarteFile.h"
#include "core/chart/KarteGyoNaiyou.h"
#include "core/chart/KarteScan.h"
#include "core/chart/KarteText.h"
#include "core/chart/TensuKeisanProc.h"
#include "core/common/Cp932.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <array>
#include <limits>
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
    const int n = KarteText::rawField(line, 1).trimmed().toInt(&number);
    return number && n >= 1 && n <= KarteBlock::SinsatuCount ? 1 + n : -1;
}

// Whether bytes start with the tag of a block line.
bool naosiTagged(QByteArrayView bytes)
{
    return bytes.startsWith("Name'") || bytes.startsWith("Data'") || bytes.startsWith("Sinsatu'");
}

// Whether bytes are one whole block line: its tag, 16 fields, nothing after the last, and no zero
// byte (what a disk that lost a sector leaves: no chart holds one).
bool naosiWhole(QByteArrayView bytes)
{
    return naosiGroupOf(bytes) >= 0 && bytes.count('\'') == KarteBlock::FieldCount
        && !KarteText::textAfterLastField(bytes) && !bytes.contains('\0');
}

// Where a block line ends that another follows on the same line (its line end lost): after its
// 16th field, where a tag starts; -1 where none does.
qsizetype naosiJoinEnd(QByteArrayView raw)
{
    if (!naosiTagged(raw))
        return -1;
    qsizetype at = -1;
    for (int n = 0; n < KarteBlock::FieldCount; ++n) {
        at = raw.indexOf('\'', at + 1);
        if (at < 0)
            return -1;
    }
    return naosiTagged(raw.sliced(at + 1)) ? at + 1 : -1;
}

// A line after the header lines as the mend takes it.
struct NaosiPiece
{
    int line = 0;
    int group = -1;
    bool shaped = false;   // a whole block line (naosiWhole)
    bool decodes = true;
    bool utf8 = false;     // saved as UTF-8: read so, and written in the code page where it can be
    bool endCut = false;   // the file's last line, its line end cut off: its episode is not whole
    TextLine kept;         // what is written of it: the line as read, or its characters that read
    KarteGyoNaiyou content;   // what its fields hold

    bool empty() const { return content.empty(); }
    // What no block line is: cut, joined with part of another, or bytes without a tag.
    bool junk() const { return !shaped; }
    bool has(int field) const { return content.has(field); }
    bool dated() const { return content.dated; }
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

// An examination line's number field written as the program writes number: the tag and the
// field before it are ASCII, so the bytes and the text change alike. The field's bytes as they
// stand are compared, blanks around the number too ("1 " is no "1").
void naosiNumberAsWritten(TextLine& line, int number)
{
    const QByteArray written = QByteArray::number(number);
    const qsizetype open = line.bytes.indexOf('\'');
    const qsizetype close = line.bytes.indexOf('\'', open + 1);
    const qsizetype textClose = line.text.indexOf(u'\'', open + 1);
    if (open < 0 || close < 0 || textClose < 0 || line.text.indexOf(u'\'') != open
        || QByteArrayView(line.bytes).sliced(open + 1, close - open - 1) == written)
        return;
    line.bytes.replace(open + 1, close - open - 1, written);
    line.text.replace(open + 1, textClose - open - 1, QString::fromLatin1(written));
}

NaosiPiece naosiPiece(QByteArrayView raw, const QByteArray& end, int line, bool chartUtf8)
{
    NaosiPiece p;
    p.line = line;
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
    // Its tag and fields as they read; an examination number spelled otherwise than the program
    // writes it ("01", " 1", "+1") is written as the program does.
    p.group = naosiGroupOf(p.kept.bytes);
    if (p.group >= 2)
        naosiNumberAsWritten(p.kept, p.group - 1);
    const QByteArrayView read = p.kept.bytes;
    p.shaped = encoded && naosiWhole(read);
    p.content = KarteGyoNaiyou::of(p.kept.bytes);
    return p;
}

// A line of the file as read: its bytes, its line end and its file line (0-based).
struct NaosiRaw
{
    QByteArray bytes;
    QByteArray end;
    int line = 0;
};

// The lines of the damaged part as the mend takes them: a line split in two (a line end written
// into it) is the one line its halves make; a line that holds two block lines (a line end lost) is
// the two lines; a line that repeats a header line is that line, written once.
std::vector<NaosiPiece> naosiPieces(const std::vector<NaosiRaw>& raws, const QList<QByteArrayView>& header,
                                    bool chartUtf8)
{
    std::vector<NaosiPiece> out;
    for (size_t i = 0; i < raws.size(); ++i) {
        const int line = raws[i].line;
        QByteArray raw = raws[i].bytes;
        QByteArray end = raws[i].end;
        if (header.contains(QByteArrayView(raw)))
            continue;
        if (!naosiWhole(raw) && i + 1 < raws.size() && naosiWhole(raw + raws[i + 1].bytes)) {
            ++i;
            raw += raws[i].bytes;
            end = raws[i].end;
        }
        QByteArrayView rest = raw;
        for (qsizetype cut = naosiJoinEnd(rest); cut >= 0; cut = naosiJoinEnd(rest)) {
            out.push_back(naosiPiece(rest.first(cut), QByteArray(), line, chartUtf8));
            rest = rest.sliced(cut);
        }
        out.push_back(naosiPiece(rest, end, line, chartUtf8));
    }
    return out;
}

// Whether what a line holds may stand at row (counted within its group), by the fields each row
// of a block fills (KarteGyoNaiyou::fits, the readers' rule). A line written blank stands anywhere.
bool naosiFits(const NaosiPiece& p, int group, int row)
{
    return !p.shaped || p.content.fits(group, row);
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

// A date written "y.m.d" as a number that orders dates; nothing where the field holds none, or
// a part of it is empty (".." where no date was picked).
std::optional<int> naosiDay(QByteArrayView field)
{
    if (!KarteGyoNaiyou::date(field) || field == "-")
        return std::nullopt;
    int day = 0;
    int part = 0;
    bool digits = false;
    for (const char c : field) {
        if (c == '.') {
            if (!digits)
                return std::nullopt;
            day = day * 100 + part;
            part = 0;
            digits = false;
        } else {
            part = part * 10 + (c - '0');
            digits = true;
            if (part > 9999)
                return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    return day * 100 + part;
}

// An episode's dates as its name line tells them: from its first examination (field 5) to the
// later of its last examination (field 6) and its outcome (field 7). The last examination skips
// a closing 治癒 visit (the editor counts none), so where no outcome date is written a visit whose
// course starts with 治癒 may come after it. The years carry no era letter: an episode whose first
// examination falls in Heisei 30 or 31 before the era changed may run into Reiwa, whose years
// start again at 1 (Reiwa 1 is Heisei 31): such a date is read 30 years on.
class NaosiDates
{
public:
    explicit NaosiDates(QByteArrayView nameLine)
        : first(naosiDay(KarteText::rawField(nameLine, 5))),
          last(onScale(naosiDay(KarteText::rawField(nameLine, 6)))),
          outcome(onScale(naosiDay(KarteText::rawField(nameLine, 7))))
    {
    }

    // Whether a visit of that date (y.m.d as naosiDay gives it) falls within the episode; chiyu:
    // the visit's course starts with 治癒.
    bool holds(int day, bool chiyu) const
    {
        const int d = *onScale(day);
        if (first && d < *first)
            return false;
        if (outcome)
            return d <= std::max(*outcome, last.value_or(*outcome));
        return !last || d <= *last || chiyu;
    }

private:
    static constexpr int heiseiLastDay = 31'04'30;   // Heisei 31.4.30; Reiwa 1.5.1 follows
    static constexpr int eraYears = 30;               // Reiwa 1 is Heisei 31

    std::optional<int> first;
    std::optional<int> last;
    std::optional<int> outcome;

    std::optional<int> onScale(std::optional<int> day) const
    {
        if (!day || !first || *day >= *first || *first > heiseiLastDay || *first < 30'00'00)
            return day;
        const int shifted = *day + eraYears * 10000;
        return shifted > heiseiLastDay ? shifted : *day;
    }
};

// The placement of a group's lines in its rows that costs least, each line in file order at a row
// where what it holds fits (naosiFits). A row is left blank where its line was lost; a line is left
// out where the group holds one too many: a repeat of a line before it costs least, then bytes that
// are no whole line, then an empty line, a line that holds something and repeats none the most. An
// empty line counts for nothing when the placements are compared: it is written the same in any
// row.
class NaosiPlacement
{
public:
    // A placement's cost. 64 bits: no count of lines a file can hold adds up to the sentinel.
    using Cost = qint64;

    NaosiPlacement(const std::vector<const NaosiPiece*>& pieces, int group)
        : pieces(pieces), group(group), m(int(pieces.size())), rows(naosiRowCount(group)),
          head(size_t(m) + 1, std::vector<Cost>(size_t(rows) + 1, unreachable)), tail(head), repeats(size_t(m), false)
    {
        QSet<QByteArray> seen;
        for (int i = 0; i < m; ++i) {
            const NaosiPiece& p = *pieces[size_t(i)];
            if (!p.shaped || p.empty())
                continue;
            repeats[size_t(i)] = seen.contains(p.kept.bytes);
            seen.insert(p.kept.bytes);
        }
        head[0][0] = 0;
        for (int i = 0; i <= m; ++i)
            for (int r = 0; r <= rows; ++r) {
                Cost& h = head[size_t(i)][size_t(r)];
                if (i > 0 && r > 0 && fits(i - 1, r - 1))
                    h = std::min(h, head[size_t(i - 1)][size_t(r - 1)]);
                if (r > 0)
                    h = std::min(h, head[size_t(i)][size_t(r - 1)] + lostCost);
                if (i > 0)
                    h = std::min(h, head[size_t(i - 1)][size_t(r)] + dropCost(i - 1));
            }
        tail[size_t(m)][size_t(rows)] = 0;
        for (int i = m; i >= 0; --i)
            for (int r = rows; r >= 0; --r) {
                Cost& t = tail[size_t(i)][size_t(r)];
                if (i < m && r < rows && fits(i, r))
                    t = std::min(t, tail[size_t(i + 1)][size_t(r + 1)]);
                if (r < rows)
                    t = std::min(t, tail[size_t(i)][size_t(r + 1)] + lostCost);
                if (i < m)
                    t = std::min(t, tail[size_t(i + 1)][size_t(r)] + dropCost(i));
            }
        best = tail[0][0];
    }

    // The row of each line; repeated for a repeat left out (its twin is written), -1 for any other
    // line left out (one whose place is not told is left out where it would stand).
    static constexpr int repeated = -2;
    QList<int> rowsOf() const
    {
        QList<int> rowOf(m, -1);
        Cost cost = 0;
        for (int i = 0, r = 0; i < m || r < rows;) {
            if (i < m && r < rows && fits(i, r) && cost + tail[size_t(i + 1)][size_t(r + 1)] == best) {
                rowOf[i] = told(i) ? r : -1;
                ++i, ++r;
            } else if (i < m && cost + dropCost(i) + tail[size_t(i + 1)][size_t(r)] == best) {
                cost += dropCost(i);
                rowOf[i] = repeat(i) ? repeated : -1;
                ++i;
            } else {
                cost += lostCost;
                ++r;
            }
        }
        return rowOf;
    }
    // Whether a line that holds something repeats the bytes of one before it.
    bool repeat(int i) const { return repeats[size_t(i)]; }

private:
    static constexpr Cost unreachable = std::numeric_limits<Cost>::max() / 4;
    static constexpr Cost lostCost = 6;
    static constexpr Cost repeatCost = 4;
    static constexpr Cost junkCost = 5;
    static constexpr Cost spareCost = 6;
    static constexpr Cost strayCost = 120;

    const std::vector<const NaosiPiece*>& pieces;
    int group;
    int m;
    int rows;
    // head[i][r]: the least cost of the first i lines in the first r rows; tail[i][r]: of the
    // lines from i on in the rows from r on.
    std::vector<std::vector<Cost>> head;
    std::vector<std::vector<Cost>> tail;
    std::vector<bool> repeats;
    Cost best = 0;

    bool fits(int i, int r) const { return naosiFits(*pieces[size_t(i)], group, r); }
    Cost dropCost(int i) const
    {
        const NaosiPiece& p = *pieces[size_t(i)];
        if (!p.shaped)
            return junkCost;
        if (p.empty())
            return spareCost;
        return repeat(i) ? repeatCost : strayCost;
    }
    // Whether every cheapest placement puts a line that holds something in rows of one meaning
    // (naosiMeaning), and none leaves it out unless it repeats a line before it.
    bool told(int i) const
    {
        const NaosiPiece& p = *pieces[size_t(i)];
        if (!p.shaped || p.empty())
            return true;
        std::set<int> meanings;
        for (int r = 0; r <= rows; ++r) {
            const Cost before = head[size_t(i)][size_t(r)];
            if (r < rows && fits(i, r) && before + tail[size_t(i + 1)][size_t(r + 1)] == best)
                meanings.insert(naosiMeaning(p, group, r));
            if (!repeat(i) && before + dropCost(i) + tail[size_t(i + 1)][size_t(r)] == best)
                return false;
        }
        return meanings.size() == 1;
    }
};

// Whether a line may stay at row of its group where it stands in the file, as every reader takes
// it: an examination's line where it stands at that row (KarteGyoNaiyou::standsAt); a line written
// blank anywhere.
bool naosiStands(const NaosiPiece& p, int group, int row)
{
    return !p.shaped || group < 2 || p.content.standsAt(row);
}

// Whether an examination's lines are all there, each a whole line, and one of them does not stand
// at the row where it stands in the file: lines moved within their examination (a date line after
// a treatment line).
bool naosiShuffled(const std::vector<const NaosiPiece*>& pieces, int group)
{
    if (group < 2 || int(pieces.size()) != naosiRowCount(group))
        return false;
    bool moved = false;
    for (int i = 0; i < int(pieces.size()); ++i) {
        if (!pieces[size_t(i)]->shaped)
            return false;
        moved = moved || !naosiStands(*pieces[size_t(i)], group, i);
    }
    return moved;
}

// The rows of a shuffled examination's lines (naosiShuffled): the placement that moves the fewest
// lines, a line staying where it stands at its row, each line moved to a row where what it holds
// fits; a line that fits no row left is left out (-1). Of as few moves, a line without a picture
// entry goes to a treatment row before the findings row (the editor writes a picture entry, "0"
// for none, with every findings line), then the earlier row is taken.
QList<int> naosiUnshuffled(const std::vector<const NaosiPiece*>& pieces, int group)
{
    const int n = int(pieces.size());
    const int masks = 1 << n;
    constexpr int moveCost = 10;
    constexpr int leftOutCost = 100 * moveCost;
    constexpr int unreached = std::numeric_limits<int>::max() / 2;
    // best[i][mask]: the least cost of the lines from i on in the rows not in mask; choice: the
    // row line i takes there (-1: left out).
    std::vector<std::vector<int>> best(size_t(n) + 1, std::vector<int>(size_t(masks), unreached));
    std::vector<std::vector<int>> choice(size_t(n), std::vector<int>(size_t(masks), -1));
    std::fill(best[size_t(n)].begin(), best[size_t(n)].end(), 0);
    for (int i = n - 1; i >= 0; --i) {
        const NaosiPiece& p = *pieces[size_t(i)];
        for (int mask = 0; mask < masks; ++mask) {
            int& b = best[size_t(i)][size_t(mask)];
            b = leftOutCost + best[size_t(i + 1)][size_t(mask)];
            for (int r = 0; r < n; ++r) {
                if (mask & (1 << r))
                    continue;
                const bool stays = r == i && naosiStands(p, group, r);
                if (!stays && !naosiFits(p, group, r))
                    continue;
                const int moved = stays ? 0 : moveCost + (r == SinsatuBlock::TiryoCount + 1 && !p.has(2) ? 1 : 0);
                const int cost = moved + best[size_t(i + 1)][size_t(mask | (1 << r))];
                if (cost < b) {
                    b = cost;
                    choice[size_t(i)][size_t(mask)] = r;
                }
            }
        }
    }
    QList<int> rowOf(n, -1);
    for (int i = 0, mask = 0; i < n; ++i) {
        rowOf[i] = choice[size_t(i)][size_t(mask)];
        if (rowOf[i] >= 0)
            mask |= 1 << rowOf[i];
    }
    return rowOf;
}

// The rows (within the group) at which the group's lines are written: -1 for a line that is not.
// The group the file ends in (a chart cut short) keeps its lines from its first row; any other is
// placed by NaosiPlacement.
QList<int> naosiPlace(const std::vector<const NaosiPiece*>& pieces, int group, bool fileEndsHere)
{
    const int m = int(pieces.size());
    if (fileEndsHere && m < naosiRowCount(group)) {
        // A line that does not stand at its row there is left out: no reader would take it.
        QList<int> rowOf(m);
        for (int i = 0; i < m; ++i)
            rowOf[i] = naosiStands(*pieces[size_t(i)], group, i) ? i : -1;
        return rowOf;
    }
    if (naosiShuffled(pieces, group))
        return naosiUnshuffled(pieces, group);
    return NaosiPlacement(pieces, group).rowsOf();
}

// One episode of the damaged part as its lines were told apart: its name line and the lines of
// each group, in file order.
struct NaosiPart
{
    int name = -1;
    std::array<std::vector<int>, naosiGroupCount> groups;
    int firstLine = 0;
    int lastGroup = 0;
    int lastAdded = 0;       // the group of the line added last
    QSet<QByteArray> held;   // the bytes of its block lines (which name their group)
    std::vector<int> odd;    // lines whose number is not that of the lines around them
};

// The lines of the damaged part told apart into episodes, each line by what it says it is. A name
// line starts an episode (one that repeats the name line before it byte for byte is that line);
// each block line belongs to the episode it follows, where its group does not go back there or it
// repeats a line of that group (a run of lines written twice); a line whose group goes back and
// repeats none starts an episode whose name line is lost. After a hole (bytes that are no block
// line: a sector lost, read as zeros or written twice) the lines up to the next name line are the
// episode's before it only where what they hold tells so: but for repeats of its lines, their
// groups go on from where it stood and their examination dates fall within its dates, and, where
// any holds something, one of them has a date or repeats a line it holds; else whose they are is
// not told.
class NaosiParts
{
public:
    // soundBefore: the lines of the whole episode before the damaged part, where there is one.
    NaosiParts(const std::vector<NaosiPiece>& pieces, const QSet<QByteArray>& soundBefore)
        : pieces(pieces), soundBefore(soundBefore), odd(pieces.size(), false)
    {
        markOdd();
        for (int p = 0; p < int(pieces.size()); ++p)
            take(p);
        settle();
        for (int k = 0; k < parts.size(); ++k)
            if (joinBeforeName(k) && k > 0 && parts.at(k - 1).name < 0 && empty(parts.at(k - 1)))
                parts.removeAt(--k);
    }
    QList<NaosiPart> parts;
    QList<int> untold;   // lines after a hole whose episode is not told
    QList<int> holes;    // bytes that are no block line and stand in no group

private:
    const std::vector<NaosiPiece>& pieces;
    const QSet<QByteArray>& soundBefore;
    std::vector<int> pending;   // the lines after a hole, until the next name line
    bool afterHole = false;
    std::vector<bool> odd;
    QSet<int> strays;   // lines out of place with no episode before them (in untold)

    // A block line whose group lies outside the groups of the block lines either side of it, where
    // those go on in order (the next name line ends the groups), is one line out of place: a byte
    // of its number changed, the line moved, or another examination's line written over it. It is
    // that line alone: it neither starts an episode nor moves the episode's lines after it. The
    // first line's neighbour before it is the last line of the whole episode before, where there is
    // one. A neighbour that is no whole line but keeps its tag and number (a hole in its middle)
    // stands for a line of the group they name; one without a tag tells nothing.
    void markOdd()
    {
        const int n = int(pieces.size());
        for (int p = 0; p < n; ++p) {
            const NaosiPiece& q = piece(p);
            if (q.junk() || q.group <= 0 || (p == 0 ? soundBefore.isEmpty() : piece(p - 1).group < 0))
                continue;
            const int before = p == 0 ? naosiGroupCount - 1 : piece(p - 1).group;
            int after = naosiGroupCount;
            if (p + 1 < n) {
                if (piece(p + 1).group < 0)
                    continue;
                if (piece(p + 1).group > 0)
                    after = piece(p + 1).group;
            }
            odd[size_t(p)] = before <= after && (q.group < before || q.group > after);
        }
    }

    const NaosiPiece& piece(int p) const { return pieces[size_t(p)]; }

    // Whether the examination line p belongs to has a course that starts with 治癒 (a closing
    // visit): a line of its examination near it, within the lines one examination holds, that
    // holds no date and whose first field starts so.
    bool chiyu(int p) const
    {
        static const QByteArray word = Cp932::encode(u"治癒").value_or(QByteArray());
        const int group = piece(p).group;
        const int from = std::max(0, p - KarteBlock::SinsatuLines);
        const int to = std::min(int(pieces.size()), p + KarteBlock::SinsatuLines);
        for (int q = from; q < to; ++q)
            if (piece(q).group == group && piece(q).shaped && !piece(q).dated()
                && KarteText::rawField(piece(q).kept.bytes, 2).startsWith(word))
                return true;
        return false;
    }

    void start(int p)
    {
        NaosiPart part;
        part.firstLine = piece(p).line;
        parts.append(part);
    }
    void add(int p)
    {
        NaosiPart& part = parts.last();
        const int group = piece(p).group;
        part.groups[size_t(group)].push_back(p);
        part.lastGroup = std::max(part.lastGroup, group);
        part.lastAdded = group;
        part.held.insert(piece(p).kept.bytes);
    }
    bool repeatsName(int p) const
    {
        return piece(p).shaped && !parts.isEmpty() && parts.constLast().name >= 0
            && piece(parts.constLast().name).kept.bytes == piece(p).kept.bytes;
    }
    bool repeatsGroup(int p) const { return parts.constLast().held.contains(piece(p).kept.bytes); }
    // Whether a line repeats one of the episode before (the previous part, or the whole episode
    // before the damaged part).
    bool repeatsBefore(int p) const
    {
        const QSet<QByteArray>& before = parts.size() >= 2 ? parts.at(parts.size() - 2).held : soundBefore;
        return before.contains(piece(p).kept.bytes);
    }
    // Where a line goes back to group, the lines of the episode in later groups that repeat the
    // episode before it are a run written twice across their border, whose second copy stands after
    // the name line: they are left out (their first copy is written), where that leaves no later
    // group. False where lines of later groups remain.
    bool forgetTail(int group)
    {
        NaosiPart& part = parts.last();
        if (part.name < 0)
            return false;
        for (int g = group + 1; g < naosiGroupCount; ++g)
            for (const int q : part.groups[size_t(g)])
                if (!repeatsBefore(q))
                    return false;
        part.held.clear();
        part.lastGroup = 0;
        for (int g = 0; g < naosiGroupCount; ++g) {
            if (g > group)
                part.groups[size_t(g)].clear();
            for (const int q : part.groups[size_t(g)]) {
                part.held.insert(piece(q).kept.bytes);
                part.lastGroup = g;
            }
        }
        return true;
    }
    // A hole's bytes stay a row of the group they name where that goes on from where the episode
    // stood (written blank); else they stand nowhere.
    void hole(int p)
    {
        if (piece(p).group > 0 && !parts.isEmpty() && piece(p).group >= parts.constLast().lastGroup)
            add(p);
        else
            holes.append(p);
    }
    void take(int p)
    {
        if (piece(p).group == 0) {
            if (repeatsName(p))
                return;
            settle();
            start(p);
            parts.last().name = p;
            return;
        }
        if (afterHole) {
            pending.push_back(p);
            return;
        }
        if (odd[size_t(p)] && !parts.isEmpty() && parts.constLast().name >= 0) {
            parts.last().odd.push_back(p);
            return;
        }
        // A line out of place after the whole episode before the damaged part has no episode to
        // go into: it is left out and named.
        if (odd[size_t(p)] && parts.isEmpty()) {
            untold.append(p);
            strays.insert(p);
            return;
        }
        if (piece(p).junk()) {
            hole(p);
            afterHole = true;
            return;
        }
        // A line that repeats one of the whole episode before the damaged part, where no episode
        // of the part has started, is a line or run of it written twice: its twin is written.
        if (parts.isEmpty() && soundBefore.contains(piece(p).kept.bytes))
            return;
        if (parts.isEmpty()) {
            start(p);
        } else if (outside(p)) {
            const std::vector<int> given = handOver();
            start(given.empty() ? p : given.front());
            for (const int q : given)
                add(q);
        } else if (goesBack(p)) {
            start(p);
        }
        add(p);
    }
    static bool empty(const NaosiPart& part)
    {
        return part.odd.empty()
            && std::all_of(part.groups.begin(), part.groups.end(), [](const std::vector<int>& g) { return g.empty(); });
    }
    // A name line moved down past its episode's first lines leaves them before it: lines out of
    // place in the episode before (or with none before them), or an episode whose name line is
    // gone. The lines that run up to the name line of part k are its own where their groups go
    // on in file order into its first group, with room there, and their dates fall within its
    // dates: they are taken from where they stood and put first in its groups. Whether any were.
    bool joinBeforeName(int k)
    {
        NaosiPart& next = parts[k];
        if (next.name < 0 || !piece(next.name).shaped)
            return false;
        NaosiPart* before = k > 0 ? &parts[k - 1] : nullptr;
        QSet<int> own;   // the lines of the episode before whose name line is gone
        if (before && before->name < 0)
            for (const std::vector<int>& g : before->groups)
                for (const int q : g)
                    own.insert(q);
        const auto loose = [&](int q) {
            if (!before)
                return strays.contains(q);
            if (before->name < 0)
                return own.contains(q);
            return std::find(before->odd.begin(), before->odd.end(), q) != before->odd.end();
        };
        // No more lines than a block holds are its first lines.
        int from = next.name;
        while (from > 0 && next.name - from < KarteBlock::LineCount && loose(from - 1))
            --from;
        if (from == next.name || !fitsBefore(from, next))
            return false;
        std::array<std::vector<int>, naosiGroupCount> groups;
        for (int q = from; q < next.name; ++q) {
            groups[size_t(piece(q).group)].push_back(q);
            next.held.insert(piece(q).kept.bytes);
            strays.remove(q);
            untold.removeOne(q);
            if (before) {
                std::erase(before->odd, q);
                for (std::vector<int>& g : before->groups)
                    std::erase(g, q);
            }
        }
        for (int g = 1; g < naosiGroupCount; ++g)
            next.groups[size_t(g)].insert(next.groups[size_t(g)].begin(), groups[size_t(g)].begin(), groups[size_t(g)].end());
        return true;
    }
    // Whether the lines from..(the name line of next) may be the first lines of next: whole block
    // lines in groups that go on in order into its first group with room there, dated within its
    // dates.
    bool fitsBefore(int from, const NaosiPart& next) const
    {
        int first = 1;
        while (first < naosiGroupCount && next.groups[size_t(first)].empty())
            ++first;
        if (first == naosiGroupCount)
            return false;
        const NaosiDates dates(piece(next.name).kept.bytes);
        int group = 1;
        int count = 0;
        for (int q = from; q < next.name; ++q) {
            const NaosiPiece& line = piece(q);
            if (line.junk() || line.group < group || line.group > first
                || (line.group > group && count > naosiRowCount(group)))
                return false;
            count = line.group == group ? count + 1 : 1;
            group = line.group;
            const std::optional<int> day = group >= 2 ? naosiDay(KarteText::rawField(line.kept.bytes, 2)) : std::nullopt;
            if (day && !dates.holds(*day, chiyu(q)))
                return false;
        }
        return count + (group == first ? int(next.groups[size_t(first)].size()) : 0) <= naosiRowCount(group);
    }
    // Whether line p goes back to a group before the episode's last and repeats no line of it: it
    // starts another episode, whose name line is lost. Not where the episode's name line reads and
    // p is an examination's line that goes on with the examination of the line before it, or of
    // an examination the episode holds no line of (two examinations swapped whole: each line
    // stands where its number names), or where it repeats a run written twice (forgetTail).
    bool goesBack(int p)
    {
        const NaosiPart& part = parts.constLast();
        const int group = piece(p).group;
        if (group >= part.lastGroup || repeatsGroup(p))
            return false;
        if (group >= 2 && part.name >= 0 && (group == part.lastAdded || part.groups[size_t(group)].empty()))
            return false;
        return !forgetTail(group);
    }
    // The first of a group's lines from which on they stand in its rows in file order, each at a
    // row where what it holds fits (a course line after the course row fits none); 0 where all
    // do. Each line from the last back takes the last row left where it fits. Empty lines, bytes
    // that are no line and repeats stand anywhere.
    size_t inOrderFrom(const std::vector<int>& lines, int group) const
    {
        QSet<QByteArray> seen;
        int row = naosiRowCount(group);
        for (size_t i = lines.size(); i-- > 0;) {
            const NaosiPiece& q = piece(lines[i]);
            if (q.junk() || q.empty() || seen.contains(q.kept.bytes))
                continue;
            seen.insert(q.kept.bytes);
            do
                --row;
            while (row >= 0 && !naosiFits(q, group, row));
            if (row < 0)
                return i + 1;
        }
        return 0;
    }
    // Where a visit dated outside the episode follows (outside()), whole lines gone before it may
    // have joined the examination the episode's lines end in with the same examination of the
    // episode that follows: its lines then do not stand in order (a second course line, a date
    // line after its lines). From the first line on from which they do, they are the following
    // episode's, given to it (returned); never the episode's before.
    std::vector<int> handOver()
    {
        NaosiPart& part = parts.last();
        const int group = part.lastGroup;
        std::vector<int>& lines = part.groups[size_t(group)];
        const size_t from = group < 2 ? 0 : inOrderFrom(lines, group);
        if (from == 0)
            return {};
        std::vector<int> given(lines.begin() + std::ptrdiff_t(from), lines.end());
        lines.erase(lines.begin() + std::ptrdiff_t(from), lines.end());
        part.held.clear();
        for (const std::vector<int>& g : part.groups)
            for (const int q : g)
                part.held.insert(piece(q).kept.bytes);
        return given;
    }
    // Whether line p is an examination's line dated outside the dates of the episode it would
    // join (whose name line reads), repeating no line of it or of the episode before: another
    // episode's, whose name line is gone (whole lines lost, or a hole).
    bool outside(int p) const
    {
        const NaosiPiece& q = piece(p);
        if (q.junk() || q.group < 2 || parts.isEmpty() || parts.constLast().name < 0
            || !piece(parts.constLast().name).shaped || repeatsGroup(p) || repeatsBefore(p))
            return false;
        const std::optional<int> day = naosiDay(KarteText::rawField(q.kept.bytes, 2));
        return day && !NaosiDates(piece(parts.constLast().name).kept.bytes).holds(*day, chiyu(p));
    }
    // The lines after a hole go to the episode before it, or whose they are is not told; from a
    // line dated outside its dates on (outside()), or where no episode stands before the hole, they
    // are another episode's, whose name line the hole took, and are taken as lines without a hole.
    void settle()
    {
        while (!pending.empty()) {
            std::vector<int> lines;
            lines.swap(pending);
            afterHole = false;
            const auto other = parts.isEmpty() ? lines.begin()
                                               : std::find_if(lines.begin(), lines.end(), [this](int p) { return outside(p); });
            pending.assign(lines.begin(), other);
            settleTold();
            for (auto it = other; it != lines.end(); ++it)
                take(*it);
        }
        afterHole = false;
    }
    void settleTold()
    {
        const bool theirs = told();
        // The group of the next line that repeats nothing of the episode before: a repeat of it
        // that would go back from there is part of a run written twice, and left out.
        std::vector<int> nextGroup(pending.size() + 1, 0);
        for (size_t i = pending.size(); i-- > 0;) {
            const NaosiPiece& q = piece(pending[i]);
            nextGroup[i] = q.junk() || odd[size_t(pending[i])] || repeatsBefore(pending[i]) ? nextGroup[i + 1] : q.group;
        }
        for (size_t i = 0; i < pending.size(); ++i) {
            const int p = pending[i];
            if (piece(p).junk())
                hole(p);
            else if (!theirs)
                untold.append(p);
            else if (odd[size_t(p)])
                parts.last().odd.push_back(p);
            else if (!repeatsBefore(p) || nextGroup[i] == 0 || piece(p).group <= nextGroup[i])
                add(p);
        }
        pending.clear();
        afterHole = false;
    }
    bool told() const
    {
        if (pending.empty())
            return true;
        if (parts.isEmpty() || parts.constLast().name < 0 || !piece(parts.constLast().name).shaped)
            return false;
        const NaosiDates dates(piece(parts.constLast().name).kept.bytes);
        int group = parts.constLast().lastGroup;
        bool dated = false;
        bool filled = false;
        for (const int p : pending) {
            const NaosiPiece& q = piece(p);
            if (q.junk() || odd[size_t(p)] || repeatsBefore(p))
                continue;
            if (parts.constLast().held.contains(q.kept.bytes)) {
                // A repeat of a line the episode holds (a sector written twice) tells the bytes
                // after the hole are its own; its group tells nothing.
                dated = dated || !q.empty();
                continue;
            }
            if (q.group < group)
                return false;
            group = q.group;
            filled = filled || !q.empty();
            const std::optional<int> day = q.group >= 2 ? naosiDay(KarteText::rawField(q.kept.bytes, 2)) : std::nullopt;
            if (!day)
                continue;
            if (!dates.holds(*day, chiyu(p)))
                return false;
            dated = true;
        }
        return dated || !filled;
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
        int from = firstDamagedLine();
        if (from >= scan.lineCount())
            return false;
        std::vector<NaosiRaw> raws;
        const QList<QByteArrayView> header = headerLines(from, raws);
        for (int i = from; i < scan.lineCount(); ++i)
            raws.push_back({scan.rawLine(i).toByteArray(), scan.lineEnd(i).toByteArray(), i});
        const int before = (from - out.headerLineCount) / KarteBlock::LineCount;
        out.soundEpisodes = before;
        kept = before;
        pieces = naosiPieces(raws, header, naosiSavedAsUtf8(scan));
        // What follows the file's last line is no line end of its own where the file was cut
        // there: written elsewhere, the line takes the chart's line break.
        if (!pieces.empty()) {
            pieces.back().kept.end.clear();
            pieces.back().endCut = KarteScan::lastLineCut(scan.lineEnd(scan.lineCount() - 1), scan.lineEnd(0));
        }

        QSet<QByteArray> soundBefore;
        for (int i = std::max(out.headerLineCount, from - KarteBlock::LineCount); i < from; ++i)
            soundBefore.insert(scan.rawLine(i).toByteArray());
        const NaosiParts told(pieces, soundBefore);
        for (const int p : told.untold)
            unplaced(p);
        for (const int p : told.holes)
            out.unreadLines.append(pieces[size_t(p)].line);
        for (int k = 0; k < told.parts.size(); ++k)
            episode(told.parts.at(k), k == told.parts.size() - 1, before + k);
        for (QList<int>* list : {&out.unplacedLines, &out.unreadLines}) {
            std::sort(list->begin(), list->end());
            list->erase(std::unique(list->begin(), list->end()), list->end());
        }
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

    // The lines before the damaged part, written as read, and the header lines among them, which a
    // line after them that repeats one does not add to (a farmer or an animal line written twice).
    // Where the farmer line stands twice before a line with no block line's tag, that line is the
    // animal line; where the animal line holds a name line after its fields (its line end lost),
    // that name line is the damaged part's first line (in raws).
    QList<QByteArrayView> headerLines(int& from, std::vector<NaosiRaw>& raws)
    {
        for (int i = 0; i < from; ++i)
            lines.append(scannedLine(i));
        if (out.headerLineCount < 2)
            return {};
        if (from == 2 && scan.lineCount() > 2 && scan.rawLine(1) == scan.rawLine(0) && !naosiTagged(scan.rawLine(2))) {
            lines[1] = scannedLine(2);
            ++from;
            return {scan.rawLine(0), scan.rawLine(2)};
        }
        const QByteArrayView animal = scan.rawLine(1);
        const qsizetype name = animal.indexOf("'Name'");
        if (from == 2 && name >= 0) {
            const QByteArray bytes = animal.first(name + 1).toByteArray();
            lines[1] = TextLine::read(bytes, Cp932::decode(bytes).value_or(QString()), scan.lineEnd(0).toByteArray());
            raws.push_back({animal.sliced(name + 1).toByteArray(), scan.lineEnd(1).toByteArray(), 1});
            return {scan.rawLine(0), animal.first(name + 1)};
        }
        return {scan.rawLine(0), scan.rawLine(1)};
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
        if (!piece.shaped)
            out.unreadLines.append(piece.line);
        else if (!piece.empty())
            out.unplacedLines.append(piece.line);
    }

    // Whether the part's 224 lines stand whole in a row in the file, each group holding its own and
    // each line standing at its row as every reader takes it.
    bool whole(const NaosiPart& part) const
    {
        if (part.name < 0 || !part.odd.empty())
            return false;
        int line = pieces[size_t(part.name)].line;
        int row = 0;   // within its group
        int g = 0;
        const auto sound = [&](int p) {
            const NaosiPiece& piece = pieces[size_t(p)];
            return piece.line == line++ && piece.shaped && piece.decodes && !piece.endCut && naosiStands(piece, g, row++);
        };
        if (!sound(part.name))
            return false;
        for (g = 1; g < naosiGroupCount; ++g) {
            const std::vector<int>& group = part.groups[size_t(g)];
            row = 0;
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
            // Left out: nothing tells its key. The lines that read and hold something are named.
            for (int g = 1; g < naosiGroupCount; ++g)
                for (const int p : part.groups[size_t(g)])
                    if (pieces[size_t(p)].shaped && !pieces[size_t(p)].empty())
                        e.leftLines.append(pieces[size_t(p)].line);
            std::sort(e.leftLines.begin(), e.leftLines.end());
            out.damaged.append(e);
            return;
        }
        e.name = KarteNameRecord::fromFields(KarteText::fields(name->kept.text, KarteBlock::FieldCount));
        e.block = kept++;
        std::array<const NaosiPiece*, KarteBlock::LineCount> at{};
        at[0] = name;
        for (int g = 1; g < naosiGroupCount; ++g)
            placeGroup(part, g, last && g == part.lastGroup, at);
        for (const int p : part.odd)
            placeOdd(p, at);
        write(e, at);
        out.damaged.append(e);
    }

    void placeGroup(const NaosiPart& part, int g, bool fileEndsHere, std::array<const NaosiPiece*, KarteBlock::LineCount>& at)
    {
        std::vector<const NaosiPiece*> group;
        for (const int p : part.groups[size_t(g)])
            group.push_back(&pieces[size_t(p)]);
        const QList<int> rowOf = naosiPlace(group, g, fileEndsHere);
        const auto twinWritten = [&](size_t i) {
            for (size_t j = 0; j < group.size(); ++j)
                if (rowOf.at(qsizetype(j)) >= 0 && group[j]->kept.bytes == group[i]->kept.bytes)
                    return true;
            return false;
        };
        for (size_t i = 0; i < group.size(); ++i) {
            if (rowOf.at(qsizetype(i)) >= 0)
                at[size_t(naosiFirstRow(g) + rowOf.at(qsizetype(i)))] = group[i];
            else if (rowOf.at(qsizetype(i)) != NaosiPlacement::repeated || !twinWritten(i))
                unplaced(part.groups[size_t(g)][i]);
        }
    }

    // A line out of place stands at the first row of its group that no line holds and where what
    // it holds fits; a repeat of a line written there is that line; else it is left out and named.
    // It never takes the row of another line, which would then be lost without a word.
    void placeOdd(int p, std::array<const NaosiPiece*, KarteBlock::LineCount>& at)
    {
        const NaosiPiece& piece = pieces[size_t(p)];
        const int first = naosiFirstRow(piece.group);
        for (int r = 0; r < naosiRowCount(piece.group); ++r)
            if (const NaosiPiece* there = at[size_t(first + r)]; there && there->shaped && there->kept.bytes == piece.kept.bytes)
                return;
        for (int r = 0; r < naosiRowCount(piece.group); ++r) {
            const NaosiPiece*& there = at[size_t(first + r)];
            if (!there && naosiFits(piece, piece.group, r)) {
                there = &piece;
                return;
            }
        }
        unplaced(p);
    }

    // The episode's 224 lines: each line placed where it stands, the others blank; then its totals
    // computed anew over them.
    void write(KarteNaosi::Episode& e, const std::array<const NaosiPiece*, KarteBlock::LineCount>& at)
    {
        static const QStringList blank = KarteBlock().lines();   // a new block's lines, the same for every episode
        QList<TextLine> block;
        for (int r = 0; r < KarteBlock::LineCount; ++r) {
            const NaosiPiece* p = at[size_t(r)];
            if (p && p->shaped) {
                block.append(p->kept);
                // A line end of another kind than the chart's (a line break a sector's bytes
                // left) takes the chart's.
                if (TextFile::lineBreakOf(p->kept.end) != TextFile::lineBreakOf(scan.lineEnd(0)))
                    block.last().end.clear();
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
        // A computation may price the treatment lines: of the episode computed only its totals line
        // is written.
        KarteEpisode computed(KarteBlock::fromLines(texts));
        const QStringList read = computed.block().row(3);
        const KarteData3Record totalsRead = computed.data3();
        computed.setTotals(keisan.run(computed));
        if (computed.block().row(3) == read)
            return;
        if (totalsKept)
            e.totalsRead = totalsRead;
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
            text += QStringLiteral("%1は病名の行が読めないため、カルテから除きます").arg(subjectText(e));
            if (!e.leftLines.isEmpty())
                text += QStringLiteral("（読める行 %1 行: 直す前のファイルの %2 行目）")
                            .arg(QString::number(e.leftLines.size()), naosiRuns(e.leftLines, [](int i) { return QString::number(i + 1); }));
            text += QStringLiteral("。");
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
    const auto fileLines = [](const QList<int>& lines) {
        return naosiRuns(lines, [](int i) { return QString::number(i + 1); });
    };
    QString text;
    if (!unplacedLines.isEmpty())
        text += QStringLiteral("どの病歴のどこの行か分からない行 %1 行（直す前のファイルの %2 行目）は書きません。")
                    .arg(QString::number(unplacedLines.size()), fileLines(unplacedLines));
    if (!unreadLines.isEmpty())
        text += QStringLiteral("病歴の行として読めない行 %1 行（直す前のファイルの %2 行目）は書きません。")
                    .arg(QString::number(unreadLines.size()), fileLines(unreadLines));
    return text;
}

QString KarteNaosi::episodesText() const
{
    QStringList out;
    for (const Episode& e : damaged)
        out.append(QStringLiteral("壊れている病歴: ") + episodeText(e));
    if (damaged.isEmpty())
        out.append(QStringLiteral("壊れている病歴はありませんが、どこの行か分からない行か、読めない行があります。"));
    return out.join(QLatin1Char('\n'));
}

QString KarteNaosi::soundText() const
{
    if (soundEpisodes == 0)
        return QString();
    return QStringLiteral("壊れていない病歴 %1 件はそのまま残ります。").arg(soundEpisodes);
}

QString KarteNaosi::roadText() const
{
    if (!headerLinesRead)
        return episodesText() + QLatin1Char('\n') + KarteFile::headerRepairText()
            + QStringLiteral("そのとき壊れた病歴も直します（読めない行を空白にして書き直し、直す前のファイルは残します）。")
            + soundText();
    return episodesText() + QLatin1Char('\n')
        + QStringLiteral("診察歴の「新規診察」か、マスター登録の「個体登録」でこの個体を選んで「登録実行」をクリックすると、"
                         "このカルテを直せます（壊れた病歴の読めない行を空白にして書き直し、直す前のファイルは残します）。")
        + soundText();
}

QString KarteNaosi::question(const QString& damage, const QString& localPath, const QString& ending) const
{
    return QStringLiteral("%1\n%2\nこのカルテを直して書き直します。%3%4\n%5\n%6")
        .arg(damage, episodesText(), soundText(), blankText(), keptText(localPath),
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
    if (!unreadLines.isEmpty())
        what.append(QStringLiteral("読めない %1 行を書きませんでした").arg(unreadLines.size()));
    return QStringLiteral("カルテを直しました: %1（%2）。\n直す前のファイルは、同じフォルダに %3 の名前で残しています。")
        .arg(fileName, what.join(QStringLiteral("、")), kept);
}

QString KarteNaosi::keptName(const QString& fileName, const QDateTime& at)
{
    return fileName + keptPart() + at.toString(keptTimeForm());
}

QString KarteNaosi::keptOf(const QString& name)
{
    const qsizetype part = name.lastIndexOf(keptPart());
    if (part <= 0)
        return QString();
    const QString time = name.sliced(part + keptPart().size());
    return time.size() == keptTimeForm().size() && QDateTime::fromString(time, keptTimeForm()).isValid()
               ? name.left(part)
               : QString();
}
