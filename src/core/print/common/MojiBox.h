#pragma once

// The box a value of a form keeps inside, in millimetres on the paper: from left to right and,
// where the box leaves room for a second line, from top to bottom (bottom 0: one line only).
struct MojiBox
{
    float left = 0, right = 0;
    float top = 0, bottom = 0;
};
