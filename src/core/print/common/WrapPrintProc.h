#pragma once

// Private to its folder: a layout fits its values through MojiFitProc (MojiFitProc.h).

#include "core/print/common/MojiFont.h"
#include "core/print/common/PrintAlign.h"
#include <QString>
#include <QStringList>

class PrintDevice;

// Prints a wrapped text through MojiPrintProc (size, font, align as the item asks) with line i
// at (x, y0 + i x pitch), as the lines of one wrapped value (PrintWrap), and returns the number of lines it took: 1 for a short text, otherwise
// the number of full lines + 1, also when nothing was left for the last line. An empty line
// prints nothing.
int WrapPrintProc(PrintDevice& device, const QString& text, float size, MojiFont::Number fontNumber, PrintAlign align, float x,
                  float y0, int width, float pitch);
