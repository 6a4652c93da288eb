#include "RandomInstallation.h"

#include "core/common/Cp932.h"

#include <QDate>
#include <QRandomGenerator>

#include <array>

namespace {

using RandomLine = StressContent::Line;
using RandomVisit = StressContent::Visit;

// The kinds of character a text is drawn from, each kept to what the Japanese code page holds.
const QString& hiraganaPool()
{
    static const QString pool = QStringLiteral("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん"
                                               "がぎぐげござじずぜぞだでどばびぶべぼぱぴぷぺぽゃゅょっ");
    return pool;
}
const QString& katakanaPool()
{
    static const QString pool = QStringLiteral("アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン"
                                               "ガギグゲゴザジズゼゾダデドバビブベボパピプペポャュョッヴー");
    return pool;
}
const QString& kanjiPool()
{
    static const QString pool = QStringLiteral("乳房炎第四胃変位食欲不振起立不能分娩産褥性低血症急性壊疽右左前後肢白斑黒褐毛色額流星尾"
                                               "牧場農事組合法人上下新田字大西東南北谷町村市郡県番地号出張所診療治癒廃用経過観察投与"
                                               "注射液剤散錠検査処置手術指導文書往診再初夜間深天候鬱鰻");
    return pool;
}
const QString& hankakuPool()
{
    static const QString pool = QStringLiteral("ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝｰﾞﾟｧｨｯｬ");
    return pool;
}
const QString& latinPool()
{
    static const QString pool = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return pool;
}
const QString& digitPool()
{
    static const QString pool = QStringLiteral("0123456789０１２３４５６７８９");
    return pool;
}
// The extension characters of the code page (NEC and IBM rows) that a farm's names and notes use.
const QString& extensionPool()
{
    static const QString pool = [] {
        QString kept;
        for (const QChar c : QStringLiteral("①②③④⑤⑥⑦⑧⑨⑩⑪⑫⑳ⅠⅡⅢⅣⅤⅰⅱⅲ㍉㌔㌢㍍㌘㌧㎜㎝㎞㎎㎏㏄㎡㍻№㏍℡㊤㊥㊦㈱㈲㈹㍾㍽㍼"
                                           "髙﨑德栁彅〜～∵∴≒≡∫√⊥∠∟⊿"))
            if (Cp932::encode(QString(c)).has_value())
                kept += c;
        return kept;
    }();
    return pool;
}
// The marks of the line-breaking rule: closing and opening brackets, commas and full stops.
const QString& markPool()
{
    static const QString pool = QStringLiteral("、。」）「（・！？､｡ー％℃");
    return pool;
}
const QString& leadingMarks()
{
    static const QString pool = QStringLiteral("、。､｡");
    return pool;
}
// Letters and digits of a run that leaves no place to break (a lot number, a name in Latin).
const QString& runPool()
{
    static const QString pool = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZ0123456789");
    return pool;
}

bool isLatinOrDigit(QChar c)
{
    return latinPool().contains(c) || digitPool().contains(c) || runPool().contains(c);
}

class ValueDraw
{
public:
    explicit ValueDraw(int seed) : rng_(quint32(seed)) {}
    // Another stream of the same seed.
    ValueDraw(int seed, quint32 stream) : rng_(std::array<quint32, 2>{quint32(seed), stream}.data(), 2) {}

    // An episode of large sums: many visits, many lines, points of five digits, so that the
    // totals reach seven digits.
    bool large = false;

    int below(int n) { return n <= 0 ? 0 : int(rng_.bounded(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }
    QChar from(const QString& pool) { return pool.at(below(int(pool.size()))); }
    QString pick(const QStringList& choices) { return choices.at(below(int(choices.size()))); }

    QString run(const QString& pool, int length)
    {
        QString out;
        for (int i = 0; i < length; ++i)
            out += from(pool);
        return out;
    }
    QString number(int length) { return run(QStringLiteral("0123456789"), length); }
    // A number of one to most digits without leading zero.
    QString amount(int most)
    {
        const int length = between(1, most);
        return QString::number(between(1, 9)) + number(length - 1);
    }

    // A length for a box of n characters: empty now and then (when allowed), mostly within the
    // box, often past it, up to three boxes, never past most.
    int length(int box, int most, bool mayBeEmpty)
    {
        const int r = below(20);
        int n = 0;
        if (r == 0 && mayBeEmpty)
            n = 0;
        else if (r < 7)
            n = between(1, std::max(1, box / 2));
        else if (r < 13)
            n = between(std::max(1, box / 2), box);
        else if (r < 18)
            n = between(box, 2 * box);
        else
            n = between(2 * box, 3 * box);
        return std::min(n, most);
    }

    // A text of a box of n characters, mixed of every kind of character.
    QString text(int box, int most, bool mayBeEmpty = true)
    {
        const int n = length(box, most, mayBeEmpty);
        if (n == 0)
            return QString();
        QString out;
        if (chance(8))
            out += from(leadingMarks());
        while (out.size() < n)
            out += segment();
        out = out.left(n).trimmed();
        // A blank between two Latin letters or digits is where a line may break, which the paper
        // check cannot tell from a break inside a run once the line has dropped it: a "、" there.
        for (qsizetype i = 1; i + 1 < out.size(); ++i)
            if (out.at(i).isSpace() && isLatinOrDigit(out.at(i - 1)) && isLatinOrDigit(out.at(i + 1)))
                out[i] = QChar(0x3001);
        // A lone high surrogate cannot stand at the end (the pools hold none, but keep it sound).
        while (!out.isEmpty() && out.back().isHighSurrogate())
            out.chop(1);
        return out.isEmpty() && !mayBeEmpty ? QString(from(kanjiPool())) : out;
    }

private:
    QString segment()
    {
        switch (below(12)) {
        case 0:
        case 1: return run(hiraganaPool(), between(1, 6));
        case 2:
        case 3: return run(kanjiPool(), between(1, 5));
        case 4: return run(katakanaPool(), between(1, 8));
        case 5: return run(hankakuPool(), between(1, 8));
        case 6: return run(latinPool(), between(1, 6));
        case 7: return run(digitPool(), between(1, 5));
        case 8: return run(extensionPool(), between(1, 2));
        case 9: return run(markPool(), between(1, 2));
        case 10: return chance(50) ? QStringLiteral("　") : QStringLiteral(" ");
        default: break;
        }
        // A run without a place to break: a lot number, a drug's name in Latin letters.
        return run(runPool(), between(8, 40));
    }

    QRandomGenerator rng_;
};

// A date of the data year as the charts write it ("7.11.3").
QString chartDate(const QDate& d)
{
    return QStringLiteral("%1.%2.%3").arg(d.year() - 2018).arg(d.month()).arg(d.day());
}

// A value of the T.P.R. dialog that is no value of an animal: four to twelve digits, a decimal
// point among them now and then (a value typed twice, or a date in the wrong box).
QString longVital(ValueDraw& draw)
{
    const int length = draw.between(4, 12);
    QString value = draw.number(length);
    if (draw.chance(40))
        value.insert(draw.between(1, length - 1), QLatin1Char('.'));
    return value;
}

QString randomTpr(ValueDraw& draw)
{
    if (draw.chance(8))
        return QString();
    QString t = draw.chance(10) ? draw.amount(3) + QLatin1Char('.') + draw.number(1)
                                : QString::number(draw.between(35, 42)) + QLatin1Char('.') + draw.number(1);
    if (draw.chance(15))
        t = longVital(draw);
    const QString p = draw.chance(10) ? longVital(draw) : draw.amount(3);
    const QString r = draw.chance(10) ? longVital(draw) : draw.amount(3);
    return QStringLiteral("T=%1 P=%2 R=%3").arg(t, p, r);
}

QString randomTime(ValueDraw& draw)
{
    return QStringLiteral("%1:%2").arg(draw.between(0, 23)).arg(draw.between(0, 59), 2, 10, QLatin1Char('0'));
}

// A quantity as the chart editor takes it: a whole number or one with a decimal.
QString quantity(ValueDraw& draw)
{
    return draw.chance(25) ? QString::number(draw.between(0, 99)) + QLatin1Char('.') + QString::number(draw.between(1, 9))
                           : draw.amount(4);
}

// What a drug line draws beside the values above, from a stream of its own (so that the values
// each seed drew before stay as they were): one drug in four is named by a run of letters and
// digits at its end (a lot number, a name in Latin) with a long unit of them for its standard, so
// that name, standard and the amount after "×" read as one run longer than a line of every
// layout; one quantity in five has its unit after it, as a corrected line holds it ("2本").
void drugAside(ValueDraw& aside, RandomLine& l)
{
    if (aside.chance(25)) {
        l.naiyo = aside.text(3, 10, false) + aside.run(runPool(), aside.between(8, 20));
        l.kikaku = aside.run(runPool(), aside.between(10, 15));
    }
    if (aside.chance(20))
        l.suryo += aside.pick({QStringLiteral("本"), QStringLiteral("日分"), QStringLiteral("錠"), QStringLiteral("ml")});
}

// One quantity in five that has no unit after it is written in brackets, as the quantity box hands
// back what was typed so ("(136)"), drawn from a stream of its own so that every other value a
// seed draws stays.
void bracketQuantity(ValueDraw& brackets, RandomLine& l)
{
    if (brackets.chance(20) && !l.suryo.isEmpty() && l.suryo.back().isDigit())
        l.suryo = QLatin1Char('(') + l.suryo + QLatin1Char(')');
}

// A fee line's points and their breakdown.
RandomLine feeLine(ValueDraw& draw, const QString& bunrui, const QString& naiyo, const QString& kikaku, const QString& code)
{
    const auto points = [&draw] {
        return draw.large ? QString::number(draw.between(50000, 99999)) : draw.amount(draw.chance(15) ? 5 : 4);
    };
    const QString b = points();
    const QString a = points();
    return {bunrui, naiyo, kikaku, {}, {}, b, a, b + QStringLiteral("･") + a + QStringLiteral("･0･0"), code, {}};
}

// The treatments of every kind: house call, examination, fee lines, drug lines, the free text
// and the PL test. The codes are those the 宮崎県 tables of the sample hold.
RandomLine randomLine(ValueDraw& draw, ValueDraw& aside, ValueDraw& brackets)
{
    switch (draw.below(8)) {
    case 0: {
        const QString distance = QString::number(draw.between(0, 99)) + (draw.chance(50) ? QStringLiteral(".5") : QString());
        return feeLine(draw, QStringLiteral("往診"), distance + QStringLiteral("km"),
                       draw.pick({QStringLiteral("日中"), QStringLiteral("夜間"), QStringLiteral("深夜で悪天")}) + QStringLiteral(":10～20"),
                       draw.pick({QStringLiteral("0103"), QStringLiteral("0112"), QStringLiteral("0131")}));
    }
    case 1:
        return feeLine(draw, QStringLiteral("診察"), draw.pick({QStringLiteral("初診料"), QStringLiteral("再診料")}), {},
                       draw.pick({QStringLiteral("0001"), QStringLiteral("0002")}));
    case 2:
    case 3: {
        const QStringList kinds{QStringLiteral("検査/0401"), QStringLiteral("処置/0301"), QStringLiteral("手術/0701"),
                                QStringLiteral("指導/0801"), QStringLiteral("文書/0901")};
        const QString kind = draw.pick(kinds);
        return feeLine(draw, kind.section(QLatin1Char('/'), 0, 0), draw.text(11, 30, false),
                       draw.chance(30) ? QStringLiteral("増点 B=%1A=%2").arg(draw.amount(3), draw.amount(3)) : QString(),
                       kind.section(QLatin1Char('/'), 1, 1));
    }
    case 4:
    case 5:
    case 6: {
        const QStringList kinds{QStringLiteral("静脈内注射/0502/1201"), QStringLiteral("点滴注射/0502/1202"),
                                QStringLiteral("筋肉内注射/0501/1002"), QStringLiteral("皮下注射/0503/1101"),
                                QStringLiteral("経口/0201/2001"), QStringLiteral("調剤要/0202/2002"), QStringLiteral("注入/0201/4001")};
        const QString kind = draw.pick(kinds);
        RandomLine l = feeLine(draw, kind.section(QLatin1Char('/'), 0, 0), draw.text(11, 30, false), draw.text(5, 15),
                               kind.section(QLatin1Char('/'), 1, 1));
        l.bTen = draw.amount(3);
        l.aTen = draw.amount(3);
        l.suryo = quantity(draw);
        drugAside(aside, l);
        bracketQuantity(brackets, l);
        l.yakka = draw.amount(draw.chance(20) ? 6 : 5);
        l.utiwake = l.bTen + QStringLiteral("･") + l.aTen + QStringLiteral("･0･0");
        l.yakuhinCode = kind.section(QLatin1Char('/'), 2, 2);
        return l;
    }
    default: break;
    }
    if (draw.chance(50))
        return {QStringLiteral("PLテスト結果"), QStringLiteral("右前 -  左前 -  右後 +++  左後 -"), {}, {}, {}, {}, {}, {}, {}, {}};
    return {QStringLiteral("点数外入力"), draw.text(20, 60, false), {}, {}, {}, {}, {}, {}, {}, {}};
}

QStringList randomSyoken(ValueDraw& draw)
{
    const QStringList all{QStringLiteral("[太さ]3.0<"), QStringLiteral("[形状]楕円"), QStringLiteral("[収性]+++"),
                          QStringLiteral("[肥厚]++"), QStringLiteral("[内感]+"), QStringLiteral("[頚管]腫大始まる"),
                          QStringLiteral("[膣]充血・透明粘膜"), QStringLiteral("[外陰唇]腫張・深じわ")};
    QStringList out;
    if (draw.chance(70))
        return out;
    for (const QString& s : all)
        if (draw.chance(60))
            out.append(s);
    return out;
}

// One to twenty visits on dates in order within the data year, from the first examination on.
QList<RandomVisit> randomVisits(ValueDraw& draw, ValueDraw& aside, ValueDraw& brackets, const QDate& first)
{
    QList<RandomVisit> out;
    const int count = draw.large ? draw.between(12, 20) : draw.between(1, 20);
    QDate d = first;
    for (int j = 0; j < count && d.year() == first.year(); ++j) {
        RandomVisit v{chartDate(d), randomTpr(draw), randomTime(draw), randomTime(draw),
                      draw.text(38, j == 0 ? 228 : 114), {}, randomSyoken(draw)};
        const int lines = draw.large ? draw.between(4, 7) : draw.between(0, 7);
        // A visit holds one house call and one PL test at most.
        for (int k = 0; k < lines; ++k) {
            const RandomLine l = randomLine(draw, aside, brackets);
            const bool once = l.bunrui == QStringLiteral("PLテスト結果") || l.bunrui == QStringLiteral("往診");
            const bool again = std::any_of(v.lines.begin(), v.lines.end(),
                                           [&l](const RandomLine& other) { return other.bunrui == l.bunrui; });
            if (!once || !again)
                v.lines.append(l);
        }
        out.append(v);
        d = d.addDays(draw.between(1, 4));
    }
    return out;
}

QString diseaseCode(ValueDraw& draw)
{
    return QStringLiteral("%1-%2-%3").arg(draw.between(1, 9)).arg(draw.between(1, 20)).arg(draw.between(1, 9));
}

// The name and data records: disease 1 with its dates, outcome and visit count, disease 2 and
// its dates, the breeding dates, disease 3, the report and the cause.
QList<QStringList> randomRecords(ValueDraw& draw, const QList<RandomVisit>& visits, const QDate& onset)
{
    const QString first = visits.first().date;
    const QString last = visits.last().date;
    const QString byo2 = draw.chance(60) ? draw.text(12, 36) : QString();
    const RandomVisit& second = visits.at(draw.below(int(visits.size())));
    const QString month = last.section(QLatin1Char('.'), 0, 0) + QStringLiteral("･") + last.section(QLatin1Char('.'), 1, 1);
    return {{draw.text(12, 36, false), diseaseCode(draw), chartDate(onset), first, last, last,
             draw.pick({QStringLiteral("治癒"), QStringLiteral("廃用"), QString()}), QString::number(visits.size()), QString(),
             QString(), QStringLiteral("へい病"), month, draw.chance(50) ? draw.text(12, 36) : QString(),
             diseaseCode(draw)},
            {byo2, byo2.isEmpty() ? QString() : diseaseCode(draw), byo2.isEmpty() ? QString() : second.date,
             byo2.isEmpty() ? QString() : second.date, byo2.isEmpty() ? QString() : last, byo2.isEmpty() ? QString() : last,
             QString(), byo2.isEmpty() ? QString() : QString::number(draw.between(1, 20)), QString(), QString(),
             chartDate(onset.addDays(-draw.between(1, 60))), chartDate(onset.addDays(-draw.between(200, 300)))},
            {draw.text(90, 300), QString(), QString(), draw.text(50, 150), QString(), QString(), QString(),
             QStringLiteral("成乳牛･雌"), QString(), QStringLiteral("0"), QString(), QStringLiteral("0")}};
}

// An identifier of low to high digits.
QString identifier(ValueDraw& draw, int low, int high)
{
    return draw.number(draw.between(low, high));
}

StressContent::Farmer randomFarmer(ValueDraw& draw)
{
    // The sample's other farmers keep their codes.
    const QStringList taken{QStringLiteral("00010002"), QStringLiteral("00020001"), QStringLiteral("00030001")};
    QString code;
    do
        code = identifier(draw, 1, 8);
    while (taken.contains(code));
    const QString district = draw.chance(20) ? QString() : draw.amount(3) + QLatin1Char('-') + draw.amount(2);
    return {draw.text(6, 20, false), draw.text(12, 36, false), code, draw.text(25, 75), identifier(draw, 0, 8),
            draw.text(8, 24), identifier(draw, 0, 2), district};
}

StressContent::Animal randomAnimal(ValueDraw& draw)
{
    // The ear tag names the chart file; it begins with 0 or 1 so that the chart sorts before the
    // farmer's other charts, the first the print dialog is handed.
    const QString tag = QString::number(draw.between(0, 1)) + identifier(draw, 0, 11);
    const QString number = draw.chance(30) ? tag : identifier(draw, 0, 12);
    QString meigou = draw.text(12, 36);
    meigou.remove(QLatin1Char(':'));
    const QDate birth = QDate(2012, 1, 1).addDays(draw.between(0, 4700));
    const QString birthDay = birth.year() >= 2019 && birth >= QDate(2019, 5, 1)
                                 ? QStringLiteral("R%1.%2.%3").arg(birth.year() - 2018).arg(birth.month()).arg(birth.day())
                                 : QStringLiteral("H%1.%2.%3").arg(birth.year() - 1988).arg(birth.month()).arg(birth.day());
    return {tag, number, meigou, draw.text(6, 18), draw.text(15, 45), birthDay};
}

} // namespace

StressContent RandomInstallation::content(int seed)
{
    ValueDraw draw(seed);
    ValueDraw aside(seed, 2);
    ValueDraw brackets(seed, 3);
    draw.large = draw.chance(20);
    StressContent c;
    c.farmer = randomFarmer(draw);
    c.animal = randomAnimal(draw);
    const QDate first = QDate(2025, 4, 1).addDays(draw.between(0, 240));
    c.visits = randomVisits(draw, aside, brackets, first);
    c.records = randomRecords(draw, c.visits, first.addDays(-draw.between(0, 5)));
    return c;
}

QList<int> RandomInstallation::seeds(const QString& list)
{
    QList<int> out;
    for (const QString& part : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool okFrom = false;
        bool okTo = false;
        const int from = part.section(QLatin1Char('-'), 0, 0).trimmed().toInt(&okFrom);
        const int to = part.contains(QLatin1Char('-')) ? part.section(QLatin1Char('-'), 1, 1).trimmed().toInt(&okTo) : from;
        if (!okFrom || (part.contains(QLatin1Char('-')) && !okTo))
            return {};
        for (int s = from; s <= to; ++s)
            out.append(s);
    }
    return out;
}
