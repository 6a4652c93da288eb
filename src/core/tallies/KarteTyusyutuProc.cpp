/*
 * Picks the episodes that meet a year and month condition out of a folder's charts and turns each
 * into one row of texts. run takes the charts in the order of names and passes each one that could
 * be taken to chartLines, which settles the animal and the farmer before it tests any episode with
 * matches. Rows and reports gather in one Result, and a chart can add to both. guard tests the
 * condition itself; run does not call it, so that is left to the caller.
 */
#include "core/tallies/KarteTyusyutuProc.h"

#include "core/chart/KarteBubun.h"
#include "core/chart/KarteKotaiCheck.h"
#include "core/chart/KarteNameRecord.h"
#include "core/chart/KarteNoukaCheck.h"
#include "core/chart/KarteScan.h"
#include "core/common/EpisodePlace.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"

#include <QVarLengthArray>

namespace {

const QString Mitenki = QStringLiteral("未転帰");
const QString Zen = QStringLiteral("全");
const QChar Naka(0xFF65);  // "･"

// The text is compared untrimmed, so "未" followed by a space counts as an outcome.
bool noOutcome(const QString& tenki)
{
    return tenki.isEmpty() || tenki == QStringLiteral("未") || tenki == QStringLiteral("-");
}

// A field of two parts carries its own year: "5･6" meets year 5, month 6. Any other form is
// compared whole as the month, and the year comes from the first examination: "6" with "5.4.10"
// meets the same condition.
bool teisyutuMatches(const SyukeiJoken& joken, const KarteNameRecord& name, const QStringList& syosin)
{
    const QStringList parts = name.TeisyutuTuki.split(Naka);
    if (parts.size() == 2)
        return parts.at(0) == joken.nen && (joken.manth == Zen || parts.at(1) == joken.manth);
    return syosin.size() >= 2 && syosin.at(0) == joken.nen
        && (joken.manth == Zen || name.TeisyutuTuki == joken.manth);
}

// Episode k's place among the chart's episodes of its key (disease 1 and first examination),
// counted among the episodes of its first-exam date (dates: every episode's, as decoded to pick
// them); disease names are decoded only for episodes that share the date, which a chart seldom
// holds, so that the place costs the scan next to nothing.
EpisodePlace placeOf(const KarteScan& chart, int k, const QVarLengthArray<QString, 8>& dates)
{
    const auto byoName = [&chart](int b) { return chart.nameFields(b, {&KarteNameRecord::ByoName}).ByoName; };
    QList<int> matches;
    for (int b = 0; b < int(dates.size()); ++b) {
        // Episode k passes without a name comparison, so matches always holds k when its place is
        // asked for.
        if (dates[b] == dates[k] && (b == k || byoName(b) == byoName(k)))
            matches.append(b);
    }
    return EpisodePlace::among(matches, k);
}

} // namespace

KarteTyusyutuProc::Guard KarteTyusyutuProc::guard(const SyukeiJoken& joken)
{
    if (SharedUtil::Trim(joken.nen).isEmpty())
        return Guard::NoYear;
    // The two words have no leading number, so they must be let through before the number is
    // tested.
    if (joken.manth != Mitenki && joken.manth != Zen && ValueReader::leadingInt(joken.manth) == 0)
        return Guard::NoMonth;
    return Guard::Run;
}

// Reads only SyosinDate, Tenki and TeisyutuTuki, because chartLines hands it a record with just
// these decoded; a condition on another field needs that field added there too. The order of the
// tests counts: "未転帰" wins over teisyutu, and teisyutu is asked before "全" because it may take the
// year from another field.
bool KarteTyusyutuProc::matches(const SyukeiJoken& joken, const KarteNameRecord& name)
{
    // Splitting an empty date still yields one empty part, so at(0) exists.
    const QStringList syosin = name.SyosinDate.split(QLatin1Char('.'));
    const bool nenMatches = syosin.at(0) == joken.nen;
    if (joken.manth == Mitenki)
        return nenMatches && noOutcome(name.Tenki);
    if (joken.teisyutu)
        return teisyutuMatches(joken, name, syosin);
    if (joken.manth == Zen)
        return nenMatches;
    return nenMatches && syosin.size() == 3 && SharedUtil::Trim(syosin.at(1)) == SharedUtil::Trim(joken.manth);
}

QList<QStringList> KarteTyusyutuProc::chartLines(const SyukeiJoken& joken, const KarteScan& chart,
                                                 const QString& fileName, const KarteNoukaCheck& noukaCheck,
                                                 const KarteKotaiCheck& kotaiCheck, QString* report)
{
    QList<QStringList> out;
    const KarteKotaiHantei animal = chart.kotaiHantei(kotaiCheck);
    switch (animal.outcome) {
    case KarteKotaiHantei::Outcome::Here:
    case KarteKotaiHantei::Outcome::Shifted: break;
    case KarteKotaiHantei::Outcome::Copy:
        if (report)
            *report = animal.copyText();
        return out;
    }
    const KarteNoukaHantei farmer = chart.noukaHantei(noukaCheck);
    switch (farmer.outcome) {
    case KarteNoukaHantei::Outcome::Here:
    case KarteNoukaHantei::Outcome::Shifted: break;
    case KarteNoukaHantei::Outcome::NotTold:
        if (report)
            *report = farmer.report;
        return out;
    }
    if (!chart.nameLinesDecode(report))
        return out;
    // Set only after the tests that refuse the whole chart, whose reports it would otherwise
    // overwrite; here the remark goes out along with the rows.
    if (report)
        *report = animal.remark();
    const KarteKotaiRecord kotai = animal.kotai();
    const KarteNoukaRecord& nouka = farmer.nouka;
    // An episode is picked by three fields of its name line; only those are decoded for every
    // episode, the others for the episodes picked.
    using R = KarteNameRecord;
    QVarLengthArray<QString, 8> dates;
    QVarLengthArray<int, 8> picked;
    for (int k = 0; k < chart.takenBlockCount(); ++k) {
        R pick = chart.nameFields(k, {&R::SyosinDate, &R::Tenki, &R::TeisyutuTuki});
        if (animal.counts(k) && matches(joken, pick))
            picked.append(k);
        // Every episode's date is kept, picked or not, because placeOf uses the episode number as
        // index. The move comes last, since matches still reads the date.
        dates.append(std::move(pick.SyosinDate));
    }
    for (const int k : picked) {
        const KarteNameRecord name = *chart.nameRecord(k);
        // Of the data lines only the three cells the list shows are decoded; both lines are
        // asked, the report being that of the last that does not read.
        const std::optional<QString> sexField = chart.blockField(k, 2, 9, report);
        const std::optional<QString> data3Cell2 = chart.blockField(k, 3, 2, report);
        // One unreadable data line drops the whole chart, including rows already built for its
        // earlier episodes.
        if (!sexField || !data3Cell2)
            return {};
        // The part before "･" in the sex cell takes precedence over the animal's own Syurui.
        const QString syu = sexField->contains(Naka) ? sexField->section(Naka, 0, 0) : kotai.Syurui;
        QString kaisu = name.SinryoKaisu;
        QString yakka = *data3Cell2;
        QString fee = *chart.blockField(k, 3, 8);
        // An episode counted here in part bills the examinations counted here alone.
        if (!animal.countsWhole(k)) {
            const std::optional<KarteBubun> part = KarteBubun::of(chart, k, animal.counted(k), report);
            if (!part)
                return {};
            kaisu = part->SinryoKaisu;
            yakka = part->data3.YakkaGoukei;
            fee = part->data3.Ryoukin;
        }
        // Readers find these cells by position: counted from one, CheckSyukei takes the name from
        // 2, the disease from 7, the first examination from 9, the file from 17 and the place from
        // 18. A cell inserted earlier would shift them.
        out.append({nouka.NoukaTiku, nouka.NoukaName, nouka.NoukaCode, syu, kotai.Meigou, kotai.Mimiban,
                    name.ByoName.isEmpty() ? QStringLiteral("繁殖") : name.ByoName, name.ByoCode, name.SyosinDate,
                    name.SyusinDate, name.TenkiDate, kaisu, name.Tenki, yakka, fee, name.TeisyutuTuki, fileName,
                    placeOf(chart, k, dates).text()});
    }
    return out;
}

KarteTyusyutuProc::Result KarteTyusyutuProc::run(const SyukeiJoken& joken, const QString& folder,
                                                 const QStringList& names, const CountProgress& progress)
{
    Result result;
    const int total = int(names.size());
    int done = 0;
    const KarteNoukaCheck noukaCheck;
    const KarteKotaiCheck kotaiCheck(folder, names);
    KarteScan::forEachRead(folder, names, [&](const KarteScan& chart) {
        // The callback keeps its own position in names, so done must advance once for every chart,
        // the sample file included, or later rows would carry the wrong file name.
        const QString& fileName = names.at(done++);
        if (fileName != sampleFile()) {
            // Damage is reported apart from the chart's own report, so a damaged chart can still
            // give rows and may add two reports.
            if (const QString damage = chart.takenReport(); !damage.isEmpty())
                result.reports.append(damage);
            QString report;
            if (chart.taken())
                result.lines += chartLines(joken, chart, fileName, noukaCheck, kotaiCheck, &report);
            if (!report.isEmpty())
                result.reports.append(report);
        }
        // Stands outside the sample-file test so that the skipped file is counted towards total as
        // well.
        if (progress)
            progress(done, total);
        return true;
    });
    return result;
}
