/*
 * Converts the device's text width into millimetres; the overload with a face sets it first,
 * because the measure uses whatever face is set.
 */
#include "core/print/common/TextWidthMm.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/PrintPageModel.h"

float TextWidthMm(PrintDevice& device, const QString& text, float size)
{
    device.setFontSize(size);
    return float(device.textWidth(text)) / PrintPageModel::current().TwipPerMm;
}

float TextWidthMm(PrintDevice& device, const QString& face, const QString& text, float size)
{
    device.setFontName(face);
    return TextWidthMm(device, text, size);
}
