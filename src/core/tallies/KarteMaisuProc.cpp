/*
 * Converts a visit count into paper sheets by integer division, with the prefecture supplying the
 * divisor.
 */
#include "core/tallies/KarteMaisuProc.h"

#include "core/common/Ken.h"
#include "core/common/SiteProfile.h"
#include "core/common/ValueReader.h"

#include <algorithm>

int KarteMaisuProc::perSheet(Ken ken, const SiteProfile& site)
{
    switch (ken) {
    case Ken::Saga: return 4;
    case Ken::Tottori: return 5;
    case Ken::Miyazaki: return 3;
    case Ken::Mie: return 6;
    case Ken::Aichi: return 7;
    case Ken::Kagoshima: return site.has(QStringLiteral("SiteKagoshimaDistrict")) ? 6 : 4;
    case Ken::Ibaraki: return 6;
    case Ken::Oita: return 7;
    case Ken::Sonota: case Ken::Okinawa: case Ken::Tochigi: case Ken::Gunma: return 4;
    }
    return 4;
}

int KarteMaisuProc::sheets(const QString& visits, int perSheet)
{
    const int v = std::max(0, ValueReader::leadingInt(visits));
    // Keeps the division below from meeting a zero or negative divisor.
    const int per = std::max(1, perSheet);
    // Adding per - 1 rounds up: 8 visits at 7 a sheet give 14 / 7 = 2; 0 visits give 0, raised to
    // 1.
    return std::max(1, (v + per - 1) / per);
}
