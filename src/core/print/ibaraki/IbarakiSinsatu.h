#pragma once

#include "core/print/common/PrintRow.h"
#include "core/print/common/SindansyoPrintRun.h"
#include "core/print/ibaraki/IbarakiSheet.h"

#include <QString>

class PrintDevice;

// The six examination boxes of a page of the 茨城県 certificate (four down the left, two at the
// top of the right): each box's heading (month and day, T.P.R., the pictures), its symptoms and
// course, its house call and its treatment rows (IbarakiTiryo).
class IbarakiSinsatu
{
public:
    // Examination box k (0 to 5) of the page: exam j (0 to 19), the block row of its line 0 and
    // the box's corner.
    struct Box
    {
        const IbarakiSheet& m;
        int k;
        int j;
        int row;
        float bx;
        float by;

        SinsatuBlock sinsatu() const { return m.e.sinsatuAt(row); }
        TiryoLine tiryo(int k) const { return m.e.tiryoAt(row, k); }
        bool hasPlTest() const;
        // What was cut of this exam, as the message before printing names it.
        QString cut(const QString& what) const
        {
            return SindansyoPrintRun::visitCut(j + 1, sinsatu().SinsatuDate, what);
        }
    };

    // The columns of a box, from its left edge (the form's rules): the price and the points end at
    // their points, inside their columns, from the column's rule (the price's at 85, a field gap
    // right of the content's end) to the point.
    static constexpr float PriceLeft = 85.3f;
    static constexpr float BPointsLeft = 99.3f;
    static constexpr float APointsLeft = 113.8f;
    // Where box k ends: the rule under it (the top of the box below, or the table's end).
    static float boxEnd(int k);
    // The dotted rule after the strip of the marks "往診" and "文書" in box k, from its left edge:
    // 55.5 in the boxes on the left, 56 in those on the right.
    static float dottedRule(int k) { return k < 4 ? 55.5f : 56; }

    // The heading's values from the box's corner: month and day, T.P.R., the pictures' texts.
    static const PrintRowTable<Box>& headRows();
    static void print(PrintDevice& device, IbarakiSheet& sheet);
};
