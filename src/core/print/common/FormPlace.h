#pragma once

#include <QString>

// Where the association's form has a value that prints elsewhere, and why: written at the row
// that prints it, beside the place it prints at, so that a departure cannot be taken for a ported
// place. A row without a reason prints at its form's place.
struct FormPlace
{
    float x = 0;
    float y = 0;
    QString why;

    bool departs() const { return !why.isEmpty(); }
};

// A departure as doc/printing.md's table of departures lists it (one row of a family's subsection):
// the layout, the field, the form's place, where it prints and why. A row of a layout's table
// gives its places as "x, y" (PrintRowDepartures); a departure of a band or a rule that no one
// row holds is written as such a constant beside the code that makes it.
struct PrintDeparture
{
    QString layout;
    QString what;
    QString form;
    QString printed;
    QString why;
};
