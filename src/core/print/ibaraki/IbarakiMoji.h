#pragma once

#include "core/print/common/FormPlace.h"
#include "core/print/common/MojiFit.h"
#include "core/print/common/PrintRow.h"

#include <QList>
#include <QString>

class IbarakiSheet;
class PrintDevice;

// How the 茨城県 certificate keeps a value inside its cell: at its point while it fits there
// (from the point for a left-aligned value, up to it for a right-aligned one), smaller where
// long; a value too long there even in the smallest type moves inside the cell, smaller still
// where it needs (cut and named where the cell cannot hold it). An identifier is printed whole or
// left out and named after its field. The draws give the rows of the certificate's tables this
// rule, the row's fit box being the cell.
class IbarakiMoji
{
public:
    using Row = PrintRow<IbarakiSheet>;

    static void atPoint(PrintDevice& device, const QString& text, float size, float x, float y, int align,
                        const MojiBox& cell);
    // Where a value too long for the room after its point departs from it.
    static QList<PrintDeparture> departures();
    // An identifier left-aligned at x, whole in its cell or left out and named after field.
    static void whole(PrintDevice& device, const QString& field, const QString& text, float size, float x, float y,
                      const MojiBox& cell);

    // A row kept in its cell by the rule above (an identifier, MojiFit::wholeBetween: whole or
    // left out, named after its fit's name).
    static void drawAtPoint(PrintDevice& device, const IbarakiSheet& sheet, const Row& row, const QString& text,
                            float x, float y);
    // A value placed before a word of the form: on blank paper, whose words this program draws,
    // kept inside the blank the words leave it (the row's fit box); on a pre-printed form at its
    // point as it stands.
    static void drawInBlank(PrintDevice& device, const IbarakiSheet& sheet, const Row& row, const QString& text,
                            float x, float y);
    // The row's choice (its what) circled when the row's text is that choice.
    static void drawChosen(PrintDevice& device, const IbarakiSheet& sheet, const Row& row, const QString& text,
                           float x, float y);
};
