#pragma once

#include "core/print/common/FormPlace.h"
#include "core/print/oita_aichi/OitaSheet.h"

#include <QList>

class PrintDevice;

// The visit bands of a page of the 大分県 and 愛知県 certificate, each from its top at the form's
// left: the month and the day, the times, the temperature, pulse and respiration in their
// stretches of the caption "ＴＰＲ", the course, the house call's distance and points, the
// treatment lines, and on the page the PL test mark and the picture.
class OitaBand
{
public:
    // The bands of the sheet's page; what a band had to leave out is named in the sheet's
    // shortened.
    static void printPage(PrintDevice& device, OitaSheet& sheet);
    // The band's values that depart from their places where they are too wide for them.
    static QList<PrintDeparture> departures(OitaSheet::Layout layout);
};
