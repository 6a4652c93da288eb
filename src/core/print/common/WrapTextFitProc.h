#pragma once

// Private to its folder: a layout fits its values through MojiFitProc (MojiFitProc.h).

#include "core/print/common/MojiFont.h"

#include <QString>
#include <QStringList>

class PrintDevice;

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

WrapTextFit WrapTextFitProc(PrintDevice& device, const QString& text, int width, float size, MojiFont::Number fontNumber,
                            float widthMm);
