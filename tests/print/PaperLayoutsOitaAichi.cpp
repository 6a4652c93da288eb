#include "PaperLayouts.h"

// The 大分県 and 愛知県 certificates and chart sheets as the paper check prints them.
QList<PaperLayout> paperLayoutsOitaAichi()
{
    return {};
}
