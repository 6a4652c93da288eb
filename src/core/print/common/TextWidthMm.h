#pragma once

#include <QString>

class PrintDevice;

// The one measure of a text's width a layout takes: in millimetres at the size, in the printer's
// current face, or in the face named; the printer keeps the face and the size. (What a fit would
// make of a value, its size and lines, MojiFitProc's measure gives; the ink of a text as
// MojiPrintProc prints it, MojiPrintInkMm.)
float TextWidthMm(PrintDevice& device, const QString& text, float size);
float TextWidthMm(PrintDevice& device, const QString& face, const QString& text, float size);
