#pragma once

#include "core/print/common/PrintAlign.h"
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
// where it needs (cut and named where the cell cannot hold it): MojiFit::fromPoint. An identifier
// is printed whole or left out and named after its field (MojiFit::wholeFromPoint). The rows of
// the certificate's tables state these fits with their cells; the draws print them trimmed.
class IbarakiMoji
{
public:
    using Row = PrintRow<IbarakiSheet>;

    static void atPoint(PrintDevice& device, const QString& text, float size, float x, float y, PrintAlign align,
                        const MojiBox& cell);
    // Where a value too long for the room after its point departs from it.
    static QList<PrintDeparture> departures();

    // A row kept in its cell by its fit (MojiFit::fromPoint, or an identifier's
    // MojiFit::wholeFromPoint: whole or left out, named after its fit's name).
    static void drawAtPoint(PrintDevice& device, const IbarakiSheet& sheet, const Row& row, const QString& text,
                            float x, float y);
    // A value placed before a word of the form: on blank paper, whose words this program draws,
    // kept inside the blank the words leave it (the row's fit, MojiFit::fromPoint); on a
    // pre-printed form at its point as it stands (the same fit without a cell).
    static void drawInBlank(PrintDevice& device, const IbarakiSheet& sheet, const Row& row, const QString& text,
                            float x, float y);
    // The row's choice (its what) circled when the row's text is that choice.
    static void drawChosen(PrintDevice& device, const IbarakiSheet& sheet, const Row& row, const QString& text,
                           float x, float y);
};
