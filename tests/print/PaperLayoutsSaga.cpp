#include "PaperLayouts.h"

// The 佐賀県 certificates as the paper check prints them.
QList<PaperLayout> paperLayoutsSaga()
{
    return {};
}
