/*
 * Starts from the header's ear tag default and switches to the individual number for Kagoshima
 * alone; a value without a case keeps the default too.
 */
#include "core/registers/RenameVariant.h"

#include "core/common/Ken.h"

RenameVariant RenameVariant::of(Ken ken)
{
    RenameVariant v;
    switch (ken) {
    case Ken::Sonota:
    case Ken::Ibaraki:
    case Ken::Oita:
    case Ken::Okinawa:
    case Ken::Tochigi:
    case Ken::Tottori:
    case Ken::Miyazaki:
    case Ken::Mie:
    case Ken::Aichi:
    case Ken::Gunma:
    case Ken::Saga:
        break;
    case Ken::Kagoshima:
        v.KotaiBango = true;
        break;
    }
    return v;
}
