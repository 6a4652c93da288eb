#pragma once

// Private to its folder: a layout fits its values through MojiFitProc (MojiFitProc.h).

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// A number of a value: a run of digits and letters with the marks that join them, as the
// line-breaking rule keeps it on one line (Kinsoku::runAt: "1,026,727", "7.11.13", "8-14-2",
// "×2027", "T.958668", "41.2℃"), that holds a digit. Whatever a value is (an amount, a date, a
// code, an ear tag, a T.P.R. value, or a number inside a text: a drug's quantity after its name),
// its numbers are printed whole or not at all: a number printed with its end missing reads as
// another number.
//
// The number of text that the printed texts (the lines a fit printed, in order) end inside: they
// hold the text's start, blanks left out, and stop inside a number ([from, to) of the text).
// Nothing when they hold the whole text, stop between two words, or are no start of it (a fit
// that printed something else).
std::optional<std::pair<qsizetype, qsizetype>> MojiNumberCut(const QString& text, const QStringList& printed);

// The name of a value whose number [from, to) was left out, as the cut notice lists it: the value
// by its start, and the number when the value holds more ("「整腸剤散：500g(処方単位…」の「×2027」");
// the value alone when it is the number ("「T.958668」").
QString MojiNumberCutName(const QString& text, std::pair<qsizetype, qsizetype> number);
