#include "ui/print/PrintDialogOpener.h"

#include "core/common/Ken.h"
#include "core/common/SharedState.h"

#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/print/ibaraki/PrintIbaragi.h"
#include "ui/print/mie_saga_okinawa/PrintMieForm.h"
#include "ui/print/oita_aichi/PrintOita.h"
#include "ui/print/tottori_miyazaki/PrintMiyazakiForm.h"
#include "ui/print/tottori_miyazaki/PrintTottoriForm.h"

void PrintDialogOpener::open(QWidget* parent)
{
    switch (SharedState::get().ken) {
    // Each prefecture's print dialog is opened here, one line each.
    case Ken::Tottori: { PrintTottoriForm form(parent); ModalHost::exec(form); break; }
    case Ken::Miyazaki: { PrintMiyazakiForm form(parent); ModalHost::exec(form); break; }
    case Ken::Mie: { PrintMieForm form(parent); ModalHost::exec(form); break; }
    case Ken::Oita: { PrintOita form(parent); ModalHost::exec(form); break; }
    case Ken::Ibaraki: { PrintIbaragi form(parent); ModalHost::exec(form); break; }
    case Ken::Tochigi:
    case Ken::Okinawa:
        MsgBox::show(QStringLiteral("印刷できません。お問い合わせください。"), QStringLiteral("確認"));
        break;
    default:
        break;
    }
}
