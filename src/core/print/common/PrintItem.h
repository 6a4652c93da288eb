#pragma once

#include "core/print/common/MojiBoxPrintProc.h"
#include "core/print/common/MojiFitPrintProc.h"
#include "core/print/common/MojiPrintProc.h"
#include "core/print/common/PrintRow.h"

#include <QList>
#include <QString>

class PrintDevice;

// One fixed item of a printed form, a row of the form's item table:
//   {item, source, size, font, align, x, y, condition, draw}
// item names the item as the form does; source gives its text from the layout's data (a struct
// of the layout: the episode, the print context and what the layout worked out); size in points,
// font the MojiPrintProc font number (0 "ＭＳ Ｐゴシック", 1 "ＭＳ Ｐ明朝"), align as PrintAlign; x
// and y in millimetres, added to the origin the walker is given; condition (none: always) decides
// whether the item prints at all. An item without draw prints its text through MojiPrintProc (an
// empty text prints nothing), kept within the width of its box when the row gives one
// (MojiFitPrintProc), or inside its cell, at its place, when the row gives one (MojiBoxPrintProc,
// the cell's edges in the same millimetres as x and y); draw replaces that for the items that print otherwise (digits in
// machine-read boxes, wrapped texts, a text on two lines), with the row and the resolved point.
//
// A layout writes its fixed items as such a table, in the order of the form, and walks it with
// PrintItemProc; a wrong millimetre is then one cell to fix. The repeating bands (examinations,
// treatment rows, pages) are code that calls the same primitives.
template <class Source>
struct PrintItem
{
    using Text = QString (*)(const Source&);
    using Condition = bool (*)(const Source&);
    using Draw = void (*)(PrintDevice&, const Source&, const PrintItem&, const QString& text, float x, float y);

    QString item;
    Text source = nullptr;
    float size = 10;
    int font = 1;
    int align = PrintAlign::Left;
    float x = 0;
    float y = 0;
    Condition condition = nullptr;
    Draw draw = nullptr;
    float width = 0;   // mm the text keeps within; 0: no bound
    MojiBox cell = {};  // the cell it keeps inside; none when its right edge is not past its left

    bool printed(const Source& data) const { return !condition || condition(data); }
};

template <class Source>
using PrintItemTable = QList<PrintItem<Source>>;

// Prints the rows of a table in order, each at (x0 + x, y0 + y).
template <class Source>
void PrintItemProc(PrintDevice& device, const PrintItemTable<Source>& table, const Source& data, float x0 = 0,
                   float y0 = 0)
{
    for (const PrintItem<Source>& row : table) {
        if (!row.printed(data))
            continue;
        const QString text = row.source ? row.source(data) : QString();
        const float x = x0 + row.x;
        const float y = y0 + row.y;
        if (row.draw)
            row.draw(device, data, row, text, x, y);
        else if (row.width > 0)
            MojiFitPrintProc(device, text, row.size, row.font, x, y, row.align, row.width);
        else if (row.cell.right > row.cell.left)
            MojiBoxPrintProc(device, text, row.size, row.font, x, y, row.align,
                             {x0 + row.cell.left, x0 + row.cell.right, row.cell.bottom > row.cell.top ? y0 + row.cell.top : 0,
                              row.cell.bottom > row.cell.top ? y0 + row.cell.bottom : 0});
        else
            MojiPrintProc(device, text, row.size, row.font, x, y, row.align, 0);
    }
}

// A draw of an item that circles a pre-printed choice at its point (MojiPrintProc mode 1) when
// its condition holds; the source is not needed.
template <class Source>
void PrintItemCircle(PrintDevice& device, const Source&, const PrintItem<Source>& row, const QString&, float x, float y)
{
    MojiPrintProc(device, QString(), row.size, row.font, x, y, PrintAlign::Box, 1);
}

// The row of a table named item, or null; layouts that vary a table (an earlier layout of the
// same form) change the rows they differ in and keep the rest.
template <class Source>
PrintItem<Source>* findPrintItem(PrintItemTable<Source>& table, const QString& item)
{
    for (PrintItem<Source>& row : table) {
        if (row.item == item)
            return &row;
    }
    return nullptr;
}
