/*
 * Maps a prefecture to its date picker settings, starting from the defaults and changing only what
 * differs.
 */
#include "core/dialogs/NenGappiVariant.h"

#include "core/common/Ken.h"

NenGappiVariant NenGappiVariant::of(Ken ken)
{
    NenGappiVariant v;
    // Without a default label, compilers can warn about a prefecture that has no case.
    switch (ken) {
    case Ken::Sonota:
    case Ken::Oita:
    case Ken::Okinawa:
    case Ken::Tochigi:
    case Ken::Miyazaki:
    case Ken::Mie:
    case Ken::Aichi:
    case Ken::Gunma:
    case Ken::Saga:
        break;
    case Ken::Ibaraki:
        v.KiokuDate = true;
        break;
    case Ken::Kagoshima:
        v.Code = Kubun::Kagosima;
        break;
    case Ken::Tottori:
        v.Code = Kubun::Tottori;
        break;
    }
    return v;
}
