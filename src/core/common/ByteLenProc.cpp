/*
 * Leaves the counting to Cp932::byteLength, so both give the same number.
 */
#include "core/common/ByteLenProc.h"

#include "core/common/Cp932.h"

int ByteLenProc(QStringView text)
{
    return Cp932::byteLength(text);
}
