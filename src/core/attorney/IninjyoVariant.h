#pragma once

#include "core/common/Ken.h"

// What the power-of-attorney window does in a prefecture: the print checks it shows, whether the
// site's 宮崎県 settings round the fees and write the farmers' names, and the layout the print
// uses. Every prefecture decides each of them in of().
class IninjyoVariant
{
public:
    // The layout of the print; None: the print command does nothing.
    enum class Layout { None, Tottori, Gunma, Kagosima, Miyazaki };

    bool KagosimaCh = false;   // the first two print checks
    bool TottoriCh = false;    // the third print check
    bool MiyazakiSite = false; // the site's 宮崎県 settings: fees rounded where it asks, names as it writes them
    Layout Insatu = Layout::None;

    // The question before the print asks for plain A4 paper, not the form.
    bool a4Paper() const { return Insatu == Layout::Kagosima; }

    static IninjyoVariant of(Ken ken);
};
