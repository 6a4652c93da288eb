#include "core/tallies/CheckSyukei.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteFile.h"
#include "core/chart/KarteKotaiCheck.h"
#include "core/chart/KarteScan.h"
#include "core/chart/KarteText.h"
#include "core/common/RowSort.h"
#include "core/tallies/SyukeiHidukeKeyProc.h"

#include <algorithm>
#include <numeric>

namespace {

// Columns of the extracted list.
constexpr int NameCol = 2;
constexpr int ByoCol = 7;
constexpr int SyosinCol = 9;
constexpr int FileCol = 17;
constexpr int PlaceCol = 18;

const QString Hansyoku = QStringLiteral("繁殖");
const QString Ousin = QStringLiteral("往診");
// "往" in the code page: a line without these two bytes holds no "往診".
constexpr char OuBytes[] = "\x89\x9d";

// Whether "往診" stands in treatment lines 1 to 7 of examination j; nothing when one does not
// read.
std::optional<bool> isOusin(const KarteScan& chart, int k, int j, QString* report)
{
    bool found = false;
    for (int line = 1; line <= 7; ++line) {
        const int row = KarteBlock::sinsatuRow(j) + line;
        const int at = KarteScan::blockStart(k) + row;
        if (!chart.rawLine(at).contains(QByteArrayView(OuBytes)) && chart.lineDecodes(at))
            continue;
        const std::optional<QStringList> fields = chart.blockLine(k, row, report);
        if (!fields)
            return std::nullopt;
        found = found || fields->join(QString()).contains(Ousin);
    }
    return found;
}

// Whether the head line and the treatment lines of examination j all read; the report of the
// first that does not otherwise. An examination without a date adds nothing, but a chart with
// a line that does not read adds nothing either.
bool examReads(const KarteScan& chart, int k, int j, QString* report)
{
    for (int line = 0; line <= 7; ++line) {
        const int row = KarteBlock::sinsatuRow(j) + line;
        if (!chart.lineDecodes(KarteScan::blockStart(k) + row))
            return chart.blockLine(k, row, report).has_value();
    }
    return true;
}

// The rows of the list that name an episode, member by member in the order each member first
// appears: their indices.
std::vector<int> memberOrder(const QList<QStringList>& rows)
{
    QHash<QString, int> members;
    std::vector<std::pair<int, int>> byMember;  // member, row
    for (int r = 0; r < int(rows.size()); ++r) {
        const QString name = rows.at(r).value(NameCol);
        if (!name.isEmpty())
            byMember.emplace_back(members.emplace(name, int(members.size())).value(), r);
    }
    std::stable_sort(byMember.begin(), byMember.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> out;
    out.reserve(byMember.size());
    for (const auto& [member, row] : byMember)
        out.push_back(row);
    return out;
}

} // namespace

QString CheckSyukei::CheckHidukeKeyProc(const QString& date)
{
    const QStringList parts = date.split(u'.');
    if (parts.size() != 3)
        return QString();
    return parts.at(0) + HidukeKeyPart(parts.at(1)) + HidukeKeyPart(parts.at(2));
}

void CheckSyukei::addDamaged(int episode, const QString& report)
{
    damaged.append({episode, report});
}

void CheckSyukei::addEpisode(int episode, const QStringList& row, const KarteScan& chart, const KarteKotaiHantei& animal)
{
    const QString tag = animal.kotai().Mimiban;
    KarteNameRecord key;
    key.ByoName = row.value(ByoCol) == Hansyoku ? QString() : row.value(ByoCol);
    key.SyosinDate = row.value(SyosinCol);
    // The episode where the list found it, among the chart's episodes of its key.
    const EpisodePlace::Found at = chart.findEpisodeAt(key.ByoName, key.SyosinDate,
                                                       EpisodePlace::fromText(row.value(PlaceCol)), KarteScan::Part::Sound);
    switch (at.outcome) {
    case EpisodePlace::Outcome::Here: break;
    case EpisodePlace::Outcome::Absent: return;
    case EpisodePlace::Outcome::NotTold:
        addDamaged(episode, QStringLiteral("%1：%2 の病歴は、%3")
                                .arg(row.value(FileCol), KarteFile::keyText(key),
                                     EpisodePlace::notToldText(EpisodePlace::Listing::Tyusyutu)));
        return;
    case EpisodePlace::Outcome::Unreadable: addDamaged(episode, at.report); return;
    }
    const int k = at.block;
    const QString byoName = chart.blockField(k, 0, 2).value_or(QString());
    QList<std::pair<QString, Entry>> visits;   // an episode adds all its visits or none
    for (int j = 0; j < KarteBlock::SinsatuCount; ++j) {
        // An episode the chart counts in part gives the examinations it counts.
        if (!animal.countsSinsatu(k, j))
            continue;
        QString report;
        const int v = KarteBlock::sinsatuRow(j);
        // Most of the twenty examinations are empty: their lines need only read.
        if (KarteText::rawField(chart.rawLine(KarteScan::blockStart(k) + v), 2).isEmpty()) {
            if (examReads(chart, k, j, &report))
                continue;
            addDamaged(episode, report);
            return;
        }
        const std::optional<QString> date = chart.blockField(k, v, 2, &report);
        const std::optional<bool> ousin = date ? isOusin(chart, k, j, &report) : std::nullopt;
        if (!ousin) {
            addDamaged(episode, report);
            return;
        }
        const QString dateKey = dateKeys.of(*date);
        if (dateKey.isEmpty()) {
            addDamaged(episode, QStringLiteral("%1: 診察日 %2 が読めないため、入れていません。").arg(row.value(FileCol), *date));
            continue;
        }
        visits.append({dateKey, Entry{row.value(NameCol), *ousin ? QStringLiteral("往:") + tag : tag, byoName, *ousin}});
    }
    for (int i = 0; i < int(visits.size()); ++i)
        found[visits.at(i).first].push_back({Place{episode, i}, std::move(visits[i].second)});
}

void CheckSyukei::finish()
{
    // Each list first in the order the episodes were listed, then sorted stably as the grid
    // sorts: the order of equal keys and entries is that of the list.
    std::stable_sort(damaged.begin(), damaged.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [place, report] : std::as_const(damaged))
        reports.append(report);
    QList<std::pair<Place, QString>> firstPlaces;
    for (auto it = found.begin(); it != found.end(); ++it) {
        std::vector<Found>& list = it.value();
        std::stable_sort(list.begin(), list.end(), [](const Found& a, const Found& b) { return a.place < b.place; });
        firstPlaces.append({list.front().place, it.key()});
    }
    std::sort(firstPlaces.begin(), firstPlaces.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<QStringList> keyRows;
    for (const auto& [place, key] : std::as_const(firstPlaces))
        keyRows.append({key});
    RowSort::sort(keyRows, 0, 0, RowSort::Generic);
    order.clear();
    for (const QStringList& row : keyRows)
        order.append(row.first());
    // The texts move into the rows sorted and back: a tally of a year has tens of thousands.
    for (auto it = found.begin(); it != found.end(); ++it) {
        std::vector<Found>& list = it.value();
        QList<QStringList> rows;
        rows.reserve(qsizetype(list.size()));
        for (int i = 0; i < int(list.size()); ++i) {
            Entry& e = list[size_t(i)].entry;
            QStringList& row = rows.emplace_back();
            row.reserve(4);
            row.append(std::move(e.name));
            row.append(std::move(e.mimi));
            row.append(std::move(e.byo));
            row.append(QString::number(i));
        }
        RowSort::sort(rows, 0, 2, RowSort::Generic);
        QList<Entry>& sorted = byKey[it.key()];
        sorted.reserve(rows.size());
        for (QStringList& row : rows)
            sorted.append({std::move(row[0]), std::move(row[1]), std::move(row[2]),
                           list.at(size_t(row.at(3).toInt())).entry.ousin});
    }
    found.clear();
    damaged.clear();
}

QList<QStringList> CheckSyukei::openingTable()
{
    QList<QStringList> table(OpeningRows, QStringList(OpeningCols));
    for (int c = 1; c < OpeningCols; ++c)
        table[1][c] = subHeadings().at((c - 1) % 3);
    return table;
}

QList<QStringList> CheckSyukei::table() const
{
    int depth = 0;
    for (const QList<Entry>& list : byKey)
        depth = std::max(depth, int(list.size()));
    const int cols = 1 + 3 * int(order.size());
    QList<QStringList> out(2 + depth, QStringList(cols));
    for (int b = 0; b < order.size(); ++b) {
        const QList<Entry> list = byKey.value(order.at(b));
        for (int k = 0; k < 3; ++k) {
            out[0][1 + 3 * b + k] = order.at(b);
            out[1][1 + 3 * b + k] = subHeadings().at(k);
        }
        for (int r = 0; r < list.size(); ++r) {
            out[2 + r][1 + 3 * b] = list.at(r).name;
            out[2 + r][2 + 3 * b] = list.at(r).mimi;
            out[2 + r][3 + 3 * b] = list.at(r).byo;
        }
    }
    for (int r = 2; r < out.size(); ++r)
        out[r][0] = QString::number(r - 1);
    return out;
}

CheckSyukei CheckSyukei::CheckProc(const QList<QStringList>& syukeiRows, const QString& folder,
                                   const QStringList& names, const CountProgress& progress)
{
    CheckSyukei check;
    // The episodes in member order, then their places grouped by chart in the order of the
    // charts' names; starts[c] is where chart c's group begins.
    const std::vector<int> rows = memberOrder(syukeiRows);
    static const QString none;
    const auto file = [&](int place) -> const QString& {
        const QStringList& row = syukeiRows.at(rows[size_t(place)]);
        return row.size() > FileCol ? row.at(FileCol) : none;
    };
    std::vector<int> places(rows.size());
    std::iota(places.begin(), places.end(), 0);
    // In the order of the year's listing, as the list was extracted: a chart tied to others counts
    // what the ones before it did not.
    std::stable_sort(places.begin(), places.end(),
                     [&](int a, int b) { return file(a).compare(file(b), Qt::CaseInsensitive) < 0; });
    std::vector<int> starts;
    for (size_t i = 0; i < places.size(); ++i)
        if (i == 0 || file(places[i]) != file(places[i - 1]))
            starts.push_back(int(i));
    starts.push_back(int(places.size()));

    int done = 0;
    int chart = 0;
    const KarteKotaiCheck listing(folder, names);
    KarteScan::forEachRead(
        folder, qsizetype(starts.size() - 1), [&](qsizetype c) { return file(places[size_t(starts[size_t(c)])]); },
        [&](const KarteScan& scan) {
            // A chart read in part is named once, before what its episodes add; one passed over
            // is named with each of its episodes.
            const QString damage = scan.takenReport();
            if (scan.taken() && !damage.isEmpty())
                check.addDamaged(places[size_t(starts[size_t(chart)])], damage);
            const KarteKotaiHantei animal = scan.taken() ? scan.kotaiHantei(listing) : KarteKotaiHantei();
            QString other;
            switch (animal.outcome) {
            case KarteKotaiHantei::Outcome::Here:
            case KarteKotaiHantei::Outcome::Shifted: break;
            case KarteKotaiHantei::Outcome::Copy: other = animal.copyText(); break;
            }
            for (int i = starts[size_t(chart)]; i < starts[size_t(chart) + 1]; ++i) {
                const int place = places[size_t(i)];
                if (scan.taken() && other.isEmpty())
                    check.addEpisode(place, syukeiRows.at(rows[size_t(place)]), scan, animal);
                else if (!damage.isEmpty() || !other.isEmpty())
                    check.addDamaged(place, damage.isEmpty() ? other : damage);
            }
            done += starts[size_t(chart) + 1] - starts[size_t(chart)];
            ++chart;
            if (progress)
                progress(done, rows.size());
            return true;
        });
    check.finish();
    return check;
}
