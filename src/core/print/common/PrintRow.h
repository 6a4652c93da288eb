#pragma once

#include "core/print/common/ChoiceMark.h"
#include "core/print/common/FormPlace.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiFitWatch.h"
#include "core/print/common/PrintAlign.h"

#include <QList>
#include <QString>
#include <type_traits>

class PrintDevice;

// GCC 12 fails (an internal compiler error) on a row's designated initialiser when no use of
// MojiFit came before it in the translation unit; settling whether MojiFit's default construction
// throws here, before any layout's table, keeps it from failing. (The constructor itself is
// defined once, in MojiFit.cpp.)
static_assert(std::is_nothrow_default_constructible_v<MojiFit>);

// A value placed at a point of a printed form: one row of a layout's table, written with
// designated initialisers in the order of the form,
//   {.what = "畜主氏名", .text = farmerName, .x = 126, .y = 34, .size = 11, .align = PrintAlign::Left,
//    .fit = MojiFit::line(59)}
// what names the value as the form does; text gives it from the layout's data (Source: the layout's
// sheet); x and y in millimetres from the origin the table is printed at; size in points, font the
// MojiPrintProc font (MojiFont::Gothic or Mincho), align as PrintAlign; fit the box it
// keeps inside (MojiFitProc; none: printed as it stands); when (none: always) decides whether it
// prints; draw replaces the text's print for a row that prints otherwise (a circle, digits in
// machine-read boxes), with the row and the resolved point: a draw prints the value by the row's
// fit, or the row says MojiFit::byRowDraw() and its draw chooses how it prints. moved is the
// form's own place when the row prints elsewhere, with the reason.
template <class Source>
struct PrintRow
{
    using Text = QString (*)(const Source&);
    using When = bool (*)(const Source&);
    using Draw = void (*)(PrintDevice&, const Source&, const PrintRow&, const QString& text, float x, float y);

    QString what;
    Text text = nullptr;
    float x = 0;
    float y = 0;
    float size = 10;
    MojiFont::Number font = MojiFont::Mincho;
    PrintAlign align = PrintAlign::Left;
    MojiFit fit = {};
    When when = nullptr;
    Draw draw = nullptr;
    FormPlace moved = {};

    bool printed(const Source& data) const { return !when || when(data); }
    // The row's type and alignment at a point (the row's own, or where its draw resolved it).
    MojiPlace at(float px, float py) const { return {.size = size, .font = font, .x = px, .y = py, .align = align}; }
};

template <class Source>
using PrintRowTable = QList<PrintRow<Source>>;

// The fit of a row at its origin: a box given in the table's millimetres moves with the row.
template <class Source>
MojiFit PrintRowFit(const PrintRow<Source>& row, float x0, float y0)
{
    return row.fit.movedBy(x0, y0);
}

// Prints the rows of a table in order, each at (x0 + x, y0 + y).
template <class Source>
void PrintRowProc(PrintDevice& device, const PrintRowTable<Source>& table, const Source& data, float x0 = 0,
                  float y0 = 0)
{
    for (const PrintRow<Source>& row : table) {
        if (!row.printed(data))
            continue;
        const QString text = row.text ? row.text(data) : QString();
        const float x = x0 + row.x;
        const float y = y0 + row.y;
        MojiFitWatch* watcher = MojiFitWatch::watcher();
        if (watcher)
            watcher->rowBegun(row.what, text, row.fit, row.draw != nullptr);
        if (row.draw)
            row.draw(device, data, row, text, x, y);
        else
            MojiFitProc(device, text, row.at(x, y), PrintRowFit(row, x0, y0));
        if (watcher)
            watcher->rowEnded();
    }
}

// A draw of a row that circles a pre-printed choice at its point (ChoiceMark::circle, ChoiceCircle::Small).
template <class Source>
void PrintRowCircle(PrintDevice& device, const Source&, const PrintRow<Source>&, const QString&, float x, float y)
{
    ChoiceMark::circle(device, x, y, ChoiceCircle::Small);
}

// The row of a table named what, or null; a layout that varies a table (an earlier edition of the
// same form) changes the rows it differs in and keeps the rest.
template <class Source>
PrintRow<Source>* findPrintRow(PrintRowTable<Source>& table, const QString& what)
{
    for (PrintRow<Source>& row : table) {
        if (row.what == what)
            return &row;
    }
    return nullptr;
}

// A place as the table of departures writes it: "126, 34" (millimetres, no trailing zeros).
inline QString PrintPlaceText(float x, float y)
{
    return QStringLiteral("%1, %2").arg(double(x)).arg(double(y));
}

// The departures of a table as doc/printing.md's table lists them, named after the layout.
template <class Source>
QList<PrintDeparture> PrintRowDepartures(const QString& layout, const PrintRowTable<Source>& table)
{
    QList<PrintDeparture> out;
    for (const PrintRow<Source>& row : table) {
        if (row.moved.departs())
            out.append({layout, row.what, PrintPlaceText(row.moved.x, row.moved.y), PrintPlaceText(row.x, row.y),
                         row.moved.why});
    }
    return out;
}
