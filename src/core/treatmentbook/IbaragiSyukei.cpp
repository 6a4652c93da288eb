/*
 * Fills the certificate list in two ways that end in the same column order. ZenTyusyutuProc()
 * walks the charts, passes over the sample, untaken charts and copies, and hands the others to
 * addChartRows(), which picks episodes by doctor and period before chartRow() builds their rows.
 * logRow() rearranges a line of the printed log instead, and logShown() filters such lines by
 * doctor. Problems met while reading charts are added to reports, which may be null.
 */
#include "core/treatmentbook/IbaragiSyukei.h"

#include "core/chart/KarteBubun.h"
#include "core/chart/KarteKotaiCheck.h"
#include "core/chart/KarteKotaiRecord.h"
#include "core/chart/KarteNameRecord.h"
#include "core/chart/KarteScan.h"
#include "core/common/DataPath.h"
#include "core/common/DecodedTexts.h"
#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"
#include "core/common/SiteProfile.h"
#include "core/common/SuutiRule.h"
#include "core/treatment/TensuText.h"

namespace {
using SharedChar::Sep;
const QString Dot = QStringLiteral("･");
}

const std::array<IbaragiSyukei::Column, IbaragiSyukei::ColCount>& IbaragiSyukei::columns()
{
    // The position in this table is the grid's column number, which chartRow() and logRow() follow
    // when they order their texts; the last entry, of width 1, is LogCol.
    static const std::array<Column, ColCount> table{{
        {u"", 450, Centre},
        {u"名号", 1200, Centre},
        {u"個体番号", 1000, Centre},
        {u"個体識別番号", 1200, Centre},
        {u"病名", 3000, Left},
        {u"コード", 1000, Left},
        {u"発病日", 1600, Left},
        {u"初診日", 1600, Left},
        {u"終診日", 1600, Left},
        {u"転帰日", 1600, Left},
        {u"転帰", 750, Centre},
        {u"薬 価 合 計", 750, Right},
        {u"診療費  (薬価）", 750, Right},
        {u"診療費 （B点）", 750, Centre},
        {u"診療費 （A点）", 750, Centre},
        {u"診療回数", 350, Centre},
        {u"提出獣医名", 1200, Centre},
        {u"提出月", 550, Centre},
        {u"", 1, Left},
    }};
    return table;
}

QStringList IbaragiSyukei::doctors(const SiteProfile& site)
{
    QStringList names = site.text(QStringLiteral("SyukeiDoctors")).split(QLatin1Char(':'));
    // Padding and cutting to three names keeps each index equal to its option number, with Zenin,
    // 3, just behind the last.
    while (names.size() < Zenin)
        names.append(QString());
    return names.mid(0, Zenin);
}

bool IbaragiSyukei::DocOpSetProc(const QString& doctorText, const QStringList& doctors, int chosen)
{
    if (doctorText.isEmpty())
        return chosen == Zenin;
    for (int i = 0; i < doctors.size() && i < Zenin; ++i) {
        // An option without a name has to be skipped: contains() is true for an empty string, so
        // it would admit every doctor text.
        if (!doctors.at(i).isEmpty() && doctorText.contains(doctors.at(i)) && (chosen == i || chosen == Zenin))
            return true;
    }
    return false;
}

TiryoboNotice IbaragiSyukei::missing(const Period& period)
{
    if (period.year.isEmpty())
        return TiryoboMessage{QStringLiteral("年を入力してください。")};
    if (period.month.isEmpty())
        return TiryoboMessage{QStringLiteral("月を入力してください。")};
    return std::nullopt;
}

bool IbaragiSyukei::allMonths(const QString& month)
{
    return SuutiRule::zenTuki(month);
}

bool IbaragiSyukei::monthTaken(const QString& month)
{
    return allMonths(month) || TensuText::value(month) != 0;
}

bool IbaragiSyukei::inPeriod(const KarteNameRecord& name, const Period& period)
{
    const bool all = allMonths(period.month);
    // "18･4" splits into year "18" and month "4". The parts are compared as text, so a typed "04"
    // does not match "4".
    const QStringList s = name.TeisyutuTuki.split(Dot);
    if (s.size() == 2)
        return s.at(0) == period.year && (all || s.at(1) == period.month);
    // Without the dot the year comes from the first-exam date, "18.4.2" giving "18", and the month
    // typed must equal the whole submission field.
    const QStringList f = name.SyosinDate.split(QLatin1Char('.'));
    if (f.size() >= 2)
        return f.at(0) == period.year && (all || name.TeisyutuTuki == period.month);
    return false;
}

QStringList IbaragiSyukei::chartRow(const KarteKotaiRecord& kotai, const KarteNameRecord& name,
                                    const QStringList& data3Fields)
{
    // Element 0 belongs to column 1, as column 0 gets no text here. Fields 2, 8, 4 and 5 of the
    // data line are YakkaGoukei, Ryoukin, BGoukei and AGoukei, at the positions addChartRows()
    // overwrites for an episode counted in part.
    return {kotai.meigouName(), kotai.kotaiBango(), kotai.Mimiban, name.ByoName, name.ByoCode,
            name.HatubyoDate, name.SyosinDate, name.SyusinDate, name.TenkiDate, name.Tenki,
            data3Fields.value(2), data3Fields.value(8), data3Fields.value(4), data3Fields.value(5),
            name.SinryoKaisu, name.IbaragiDocName, name.TeisyutuTuki};
}

namespace {
// The rows of the episodes a chart counts (none it shares with the chart that counts them) that
// the doctor choice and the period take, added to rows; a name line that does not decode is
// reported and the chart left out, another line that does not decode is reported and its episode
// left out. Every name line is checked first, and only the fields that pick an episode are
// decoded for each; the texts of the rows are shared, each distinct field decoded once.
void addChartRows(const KarteScan& chart, const KarteKotaiHantei& animal, const IbaragiSyukei::Period& period,
                  const QStringList& doctors, int chosen, QList<QStringList>& rows, QStringList* reports,
                  DecodedTexts& texts)
{
    QString nameReport;
    if (!chart.nameLinesDecode(&nameReport)) {
        if (reports)
            reports->append(nameReport);
        return;
    }
    using R = KarteNameRecord;
    const KarteKotaiRecord kotai = animal.kotai();
    for (int k = 0; k < chart.takenBlockCount(); ++k) {
        if (!animal.counts(k))
            continue;
        // Taken without a test because nameLinesDecode() has already passed for this chart.
        const KarteScan::RawFields name = *chart.blockRawFields(k, 0);
        const auto nameField = [&](int i) { return texts(name[size_t(i)]); };
        // Just these three fields are decoded for the choice; a test added below that needs
        // another field must name it here.
        const R picking = R::fromField(nameField, {&R::IbaragiDocName, &R::TeisyutuTuki, &R::SyosinDate});
        if (!IbaragiSyukei::DocOpSetProc(picking.IbaragiDocName, doctors, chosen)
            || !IbaragiSyukei::inPeriod(picking, period))
            continue;
        QString report;
        const std::optional<KarteScan::RawFields> data3 = chart.blockRawFields(k, 3, &report);
        if (!data3) {
            if (reports)
                reports->append(report);
            continue;
        }
        QStringList data3Fields;
        data3Fields.reserve(qsizetype(data3->size()));
        for (const QByteArrayView field : *data3)
            data3Fields.append(texts(field));
        // The full record is decoded only now that the episode is chosen and its data line could
        // be read.
        R record = R::fromField(nameField);
        // An episode counted here in part bills the examinations counted here alone.
        if (!animal.countsWhole(k)) {
            const std::optional<KarteBubun> part = KarteBubun::of(chart, k, animal.counted(k), &report);
            if (!part) {
                if (reports)
                    reports->append(report);
                continue;
            }
            record.SinryoKaisu = part->SinryoKaisu;
            const KarteData3Record& d = part->data3;
            const QStringList billed{d.YakkaGoukei, d.YakkaTensu, d.BGoukei, d.AGoukei, d.BTotal, d.ATotal, d.Ryoukin, d.Field9};
            // YakkaGoukei lands at 2 and Field9 at 9, so the order of billed has to follow the
            // fields of the data line.
            for (int i = 0; i < int(billed.size()); ++i)
                data3Fields[2 + i] = billed.at(i);
        }
        rows.append(IbaragiSyukei::chartRow(kotai, record, data3Fields));
    }
}
} // namespace

QList<QStringList> IbaragiSyukei::ZenTyusyutuProc(const QStringList& karteFiles, const Period& period,
                                                  const QStringList& doctors, int chosen, const CountProgress& progress,
                                                  QStringList* reports)
{
    QList<QStringList> rows;
    // Shared by all charts of the run, so a text that recurs in a later chart is not decoded
    // again.
    DecodedTexts texts;
    int i = 0;
    const QString folder = DataPath::resolve(SharedState::get().karteFolder());
    const KarteKotaiCheck kotaiCheck(folder, karteFiles);
    KarteScan::forEachRead(folder, karteFiles, [&](const KarteScan& chart) {
        const QString& fileName = karteFiles.at(i);
        if (progress)
            progress(i, karteFiles.size());
        // Counted before the skips below, so that an early return cannot leave i behind;
        // karteFiles.at(i) relies on one call per file, in list order.
        ++i;
        if (fileName == QStringLiteral("H15_Sample.sxd"))
            return true;
        // Asked before taken(), so that a chart the next test leaves out is still named.
        if (const QString damage = chart.takenReport(); reports && !damage.isEmpty())
            reports->append(damage);
        if (!chart.taken())
            return true;
        const KarteKotaiHantei animal = chart.kotaiHantei(kotaiCheck);
        switch (animal.outcome) {
        case KarteKotaiHantei::Outcome::Here:
        case KarteKotaiHantei::Outcome::Shifted: break;
        // A copy is left out whole, or its episodes would stand in the list beside those of the
        // other chart.
        case KarteKotaiHantei::Outcome::Copy:
            if (reports)
                reports->append(animal.copyText());
            return true;
        }
        if (const QString remark = animal.remark(); reports && !remark.isEmpty())
            reports->append(remark);
        addChartRows(chart, animal, period, doctors, chosen, rows, reports, texts);
        return true;
    });
    return rows;
}

QString IbaragiSyukei::HenkanWarekiProc(const QString& date, int style)
{
    // Style 2 turns "30.4.1" into "平成30年4月1日". The year number is carried over as it is, whichever
    // era mark the style puts before it.
    const QStringList p = date.split(QLatin1Char('.'));
    if (p.size() != 3)
        return date;
    switch (style) {
    case 1: return QStringLiteral("H") + date;
    case 2: return QStringLiteral("平成%1年%2月%3日").arg(p.at(0), p.at(1), p.at(2));
    case 3: return QStringLiteral("令和%1年%2月%3日").arg(p.at(0), p.at(1), p.at(2));
    default: return date;
    }
}

QStringList IbaragiSyukei::logRow(const QString& line, int style)
{
    // Log fields 0 to 4 go to columns 1 to 5, the dates 15, 5, 6 and 7 to columns 6 to 9, field 16
    // to column 10 and fields 8 to 14 to columns 11 to 17. value() gives an empty text for a field
    // that a short line lacks, so the row still has 19 elements.
    const QStringList f = line.split(Sep);
    QStringList row{QString()};
    row << f.value(0) << f.value(1) << f.value(2) << f.value(3) << f.value(4);
    for (int i : {15, 5, 6, 7})
        row.append(HenkanWarekiProc(f.value(i), style));
    row.append(f.value(16));
    for (int i = 8; i <= 14; ++i)
        row.append(f.value(i));
    // Lands at LogCol, unsplit and with its dates as stored.
    row.append(line);
    return row;
}

bool IbaragiSyukei::logShown(const QString& line, const QString& surname)
{
    // Field 13 is the one logRow() puts in column 16, the submitting vet; the surname need only
    // occur somewhere in it.
    return surname.isEmpty() || line.split(Sep).value(13).contains(surname);
}
