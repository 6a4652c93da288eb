#pragma once

#include "core/print/common/MojiFont.h"
#include "core/print/common/PrintAlign.h"

// Where and in what type a value prints, as MojiFitProc takes it: its size in points, its font,
// the point in the form's millimetres it stands at (y as MojiPrintProc takes it) and how it stands
// there. A call names each part (MojiFitProc(device, text, {.size = 10, .font = MojiFont::Gothic,
// .x = 20, .y = 50, .align = PrintAlign::Right}, fit)); a row gives its own (PrintRow::at).
struct MojiPlace
{
    float size = 0;
    MojiFont::Number font = MojiFont::Mincho;
    float x = 0;
    float y = 0;
    PrintAlign align = PrintAlign::Left;
};
