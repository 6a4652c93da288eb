#include "ui/common/KidouSetup.h"

#include "core/common/FontSetup.h"

#include "ui/common/FukugyoTx.h"
#include "ui/common/HozonMatiForm.h"
#include "ui/common/IchigyoTx.h"
#include "ui/common/ImeKakutei.h"
#include "ui/common/MidasiTitle.h"
#include "ui/common/QtHonyaku.h"

void KidouSetup::install()
{
    FontSetup::installScreenType();
    QtHonyaku::install();
    IchigyoTx::install();
    FukugyoTx::install();
    ImeKakutei::install();
    HozonMatiForm::install();
    MidasiTitle::install();
}
