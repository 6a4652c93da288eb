#pragma once

#include "core/common/TourokuCheck.h"

#include <QString>

// The characters that a field of a stored file cannot hold because the file's format reads them as
// the end of the field or of the line: a line break in a file of one entry a line, "," in the
// comma-separated farmer register, the double quote in a file read by values, "'" in a
// "'"-separated register line, "'" and "’" (which the readers of a chart's header lines take for
// "'") in a chart's header. A field names every format its value is written into (a district: its
// own line, the farmers' lines and the charts' header lines); the writer of its record refuses
// the value, and the window that takes it shows the same refusal before anything is applied.
class KugiriMoji
{
public:
    enum Keisiki : unsigned {
        Gyo = 1u << 0,          // one entry (or value) a line: no line break
        Comma = 1u << 1,        // a field of a comma-separated line: no ","
        Atai = 1u << 2,         // a value of a file read by values: no double quote
        Quote = 1u << 3,        // a field of a "'"-separated line: no "'"
        KarteMidasi = 1u << 4,  // a field of a chart's header lines: no "'" or "’"
    };
    // A district name: its line in the district register, field 0 of its farmers' lines and
    // field 1 of their charts' farmer line.
    static constexpr unsigned Tiku = Gyo | Comma | KarteMidasi;
    // A district as a farmer's line holds it (field 0). The chart header's rule holds where a
    // district is added and where a chart's farmer line is written with it, not where a farmer
    // of a district the register already holds is saved.
    static constexpr unsigned NoukaTiku = Gyo | Comma;
    // A field of a farmer's line (its line breaks are removed as it is written): the district,
    // name, code and address also stand in the charts' farmer line.
    static constexpr unsigned Nouka = Comma | KarteMidasi;
    // A value of the veterinarian, address, print calibration, points signal and threshold files.
    static constexpr unsigned SetteiAtai = Gyo | Atai;

    // The first character of text that the formats cannot hold ("\n" for any line break); empty
    // when there is none.
    static QString in(const QString& text, unsigned keisiki);
    // The refusal of such a text, naming the field and the character: 「地区名に「,」は使えま
    // せん。」, 「医師名に改行は使えません。」, title 確認; a pass when there is none.
    static TourokuCheck check(const QString& caption, const QString& text, unsigned keisiki, int box = -1);
};
