#pragma once

#include "core/print/common/FormOffset.h"

class PrintDevice;

// A circle of radius r (mm) about the point (x, y) plus the offsets, drawn solid in line width 3
// to mark a pre-printed choice (or in width, a circle of the form itself); the printer keeps that
// style and width afterwards.
void CircleMarkProc(PrintDevice& device, float x, float y, float r, const FormOffset& offset, int width = 3);
