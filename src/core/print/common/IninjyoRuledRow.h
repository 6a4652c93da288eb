#pragma once

#include "core/print/common/ListPrintRule.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/PrintAlign.h"
#include "core/print/common/PrintRow.h"

#include <QString>
#include <initializer_list>
#include <utility>

class PrintDevice;

// The rows of a power of attorney drawn whole on plain paper print by the text rule of the drawn
// lists (ListPrintRule), whose offsets and placement the sheet's rule holds: a row's draw, for a
// source with a member `rule`, from x, centred on x or ending at x.

// A row printed at its point by the text rule, at its whole size.
template <class Source>
void IninjyoRuledRow(PrintDevice&, const Source& s, const PrintRow<Source>& row, const QString& text, float x, float y)
{
    s.rule.text(text, int(row.size), row.font, PrintAlignAtPoint(row.align), x, y);
}

// A row kept between the rules of its box (its fit's box, left to right): smaller where it needs
// it, down to the rule's floor, then cut (a number in it whole or left out).
template <class Source>
void IninjyoFittedRow(PrintDevice&, const Source& s, const PrintRow<Source>& row, const QString& text, float x, float y)
{
    MojiFitProc(s.rule.device(), text, row.at(x, y), row.fit.ruledBy(s.rule));
}

// A caption of the form printed by the text rule: the row's name is its text.
template <class Source>
void IninjyoCaptionDraw(PrintDevice& device, const Source& s, const PrintRow<Source>& row, const QString&, float x,
                        float y)
{
    IninjyoRuledRow(device, s, row, row.what, x, y);
}

template <class Source>
PrintRow<Source> IninjyoCaptionRow(const QString& caption, float size, PrintAlign align, float x, float y)
{
    return {.what = caption, .x = x, .y = y, .size = size, .align = align, .draw = IninjyoCaptionDraw<Source>};
}

// The captions of a list's head: on one line y, in one size, each centred on its column's x.
template <class Source>
PrintRowTable<Source> IninjyoHeadRows(float size, float y,
                                      std::initializer_list<std::pair<const char*, float>> captions)
{
    PrintRowTable<Source> out;
    for (const auto& [caption, x] : captions)
        out.append(IninjyoCaptionRow<Source>(QString::fromUtf8(caption), size, PrintAlign::Centre, x, y));
    return out;
}
