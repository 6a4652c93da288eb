#include "EveryKen.h"

QList<Ken> everyKen()
{
    QList<Ken> all;
    // The enumerators stand at 0, 1, 2 ... in their order; the first number that names none ends
    // the list.
    for (int i = 0;; ++i) {
        const Ken ken = Ken(i);
        switch (ken) {
        case Ken::Sonota:
        case Ken::Ibaraki:
        case Ken::Oita:
        case Ken::Okinawa:
        case Ken::Tochigi:
        case Ken::Kagoshima:
        case Ken::Tottori:
        case Ken::Miyazaki:
        case Ken::Mie:
        case Ken::Aichi:
        case Ken::Gunma:
        case Ken::Saga:
            all.append(ken);
            continue;
        }
        return all;
    }
}
