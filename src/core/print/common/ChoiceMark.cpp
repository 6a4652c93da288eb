/*
 * Finds a value's row by exact comparison and circles its point, shifted by the caller's origin.
 * Calibrated marks and the rings of drawn forms, which take explicit offsets, go to separate
 * drawing routines.
 */
#include "core/print/common/ChoiceMark.h"

#include "core/print/common/CircleMarkProc.h"
#include "core/print/common/MojiPrintProc.h"

const ChoiceMark* ChoiceMark::print(PrintDevice& device, const QString& value, const QList<ChoiceMark>& table,
                                    float x0, float y0)
{
    for (const ChoiceMark& mark : table) {
        if (mark.value == value) {
            circle(device, x0 + mark.x, y0 + mark.y, mark.kind);
            // Points into the caller's table, so it holds only while that list lives unchanged.
            return &mark;
        }
    }
    return nullptr;
}

void ChoiceMark::circle(PrintDevice& device, float x, float y, ChoiceCircle kind)
{
    MojiCircleProc(device, x, y, kind);
}

void ChoiceMark::ring(PrintDevice& device, float x, float y, float r, const FormOffset& offset, int width)
{
    CircleMarkProc(device, x, y, r, offset, width);
}
