#pragma once

#include "core/print/common/ChoiceCircle.h"
#include "core/print/common/FormOffset.h"

#include <QList>
#include <QString>

class PrintDevice;

// A pre-printed choice of a form circled for one value: {value, x, y, kind}, in millimetres from
// the origin the caller gives; kind is the kind of circle (ChoiceCircle: small unless the row
// says otherwise). A choice table lists every value that has a mark; two values that share a mark
// are two rows at one point. Any value not listed draws nothing.
struct ChoiceMark
{
    QString value;
    float x = 0;
    float y = 0;
    ChoiceCircle kind = ChoiceCircle::Small;

    // Circles the first row whose value equals value; returns that row, or null when the value
    // has no mark.
    static const ChoiceMark* print(PrintDevice& device, const QString& value, const QList<ChoiceMark>& table,
                                   float x0 = 0, float y0 = 0);
    // Circles the pre-printed choice at (x, y) in the circle given, the calibration applied: the
    // one mark a layout draws round a choice of its form.
    static void circle(PrintDevice& device, float x, float y, ChoiceCircle kind);
    // Circles a choice of a drawn form (printed without the calibration): a circle of radius r
    // (mm) about (x, y) plus the form's offsets, solid, in line width 3; a circle the form draws
    // as part of itself (round a caption) gives its rules' width. The printer keeps that style and
    // width afterwards.
    static void ring(PrintDevice& device, float x, float y, float r, const FormOffset& offset, int width = 3);
};
