#pragma once

#include "core/print/common/FormPlace.h"

#include <QList>
#include <QString>
#include <QStringList>

class MiyazakiDataGrid;
class PrintDevice;
class MiyazakiSheet;

// The examination blocks of the Miyazaki certificate: three slots a page (Table V), each with
// its date boxes and start time, vital signs, picture, course text, house call, PL test mark and
// up to seven treatment rows 7.2 mm apart (Table R: category, content, treatment code, drug
// code, quantity, and with kakudanCh the B points and the drug price looked up in the chart
// editor's price tables).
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

    // The B points of a treatment code (DataGrid(1)); empty when the code is not listed.
    static QString CodeNameMiyazakiProc(const MiyazakiDataGrid& grid, const QString& code);
    // The price of a quantity of a drug (DataGrid(0) unit price x quantity, a whole number);
    // empty when the drug is not listed or the price rounds to 0.
    static QString CodeKingakuMiyazakiProc(const MiyazakiDataGrid& grid, const QString& code, const QString& quantity);
};
