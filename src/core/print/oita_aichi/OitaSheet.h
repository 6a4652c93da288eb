#pragma once

#include "core/common/PrintDevice.h"
#include "core/print/common/FormOffset.h"
#include "core/print/common/MojiFit.h"
#include "core/print/common/MojiMeasure.h"
#include "core/print/common/PrintRow.h"
#include "core/print/common/SindansyoPageCount.h"
#include "core/print/common/SindansyoSheet.h"
#include "core/print/oita_aichi/SindansyoOitaProc.h"

#include <QString>

// One 大分県 or 愛知県 certificate as it prints: the prefecture's variant, the form's offsets (its
// origin plus the calibration) and the veterinarian of the site row, which it hands back as the
// shared identity. Its items are values of the drawn form: the head and the first page's items
// (OitaHeadRows) and the visit bands (OitaBand).
class OitaSheet : public SindansyoSheet
{
public:
    using Layout = SindansyoOitaProc::Layout;

    // What the two prefectures print differently on the page; the places inside a visit band are
    // the rows of the band's table.
    struct Variant
    {
        float x0 = 13;
        float y0 = 18;
        int perPage = 5;
        int maxPages = 4;
        float bandHeight = 29.4f;
        bool tokutyo = false;
        bool totalsOnLastPage = false;
    };
    static Variant variant(Layout layout);
    // The animal's values the layout prints: species, birth date, sex, name, ear tag, and the
    // features where its variant prints them.
    static QList<int> kotaiPlaces(Layout layout)
    {
        return variant(layout).tokutyo ? QList<int>{1, 4, 5, 6, 10, 12} : QList<int>{1, 4, 5, 6, 10};
    }

    OitaSheet(const SindansyoPrintContext& context, const PrintJobEntry& job, const SindansyoEpisode& episode,
              Layout form);

    const Layout layout;
    const Variant v;
    const FormOffset offset;
    const QString doctorName;
    const QString doctorAd;

    // The layout's name in the table of departures.
    static QString layoutName() { return QStringLiteral("大分県 and 愛知県 A4 certificate"); }

    QString site(const char* text) const { return c.Site.text(QString::fromLatin1(text)); }

    // A value of the drawn form: printed in its face at its point plus the offsets (the sheet
    // gives this print's, printRows), kept within box when it has one.
    static MojiFit drawn(const MojiBox& box = {}, const FormOffset& offset = {});
    // A value of the drawn form in a cell of one line's height: on one line at the largest size
    // from minSize up to its own that keeps within width, otherwise two lines (MojiFit::drawnTwoLines).
    static MojiFit twoLines(float width, float height, float minSize, const FormOffset& offset = {});
    // A value of the drawn form kept in its cell (the box, with its top and bottom): at its point
    // where it keeps inside the cell's width, otherwise wrapped over the cell, smaller where the
    // cell's height needs it (MojiFit::drawnCell).
    static MojiFit cell(const MojiBox& box, const FormOffset& offset = {});
    // The lines of a text by measure within width millimetres at its size, in the face the
    // printer has set; nothing printed.
    static MojiMeasure measured(float width);

    // Prints the rows of a table from (0, y0), those of the drawn form at the offsets.
    template <class Source>
    static void printRows(PrintDevice& device, const PrintRowTable<Source>& table, const Source& data,
                          const FormOffset& offset, float y0 = 0)
    {
        PrintRowTable<Source> rows = table;
        for (PrintRow<Source>& row : rows)
            row.fit = row.fit.withOffset(offset);
        PrintRowProc(device, rows, data, 0, y0);
    }
    // Prints the rows of a table of the sheet, those of the drawn form at this print's offsets.
    void printRows(PrintDevice& device, const PrintRowTable<OitaSheet>& table) const
    {
        printRows(device, table, *this, offset);
    }

    PrintDevice::Paper paper() const override { return PrintDevice::Paper::A4; }
    PrintDevice::Orientation orientation() const override { return PrintDevice::Orientation::Portrait; }
    int pageCount() const override
    {
        return SindansyoPageCount::pages(e, SindansyoPageCount::Counted::Dated, v.perPage, v.maxPages);
    }
    void printFrame(PrintDevice& device) override;
    void printEveryPage(PrintDevice& device) override;
    void printFirstPage(PrintDevice& device) override;
    void printLastPage(PrintDevice& device) override;
};

using OitaRow = PrintRow<OitaSheet>;
using OitaRows = PrintRowTable<OitaSheet>;
