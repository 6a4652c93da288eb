#pragma once

// Where a printed text stands against the point it is given. Every print procedure takes this
// one kind; a procedure that has no use for an alignment prints nothing with it, or prints the
// text as the procedure says.
enum class PrintAlign {
    DigitBox,    // a digit of a box drawn as strokes: in 宮崎県 the machine-read digits, elsewhere
                 // "4", "6" and "9" (any other text as LeftShifted places it)
    LeftShifted, // the text starts a twelfth of its size in millimetres left of x (the labels of
                 // the drawn frames, the post-mortem certificate's values); never a glyph
    Left,        // the text starts at x
    Right,       // the text ends at x
    Centre,      // the text is centred on x
    Spread,      // the letters spread evenly over a width from x (the drawn forms' captions)
    RightBytes,  // the text ends at x by its byte width, half an em a byte (the lists' amounts)
};

// Where a text w wide starts that stands at x by align: at x, centred on it or ending at it (a
// spread text, a shifted one or a digit box starts at x).
constexpr float PrintAlignStart(PrintAlign align, float x, float w)
{
    switch (align) {
    case PrintAlign::Centre: return x - w / 2;
    case PrintAlign::Right:
    case PrintAlign::RightBytes: return x - w;
    case PrintAlign::DigitBox:
    case PrintAlign::LeftShifted:
    case PrintAlign::Left:
    case PrintAlign::Spread: return x;
    }
    return x;
}

// The alignment of a text placed at a point: from x, centred on x or ending at x (a digit box, a
// shifted or a spread text from x, one ending by its bytes ending at x).
constexpr PrintAlign PrintAlignAtPoint(PrintAlign align)
{
    switch (align) {
    case PrintAlign::Centre: return PrintAlign::Centre;
    case PrintAlign::Right:
    case PrintAlign::RightBytes: return PrintAlign::Right;
    case PrintAlign::DigitBox:
    case PrintAlign::LeftShifted:
    case PrintAlign::Left:
    case PrintAlign::Spread: return PrintAlign::Left;
    }
    return PrintAlign::Left;
}

// The x in a cell from left to right that a text stands at by align: the cell's middle for a
// centred text, its right for one ending at x, its left otherwise.
constexpr float PrintAlignAnchor(PrintAlign align, float left, float right)
{
    switch (align) {
    case PrintAlign::Centre: return (left + right) / 2;
    case PrintAlign::Right:
    case PrintAlign::RightBytes: return right;
    case PrintAlign::DigitBox:
    case PrintAlign::LeftShifted:
    case PrintAlign::Left:
    case PrintAlign::Spread: return left;
    }
    return left;
}
