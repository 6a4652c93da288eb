#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class PrintDevice;

// The printed animal list: the farmer on the first page, then 40 animals a page on plain A4
// paper, one line per animal with the grid's columns 0 to 8, no headings and no frame lines
// (the list placement rule, y at the bottom of the text). A farmer too long for his line wraps
// above the list; each animal's text keeps to its column and line (ListGyoPrint), the ear tag
// whole.
class KotaiItiranPrint
{
public:
    static constexpr int LinesPerPage = 40;

    // rows: the grid's rows from row 1 up to the first with an empty ear tag, columns 0 to 8.
    static void KotaiItiranPrintProc(PrintDevice& device, const QString& nameHyoji,
                                     const QList<QStringList>& rows, double twipPerMm);
};
