/*
 * Maps a prefecture to its workbench switches, starting from all false and setting only what
 * differs.
 */
#include "core/tallies/SyukeiVariant.h"

#include "core/common/Ken.h"

SyukeiVariant SyukeiVariant::of(Ken ken)
{
    SyukeiVariant v;
    // There is no default case, so compilers that warn about unhandled enumerators report a new
    // Ken.
    switch (ken) {
    case Ken::Sonota:
    case Ken::Oita:
    case Ken::Okinawa:
    case Ken::Tochigi:
    case Ken::Kagoshima:
    case Ken::Tottori:
    case Ken::Mie:
    case Ken::Aichi:
    case Ken::Saga:
        break;
    case Ken::Ibaraki:
        v.MidasiExcel = true;
        v.JyuhukuCheck = true;
        break;
    case Ken::Miyazaki:
        v.Bpoint = true;
        break;
    case Ken::Gunma:
        v.GunmaRules = true;
        break;
    }
    return v;
}
