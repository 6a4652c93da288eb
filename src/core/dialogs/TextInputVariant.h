#pragma once

#include "core/common/KenId.h"

// What the course-text dialog offers in a prefecture: the last class of standard phrases
// (死亡他), and the question before it takes a text wider than the certificate's line. Every
// prefecture decides each of them in of().
class TextInputVariant
{
public:
    bool LastBunrui = false;  // the option of the last class shows
    bool WidthAsk = false;    // a text wider than the certificate's line is taken once the user agrees

    static TextInputVariant of(Ken ken);
};
