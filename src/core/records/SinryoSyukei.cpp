#include "core/records/SinryoSyukei.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteKotaiCheck.h"
#include "core/chart/KarteKotaiRecord.h"
#include "core/chart/KarteScan.h"
#include "core/common/Cp932.h"
#include "core/common/RowSort.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"

#include <QHash>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>
#include <cmath>

namespace {
using G = SinryoKirokuGroup;
using SharedChar::Nakaguro;
constexpr int MaxNamed = 20;

double value(const QString& text)
{
    return ValueReader::leadingNumber(text);
}

// "###": rounded, a half up; no digits when it rounds to 0.
QString sharpFormat(double x)
{
    const long long n = (long long)std::floor(x + 0.5);
    return n == 0 ? QString() : QString::number(n);
}
} // namespace

namespace {
// The period's bounds, from-month, from-day, to-month, to-day, by value.
std::array<double, 4> periodBounds(const SinryoSyukei::Joken& joken)
{
    return {value(joken.date[0]), value(joken.date[1]), value(joken.date[2]), value(joken.date[3])};
}

// KikanCheckProc with the period's bounds worked out and the values of the date's parts read by
// partValue.
template <typename PartValue>
bool periodHolds(const QString& date, const QString& nen, const std::array<double, 4>& bounds, PartValue&& partValue,
              QString& month, QString& day)
{
    if (!date.contains(QLatin1Char('.')))
        return false;
    const QStringList p = date.split(QLatin1Char('.'));
    if (p.size() != 3 || p.at(0) != nen)
        return false;
    const double m = partValue(p.at(1));
    const double d = partValue(p.at(2));
    const auto [m0, d0, m1, d1] = bounds;
    bool inside = false;
    if (m0 == m1)
        inside = m == m0 && d0 <= d && d <= d1;
    else
        inside = (m == m0 && d >= d0) || (m == m1 && d <= d1) || (m0 < m && m < m1);
    if (inside) {
        month = p.at(1);
        day = p.at(2);
    }
    return inside;
}
} // namespace

SinryoSyukei::SinryoSyukei(Joken j)
    : joken(std::move(j)), teisyutuKey(teisyutuTuki(joken)), bounds(periodBounds(joken))
{
}

bool SinryoSyukei::KikanCheckProc(const QString& date, const Joken& joken, QString& month, QString& day)
{
    return periodHolds(date, joken.nen, periodBounds(joken), value, month, day);
}

bool SinryoSyukei::inPeriod(const QString& date, QString& month, QString& day)
{
    return periodHolds(date, joken.nen, bounds, [this](const QString& part) { return partValues.of(part); }, month, day);
}

QString SinryoSyukei::SinryoSyubetuProc(const QString& category)
{
    static const QList<std::pair<QString, QString>> words{
        {"再診", "1"}, {"往診", "1"}, {"調剤", "2"},   {"注入", "2"}, {"経口", "2"}, {"文書", "3"}, {"検査", "4"},
        {"PL", "4"},   {"注射", "5"}, {"点数無", "5"}, {"処置", "6"}, {"指導", "7"}, {"手術", "8"}, {"入院", "9"},
    };
    QString kind;
    for (const auto& [word, k] : words)
        if (category.contains(word))
            kind = k;
    return kind;
}

bool SinryoSyukei::BunsyoRyoCheckProc(const QString& course, const QString& category)
{
    return category.contains(QStringLiteral("再診")) || course.contains(QStringLiteral("出荷予定"));
}

QString SinryoSyukei::KyuYakuTextProc(const QString& content, const QList<KyuYakuRecord>& list)
{
    const QString key = content.section(QLatin1Char(':'), 0, 0);
    for (const KyuYakuRecord& r : list)
        if (r.YakuhinKikaku == key || r.Touroku == key)
            return r.Insatu;
    return QString();
}

QString SinryoSyukei::teisyutuTuki(const Joken& joken)
{
    if (joken.teisyutu.contains(QLatin1Char('.')))
        return QString(joken.teisyutu).replace(QLatin1Char('.'), Nakaguro);
    return SharedUtil::Trim(joken.nen) + Nakaguro + SharedUtil::Trim(joken.teisyutu);
}

bool SinryoSyukei::namedByMeigou(const QString& mimiban)
{
    static const QString letters = QStringLiteral("kｋKＫ");
    return std::any_of(letters.begin(), letters.end(), [&mimiban](QChar c) { return mimiban.contains(c); });
}

QString SinryoSyukei::animalId(const KarteKotaiRecord& kotai)
{
    QString id = namedByMeigou(kotai.Mimiban) && !kotai.Meigou.isEmpty() ? kotai.Meigou : kotai.Mimiban;
    if (id.startsWith(QLatin1Char(':')))
        id.remove(QLatin1Char(':'));
    return id;
}

QString SinryoSyukei::tottoriEstimate(qsizetype records)
{
    return QStringLiteral("用紙枚数=A4:") + sharpFormat(double(records - 1) / 4) + QStringLiteral("～");
}

QString SinryoSyukei::ibarakiEstimate(qsizetype gridRows)
{
    return QStringLiteral("用紙枚数=A4:") + sharpFormat(double(gridRows) / 12);
}

bool SinryoSyukei::episodeTaken(const QString& tenki, const QString& teisyutu, const QString& doctor) const
{
    if (joken.tenki == Tenki::TenkiSumi && (tenki.isEmpty() || tenki == QStringLiteral("未")))
        return false;
    if (joken.tenki == Tenki::Teisyutu && (teisyutu.isEmpty() || teisyutu != teisyutuKey))
        return false;
    return !joken.ibaragi || joken.docSurname.isEmpty() || doctor.contains(joken.docSurname);
}

const SinryoSyukei::Day& SinryoSyukei::periodDay(QByteArrayView date)
{
    return days.of(date, [this](QByteArrayView bytes) {
        Day day;
        day.inside = inPeriod(Cp932::decode(bytes).value_or(QString()), day.month, day.day);
        return day;
    });
}

void SinryoSyukei::addEpisode(const Member& member, const KarteScan& chart, int k, const QString& id, quint32 counted)
{
    // Only the cells the rows take are decoded, each line checked once: a year's tally reads
    // hundreds of thousands of lines. A line that does not decode adds nothing. The texts of the
    // rows' cells are decoded once for each distinct field and shared by the rows that hold them.
    const auto decoded = [](QByteArrayView field) { return Cp932::decode(field).value_or(QString()); };
    const std::optional<KarteScan::RawFields> name = chart.blockRawFields(k, 0);
    if (!name || (*name)[0] != "Name")
        return;
    const QString tenki = decoded((*name)[8]);
    const QString doctorCell = decoded((*name)[10]);
    if (!episodeTaken(tenki, decoded((*name)[13]), doctorCell))
        return;
    const QString byo = decoded((*name)[2]);
    const QString doctor = joken.ibaragi ? doctorCell : QString();
    for (int j = 0; j < KarteBlock::SinsatuCount; ++j) {
        const int v = KarteBlock::sinsatuRow(j);
        // An episode counted here in part gives the examinations counted here.
        if (!(counted & (1u << j)))
            continue;
        // An examination without a date of three parts is never in the period: most of the
        // twenty are empty, and their lines are not read.
        if (!KarteText::rawField(chart.rawLine(KarteScan::blockStart(k) + v), 2).contains('.'))
            continue;
        const std::optional<KarteScan::RawFields> exam = chart.blockRawFields(k, v);
        if (!exam)
            continue;
        const Day& day = periodDay((*exam)[2]);
        if (!day.inside)
            continue;
        QStringList base(G::CodeCol + 1);
        base[G::NoukaCol] = member.name;
        base[G::ManthCol] = day.month;
        base[G::DayCol] = day.day;
        base[G::MimiCol] = id;
        base[G::ByoCol] = byo;
        base[G::TenkiCol] = tenki;
        base[G::StartCol] = cellText((*exam)[5]);
        base[G::EndCol] = cellText((*exam)[6]);
        base[G::DoctorCol] = doctor;
        base[G::CodeCol] = member.code;
        for (int t = 1; t <= 7; ++t) {
            const std::optional<KarteScan::RawFields> line = chart.blockRawFields(k, v + t);
            if (!line || (*line)[3].isEmpty())
                continue;
            QStringList row = base;
            const QString category = cellText((*line)[3]);
            const QString content = cellText((*line)[4]);
            row[G::BunruiCol] = joken.ibaragi ? syubetu.of(category) : QStringLiteral("*");
            row[G::SyochiCol] = category;
            row[G::YakuhinCol] = content;
            row[G::SuryoCol] = cellText((*line)[6]);
            if (joken.tottori && !joken.ibaragi)
                row[G::KyuyakuCol] = KyuYakuTextProc(content, joken.kyuYaku);
            dataRows.append(std::move(row));
        }
        // The document fee follows the examination's rows; only its seventh line is asked.
        const auto documentFee = [&] {
            const std::optional<QString> course = chart.blockField(k, v + 1, 2);
            const std::optional<QString> seventh = chart.blockField(k, v + 7, 3);
            return course && seventh && BunsyoRyoCheckProc(*course, *seventh);
        };
        if (joken.ibaragi && documentFee()) {
            base[G::BunruiCol] = QStringLiteral("3");
            base[G::SyochiCol] = QStringLiteral("文書料");
            dataRows.append(std::move(base));
        }
    }
}

void SinryoSyukei::addKarte(const Member& member, const KarteScan& chart, const KarteKotaiCheck& kotaiCheck)
{
    const KarteKotaiHantei animal = chart.kotaiHantei(kotaiCheck);
    switch (animal.outcome) {
    case KarteKotaiHantei::Outcome::Here:
    case KarteKotaiHantei::Outcome::Shifted: break;
    case KarteKotaiHantei::Outcome::Copy: addDamaged(animal.copyText()); return;
    }
    if (const QString remark = animal.remark(); !remark.isEmpty())
        addDamaged(remark);
    const QString id = animalId(animal.kotai());
    for (int k = 0; k < chart.takenBlockCount(); ++k)
        if (animal.counts(k))
            addEpisode(member, chart, k, id, animal.counted(k));
}

void SinryoSyukei::finish()
{
    RowSort::sort(dataRows, QList<int>{G::NoukaCol, G::CodeCol, G::ManthCol, G::DayCol, G::MimiCol}, RowSort::Generic);
    for (qsizetype r = 0; r < dataRows.size(); ++r)
        dataRows[r][G::NumberCol] = QString::number(r + 1);
    visitRecords = G::build(dataRows, joken.ibaragi ? G::Key::WithoutStartTime : G::Key::WithStartTime);
}

QString SinryoSyukei::closingText() const
{
    QString text = QStringLiteral("終了しました。");
    if (reports.isEmpty())
        return text;
    text += QStringLiteral("\n\n次のカルテ（またはその一部）は集計していません:");
    for (qsizetype i = 0; i < std::min<qsizetype>(reports.size(), MaxNamed); ++i)
        text += QStringLiteral("\n") + reports.at(i);
    if (reports.size() > MaxNamed)
        text += QStringLiteral("\nほか %1 件").arg(reports.size() - MaxNamed);
    return text;
}

namespace {
// Charts of one member standing together in the list: the places from to from + count - 1.
struct MemberRun
{
    int member = 0;
    int from = 0;
    int count = 0;
};

// The charts of each member in turn (a chart's name holds its member's code), in list order under
// each member, as runs of places in the list: a year holds thousands of members and tens of
// thousands of charts, whose names are not copied, and a member's charts stand together in the
// list, so that a few runs hold them and what the scan keeps does not grow with its charts.
std::vector<MemberRun> memberRuns(const QList<SinryoSyukei::Member>& members, const QStringList& fileNames)
{
    std::vector<int> byCode(size_t(members.size()));   // the members ordered by code
    std::iota(byCode.begin(), byCode.end(), 0);
    const auto codeLess = [&](int a, int b) { return members.at(a).code < members.at(b).code; };
    std::stable_sort(byCode.begin(), byCode.end(), codeLess);
    std::vector<int> lastRun(size_t(members.size()), -1);
    std::vector<MemberRun> runs;
    for (int f = 0; f < int(fileNames.size()); ++f) {
        const QString code = fileNames.at(f).section(QLatin1Char('_'), 1, 1);
        auto it = std::lower_bound(byCode.cbegin(), byCode.cend(), code,
                                   [&](int m, const QString& c) { return members.at(m).code < c; });
        for (; it != byCode.cend() && members.at(*it).code == code; ++it) {
            int& last = lastRun[size_t(*it)];
            if (last >= 0 && runs[size_t(last)].from + runs[size_t(last)].count == f) {
                ++runs[size_t(last)].count;
            } else {
                last = int(runs.size());
                runs.push_back({*it, f, 1});
            }
        }
    }
    std::stable_sort(runs.begin(), runs.end(), [](const MemberRun& a, const MemberRun& b) { return a.member < b.member; });
    return runs;
}
} // namespace

SinryoSyukei SinryoSyukei::run(const Joken& joken, const QList<Member>& members, const QString& folder,
                               const QStringList& fileNames, const CountProgress& progress, const MemberStart& memberStart)
{
    SinryoSyukei syukei(joken);
    // One scan reads the members' charts in turn. The progress counts those charts, so that the
    // bar ends at its end, and each member is announced before its charts (a member without
    // charts as well).
    const std::vector<MemberRun> runs = memberRuns(members, fileNames);
    std::vector<qsizetype> runStarts;   // the place in the scan of each run's first chart
    runStarts.reserve(runs.size());
    qsizetype total = 0;
    for (const MemberRun& run : runs) {
        runStarts.push_back(total);
        total += run.count;
    }
    // The run of the scan's chart i (called on the thread that reads ahead too).
    const auto runOf = [&](qsizetype i) {
        return size_t(std::upper_bound(runStarts.cbegin(), runStarts.cend(), i) - runStarts.cbegin()) - 1;
    };
    qsizetype announced = 0;
    const auto announceUpTo = [&](qsizetype m) {
        for (; announced <= m; ++announced)
            if (memberStart)
                memberStart(members.at(announced).name);
    };
    qsizetype done = 0;
    const auto nameAt = [&](qsizetype i) {
        const size_t r = runOf(i);
        return fileNames.at(runs[r].from + (i - runStarts[r]));
    };
    const KarteKotaiCheck kotaiCheck(folder, fileNames);
    KarteScan::forEachRead(folder, total, nameAt, [&](const KarteScan& chart) {
        const int m = runs[runOf(done++)].member;
        announceUpTo(m);
        if (const QString damage = chart.takenReport(); !damage.isEmpty())
            syukei.addDamaged(damage);
        if (chart.taken())
            syukei.addKarte(members.at(m), chart, kotaiCheck);
        if (progress)
            progress(done, total);
        return true;
    });
    announceUpTo(members.size() - 1);
    syukei.finish();
    return syukei;
}
