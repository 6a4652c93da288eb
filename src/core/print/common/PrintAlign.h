#pragma once

// The alignments of MojiPrintProc as the rows name them.
namespace PrintAlign {
constexpr int Box = 0;     // a digit of the machine-read boxes
constexpr int Left = 1;    // the text starts at x
constexpr int Right = 2;   // the text ends at x
constexpr int Centre = 3;  // the text is centred on x
}
