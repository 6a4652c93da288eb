/*
 * Tallies one month's illness episodes into rows of texts. run() hands each chart it can take to
 * addKarte, which settles the animal, the name lines and the farmer before it picks episodes by
 * month; addEpisode then either appends a row or notes the farmer as missing. The area decides
 * which date counts, the columns and the sort, so row(), finish() and dataRows() must agree on
 * column positions. Rows are appended in reading order, so finish() has to run after the last
 * chart and before the list is shown.
 */
#include "core/notices/TuchiSyukei.h"

#include "core/chart/KarteKotaiCheck.h"
#include "core/chart/KarteKotaiRecord.h"
#include "core/chart/KarteNameRecord.h"
#include "core/chart/KarteNoukaRecord.h"
#include "core/chart/KarteScan.h"
#include "core/common/ListedText.h"
#include "core/common/NoukaRecord.h"
#include "core/common/RowSort.h"
#include "core/common/SharedUtil.h"

#include <algorithm>

namespace {
using SharedChar::Nakaguro;

// The kind codes of the Gunma association by the animal's kind and use class.
const QHash<QString, QString>& gunmaCodes()
{
    // A kind that is not in this table gives an empty code, and its episode is still listed.
    static const QHash<QString, QString> codes{
        {"成乳牛", "1"},  {"育成牛", "2"},   {"乳用出子", "3"}, {"乳用胎児", "4"}, {"乳用子牛", "5"},
        {"肥育成牛", "6"}, {"肥育子牛", "7"}, {"他肉成牛", "8"}, {"他肉出子", "9"}, {"他肉胎児", "10"},
        {"他肉子牛", "11"}, {"一般馬", "12"},  {"肉種牛", "15"},
    };
    return codes;
}

// The year and month of a date "year.month.day"; both empty without ".".
std::pair<QString, QString> dateTuki(const QString& date)
{
    // Without this test section() would return the whole text as the year, so "12" would pass for
    // year 12.
    if (!date.contains(QLatin1Char('.')))
        return {};
    return {date.section(QLatin1Char('.'), 0, 0), date.section(QLatin1Char('.'), 1, 1)};
}

// The month of an episode by its submission month; without "･" the month alone, with the year of
// the outcome date.
std::pair<QString, QString> teisyutuTuki(const KarteNameRecord& name)
{
    const QString& tuki = name.TeisyutuTuki;
    // The second part runs to the end of the text: "5･12" gives year 5 and month 12, neither of
    // them trimmed.
    if (tuki.contains(Nakaguro))
        return {tuki.section(Nakaguro, 0, 0), tuki.section(Nakaguro, 1)};
    // Without an outcome date the year stays empty, so the episode can match only an empty year
    // box.
    const QString year = name.TenkiDate.isEmpty() ? QString() : name.TenkiDate.section(QLatin1Char('.'), 0, 0);
    return {year, SharedUtil::Trim(tuki)};
}

// The animal number of the Gunma list: the part between the first ":" and the next of the name
// field, or the whole field without ":".
QString bango(const QString& meigou)
{
    return meigou.contains(QLatin1Char(':')) ? meigou.section(QLatin1Char(':'), 1, 1) : meigou;
}

// Pads a month or day so that keys of one year sort in date order: "6" becomes "06". Text that is
// no number, or a negative one, comes back unchanged.
QString twoDigits(const QString& part)
{
    bool number = false;
    const int value = part.toInt(&number);
    return number && value >= 0 ? QString::number(value).rightJustified(2, QLatin1Char('0')) : part;
}

} // namespace

// Inside the parentheses joken is the parameter, which hides the member of the same name, so the
// parameter is what gets moved.
TuchiSyukei::TuchiSyukei(Tiiki tiiki, Joken joken) : area(tiiki), joken(std::move(joken)) {}

QString TuchiSyukei::TuchiHidukeKeyProc(const QString& date)
{
    if (!date.contains(QLatin1Char('.')))
        return QString();
    // Missing parts add nothing to the key, so "5.6" gives "506". The year is not padded, and the
    // key's length varies with it.
    const QStringList parts = date.split(QLatin1Char('.'));
    return parts.value(0) + twoDigits(parts.value(1)) + twoDigits(parts.value(2));
}

QHash<QString, QString> TuchiSyukei::atamaList(const QStringList& noukaLines)
{
    QHash<QString, QString> atama;
    for (const QString& line : noukaLines) {
        const NoukaRecord r = NoukaRecord::parse(line);
        // The first line is kept even when its initial is blank; a later line of that name with an
        // initial is ignored, and addEpisode then reports the farmer as missing.
        if (!atama.contains(r.Name))
            atama.insert(r.Name, SharedUtil::Trim(r.Yobi));
    }
    return atama;
}

QString TuchiSyukei::kindMark(const QString& syurui) const
{
    if (joken.vetA)
        return syurui;
    if (syurui == QStringLiteral("成乳牛") || syurui == QStringLiteral("育成乳牛"))
        return QStringLiteral("乳");
    if (syurui == QStringLiteral("肥育牛"))
        return QStringLiteral("肥");
    // Any other class ends here, an empty one included.
    return QStringLiteral("特");
}

bool TuchiSyukei::taken(const QString& nen, const QString& tuki) const
{
    // Compared as text, so a month written "06" is not the chosen month "6".
    return nen == joken.nen && tuki == joken.manth;
}

QStringList TuchiSyukei::row(const KarteNoukaRecord& nouka, const KarteKotaiRecord& kotai,
                             const KarteNameRecord& name, const QString& kana) const
{
    const QString& tiku = nouka.NoukaTiku;
    const QString& farmer = nouka.NoukaName;
    // finish() and dataRows() address these columns by index, so inserting or moving one means
    // changing both. Kagosima and Okinawa have ten columns, Gunma eleven.
    switch (area) {
    case Tiiki::Kagosima:
        return {tiku, kana, farmer, kindMark(kotai.Syurui), kotai.Mimiban, name.ByoName, name.HatubyoDate,
                QString(), QString(), QString()};
    case Tiiki::Gunma: {
        const QStringList onset = name.HatubyoDate.split(QLatin1Char('.'));
        return {onset.value(0), onset.value(1), onset.value(2), tiku, kana, farmer,
                gunmaCodes().value(kotai.Syurui), bango(kotai.Meigou), name.ByoName, name.HatubyoDate,
                nouka.NoukaCode + QLatin1Char(':') + name.TenkiDate + QLatin1Char(':') + name.Tenki};
    }
    case Tiiki::Okinawa:
        return {tiku, kana, farmer, kotai.Syurui, kotai.Mimiban, name.ByoName, name.HatubyoDate,
                name.SyosinDate, name.TenkiDate, TuchiHidukeKeyProc(name.HatubyoDate)};
    }
    return {};
}

void TuchiSyukei::noteMissing(const KarteNoukaRecord& nouka)
{
    // The district is part of the compared text, so farmers of the same name in two districts are
    // both reported, while one farmer with several episodes is reported once.
    const QString who = nouka.NoukaTiku + QLatin1Char(' ') + nouka.NoukaName;
    if (!missingFarmers.contains(who))
        missingFarmers.append(who);
}

bool TuchiSyukei::episodeTaken(const KarteNameRecord& name) const
{
    // The scan overload of addKarte decodes just the four fields read on these paths before it
    // asks; a further field used here must be added to its list as well.
    const auto [nen, tuki] = area == Tiiki::Kagosima ? teisyutuTuki(name)
                             : area == Tiiki::Gunma  ? dateTuki(name.HatubyoDate)
                                                      : dateTuki(name.SyosinDate);
    return taken(nen, tuki);
}

void TuchiSyukei::addEpisode(const KarteNoukaRecord& nouka, const KarteKotaiRecord& kotai,
                             const KarteNameRecord& name)
{
    // An unknown farmer and a blank initial both give an empty text here. Only episodes already
    // found to be in the month arrive, so a farmer without cases in it is not reported.
    const QString kana = joken.atama.value(nouka.NoukaName);
    if (kana.isEmpty())
        noteMissing(nouka);
    else
        sortRows.append(row(nouka, kotai, name, kana));
}

// Takes the farmer and animal as settled; copies, damage and a missing farmer are dealt with in
// the other overload.
void TuchiSyukei::addKarte(const KarteNoukaRecord& nouka, const KarteKotaiRecord& kotai,
                           const QList<KarteNameRecord>& names)
{
    for (const KarteNameRecord& name : names)
        if (episodeTaken(name))
            addEpisode(nouka, kotai, name);
}

void TuchiSyukei::addKarte(const KarteScan& chart, const KarteKotaiCheck& kotaiCheck)
{
    const KarteKotaiHantei animal = chart.kotaiHantei(kotaiCheck);
    // A copy ends here, before its remark, name lines or farmer are looked at, so this method adds
    // a single report for it.
    switch (animal.outcome) {
    case KarteKotaiHantei::Outcome::Here:
    case KarteKotaiHantei::Outcome::Shifted: break;
    case KarteKotaiHantei::Outcome::Copy: addDamaged(animal.copyText()); return;
    }
    // A remark does not end the chart: it is reported and the episodes are still considered, so
    // one chart can add several reports.
    if (const QString remark = animal.remark(); !remark.isEmpty())
        addDamaged(remark);
    // An episode is picked by a few fields of its name line; only those are decoded for every
    // episode, the others for the episodes picked.
    QString report;
    // Settled before the first row is added, so a failure leaves none of the chart's episodes in
    // the list.
    if (!chart.nameLinesDecode(&report)) {
        addDamaged(report);
        return;
    }
    const KarteNoukaHantei farmer = chart.noukaHantei(noukaCheck);
    switch (farmer.outcome) {
    case KarteNoukaHantei::Outcome::Here:
    case KarteNoukaHantei::Outcome::Shifted: break;
    case KarteNoukaHantei::Outcome::NotTold: addDamaged(farmer.report); return;
    }
    const KarteKotaiRecord kotai = animal.kotai();
    using R = KarteNameRecord;
    // An episode counted here in part is the episode of the chart that counts the rest, listed
    // there: the notices list episodes, not examinations.
    for (int k = 0; k < chart.takenBlockCount(); ++k)
        if (animal.countsWhole(k) && episodeTaken(chart.nameFields(k, {&R::TeisyutuTuki, &R::TenkiDate, &R::HatubyoDate, &R::SyosinDate})))
            addEpisode(farmer.nouka, kotai, *chart.nameRecord(k));
}

void TuchiSyukei::finish()
{
    if (area == Tiiki::Okinawa) {
        // Column 9 is the onset key. The stable partition must follow the sort: it moves the rows
        // without a key to the front and keeps the order within both groups. The keys "50603", ""
        // and "50512" end as "", "50512", "50603".
        RowSort::sort(sortRows, QList<int>{9}, RowSort::Generic);
        std::stable_partition(sortRows.begin(), sortRows.end(), [](const QStringList& r) { return r.value(9).isEmpty(); });
        return;
    }
    // The bounds span all the columns that row() builds, so they have to follow when a column is
    // added.
    RowSort::sort(sortRows, 0, area == Tiiki::Gunma ? 10 : 9, RowSort::Generic);
}

QList<QStringList> TuchiSyukei::dataRows() const
{
    // The kana initial serves the sort and is not shown. Gunma's separate onset year, month and
    // day are left out too, as column 9 holds the whole date.
    static const QList<int> shown{0, 2, 3, 4, 5, 6};
    static const QList<int> shownGunma{3, 5, 6, 7, 8, 9, 10};
    const QList<int>& cols = area == Tiiki::Gunma ? shownGunma : shown;
    QList<QStringList> out;
    for (qsizetype r = 0; r < sortRows.size(); ++r) {
        QStringList cells{QString::number(r + 1)};
        for (const int c : cols)
            cells.append(sortRows.at(r).value(c));
        // The number and six columns make seven cells, so Kagosima and Okinawa rows get one blank
        // cell; Gunma rows already have eight.
        while (cells.size() < 8)
            cells.append(QString());
        out.append(cells);
    }
    return out;
}

QList<bool> TuchiSyukei::bands(const QList<QStringList>& dataRows)
{
    QList<bool> out;
    bool second = false;
    for (qsizetype r = 0; r < dataRows.size(); ++r) {
        // Only neighbouring rows are compared, so a colour does not belong to a district: A, B, C,
        // A gives false, true, false, true.
        if (r > 0 && dataRows.at(r).value(1) != dataRows.at(r - 1).value(1))
            second = !second;
        out.append(second);
    }
    return out;
}

QString TuchiSyukei::closingText() const
{
    // Judged by the rows listed: when every episode of the month was left out, the text still says
    // there is no data, and the farmers follow.
    QString text = sortRows.isEmpty() ? QStringLiteral("この月のデータはありません。") : QStringLiteral("終了しました。");
    if (!missingFarmers.isEmpty())
        text += ListedText(QStringLiteral("次の組合員は農家登録がないか呼出しの頭文字がないため、集計していません。"),
                       missingFarmers);
    if (!reports.isEmpty())
        text += ListedText(QStringLiteral("次のカルテ（またはその一部）は集計していません。"), reports);
    return text;
}

TuchiSyukei TuchiSyukei::run(Tiiki tiiki, const Joken& joken, const QString& folder, const QStringList& names,
                             const CountProgress& progress)
{
    TuchiSyukei syukei(tiiki, joken);
    const int total = int(names.size());
    int done = 0;
    // Built from the same folder and names as the scan below, because a copy is judged against the
    // other charts of this listing.
    const KarteKotaiCheck kotaiCheck(folder, names);
    KarteScan::forEachRead(folder, names, [&](const KarteScan& chart) {
        ++done;
        // The two tests are independent: a chart can be reported as damaged and still give the
        // episodes that could be read.
        if (const QString damage = chart.takenReport(); !damage.isEmpty())
            syukei.addDamaged(damage);
        if (chart.taken())
            syukei.addKarte(chart, kotaiCheck);
        if (progress)
            progress(done, total);
        return true;
    });
    syukei.finish();
    return syukei;
}

TuchiSyukei TuchiSyukei::SyukeiKagosimaProc(const Joken& joken, const QString& folder, const QStringList& names,
                                            const CountProgress& progress)
{
    return run(Tiiki::Kagosima, joken, folder, names, progress);
}

TuchiSyukei TuchiSyukei::SyukeiGunmaProc(const Joken& joken, const QString& folder, const QStringList& names,
                                         const CountProgress& progress)
{
    return run(Tiiki::Gunma, joken, folder, names, progress);
}

TuchiSyukei TuchiSyukei::SyukeiOkinawaProc(const Joken& joken, const QString& folder, const QStringList& names,
                                           const CountProgress& progress)
{
    return run(Tiiki::Okinawa, joken, folder, names, progress);
}
