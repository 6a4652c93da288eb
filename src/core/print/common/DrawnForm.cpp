/*
 * Prints captions and rules at plain offsets, and labels through the device's page model. The two
 * paths are separate: drawing the form leaves its labels to a call of their own.
 */
#include "core/print/common/DrawnForm.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/MojiPrintProc.h"
#include "core/print/common/PrintPageModel.h"
#include "core/print/common/PrintTextAlignProc.h"

void DrawnForm::draw(PrintDevice& device, const FormOffset& offset) const
{
    for (const Caption& c : captions)
        PrintTextAlignProc(device, c.face, c.size, c.align, c.width, c.text, c.x, c.y, offset);
    const float k = PrintPageModel::current().TwipPerMm;
    for (const Line& l : lines) {
        // Width and style are set for each line because the printer keeps both from the line
        // before.
        device.setLineWidth(l.width);
        device.setLineStyle(l.dotted ? PrintDevice::Dot : PrintDevice::Solid);
        device.drawLine(offset.xTwips(l.x1, k), offset.yTwips(l.y1, k), offset.xTwips(l.x2, k), offset.yTwips(l.y2, k));
    }
    // Without this, a dotted last line would leave the caller's next rules dotted.
    device.setLineStyle(PrintDevice::Solid);
}

void DrawnForm::drawLabels(PrintDevice& device, const QList<Label>& labels, float x0, float y0)
{
    const PrintPageModel page = PrintPageModel::of(device);
    for (const Label& l : labels)
        MojiPrintProc(device, page, l.text, l.size, l.font, x0 + l.x, y0 + l.y, PrintAlign::LeftShifted);
}
