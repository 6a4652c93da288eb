#pragma once

#include "core/print/common/ListPrintRule.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/PrintRow.h"

#include <QString>

// The cells of a list printed one line per row, without rules between its columns or rows (the
// extracted list, the animal list), through the list placement rule with y at the bottom of the
// text. Each value keeps inside its column, from its x to the column's right end, and inside the
// band of its line: the height of the line's type and half the white to the lines above and
// below, less a gap that keeps the bands of two lines apart.
//
// A value that does not fit its column at the list's size prints in smaller type on its line, or
// on two lines of the smallest type in its band, and what those cannot hold is cut and named on
// the device (ListPrintRule::wrappedIn). An identifier is printed whole or left out and named
// (ListPrintRule::fittedWhole). An animal's name joined to its individual number ("名号:1384620957")
// that does not fit on its line goes on two lines, the name above the number: the name fitted
// (cut and named at the floor), the number whole.
class ListGyoPrint
{
public:
    // The white kept between the bands of two lines.
    static constexpr float BandGap = 0.8f;

    ListGyoPrint(ListPrintRule& rule, int size, MojiFont::Number font, float pitch);

    // The band of the line at y across from x to right.
    ListPrintRule::Box band(float x, float y, float right) const;
    void text(const QString& s, float x, float y, float right);
    // Returns whether it printed.
    bool whole(const QString& s, const QString& name, float x, float y, float right);
    void meigou(const QString& s, float x, float y, float right);

private:
    // A value at a size between x and right through MojiFitProc with the list's rule: whole or
    // left out (an identifier), or kept between them.
    bool whole(const QString& s, const QString& name, int at, float x, float y, float right);
    void fitted(const QString& s, int at, float x, float y, float right);
    // The bottoms of two lines of the smallest type set in the band of the line at y.
    std::pair<float, float> twoLines(float y) const;

    ListPrintRule& rule;
    int size;
    MojiFont::Number font;
    float pitch;
};

// A list line's values as the rows of a table (PrintRowTable<Source>, Source giving the line's
// ListGyoPrint as gyo), each row's fit MojiFit::byRowDraw: the line sets out its band. Each keeps
// inside its column up to Right; an identifier (ListGyoWhole) is printed whole or left out and
// named after the row's what.
template <class Source, float Right>
void ListGyoMoji(PrintDevice&, const Source& line, const PrintRow<Source>&, const QString& text, float x, float y)
{
    line.gyo.text(text, x, y, Right);
}

template <class Source, float Right>
void ListGyoWhole(PrintDevice&, const Source& line, const PrintRow<Source>& row, const QString& text, float x, float y)
{
    line.gyo.whole(text, row.what, x, y, Right);
}

// An animal's name joined to its individual number, as ListGyoPrint::meigou prints it.
template <class Source, float Right>
void ListGyoMeigou(PrintDevice&, const Source& line, const PrintRow<Source>&, const QString& text, float x, float y)
{
    line.gyo.meigou(text, x, y, Right);
}

// A table printed by a list rule: every row's fit places it by the rule (MojiFit::ruledBy), each
// kept as its fit says; a row with a draw of its own reads the rule from its fit.
template <class Source>
PrintRowTable<Source> ListRuledRows(PrintRowTable<Source> rows, ListPrintRule& rule)
{
    for (PrintRow<Source>& row : rows)
        row.fit = row.fit.ruledBy(rule);
    return rows;
}

// A caption of a list's page: the row's name, printed by its pen as its text would be.
template <class Source>
void ListRuledCaption(PrintDevice& device, const Source&, const PrintRow<Source>& row, const QString&, float x, float y)
{
    MojiFitProc(device, row.what, row.at(x, y), row.fit);
}
