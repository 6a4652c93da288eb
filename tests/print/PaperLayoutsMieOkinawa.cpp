#include "PaperLayouts.h"

// The 三重県 and 沖縄県 certificates as the paper check prints them.
QList<PaperLayout> paperLayoutsMieOkinawa()
{
    return {};
}
