#include "PaperLayouts.h"

// The lists, notices, powers of attorney, records, tallies, post-mortem certificate and treatment book as the paper check prints them.
QList<PaperLayout> paperLayoutsLists()
{
    return {};
}
