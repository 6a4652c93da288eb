/*
 * Prices a house call: run reads the distance out of its text, lets matches test it against the
 * band of each table line of the visit class, and adds the surcharge from yukiPoint to both base
 * points where it applies.
 */
#include "ui/treatment/OusinTensuProc.h"

#include "core/common/CodeTableLoader.h"
#include "core/treatment/TensuText.h"

namespace {
const QChar Kara = QChar(0xFF5E); // ～
}

int OusinTensuProc::yukiPoint(float kyori)
{
    // Both limits belong to the lower step: 20 km still gives 11 and 40 km still gives 23.
    if (kyori > 40)
        return 45;
    return kyori > 20 ? 23 : 11;
}

bool OusinTensuProc::matches(const QString& band, float d)
{
    // Up to 0.5 km only the two fixed captions count; a range that starts at 0 is not tried.
    if (d <= 0.5f)
        return band == QStringLiteral("0.5k以内") || band == QStringLiteral("0.5ｋ以内");
    const QStringList range = band.split(Kara);
    if (range.size() != 2)
        return false;
    const float lo = float(TensuText::value(range.at(0)));
    const float hi = float(TensuText::value(range.at(1)));
    return (lo <= d && d <= hi) || (d >= 100 && hi == 100);
}

OusinTensuProc::Result OusinTensuProc::run(const QStringList& lenCodeTable, const QString& kyori,
                                           const QString& kubun, bool sekisetu)
{
    Result r;
    r.Kubun = kubun.trimmed();
    const float d = float(TensuText::value(kyori));
    if (d <= 0)
        return r;
    const QString key = QStringLiteral("往診：") + r.Kubun;
    for (const QStringList& f : CodeTableLoader::tableFields(lenCodeTable)) {
        if (f.at(0) == key && matches(f.value(1), d)) {
            r.Band = f.value(1);
            r.BaseB = f.value(2);
            r.BaseA = f.value(3);
        }
    }
    r.Yuki = yukiPoint(d);
    r.YukiShown = sekisetu && d > 0.5f && !r.Band.isEmpty();
    // With snow ticked, 25 km and a base of 100 give 100 + 23 = 123.
    r.FinalB = r.YukiShown ? TensuText::number(float(TensuText::value(r.BaseB)) + float(r.Yuki)) : r.BaseB;
    r.FinalA = r.YukiShown ? TensuText::number(float(TensuText::value(r.BaseA)) + float(r.Yuki)) : r.BaseA;
    return r;
}
