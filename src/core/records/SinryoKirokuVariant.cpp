/*
 * Maps a prefecture to the tally window's switches, starting from the header's defaults and
 * changing only what differs.
 */
#include "core/records/SinryoKirokuVariant.h"

SinryoKirokuVariant SinryoKirokuVariant::of(Ken ken)
{
    SinryoKirokuVariant v;
    // With no default label, a Ken value without a case would return those defaults.
    switch (ken) {
    case Ken::Sonota:
    case Ken::Oita:
    case Ken::Okinawa:
    case Ken::Tochigi:
    case Ken::Kagoshima:
    case Ken::Miyazaki:
    case Ken::Aichi:
    case Ken::Saga:
        break;
    case Ken::Ibaraki:
        v.DocChoice = true;
        v.IbaragiSyukei = true;
        v.ExcelSend = Excel::Ibaraki;
        v.ShownEstimate = Estimate::Ibaraki;
        break;
    // Shares the tally variant of Ibaraki, but not its choice, export or estimate.
    case Ken::Gunma:
        v.IbaragiSyukei = true;
        break;
    case Ken::Mie:
        v.ExcelSend = Excel::Mie;
        break;
    case Ken::Tottori:
        v.KyuYaku = true;
        v.TottoriAtama = true;
        v.ShownEstimate = Estimate::Tottori;
        break;
    }
    return v;
}
