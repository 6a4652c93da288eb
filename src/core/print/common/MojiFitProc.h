#pragma once

#include "core/print/common/MojiFit.h"
#include "core/print/common/MojiFont.h"
#include "core/print/common/MojiMeasure.h"
#include "core/print/common/MojiPlace.h"

#include <QString>
#include <QStringList>
#include <functional>

class MojiSlot;
class PrintDevice;

// A layout fits a value through these calls, not through the rules in brackets of MojiFit.h and
// MojiMeasure.h. The headers of the rules that hold nothing else are marked private to this folder,
// and folder-graph.py fails on an include of one from another folder of src/, or from a public
// header (this one, MojiFit.h, PrintRow.h) through which every layout would reach it.

// The one call that prints a value of a form inside its box (at MojiPrintProc's point, size, font
// and alignment, the calibration applied; a drawn form's value with its pen). An empty text prints
// nothing.
MojiFitResult MojiFitProc(PrintDevice& device, const QString& text, const MojiPlace& at, const MojiFit& fit);

// Paragraphs printed one after the other, left-aligned from (x, y), y the first line's as
// MojiPrintProc takes it (MojiFit::paragraphs; an empty paragraph takes no line; at's alignment is
// not read).
MojiFitResult MojiParagraphsProc(PrintDevice& device, const QStringList& paragraphs, const MojiPlace& at,
                                 const MojiFit& fit);

// The texts of one slot scaled together (MojiSlot): layout adds them at each scale tried, from 1
// down to minScale, and the first layout whose texts end at or above limit prints; at minScale the
// texts that reach below limit are left out and the result is not whole.
MojiFitResult MojiSlotFitProc(PrintDevice& device, float limit, float minScale,
                              const std::function<void(MojiSlot&)>& layout);

// What the measure sets out for text on the printer at hand (at is the value's, as a print of it
// would take it; nothing prints).
MojiFitResult MojiMeasureProc(PrintDevice& device, const QString& text, const MojiPlace& at, const MojiMeasure& measure);

// A measure where no printer is at hand (a layout's fixed table, built before it prints): what the
// measure sets out, as on any device (a text's width is its font's).
MojiFitResult MojiFontMeasureProc(const QString& text, float size, MojiFont::Number font, const MojiMeasure& measure);
