/*
 * Builds the Saga print dialog and offers three veterinarians to tick when the registered doctor
 * name matches the clinic's row. optionsLoad() sizes the window and restores the kept ticks,
 * optionsTake() copies them for body(), and printStartEnd() keeps them in the shared state.
 */
#include "ui/print/mie_saga_okinawa/PrintSagaForm.h"

#include "core/common/Ken.h"
#include "core/common/SharedState.h"
#include "core/print/mie_saga_okinawa/SindansyoSagaProc.h"

#include "ui/common/TwipGeometry.h"

#include <QCheckBox>
#include <QLabel>

namespace {

const QString ClinicA = QStringLiteral("SiteSagaClinicA");

// The row of the clinic that offers the choice of veterinarians, whichever site this is.
SiteProfile clinicARow(const SharedState& s)
{
    // Without a matching row the result is an empty profile, which optionsLoad() recognises by
    // isDefault().
    for (const SiteProfile& row : s.SiteRows) {
        if (row.prefecture == Ken::Saga && row.has(ClinicA))
            return row;
    }
    return SiteProfile();
}

} // namespace

PrintSagaForm::PrintSagaForm(QWidget* parent)
    : SindansyoPrintDialog(Frame{4575, 3150, 5160, 4590, QString()}, parent)
{
    setObjectName(QStringLiteral("PrintSagaForm"));
    DocLabel = addLabel(QStringLiteral("○獣医師名（選択）"), 360, 2010, QColor(128, 128, 255));
    const SiteProfile clinic = clinicARow(SharedState::get());
    for (int i = 0; i < 3; ++i)
        DocCh[i] = addCheck(arrayName(QStringLiteral("DocCh"), i),
                            clinic.text(QStringLiteral("VetName%1").arg(i + 1)), 660, 2265 + 225 * i, 2085, 210);
    addRule(30, 1860, 4575, 1860, QColor(128, 128, 128));
    reportSettingFiles = true;
    // Both flags are set before Form_Load(), so that the load sees them.
    defaultNendo = false;
    Form_Load();
}

void PrintSagaForm::optionsLoad()
{
    const SharedState& s = SharedState::get();
    const SiteProfile clinic = clinicARow(s);
    const bool choice = !clinic.isDefault() && s.DoctorInfo.DoctorName == clinic.text(QStringLiteral("ClinicName"));
    TwipGeometry::resize(this, 4575, choice ? 3150 : 1890);
    // Without the choice the kept ticks are not restored, and the boxes lie below the shortened
    // window.
    if (!choice)
        return;
    for (int i = 0; i < 3; ++i)
        DocCh[i]->setChecked(s.SagaDocChKioku[i] == 1);
}

void PrintSagaForm::printStartEnd(int pages)
{
    Q_UNUSED(pages);
    SharedState& s = SharedState::get();
    // The year is kept at every site, the veterinarians only where the current site itself has the
    // clinic key.
    s.Hand.PrintNendo = NenDoGd->text();
    if (!s.Site.has(ClinicA))
        return;
    for (int i = 0; i < 3; ++i)
        s.SagaDocChKioku[i] = DocCh[i]->isChecked() ? 1 : 0;
}

void PrintSagaForm::optionsTake()
{
    options = {.docCh = {DocCh[0]->isChecked(), DocCh[1]->isChecked(), DocCh[2]->isChecked()}};
}

SindansyoPrintRun::Result PrintSagaForm::body(PrintDevice& device, const SindansyoPrintContext& context,
                                              const PrintJobEntry& entry)
{
    return SindansyoSagaProc::print(device, context, entry, options);
}
