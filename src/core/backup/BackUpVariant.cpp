/*
 * Maps a prefecture to its backup window settings, starting from the defaults and changing only
 * what differs.
 */
#include "core/backup/BackUpVariant.h"

#include "core/common/Ken.h"

BackUpVariant BackUpVariant::of(Ken ken)
{
    BackUpVariant v;
    switch (ken) {
    // These keep the defaults: no options and no fixed disks. Without a default label, compilers
    // can warn of an unhandled Ken.
    case Ken::Sonota:
    case Ken::Okinawa:
    case Ken::Tochigi:
    case Ken::Kagoshima:
    case Ken::Miyazaki:
    case Ken::Mie:
    case Ken::Aichi:
    case Ken::Gunma:
    case Ken::Saga:
        break;
    case Ken::Ibaraki:
        v.Sentaku = {BackUpPlan::Tiryobo, BackUpPlan::Karte};
        break;
    case Ken::Tottori:
        v.Sentaku = {BackUpPlan::Karte, BackUpPlan::Kenan};
        break;
    case Ken::Oita:
        v.WithFixed = true;
        break;
    }
    return v;
}
