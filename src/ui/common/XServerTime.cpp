#include "ui/common/XServerTime.h"

#include <QElapsedTimer>

#include <algorithm>
#include <limits>

namespace {

struct XServerTimeGap
{
    QElapsedTimer clock;
    qint64 least = std::numeric_limits<qint64>::max();
};

XServerTimeGap& xServerTimeGap()
{
    static XServerTimeGap gap = [] {
        XServerTimeGap started;
        started.clock.start();
        return started;
    }();
    return gap;
}

} // namespace

void XServerTime::note(quint32 stamp)
{
    XServerTimeGap& gap = xServerTimeGap();
    gap.least = std::min(gap.least, gap.clock.elapsed() - qint64(stamp));
}

qint64 XServerTime::age(quint32 stamp)
{
    const XServerTimeGap& gap = xServerTimeGap();
    if (gap.least == std::numeric_limits<qint64>::max())
        return 0;
    // The server's clock runs round in 32 bits: the age is the difference in its own terms.
    const auto now = quint32(quint64(gap.clock.elapsed() - gap.least));
    return qint64(qint32(now - stamp));
}
