#pragma once

#include <QString>

class PrintDevice;

// The width of a text in millimetres at the size, in the printer's current face; the printer
// keeps the size.
float TextWidthMm(PrintDevice& device, const QString& text, float size);
