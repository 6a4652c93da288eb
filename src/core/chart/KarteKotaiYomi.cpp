#include "core/chart/KarteKotaiYomi.h"

#include "core/chart/KarteFileName.h"
#include "core/chart/KarteText.h"

#include <QStringList>
#include <algorithm>
#include <QVarLengthArray>
#include <array>
#include <functional>

namespace {

constexpr int YomiNamePlace = 13;
constexpr int YomiPlaces = KarteKotaiRecord::RegisterFields;
constexpr int NotToldField = -2;   // a place whose value the line does not tell
constexpr int MissingField = -1;   // a place the line has no field for

// The fields of a line: where each starts and where its separator stands.
struct YomiFields
{
    QStringView line;
    QVarLengthArray<qsizetype, 24> starts;
    QVarLengthArray<qsizetype, 24> ends;

    explicit YomiFields(QStringView text) : line(text)
    {
        qsizetype from = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] != u'\'' && text[i] != u'\u2019')
                continue;
            starts.append(from);
            ends.append(i);
            from = i + 1;
        }
    }
    int count() const { return int(starts.size()); }
    // Fields a to b as stored, with the separators between them.
    QStringView span(int a, int b) const { return line.sliced(starts[a], ends[b] - starts[a]); }
    // Fields a to b without the blanks around them (KarteText::trim), in place.
    QStringView trimmedView(int a, int b) const
    {
        QStringView v = span(a, b);
        while (!v.isEmpty() && v.front() == u' ')
            v = v.sliced(1);
        while (!v.isEmpty() && v.back() == u' ')
            v.chop(1);
        return v;
    }
    QString trimmed(int a, int b) const { return trimmedView(a, b).toString(); }
};

// The fields place p's value stands in, its region's first place lo at field base, with e extra
// separators, all in the value at place s.
struct YomiSpan
{
    int from = MissingField;
    int to = MissingField;
};

YomiSpan placedAt(int p, int lo, int base, int e, int s)
{
    const int i = base + (p - lo);
    if (p < s)
        return {i, i};
    if (p == s)
        return {i, i + e};
    return {i + e, i + e};
}

bool isSex(const QString& value)
{
    return value.isEmpty() || value == QStringLiteral("雄") || value == QStringLiteral("雌")
        || value == QStringLiteral("去") || value == QStringLiteral("未確認");
}

bool isKyosai(const QString& value)
{
    return value.isEmpty() || value == QStringLiteral("包") || value == QStringLiteral("個");
}

bool isMark(QChar c)
{
    return c == u'\'' || c == u'\u2019';
}

// A date as the register writes it: the era's letter (when written) and year, month and day
// joined by ".".
bool isSetDate(const QString& value)
{
    const QString date =
        !value.isEmpty() && value.front().isLetter() && value.front().unicode() < 0x80 ? value.mid(1) : value;
    const QStringList parts = date.split(QLatin1Char('.'));
    return parts.size() == 3 && std::all_of(parts.cbegin(), parts.cend(), [](const QString& part) {
               return !part.isEmpty() && std::all_of(part.cbegin(), part.cend(), [](QChar c) {
                   return c >= QLatin1Char('0') && c <= QLatin1Char('9');
               });
           });
}

// A date, or a date not set: empty, "-" (the date label's caption while unset) or "H0".
bool isDateOrUnset(const QString& value)
{
    return value.isEmpty() || value == QStringLiteral("-") || value == QStringLiteral("H0") || isSetDate(value);
}

// The date a value holds where a separator stands for one of its "." ("H30’3.15" is H30.3.15);
// any other value as it is.
QString dottedDate(const QString& value)
{
    if (!std::any_of(value.cbegin(), value.cend(), isMark))
        return value;
    QString dotted = value;
    for (QChar& c : dotted)
        if (isMark(c))
            c = QLatin1Char('.');
    return isSetDate(KarteText::trim(dotted)) ? dotted : value;
}

// A species is a word of its own list, which holds no separator: one inside it is dropped.
QString speciesWord(const QString& value)
{
    if (!std::any_of(value.cbegin(), value.cend(), isMark))
        return value;
    QString word = value;
    word.removeIf(isMark);
    return word;
}

// The sex and the insurance type are words of their own lists, which hold no separator: a value
// that is such a word but for its separators ("雌’") is that word; any other value as it is.
QString listWord(const QString& value, bool (*isWord)(const QString&))
{
    if (!std::any_of(value.cbegin(), value.cend(), isMark))
        return value;
    const QString word = KarteText::trim(speciesWord(value));
    return word != KarteText::trim(value) && isWord(word) ? word : value;
}

// The field at or after the first place of the chart's name that names the chart: the file's
// own name first, else a chart file's name, else a name of its beginning ("H" and "_"); where
// none does, the place that the line's field count gives it.
int namePlaceOf(const YomiFields& f, QStringView fileName)
{
    const QStringView base = fileName.endsWith(u".sxd", Qt::CaseInsensitive) ? fileName.chopped(4) : fileName;
    // Each field is looked at in place; only the file-name test builds a name of it.
    const std::array<std::function<bool(QStringView)>, 3> names{
        [&base](QStringView v) { return !v.isEmpty() && (v == base || v.compare(base, Qt::CaseInsensitive) == 0); },
        [](QStringView v) { return KarteFileName::parse(v.toString() + QStringLiteral(".sxd")).has_value(); },
        [](QStringView v) { return v.startsWith(QLatin1Char('H'), Qt::CaseInsensitive) && v.contains(u'_'); }};
    for (const auto& named : names)
        for (int i = YomiNamePlace; i < f.count(); ++i)
            if (named(f.trimmedView(i, i)))
                return i;
    return f.count() >= KarteKotaiRecord::RegisterFields ? f.count() - 4 : f.count() - 1;
}

// The ear tag the line's chart name holds (strong: the line was written with both), else that of
// the file's name; empty when neither is a chart file's name.
struct YomiTag
{
    QString tag;
    bool strong = false;
};
YomiTag expectedTag(const YomiFields& f, int namePlace, QStringView fileName)
{
    if (const auto name = KarteFileName::parse(f.trimmed(namePlace, namePlace) + QStringLiteral(".sxd")))
        return {name->Mimiban, true};
    const auto file = KarteFileName::parse(fileName.toString());
    return {file ? file->Mimiban : QString(), false};
}

// A rule of what a place may hold, for the shift at place s. Where no place keeps to a strong one
// (the sex, the insurance type, the ear tag of the line's chart name), the line holds more than
// one shift.
struct YomiRule
{
    bool strong = false;
    std::function<bool(int s, const std::function<QString(int p)>& value)> holds;
};

// The places lo to hi of a line whose fields from base on hold e > 0 separators more than the
// places: the places the shift may lie in, each rule narrowing them as long as some place keeps
// to it; the whole region where no place keeps to a strong one (more than one value held a
// separator, and none of the region's values is told).
QList<int> shiftPlaces(const YomiFields& f, int lo, int hi, int base, int e, const QList<YomiRule>& rules)
{
    QList<int> places;
    for (int s = lo; s <= hi; ++s)
        places.append(s);
    for (const YomiRule& rule : rules) {
        QList<int> kept;
        for (const int s : places) {
            const auto value = [&](int p) {
                const YomiSpan span = placedAt(p, lo, base, e, s);
                return f.trimmed(span.from, span.to);
            };
            if (rule.holds(s, value))
                kept.append(s);
        }
        if (!kept.isEmpty()) {
            places = kept;
        } else if (rule.strong) {
            places = {lo, hi};
            break;
        }
    }
    return places;
}

// Where each value of the places lo to hi stands, the shift in one of places (first to last):
// the values between the first and the last not told, their run added to notTold.
void placeRegion(std::array<YomiSpan, YomiPlaces>& at, const YomiFields& f, int lo, int hi, int base, int e,
                 const QList<int>& places, QList<KarteKotaiYomi::Mitei>& notTold)
{
    const int first = places.first();
    const int last = places.last();
    for (int p = lo; p <= hi; ++p) {
        if (p < first || p > last || first == last)
            at[size_t(p)] = placedAt(p, lo, base, e, p < first ? first : last);
        else
            at[size_t(p)] = {NotToldField, NotToldField};
    }
    if (first < last)
        notTold.append({first, last, f.span(base + first - lo, base + last - lo + e).toString()});
}

// The places lo to hi of a line whose fields from base on hold e separators more than the places,
// the shift's place told by the rules (given e): where each value stands.
void readRegion(std::array<YomiSpan, YomiPlaces>& at, const YomiFields& f, int lo, int hi, int base, int e,
                const QList<YomiRule>& rules, QList<KarteKotaiYomi::Mitei>& notTold)
{
    if (e == 0) {
        for (int p = lo; p <= hi; ++p)
            at[size_t(p)] = placedAt(p, lo, base, 0, hi + 1);
        return;
    }
    placeRegion(at, f, lo, hi, base, e, shiftPlaces(f, lo, hi, base, e, rules), notTold);
}

using YomiValue = std::function<QString(int p)>;

// Every writer puts the ASCII "'" between fields, so that where every extra separator of a region
// is a "’" (marks, of e extra), they stand inside the value that holds the shift. Where an ASCII
// "'" is among them, it may have split another value: the mark tells nothing.
YomiRule markRule(int marks, int e)
{
    return {false, [marks, e](int s, const YomiValue& v) { return marks != e || v(s).count(QChar(0x2019)) == marks; }};
}

// The marks "’" between the fields of the region of places lo to hi from field base on, e
// fields more than its places.
int marksIn(const YomiFields& f, int lo, int hi, int base, int e)
{
    return int(f.span(base, base + (hi - lo) + e).count(QChar(0x2019)));
}

// The rules that tell where the shift before the chart's name lies.
QList<YomiRule> beforeNameRules(const YomiTag& expected, int marks, int e)
{
    const QString tag = expected.tag;
    // The sex and the insurance type hold the shift only as a word of their lists and its marks
    // ("雌’"): the mark then belongs to the value, the ASCII "'" after it is the field's end.
    const auto word = [](int s, int p, const YomiValue& v, bool (*isWord)(const QString&)) {
        const QString value = v(p);
        return s != p ? isWord(value) : !value.isEmpty() && listWord(value, isWord) != value;
    };
    QList<YomiRule> rules{{true, [word](int s, const YomiValue& v) { return word(s, 5, v, isSex); }},
                          {true, [word](int s, const YomiValue& v) { return word(s, 8, v, isKyosai); }}};
    if (!tag.isEmpty())
        rules.append({expected.strong, [tag](int s, const YomiValue& v) { return s != 10 && v(10) == tag; }});
    rules.append(markRule(marks, e));
    rules.append({false, [](int, const YomiValue& v) { return isDateOrUnset(dottedDate(v(4))); }});
    rules.append({false, [](int, const YomiValue& v) {
                      return v(2).isEmpty() && v(3).isEmpty() && v(7).isEmpty() && v(9).isEmpty();
                  }});
    return rules;
}

// The rules that tell where a shift after the chart's name lies: the start of cover a date, set
// where the line holds one, field 16 empty as the register writes it, then field 14.
QList<YomiRule> afterNameRules(int marks, int e)
{
    return {markRule(marks, e),
            {false, [](int, const YomiValue& v) { return isSetDate(KarteText::trim(dottedDate(v(15)))); }},
            {false, [](int, const YomiValue& v) { return isDateOrUnset(KarteText::trim(dottedDate(v(15)))); }},
            {false, [](int, const YomiValue& v) { return v(16).isEmpty(); }},
            {false, [](int, const YomiValue& v) { return v(14).isEmpty(); }}};
}

} // namespace

KarteKotaiYomi KarteKotaiYomi::read(QStringView line, QStringView fileName)
{
    const YomiFields f(line);
    const int n = f.count();
    KarteKotaiYomi yomi;
    std::array<YomiSpan, YomiPlaces> at{};
    if (n < KarteKotaiRecord::NewKarteFields) {
        for (int p = 0; p < n; ++p)
            at[size_t(p)] = {p, p};
        yomi.values.FieldCount = n;
    } else {
        const int c = namePlaceOf(f, fileName);
        const int before = c - YomiNamePlace;
        const int after = n - 1 - c;
        at[0] = {0, 0};
        // The rules are asked only where a separator more than the places stands before the name.
        const QList<YomiRule> rules =
            before > 0
                ? beforeNameRules(expectedTag(f, c, fileName), marksIn(f, 1, YomiNamePlace - 1, 1, before), before)
                : QList<YomiRule>();
        readRegion(at, f, 1, YomiNamePlace - 1, 1, before, rules, yomi.notTold);
        at[size_t(YomiNamePlace)] = {c, c};
        // The register's layout holds three fields after the chart's name. A line holding more has
        // its shift in one of them, told as before the name; a shift in field 16 leaves field 16
        // empty and what follows it beyond the layout.
        const int lo = YomiNamePlace + 1;
        const int hi = YomiPlaces - 1;
        const int extra = after - (hi - YomiNamePlace);
        const QList<int> places = extra > 0
            ? shiftPlaces(f, lo, hi, c + 1, extra, afterNameRules(marksIn(f, lo, hi, c + 1, extra), extra))
            : QList<int>();
        if (places.isEmpty() || (places.size() == 1 && places.first() == hi)) {
            for (int k = 1; k <= after; ++k) {
                if (YomiNamePlace + k < YomiPlaces)
                    at[size_t(YomiNamePlace + k)] = {c + k, c + k};
                else
                    yomi.beyond.append(f.span(c + k, c + k).toString());
            }
        } else {
            placeRegion(at, f, lo, hi, c + 1, extra, places, yomi.notTold);
        }
        yomi.shifted = before > 0 || extra > 0;
        yomi.values.FieldCount = std::min(YomiPlaces, n - before);
    }
    QStringList stored;
    QStringList values;
    stored.reserve(YomiPlaces);
    values.reserve(YomiPlaces);
    for (const YomiSpan& span : at) {
        const bool placed = span.from >= 0;
        stored.append(placed ? f.span(span.from, span.to).toString() : QString());
        values.append(placed ? KarteText::trim(stored.last()) : QString());
    }
    yomi.head = n > 0 ? f.span(0, 0).toString() : QString();
    const int fieldCount = yomi.values.FieldCount;
    yomi.values = KarteKotaiRecord::fromFields(values);
    yomi.stored = KarteKotaiRecord::fromFields(stored);
    yomi.values.FieldCount = yomi.stored.FieldCount = fieldCount;
    // A value that held the shift is read as what it is where its place tells: a species without
    // the separator, a date whose separator stands for its ".".
    for (KarteKotaiRecord* r : {&yomi.values, &yomi.stored}) {
        r->Syurui = speciesWord(r->Syurui);
        r->Seibetu = listWord(r->Seibetu, isSex);
        r->Kyosai = listWord(r->Kyosai, isKyosai);
        r->BirthDay = dottedDate(r->BirthDay);
        r->SekininDay = dottedDate(r->SekininDay);
    }
    // A date that held a separator and reads as no date is not told: no layout prints it in its
    // boxes as a date.
    for (const auto& [p, date] :
         {std::pair{4, &KarteKotaiRecord::BirthDay}, std::pair{15, &KarteKotaiRecord::SekininDay}}) {
        if (!std::any_of((yomi.values.*date).cbegin(), (yomi.values.*date).cend(), isMark))
            continue;
        yomi.notTold.append({p, p, yomi.stored.*date});
        yomi.values.*date = yomi.stored.*date = QString();
    }
    std::sort(yomi.notTold.begin(), yomi.notTold.end(),
              [](const Mitei& a, const Mitei& b) { return a.first < b.first; });
    return yomi;
}

bool KarteKotaiYomi::told(int p) const
{
    for (const Mitei& run : notTold)
        if (p >= run.first && p <= run.last)
            return false;
    return true;
}
