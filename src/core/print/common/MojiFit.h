#pragma once

#include "core/print/common/FormOffset.h"
#include "core/print/common/MojiBoxPrintProc.h"

#include <QString>
#include <optional>

class PrintDevice;

// What a value of a form keeps when its box is too small for it at its size. Every value printed
// inside a box goes through MojiFitProc, which first shrinks the type down to MojiFitMinSize and
// then, by what the value keeps:
enum class MojiKeep {
    Line,   // its one line: at the floor it is cut at its end and named as cut
    Whole,  // an identifier (ear tag, individual number, code): whole or not at all; left out and
            // named when it does not fit whole at the floor
    Lines,  // every word on lines broken by the line-breaking rule inside the box's height: what
            // the lines at the floor cannot hold is left out and named as cut
};

// The box a value keeps inside, in the millimetres of its point:
//  - width: from its point, for a value on one line (left-aligned: x to x + width, right-aligned:
//    x - width to x, centred: width about x);
//  - box: the cell's edges (top and bottom 0: one line); a value is moved back inside it by what
//    its type reaches past an edge; with Lines and a box of two lines' height it takes two lines;
//  - lines of a cell: up to maxLines lines pitch apart about its point;
//  - lines counted in characters: chars full-width characters a line, pitch apart from its point,
//    down to box.bottom (the layouts whose forms count a line's characters).
// No width and no box: the value prints as it stands.
//
// A value of a drawn form (blank paper, the lists) gives its pen: the face by name and the form's
// offsets; it then prints as PrintTextAlignProc prints it (y the text's middle, the offsets added,
// no calibration), kept between box.left and box.right on one line (Line only).
struct MojiPen
{
    QString face;
    FormOffset offset;
};

struct MojiFit
{
    MojiKeep keep = MojiKeep::Line;
    float width = 0;
    MojiBox box = {};
    int maxLines = 0;
    int chars = 0;
    float pitch = 0;
    QString name;   // the field a cut or left-out value is named after (empty: the value itself)
    std::optional<MojiPen> drawn;

    bool bounded() const { return width > 0 || box.right > box.left; }
};

// The one call that prints a value of a pre-printed form inside its box (MojiPrintProc's point,
// size, font number and alignment, the calibration applied). An empty text prints nothing.
// Returns false when something of it was cut or left out (named on the device).
bool MojiFitProc(PrintDevice& device, const QString& text, float size, int fontNumber, float x, float y, int align,
                 const MojiFit& fit);
