#include "SinryoKirokuGroup.h"

#include <QHash>

#include <vector>

namespace {
QStringList keyFields(const QStringList& row, SinryoKirokuGroup::Key key)
{
    using G = SinryoKirokuGroup;
    QStringList fields;
    fields.reserve(6);
    fields << row.value(G::NoukaCol) << row.value(G::CodeCol) << row.value(G::ManthCol) << row.value(G::DayCol);
    if (key == G::Key::WithStartTime)
        fields.append(row.value(G::StartCol));
    fields.append(row.value(G::MimiCol));
    return fields;
}

// Whether two rows have equal key fields, each compared apart by exact text.
bool sameKey(const QStringList& a, const QStringList& b, SinryoKirokuGroup::Key key)
{
    using G = SinryoKirokuGroup;
    for (const int c : {int(G::NoukaCol), int(G::CodeCol), int(G::ManthCol), int(G::DayCol), int(G::MimiCol)})
        if (a.value(c) != b.value(c))
            return false;
    return key == G::Key::WithoutStartTime || a.value(G::StartCol) == b.value(G::StartCol);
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
    // Grown as a vector, whose records move when it grows, and handed over as a list at the end.
    std::vector<SinryoKirokuRecord> records;
    QHash<QStringList, qsizetype> index;
    const QStringList* previous = nullptr;   // the row before, and the record it joined
    qsizetype previousRecord = -1;
    for (const QStringList& row : rows) {
        // The rows of one visit mostly follow each other: a row with the key of the one before
        // joins its record without a look-up.
        const bool asBefore = previous && sameKey(*previous, row, key);
        previous = &row;
        if (asBefore) {
            records[size_t(previousRecord)].TiryoLines.append(line(row));
            continue;
        }
        QStringList fields = keyFields(row, key);
        const auto found = index.constFind(fields);
        if (found != index.constEnd()) {
            previousRecord = *found;
            records[size_t(*found)].TiryoLines.append(line(row));
            continue;
        }
        previousRecord = qsizetype(records.size());
        SinryoKirokuRecord& r = records.emplace_back();
        r.Nouka = row.value(NoukaCol);
        r.NoukaCode = row.value(CodeCol);
        r.Manth = row.value(ManthCol);
        r.Day = row.value(DayCol);
        r.StartTime = key == Key::WithStartTime ? row.value(StartCol) : QString();
        r.MimiMeigou = row.value(MimiCol);
        r.KirokuKey = r.Nouka + r.Manth + r.Day + r.StartTime + r.MimiMeigou;
        r.TiryoLines.append(line(row));
        index.insert(std::move(fields), qsizetype(records.size()) - 1);
    }
    QList<SinryoKirokuRecord> out;
    out.reserve(qsizetype(records.size()));
    for (SinryoKirokuRecord& r : records)
        out.append(std::move(r));
    return out;
}
