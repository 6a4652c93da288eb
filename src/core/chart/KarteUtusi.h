#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class KarteScan;

// What a chart's episodes add to those of the charts counted before it, examination by
// examination: the rule every scan counts a chart by when it is tied to other charts of the same
// animal (KarteKotaiHantei). An episode is matched by its key (disease 1 and first examination,
// as its name line stores them); an examination is the same where its lines are the same (its
// number is among them), whatever the line ends. Of an episode held by several charts each
// examination counts once, in the first chart before that holds it, and a chart counts only the
// examinations it holds that no chart before it holds: so an examination written into either
// version counts once, and an episode whose every examination another chart holds counts there.
// A chart holding an episode twice byte for byte (written twice whole) counts it once.
class KarteUtusi
{
public:
    static constexpr quint32 AllSinsatu = (1u << 20) - 1;

    // One episode of a chart (one of the blocks a scan takes) as the scans count it.
    struct Byoreki
    {
        enum class Kazu
        {
            Own,      // counted here whole: no chart before holds an examination of it
            Part,     // counted here in part: its examinations that no chart before holds
            Held,     // counted nowhere here: every examination stands in a chart before
            Repeat    // the same bytes as an earlier episode of this chart, which counts for both
        };
        Kazu kazu = Kazu::Own;
        quint32 counted = AllSinsatu;   // the examinations counted here (bit j: examination j + 1)
        QString in;                     // Part, Held: the chart that counts what this one shares
        int repeatOf = -1;              // Repeat: the earlier episode of this chart (its block)
        // Held: the chart in holds the episode with an examination or an outcome this version lacks.
        bool later = false;
        // Held: this version's name line holds an outcome (or its date or a submission month)
        // that no version before it holds: it is no copy, and what it holds is not counted.
        bool differs = false;
        // Not Own: the episode's disease 1 and first examination as a person reads them
        // ("肺炎（7.6.1）").
        QString key;
    };

    // A chart counted before: its name, its bytes, and which of the other charts before are
    // counted before it in turn (an examination several of them hold counts in the one with none
    // of those before it).
    struct Mae
    {
        QString name;
        const KarteScan* chart = nullptr;
        QStringList before;
    };

    // Every episode of x (its taken blocks) against the charts before it; Own for each episode
    // where there are none.
    static QList<Byoreki> compare(const KarteScan& x, const QList<Mae>& before);
    // The episodes of x that repeat an earlier one of it byte for byte: empty where none does
    // (most charts; only episodes whose name lines are the same are compared).
    static QList<Byoreki> repeats(const KarteScan& x);
    // Whether x adds nothing to m: x holds an episode, and each is one of m's, byte for byte or as
    // an earlier state (every examination it holds the same in m's version, its name line m's but
    // for what examinations and an outcome write, holding no outcome m's lacks); or x does not
    // read soundly and its bytes are the first of m's (a byte copy of a damaged chart, a copy cut
    // short), its damaged part none of its own.
    static bool addsNothingTo(const KarteScan& x, const KarteScan& m);

    // The key of block k as a person reads it ("肺炎（7.6.1）").
    static QString keyText(const KarteScan& chart, int k);
    // Whether examination j of block k holds anything but its tags.
    static bool holds(const KarteScan& chart, int k, int j);
    // The examinations of block k that hold anything (bit j: examination j + 1).
    static quint32 held(const KarteScan& chart, int k);
    // Fingerprints of examination j of block k (its key and its lines) and of block k's episode
    // (its name line): what a scan keeps of the examinations charts tied to others counted.
    static quint64 sinsatuPrint(const KarteScan& chart, int k, int j);
    static quint64 byorekiPrint(const KarteScan& chart, int k);
};
