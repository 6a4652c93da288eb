#include "PaperLayouts.h"

// The 鳥取県 and 宮崎県 certificates as the paper check prints them.
QList<PaperLayout> paperLayoutsTottoriMiyazaki()
{
    return {};
}
