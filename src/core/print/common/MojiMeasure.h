#pragma once

#include "core/print/common/PrintAlign.h"
#include "core/print/common/MojiFit.h"

// A layout that sets out the lines itself asks MojiMeasureProc to measure them: nothing prints, the
// result gives what the rule sets out. A measure is a type of its own, so that a fit that prints
// cannot be given where no printer is at hand:
//   width(), width(pen)               one line's width at the size, in the face of the font
//                                     or the pen's, the text as it stands, blanks too; .width
//   line(width)                       one line's size within a width; .size, .width at it, whole
//                                     when it fits at it                         (MojiFitSize)
//   lines(chars, wrap)                a text cut by a line rule (MojiWrap), chars full-width
//                                     characters a line, whatever it measures; .lines
//   wrap(chars, width)                the certificates' wrapped lines, chars full-width characters
//                                     (2 x chars bytes) a line, kept within a width in tenths of a
//                                     point; .lines, .size                       (WrapTextFitProc)
//   cell(width, chars, maxLines)      a cell's lines of chars characters, smaller by MojiFitCellStep
//                                     while they reach past width or maxLines (0: any number);
//                                     .lines, .size, whole                       (GyoWakeFitLines)
//   byWidth(width)                    lines by measure within a width, in the face the printer has
//                                     set; .lines                                (TextWrapProc)
//   twoLines(pen, width, minSize)     a drawn form's cell of one line's height: whether it takes one
//                                     line, in the pen's face; whole, .size the largest from minSize
//                                     up                                         (TextFitSize)
//   tiryo(style)                      a treatment line's content cut into the lines of its row,
//                                     whole when three hold it; .lines           (TiryoMojiProc)
class MojiMeasure
{
public:
    enum class Mode { Width, Line, Lines, Wrap, Cell, ByWidth, TwoLines, Tiryo };

    static MojiMeasure width();
    static MojiMeasure width(const MojiPen& pen);
    static MojiMeasure line(float width);
    static MojiMeasure lines(int chars, MojiWrap wrap);
    static MojiMeasure wrap(int chars, float width);
    static MojiMeasure cell(float width, int chars, int maxLines);
    static MojiMeasure byWidth(float width);
    static MojiMeasure twoLines(const MojiPen& pen, float width, float minSize);
    static MojiMeasure tiryo(const MojiTiryo& style);

    Mode mode() const { return mode_; }

private:
    // What a measure keeps, read by MojiFitProc alone (MojiFitRun, in MojiFitProc.cpp).
    friend struct MojiFitRun;
    struct Parts
    {
        float width = 0;
        int chars = 0;
        int maxLines = 0;
        MojiPen pen = {};
        float minSize = 0;
        MojiWrap wrap = MojiWrap::Hanging;
        MojiTiryo tiryo = {};
    };
    MojiMeasure(Mode mode, Parts parts) : mode_(mode), parts_(std::move(parts)) {}

    Mode mode_;
    Parts parts_;
};
