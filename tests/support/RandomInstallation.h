#pragma once

#include "StressContent.h"

#include <QList>
#include <QString>

// The values of the random installation, drawn from a seed: the same seed draws the same values.
//
// Every field of the first farmer, his first animal and its first episode that a layout prints:
// texts from empty to about three times what their box holds, of every kind of character
// (hiragana, katakana, kanji, half-width kana, Latin letters, digits, the extension characters of
// the Japanese code page such as ① ㈱ 髙 﨑, the marks that never start or end a line, blanks
// inside), with runs of digits or Latin letters that leave no place to break and values that
// start with a comma or a full stop; identifiers of every length their boxes take (farmer code 1
// to 8 digits, member code 0 to 8, ear tag 1 to 12, individual number 0 to 12); dates that exist,
// in order, within the data year; one to twenty visits with their T.P.R (now and then a value
// of four to twelve characters), times, course and up to seven treatment lines of every kind
// (a quantity of up to four digits, now and then with its unit, after a drug's name and standard
// of up to thirty and fifteen characters; one drug in four named by a run of letters and digits
// with a long unit of them for its standard, so that name, standard and amount read as one run
// longer than a line: these two drawn from a stream of their own, so that the other values of a
// seed stay as they were; one quantity in five without its unit in brackets, "(136)", as the
// quantity box hands it back, from a third stream), whose prices and points the fee calculation
// totals; one seed in five draws an
// episode of large sums (twelve to twenty visits of four to seven lines, fee points of five
// digits), whose totals reach seven digits.
// Every value stays within what the register, the chart editor and their files accept: no ","
// in the register, no "'" in a chart, no ":" in an animal's name, every character one the
// Japanese code page holds.
class RandomInstallation
{
public:
    static StressContent content(int seed);
    // The seeds of a list such as "1-60" or "3,17,40-45", in order; nothing for an empty list,
    // and nothing for a part that is not a number or a range of numbers.
    static QList<int> seeds(const QString& list);
};
