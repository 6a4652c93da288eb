#pragma once

#include "core/print/common/PrintAlign.h"
#include "core/common/PrintDevice.h"
#include "core/print/common/MojiFit.h"
#include "core/print/common/PrintRow.h"
#include "core/print/common/SindansyoSheet.h"
#include "core/print/oita_aichi/KarteKenanOitaOptions.h"
#include "core/print/oita_aichi/KarteSheetOitaProc.h"
#include "core/print/oita_aichi/KenanOitaSource.h"

#include <QString>
#include <QStringList>

// The B5 chart sheets of one episode as they print: the clinic's choices of the dialog
// (KenanOitaSource), the current Reiwa year of the era letters, the line widths and the species
// captions of the drawn form. What was left out to keep a value inside its box goes to the
// caller's list, which names it with what else its print left out. Its values are placed from the
// sheet origin (X0, Y0): the first sheet's head and foot (KarteOitaHeadRows), the visit rows
// (KarteOitaSlot).
class KarteOitaSheet : public SindansyoSheet
{
public:
    // The animal's values it prints: species, birth date, sex, name, insurance type, ear tag,
    // features.
    static QList<int> kotaiPlaces() { return {1, 4, 5, 6, 8, 10, 12}; }
    static constexpr float X0 = KarteSheetOitaProc::X0;
    static constexpr float Y0 = KarteSheetOitaProc::Y0;

    KarteOitaSheet(const SindansyoPrintContext& context, const PrintJobEntry& job, const SindansyoEpisode& episode,
                   const KarteKenanOitaOptions& options, QStringList* cuts);

    const KenanOitaSource src;
    const int reiwaNow;
    void cut(const QString& what) const
    {
        if (cuts_)
            cuts_->append(what);
    }

    // A value of the sheet at (x, y) from its origin, kept as fit keeps it, its box in the same
    // millimetres; false when something of it was left out.
    static bool moji(PrintDevice& device, const QString& s, float size, float x, float y, PrintAlign align,
                     const MojiFit& fit = {});
    // A value kept in the cell from left to right, in up to lines lines pitch apart.
    static MojiFit cell(float left, float right, int lines = 1, float pitch = 0);
    // A value kept within width millimetres from its point.
    static MojiFit within(float width);
    // A wrapped text of the sheet kept inside its box (sheet millimetres) from its line at top:
    // lines of chars characters pitch apart, but never closer than their type and its gap (at a
    // pitch of less, brackets and descenders of one line stood on the next); where they reach
    // below the box, type and pitch smaller together (MojiFit::paragraphs), and what still does
    // not fit is left out and the value named on the device as cut. False when something was
    // left out.
    static bool block(PrintDevice& device, const QString& s, const MojiBox& b, int chars, float pitch, float size);

    // The amount columns of the visit rows and the totals box: their cells between the rules 111,
    // 124.5, 139 and the frame at 151. An amount ends at its x (the visit rows' 123, 136 and 148),
    // keeps 0.8 mm inside the rules of its cell (0.5 mm inside the rule at 111) and is placed by
    // its measured width (the placement of a right-aligned text estimates the width of its digits
    // short, and a wide amount ran across the rule on its right). Its box is its cell: a wide
    // amount moves right of its x up to the rule before it is set smaller or left out (a sum of
    // six digits was left out while its cell had room).
    struct Column
    {
        MojiBox box;
        float end;
    };
    static constexpr Column YakkaColumn{{111.5f, 124.5f - 0.8f}, 123};
    static constexpr Column BTenColumn{{124.5f + 0.8f, 139 - 0.8f}, 136};
    static constexpr Column ATenColumn{{139 + 0.8f, 151 - 0.8f}, 148};
    // An amount ending at the right of its column, kept inside it whole: in smaller type, or left
    // out and named (an amount with its last digits cut reads as another amount).
    static MojiFit column(const MojiBox& column);
    // A column's box on the paper.
    static MojiBox box(const MojiBox& column);
    static void amount(PrintDevice& device, const QString& s, float size, float y, const Column& column);

    PrintDevice::Paper paper() const override { return PrintDevice::Paper::JisB5; }
    PrintDevice::Orientation orientation() const override { return PrintDevice::Orientation::Portrait; }
    int pageCount() const override;
    void printFrame(PrintDevice& device) override;
    void printFirstPage(PrintDevice& device) override;
    void printLaterPage(PrintDevice& device) override;
    void printVisits(PrintDevice& device) override;

private:
    QStringList* const cuts_;
    const int frameWidth;
    const int ruleWidth;
    const bool newSpecies;
};

using KarteOitaRow = PrintRow<KarteOitaSheet>;
using KarteOitaRows = PrintRowTable<KarteOitaSheet>;
