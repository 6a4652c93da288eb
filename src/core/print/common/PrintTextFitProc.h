#pragma once

// Private to its folder: a layout fits its values through MojiFitProc (MojiFitProc.h).

#include "core/print/common/PrintAlign.h"
#include "core/print/common/FormOffset.h"

#include <QString>

class PrintDevice;

// PrintTextAlignProc (from x, centred on x or ending at x) with the text kept between
// left and right (millimetres, before the offsets), measured in the face given: a text that
// reaches past either prints at the largest smaller size (TextShrinkProc, down to MojiFitMinSize) at
// which it fits, and is cut at the floor and named on the device as cut (cutValue). A centred
// text that does not fit about x is centred between left and right.
void PrintTextFitProc(PrintDevice& device, const QString& fontName, float fontSize, PrintAlign align, const QString& text,
                      float x, float y, float left, float right, const FormOffset& offset);
