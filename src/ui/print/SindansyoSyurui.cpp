#include "ui/print/SindansyoSyurui.h"

#include "core/common/Ken.h"

#include "ui/common/ModalHost.h"
#include "ui/print/ibaraki/PrintIbaragi.h"
#include "ui/print/mie_saga_okinawa/PrintMieForm.h"
#include "ui/print/mie_saga_okinawa/PrintOkinawa.h"
#include "ui/print/mie_saga_okinawa/PrintSagaForm.h"
#include "ui/print/oita_aichi/PrintAichiForm.h"
#include "ui/print/oita_aichi/PrintOita.h"
#include "ui/print/tottori_miyazaki/PrintMiyazakiForm.h"
#include "ui/print/tottori_miyazaki/PrintTottoriForm.h"

namespace {

using Editor = SindansyoSyurui::Editor;

// A row of the certificate whose dialog is Dialog.
template <class Dialog>
SindansyoSyurui syuruiOf(Ken ken, Editor editor)
{
    return {ken, editor, Dialog::staticMetaObject.className(),
            [](QWidget* parent) -> std::unique_ptr<SindansyoPrintDialog> { return std::make_unique<Dialog>(parent); }};
}

} // namespace

int SindansyoSyurui::exec(QWidget* parent) const
{
    if (!dialog)
        return 0;
    const std::unique_ptr<SindansyoPrintDialog> form = dialog(parent);
    return ModalHost::exec(*form);
}

const QList<SindansyoSyurui>& SindansyoSyurui::table()
{
    // The order is the order the tests print the certificates in.
    static const QList<SindansyoSyurui> rows{
        syuruiOf<PrintTottoriForm>(Ken::Tottori, Editor::Opens),
        syuruiOf<PrintMiyazakiForm>(Ken::Miyazaki, Editor::Opens),
        syuruiOf<PrintOita>(Ken::Oita, Editor::Opens),
        syuruiOf<PrintAichiForm>(Ken::Aichi, Editor::Nothing),
        syuruiOf<PrintMieForm>(Ken::Mie, Editor::Opens),
        syuruiOf<PrintOkinawa>(Ken::Okinawa, Editor::Refuses),
        syuruiOf<PrintSagaForm>(Ken::Saga, Editor::Nothing),
        syuruiOf<PrintIbaragi>(Ken::Ibaraki, Editor::Opens),
        // 栃木県 prints no certificate: the print command says so.
        {Ken::Tochigi, Editor::Refuses, nullptr, nullptr},
    };
    return rows;
}

const SindansyoSyurui* SindansyoSyurui::of(Ken ken)
{
    for (const SindansyoSyurui& row : table()) {
        if (row.ken == ken)
            return &row;
    }
    return nullptr;
}
