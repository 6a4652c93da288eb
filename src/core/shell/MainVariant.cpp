/*
 * Fills a fresh MainVariant from the header's defaults, each case setting just the members in
 * which its prefectures differ. A value without a case keeps them all, so a new prefecture
 * searches by ear tag and opens the common sample until it gets a case.
 */
#include "core/shell/MainVariant.h"

MainVariant MainVariant::of(Ken ken)
{
    MainVariant v;
    switch (ken) {
    case Ken::Sonota:
    case Ken::Saga:
        break;
    case Ken::Okinawa:
        // This is the one flag that starts out true, so it is switched off here.
        v.SinryoKirokuMenu = false;
        break;
    case Ken::Ibaraki:
        v.KotaiKensaku = Kensaku::Meigou;
        v.MeigouKotaiBango = true;
        v.AutoNouka = true;
        break;
    case Ken::Oita:
        v.KotaiKensaku = Kensaku::MeigouMimiban;
        v.FixedNouka = true;
        v.SampleKarte = Sample::None;
        break;
    case Ken::Tochigi:
    case Ken::Mie:
    case Ken::Aichi:
        v.MeigouKotaiBango = true;
        break;
    case Ken::Kagoshima:
        v.TuchiboMenu = true;
        break;
    case Ken::Tottori:
        v.KenanCheck = true;
        v.MeigouKotaiBango = true;
        v.LatestOutcome = true;
        break;
    case Ken::Miyazaki:
        v.YakkaKakuninMenu = true;
        v.MeigouKotaiBango = true;
        v.SampleKarte = Sample::Miyazaki;
        break;
    case Ken::Gunma:
        v.SampleKarte = Sample::Gunma;
        break;
    }
    return v;
}
