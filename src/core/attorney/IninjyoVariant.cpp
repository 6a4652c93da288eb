/*
 * Starts from the header's defaults, both print checks and the 宮崎県 settings off and no layout, and
 * changes only what a prefecture's case sets.
 */
#include "core/attorney/IninjyoVariant.h"

IninjyoVariant IninjyoVariant::of(Ken ken)
{
    IninjyoVariant v;
    switch (ken) {
    // Listed though they change nothing: without a default label, the compiler can warn when a Ken
    // has no case.
    case Ken::Sonota:
    case Ken::Ibaraki:
    case Ken::Oita:
    case Ken::Okinawa:
    case Ken::Tochigi:
    case Ken::Mie:
    case Ken::Aichi:
    case Ken::Saga:
        break;
    case Ken::Tottori:
        v.TottoriCh = true;
        v.Insatu = Layout::Tottori;
        break;
    case Ken::Gunma:
        v.Insatu = Layout::Gunma;
        break;
    case Ken::Kagoshima:
        v.KagosimaCh = true;
        v.Insatu = Layout::Kagosima;
        break;
    case Ken::Miyazaki:
        v.MiyazakiSite = true;
        v.Insatu = Layout::Miyazaki;
        break;
    }
    return v;
}
