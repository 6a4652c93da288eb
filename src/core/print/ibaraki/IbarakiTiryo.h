#pragma once

#include "core/print/common/FormPlace.h"
#include "core/print/ibaraki/IbarakiSinsatu.h"

#include <QList>

#include <algorithm>

class IbarakiSheet;
class PrintDevice;

// The treatment rows of an examination box of the 茨城県 certificate: category, content, price
// and points a row, at a smaller type and pitch where they do not fit down to the box's end.
class IbarakiTiryo
{
public:
    // How far a text of one line reaches above and below the y MojiPrintProc prints it at: its
    // type's top a sixth of the size in millimetres above, its foot the type's height below that.
    struct Reach
    {
        float above = 0;
        float below = 0;
    };
    static Reach reachOf(float size);

    // How low the texts above a box's treatment rows reach: over the category and content columns
    // (left) and over the amounts (right).
    struct Floor
    {
        float left = -1e9f;
        float right = -1e9f;
        // The document fee's ring stands over the category column: a category there rises no
        // higher than a line of one.
        bool ring = false;
        void lowerLeft(float y, float size) { left = std::max(left, y + reachOf(size).below); }
        void lowerRight(float y, float size) { right = std::max(right, y + reachOf(size).below); }
    };

    // The rows of box b below the texts above them; a PL test result draws its mark instead.
    static void print(PrintDevice& device, IbarakiSheet& m, const IbarakiSinsatu::Box& b, const Floor& above);

    // Where the first row of the document fee's box departs from its line, on each layout.
    static QList<PrintDeparture> feeRowDepartures();
    // Where rows below rows of more lines, and rows that do not fit their box, depart.
    static QList<PrintDeparture> departures();
};
