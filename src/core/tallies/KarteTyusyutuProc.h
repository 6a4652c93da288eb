#pragma once

#include "core/common/CountProgress.h"

#include <QList>
#include <QString>
#include <QStringList>

class KarteKotaiCheck;
class KarteNameRecord;
class KarteNoukaCheck;
class KarteScan;

// What the workbench extracts: the year box as typed (trimmed), the month chosen in the picker
// ("1" to "12", "全", "未転帰"; empty when none) and the mode (first-examination month, or
// submission month).
struct SyukeiJoken
{
    QString nen;
    QString manth;
    bool teisyutu = false;
};

// The chart scan of the workbench: every chart of the data year is read one at a time through
// KarteScan and every illness episode that matches the year, month and mode gives one extracted
// line of 18 values:
//   0 district, 1 farmer, 2 member code (those of the chart's farmer: KarteNoukaHantei),
//   3 species (the part before "･" of the episode's species･sex, else the animal's kind),
//   4 animal name, 5 ear tag (the chart's animal: KarteKotaiHantei), 6 disease 1 ("繁殖" when empty), 7 disease code,
//   8 first exam, 9 last exam, 10 outcome date, 11 examinations, 12 outcome, 13 drug-price
//   total, 14 fee, 15 submission month, 16 the chart file name,
//   17 the episode's place among the chart's episodes of its key (EpisodePlace::text), which
//   tells apart two episodes of one key that a chart of old data holds.
// Year and month compare as texts, exactly ("05" is not "5"). Only the header and name lines of
// a chart are decoded (of the name lines, the fields that pick an episode, the others only when it
// matches), and the two data lines of an episode only when it matches. The sample
// chart "H15_Sample.sxd" is passed over; a chart damaged after its header lines gives the
// episodes before the damage (KarteScan::taken()) and is reported, another damaged chart is
// passed over and reported; the copy of another chart (KarteKotaiHantei) and a chart without a
// farmer (KarteNoukaHantei) are passed over and reported.
class KarteTyusyutuProc
{
public:
    static constexpr int LineValues = 18;
    static QString sampleFile() { return QStringLiteral("H15_Sample.sxd"); }

    enum class Guard { Run, NoYear, NoMonth };
    // Whether a scan can run: a year is typed and a month chosen.
    static Guard guard(const SyukeiJoken& joken);
    static QString noYearText() { return QStringLiteral("年を入力してください。"); }

    // Whether an episode is one of the extraction, by its first-exam date, outcome and submission
    // month alone (the scan decodes only those before it asks).
    static bool matches(const SyukeiJoken& joken, const KarteNameRecord& name);
    // The extracted lines of the episodes a scan takes of one chart listed under fileName; a
    // damaged data line of a matching episode ends the chart with its report.
    static QList<QStringList> chartLines(const SyukeiJoken& joken, const KarteScan& chart, const QString& fileName,
                                         const KarteNoukaCheck& noukaCheck, const KarteKotaiCheck& kotaiCheck,
                                         QString* report = nullptr);

    struct Result
    {
        QList<QStringList> lines;
        QStringList reports;   // the charts passed over, or read in part, with why
    };
    static Result run(const SyukeiJoken& joken, const QString& folder, const QStringList& names,
                      const CountProgress& progress = {});
};
