#pragma once

#include "core/print/common/PrintAlign.h"
#include "core/print/common/MojiFont.h"

#include <QRectF>
#include <QString>
#include <QStringList>

// How far MojiPrintProc puts a text's left edge to the left of its point for the alignment, in
// millimetres: the text's width in the face of the font at the size for a right-aligned
// text, half of it for a centred one, 0 for a left-aligned one. Defined with MojiPrintProc, which
// places its texts by it.
double MojiPrintShiftMm(const QString& text, float size, MojiFont::Number fontNumber, PrintAlign align);

// The ink of a text MojiPrintProc prints from a point, left-aligned: the box of its glyphs in
// millimetres from the point (y down). Defined with MojiPrintProc.
QRectF MojiPrintInkMm(const QString& text, float size, MojiFont::Number fontNumber);

// Whether the ink of upper printed at size keeps gap millimetres above the ink of lower printed
// pitch lower at lowerSize, both from their points (a negative gap: meets it by no more than
// that); a blank line has no ink and keeps apart. Defined with MojiPrintProc.
bool MojiInkApart(const QString& upper, float size, const QString& lower, float lowerSize, MojiFont::Number fontNumber,
                  float pitch, float gap);

// The largest size from size down to floor, a tenth of a point at a time, at which the ink of each
// of the lines printed pitch apart keeps gap millimetres above the next line's ink (a bracket or a
// Latin descender inks past the type; MojiInkApart), and the last line's above the ink of below,
// the line printed under them in belowSize (none: nothing below). The one rule by which lines are
// made smaller to keep their ink apart. Defined with MojiPrintProc.
float MojiInkApartSize(const QStringList& lines, MojiFont::Number fontNumber, float size, float pitch, float gap, float floor,
                       const QString& below = {}, float belowSize = 0);
