/*
 * Starts with both options off and turns on one for Ibaraki and one for Tottori; without a default
 * case, a compiler can warn of an undecided Ken.
 */
#include "core/dialogs/TextInputVariant.h"

#include "core/common/Ken.h"

TextInputVariant TextInputVariant::of(Ken ken)
{
    TextInputVariant v;
    switch (ken) {
    case Ken::Sonota:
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
    case Ken::Ibaraki:
        v.LastBunrui = true;
        break;
    case Ken::Tottori:
        v.WidthAsk = true;
        break;
    }
    return v;
}
