#include "core/chart/KarteText.h"

#include "core/common/Cp932.h"
#include "core/common/KugiriMoji.h"
#include "core/common/SharedUtil.h"

#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cstring>
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
const QChar Separator = QLatin1Char('\'');
const QChar HeaderSeparator = QChar(0x2019); // "’"
}

QString KarteText::trim(const QString& text)
{
    return SharedUtil::Trim(text);
}

QString KarteText::removeBreaks(const QString& text)
{
    QString out = text;
    out.remove(QStringLiteral("\r\n"));
    out.remove(QLatin1Char('\r'));
    out.remove(QLatin1Char('\n'));
    out.remove(Separator);
    return out;
}

QString KarteText::clean(const QString& text)
{
    return trim(removeBreaks(text));
}

QString KarteText::makeLine(const QStringList& cells)
{
    QString line;
    for (const QString& cell : cells) {
        line += clean(cell);
        line += Separator;
    }
    return line;
}

QString KarteText::makeHeaderLine(const QStringList& values)
{
    QString line;
    for (const QString& value : values) {
        line += clean(QString(value).remove(HeaderSeparator));
        line += Separator;
    }
    return line;
}

std::optional<QStringList> KarteText::headerRecord(const QString& line, int minFields, int maxFields,
                                                  const QString& recordName, int* fieldCount, QString* reason)
{
    const QString normal = normaliseHeader(line);
    const int count = KarteText::fieldCount(normal);
    const QStringList f = fields(normal, maxFields);
    if (f.at(0) != QStringLiteral("Main") || count < minFields) {
        if (reason)
            *reason = QStringLiteral("%1の行の項目数が足りません（%2 項目）").arg(recordName).arg(count);
        return std::nullopt;
    }
    if (fieldCount)
        *fieldCount = std::min(count, maxFields);
    return f;
}

bool KarteText::headerLineReads(QStringView line, int minFields, const QString& recordName, QString* reason)
{
    int count = 0;
    qsizetype firstEnd = -1;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] != Separator && line[i] != HeaderSeparator)
            continue;
        if (count++ == 0)
            firstEnd = i;
    }
    const QStringView head = firstEnd < 0 ? line : line.first(firstEnd);
    if (count >= minFields && trim(head.toString()) == QStringLiteral("Main"))
        return true;
    if (reason)
        *reason = QStringLiteral("%1の行の項目数が足りません（%2 項目）").arg(recordName).arg(count);
    return false;
}

TourokuCheck KarteText::headerCheck(const QList<std::pair<QString, QString>>& values)
{
    for (const auto& [caption, value] : values) {
        if (const TourokuCheck c = KugiriMoji::check(caption, value, KugiriMoji::KarteMidasi); !c.ok())
            return c;
    }
    return TourokuCheck::pass();
}

namespace {
// A part of a line without the blanks around it; no memory for an empty one (most fields of a
// chart are empty).
QString trimmedPart(QStringView part)
{
    qsizetype begin = 0;
    qsizetype end = part.size();
    while (begin < end && part[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && part[end - 1] == QLatin1Char(' '))
        --end;
    return begin == end ? QString() : part.sliced(begin, end - begin).toString();
}
} // namespace

QStringList KarteText::fields(const QString& line, int count)
{
    QStringList parts;
    parts.reserve(std::max<qsizetype>(count, line.count(Separator) + 1));
    const QStringView view(line);
    qsizetype from = 0;
    for (qsizetype to; (to = view.indexOf(Separator, from)) >= 0; from = to + 1)
        parts.append(trimmedPart(view.sliced(from, to - from)));
    parts.append(trimmedPart(view.sliced(from)));
    while (parts.size() < count)
        parts.append(QString());
    return parts;
}

QByteArrayView KarteText::rawField(QByteArrayView line, int i)
{
    // A byte loop: the fields asked for lie near the start of lines of a few dozen bytes, where
    // a search call per field costs more than the bytes it passes.
    const char* const begin = line.data();
    const char* const end = begin + line.size();
    const char* from = begin;
    for (; i > 0; --i) {
        while (from != end && *from != '\'')
            ++from;
        if (from == end)
            return {};
        ++from;
    }
    const char* to = from;
    while (to != end && *to != '\'')
        ++to;
    return trimmedBlanks(QByteArrayView(from, to - from));
}

QStringList KarteText::headerFields(const QString& line)
{
    return fields(normaliseHeader(line), 0);
}

QString KarteText::normaliseHeader(const QString& line)
{
    if (!line.contains(HeaderSeparator))
        return line;
    QString out = line;
    out.replace(HeaderSeparator, Separator);
    return out;
}

int KarteText::fieldCount(const QString& line)
{
    return int(line.count(Separator));
}


namespace {
constexpr int chunk = 64;

constexpr char EndOfFile = '\x1A';

// What a chart reader passes over as no line: an empty line, as editors elsewhere leave at the
// end of a file, and a line of end-of-file bytes 0x1A, which some of them write after the last
// line end.
inline bool noLine(const char* line, qsizetype length)
{
    if (length == 0)
        return true;
    if (line[0] != EndOfFile)
        return false;
    for (qsizetype i = 1; i < length; ++i)
        if (line[i] != EndOfFile)
            return false;
    return true;
}

// The LFs, the CRs, the "'" and the bytes beyond ASCII among 64 bytes, one bit per byte, first
// byte lowest.
struct ChunkMasks
{
    quint64 lfs;
    quint64 crs;
    quint64 quotes;
    quint64 highs;
};

// Compared 16 bytes at a time where the processor has the instructions (every x86-64 has), 8
// otherwise.
#if defined(__SSE2__)
inline quint64 bytesEqual16(__m128i bytes, char c)
{
    return quint64(quint32(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)))));
}

inline ChunkMasks chunkMasks(const char* p)
{
    ChunkMasks m{0, 0, 0, 0};
    for (int part = 0; part < 4; ++part) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * part));
        m.lfs |= bytesEqual16(bytes, '\n') << (16 * part);
        m.crs |= bytesEqual16(bytes, '\r') << (16 * part);
        m.quotes |= bytesEqual16(bytes, '\'') << (16 * part);
        m.highs |= quint64(quint32(_mm_movemask_epi8(bytes))) << (16 * part);
    }
    return m;
}
#else
// The high bit of each byte of the result is set where the word holds the byte c, and no other
// bit is (no carry passes from one byte to the next); then one bit per byte, first byte lowest.
inline quint64 bytesEqual8(quint64 word, char c)
{
    constexpr quint64 lowBits = 0x7F7F7F7F7F7F7F7FULL;
    const quint64 x = word ^ (0x0101010101010101ULL * quint8(c));
    const quint64 high = ~(((x & lowBits) + lowBits) | x | lowBits);
    return ((high >> 7) * 0x0102040810204080ULL) >> 56;
}

inline ChunkMasks chunkMasks(const char* p)
{
    ChunkMasks m{0, 0, 0, 0};
    for (int w = 0; w < 8; ++w) {
        const quint64 word = qFromLittleEndian<quint64>(p + 8 * w);
        m.lfs |= bytesEqual8(word, '\n') << (8 * w);
        m.crs |= bytesEqual8(word, '\r') << (8 * w);
        m.quotes |= bytesEqual8(word, '\'') << (8 * w);
        m.highs |= ((((word & 0x8080808080808080ULL) >> 7) * 0x0102040810204080ULL) >> 56) << (8 * w);
    }
    return m;
}
#endif

// The bytes of a chunk that start no character of the code page, one bit per byte: the walk reads
// its bytes beyond ASCII (highs) character by character as Cp932::decodes() reads a line, each by
// one look-up of the bytes it spans with the byte after it (Cp932::characterSpans(); p[chunk] is
// the byte after the chunk, 0 after the last). ASCII bytes are characters alone and no trail byte
// is a line break, so that the walk stands at a character's start where every line starts, and a
// line holds such a bit exactly when its own bytes do not decode. trailSkip is 1 where the chunk
// starts with the trail byte of a character the chunk before started, and so set for the next
// chunk.
inline quint64 unreadBytes(const char* p, quint64 highs, quint64& trailSkip, const quint8* characterSpans)
{
    const auto* const bytes = reinterpret_cast<const quint8*>(p);
    quint64 bad = 0;
    quint64 todo = highs & ~trailSkip;
    int bit = 0;
    quint64 span = 0b1;
    while (todo) {
        bit = std::countr_zero(todo);
        span = characterSpans[size_t(bytes[bit]) << 8 | bytes[bit + 1]];
        if (Q_UNLIKELY(span == 0)) {
            bad |= quint64(1) << bit;
            span = 0b1;  // the walk goes on at the next byte: the line does not decode
        }
        todo &= ~(span << bit);
    }
    trailSkip = quint64(bit == chunk - 1 && span == 0b11);  // a pair that starts at the chunk's last byte
    return bad;
}

// The split of the bytes, for the mask function of the processor at hand. The bytes go by in
// chunks of 64. A line ends at an LF, or at a CR (with the LF after it, when there is one, as part
// of the break): the ends of a chunk are found at once from its masks, and then each end closes
// one line, whose "'" are those counted since the end before, and which decodes unless a byte of
// it starts no character (unreadBytes(), walked only in a chunk with a byte beyond ASCII: most
// chunks of a chart hold none). Chart lines are short (most under 32 bytes), so no line starts a
// pass of its own, and each is written straight into the spans without reading its bytes again.
template <ChunkMasks (*masksAt)(const char*)>
inline __attribute__((always_inline)) qsizetype splitWith(QByteArrayView content,
                                                          std::vector<KarteText::LineSpan>& spans)
{
    const char* const data = content.data();
    qsizetype size = content.size();
    while (size > 0 && data[size - 1] == EndOfFile)
        --size;  // the end-of-file bytes after the last line, with or without its line end
    const quint8* const characterSpans = Cp932::characterSpans();
    qsizetype count = 0;
    KarteText::LineSpan* out = spans.data();
    qsizetype room = qsizetype(spans.size());  // the spans there are, read once a resize
    qsizetype lineStart = 0;
    int carried = 0;       // the "'" of the line in progress found in the chunks before
    bool badCarried = false;  // the line in progress holds a byte that starts no character
    quint64 lfOfCrLf = 0;  // 1 when the chunk starts with the LF of a CR LF that the last one ended
    quint64 trailSkip = 0;  // 1 when the chunk starts with a trail byte (unreadBytes())
    for (qsizetype at = 0; at < size; at += chunk) {
        if (room < count + chunk + 1) {  // a chunk ends at most 64 lines, the end one more
            spans.resize(std::max<size_t>(spans.size() * 2, size_t(count) + 2 * chunk));
            out = spans.data();
            room = qsizetype(spans.size());
        }
        // The chunk and the byte after it: the last chunk from a copy, its bytes after the end 0,
        // which are neither breaks nor "'" and no trail byte.
        const char* p = data + at;
        char tail[chunk + 1];
        if (size - at <= chunk) {
            std::memset(tail, 0, sizeof tail);
            std::memcpy(tail, p, size_t(size - at));
            p = tail;
        }
        const ChunkMasks m = masksAt(p);
        const quint64 crLf = m.crs & ((m.lfs >> 1) | (quint64(p[chunk] == '\n') << (chunk - 1)));  // a CR with its LF
        quint64 ends = (m.crs | m.lfs) & ~((crLf << 1) | lfOfCrLf);
        lfOfCrLf = crLf >> (chunk - 1);
        quint64 bad = 0;
        if (m.highs)
            bad = unreadBytes(p, m.highs, trailSkip, characterSpans);
        else
            trailSkip = 0;  // the trail byte the chunk may start with is ASCII
        int counted = -carried;  // the "'" of this chunk up to the last end, less those carried in
        const auto endLine = [&](int bit, bool decodes) {
            const int upToEnd = __builtin_popcountll(m.quotes & ((quint64(1) << bit) - 1));
            const qsizetype pos = at + bit;
            out[count] = {lineStart, pos - lineStart, upToEnd - counted, decodes};
            count += qsizetype(!noLine(data + lineStart, pos - lineStart));
            counted = upToEnd;
            lineStart = pos + 1 + qsizetype((crLf >> bit) & 1);
        };
        if (Q_LIKELY(!bad && !badCarried)) {
            for (; ends; ends &= ends - 1)
                endLine(std::countr_zero(ends), true);
        } else {
            for (; ends; ends &= ends - 1) {
                const int bit = std::countr_zero(ends);
                const quint64 before = (quint64(1) << bit) - 1;
                endLine(bit, !badCarried && !(bad & before));
                badCarried = false;
                bad &= ~before;
            }
            badCarried = badCarried || bad;
        }
        carried = __builtin_popcountll(m.quotes) - counted;
    }
    if (lineStart < size && !noLine(data + lineStart, size - lineStart)) {
        if (qsizetype(spans.size()) <= count)
            spans.resize(size_t(count) + 1);
        spans[size_t(count++)] = {lineStart, size - lineStart, carried, !badCarried};
    }
    return count;
}

qsizetype splitPlain(QByteArrayView content, std::vector<KarteText::LineSpan>& spans)
{
    return splitWith<chunkMasks>(content, spans);
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same split, 32 bytes compared at a time and one instruction for bit counts, where the
// processor has the instructions (chosen once, at the first split).
__attribute__((target("avx2,popcnt,bmi"))) inline quint64 bytesEqual32(__m256i bytes, char c)
{
    return quint64(quint32(_mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(c)))));
}

__attribute__((target("avx2,popcnt,bmi"))) inline quint64 beyondAscii32(__m256i bytes)
{
    return quint64(quint32(_mm256_movemask_epi8(bytes)));
}

__attribute__((target("avx2,popcnt,bmi"))) inline ChunkMasks chunkMasksAvx2(const char* p)
{
    const auto equal = bytesEqual32;
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
    return {equal(low, '\n') | equal(high, '\n') << 32, equal(low, '\r') | equal(high, '\r') << 32,
            equal(low, '\'') | equal(high, '\'') << 32, beyondAscii32(low) | beyondAscii32(high) << 32};
}


__attribute__((target("avx2,popcnt,bmi"))) qsizetype splitAvx2(QByteArrayView content,
                                                               std::vector<KarteText::LineSpan>& spans)
{
    return splitWith<chunkMasksAvx2>(content, spans);
}

using SplitFn = qsizetype (*)(QByteArrayView, std::vector<KarteText::LineSpan>&);
SplitFn bestSplit()
{
    __builtin_cpu_init();
    const bool fast = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt")
        && __builtin_cpu_supports("bmi");
    return fast ? splitAvx2 : splitPlain;
}
#endif
} // namespace

// Empty lines and lines of end-of-file bytes are no lines of a chart, and end-of-file bytes at the
// end of the file are no part of its last line: a chart that an editor elsewhere left so reads
// as the chart without them. Their bytes stay between the lines around them.
qsizetype KarteText::splitCounting(QByteArrayView content, std::vector<LineSpan>& spans)
{
#if defined(__x86_64__) && defined(__GNUC__)
    static const SplitFn split = bestSplit();
    return split(content, spans);
#else
    return splitPlain(content, spans);
#endif
}
