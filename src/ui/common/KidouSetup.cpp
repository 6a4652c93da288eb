#include "ui/common/KidouSetup.h"

#include "core/common/FontSetup.h"

#include "ui/common/FukugyoTx.h"
#include "ui/common/HozonMatiForm.h"
#include "ui/common/IchigyoTx.h"
#include "ui/common/ImeKakutei.h"
#include "ui/common/KeyAtPress.h"
#include "ui/common/MidasiTitle.h"
#include "ui/common/QtHonyaku.h"
#include "ui/common/TojiruCmd.h"

void KidouSetup::install()
{
    FontSetup::installScreenType();
    QtHonyaku::install();
    IchigyoTx::install();
    FukugyoTx::install();
    // Before the input method's watcher, which then sees a close request first and commits the
    // word in conversion into its box before the window's close command reads it.
    TojiruCmd::install();
    ImeKakutei::install();
    // After the input method's watcher, so that it sees each key first: a press it lets go no
    // further (the input method's, a held key's repeat in another window) is no key typed.
    KeyAtPress::install();
    HozonMatiForm::install();
    MidasiTitle::install();
}
