#pragma once

// Private to its folder: a layout measures a text through MojiMeasureProc (MojiFitProc.h).

#include <QString>

class PrintDevice;

// The one measure of a text's width the fits take: in millimetres at the size, in the printer's
// current face, or in the face named; the printer keeps the face and the size. (A layout asks
// MojiMeasureProc for a width, a size or lines; the ink of a text as MojiPrintProc prints
// it, MojiPrintInkMm.)
float TextWidthMm(PrintDevice& device, const QString& text, float size);
float TextWidthMm(PrintDevice& device, const QString& face, const QString& text, float size);
