/*
 * Ties each prefecture to its certificate dialog, to what the editor's print command does there
 * and to its layouts' departures. The rows live in one static table, built on first use; of()
 * finds a row in it, and exec() on that row creates the dialog and runs it. The rows hold plain
 * function pointers, so no dialog exists until one is asked for.
 */
#include "ui/print/SindansyoSyurui.h"

#include "core/common/Ken.h"
#include "core/print/ibaraki/SindansyoIbarakiProc.h"
#include "core/print/mie_saga_okinawa/SindansyoMieProc.h"
#include "core/print/mie_saga_okinawa/SindansyoOkinawaProc.h"
#include "core/print/mie_saga_okinawa/SindansyoSagaProc.h"
#include "core/print/oita_aichi/KarteSheetOitaProc.h"
#include "core/print/oita_aichi/SindansyoOitaProc.h"
#include "core/print/tottori_miyazaki/SindansyoMiyazakiProc.h"
#include "core/print/tottori_miyazaki/SindansyoTottoriProc.h"

#include "ui/common/ModalHost.h"
#include "ui/print/ibaraki/PrintIbarakiForm.h"
#include "ui/print/mie_saga_okinawa/PrintMieForm.h"
#include "ui/print/mie_saga_okinawa/PrintOkinawaForm.h"
#include "ui/print/mie_saga_okinawa/PrintSagaForm.h"
#include "ui/print/oita_aichi/PrintAichiForm.h"
#include "ui/print/oita_aichi/PrintOitaForm.h"
#include "ui/print/tottori_miyazaki/PrintMiyazakiForm.h"
#include "ui/print/tottori_miyazaki/PrintTottoriForm.h"

namespace {

using Editor = SindansyoSyurui::Editor;

// A row of the certificate whose dialog is Dialog, its layouts departing as departures gives.
template <class Dialog>
SindansyoSyurui syuruiOf(Ken ken, Editor editor, QList<PrintDeparture> (*departures)())
{
    // className() points at static data, so the row may keep the bare pointer. The lambda captures
    // nothing, which lets it convert to the function pointer the row stores.
    return {ken, editor, Dialog::staticMetaObject.className(),
            [](QWidget* parent) -> std::unique_ptr<SindansyoPrintDialog> { return std::make_unique<Dialog>(parent); },
            departures};
}

// The 大分県 dialog prints the certificate or, at one site, the chart sheets with its data.
QList<PrintDeparture> oitaDepartures()
{
    return SindansyoOitaProc::departures() + KarteSheetOitaProc::departures();
}

// Lets the 栃木県 row hold a callable function, so callers can run departures() on every row without
// a null check.
QList<PrintDeparture> noDepartures()
{
    return {};
}

} // namespace

int SindansyoSyurui::exec(QWidget* parent) const
{
    // Only the 栃木県 row has no dialog; 0 is also the value of QDialog::Rejected.
    if (!dialog)
        return 0;
    // The dialog has a parent, but the unique_ptr destroys it on return rather than leaving it
    // until the parent goes.
    const std::unique_ptr<SindansyoPrintDialog> form = dialog(parent);
    return ModalHost::exec(*form);
}

const QList<SindansyoSyurui>& SindansyoSyurui::table()
{
    // The order is the order the tests print the certificates in.
    static const QList<SindansyoSyurui> rows{
        syuruiOf<PrintTottoriForm>(Ken::Tottori, Editor::Opens, SindansyoTottoriProc::departures),
        syuruiOf<PrintMiyazakiForm>(Ken::Miyazaki, Editor::Opens, SindansyoMiyazakiProc::departures),
        syuruiOf<PrintOitaForm>(Ken::Oita, Editor::Opens, oitaDepartures),
        syuruiOf<PrintAichiForm>(Ken::Aichi, Editor::Nothing, SindansyoOitaProc::departures),
        syuruiOf<PrintMieForm>(Ken::Mie, Editor::Opens, SindansyoMieProc::departures),
        syuruiOf<PrintOkinawaForm>(Ken::Okinawa, Editor::Refuses, SindansyoOkinawaProc::departures),
        syuruiOf<PrintSagaForm>(Ken::Saga, Editor::Nothing, SindansyoSagaProc::departures),
        syuruiOf<PrintIbarakiForm>(Ken::Ibaraki, Editor::Opens, SindansyoIbarakiProc::departures),
        // 栃木県 prints no certificate: the print command says so.
        {Ken::Tochigi, Editor::Refuses, nullptr, nullptr, noDepartures},
    };
    // The static list is const and lives until the program ends, so references and the row
    // pointers of of() stay valid.
    return rows;
}

const SindansyoSyurui* SindansyoSyurui::of(Ken ken)
{
    // The first match wins, so a second row for the same prefecture would not be found here.
    for (const SindansyoSyurui& row : table()) {
        if (row.ken == ken)
            return &row;
    }
    return nullptr;
}
