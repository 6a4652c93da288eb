/*
 * Starts from the defaults declared in the class and overrides only what differs, so the
 * prefectures that merely break run no tally, keep the note as built and print the sorted rows.
 */
#include "core/notices/TuchiboVariant.h"

TuchiboVariant TuchiboVariant::of(Ken ken)
{
    TuchiboVariant v;
    switch (ken) {
    case Ken::Sonota:
    case Ken::Ibaraki:
    case Ken::Oita:
    case Ken::Tochigi:
    case Ken::Tottori:
    case Ken::Miyazaki:
    case Ken::Mie:
    case Ken::Aichi:
    case Ken::Saga:
        break;
    case Ken::Kagoshima:
        v.Tally = Syukei::Kagosima;
        break;
    case Ken::Gunma:
        v.Tally = Syukei::Gunma;
        v.TitleNote = Note::Hidden;
        v.GridRows = true;
        break;
    case Ken::Okinawa:
        v.Tally = Syukei::Okinawa;
        v.TitleNote = Note::Syosin;
        break;
    }
    return v;
}
