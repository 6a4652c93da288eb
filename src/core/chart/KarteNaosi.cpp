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
#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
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

// The group of a block's row.
int naosiGroupOfRow(int row)
{
    return row == 0 ? 0 : row < KarteBlock::sinsatuRow(0) ? 1 : 2 + (row - KarteBlock::sinsatuRow(0)) / KarteBlock::SinsatuLines;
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

// Whether what a line holds may stand at row (counted within its group) as every reader takes it:
// an examination's line by the fields a window shows (KarteGyoNaiyou::standsAt: the course row
// takes any text, a date too), a data line by the fields its row fills. A line written blank
// stands anywhere.
bool naosiAllowed(const NaosiPiece& p, int group, int row)
{
    if (!p.shaped)
        return true;
    return group >= 2 ? p.content.standsAt(row) : p.content.fits(group, row);
}

// Whether a line stands at row as the editor writes what it holds (KarteGyoNaiyou::fits; the
// editor writes a picture entry, "0" for none, with the findings): of two placements that keep as
// much and move as few, the mend takes the one where more lines do so.
bool naosiUsual(const NaosiPiece& p, int group, int row)
{
    if (!p.shaped)
        return true;
    if (group >= 2 && row == SinsatuBlock::TiryoCount + 1 && !p.has(2))
        return false;
    return p.content.fits(group, row);
}

// What a line means at row: lines of one meaning (a treatment line in any of the seven rows that
// hold one) may stand at any of those rows.
int naosiMeaning(const NaosiPiece& p, int group, int row)
{
    if (group == 1)
        return 1 + row;
    if (row >= 1 && row <= SinsatuBlock::TiryoCount && !p.has(2))
        return 20;
    return 10 + row;
}

// The rows of one group's lines in an episode. The lines that go on in order in the file hold the
// group's rows, each its own (an empty line and a line with bytes that do not read hold one too,
// whatever it held); a line out of place takes only a row they leave free, where its tag and
// number put it. A line that holds something goes to a row where what it holds may stand
// (naosiAllowed), and costs nothing where it stands there: at the row its place among the
// group's lines names, counted from the first of them or, where a line was lost or added before
// it, from the last. The placement keeps as many of those lines as it can, moves the fewest, and
// then puts the most where the editor writes what they hold (naosiUsual): no rule of what a row
// usually holds moves a line that stands at its row. A line whose place the placements that cost
// least do not agree on is left out (and named); a repeat of a line written is that line. The
// group the file ends in (a chart cut short) keeps its lines where they stand from its first row.
class NaosiPlacement
{
public:
    // Of a line: its row, or left out (the build names what it holds where that is not written).
    static constexpr int leftOut = -1;
    using Cost = int;

    // lines: the group's lines that go on in order, in file order; odd: its lines out of place;
    // copies: how many times the chart holds each line's bytes where it goes on in order.
    NaosiPlacement(const std::vector<const NaosiPiece*>& lines, const std::vector<const NaosiPiece*>& odd, int group,
                   bool fileEndsHere, const QHash<QByteArray, int>& copies)
        : rowOf(lines.size() + odd.size(), leftOut), group(group), rows(naosiRowCount(group))
    {
        const int n = int(lines.size());
        if (fileEndsHere && n < rows) {
            for (int i = 0; i < n; ++i)
                rowOf[size_t(i)] = naosiAllowed(*lines[size_t(i)], group, i) ? i : leftOut;
            return;
        }
        if (odd.empty() && n == rows && std::all_of(lines.begin(), lines.end(), [&, i = 0](const NaosiPiece* p) mutable {
                return p->shaped && naosiAllowed(*p, group, i++);
            })) {
            for (int i = 0; i < n; ++i)
                rowOf[size_t(i)] = i;
            return;
        }
        gather(lines, odd, copies);
        assign();
        holdRows();
    }

    std::vector<int> rowOf;   // of each line: lines, then odd

private:
    static constexpr Cost unreachable = std::numeric_limits<Cost>::max() / 4;
    static constexpr Cost moveCost = 10;          // a line put at another row than where it stands
    static constexpr Cost unusualCost = 1;        // a line where the editor writes none such
    static constexpr Cost displacedCost = 8;      // an empty line that cannot stand where it stands
    static constexpr Cost repeatLeftCost = 5;     // a line the chart holds elsewhere, left out
    static constexpr Cost leftCost = 1000;        // any other line left out
    static constexpr int maxItems = 48;           // more distinct lines than that in a group are left out

    // One distinct line that holds something, with the rows where its copies that go on in order
    // stand.
    struct Item
    {
        const NaosiPiece* piece = nullptr;
        size_t first = 0;          // its first copy (in rowOf)
        bool inOrder = false;      // a copy goes on in order
        quint16 standing = 0;      // bit r: a copy stands at row r
        bool elsewhere = false;    // the chart holds its bytes elsewhere
    };
    struct Holder
    {
        size_t at = 0;             // in rowOf
        quint16 standing = 0;
    };

    int group;
    int rows;
    std::vector<Item> items;
    std::vector<Holder> holders;   // empty lines and bytes that do not read, among the lines in order
    int maxUsed = 0;               // rows the lines that hold something may take
    quint16 used = 0;

    void gather(const std::vector<const NaosiPiece*>& lines, const std::vector<const NaosiPiece*>& odd,
                const QHash<QByteArray, int>& copies)
    {
        const int n = int(lines.size());
        QHash<QByteArray, size_t> itemOf;
        QHash<QByteArray, int> here;
        const auto add = [&](const NaosiPiece* p, size_t at, quint16 standing, bool inOrder) {
            if (!p->shaped || p->empty()) {
                if (inOrder)
                    holders.push_back({at, standing});
                return;
            }
            if (inOrder)
                ++here[p->kept.bytes];
            const auto found = itemOf.constFind(p->kept.bytes);
            if (found != itemOf.cend()) {
                items[*found].standing |= standing;
                items[*found].inOrder = items[*found].inOrder || inOrder;
                return;
            }
            if (int(items.size()) == maxItems)
                return;
            itemOf.insert(p->kept.bytes, items.size());
            items.push_back({p, at, inOrder, standing, false});
        };
        for (int i = 0; i < n; ++i) {
            quint16 standing = 0;
            for (const int r : {i, rows - n + i})
                if (r >= 0 && r < rows)
                    standing |= quint16(1u << r);
            add(lines[size_t(i)], size_t(i), standing, true);
        }
        // The lines of an examination moved whole stand in its rows as they stand among themselves.
        const int m = int(odd.size());
        for (int j = 0; j < m; ++j) {
            quint16 standing = 0;
            for (const int r : {j, rows - m + j})
                if (n == 0 && r >= 0 && r < rows)
                    standing |= quint16(1u << r);
            add(odd[size_t(j)], size_t(n + j), standing, false);
        }
        int inOrder = 0;
        int elsewhere = 0;
        for (Item& item : items) {
            item.elsewhere = copies.value(item.piece->kept.bytes) > here.value(item.piece->kept.bytes);
            inOrder += item.inOrder ? 1 : 0;
            elsewhere += item.inOrder && item.elsewhere ? 1 : 0;
        }
        // Where the group holds more lines in order than rows, a line the chart holds in order
        // elsewhere is the one too many before an empty line is: the empty lines keep their rows.
        const int tooMany = std::min(std::max(0, n - rows), elsewhere);
        maxUsed = rows - std::min(int(holders.size()), std::max(0, rows - inOrder + tooMany));
    }

    bool allowed(const Item& item, int r) const
    {
        return naosiAllowed(*item.piece, group, r) || (group == 1 && (item.standing >> r) & 1);
    }
    Cost placeCost(const Item& item, int r) const
    {
        if (!allowed(item, r))
            return unreachable;
        return ((item.standing >> r) & 1 ? 0 : moveCost) + (naosiUsual(*item.piece, group, r) ? 0 : unusualCost);
    }
    Cost leaveCost(const Item& item) const { return item.elsewhere ? repeatLeftCost : leftCost; }

    // What the lines that hold something taking the rows of mask cost the empty lines and lines
    // that do not read, which then cannot stand where they stand: a line moved to another's row
    // swaps with it before it takes a row an empty line stands at.
    Cost displaced(size_t mask) const
    {
        Cost cost = 0;
        for (const Holder& h : holders)
            if (h.standing != 0 && (h.standing & ~quint16(mask)) == 0)
                cost += displacedCost;
        return cost;
    }

    // The placement of the lines that hold something that costs least; where those that cost least
    // disagree on a line's place, it is left out.
    void assign()
    {
        const size_t k = items.size();
        const size_t masks = size_t(1) << rows;
        const auto fitsIn = [this](size_t mask) { return std::popcount(mask) <= maxUsed; };
        // ahead[i][mask]: the least cost of items i on with the rows of mask taken; behind[i][mask]:
        // of the items before i, taking exactly the rows of mask.
        std::vector<std::vector<Cost>> ahead(k + 1, std::vector<Cost>(masks, unreachable));
        std::vector<std::vector<Cost>> behind(k + 1, std::vector<Cost>(masks, unreachable));
        for (size_t mask = 0; mask < masks; ++mask)
            if (fitsIn(mask))
                ahead[k][mask] = displaced(mask);
        for (size_t i = k; i-- > 0;) {
            for (size_t mask = 0; mask < masks; ++mask) {
                if (!fitsIn(mask))
                    continue;
                Cost best = leaveCost(items[i]) + ahead[i + 1][mask];
                for (int r = 0; r < rows; ++r)
                    if (!((mask >> r) & 1))
                        best = std::min(best, placeCost(items[i], r) + ahead[i + 1][mask | (size_t(1) << r)]);
                ahead[i][mask] = std::min(best, unreachable);
            }
        }
        behind[0][0] = 0;
        for (size_t i = 0; i < k; ++i) {
            for (size_t mask = 0; mask < masks; ++mask) {
                const Cost here = behind[i][mask];
                if (here >= unreachable)
                    continue;
                behind[i + 1][mask] = std::min(behind[i + 1][mask], here + leaveCost(items[i]));
                for (int r = 0; r < rows; ++r) {
                    const size_t next = mask | (size_t(1) << r);
                    if (!((mask >> r) & 1) && fitsIn(next))
                        behind[i + 1][next] = std::min(behind[i + 1][next], here + placeCost(items[i], r));
                }
            }
        }
        const Cost best = ahead[0][0];
        // One placement that costs least, each line at the first row that keeps the cost least.
        std::vector<int> chosen(k, leftOut);
        size_t mask = 0;
        for (size_t i = 0; i < k; ++i) {
            const Cost before = behind[i][mask];
            for (int r = 0; r < rows && chosen[i] == leftOut; ++r)
                if (!((mask >> r) & 1) && before + placeCost(items[i], r) + ahead[i + 1][mask | (size_t(1) << r)] == best)
                    chosen[i] = r;
            if (chosen[i] != leftOut)
                mask |= size_t(1) << chosen[i];
        }
        for (size_t i = 0; i < k; ++i) {
            if (chosen[i] == leftOut || !told(i, best, ahead, behind))
                continue;
            rowOf[items[i].first] = chosen[i];
            used |= quint16(1u << chosen[i]);
        }
    }

    // Whether every placement that costs least puts item i in rows of one meaning, and none leaves
    // it out.
    bool told(size_t i, Cost best, const std::vector<std::vector<Cost>>& ahead, const std::vector<std::vector<Cost>>& behind) const
    {
        int meaning = 0;
        for (size_t mask = 0; mask < ahead[i].size(); ++mask) {
            const Cost before = behind[i][mask];
            if (before >= unreachable)
                continue;
            if (before + leaveCost(items[i]) + ahead[i + 1][mask] == best)
                return false;
            for (int r = 0; r < rows; ++r) {
                if ((mask >> r) & 1 || before + placeCost(items[i], r) + ahead[i + 1][mask | (size_t(1) << r)] != best)
                    continue;
                const int m = naosiMeaning(*items[i].piece, group, r);
                if (meaning != 0 && meaning != m)
                    return false;
                meaning = m;
            }
        }
        return true;
    }

    // The empty lines and lines that do not read, in order, each at the row where it stands where
    // that is left, else at the first row left: they hold the rows the lines out of place do not
    // take.
    void holdRows()
    {
        for (const Holder& h : holders) {
            int row = -1;
            for (int r = 0; r < rows && row < 0; ++r)
                if ((h.standing >> r) & 1 && !((used >> r) & 1))
                    row = r;
            for (int r = 0; r < rows && row < 0; ++r)
                if (!((used >> r) & 1))
                    row = r;
            if (row < 0)
                continue;
            rowOf[h.at] = row;
            used |= quint16(1u << row);
        }
    }
};

// One episode of the damaged part as its lines were told apart: its name line, the lines of each
// group that go on in order, and its lines out of place.
struct NaosiPart
{
    int name = -1;           // its name line; -1 where none stands for it
    bool before = false;     // the lines before the damaged part's first episode (after the whole episode before it, if any)
    int firstLine = 0;       // the file line its first line stands on
    std::array<std::vector<int>, naosiGroupCount> groups;
    std::vector<int> odd;    // lines whose group is out of order where they stand, in file order
    std::vector<int> loose;  // lines with no group (a number that does not read), in file order
};

// The lines of the damaged part told apart into episodes by what the lines say: an episode is a
// name line and the lines after it whose groups go on in order (the data lines, then examinations
// 1 to 20). The telling that costs least is taken, by these costs: a line out of its group's order
// where it stands costs itself (its line, whatever else that moves), a repeat of a line before it
// nothing, a name line out of place more; a group no line stands for costs a little (lines lost,
// or moved elsewhere), and an episode whose name line is gone the most: so the lines of another
// examination or episode moved, pasted or written twice into an episode are that many lines out
// of place, and no episode is told that the lines do not hold. A name line out of place names the
// episode that starts after it with no name line (a name line moved up), and an episode that
// starts without one takes the name line that follows its first lines (moved down). After bytes
// that are no line and may have held many (a sector lost or read as zeros), nothing is counted for
// the lines they may have held. No date, and nothing a row usually holds, tells an episode apart.
class NaosiParts
{
public:
    // before: the lines of the whole episodes before the damaged part; prior: the lines of the file
    // right before it (the header lines, and the last line of a whole episode before it).
    NaosiParts(const std::vector<NaosiPiece>& pieces, const QSet<QByteArray>& before, const QList<QByteArrayView>& prior)
        : pieces(pieces), n(int(pieces.size())), prior(prior), repeat(size_t(n), false), copied(size_t(n), false),
          twins(size_t(n), false), seams(size_t(n), false), holeBefore(size_t(n), false)
    {
        mark(before);
        stop = wholeTail();
        tell();
        settle();
        appendTail();
    }
    QList<NaosiPart> parts;   // the first: the lines before any episode of the damaged part
    std::vector<int> untold;  // lines whose episode is not told (after bytes that may have held many lines)

    // Whether a line with bytes that do not read may have held many lines (no line end of its own
    // where its bytes stand: a sector lost, read as zeros or written twice): not one line whose
    // bytes were changed, of 16 fields, or with a few bytes read as zeros in its middle.
    static bool spansLines(const NaosiPiece& p)
    {
        if (p.shaped)
            return false;
        const QByteArrayView bytes = p.kept.bytes;
        const auto quotes = bytes.count('\'');
        const auto zeros = bytes.count('\0');
        if (quotes == KarteBlock::FieldCount && !KarteText::textAfterLastField(bytes))
            return false;
        return !(zeros > 0 && zeros <= KarteBlock::FieldCount && quotes <= KarteBlock::FieldCount
                 && quotes + zeros >= KarteBlock::FieldCount);
    }

private:
    using Cost = qint64;
    static constexpr Cost unreachable = std::numeric_limits<Cost>::max() / 4;
    static constexpr Cost oddCost = 4;          // a line that holds something out of place
    static constexpr Cost oddEmptyCost = 2;     // an empty line or bytes that do not read out of place
    static constexpr Cost oddNameCost = 64;     // a name line out of place
    static constexpr Cost lostCost = 2;         // a row no line stands for (lost, or moved elsewhere)
    static constexpr Cost namelessCost = 256;   // an episode whose name line is gone
    static constexpr Cost namelessAfterHoleCost = 8;   // the same, after bytes that may have held it
    static constexpr Cost pendingCost = 4;      // an episode named by a name line out of place before it
    static constexpr Cost lateNameCost = 1;     // an episode named by a name line after its first lines, for each group they reach
    static constexpr Cost prune = 320;          // a telling costing that much more than the best is dropped
    static constexpr int nearby = 48;           // the lines back a run written again is looked for (a sector holds fewer)
    // The groups of an episode: 0 after its name line, 1 to 21 those of its lines; and one more for
    // the lines before the damaged part's first episode, which go on in no order.
    static constexpr int outside = naosiGroupCount;
    static constexpr int counts = KarteBlock::SinsatuLines + 1;
    // A state: the group the episode stands in and how many of its rows its lines in order took
    // there, whether it has no name line (1; 2: it starts after bytes that may have held it), and
    // whether a name line out of place stands in it that the next episode may take.
    static constexpr int states = (outside + 1) * counts * 3 * 2;
    enum Step : quint8 { InOrder, Odd, Open, Named, OddName, LateName, Loose };
    struct Back
    {
        quint16 state;
        quint16 from;
        Step step;
    };

    const std::vector<NaosiPiece>& pieces;
    int n;
    QList<QByteArrayView> prior;
    std::vector<bool> repeat;       // a line that holds something repeats one before it, or a line is copied
    std::vector<bool> copied;       // a line of a run written again right after itself
    std::vector<bool> twins;        // a name line the chart holds twice
    std::vector<bool> seams;        // where a run written again starts (seam)
    std::vector<bool> holeBefore;   // bytes that may have held many lines stand right before it
    int stop = 0;                   // where the whole episodes after the damaged lines start (n: none)
    int head = 0;                   // the lines in order the telling starts after (orderedHead)
    std::vector<Back> backs;        // the steps to each state reached at each line
    std::vector<int> backFrom;      // where the steps of each line start in backs

    static int stateOf(int group, int count, int nameless, bool pending)
    {
        return ((group * counts + count) * 3 + nameless) * 2 + (pending ? 1 : 0);
    }
    static int groupOf(int state) { return state / (6 * counts); }
    static int countOf(int state) { return state / 6 % counts; }
    static int namelessIn(int state) { return state / 2 % 3; }
    static bool pendingOf(int state) { return state % 2 == 1; }

    // The rows lost from the count-th row of each group (0: the name line) to each group after it
    // (naosiGroupCount: the episode's end), reckoned once: the telling asks it of every state at
    // every line. The lines before an episode (outside) lose none.
    static constexpr int lostWidth = naosiGroupCount + 1;
    using LostRows = std::array<Cost, (outside + 1) * counts * lostWidth>;
    static const LostRows& lostRows()
    {
        static const LostRows table = [] {
            std::array<int, naosiGroupCount + 1> before{};   // the rows of the groups 1 to g - 1
            for (int g = 2; g <= naosiGroupCount; ++g)
                before[size_t(g)] = before[size_t(g - 1)] + naosiRowCount(g - 1);
            LostRows rows{};
            for (int group = 0; group < outside; ++group) {
                for (int count = 0; count < counts; ++count) {
                    const int rest = group == 0 ? 0 : naosiRowCount(group) - count;
                    for (int to = 1; to < lostWidth; ++to)
                        rows[size_t((group * counts + count) * lostWidth + to)]
                            = lostCost * (rest + std::max(0, before[size_t(to)] - before[size_t(group + 1)]));
                }
            }
            return rows;
        }();
        return table;
    }
    // The rows lost from where state stands to each group: none where bytes that may have held them
    // stand before the line (hole).
    const Cost* lostFrom(int state, bool hole) const
    {
        static const std::array<Cost, lostWidth> none{};
        return hole ? none.data() : lostRows().data() + size_t(state / 6) * lostWidth;
    }

    const NaosiPiece& piece(int p) const { return pieces[size_t(p)]; }

    void mark(const QSet<QByteArray>& before)
    {
        QSet<QByteArray> seen = before;
        QHash<QByteArray, int> names;
        for (const NaosiPiece& q : pieces)
            if (q.group == 0 && q.shaped)
                names[q.kept.bytes] += before.contains(q.kept.bytes) ? 2 : 1;
        bool hole = false;
        for (int p = 0; p < n; ++p) {
            const NaosiPiece& q = piece(p);
            holeBefore[size_t(p)] = hole;
            if (q.shaped && !q.empty()) {
                repeat[size_t(p)] = seen.contains(q.kept.bytes);
                seen.insert(q.kept.bytes);
            }
            twins[size_t(p)] = q.group == 0 && q.shaped && names.value(q.kept.bytes) >= 2;
            if (spansLines(q))
                hole = true;
            else if (q.group >= 0)
                hole = false;
        }
        markRuns();
    }

    // A run of lines written again right after itself (or after bytes that are no line: a sector
    // written twice) repeats it, its empty lines too: from each line whose bytes differ from the
    // line's before it, each distance back (up to nearby) at which a line of the same bytes stands
    // is followed both ways while the lines there match; a run with lines of more than one kind
    // is a repeat. An empty line alone never is: an examination's empty lines are alike.
    void markRuns()
    {
        const auto same = [this](int a, int b) { return piece(a).kept.bytes == piece(b).kept.bytes; };
        QHash<QByteArray, std::vector<int>> recent;
        for (int p = 0; p < n; ++p) {
            std::vector<int>& at = recent[piece(p).kept.bytes];
            std::erase_if(at, [p](int q) { return p - q > nearby; });
            if (p > 0 && !same(p, p - 1) && !copied[size_t(p)]) {
                for (const int q : at) {
                    const int d = p - q;
                    int from = p;
                    while (from - 1 - d >= 0 && same(from - 1, from - 1 - d))
                        --from;
                    int to = p + 1;
                    while (to < n && same(to, to - d))
                        ++to;
                    bool kinds = false;
                    for (int r = from + 1; r < to && !kinds; ++r)
                        kinds = !same(r, r - 1);
                    if (!kinds)
                        continue;
                    for (int r = from; r < to; ++r)
                        repeat[size_t(r)] = copied[size_t(r)] = true;
                    markSeam(from - 1, from - 1 - d, to);
                    break;
                }
            }
            at.push_back(p);
        }
    }

    // The line before a run written again (a sector written twice) is the seam where the copy
    // starts: the head of the line after the run (before) joined with the tail of the line the copy
    // starts in (after the run's first copy). Both stand whole elsewhere, so the seam is no line,
    // even where it has the fields of one. Where the copy starts before the damaged part (a sector
    // written twice from the file's start), its first line is one of the lines right before it.
    void markSeam(int p, int tailOf, int headOf)
    {
        if (p < 0 || headOf >= n || copied[size_t(p)])
            return;
        const QList<QByteArrayView> tails = tailOf >= 0 ? QList<QByteArrayView>{piece(tailOf).kept.bytes} : prior;
        const QByteArrayView seam = piece(p).kept.bytes;
        const QByteArrayView head = piece(headOf).kept.bytes;
        if (seam == head || tails.contains(seam))
            return;
        for (qsizetype k = 1; k < seam.size(); ++k) {
            if (k > head.size() || seam[k - 1] != head[k - 1])
                return;
            for (const QByteArrayView tail : tails) {
                if (tail.endsWith(seam.sliced(k))) {
                    seams[size_t(p)] = true;
                    return;
                }
            }
        }
    }

    // What a line out of place costs, or a line in order in a group whose rows are taken.
    Cost oddCostOf(int p) const
    {
        const NaosiPiece& q = piece(p);
        if (repeat[size_t(p)])
            return 0;
        return !q.shaped || q.empty() ? oddEmptyCost : oddCost;
    }
    // The rows lost from the count-th row of group (the one an episode stands in; 0: its name
    // line) to group to, which line p stands for: none where bytes that may have held them stand
    // before p.
    Cost lost(int group, int count, int to, int p) const
    {
        return lostFrom(stateOf(group, count, 0, false), p < n && holeBefore[size_t(p)])[to];
    }
    // The rows an episode lost after the count-th row of group where line p (n: the file's end)
    // starts another.
    Cost endOf(int group, int count, int p) const { return lost(group, count, naosiGroupCount, p); }
    // The rows an episode whose first line p stands for group to lost before it.
    Cost startOf(int to, int p) const { return lost(0, 0, to, p); }
    static Cost namelessCostOf(bool afterHole) { return afterHole ? namelessAfterHoleCost : namelessCost; }

    // Where the whole episodes at the file's end start, as whole as those before the damaged part:
    // each 224 lines in a row, every line whole, of its row's group and standing at its row. A
    // line written again, a seam, bytes that may have held lines and a name line the chart holds
    // twice leave the episode they stand in (and those before it) to the telling. Every line
    // after the damaged lines is told as its own episode's then, and the telling, which costs
    // about a hundred states a line, runs over the damaged lines alone.
    int wholeTail() const
    {
        int at = n;
        while (at - KarteBlock::LineCount >= 0 && wholeAt(at - KarteBlock::LineCount))
            at -= KarteBlock::LineCount;
        return at;
    }
    bool wholeAt(int s) const
    {
        if (twins[size_t(s)])
            return false;
        for (int r = 0; r < KarteBlock::LineCount; ++r)
            if (!standsAt(s + r, r, piece(s).line + r))
                return false;
        return true;
    }
    // Whether piece p stands at row of its episode as a whole episode's line does: on file line
    // line, whole, of the row's group and standing at the row, no line written again, seam or line
    // after bytes that may have held lines.
    bool standsAt(int p, int row, int line) const
    {
        const NaosiPiece& q = piece(p);
        const int g = naosiGroupOfRow(row);
        return q.line == line && q.group == g && q.shaped && q.decodes && !q.endCut && !copied[size_t(p)] && !seams[size_t(p)]
            && !holeBefore[size_t(p)] && (g < 2 || naosiAllowed(q, g, row - naosiFirstRow(g)));
    }

    // The damaged part's first lines that stand in order from its first episode's name line on, as
    // a whole episode's lines do (standsAt), up to the first that repeats a line before it (which
    // may be the one of the two out of place). The telling takes them in order, as it would: each
    // of them out of place costs more than none, and it starts with their episode's state.
    int orderedHead() const
    {
        if (stop == 0 || twins[0])
            return 0;
        int r = 0;
        while (r < std::min(stop, int(KarteBlock::LineCount)) && standsAt(r, r, piece(0).line + r) && !repeat[size_t(r)])
            ++r;
        return r;
    }
    // Where the lines that close the told lines in order start: from the last of them back, each
    // standing at its row counted from its episode's last row as a whole episode's line does, up to
    // the first that repeats a line before it, and no name line (stop: none). The telling takes
    // each of them after the first in order alone: any of them out of place, or starting an
    // episode, costs more than none.
    int closingRun() const
    {
        int at = stop;
        while (at > head && stop - at + 1 < KarteBlock::LineCount
               && standsAt(at - 1, KarteBlock::LineCount - 1 - (stop - at), piece(stop - 1).line - (stop - at))
               && !repeat[size_t(at - 1)])
            --at;
        return at;
    }
    // The state of an episode whose lines in order took its rows up to row (its name line: 0).
    static int stateAfter(int row)
    {
        const int g = naosiGroupOfRow(row);
        return stateOf(g, g == 0 ? 0 : row - naosiFirstRow(g) + 1, 0, false);
    }
    // The whole episodes after the damaged lines, each a part of its own.
    void appendTail()
    {
        for (int s = stop; s < n; s += KarteBlock::LineCount) {
            NaosiPart part;
            part.firstLine = piece(s).line;
            part.name = s;
            for (int r = 1; r < KarteBlock::LineCount; ++r)
                part.groups[size_t(naosiGroupOfRow(r))].push_back(s + r);
            parts.append(part);
        }
    }

    // A whole episode among the damaged lines (wholeAt) is told in order, as the telling would
    // tell it: each telling's episode ends before its name line, the one that costs least goes on
    // through its lines, and the others are dropped.
    void tellWhole(int p, std::vector<int>& live, std::vector<Cost>& now, size_t& used)
    {
        int from = live.front();
        Cost least = unreachable;
        for (const int s : live) {
            const Cost c = now[size_t(s)] + lostFrom(s, false)[naosiGroupCount];
            if (c < least) {
                least = c;
                from = s;
            }
            now[size_t(s)] = unreachable;
        }
        for (int r = 0; r < KarteBlock::LineCount; ++r) {
            backFrom[size_t(p + r)] = int(used);
            backs[used++] = {quint16(stateAfter(r)), quint16(r == 0 ? from : stateAfter(r - 1)), r == 0 ? Named : InOrder};
        }
        live.assign(1, stateAfter(KarteBlock::LineCount - 1));
        now[size_t(live.front())] = least;
    }

    void tell()
    {
        std::vector<Cost> now(states, unreachable);
        std::vector<Cost> next(states, unreachable);
        head = orderedHead();
        std::vector<int> live{head == 0 ? stateOf(outside, 0, 0, false) : stateAfter(head - 1)};
        std::vector<int> reached;
        std::vector<int> slot(states, -1);   // where a state reached at this line has its step
        now[size_t(live.front())] = 0;
        // The steps are written through plain pointers: the telling takes about a hundred states a
        // line, each a few steps. Room for every state (and for a whole episode's lines) is kept at
        // each line.
        backs.assign(size_t(std::min(stop - head, 4096)) * 128 + states, Back{});
        size_t used = 0;
        backFrom.assign(size_t(stop) + 1, 0);
        Cost* const cost = next.data();
        int* const slotOf = slot.data();
        const int closing = closingRun();
        for (int p = head; p < stop; ++p) {
            backFrom[size_t(p)] = int(used);
            if (backs.size() < used + states)
                backs.resize(2 * backs.size() + states);
            if (p > 0 && p + KarteBlock::LineCount <= stop && piece(p).group == 0 && wholeAt(p)) {
                tellWhole(p, live, now, used);
                p += KarteBlock::LineCount - 1;
                continue;
            }
            Back* const back = backs.data();
            const auto reach = [&](int to, int from, Cost c, Step step) {
                if (c >= cost[to])
                    return;
                if (cost[to] >= unreachable) {
                    reached.push_back(to);
                    slotOf[to] = int(used++);
                }
                cost[to] = c;
                back[slotOf[to]] = {quint16(to), quint16(from), step};
            };
            const NaosiPiece& q = piece(p);
            const int h = seams[size_t(p)] ? -1 : q.group;
            const bool hole = holeBefore[size_t(p)];
            // What depends on the line alone is reckoned once for all its states.
            const Cost odd = oddCostOf(p);
            const Cost start = h >= 1 ? startOf(h, p) : 0;
            for (const int s : live) {
                const Cost c = now[size_t(s)];
                const Cost* lostTo = lostFrom(s, hole);
                const int g = groupOf(s);
                const int count = countOf(s);
                const int nameless = namelessIn(s);
                const bool pending = pendingOf(s);
                if (h >= 1) {
                    if (g != outside && h > g)
                        reach(stateOf(h, 1, nameless, pending), s, c + lostTo[h], InOrder);
                    else if (h == g && count < naosiRowCount(g))
                        reach(stateOf(g, count + 1, nameless, pending), s, c, InOrder);
                    else if (h == g)
                        reach(s, s, c + odd, InOrder);
                    if (p > closing)
                        continue;
                    reach(s, s, c + odd, Odd);
                    const Cost open = c + lostTo[naosiGroupCount] + start;
                    if (pending)
                        reach(stateOf(h, 1, 0, false), s, open + pendingCost, Open);
                    else
                        reach(stateOf(h, 1, hole ? 2 : 1, false), s, open + namelessCostOf(hole), Open);
                } else if (h == 0) {
                    // A name line the chart holds twice is out of place as one copy of it at no
                    // cost; one in a run written twice starts an episode only where its lines tell
                    // it as they would one whose name line is gone.
                    const bool twin = twins[size_t(p)];
                    reach(stateOf(0, 0, 0, false), s, c + lostTo[naosiGroupCount] + (copied[size_t(p)] ? namelessCost : 0), Named);
                    reach(stateOf(g, count, nameless, pending || !twin), s, c + (twin ? 0 : oddNameCost), OddName);
                    if (nameless > 0 && !copied[size_t(p)] && g != outside)
                        reach(stateOf(g, count, 0, pending), s, c + lateNameCost * (1 + g) - namelessCostOf(nameless == 2), LateName);
                } else {
                    reach(s, s, c, Loose);
                }
            }
            // A telling that costs more than an episode whose name line is gone over the best is
            // dropped: none of its steps to come could make up for it.
            Cost best = unreachable;
            for (const int s : reached)
                best = std::min(best, next[size_t(s)]);
            for (const int s : live)
                now[size_t(s)] = unreachable;
            live.clear();
            for (const int s : reached) {
                if (next[size_t(s)] <= best + prune) {
                    live.push_back(s);
                    now[size_t(s)] = next[size_t(s)];
                }
                next[size_t(s)] = unreachable;
            }
            reached.clear();
        }
        backFrom[size_t(stop)] = int(used);
        backs.resize(used);
        // The file's end: the rows after the last episode's are lost, unless it was cut there; a
        // file that ends at a line end short of them lost its tail, which costs no more than one
        // line out of place (its lines are never told as the lines of no episode for it). Where
        // whole episodes follow, the rows are lost as before a name line.
        const bool cut = stop == n && n > 0 && (piece(n - 1).endCut || spansLines(piece(n - 1)));
        int last = stateOf(outside, 0, 0, false);
        Cost best = unreachable;
        for (const int s : live) {
            const Cost end = endOf(groupOf(s), countOf(s), stop);
            const Cost c = now[size_t(s)] + (cut ? 0 : stop < n ? end : std::min(end, oddCost));
            if (c < best) {
                best = c;
                last = s;
            }
        }
        build(last);
    }

    // The pieces of part k in file order.
    std::vector<int> membersOf(const NaosiPart& part) const
    {
        std::vector<int> all(part.odd.begin(), part.odd.end());
        all.insert(all.end(), part.loose.begin(), part.loose.end());
        for (const std::vector<int>& g : part.groups)
            all.insert(all.end(), g.begin(), g.end());
        std::sort(all.begin(), all.end());
        return all;
    }

    // Whether one of the lines holds field 2 as the name line's last examination date.
    bool holdsLastDate(const std::vector<int>& lines, QByteArrayView last) const
    {
        return !last.isEmpty() && std::any_of(lines.begin(), lines.end(), [&](int p) {
            return piece(p).shaped && KarteText::rawField(piece(p).kept.bytes, 2) == last;
        });
    }

    // Whether the lines hold a whole examination (its 11 lines in order, each at its row) that the
    // editor counts: dated, its course not starting with 治癒.
    bool holdsCounted(const std::vector<int>& lines) const
    {
        static const QByteArray chiyu = Cp932::encode(u"治癒").value_or(QByteArray());
        std::array<std::vector<int>, naosiGroupCount> groups;
        for (const int p : lines)
            if (piece(p).group >= 2)
                groups[size_t(piece(p).group)].push_back(p);
        for (int g = 2; g < naosiGroupCount; ++g) {
            const std::vector<int>& exam = groups[size_t(g)];
            if (int(exam.size()) != KarteBlock::SinsatuLines)
                continue;
            bool whole = true;
            for (int r = 0; r < KarteBlock::SinsatuLines && whole; ++r)
                whole = piece(exam[size_t(r)]).shaped && naosiAllowed(piece(exam[size_t(r)]), g, r)
                    && exam[size_t(r)] == exam[0] + r;
            const QByteArrayView date = KarteText::rawField(piece(exam[0]).kept.bytes, 2);
            const QByteArrayView course = KarteText::trimmedBlanks(KarteText::rawField(piece(exam[1]).kept.bytes, 2));
            if (whole && !date.isEmpty() && date != "-" && !course.startsWith(chiyu))
                return true;
        }
        return false;
    }

    enum class Tail { Own, Other, Untold };

    // Whose the lines after bytes that may have held many lines are (the episode's name line is
    // name; head: its lines before them; hole: those bytes). Where the bytes read as zeros, they
    // held no more lines than their length gives, and the lines after them are its own unless that
    // is too few for its lines after them and a name line. Else they are another episode's where
    // they hold an examination the editor counts and no line dated as the name line's last
    // examination (the editor writes that date of the last one it counts); its own where they hold
    // such a line, repeat one of its lines before them, or hold nothing; else whose they are is not
    // told.
    Tail afterHole(const NaosiPiece& name, const std::vector<int>& head, int hole, const std::vector<int>& tail) const
    {
        const QByteArrayView bytes = piece(hole).kept.bytes;
        if (bytes.contains('\0')) {
            constexpr int shortestLine = 21;   // a data line of empty fields and its line end
            const int most = int(bytes.size()) / shortestLine + 1;
            const int rows = KarteBlock::LineCount - int(head.size()) - int(tail.size());
            if (rows + KarteBlock::LineCount > most)
                return Tail::Own;
        }
        const QByteArrayView last = KarteText::rawField(name.kept.bytes, 6);
        if (holdsLastDate(tail, last))
            return Tail::Own;
        const bool junk = std::any_of(tail.begin(), tail.end(), [this](int p) { return !piece(p).shaped; });
        if (!junk && holdsCounted(tail))
            return Tail::Other;
        QSet<QByteArray> before;
        for (const int p : head)
            if (piece(p).shaped && !piece(p).empty())
                before.insert(piece(p).kept.bytes);
        const bool told = std::all_of(tail.begin(), tail.end(), [this](int p) { return !piece(p).shaped || piece(p).empty(); })
            || std::any_of(tail.begin(), tail.end(), [&](int p) { return before.contains(piece(p).kept.bytes); });
        return told ? Tail::Own : Tail::Untold;
    }

    // Where bytes that may have held many lines stand inside an episode, or its lines go on in
    // order past lines lost (a group short of its rows, or groups with no line), the lines after
    // them may be another episode's whose name line went with the lines lost. Those after such
    // bytes are told by afterHole(); those after lines lost are another episode's only where they
    // hold an examination the editor counts and the episode no line dated as its name line's last
    // examination. Another episode's lines are a part of their own, left out; lines not told are
    // named.
    void settle()
    {
        for (int k = 1; k < parts.size(); ++k) {
            const NaosiPart& part = parts.at(k);
            if (part.name < 0 || !piece(part.name).shaped)
                continue;
            const std::vector<int> all = membersOf(part);
            const QByteArrayView last = KarteText::rawField(piece(part.name).kept.bytes, 6);
            const bool lastHeld = holdsLastDate(all, last);
            std::vector<bool> inOrder(size_t(n), false);
            for (const std::vector<int>& g : part.groups)
                for (const int p : g)
                    inOrder[size_t(p)] = true;
            const auto from = [&](size_t i) { return std::vector<int>(all.begin() + std::ptrdiff_t(i), all.end()); };
            int group = 0;
            std::vector<size_t> inGroup;   // where the group's lines in order stand in all
            // Where a group holds more lines in order than its rows: the first of its lines from
            // which on they stand in its last rows, each from the last back at the last row left
            // where what it holds may stand (empty lines and repeats stand anywhere).
            const auto overfull = [&]() -> std::optional<size_t> {
                if (group < 1 || int(inGroup.size()) <= naosiRowCount(group))
                    return std::nullopt;
                int row = naosiRowCount(group);
                for (size_t j = inGroup.size(); j-- > 0;) {
                    const int p = all[inGroup[j]];
                    if (!piece(p).shaped || piece(p).empty() || repeat[size_t(p)])
                        continue;
                    do
                        --row;
                    while (row >= 0 && !naosiAllowed(piece(p), group, row));
                    if (row < 0)
                        return j + 1 < inGroup.size() ? std::optional<size_t>(inGroup[j + 1]) : std::nullopt;
                }
                return std::nullopt;
            };
            const auto otherFrom = [&](std::optional<size_t> at) { return at && !lastHeld && holdsCounted(from(*at)); };
            // Lines lost at more than one place may have taken the visit dated as the name line's
            // last examination at another: then no line tells that the lines after a loss are
            // another episode's, and they stay the episode's own.
            const bool lostOnce = lossPlaces(part) <= 1;
            bool done = false;
            for (size_t i = 0; i < all.size() && !done; ++i) {
                const int p = all[i];
                if (spansLines(piece(p))) {
                    const std::vector<int> tail = from(i + 1);
                    const std::vector<int> head(all.begin(), all.begin() + std::ptrdiff_t(i));
                    const Tail whose = tail.empty() ? Tail::Own : afterHole(piece(part.name), head, p, tail);
                    if (whose != Tail::Own) {
                        split(k, tail, whose == Tail::Other);
                        done = true;
                    }
                    group = 0;
                    inGroup.clear();
                    continue;
                }
                const int g = piece(p).group;
                if (g < 1 || !inOrder[size_t(p)])
                    continue;
                if (g > group) {
                    const bool lost = group > 0 && (int(inGroup.size()) < naosiRowCount(group) || g > group + 1);
                    if (const std::optional<size_t> at = overfull(); otherFrom(at)) {
                        split(k, from(*at), true);
                        done = true;
                    } else if (lost && lostOnce && otherFrom(i)) {
                        split(k, from(i), true);
                        done = true;
                    }
                    group = g;
                    inGroup.clear();
                }
                inGroup.push_back(i);
            }
            if (const std::optional<size_t> at = overfull(); !done && otherFrom(at))
                split(k, from(*at), true);
        }
    }

    // The places where the part's lines in order go on past rows no line stands for: between two
    // groups that hold lines, the rows the first lacks and those of the groups between them.
    static int lossPlaces(const NaosiPart& part)
    {
        int places = 0;
        int before = 0;   // the last group that holds lines (0: the name line)
        for (int g = 1; g < naosiGroupCount; ++g) {
            const int held = int(part.groups[size_t(g)].size());
            if (held == 0)
                continue;
            if (g > before + 1 || (before > 0 && int(part.groups[size_t(before)].size()) < naosiRowCount(before)))
                ++places;
            before = g;
        }
        return places;
    }

    // The lines of part k given to a part of their own after it whose name line is gone (other),
    // or named as lines whose episode is not told.
    void split(int k, const std::vector<int>& lines, bool other)
    {
        NaosiPart moved;
        moved.firstLine = piece(lines.front()).line;
        const QSet<int> taken(lines.begin(), lines.end());
        NaosiPart& part = parts[k];
        const auto take = [&](std::vector<int>& from, std::vector<int>& to) {
            for (const int p : from)
                if (taken.contains(p))
                    to.push_back(p);
            std::erase_if(from, [&](int p) { return taken.contains(p); });
        };
        for (int g = 0; g < naosiGroupCount; ++g)
            take(part.groups[size_t(g)], moved.groups[size_t(g)]);
        take(part.odd, moved.odd);
        take(part.loose, moved.loose);
        if (other) {
            parts.insert(k + 1, moved);
            return;
        }
        for (const std::vector<int>* list : {&moved.odd, &moved.loose})
            untold.insert(untold.end(), list->begin(), list->end());
        for (const std::vector<int>& g : moved.groups)
            untold.insert(untold.end(), g.begin(), g.end());
    }

    // The parts the telling that costs least gives, followed back from its last state. A line with
    // no group of one line (its number does not read) between two lines of one group that go on in
    // order stands for a line of that group there.
    void build(int last)
    {
        std::vector<Step> steps(static_cast<size_t>(stop), InOrder);
        std::vector<int> from(static_cast<size_t>(stop));
        if (head > 0)
            steps[0] = Named;
        for (int p = stop, s = last; p-- > head;) {
            const auto it = std::find_if(backs.begin() + backFrom[size_t(p)], backs.begin() + backFrom[size_t(p) + 1],
                                         [s](const Back& b) { return b.state == s; });
            steps[size_t(p)] = it->step;
            from[size_t(p)] = it->from;
            s = it->from;
        }
        backs.clear();
        NaosiPart first;
        first.before = true;
        parts.append(first);
        int pending = -1;
        int lastGroup = -1;           // the group of the part's last line in order
        std::vector<int> waiting;     // lines with no group after it
        const auto flush = [&] {
            parts.last().loose.insert(parts.last().loose.end(), waiting.begin(), waiting.end());
            waiting.clear();
        };
        const auto start = [&](int p, int name) {
            flush();
            NaosiPart part;
            part.firstLine = piece(p).line;
            part.name = name;
            parts.append(part);
            pending = -1;
            lastGroup = -1;
        };
        for (int p = 0; p < stop; ++p) {
            const NaosiPiece& q = piece(p);
            switch (steps[size_t(p)]) {
            case InOrder:
                if (q.group == lastGroup) {
                    std::vector<int>& lines = parts.last().groups[size_t(q.group)];
                    lines.insert(lines.end(), waiting.begin(), waiting.end());
                    waiting.clear();
                }
                flush();
                parts.last().groups[size_t(q.group)].push_back(p);
                lastGroup = q.group;
                break;
            case Odd:
                parts.last().odd.push_back(p);
                break;
            case Open:
                if (pendingOf(from[size_t(p)])) {
                    std::erase(parts.last().odd, pending);
                    start(p, pending);
                } else {
                    start(p, -1);
                }
                parts.last().groups[size_t(q.group)].push_back(p);
                lastGroup = q.group;
                break;
            case Named:
                start(p, p);
                break;
            case OddName:
                parts.last().odd.push_back(p);
                if (!twins[size_t(p)])
                    pending = p;
                break;
            case LateName:
                parts.last().name = p;
                break;
            case Loose:
                if (spansLines(q) || seams[size_t(p)]) {
                    flush();
                    parts.last().loose.push_back(p);
                    lastGroup = -1;
                } else {
                    waiting.push_back(p);
                }
                break;
            }
        }
        flush();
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

        // The lines of the whole episodes before the damaged part, and how many times the chart
        // holds each line that holds something where it goes on in order in an episode (a line it
        // holds so elsewhere costs little to leave out where a group holds one too many: a copy of
        // another episode's line; a copy that stands out of place there tells nothing).
        QSet<QByteArray> soundBefore;
        for (int i = out.headerLineCount; i < from; ++i) {
            const QByteArray raw = scan.rawLine(i).toByteArray();
            soundBefore.insert(raw);
            ++copies[raw];
        }
        QList<QByteArrayView> prior = header;
        if (from > out.headerLineCount)
            prior.append(scan.rawLine(from - 1));
        const NaosiParts told(pieces, soundBefore, prior);
        for (const NaosiPart& part : told.parts) {
            for (int g = 1; g < naosiGroupCount && !part.before; ++g) {
                size_t inOrder = 0;
                const std::vector<int> all = groupLines(part, g, inOrder);
                for (size_t i = 0; i < inOrder; ++i)
                    if (pieces[size_t(all[i])].shaped && !pieces[size_t(all[i])].empty())
                        ++copies[pieces[size_t(all[i])].kept.bytes];
            }
        }
        for (const int p : told.untold)
            unplaced(p);
        int place = before;
        for (int k = 0; k < told.parts.size(); ++k) {
            if (told.parts.at(k).before)
                outside(told.parts.at(k), soundBefore);
            else if (episode(told.parts.at(k), k == told.parts.size() - 1, place))
                ++place;
        }
        // A name line out of place is named where no episode written has its bytes.
        for (const int p : oddNames)
            if (!writtenNames.contains(pieces[size_t(p)].kept.bytes))
                unplaced(p);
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
    QHash<QByteArray, int> copies;
    std::vector<int> oddNames;      // name lines out of place
    QSet<QByteArray> writtenNames;  // the name lines of the episodes written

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
            for (int r = KarteBlock::sinsatuRow(0); r < KarteBlock::LineCount; ++r)
                if (naosiGroupOf(scan.rawLine(KarteScan::blockStart(k) + r)) != naosiGroupOfRow(r))
                    return KarteScan::blockStart(k);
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
        if (part.name < 0 || !part.odd.empty() || !part.loose.empty())
            return false;
        int line = pieces[size_t(part.name)].line;
        int row = 0;   // within its group
        int g = 0;
        const auto sound = [&](int p) {
            const NaosiPiece& piece = pieces[size_t(p)];
            const bool stands = g < 2 || naosiAllowed(piece, g, row);
            ++row;
            return piece.line == line++ && piece.shaped && piece.decodes && !piece.endCut && stands;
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

    // The lines before the damaged part's first episode, after the whole episode before it: a
    // repeat of a line of that episode is that line; any other that holds something is named.
    void outside(const NaosiPart& part, const QSet<QByteArray>& soundBefore)
    {
        for (const std::vector<int>* list : {&part.odd, &part.loose})
            for (const int p : *list)
                if (pieces[size_t(p)].group == 0 && pieces[size_t(p)].shaped)
                    oddNames.push_back(p);
                else if (!soundBefore.contains(pieces[size_t(p)].kept.bytes))
                    unplaced(p);
    }

    // Whether the part is an episode of the chart: not one with no name line of which no line
    // that reads holds something (bytes written twice, empty lines).
    bool episode(const NaosiPart& part, bool last, int place)
    {
        if (whole(part)) {
            writtenNames.insert(pieces[size_t(part.name)].kept.bytes);
            lines.append(pieces[size_t(part.name)].kept);
            for (int g = 1; g < naosiGroupCount; ++g)
                for (const int p : part.groups[size_t(g)])
                    lines.append(pieces[size_t(p)].kept);
            ++out.soundEpisodes;
            ++kept;
            return true;
        }
        KarteNaosi::Episode e;
        e.place = place;
        e.firstLine = part.name >= 0 ? pieces[size_t(part.name)].line : part.firstLine;
        const NaosiPiece* name = part.name >= 0 ? &pieces[size_t(part.name)] : nullptr;
        if (!name || !name->shaped) {
            // Left out: nothing tells its key. The lines that read and hold something are named.
            const auto leave = [&](int p) {
                const NaosiPiece& piece = pieces[size_t(p)];
                if (piece.group == 0 && piece.shaped)
                    oddNames.push_back(p);
                else if (piece.shaped && !piece.empty())
                    e.leftLines.append(piece.line);
                else if (!piece.shaped && p != part.name)
                    out.unreadLines.append(piece.line);
            };
            for (int g = 1; g < naosiGroupCount; ++g)
                std::for_each(part.groups[size_t(g)].begin(), part.groups[size_t(g)].end(), leave);
            std::for_each(part.odd.begin(), part.odd.end(), leave);
            std::for_each(part.loose.begin(), part.loose.end(), leave);
            std::sort(e.leftLines.begin(), e.leftLines.end());
            if (part.name < 0 && e.leftLines.isEmpty())
                return false;
            out.damaged.append(e);
            return true;
        }
        e.name = KarteNameRecord::fromFields(KarteText::fields(name->kept.text, KarteBlock::FieldCount));
        e.block = kept++;
        writtenNames.insert(name->kept.bytes);
        std::array<const NaosiPiece*, KarteBlock::LineCount> at{};
        at[0] = name;
        int lastGroup = 0;
        for (int g = 1; g < naosiGroupCount; ++g)
            if (!part.groups[size_t(g)].empty())
                lastGroup = g;
        std::vector<int> left;
        for (int g = 1; g < naosiGroupCount; ++g)
            placeGroup(part, g, last && g == lastGroup, at, left);
        for (const int p : part.odd)
            if (pieces[size_t(p)].group == 0 && pieces[size_t(p)].shaped)
                oddNames.push_back(p);
        left.insert(left.end(), part.loose.begin(), part.loose.end());
        write(e, at);
        // A line not written is named, unless the episode holds its bytes (a repeat of a line
        // written); bytes that are no line are named as such.
        QSet<QByteArray> written;
        for (const NaosiPiece* p : at)
            if (p && p->shaped)
                written.insert(p->kept.bytes);
        for (const int p : left)
            if (!pieces[size_t(p)].shaped || !written.contains(pieces[size_t(p)].kept.bytes))
                unplaced(p);
        out.damaged.append(e);
        return true;
    }

    // The lines of group g of a part: first those that go on in order (inOrder of them), with the
    // group's lines out of place that stand among them or right before or after them with no
    // other line between (which of two copies of a line is out of place tells nothing of the
    // rows), in file order; then its other lines out of place.
    std::vector<int> groupLines(const NaosiPart& part, int g, size_t& inOrder) const
    {
        const std::vector<int>& ordered = part.groups[size_t(g)];
        int from = ordered.empty() ? 0 : ordered.front();
        int to = ordered.empty() ? -1 : ordered.back();
        const auto ofGroup = [&](int p) {
            return p >= 0 && p < int(pieces.size()) && pieces[size_t(p)].group == g
                && std::find(part.odd.begin(), part.odd.end(), p) != part.odd.end();
        };
        while (!ordered.empty() && ofGroup(from - 1))
            --from;
        while (!ordered.empty() && ofGroup(to + 1))
            ++to;
        std::vector<int> all;
        std::vector<int> away;
        for (const int p : part.odd)
            if (pieces[size_t(p)].group == g)
                (p >= from && p <= to ? all : away).push_back(p);
        all.insert(all.end(), ordered.begin(), ordered.end());
        std::sort(all.begin(), all.end());
        inOrder = all.size();
        all.insert(all.end(), away.begin(), away.end());
        return all;
    }

    // The group's lines at the rows NaosiPlacement gives; those left out in left.
    void placeGroup(const NaosiPart& part, int g, bool fileEndsHere, std::array<const NaosiPiece*, KarteBlock::LineCount>& at,
                    std::vector<int>& left)
    {
        size_t inOrder = 0;
        const std::vector<int> all = groupLines(part, g, inOrder);
        if (all.empty())
            return;
        std::vector<const NaosiPiece*> lines;
        std::vector<const NaosiPiece*> odd;
        for (size_t i = 0; i < all.size(); ++i)
            (i < inOrder ? lines : odd).push_back(&pieces[size_t(all[i])]);
        const NaosiPlacement placement(lines, odd, g, fileEndsHere, copies);
        for (size_t i = 0; i < all.size(); ++i) {
            const int row = placement.rowOf[i];
            if (row >= 0)
                at[size_t(naosiFirstRow(g) + row)] = &pieces[size_t(all[i])];
            else
                left.push_back(all[i]);
        }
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
