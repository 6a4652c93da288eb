/*
 * Starts from the struct's defaults and lets each prefecture override only the fields in which it
 * differs.
 */
#include "core/treatment/TiryoLineVariant.h"

TiryoLineVariant TiryoLineVariant::of(Ken ken)
{
    TiryoLineVariant v;
    // There is no default label, so compilers can warn about a prefecture without a case; such a
    // value would return the plain defaults.
    switch (ken) {
    case Ken::Sonota:
    case Ken::Oita:
    case Ken::Tochigi:
    case Ken::Mie:
    case Ken::Aichi:
    case Ken::Saga:
        break;
    case Ken::Ibaraki:
        v.TakukaraPlace = Takukara::ClinicSite;
        break;
    case Ken::Kagoshima:
        v.TakukaraPlace = Takukara::Always;
        break;
    case Ken::Miyazaki:
        v.Miyazaki = true;
        break;
    case Ken::Tottori:
        v.Tyusya = TyusyaKikaku::Zoten;
        break;
    case Ken::Gunma:
        v.Tyusya = TyusyaKikaku::Joken;
        v.SinryoJoken = true;
        break;
    case Ken::Okinawa:
        v.Tyusya = TyusyaKikaku::Doumyaku;
        break;
    }
    return v;
}
