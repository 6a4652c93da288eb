#pragma once

// Private to its folder: a layout fits its values through MojiFitProc (MojiFitProc.h).

#include "core/print/common/MojiFit.h"

#include <QString>
#include <functional>
#include <utility>

// The type of a value that must keep inside its box: the largest size from size down to floor,
// in steps of MojiFitDrawnStep (one point), at which fits(text, size) holds; at the floor the text
// is cut from its end until it does (empty when not even its first character fits). Nothing is
// printed.
std::pair<QString, float> TextShrinkProc(const QString& text, float size,
                                         const std::function<bool(const QString&, float)>& fits,
                                         float floor = MojiFitMinSize);
