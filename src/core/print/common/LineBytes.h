#pragma once

#include <QStringView>

// How much of a wrapped line a text takes, counted as the wraps of the forms count a line: in
// bytes of the Japanese code page (ByteLenProc), a full-width character two, a half-width one
// one; except that a half-width character takes what its type takes in the proportional face
// "ＭＳ Ｐ明朝" (half a full-width character a byte) where that is more. A digit there is about 1.4
// bytes wide and a "W" 2.1, and a line of them counted by bytes alone ran past its column.
float LineBytes(QStringView text);

// How wide a text prints in the proportional face "ＭＳ Ｐ明朝", in the bytes of a line: a
// full-width character of an em two. What a line of a byte count holds on paper: a letter or a
// full-width digit prints narrower than it counts.
float PrintedBytes(QStringView text);
