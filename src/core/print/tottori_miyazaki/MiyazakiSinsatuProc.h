#pragma once

#include "core/print/common/FormPlace.h"

#include <QList>
#include <QString>
#include <QStringList>

class MiyazakiDataGrid;
class PrintDevice;
class MiyazakiSheet;
class TiryoLine;

// The examination blocks of the Miyazaki certificate: three slots a page (Table V), each with
// its date boxes and start time, vital signs, picture, course text, house call, PL test mark and
// up to seven treatment rows 7.2 mm apart (Table R: category, content, treatment code, drug
// code, quantity, and with kakudanCh the B points and the drug price as the chart's totals count
// the line, from its own cells or the chart editor's price tables).
class MiyazakiSinsatuProc
{
public:
    // The slots of the sheet's page.
    static void print(PrintDevice& device, MiyazakiSheet& sheet);
    // The values the slots print away from their form's place.
    static QList<PrintDeparture> departures();

    // The content text of a treatment row (NaiyoPrintProc): the name, ":" and the standard
    // shortened (バイアル → B, 処方単位 → T) unless nameOnly, "[" quantity "]" when withSuryo; with
    // fallBack, a text of more than 60 bytes (more than the row's three lines) falls back to the
    // name alone.
    static QString naiyoText(const QString& name, const QString& kikaku, const QString& suryo, bool nameOnly,
                             bool withSuryo, bool fallBack = true);
    // The content cut into lines of 20 bytes as the form's column takes them: a character that
    // takes the count past 20 opens the next line and is not counted in it.
    static QStringList naiyoLines(PrintDevice& device, const QString& text);
    // Prints the lines at the row's y: one line 9 pt (8 pt above 16 bytes), two lines 7.5 pt at
    // y -/+ 1.4, three 6 pt at y - 2.22, y, y + 2.22. A name that needs more lines prints its
    // first three.
    static void NaiyoPrintProc(PrintDevice& device, const QString& text, float x, float y);

    // A row's B points and drug price as the chart's totals count its line (MiyazakiDataGrid::
    // kakaku: the line's own cells, else the price tables DataGrid(1) and DataGrid(0)), so that
    // the totals the certificate prints are those of its rows. The B points: the number the totals
    // count, empty when the line has no treatment code, or one the table does not list while its
    // B cell is empty. The price: the unit price x the
    // quantity, a whole number; empty when the line has no drug code, one the table does not list
    // while its price cell is empty, or the price rounds to 0.
    static QString CodeNameMiyazakiProc(const MiyazakiDataGrid& grid, const TiryoLine& line);
    static QString CodeKingakuMiyazakiProc(const MiyazakiDataGrid& grid, const TiryoLine& line);
};
