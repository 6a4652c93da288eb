#pragma once

#include "PaperCheck.h"
#include "StressContent.h"

#include "core/common/SharedState.h"

#include <QList>
#include <QMetaType>
#include <QString>

// The sample installation turned into an installation of long values, for the checks of what
// lands on paper, at one of two levels past the sample.
//
// Stress: the longest values a real farm has. Its first farmer is a farm corporation with a long
// district, address and branch office, an 8-digit association number and the longest area number
// and district code; its first animal carries a 10-digit ear tag and individual number, a long
// name, coat colour and features; the first episode of its first chart ("産褥性低カルシウム血症")
// has three long disease names, long report and cause texts and twenty visits with two-digit
// months, days and minutes, long courses, seven treatment lines in several visits (the longest
// drug names, 48-byte contents, five-digit prices, surgery points) and all eight findings.
//
// Longer: values that run past every box: every text about twice what its box holds (names,
// address, district, branch office, animal name, coat colour, features, disease names, report,
// cause, the first visit's course twice the stress one's and every later course at the 114
// characters the chart editor holds, the longest treatment contents), and every number at the
// most digits its field reaches: the drug lines twelve times the count, so that the price total
// takes seven digits and the point totals six, with the ten-digit tag and individual number and
// the eight-digit codes of the stress level.
//
// Random: values drawn by a seeded generator (RandomInstallation, the seed set by setSeed), of
// every length from empty to about three boxes and every kind of character.
//
// Every value stays within what the register and the chart editor let a person enter.
class StressInstallation
{
public:
    enum class Level { Sample, Stress, Longer, Random };
    // The name of a level; of the random level, its seed ("seed 17").
    static QString levelName(Level level);
    // The seed of the random level.
    static void setSeed(int seed) { seed_ = seed; }
    // What a level past the sample writes.
    static StressContent content(Level level);

    // Rewrites the copy of the sample at root (its data root) to the level; the sample level
    // leaves it as it is. The treatment lines are written in the columns of the installation's
    // prefecture (宮崎県 has its own), read from set/info.ini: write the prefecture before
    // applying. The first farmer's charts are renamed after his code, the first animal's after
    // its ear tag (karteFile()); every other file keeps its name.
    static void apply(const QString& root, Level level = Level::Stress);

    // The first farmer as the farmer picker hands him over.
    static NoukaInfo nouka(Level level = Level::Stress);
    // The first chart's file name in the data year's folder, and the print job of its first
    // episode ("file'disease'first examination").
    static QString karteFile(Level level = Level::Stress);
    static QString printJob(Level level = Level::Stress);

    // The values of the installation at root (any level) that the paper check follows onto the
    // paper, read from its files: the first farmer of the register (district, name, address,
    // branch office; farmer and member code as numbers), the animal of his first chart of the
    // data year (name, coat colour, features; ear tag and individual number as numbers) and that
    // chart's first episode (disease names, report, cause, and each dated visit's course and
    // treatment contents, named by the visit "第3回（7.11.13）"; as numbers the disease codes and
    // dates, the totals, each visit's date and T.P.R. values and its lines' quantities, prices and
    // points), and the numbers of the installation's other farmers and episodes (codes, dates,
    // totals, T.P.R. values, the lines' numbers); a text found twice is one value with the names
    // of both.
    static QList<PaperCheck::Value> values(const QString& root);

private:
    static int seed_;
};

Q_DECLARE_METATYPE(StressInstallation::Level)
