/*
 * Makes a value fit in two stages, first by size and then by length, with the measuring left to
 * the caller's fits.
 */
#include "core/print/common/TextShrinkProc.h"

std::pair<QString, float> TextShrinkProc(const QString& text, float size,
                                         const std::function<bool(const QString&, float)>& fits, float floor)
{
    float p = size;
    // The next size is checked against floor before the step is taken: from 10 with floor 8.5 the
    // size stops at 9, and cutting starts there.
    while (p - MojiFitDrawnStep >= floor && !fits(text, p))
        p -= MojiFitDrawnStep;
    QString t = text;
    while (!t.isEmpty() && !fits(t, p))
        t.chop(1);
    return {t, p};
}
