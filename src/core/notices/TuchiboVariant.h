#pragma once

#include "core/common/Ken.h"

// What the accident-notice window does in a prefecture: the tally its start command runs, the
// note under its title and the rows its print takes. Every prefecture decides each of them in of().
class TuchiboVariant
{
public:
    // The tally of the start command; None: the command does nothing.
    enum class Syukei { None, Kagosima, Gunma, Okinawa };
    // The note under the title: as built, hidden, or telling that the first-exam month counts.
    enum class Note { Shown, Hidden, Syosin };

    Syukei Tally = Syukei::None;
    Note TitleNote = Note::Shown;
    bool GridRows = false;  // the print takes the grid as shown, not the sorted rows

    static TuchiboVariant of(Ken ken);
};
