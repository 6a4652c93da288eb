/*
 * Draws one numbered picture; y is stretched in the caller's variable and the corner checked
 * before n, so n = 0 still changes y and can still return false.
 */
#include "core/print/common/PictPrintProc.h"

#include "core/common/BitmapPicture.h"
#include "core/common/PrintDevice.h"
#include "core/print/common/PrintPageModel.h"

bool PictPrintProc(PrintDevice& device, int n, float x, float& y)
{
    const PrintPageModel page = PrintPageModel::of(device);
    y = float(double(y) * page.nobi());
    const std::optional<QPoint> at = page.cornerTwips(x, y);
    if (!at)
        return false;
    if (n <= 0)
        return true;
    const QString file = BitmapPicture::pictFile(QStringLiteral("Pict_") + QString::number(n - 1));
    return device.drawPicture(file, at->x(), at->y());
}
