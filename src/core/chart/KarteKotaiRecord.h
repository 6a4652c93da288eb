#pragma once

#include "core/common/TourokuCheck.h"

#include <QString>
#include <optional>

// Line 1 of a chart: the animal. 14 fields as the new-chart dialog writes it, 17 as the animal
// register writes it (field 15 the start of cover); the chart's readers check a line of 14 or more
// (KarteText::headerRecord) and read its values from both ends (KarteKotaiYomi).
class KarteKotaiRecord
{
public:
    static constexpr int NewKarteFields = 14;
    static constexpr int RegisterFields = 17;

    QString Syurui;       // 1 species and use class
    QString Field2;       // 2, 3 empty as written today
    QString Field3;
    QString BirthDay;     // 4 birth date, with its era letter
    QString Seibetu;      // 5 sex
    QString Meigou;       // 6 name, or name ":" individual number
    QString Field7;       // 7 empty as written today
    QString Kyosai;       // 8 insurance type 包 or 個
    QString Field9;       // 9 empty as written today
    QString Mimiban;      // 10 ear tag or individual number
    QString Keiro;        // 11 coat colour
    QString Tokutyo;      // 12 features
    QString KarteName;    // 13 the chart's base name
    QString Field14;      // 14 empty as written today; older layouts kept values here
    QString SekininDay;   // 15 start of cover (animal register only)
    QString Field16;      // 16 empty as the animal register writes it
    int FieldCount = NewKarteFields;

    // Reads line 1 ("’" counts as "'"); nothing, with the reason, when the line is not an
    // animal line of at least 14 fields.
    static std::optional<KarteKotaiRecord> parse(const QString& line, QString* reason = nullptr);

    // The value at place p of the line (1 species ... 16), as the record holds it; empty for another.
    QString value(int p) const;

    // The line with fieldCount fields (14 to 17), every value trimmed and line breaks removed.
    QString line(int fieldCount = NewKarteFields) const;

    // The name without the individual number, and the individual number ("" when none).
    QString meigouName() const;
    QString kotaiBango() const;
    // The name field for a name and an individual number (the name alone when the number is empty).
    static QString joinMeigou(const QString& name, const QString& kotaiBango);

    // The refusal of the first value that a header line cannot hold ("'" or "’"), named by its
    // caption; a pass when every value can be written.
    TourokuCheck kugiriCheck() const;

    // The values from the fields of a line at their places (at least RegisterFields of them).
    static KarteKotaiRecord fromFields(const QStringList& f);
};
