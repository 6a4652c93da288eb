#pragma once

#include "core/print/common/DrawnForm.h"
#include "core/print/common/FormOffset.h"
#include "core/print/common/FormPlace.h"

#include <QList>

#include <array>
#include <utility>

class PrintDevice;

// The whole Ibaraki certificate form drawn on blank A4 landscape paper under the data of every
// page: 193 captions in "ＭＳ Ｐ明朝" with the three short marks of the code cell (pen 4), then 96
// solid rules (pens 5 and 2), 2 dotted rules and 6 slants. Positions are millimetres from the
// form origin plus the calibration offsets (FormOffset); the vertical stretch is not applied.
// SiteOkayamaFarm's form has its own title and leaves out the first captions of the two top
// bands (185 captions). The older layout of the form (form2) differs in the insured-animal band
// and has no box above the frame; nothing prints it.
class HakusiWakuProc
{
public:
    // The caption "ＴＰＲ" of each visit heading: its size, and where it is spread from and over,
    // from the heading's left edge.
    static constexpr float TprSize = 8;
    static constexpr float TprX = 10.5f;
    static constexpr float TprWidth = 26;
    // Where SiteOkayamaFarm's "000" starts in the cell of the association number, from the form
    // origin, and where the number after it may start.
    static constexpr float OkayamaZeroX = 44.3f;
    static constexpr float OkayamaNumberX = 52.2f;
    // Where the caption "発病の原因" after the owner's report starts, from the form origin.
    static constexpr float GeninCaptionX = 132;

    // A ring round a drawn caption, from the form origin.
    struct Ring
    {
        float x = 0;
        float y = 0;
        float r = 0;
    };
    // The ring round the caption "文書" in the heading of visit box k (0 to 5).
    static Ring bunsyoRing(int k);
    // The ring round the pair of words of the drawn title that the accident kind circles, "死廃"
    // (sihai) or "病傷": about the middle of the pair on the title's line, wide enough to take both
    // words, which the title spreads over its width.
    static Ring titleRing(PrintDevice& device, bool sihai);
    // The date templates of the form's cells whose blanks take a date's values: the start of
    // cover (共済責任開始), the birth date (生年月日) and SiteOkayamaFarm's premium-expiry date.
    enum class DateTemplate { Cover, Birth, Manryo };
    // The blanks of a date template, from the form origin: before "年" from the cell's rule, and
    // between the words before "月" and "日"; a word's ink stands a little inside its type, so
    // each blank reaches a quarter of a millimetre into the type of the words beside it.
    static std::array<std::pair<float, float>, 3> dateBlanks(PrintDevice& device, DateTemplate which);
    // Where the caption "ＴＰＲ" of a visit heading has its letters "Ｐ" and "Ｒ" start, from the
    // heading's left edge.
    static std::array<float, 2> tprLetters(PrintDevice& device);

    // Where the drawn form's captions depart from the association's form, in the order of the
    // table of departures.
    static QList<PrintDeparture> departures();

    static DrawnForm form(bool okayama);
    static DrawnForm form2();
    // Draws form(okayama) and leaves the printer in "ＭＳ Ｐ明朝" 8 pt, solid, width 2.
    static void print(PrintDevice& device, bool okayama, const FormOffset& offset);
};
