#pragma once

#include "core/attorney/IninjyoPrintData.h"
#include "core/print/common/FormOffset.h"
#include "core/print/common/MojiFit.h"
#include "core/print/common/PrintRow.h"

class PrintDevice;

// The print run of the powers of attorney on an association's pre-printed form (鳥取県, 群馬県):
// one document per farmer with rows to print, each on a new sheet; ten rows to a page, the page
// numbered when the farmer has more than ten rows, the header on every page and the fee total on
// the first. A farmer without name is passed over (his rows are named at the end); where the form
// needs an individual number, a row without one takes no row line and its fee stays in the total.
struct IninjyoFormLayout
{
    struct Page
    {
        const IninjyoPrintData* data;
        int number;
        bool numbered;
        float shift;   // the paper shift: positions but the date stand this much higher

        // The pen of the page's values: the form's face, the print's offsets less the shift.
        MojiFit pen() const;
    };
    using Header = void (*)(PrintDevice&, const Page&);
    using Row = void (*)(PrintDevice&, const Page&, const QStringList& row, float y);

    float firstRowY = 0;
    float pitch = 0;
    float shift = 0;
    bool needsKotai = false;
    int totalSize = 13;
    float totalX = 0;
    float totalY = 0;
    Header header = nullptr;
    Row row = nullptr;
};

class IninjyoFormRun
{
public:
    static constexpr int RowsPerPage = 10;
    // The fit of a value of the pre-printed forms: printed as a drawn form's value
    // (PrintTextAlignProc) in the form's face at the print's offsets, shift mm higher; kept
    // between left and right where they are given (right past left).
    static MojiFit pen(const IninjyoPrintData& data, float shift = 0, float left = 0, float right = 0);
    // The pen itself: the form's face, the print's offsets shift mm higher.
    static MojiPen formPen(const IninjyoPrintData& data, float shift = 0);
    // The fit of a value wrapped in its cell (the disease, the animal's name): on one line from its
    // point at the largest size from minSize up to the item's size that fits width, otherwise on
    // lines centred on its point inside height, smaller where they need it (MojiFit::drawnWrapped
    // with the pen above).
    static MojiFit penLines(const IninjyoPrintData& data, float width, float height, float minSize, float shift = 0);
    // A row of a page's table printed with the page's pen.
    static void penRow(PrintDevice& device, const IninjyoFormLayout::Page& page,
                       const PrintRow<IninjyoFormLayout::Page>& row, const QString& text, float x, float y);
    // Calls print for every farmer with a name and rows to print, each after the first on a new
    // page; the rows of farmers without name go into the notes.
    static void eachFarmer(PrintDevice& device, const IninjyoPrintData& data, IninjyoPrintNotes& notes,
                           const std::function<void(const IninjyoFarmer&)>& print);
    static void run(PrintDevice& device, const IninjyoPrintData& data, const IninjyoFormLayout& layout,
                    IninjyoPrintNotes& notes);
    // The three parts of a date cell "y.m.d" at three x positions, size 10, centred; nothing for a
    // text without ".".
    static void datePrint(PrintDevice& device, const QString& date, const float (&x)[3], float y, float offX,
                          float offY);
    // The animal's individual number centred on x in its cell between left and right, in the
    // face given: smaller type down to 6 pt where it needs (MojiFitProc), and never cut: a
    // number that does not fit whole at 6 pt is left out and named as 個体番号.
    static void kotaiPrint(PrintDevice& device, const QString& face, float size, const QString& number, float x, float y,
                           float left, float right, const FormOffset& at);
};
