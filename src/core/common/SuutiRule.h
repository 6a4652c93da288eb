#pragma once

#include <QString>

// What a number box takes. A person types digits (half- or full-width, through an input method
// too); a letter or any other sign has no meaning there and is not taken.
class SuutiRule
{
public:
    enum class Kind {
        Seisu,   // a whole number: digits only (years, months, days, counts, code parts)
        Syosu,   // digits with one decimal point (points, distances, temperatures)
        Hosei,   // a print offset: digits with one decimal point, a minus sign before them
        Suryo,   // a quantity: digits with one decimal point, the whole in brackets where a
                 // quantity is written so ("(2)")
        Tuki,    // the month of a tally that can take a whole year: digits, or a word for every
                 // month ("全", "all", "ALL"; "a" and "al" begin one)
    };
    enum class State {
        Invalid,       // holds something that no number of its kind holds
        Intermediate,  // the start of one, not yet a number ("." or "-" or "(2")
        Acceptable,    // a number of its kind, or empty (nothing typed)
    };

    // Full-width digits, point, minus signs and brackets made half-width; the rest as it was.
    static QString hankaku(const QString& text);
    // The state of the text as the box holds it (hankaku already applied).
    static State state(const QString& text, Kind kind);
    // Whether the text is one of the words a month box takes for every month of the year: "全",
    // "all" or "ALL", exactly.
    static bool zenTuki(const QString& text);
    // The message that refuses a box named name holding what is no number of its kind.
    static QString refusal(const QString& name, Kind kind = Kind::Seisu);
};
