#pragma once

#include "core/print/oita_aichi/OitaSheet.h"

class PrintDevice;

// The items of the 大分県 and 愛知県 certificate outside its visit bands, values of the drawn form:
// those of every page (the veterinarian, the clinic, the date of issue, the ear tag, the member's
// name), and the first page's header values, report and cause, choices circled, disease dates,
// calving date and totals (the totals on the last page in 愛知県).
class OitaHeadRows
{
public:
    static const OitaRows& everyPageRows(OitaSheet::Layout layout);
    static const OitaRows& headRows();
    // The species circles, at the middles of their words as the form's captions print them.
    static const OitaRows& tikushuRows(OitaSheet::Layout layout);
    static const OitaRows& choiceRows(OitaSheet::Layout layout);
    static void printRinkoku(PrintDevice& device, const OitaSheet& t);
    static void printByoDates(PrintDevice& device, const OitaSheet& t);
    static const OitaRows& bunbenRows();
    static const OitaRows& totalRows();
};
