#include "PaperLayouts.h"

// The 茨城県 certificates as the paper check prints them.
QList<PaperLayout> paperLayoutsIbaraki()
{
    return {};
}
