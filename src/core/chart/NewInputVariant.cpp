/*
 * Maps a prefecture to the editor's choices: the flags start false and a case switches on what it
 * needs, so the prefectures grouped first keep the defaults.
 */
#include "core/chart/NewInputVariant.h"

NewInputVariant NewInputVariant::of(Ken ken)
{
    NewInputVariant v;
    // Without a default label, a compiler that warns about unhandled enumerators can point out a
    // newly added prefecture.
    switch (ken) {
    case Ken::Sonota:
    case Ken::Oita:
    case Ken::Okinawa:
    case Ken::Tochigi:
    case Ken::Aichi:
    case Ken::Gunma:
    case Ken::Saga:
        break;
    case Ken::Ibaraki:
        v.DocName = true;
        v.BunsyoCh = true;
        v.Tiryobo = true;
        v.TuikaSakujyo = true;
        break;
    case Ken::Kagoshima:
        v.KyuTime = true;
        v.SinryoKaisu = true;
        v.BangoHeading = true;
        break;
    case Ken::Mie:
        v.SinryoKaisu = true;
        break;
    case Ken::Miyazaki:
        v.Miyazaki = true;
        break;
    case Ken::Tottori:
        v.Chuusi = true;
        v.TikushuSeibetu = true;
        v.VetTyusya = true;
        break;
    }
    return v;
}
