#pragma once

#include <QString>
#include <QStringList>

class PrintDevice;

// The lines of a wrapped text of the pre-printed certificates (WrapText: width full-width
// characters, 2 x width bytes a line) kept within widthMm millimetres at the size in the face of
// the font number: a line that is wider (a run without a break point of wide letters, such as a
// lot number or a drug name in Latin letters, which fills its bytes with twice the width) is
// broken again by measure where the line-breaking rule lets it (TextWrapProc), its characters
// going on the lines below it.
QStringList WrapTextFitProc(PrintDevice& device, const QString& text, int width, float size, int fontNumber,
                            float widthMm);
