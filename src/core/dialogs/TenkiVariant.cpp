/*
 * Picks the outcome dialog's settings by prefecture; the switch has no default, so a compiler can
 * warn when a new Ken is left undecided.
 */
#include "core/dialogs/TenkiVariant.h"

#include "core/common/Ken.h"

TenkiVariant TenkiVariant::of(Ken ken)
{
    TenkiVariant v;
    switch (ken) {
    case Ken::Sonota:
    case Ken::Ibaraki:
    case Ken::Oita:
    case Ken::Okinawa:
    case Ken::Tochigi:
    case Ken::Kagoshima:
    case Ken::Miyazaki:
    case Ken::Mie:
    case Ken::Aichi:
    case Ken::Gunma:
    case Ken::Saga:
        break;
    case Ken::Tottori:
        v.Chuusi = true;
        break;
    }
    return v;
}
