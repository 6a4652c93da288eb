/*
 * Builds each measure as a mode paired with the parts given for it; parts left out keep the
 * defaults of Parts, and nothing is measured here.
 */
#include "core/print/common/MojiMeasure.h"

MojiMeasure MojiMeasure::width()
{
    return {Mode::Width, {}};
}

MojiMeasure MojiMeasure::width(const MojiPen& pen)
{
    return {Mode::Width, {.pen = pen}};
}

MojiMeasure MojiMeasure::line(float width)
{
    return {Mode::Line, {.width = width}};
}

MojiMeasure MojiMeasure::lines(int chars, MojiWrap wrap)
{
    return {Mode::Lines, {.chars = chars, .wrap = wrap}};
}

MojiMeasure MojiMeasure::wrap(int chars, float width)
{
    // No line rule is passed, so the wrap part stays Hanging.
    return {Mode::Wrap, {.width = width, .chars = chars}};
}

MojiMeasure MojiMeasure::cell(float width, int chars, int maxLines)
{
    return {Mode::Cell, {.width = width, .chars = chars, .maxLines = maxLines}};
}

MojiMeasure MojiMeasure::byWidth(float width)
{
    return {Mode::ByWidth, {.width = width}};
}

MojiMeasure MojiMeasure::twoLines(const MojiPen& pen, float width, float minSize)
{
    // Designated initializers must follow the order Parts declares, not the arguments' order:
    // width before pen.
    return {Mode::TwoLines, {.width = width, .pen = pen, .minSize = minSize}};
}

MojiMeasure MojiMeasure::tiryo(const MojiTiryo& style)
{
    return {Mode::Tiryo, {.tiryo = style}};
}
