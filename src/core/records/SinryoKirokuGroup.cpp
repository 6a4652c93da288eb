#include "core/records/SinryoKirokuGroup.h"

#include <QHash>

#include <vector>

namespace {
using G = SinryoKirokuGroup;

// Column c of a row, empty past its end (without a copy: every row is compared).
const QString& cell(const QStringList& row, int c)
{
    static const QString none;
    return c < row.size() ? row.at(c) : none;
}

// Whether two rows have equal key fields, each compared apart by exact text.
bool sameKey(const QStringList& a, const QStringList& b, G::Key key)
{
    for (const int c : {int(G::NoukaCol), int(G::CodeCol), int(G::ManthCol), int(G::DayCol), int(G::MimiCol)})
        if (cell(a, c) != cell(b, c))
            return false;
    return key == G::Key::WithoutStartTime || cell(a, G::StartCol) == cell(b, G::StartCol);
}

// A hash of the key fields, equal for rows of equal keys.
size_t keyHash(const QStringList& row, G::Key key)
{
    const size_t start = key == G::Key::WithStartTime ? qHash(cell(row, G::StartCol)) : 0;
    return qHashMulti(start, cell(row, G::NoukaCol), cell(row, G::CodeCol), cell(row, G::ManthCol),
                      cell(row, G::DayCol), cell(row, G::MimiCol));
}
} // namespace

QString SinryoKirokuGroup::line(const QStringList& row)
{
    // Built in one piece: a year's tally makes hundreds of thousands of lines.
    qsizetype size = EndCol - BunruiCol;
    for (int c = BunruiCol; c <= EndCol; ++c)
        size += row.value(c).size();
    QString out;
    out.reserve(size);
    for (int c = BunruiCol; c <= EndCol; ++c) {
        if (c > BunruiCol)
            out.append(QLatin1Char('\''));
        if (c < row.size())
            out.append(row.at(c));
    }
    return out;
}

QStringList SinryoKirokuGroup::values(const QString& line)
{
    QStringList v = line.split(QLatin1Char('\''));
    while (v.size() < 9)
        v.append(QString());
    return v;
}

QList<SinryoKirokuRecord> SinryoKirokuGroup::build(const QList<QStringList>& rows, Key key)
{
    // Two passes: the first finds the record of each row, the second fills the records, each
    // made once in its place with room for its lines. The records are looked up by the hash of
    // their key fields, without a list of the fields for each: the first record of each hash,
    // and for each record the next one of the same hash, whose first row tells whether its key
    // is the row's.
    std::vector<qsizetype> recordOfRow(size_t(rows.size()));
    std::vector<const QStringList*> firstRows;
    std::vector<qsizetype> sameHash;
    std::vector<qsizetype> lineCounts;
    QHash<size_t, qsizetype> index;
    const auto recordOf = [&](const QStringList& row) -> qsizetype {
        const size_t hash = keyHash(row, key);
        const auto found = index.constFind(hash);
        const qsizetype first = found == index.cend() ? -1 : found.value();
        for (qsizetype r = first; r >= 0; r = sameHash[size_t(r)])
            if (sameKey(*firstRows[size_t(r)], row, key))
                return r;
        index.insert(hash, qsizetype(firstRows.size()));
        sameHash.push_back(first);
        firstRows.push_back(&row);
        lineCounts.push_back(0);
        return qsizetype(firstRows.size()) - 1;
    };
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // The rows of one visit mostly follow each other: a row with the key of the one before
        // joins its record without a look-up.
        const bool asBefore = i > 0 && sameKey(rows.at(i - 1), rows.at(i), key);
        recordOfRow[size_t(i)] = asBefore ? recordOfRow[size_t(i) - 1] : recordOf(rows.at(i));
        ++lineCounts[size_t(recordOfRow[size_t(i)])];
    }
    QList<SinryoKirokuRecord> out(qsizetype(firstRows.size()));
    SinryoKirokuRecord* const records = out.data();
    for (size_t r = 0; r < firstRows.size(); ++r) {
        const QStringList& row = *firstRows[r];
        SinryoKirokuRecord& record = records[r];
        record.Nouka = cell(row, NoukaCol);
        record.NoukaCode = cell(row, CodeCol);
        record.Manth = cell(row, ManthCol);
        record.Day = cell(row, DayCol);
        record.StartTime = key == Key::WithStartTime ? cell(row, StartCol) : QString();
        record.MimiMeigou = cell(row, MimiCol);
        record.KirokuKey = record.Nouka + record.Manth + record.Day + record.StartTime + record.MimiMeigou;
        record.TiryoLines.reserve(lineCounts[r]);
    }
    for (qsizetype i = 0; i < rows.size(); ++i)
        records[recordOfRow[size_t(i)]].TiryoLines.append(line(rows.at(i)));
    return out;
}
