/*
 * Bounds type sizes and scales by FloorSize and LineGap; a nominal size already under the floor is
 * returned unscaled.
 */
#include "core/print/common/MojiSlot.h"

#include <algorithm>

float MojiSlot::size(float nominal) const
{
    return nominal < FloorSize ? nominal : std::max(FloorSize, nominal * scale_);
}

float MojiSlot::apartSize(float size, float pitch)
{
    return std::min(size, apartSize(pitch));
}

float MojiSlot::minScale(float size, float pitch)
{
    return std::max(FloorSize / size, apartPitch(FloorSize) / pitch);
}
