#include "core/chart/KarteKotaiHantei.h"

#include "core/chart/KarteFileName.h"
#include "core/chart/KarteKotaiCheck.h"
#include "core/chart/KarteScan.h"
#include "core/chart/KarteText.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QVarLengthArray>
#include <QStringList>

#include <QFileInfo>

#include <algorithm>
#include <bit>
#include <list>
#include <optional>

namespace {

using HanteiKazu = KarteUtusi::Byoreki::Kazu;

// Of two charts tied both ways neither of which adds nothing to the other (two files of one key,
// or two charts whose lines name each other), and of charts naming one another in a ring, the one
// counted first by every reader: the first as the lists sort names, letter case aside; of one key,
// the one whose name ends as the program writes it (".sxd"), else the one that sorts first.
bool keptOf(const QString& a, const QString& b)
{
    if (const int c = a.compare(b, Qt::CaseInsensitive); c != 0)
        return c < 0;
    const bool aOwn = a.endsWith(QStringLiteral(".sxd"));
    if (aOwn != b.endsWith(QStringLiteral(".sxd")))
        return aOwn;
    return a < b;
}

// The charts of one animal tied to the chart judged, found from it: each chart's line's listed
// chart and the other files of its key, and theirs in turn. Reads the header lines of each, and
// the bytes of those the judgement compares, once each.
class HanteiKizuna
{
public:
    HanteiKizuna(const KarteKotaiCheck& listing, const QString& fileName, const QString& named,
                 const QStringList& twins, const KarteScan* chart)
        : listing(listing), scans{chart}
    {
        nodes.append({fileName, named, twins});
        // A group larger than this is none a person made by copying charts.
        constexpr int Largest = 64;
        for (int i = 0; i < int(nodes.size()) && nodes.size() < Largest; ++i)
            for (const QString& next : nodes.at(i).next())
                if (indexOf(next) < 0 && nodes.size() < Largest) {
                    nodes.append({next, listing.namedBy(next), listing.twins(next)});
                    scans.append(nullptr);
                }
        reach.resize(nodes.size());
        for (int i = 0; i < int(nodes.size()); ++i)
            reach[i] = reachedFrom(i);
    }

    int size() const { return int(nodes.size()); }
    const QString& name(int i) const { return nodes.at(i).name; }
    QStringList names() const
    {
        QStringList out;
        for (const Karte& node : nodes)
            out.append(node.name);
        return out;
    }
    int indexOf(const QString& name) const
    {
        for (int i = 0; i < int(nodes.size()); ++i)
            if (nodes.at(i).name == name)
                return i;
        return -1;
    }
    // The chart's bytes, read when first asked (the judged chart's as its reader gave them).
    const KarteScan& scan(int i)
    {
        if (!scans.at(i))
            scans[i] = &owned.emplace_back(listing.read(name(i)));
        return *scans.at(i);
    }
    // Whether chart j is counted before chart i: i leads to j (its line names it, or the other
    // file of its key, or one further on) and j does not lead back to i; of charts leading to one
    // another, of two the one the other adds nothing to, else the one kept by name.
    bool before(int i, int j)
    {
        if (i == j || !reach.at(i).contains(j))
            return false;
        if (!reach.at(j).contains(i))
            return true;
        int circle = 1;
        for (int k = 0; k < size(); ++k)
            circle += k != i && reach.at(i).contains(k) && reach.at(k).contains(i) ? 1 : 0;
        if (circle == 2) {
            const bool iInJ = addsNothing(i, j);
            if (iInJ != addsNothing(j, i))
                return iInJ;
        }
        return keptOf(name(j), name(i));
    }
    bool addsNothing(int i, int j)
    {
        const quint64 pair = (quint64(i) << 32) | quint64(j);
        if (const auto known = added.constFind(pair); known != added.cend())
            return *known;
        const bool nothing = KarteUtusi::addsNothingTo(scan(i), scan(j));
        added.insert(pair, nothing);
        return nothing;
    }

private:
    struct Karte
    {
        QString name;
        QString named;
        QStringList twins;
        QStringList next() const { return named.isEmpty() ? twins : QStringList{named} + twins; }
    };
    QSet<int> reachedFrom(int from) const
    {
        QSet<int> seen;
        QList<int> open{from};
        while (!open.isEmpty()) {
            for (const QString& next : nodes.at(open.takeLast()).next())
                if (const int j = indexOf(next); j >= 0 && !seen.contains(j)) {
                    seen.insert(j);
                    open.append(j);
                }
        }
        seen.remove(from);
        return seen;
    }

    const KarteKotaiCheck& listing;
    QList<Karte> nodes;
    QList<QSet<int>> reach;
    QList<const KarteScan*> scans;
    std::list<KarteScan> owned;
    QHash<quint64, bool> added;
};

// The examination prints of the charts' episodes that block k of x counts (examinations, and an
// episode counted whole without any: its name line); held: the examinations the block holds.
QList<quint64> hanteiCountedPrints(const KarteScan& x, int k, quint32 held, quint32 counted, bool whole)
{
    QList<quint64> prints;
    for (int j = 0; j < KarteBlock::SinsatuCount; ++j)
        if (held & counted & (1u << j))
            prints.append(KarteUtusi::sinsatuPrint(x, k, j));
    if (whole && held == 0)
        prints.append(KarteUtusi::byorekiPrint(x, k));
    return prints;
}

} // namespace

KarteKotaiHantei KarteKotaiHantei::of(QStringView kotaiLine, const QString& fileName, const KarteKotaiCheck& listing,
                                      const KarteScan* chart)
{
    KarteKotaiHantei h;
    h.fileName = fileName;
    h.yomi = KarteKotaiYomi::read(kotaiLine, fileName);
    h.outcome = h.yomi.shifted ? Outcome::Shifted : Outcome::Here;
    QString named;
    const QString& line = h.yomi.values.KarteName;
    const bool namesOwn = line.isEmpty() || KarteFileName::names(line, fileName);
    if (!namesOwn) {
        const QString other = listing.listed(QString(line + QStringLiteral(".sxd")));
        if (!other.isEmpty() && other.compare(fileName, Qt::CaseInsensitive) != 0)
            named = other;
    }
    const QStringList twins = listing.twins(fileName);
    // A chart of its folder's year naming itself, as most are, is of no other year.
    if (const QString& year = listing.yearPrefix();
        named.isEmpty() && !year.isEmpty() && (!namesOwn || !fileName.startsWith(year, Qt::CaseInsensitive)))
        h.findOtherYear(listing, namesOwn);
    if (named.isEmpty() && twins.isEmpty() && h.otherYear.isEmpty()) {
        // Most charts: tied to none, nothing read but what the caller read.
        if (chart) {
            h.byoreki = KarteUtusi::repeats(*chart);
            if (listing.keeps(fileName))
                h.keep(*chart, listing, {fileName}, {});
        }
        h.episodeCount = chart ? chart->takenBlockCount() : 0;
        return h;
    }
    if (!h.otherYear.isEmpty()) {
        h.judgeOtherYear(listing, chart);
        return h;
    }
    h.judgeTied(listing, named, twins, chart);
    return h;
}

void KarteKotaiHantei::findOtherYear(const KarteKotaiCheck& listing, bool namesOwn)
{
    const QString year = listing.folderYear();
    if (year.isEmpty())
        return;
    // The chart of the line's name where the folder holds none, or of the chart's own name,
    // where that name is of another year than the folder's.
    const QString& own = listing.yearPrefix();
    const QString& line = yomi.values.KarteName;
    const QString of = !namesOwn && !line.startsWith(own, Qt::CaseInsensitive) ? line + QStringLiteral(".sxd")
                       : namesOwn && !fileName.startsWith(own, Qt::CaseInsensitive) ? fileName
                                                                                    : QString();
    const std::optional<KarteFileName> key = of.isEmpty() ? std::nullopt : KarteFileName::parse(of);
    if (!key || key->Nendo == year)
        return;
    otherYear = of;
    otherYearFolder = QStringLiteral("H") + key->Nendo;
    yearFolder = QStringLiteral("H") + year;
    otherYearPath = listing.otherYearPath(key->Nendo, of);
    otherYearHeld = !otherYearPath.isEmpty();
    if (otherYearHeld)
        otherYear = QFileInfo(otherYearPath).fileName();
}

void KarteKotaiHantei::judgeOtherYear(const KarteKotaiCheck& listing, const KarteScan* chart)
{
    std::optional<KarteScan> read;
    if (!chart && otherYearHeld)
        read.emplace(listing.read(fileName));
    const KarteScan* x = chart ? chart : read ? &*read : nullptr;
    episodeCount = x ? x->takenBlockCount() : 0;
    if (!otherYearHeld) {
        if (x)
            byoreki = KarteUtusi::repeats(*x);
        return;
    }
    const KarteScan kept = KarteScan::read(otherYearPath);
    if (KarteUtusi::addsNothingTo(*x, kept)) {
        outcome = Outcome::Copy;
        original = otherYear;
        return;
    }
    byoreki = KarteUtusi::compare(*x, {{otherYear, &kept, {}}});
    trimOwn();
}

void KarteKotaiHantei::judgeTied(const KarteKotaiCheck& listing, const QString& lineNamed, const QStringList& keyTwins,
                                 const KarteScan* chart)
{
    HanteiKizuna kizuna(listing, fileName, lineNamed, keyTwins, chart);
    QList<int> mae;
    for (int j = 1; j < kizuna.size(); ++j)
        if (kizuna.before(0, j))
            mae.append(j);
    std::sort(mae.begin(), mae.end(), [&](int a, int b) { return keptOf(kizuna.name(a), kizuna.name(b)); });
    const KarteScan& x = kizuna.scan(0);
    episodeCount = x.takenBlockCount();
    // A copy of one of them: first of the chart its line names, then of the other files of its key.
    QList<int> candidates = mae;
    std::stable_sort(candidates.begin(), candidates.end(), [&](int a, int b) {
        const auto rank = [&](int i) { return kizuna.name(i) == lineNamed ? 0 : keyTwins.contains(kizuna.name(i)) ? 1 : 2; };
        return rank(a) < rank(b);
    });
    for (const int o : candidates) {
        if (kizuna.addsNothing(0, o)) {
            outcome = Outcome::Copy;
            original = kizuna.name(o);
            tellRewritten(listing, {original});
            return;
        }
    }
    // A chart it is tied to that is its copy says nothing of it: that one's own report does; nor
    // does a chart counted after it that holds all it holds (of a ring, the first by name).
    const auto copyOfThis = [&](const QString& other) {
        const int i = kizuna.indexOf(other);
        return i > 0 && kizuna.before(i, 0) && kizuna.addsNothing(i, 0);
    };
    const auto holdsThis = [&](const QString& other) {
        const int i = kizuna.indexOf(other);
        return i > 0 && !kizuna.before(0, i) && kizuna.addsNothing(0, i);
    };
    if (!lineNamed.isEmpty() && !copyOfThis(lineNamed) && !holdsThis(lineNamed))
        named = lineNamed;
    for (const QString& twin : keyTwins)
        if (!copyOfThis(twin))
            twins.append(twin);
    noEpisode = !named.isEmpty() && x.ok() && x.takenBlockCount() == 0;
    QList<KarteUtusi::Mae> maes;
    QStringList maeNames;
    for (const int j : mae) {
        QStringList ahead;
        for (const int k : mae)
            if (kizuna.before(j, k))
                ahead.append(kizuna.name(k));
        maes.append({kizuna.name(j), &kizuna.scan(j), ahead});
        maeNames.append(kizuna.name(j));
    }
    byoreki = KarteUtusi::compare(x, maes);
    keep(x, listing, kizuna.names(), maeNames);
    trimOwn();
}

void KarteKotaiHantei::keep(const KarteScan& x, const KarteKotaiCheck& listing, const QStringList& members,
                            const QStringList& maeNames)
{
    using Byoreki = KarteUtusi::Byoreki;
    // The examinations each episode holds, looked at once for the steps below.
    QVarLengthArray<quint32, 8> held(x.takenBlockCount());
    for (int k = 0; k < x.takenBlockCount(); ++k)
        held[k] = KarteUtusi::held(x, k);
    const auto holds = [&held](int k, int j) { return ((held[k] >> j) & 1u) != 0; };
    // Examinations a chart tied to the same charts, judged before this one, counted already.
    if (listing.keeps(members)) {
        if (byoreki.isEmpty())
            byoreki.resize(x.takenBlockCount());
        for (int k = 0; k < int(byoreki.size()); ++k) {
            Byoreki& b = byoreki[k];
            if (b.kazu != Byoreki::Kazu::Own && b.kazu != Byoreki::Kazu::Part)
                continue;
            quint32 counted = b.counted;
            QString by;
            bool any = false;
            for (int j = 0; j < KarteBlock::SinsatuCount; ++j) {
                if (!holds(k, j) || !(counted & (1u << j)))
                    continue;
                any = true;
                if (const QString other = listing.countedBy(members, KarteUtusi::sinsatuPrint(x, k, j), fileName);
                    !other.isEmpty()) {
                    counted &= ~(1u << j);
                    if (by.isEmpty())
                        by = other;
                }
            }
            if (!any && b.kazu == Byoreki::Kazu::Own)
                by = listing.countedBy(members, KarteUtusi::byorekiPrint(x, k), fileName);
            if (by.isEmpty())
                continue;
            bool left = false;
            for (int j = 0; j < KarteBlock::SinsatuCount && !left; ++j)
                left = holds(k, j) && (counted & (1u << j));
            if (b.in.isEmpty())
                b.in = by;
            b.kazu = left ? Byoreki::Kazu::Part : Byoreki::Kazu::Held;
            b.counted = left ? counted : 0;
            if (b.key.isEmpty())
                b.key = KarteUtusi::keyText(x, k);
        }
    }
    // What this chart counts, and what it leaves to a chart the scan reads after it.
    if (members.size() > 1) {
        for (int k = 0; k < x.takenBlockCount(); ++k) {
            const bool own = byoreki.isEmpty() || byoreki.at(k).kazu == Byoreki::Kazu::Own;
            const quint32 here = counted(k);
            if (here != 0)
                listing.noteCounted(members, fileName, hanteiCountedPrints(x, k, held[k], here, own));
            if (own || byoreki.at(k).in.isEmpty() || !listing.readBefore(fileName, byoreki.at(k).in))
                continue;
            QList<quint64> prints;
            for (int j = 0; j < KarteBlock::SinsatuCount; ++j)
                if (holds(k, j) && !(here & (1u << j)))
                    prints.append(KarteUtusi::sinsatuPrint(x, k, j));
            listing.noteLeft(byoreki.at(k).in, fileName, prints);
        }
    }
    // What a chart judged before left to this one that it holds no more.
    if (listing.keeps(fileName)) {
        QList<quint64> prints;
        for (int k = 0; k < x.takenBlockCount(); ++k)
            for (int j = 0; j < KarteBlock::SinsatuCount; ++j)
                if (holds(k, j))
                    prints.append(KarteUtusi::sinsatuPrint(x, k, j));
        lost = listing.leftUnheld(fileName, prints);
    }
    tellRewritten(listing, maeNames);
}

void KarteKotaiHantei::tellRewritten(const KarteKotaiCheck& listing, const QStringList& maeNames)
{
    // A chart before it that the scan read before it, written since: counted as it was then.
    for (const QString& other : maeNames)
        if (listing.readBefore(other, fileName) && listing.writtenSince(other))
            rewritten.append(other);
}

void KarteKotaiHantei::trimOwn()
{
    if (std::all_of(byoreki.cbegin(), byoreki.cend(),
                    [](const KarteUtusi::Byoreki& b) { return b.kazu == KarteUtusi::Byoreki::Kazu::Own; }))
        byoreki.clear();
}

bool KarteKotaiHantei::counts(int k) const
{
    return counted(k) != 0;
}

bool KarteKotaiHantei::countsWhole(int k) const
{
    if (outcome == Outcome::Copy)
        return false;
    return byoreki.isEmpty() || (k < byoreki.size() && byoreki.at(k).kazu == HanteiKazu::Own);
}

bool KarteKotaiHantei::countsSinsatu(int k, int j) const
{
    return (counted(k) >> j) & 1u;
}

quint32 KarteKotaiHantei::counted(int k) const
{
    if (outcome == Outcome::Copy || k < 0)
        return 0;
    if (byoreki.isEmpty())
        return KarteUtusi::AllSinsatu;
    return k < byoreki.size() ? byoreki.at(k).counted : 0;
}

namespace {
// The ear tag of the chart's animal: the line's where the line names the chart's file and gives
// one (the file's name was made from it), else that of the file's key; a copy's is its line's.
void keyedMimiban(KarteKotaiRecord& r, const KarteKotaiHantei& h)
{
    const bool named = KarteFileName::names(h.yomi.values.KarteName, h.fileName);
    if (h.outcome == KarteKotaiHantei::Outcome::Copy || (named && !KarteText::trim(r.Mimiban).isEmpty()))
        return;
    if (const std::optional<KarteFileName> key = KarteFileName::parse(h.fileName))
        r.Mimiban = key->Mimiban;
}
} // namespace

KarteKotaiRecord KarteKotaiHantei::kotai() const
{
    KarteKotaiRecord r = yomi.values;
    keyedMimiban(r, *this);
    return r;
}

KarteKotaiRecord KarteKotaiHantei::stored() const
{
    KarteKotaiRecord r = yomi.stored;
    keyedMimiban(r, *this);
    return r;
}

bool KarteKotaiHantei::namesFile() const
{
    return KarteFileName::names(yomi.values.KarteName, fileName) && told();
}

bool KarteKotaiHantei::tells(const QList<int>& places) const
{
    const bool keyed = outcome != Outcome::Copy && KarteFileName::parse(fileName).has_value();
    for (const int p : places)
        if (!yomi.told(p) && !(p == 10 && keyed))
            return false;
    return true;
}

const QList<int>& KarteKotaiHantei::printedPlaces()
{
    static const QList<int> places{1, 4, 5, 6, 8, 10, 11, 12, 14, 15};
    return places;
}

const QList<int>& KarteKotaiHantei::everyLayoutPlaces()
{
    static const QList<int> places{4, 5, 6, 10};
    return places;
}

QString KarteKotaiHantei::caption(int p)
{
    switch (p) {
    case 1: return QStringLiteral("畜種");
    case 4: return QStringLiteral("生年月日");
    case 5: return QStringLiteral("性別");
    case 6: return QStringLiteral("名号");
    case 8: return QStringLiteral("保険種類");
    case 10: return QStringLiteral("耳標番号");
    case 11: return QStringLiteral("毛色");
    case 12: return QStringLiteral("特徴");
    case 13: return QStringLiteral("カルテ名");
    case 15: return QStringLiteral("責任開始日");
    default: return QStringLiteral("%1 項目目").arg(p + 1);
    }
}

QString KarteKotaiHantei::notToldValues() const
{
    QStringList named;
    for (const KarteKotaiYomi::Mitei& run : yomi.notTold) {
        // The values named by their captions; the fields every writer leaves empty only where the
        // run holds no other.
        QStringList captions;
        QStringList numbered;
        for (int p = run.first; p <= run.last; ++p)
            (caption(p).endsWith(QStringLiteral("項目目")) ? numbered : captions).append(caption(p));
        if (captions.isEmpty())
            captions = numbered;
        named.append(QStringLiteral("%1「%2」").arg(captions.join(QStringLiteral("・")), run.stored));
    }
    return named.join(QStringLiteral("、"));
}

QString KarteKotaiHantei::notToldText() const
{
    if (told())
        return QString();
    return QStringLiteral("カルテの個体の行の値が分かりません: %1（2 行目の %2 は、項目の中の「’」か「'」で項目がずれたため、"
                          "どの項目の値か分かりません。マスター登録の「個体登録」で耳標番号「%3」の個体を選び、値を確かめて"
                          "「登録実行」で個体の行を書き直してください）")
        .arg(fileName, notToldValues(), kotai().Mimiban);
}


QList<int> KarteKotaiHantei::blocksOf(KarteUtusi::Byoreki::Kazu kazu) const
{
    QList<int> out;
    for (int k = 0; k < int(byoreki.size()); ++k)
        if (byoreki.at(k).kazu == kazu && (kazu != HanteiKazu::Held || !byoreki.at(k).differs))
            out.append(k);
    return out;
}

QString KarteKotaiHantei::remark() const
{
    if (named.isEmpty() && twins.isEmpty() && byoreki.isEmpty() && otherYear.isEmpty() && rewritten.isEmpty()
        && lost.isEmpty()) // most charts: nothing to say, no animal to build
        return QString();
    QStringList said;
    const QString mimiban = kotai().Mimiban;
    const QString road =
        QStringLiteral("個体登録で耳標番号「%1」の行を選び、値を確かめて「登録実行」で個体の行を直してください").arg(mimiban);
    const bool sharesNamed = std::any_of(byoreki.cbegin(), byoreki.cend(), [this](const KarteUtusi::Byoreki& b) {
        return !named.isEmpty() && b.in == named;
    });
    // A chart sharing episodes with the chart its line names stays tied to it by that line: the
    // line is not to be written anew, which would count the shared episodes twice.
    if (!named.isEmpty())
        said.append(QStringLiteral("カルテ ") + noCopyText() + (sharesNamed ? QString() : road));
    for (const QString& twin : twins) {
        const bool shares = std::any_of(byoreki.cbegin(), byoreki.cend(),
                                        [&twin](const KarteUtusi::Byoreki& b) { return b.in == twin; });
        const QString counted = shares && named.isEmpty()
                                    ? QStringLiteral("どちらにも、もう一方にない病歴があるため、どちらも写しではありません。") + sharedText()
                                    : QStringLiteral("病歴が違うため、両方の病歴を入れています。");
        said.append(QStringLiteral("カルテ %1 と %2 は、名前が大文字と小文字の違いだけの、耳標番号「%3」の二つのカルテです。")
                        .arg(fileName, twin, mimiban)
                    + counted
                    + QStringLiteral("個体登録で二つの行を確かめ、要らない方を消すか別の耳標番号に変えてください"));
    }
    if (!otherYear.isEmpty())
        said.append(otherYearText());
    else if (named.isEmpty() && twins.isEmpty() && !sharedText().isEmpty())
        said.append(QStringLiteral("カルテ ") + sharedText());
    if (const QString repeated = repeatText(); !repeated.isEmpty())
        said.append(repeated);
    if (const QString changed = changedText(); !changed.isEmpty())
        said.append(changed);
    return said.join(QLatin1Char('\n'));
}

QString KarteKotaiHantei::noCopyText() const
{
    if (named.isEmpty())
        return QString();
    const bool sharesNamed = std::any_of(byoreki.cbegin(), byoreki.cend(),
                                         [this](const KarteUtusi::Byoreki& b) { return b.in == named; });
    if (sharesNamed)
        return QStringLiteral("%1 の個体の行は %2 を指しています。").arg(fileName, named) + sharedText();
    if (noEpisode)
        return QStringLiteral("%1 の個体の行は %2 を指していますが、病歴が一つもない（個体の登録だけの）カルテのため"
                              "写しではありません。")
            .arg(fileName, named);
    const QString shared = sharedText();
    return QStringLiteral("%1 の個体の行は %2 を指していますが、%2 にない病歴があるため写しではありません。").arg(fileName, named)
        + (shared.isEmpty() ? QStringLiteral("%1 の病歴は耳標番号「%2」の個体として入れています。").arg(fileName, kotai().Mimiban)
                            : shared);
}

QString KarteKotaiHantei::sharedText() const
{
    if (byoreki.isEmpty())
        return QString();
    return heldText() + differsText();
}

// The episodes held before, by the chart that counts them ("… の病歴 4 件のうち 3 件は … と同じ病歴
// のため、二度数えないよう … の分として数え、"), then those counted in part and its own.
QString KarteKotaiHantei::heldText() const
{
    const QList<int> held = blocksOf(HanteiKazu::Held);
    const QList<int> part = blocksOf(HanteiKazu::Part);
    const QList<int> own = blocksOf(HanteiKazu::Own);
    if (held.isEmpty())
        return part.isEmpty() ? QString() : fileName + QStringLiteral(" の") + partText() + ownText(false);
    QStringList charts;
    QList<int> counts;
    int later = 0;
    for (const int k : held) {
        const QString& in = byoreki.at(k).in;
        if (!charts.contains(in)) {
            charts.append(in);
            counts.append(0);
        }
        ++counts[charts.indexOf(in)];
        later += byoreki.at(k).later ? 1 : 0;
    }
    QStringList each;
    for (int i = 0; i < int(charts.size()); ++i)
        each.append(QStringLiteral("%1 件は %2 と").arg(counts.at(i)).arg(charts.at(i)));
    const QString in = charts.join(QStringLiteral("、"));
    // An episode a chart before holds with examinations written since is counted from that version.
    const QString earlier = later == 0 ? QString()
                                       : QStringLiteral("（うち %1 件は %2 の方に診察が書き足されていて、%3 の分はその前の状態です）")
                                             .arg(later)
                                             .arg(charts.first(), fileName);
    if (held.size() == episodeCount && charts.size() == 1)
        return QStringLiteral("%1 の病歴 %2 件はすべて %3 と同じ病歴のため%4、二度数えないよう %3 の分として数えています。")
            .arg(fileName)
            .arg(episodeCount)
            .arg(in, earlier);
    const QString counted = QStringLiteral("%1 の病歴 %2 件のうち ").arg(fileName).arg(episodeCount) + each.join(QStringLiteral("、"))
                            + QStringLiteral("同じ病歴のため%1、二度数えないよう %2 の分として数え").arg(earlier, in);
    if (part.isEmpty() && own.isEmpty())
        return counted + QStringLiteral("ています。");
    return counted + QStringLiteral("、") + partText() + ownText(true);
}

// The episodes counted in part: their examinations that the charts before lack, under this key.
QString KarteKotaiHantei::partText() const
{
    const QList<int> part = blocksOf(HanteiKazu::Part);
    if (part.isEmpty())
        return QString();
    QStringList each;
    for (const int k : part) {
        const KarteUtusi::Byoreki& b = byoreki.at(k);
        each.append(QStringLiteral("%1の診察のうち %2 にない %3 回（%2 にある診察は %2 の分）")
                        .arg(b.key, b.in)
                        .arg(std::popcount(b.counted)));
    }
    const QList<int> own = blocksOf(HanteiKazu::Own);
    return each.join(QStringLiteral("と"))
           + (own.isEmpty() ? QStringLiteral("を耳標番号「%1」の個体として入れています。").arg(kotai().Mimiban) : QStringLiteral("と"));
}

// This chart's own episodes, after those it shares.
QString KarteKotaiHantei::ownText(bool after) const
{
    const QList<int> own = blocksOf(HanteiKazu::Own);
    if (own.isEmpty())
        return QString();
    QString first;
    for (const KarteUtusi::Byoreki& b : byoreki)
        if (b.kazu == HanteiKazu::Held && first.isEmpty())
            first = b.in;
    const QString which = after && !first.isEmpty() ? QStringLiteral("%1 にないほかの %2 件").arg(first).arg(own.size())
                                                    : QStringLiteral("ほかの %1 件").arg(own.size());
    return which + QStringLiteral("を耳標番号「%1」の個体として入れています。").arg(kotai().Mimiban);
}

// The episodes whose every examination a chart before holds, but whose name line holds an
// outcome (its date, a submission month) that chart's does not: counted there as it stands.
QString KarteKotaiHantei::differsText() const
{
    QStringList said;
    for (const KarteUtusi::Byoreki& b : byoreki)
        if (b.kazu == HanteiKazu::Held && b.differs)
            said.append(QStringLiteral("%1 の%2には %3 にない転帰などが書かれていますが、診察はすべて %3 にあるため、%3 の病歴を"
                                       "そのまま数え、%1 の分は入れていません。転帰などは %3 に書いてください。")
                            .arg(fileName, b.key, b.in));
    return said.join(QString());
}

QString KarteKotaiHantei::repeatText() const
{
    QStringList said;
    for (int k = 0; k < int(byoreki.size()); ++k) {
        const KarteUtusi::Byoreki& b = byoreki.at(k);
        if (b.kazu == HanteiKazu::Repeat)
            said.append(QStringLiteral("カルテ %1 の %2 番目の病歴%3は %4 番目の病歴と同じ内容が二度書かれたもののため、"
                                       "二度数えないよう一度だけ数えています（病歴の一覧には両方が出ます）")
                            .arg(fileName)
                            .arg(k + 1)
                            .arg(b.key)
                            .arg(b.repeatOf + 1));
    }
    return said.join(QLatin1Char('\n'));
}

QString KarteKotaiHantei::otherYearText() const
{
    if (!otherYearHeld)
        return QStringLiteral("カルテ %1 は %2 のフォルダーにありますが、%3 のカルテです（%3 のフォルダーにはありません）。%3 の"
                              "一覧と集計はこのフォルダーを読まないため、このカルテの病歴はどの年度の一覧にも入りません。プログラムを"
                              "終了してから、%1 を %3 のフォルダーに移してください")
            .arg(fileName, yearFolder, otherYearFolder);
    const QString shared = sharedText();
    return QStringLiteral("カルテ %1 は %2 のフォルダーにありますが、%3 のカルテ %4 と同じ個体のカルテです。").arg(fileName, yearFolder, otherYearFolder, otherYear)
        + shared
        + QStringLiteral("%1 の一覧と集計はこのフォルダーを読まないため、%4 にない病歴や診察は %1 のどの一覧にも入りません。それらを %4 に"
                         "書いてから、プログラムを終了して %2 を %3 のフォルダーから移してください")
              .arg(otherYearFolder, fileName, yearFolder, otherYear);
}

QString KarteKotaiHantei::changedText() const
{
    QStringList said;
    for (const QString& other : rewritten)
        said.append(QStringLiteral("カルテ %1 は、集計が読んだ後、集計の途中で書き換えられました。同じ個体のカルテ %2 と同じ診察は、"
                                   "書き換えた後の %1 と比べて数えたため、数え違えているかもしれません。もう一度集計してください")
                        .arg(other, fileName));
    for (const QString& other : lost)
        said.append(QStringLiteral("カルテ %1 は、集計の途中で書き換えられました。同じ個体のカルテ %2 が %1 の分として数えなかった診察が"
                                   "今の %1 にないため、その診察はどちらにも数えていません。もう一度集計してください")
                        .arg(fileName, other));
    return said.join(QLatin1Char('\n'));
}

QString KarteKotaiHantei::copyText() const
{
    if (const QString changed = changedText(); !changed.isEmpty())
        return copyTextAsRead() + QLatin1Char('\n') + changed;
    return copyTextAsRead();
}

QString KarteKotaiHantei::copyTextAsRead() const
{
    if (!otherYear.isEmpty())
        return QStringLiteral("カルテ %1 は %2 のフォルダーにありますが、%3 のカルテ %4 の写しです（病歴がすべて %4 にあります）。"
                              "同じ病歴を二度数えないよう、写しの病歴は入れていません。写しが要らなければ、プログラムを終了してから、"
                              "%2 のフォルダーの %1 をほかのフォルダーに移してください")
            .arg(fileName, yearFolder, otherYearFolder, original);
    return copyText(fileName, original, kotai().Mimiban);
}

QString KarteKotaiHantei::copyText(const QString& fileName, const QString& original, const QString& mimiban)
{
    const QString copied = QStringLiteral("カルテ %1 は %2 の写しです（病歴がすべて %2 にあります）。同じ病歴を二度数えないよう、"
                                          "写しの病歴は入れていません。")
                               .arg(fileName, original);
    // 個体登録 lists the charts whose names begin with the year's "H<year>_", the year of the
    // chart kept: a copy named otherwise (another year, or no chart's name) is among no rows of it,
    // and is moved out of the folder by hand.
    const std::optional<KarteFileName> kept = KarteFileName::parse(original);
    if (!kept || !KarteFileName::parse(fileName) || !fileName.startsWith(QStringLiteral("H%1_").arg(kept->Nendo)))
        return copied
            + QStringLiteral("写しの名前はこの年度のカルテの名前ではないため、個体登録の一覧には出ません。写しが要らなければ、"
                             "プログラムを終了してから、年度のフォルダーの %1 をほかのフォルダーに移してください")
                  .arg(fileName);
    return copied
        + QStringLiteral("写しが要らなければ、個体登録で耳標番号「%1」の行を選んで「削除」を押し、写しと尋ねられた行を消してください")
              .arg(mimiban);
}
