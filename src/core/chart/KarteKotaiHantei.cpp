#include "core/chart/KarteKotaiHantei.h"

#include "core/chart/KarteFileName.h"
#include "core/chart/KarteKotaiCheck.h"
#include "core/chart/KarteText.h"

#include <QList>
#include <QStringList>

#include <algorithm>

namespace {
// Of two charts tied to one animal each holding only the other's episodes (two files of one key,
// or two charts whose lines name each other), the original every reader keeps: the first as the
// lists sort names, letter case aside; of one key, the one whose name ends as the program writes
// it (".sxd"), else the one that sorts first.
bool keptOf(const QString& a, const QString& b)
{
    if (const int c = a.compare(b, Qt::CaseInsensitive); c != 0)
        return c < 0;
    const bool aOwn = a.endsWith(QStringLiteral(".sxd"));
    if (aOwn != b.endsWith(QStringLiteral(".sxd")))
        return aOwn;
    return a < b;
}
} // namespace

KarteKotaiHantei KarteKotaiHantei::of(QStringView kotaiLine, const QString& fileName, const KarteKotaiCheck& listing)
{
    KarteKotaiHantei h;
    h.fileName = fileName;
    h.yomi = KarteKotaiYomi::read(kotaiLine, fileName);
    const auto copyOf = [&h](const QString& original) {
        h.outcome = Outcome::Copy;
        h.original = original;
        return h;
    };
    QStringList tied;   // the charts tied to this one that it is no copy of
    const QString& named = h.yomi.values.KarteName;
    if (!KarteFileName::names(named, fileName) && !named.isEmpty()) {
        const QString original = listing.listed(QString(named + QStringLiteral(".sxd")));
        if (!original.isEmpty() && original.compare(fileName, Qt::CaseInsensitive) != 0) {
            // Of two charts whose lines name each other and that hold only each other's episodes
            // (a pair swapped by hand after a byte copy), one is kept and counted, the other its
            // copy, so that their episodes are counted once.
            const QStringList onward = listing.onward(fileName);
            const bool ring = onward.size() > 1 && listing.namedBy(onward.last()) == fileName;
            if (ring) {
                if (!h.inRing(onward, listing))
                    return h;
                tied = onward;
            } else if (!listing.holdsOnlyEpisodesOf(fileName, original)) {
                tied = onward;
                h.named = original;
                h.noEpisode = listing.holdsNoEpisode(fileName);
                // The episodes both hold are counted by the chart named, unless that chart names
                // this one back and is its copy or the other of a pair of which this one is kept;
                // down a chain, those a chart further on holds are counted there.
                const bool back = listing.namedBy(original) == fileName;
                if (!back || (!listing.holdsOnlyEpisodesOf(original, fileName) && !keptOf(fileName, original)))
                    for (const QString& further : onward)
                        h.shareWith(further, listing);
            } else if (listing.namedBy(original) != fileName || !listing.holdsOnlyEpisodesOf(original, fileName)
                       || keptOf(original, fileName)) {
                return copyOf(original);
            }
        }
    }
    for (const QString& twin : listing.twins(fileName)) {
        const bool mine = listing.holdsOnlyEpisodesOf(fileName, twin);
        const bool theirs = listing.holdsOnlyEpisodesOf(twin, fileName);
        if (mine && (!theirs || keptOf(twin, fileName)))
            return copyOf(twin);
        if (!mine && !theirs) {
            h.twins.append(twin);
            tied.append(twin);
            if (!keptOf(fileName, twin))
                h.shareWith(twin, listing);
        }
    }
    h.hearWritten(listing);
    h.tellWritten(tied, listing);
    h.outcome = h.yomi.shifted ? Outcome::Shifted : Outcome::Here;
    return h;
}

void KarteKotaiHantei::tellWritten(const QStringList& tied, const KarteKotaiCheck& listing)
{
    for (const QString& other : tied) {
        QList<int> theirs;
        for (const auto& [j, k] : listing.writtenSince(other, fileName)) {
            if (!counts(k))
                continue;
            theirs.append(j);
            if (!writtenHere.contains(k))
                writtenHere.append(k);
            if (writtenFrom.isEmpty())
                writtenFrom = other;
        }
        if (!theirs.isEmpty())
            listing.tellWritten(other, fileName, theirs);
    }
    std::sort(writtenHere.begin(), writtenHere.end());
}

void KarteKotaiHantei::hearWritten(const KarteKotaiCheck& listing)
{
    for (const KarteKotaiCheck::Kakitasi& told : listing.writtenIn(fileName)) {
        if (writtenIn.isEmpty())
            writtenIn = told.in;
        for (const int k : told.places)
            if (!writtenThere.contains(k))
                writtenThere.append(k);
        std::sort(writtenThere.begin(), writtenThere.end());
        episodeCount = listing.episodeCount(fileName);
    }
}

bool KarteKotaiHantei::inRing(const QStringList& onward, const KarteKotaiCheck& listing)
{
    QStringList before;
    std::copy_if(onward.cbegin(), onward.cend(), std::back_inserter(before),
                 [this](const QString& other) { return keptOf(other, fileName); });
    std::sort(before.begin(), before.end(), keptOf);
    for (const QString& other : before) {
        if (listing.holdsOnlyEpisodesOf(fileName, other)) {
            outcome = Outcome::Copy;
            original = other;
            return false;
        }
    }
    // One whose episodes all stand in the chart it names (of a ring of copies, the first, which
    // is kept) is named as nothing else.
    if (!listing.holdsOnlyEpisodesOf(fileName, onward.first())) {
        named = onward.first();
        noEpisode = listing.holdsNoEpisode(fileName);
    }
    for (const QString& other : before)
        shareWith(other, listing);
    for (const QString& other : onward)
        shareWith(other, listing, false);
    return true;
}

void KarteKotaiHantei::shareWith(const QString& other, const KarteKotaiCheck& listing, bool equalToo)
{
    const QList<int> both = equalToo ? listing.sharedEpisodes(fileName, other) : listing.earlierEpisodes(fileName, other);
    if (both.isEmpty())
        return;
    if (sharedWith.isEmpty())
        sharedWith = other;
    for (const int k : both)
        if (!shared.contains(k))
            shared.append(k);
    std::sort(shared.begin(), shared.end());
    for (const int k : listing.earlierEpisodes(fileName, other))
        if (!earlier.contains(k))
            earlier.append(k);
    episodeCount = listing.episodeCount(fileName);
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

QString KarteKotaiHantei::remark() const
{
    if (named.isEmpty() && twins.isEmpty() && writtenIn.isEmpty())   // most charts: nothing to say, no animal to build
        return QString();
    QStringList said;
    const QString mimiban = kotai().Mimiban;
    // A chart sharing episodes with the chart its line names stays tied to it by that line: the
    // line is not to be written anew, which would count the shared episodes twice.
    if (!named.isEmpty() && !shared.isEmpty() && sharedWith == named)
        said.append(QStringLiteral("カルテ ") + noCopyText());
    else if (!named.isEmpty())
        said.append(QStringLiteral("カルテ ") + noCopyText()
                    + (shared.isEmpty() ? QStringLiteral("%1 の病歴%3は耳標番号「%2」の個体として入れています。")
                                              .arg(fileName, mimiban, writtenHereText())
                                        : sharedText())
                    + QStringLiteral("個体登録で耳標番号「%1」の行を選び、値を確かめて「登録実行」で個体の行を直してください").arg(mimiban));
    for (const QString& twin : twins) {
        const QString counted = sharedWith == twin && sharedWith != named
                                    ? QStringLiteral("どちらにも、もう一方にない病歴があるため、どちらも写しではありません。") + sharedText()
                                    : QStringLiteral("病歴が違うため、両方の病歴を入れています。");
        said.append(QStringLiteral("カルテ %1 と %2 は、名前が大文字と小文字の違いだけの、耳標番号「%3」の二つのカルテです。")
                        .arg(fileName, twin, mimiban)
                    + counted
                    + QStringLiteral("個体登録で二つの行を確かめ、要らない方を消すか別の耳標番号に変えてください"));
    }
    if (!writtenIn.isEmpty())
        said.append(QStringLiteral("カルテ ") + writtenText());
    return said.join(QLatin1Char('\n'));
}

QString KarteKotaiHantei::noCopyText() const
{
    if (named.isEmpty())
        return QString();
    if (!shared.isEmpty() && sharedWith == named)
        return QStringLiteral("%1 の個体の行は %2 を指しています。").arg(fileName, named) + sharedText();
    if (noEpisode)
        return QStringLiteral("%1 の個体の行は %2 を指していますが、病歴が一つもない（個体の登録だけの）カルテのため"
                              "写しではありません。")
            .arg(fileName, named);
    return QStringLiteral("%1 の個体の行は %2 を指していますが、%2 にない病歴があるため写しではありません。")
        .arg(fileName, named);
}

QString KarteKotaiHantei::sharedText() const
{
    if (shared.isEmpty())
        return QString();
    // An episode sharedWith holds with examinations written since is counted from that version.
    const QString later = earlier.isEmpty() ? QString()
                                            : QStringLiteral("（うち %1 件は %2 の方に診察が書き足されていて、%3 の分はその前の状態です）")
                                                  .arg(earlier.size())
                                                  .arg(sharedWith, fileName);
    const qsizetype own = episodeCount - shared.size();
    if (own <= 0)
        return QStringLiteral("%1 の病歴 %2 件はすべて %3 と同じ病歴のため%4、二度数えないよう %3 の分として数えています。")
            .arg(fileName)
            .arg(episodeCount)
            .arg(sharedWith, later);
    // The own episodes that are the other's with examinations written since are in it too, in
    // their earlier state.
    const QString others = writtenHere.isEmpty() ? QStringLiteral("%1 にないほかの %2 件").arg(sharedWith).arg(own)
                                                 : QStringLiteral("ほかの %1 件").arg(own) + writtenHereText();
    return QStringLiteral("%1 の病歴 %2 件のうち %3 件は %4 と同じ病歴のため%5、二度数えないよう %4 の分として数え、")
               .arg(fileName)
               .arg(episodeCount)
               .arg(shared.size())
               .arg(sharedWith, later)
        + others + QStringLiteral("を耳標番号「%1」の個体として入れています。").arg(kotai().Mimiban);
}

QString KarteKotaiHantei::writtenHereText() const
{
    if (writtenHere.isEmpty())
        return QString();
    return QStringLiteral("（うち %1 件は %2 の病歴に診察が書き足されたもので、%2 の分はその前の状態として入れていません）")
        .arg(writtenHere.size())
        .arg(writtenFrom);
}

QString KarteKotaiHantei::writtenText() const
{
    if (writtenIn.isEmpty())
        return QString();
    const QString held = writtenThere.size() >= episodeCount
                             ? QStringLiteral("%1 の病歴 %2 件はすべて、").arg(fileName).arg(episodeCount)
                             : QStringLiteral("%1 の病歴 %2 件のうち %3 件は、")
                                   .arg(fileName)
                                   .arg(episodeCount)
                                   .arg(writtenThere.size());
    return held
        + QStringLiteral("同じ個体のカルテ %1 の方に診察が書き足されています。二度数えないよう、診察の多い %1 の分として数え、"
                         "%2 の分（書き足す前の状態）は入れていません")
              .arg(writtenIn, fileName);
}

QString KarteKotaiHantei::copyText() const
{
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
