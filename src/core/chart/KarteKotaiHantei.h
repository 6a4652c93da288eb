#pragma once

#include "core/chart/KarteKotaiRecord.h"
#include "core/chart/KarteKotaiYomi.h"

#include <QString>
#include <QStringView>

class KarteKotaiCheck;

// Which animal a chart holds, as the chart's reader answers it (KarteScan, KarteFile, KarteHeader
// ::kotaiHantei) for every scan and window that takes a chart's animal. A chart lives under its
// animal's key, its file's name (H<year>_<code>_<tag>_<0|1>.sxd, the extension in any letter
// case), and is the animal that key names. Its animal line is read from both ends
// (KarteKotaiYomi):
//   Here     the line holds its layout's fields: its values as read (a line that names another
//            file that the folder does not hold, a chart renamed by hand, is here too);
//   Shifted  the line holds more fields than its layout: the values read from both ends, a value
//            that the line does not tell empty (notToldText() names it with the road on);
//   Copy     the chart holds an episode, and every episode it holds is, byte for byte, one of another listed chart's, and
//            its line names that chart or the two files hold one key (names equal but for letter
//            case; of two equal files, the one named as the program names charts is the
//            original; of two charts naming each other and holding the same episodes, the first
//            by name, letter case aside; a damaged chart counts as such where its bytes are the
//            first of that chart's, a byte copy or a copy cut short): every scan leaves it out, named as the copy of that chart with 削除 as the
//            road (copyText()), so that no case counts twice.
// Every caller handles each of them (a switch the compiler checks). A chart that is no copy but
// whose line names another listed chart, or that shares its key with another file holding other
// episodes, is counted under its own file's key and named (remark()), so that no episode is lost
// and none is counted unseen twice. Of its episodes, those that stand byte for byte in the chart
// it is tied to are counted there alone (shared, counts()): a copy given one more visit counts
// that visit under its own key and the episodes it shares once, under the chart the lists keep.
// Of two charts tied both ways (lines naming each other, one key in two letter cases) each holding
// episodes of its own, the one kept by the rule of a pair counts the episodes both hold. Down a
// chain of charts naming one another, an episode counts in the last chart that holds it; in a
// ring, in the first of those holding it by the rule of a pair, and a chart whose episodes all
// stand in one before it is a copy of that one. An episode held as an earlier state of another
// chart's (the same episode before examinations were written into that chart's version) counts
// there, from the version with the examinations, whichever of the two names the other: a copy
// given an examination in an episode it shares counts that episode, the chart its line names
// not (told by the copy's verdict through the listing, KarteKotaiCheck::tellWritten).
class KarteKotaiHantei
{
public:
    enum class Outcome { Here, Shifted, Copy };

    Outcome outcome = Outcome::Here;
    QString fileName;   // the chart file the line was read from
    QString original;   // Copy: the listed chart whose episodes it holds
    QString named;      // Here, Shifted: the listed chart the line names, which lacks some episode of this one
    QStringList twins;  // Here, Shifted: the other files of the key, holding episodes this one lacks or more
    bool noEpisode = false;   // Here, Shifted, with named: the chart holds no episode, its animal alone
    // Here, Shifted: the episodes (blocks a scan takes, in file order) that the chart sharedWith
    // (or one further along its ties) holds byte for byte or with examinations written since, and
    // counts, of the episodeCount the scans take of this chart.
    QList<int> shared;
    QList<int> earlier;   // of shared, those held with examinations written since
    QString sharedWith;
    // Here, Shifted: the episodes a chart tied to this one (its line naming this one, or one
    // key) holds with examinations written since and counts, told by that chart (writtenIn).
    QList<int> writtenThere;
    QString writtenIn;
    // Here, Shifted: the episodes this chart counts that hold examinations written since into an
    // episode the chart writtenFrom (tied to it) holds in its earlier state, counted here alone.
    QList<int> writtenHere;
    QString writtenFrom;
    int episodeCount = 0;
    KarteKotaiYomi yomi;

    // The verdict on the animal line of the chart listed under fileName; listing tells a copy.
    static KarteKotaiHantei of(QStringView kotaiLine, const QString& fileName, const KarteKotaiCheck& listing);

    // The animal: the values read from both ends (a value not told empty), the ear tag that of the
    // file's key where the line gives none or names another file (the line's where it names the
    // file, whose name was made from it, where the file's name is not of the chart form, and of a
    // copy, which is its original's animal).
    KarteKotaiRecord kotai() const;
    // The same as stored (blanks kept, a separator inside a value kept), for a certificate.
    KarteKotaiRecord stored() const;

    // Whether the line tells every value (Shifted may not), or every value at the places given
    // (the ear tag is told by the file's key wherever the file's name is of the chart form).
    bool told() const { return yomi.notTold.isEmpty(); }
    // Whether the line, read from both ends, names the chart's own file and tells every value, so
    // that a write of the animal's values puts each back at its place.
    bool namesFile() const;
    bool tells(const QList<int>& places) const;
    // The places of the animal line that certificates print: species, birth date, sex, name,
    // insurance type, ear tag, coat colour, features, field 14 and the start of cover.
    static const QList<int>& printedPlaces();
    // The places every certificate layout prints (birth date, sex, name, ear tag): a print that
    // would be refused whichever layout prints it. Each layout refuses where the line does not
    // tell a value it prints of its own (SindansyoSheet::kotaiPlaces).
    static const QList<int>& everyLayoutPlaces();
    // The values the line does not tell, named by their captions with what the line holds there
    // ("毛色・特徴「黒'白'右’耳欠」"); empty when it tells every one.
    QString notToldValues() const;
    // Why a value of the animal is neither shown nor printed: the chart, the values not told and
    // the road on (個体登録's 登録実行 writes the line anew); empty when the line tells every value.
    QString notToldText() const;
    // Whether a scan counts the chart's episode in block k: every one of a chart neither a copy nor
    // sharing episodes with the chart it is tied to (shared, writtenThere).
    bool counts(int k) const { return outcome != Outcome::Copy && !shared.contains(k) && !writtenThere.contains(k); }
    // What a scan says of a chart counted as its file's key whose line names another listed chart,
    // or whose key another file holds too (named, twins); empty for any other chart.
    QString remark() const;
    // Why a chart whose line names another listed chart (named) is no copy of it ("… の個体の行は
    // … を指していますが、…ため写しではありません。"); empty for any other chart.
    QString noCopyText() const;
    // How the episodes shared with sharedWith are counted ("… の病歴 4 件のうち 3 件は … と同じ病歴
    // のため、…"); empty for a chart that shares none.
    QString sharedText() const;
    // How the episodes writtenIn holds with examinations written since are counted ("… の病歴 3 件
    // のうち 1 件は、同じ個体のカルテ … の方に診察が書き足されています…"); empty for a chart told of
    // none.
    QString writtenText() const;
    // The report of a copy: both files, and what to do with the copy.
    QString copyText() const;
    static QString copyText(const QString& fileName, const QString& original, const QString& mimiban);

    // The caption of the value at place p of the animal line ("14 項目目" for a field without one).
    static QString caption(int p);

private:
    // Takes the episodes this chart shares with the chart other as counted there: those other
    // holds with examinations written since, and those it holds byte for byte unless only later.
    void shareWith(const QString& other, const KarteKotaiCheck& listing, bool equalToo = true);
    // Of charts whose lines name one another in a ring (onward, from the chart this one names on),
    // the chart whose episodes all stand in one before it by the rule of a pair is a copy of that
    // one; every other shares what one before it holds.
    bool inRing(const QStringList& onward, const KarteKotaiCheck& listing);
    // Tells each chart tied to this one (tied) whose episode this one counts with examinations
    // written since that it is counted here, and takes what the charts judged before were told
    // of this one's.
    void tellWritten(const QStringList& tied, const KarteKotaiCheck& listing);
    void hearWritten(const KarteKotaiCheck& listing);
    // The words on this chart's own episodes written since into writtenFrom's ("（うち 1 件は …
    // の病歴に診察が書き足されたもので、…）"); empty where none is.
    QString writtenHereText() const;
};
