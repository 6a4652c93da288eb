#pragma once

// Private to its folder: a layout fits its values through MojiFitProc (MojiFitProc.h).

#include "core/print/common/MojiFont.h"

#include <QString>
#include <QStringList>
#include <functional>

class PrintDevice;

// Long texts of a form printed as wrapped lines inside the box the form leaves them: from x to
// right and from the first line's y down to bottom (millimetres on the paper), through
// MojiPrintProc (left-aligned), one paragraph after the other with a gap between them,
// each paragraph's lines as one wrapped value (PrintWrap).
//
// The layout gives the size, the line width in full-width characters and the pitch it prints
// with, and its rule that cuts a text into lines of a width; where the rule parts a run of a
// number or code that the box's width holds as printed, the run stays whole (Kinsoku::printedLines).
// When the lines reach past the right edge or the bottom, the paragraphs are laid out as one
// slot (MojiSlot) at falling scales down to MojiSlot::FloorSize, with the line width in characters growing and
// the pitch shrinking with the size (never closer than MojiSlot::apartPitch of the type); the lines
// that still reach past the bottom at the smallest size are left out.
struct WrapBox
{
    float x = 0;
    float y = 0;         // the first line's y, as MojiPrintProc takes it
    float right = 0;
    float bottom = 0;
};

struct WrapBoxStyle
{
    float size = 9;
    MojiFont::Number fontNumber = MojiFont::Mincho;
    int chars = 20;      // the line width in full-width characters at the size
    float pitch = 3;     // from line to line at the size
    float gap = 0;       // the extra space between paragraphs, in pitches
    std::function<QStringList(const QString& text, int chars)> lines;
};

struct WrapBoxResult
{
    bool whole = true;   // false: lines were left out
    float size = 0;      // the size printed with
    float nextY = 0;     // where a line after the last one printed would go
};

WrapBoxResult WrapBoxPrintProc(PrintDevice& device, const QStringList& paragraphs, const WrapBox& box,
                               const WrapBoxStyle& style);
