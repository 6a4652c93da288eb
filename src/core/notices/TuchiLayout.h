#pragma once

#include "core/print/common/PrintAlign.h"
#include "core/common/PrintDevice.h"
#include "core/print/common/FormPlace.h"
#include "core/print/common/ListPrintRule.h"
#include "core/print/common/PrintRow.h"

#include <QList>
#include <QString>
#include <QStringList>

class TuchiLayout;
struct TuchiPrintData;

// What a text of a notice's page prints from: the page being printed, placed by the notice rules.
struct TuchiPage
{
    ListPrintRule& rule;
    const TuchiLayout& layout;
    const TuchiPrintData& data;
    int page;
    const PrintRowTable<TuchiPage>& texts;   // the page's rows as they print
};

// What a case row's texts and circles print from: the row's columns and its line y.
struct TuchiGyo
{
    ListPrintRule& rule;
    const TuchiPrintData& data;
    const QStringList& cells;
    float y;

    QString cell(int col) const { return cells.value(col); }
};

// One notification layout as data: the page (frame lines, fixed and identity texts, circles) that
// starts every page, and the cells and circles of a case row, placed by the notice rules
// (ListPrintRule, y at the bottom of the text). Positions are millimetres from the paper's
// corner; a row's items are relative to its line y = rowY0 + rowPitch x r (r = 1 .. rowsPerPage).
// The list ends at the first row whose column endCol is empty.
//
// The texts of the page and of a row are rows of a PrintRowTable, in print order: align
// PrintAlign::Left from x, Centre centred on x by the text's bytes, Right ending at x; a row's fit
// keeps it inside the cell of the frame it stands in (relative to the row's line for a case row);
// a wrapped cell gives its characters a line and the pitch of its lines (MojiFit::wrapped).
class TuchiLayout
{
public:
    // A line in its width, repeated count times, each dy lower than the one before.
    struct Sen
    {
        float x1, y1, x2, y2;
        int width;
        int count = 1;
        float dy = 0;
    };
    struct En
    {
        float x, y, r;
    };

    PrintDevice::Orientation orientation = PrintDevice::Orientation::Portrait;
    int rowsPerPage = 0;
    float rowY0 = 0;
    float rowPitch = 0;
    int endCol = 0;
    // The site whose identity texts (clinic, veterinarian) the page prints.
    QString identitySite;
    QList<Sen> frame;
    PrintRowTable<TuchiPage> texts;
    QList<En> circles;
    PrintRowTable<TuchiGyo> cells;

    // The Kagoshima notice "共済事故発生通知書", 31 cases a page.
    static const TuchiLayout& kagosimaNotice();
    // The Kagoshima book "家畜共済病傷事故発生通知簿", 25 cases a page, with the notice date.
    static const TuchiLayout& kagosimaBook();
    // Where the Kagoshima book prints a mark away from its form's place, as doc/printing.md's table of
    // departures lists it (y from the row's line).
    static QList<PrintDeparture> departures();
    // The book of the other prefectures, 31 cases a page.
    static const TuchiLayout& defaultBook();
    // The Okinawa notice "病 傷 事 故 発 生 通 知" on landscape paper, 10 cases a page.
    static const TuchiLayout& okinawaNotice();
    // The Gunma list on the association's pre-printed sheet, 10 cases a sheet.
    static const TuchiLayout& gunmaList();
};
