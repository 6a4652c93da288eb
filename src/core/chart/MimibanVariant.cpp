/*
 * Maps a prefecture to the flag that picks the caption of the ear-tag place; Kagoshima alone sets
 * it.
 */
#include "core/chart/MimibanVariant.h"

#include "core/common/Ken.h"

MimibanVariant MimibanVariant::of(Ken ken)
{
    MimibanVariant v;
    // With no default label, a Ken value not listed keeps the flag false.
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

QString MimibanVariant::name() const
{
    return KotaiBango ? QStringLiteral("個体番号") : QStringLiteral("耳標番号");
}
