#pragma once

#include "core/common/TourokuCheck.h"

#include <QString>
#include <optional>

struct NoukaInfo;

// Line 0 of a chart: the farmer. "Main", district, name, code, address, then empty fields: 14
// fields as the new-chart dialog writes it, 15 as the animal register writes it.
class KarteNoukaRecord
{
public:
    static constexpr int NewKarteFields = 14;
    static constexpr int RegisterFields = 15;

    QString NoukaTiku;
    QString NoukaName;
    QString NoukaCode;
    QString NoukaJyusyo;
    int FieldCount = NewKarteFields;

    // Reads line 0 ("’" counts as "'"); nothing, with the reason, when the line is not a farmer
    // line of at least 14 fields (more are read by their places: KarteText::headerRecord).
    static std::optional<KarteNoukaRecord> parse(const QString& line, QString* reason = nullptr);
    // The record of line 0 as stored: split at "'" alone, nothing trimmed ("’" stays in its
    // value), FieldCount the count of "'"; for the certificates, which print what the file holds.
    static KarteNoukaRecord stored(const QString& line);

    // The record of a farmer as the shared state holds him.
    static KarteNoukaRecord of(const NoukaInfo& nouka);

    // The line with fieldCount fields, every value trimmed.
    QString line(int fieldCount = NewKarteFields) const;

    // The refusal of the first value that a header line cannot hold ("'" or "’"), named by its
    // caption; a pass when every value can be written.
    TourokuCheck kugiriCheck() const;
};
