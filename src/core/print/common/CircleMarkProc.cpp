/*
 * Draws one solid circle from millimetres in the printer's twips; the offsets move its centre,
 * while the radius is only scaled.
 */
#include "core/print/common/CircleMarkProc.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/PrintPageModel.h"

void CircleMarkProc(PrintDevice& device, float x, float y, float r, const FormOffset& offset, int width)
{
    const float k = PrintPageModel::current().TwipPerMm;
    device.setLineStyle(PrintDevice::Solid);
    device.setLineWidth(width);
    device.drawCircle(offset.xTwips(x, k), offset.yTwips(y, k), r * k);
}
