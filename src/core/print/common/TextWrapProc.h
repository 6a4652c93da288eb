#pragma once

// Private to its folder: a layout fits its values through MojiFitProc (MojiFitProc.h).

#include <QStringList>

class PrintDevice;

// A text cut into lines that each stay narrower than width (mm), measured by the printer at
// fontSize in the face it has set (the size stays set; nothing is printed). A line runs while the
// next character would keep it under width; where it ends follows the line-breaking rule
// (Kinsoku): no closing mark starts a line and no number, code or quantity is split, unless it
// is longer than a line. A character wider than width is a line of its own. An empty text is one
// empty line.
QStringList TextWrapProc(PrintDevice& device, float fontSize, float width, const QString& text);
