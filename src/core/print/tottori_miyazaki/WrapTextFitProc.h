#pragma once

#include <QString>
#include <QStringList>

class PrintDevice;
class SlotFit;

// The lines of a wrapped text of the pre-printed certificates (WrapText: width full-width
// characters, 2 x width bytes a line) kept within widthMm millimetres in the face of the font
// number; where the rule parts a run of a number or code that a line holds within widthMm at the
// size, the run stays whole (Kinsoku::printedLines). A line may be wider than that: a line of
// full-width characters where the form's box is a little narrower than the rule's width, or a run
// without a break point of wide letters (a lot number, a drug name in Latin letters), which fills
// its bytes with twice the width. The lines then print smaller, at the largest size in tenths of a
// point down to MojiFitMinSize at which every one fits; where even that is not enough, the text is
// broken by measure at its size, where the line-breaking rule lets it (TextWrapProc).
struct WrapTextFit
{
    QStringList lines;
    float size = 0;
};

WrapTextFit WrapTextFitProc(PrintDevice& device, const QString& text, int width, float size, int fontNumber,
                            float widthMm);

// The lines of WrapTextFitProc, width characters at the slot's scale (SlotFit::chars) and size
// at the scale, laid into the slot from (x, y0) pitch apart at the scale (SlotFit::lines: a text
// of several lines keeps its type below the pitch), each kept within widthMm; the number of
// lines.
int WrapTextFitLines(SlotFit& slot, const QString& text, int width, float size, int fontNumber, float x, float y0,
                     float pitch, int align, float widthMm);
