#pragma once

#include "core/chart/KarteKotaiRecord.h"
#include "core/chart/KarteKotaiYomi.h"
#include "core/chart/KarteUtusi.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

class KarteKotaiCheck;
class KarteScan;

// Which animal a chart holds, as the chart's reader answers it (KarteScan, KarteFile, KarteHeader
// ::kotaiHantei) for every scan and window that takes a chart's animal, and which of its episodes
// and examinations the scans count. A chart lives under its animal's key, its file's name
// (H<year>_<code>_<tag>_<0|1>.sxd, the extension in any letter case), and is the animal that key
// names. Its animal line is read from both ends (KarteKotaiYomi):
//   Here     the line holds its layout's fields: its values as read (a line that names another
//            file that the folder does not hold, a chart renamed by hand, is here too);
//   Shifted  the line holds more fields than its layout: the values read from both ends, a value
//            that the line does not tell empty (notToldText() names it with the road on);
//   Copy     the chart adds nothing to a chart counted before it that it is tied to (below): it
//            holds an episode, and each is one of that chart's, byte for byte or in an earlier
//            state (a damaged chart: its bytes are the first of that chart's, a byte copy or a
//            copy cut short): every scan leaves it out, named as the copy of that chart with 削除
//            as the road (copyText()).
// Every caller handles each of them (a switch the compiler checks).
//
// Charts of one animal are tied: a chart to the listed chart its animal line names, and two files
// of one key (names equal but for letter case) to each other. Of tied charts, the chart a line
// names is counted before the chart naming it (down a chain, the last first); of two charts tied
// both ways (two files of one key, two lines naming each other) the one that adds nothing to the
// other comes after it, else the one kept by name (the first, letter case aside; of one key, the
// ".sxd" the program writes); of three or more naming one another in a ring, the first by name
// first. A chart counts the examinations no chart counted before it holds (KarteUtusi): an
// episode another holds whole counts there alone, one it holds in part counts here for the
// examinations written only here, and a chart's own episodes count under its key. The chart a
// copy names is counted as it stands whatever its copies hold, so that every reader judges a
// chart from it and the charts it is tied to alone (a scan reads those once more for it). In a
// scan, two charts tied to the same chart but not to one another (two copies of one original)
// count an examination both hold beyond it once, in the one the scan reads first (the check
// keeps what such charts counted). Each chart that shares, repeats or leaves out anything is
// named with what is counted where (remark()).
class KarteKotaiHantei
{
public:
    enum class Outcome { Here, Shifted, Copy };

    Outcome outcome = Outcome::Here;
    QString fileName;   // the chart file the line was read from
    QString original;   // Copy: the chart counted before it that holds all it holds
    QString named;      // Here, Shifted: the listed chart the line names (not a copy of it)
    QStringList twins;  // Here, Shifted: the other files of the key that are no copy of this one
    bool noEpisode = false;   // Here, Shifted, with named: the chart holds no episode, its animal alone
    // Here, Shifted: the chart of another data year (in that year's folder) the chart belongs to:
    // the one its line names, or the one of its own name, where the chart is not named as its
    // folder's year; otherYearHeld whether that chart is there (and counted before this one).
    QString otherYear;
    bool otherYearHeld = false;
    QString otherYearFolder;   // its year's folder ("H7")
    QString yearFolder;        // this chart's folder ("H6")
    // Here, Shifted: each episode the scans take (KarteScan::takenBlockCount()), in file order,
    // as they count it; empty when the chart counts every one whole (most charts).
    QList<KarteUtusi::Byoreki> byoreki;
    // Here, Shifted, of a scan: charts tied to this one that the scan may have counted against
    // other bytes than this judgement reads: written while the scan ran after the scan read them
    // (rewritten), or holding no more an examination this chart was judged to leave them (lost).
    QStringList rewritten;
    QStringList lost;
    int episodeCount = 0;
    KarteKotaiYomi yomi;

    // The verdict on the animal line of the chart listed under fileName; listing tells which
    // charts it is tied to. chart: its bytes as the caller read them (a scan's: the charts it is
    // tied to are compared with these, and its episodes written twice whole are told); without
    // them the chart is read where it is tied to another.
    static KarteKotaiHantei of(QStringView kotaiLine, const QString& fileName, const KarteKotaiCheck& listing,
                               const KarteScan* chart = nullptr);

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

    // Whether a scan counts anything of the chart's episode in block k; whether it counts it
    // whole (a scan that lists episodes without their fees lists only those: one counted in part
    // is listed in the chart that counts the rest); whether it counts examination j of it.
    bool counts(int k) const;
    bool countsWhole(int k) const;
    bool countsSinsatu(int k, int j) const;
    // The examinations of block k counted here (bit j: examination j + 1).
    quint32 counted(int k) const;

    // What a scan says of a chart that shares, repeats or leaves out any episode or examination,
    // or whose line names another listed chart, or whose key another file holds too (named,
    // twins): what is counted where, and what to check; empty for any other chart.
    QString remark() const;
    // Why a chart whose line names another listed chart (named) is no copy of it and what is
    // counted where ("… の個体の行は … を指していますが、…ため写しではありません。"); empty for any
    // other chart.
    QString noCopyText() const;
    // How the episodes this chart shares with the charts counted before it are counted ("… の病歴
    // 4 件のうち 3 件は … と同じ病歴のため、…"), the examinations it counts of those it holds in part,
    // and its own episodes; empty for a chart that shares none.
    QString sharedText() const;
    // The report of a copy: both files, and what to do with the copy.
    QString copyText() const;
    static QString copyText(const QString& fileName, const QString& original, const QString& mimiban);

    // The caption of the value at place p of the animal line ("14 項目目" for a field without one).
    static QString caption(int p);

private:
    QString otherYearPath;   // the local path of otherYear where it is held

    // Whether the chart, its line naming no listed chart (its own file, where namesOwn), belongs
    // to another data year's folder (otherYear).
    void findOtherYear(const KarteKotaiCheck& listing, bool namesOwn);
    // The verdict on a chart of another year's folder: what it adds to that year's chart.
    void judgeOtherYear(const KarteKotaiCheck& listing, const KarteScan* chart);
    // The verdict on a chart tied to others of this folder: the charts counted before it and what
    // it adds to them; lineNamed and keyTwins as the listing gives them.
    void judgeTied(const KarteKotaiCheck& listing, const QString& lineNamed, const QStringList& keyTwins,
                   const KarteScan* chart);
    // What a scan keeps (KarteKotaiCheck): the examinations charts tied to the same charts
    // (members) counted before are counted no more here; what this one counts and leaves to a
    // chart read after it is noted; what a chart before left this one that it lacks, and the
    // charts before (maeNames) written since the scan read them, are told.
    void keep(const KarteScan& x, const KarteKotaiCheck& listing, const QStringList& members, const QStringList& maeNames);
    // Notes the charts before it (maeNames) that the scan read before it and that were written
    // since (rewritten).
    void tellRewritten(const KarteKotaiCheck& listing, const QStringList& maeNames);
    // The report of a copy as its bytes and its original's read.
    QString copyTextAsRead() const;
    // Drops the episodes' verdicts where every one is counted whole.
    void trimOwn();
    // The episodes of each kind.
    QList<int> blocksOf(KarteUtusi::Byoreki::Kazu kazu) const;
    QString heldText() const;
    QString partText() const;
    // after: following the episodes held before.
    QString ownText(bool after) const;
    QString differsText() const;
    QString repeatText() const;
    QString otherYearText() const;
    QString changedText() const;
};
