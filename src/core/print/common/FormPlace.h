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

// A departure as the README's table lists it: the layout and field, the form's place, the place
// printed at and why (places in millimetres from the origin the layout gives).
struct PrintDeparture
{
    QString layout;
    QString what;
    float formX = 0;
    float formY = 0;
    float x = 0;
    float y = 0;
    QString why;
};
