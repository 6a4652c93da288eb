/*
 * Lists the tally workbench, notices, treatment records, post-mortem and treatment-book windows
 * for the fit check. The workbench entries first extract a year of episodes, then either show the
 * workbench itself or run a command whose dialog is checked instead. Windows with a static open()
 * go through FitOpen::modal, since the form is created inside that call and has to be caught while
 * it is open. Other entries build the form directly, some with text typed in or an extraction run
 * first.
 */
#include "FitWindows.h"

#include "core/common/SharedState.h"
#include "core/treatmentbook/TiryoboBook.h"

#include "ui/attorney/PrintMiyazakiIninnjyoForm.h"
#include "ui/common/FlexGrid.h"
#include "ui/notices/TuchiPrintForm.h"
#include "ui/notices/TuchiboForm.h"
#include "ui/postmortem/KenanForm.h"
#include "ui/postmortem/KenanKouhoForm.h"
#include "ui/records/SinryoKirokuForm.h"
#include "ui/tallies/SyukeiForm.h"
#include "ui/treatmentbook/IbaragiBunbenForm.h"
#include "ui/treatmentbook/IbaragiForm.h"
#include "ui/treatmentbook/IbaragiInfoForm.h"
#include "ui/treatmentbook/IbaragiPrintForm.h"
#include "ui/treatmentbook/IbaragiSyochiForm.h"
#include "ui/treatmentbook/IbaragiSyukeiForm.h"
#include "ui/treatmentbook/IbaragiTForm.h"
#include "ui/treatmentbook/IbaragiTaneForm.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

namespace {

using namespace FitInfo;

// The workbench's episodes of every month of the data year extracted (by submission month where
// asked).
void extractYear(SyukeiForm& form, bool bySubmission)
{
    // The choice between submission month and the other basis is made first, so that the two
    // clicks after it run with it in force.
    form.SyoriOp[bySubmission ? 1 : 0]->setChecked(true);
    form.ComandGd_Click(0);
    form.SentakuGd_Click(12);
}

// The workbench with the year extracted, then a command of it run.
FitWindow::Opener workbench(int command = -1, bool bySubmission = false)
{
    // The default of -1 leaves the workbench as extracted; since 0 is itself a command, the test
    // below is for zero and up. workbench(5) extracts the year and then runs command 5 for the
    // member totals.
    return [command, bySubmission](const FitWindow::Check& check) {
        SyukeiForm form;
        extractYear(form, bySubmission);
        if (command >= 0)
            form.ComandGd_Click(command);
        check(&form);
    };
}

// A dialog that a command of the extracted workbench opens.
FitWindow::Opener fromWorkbench(const QString& dialog, int command, bool bySubmission = false)
{
    return [dialog, command, bySubmission](const FitWindow::Check& check) {
        SyukeiForm form;
        // Done before modal() is set up, so that only the command itself runs under its handling
        // of dialogs.
        extractYear(form, bySubmission);
        // modal() returns an opener, which is called at once with check. That is why form may be
        // captured by reference: it outlives the whole statement. The check receives the dialog,
        // not the workbench. Which dialog a command opens depends on the installation: 9 is
        // expected to open OptionForm on 大分県 OITAA but IninjyoForm on 鳥取県, so the class name has
        // to fit the entry's info.
        FitOpen::modal(dialog, [&form, command] { form.ComandGd_Click(command); })(check);
    };
}

// The treatment records with the longest period and submission month a person types: a
// two-digit year, months and days of two digits, a submission month with its year.
FitWindow::Opener recordsPeriodTyped()
{
    return [](const FitWindow::Check& check) {
        SinryoKirokuForm form;
        form.NenTx->setText(QStringLiteral("12"));
        // Filled in by index, so DateTx[0] gets 12, DateTx[1] 31, DateTx[2] 12 and DateTx[3] 28.
        // The values are picked for having two digits each, to take up the most room in the boxes.
        const QStringList period{QStringLiteral("12"), QStringLiteral("31"), QStringLiteral("12"), QStringLiteral("28")};
        for (int i = 0; i < 4; ++i)
            form.DateTx[i]->setText(period.at(i));
        form.TenkiOp[2]->setChecked(true);
        form.TeisyutuTx->setText(QStringLiteral("22.12"));
        // Focus is set after all the texts are in. As the form is not shown yet, Qt gives the box
        // the focus once the window becomes active.
        form.NenTx->setFocus();
        // Moves the cursor behind the last digit without selecting, so the box is checked with its
        // text scrolled to the end.
        form.NenTx->end(false);
        check(&form);
    };
}

// The submission extraction as a person leaves it: the sample's April extracted into its grid.
FitWindow::Opener syukeiExtracted()
{
    return [](const FitWindow::Check& check) {
        IbaragiSyukeiForm form;
        // Year 7 and month 4 have to be in the boxes before the command below extracts by them.
        form.inpTx.at(0)->setText(QStringLiteral("7"));
        form.inpTx.at(1)->setText(QStringLiteral("4"));
        form.CmdGd_Click(IbaragiSyukeiForm::Zen);
        // A single row means that the extraction found nothing. QVERIFY2 then returns from this
        // lambda and check is not called, so an empty grid cannot pass for the extracted layout.
        QVERIFY2(form.SyukeiGrid->rows() > 1, "nothing extracted");
        check(&form);
    };
}

} // namespace

QList<FitWindow> fitWindowsTallies()
{
    // Entries with their own site rows repeat the key in both places, as in "茨城県,CL" with
    // "CL,茨城県,SiteIbarakiClinic". Where just the opener differs, as with the typed period of
    // SinryoKirokuForm, the installation stays the same.
    return {
        {"SyukeiForm 鳥取県", Tottori, {}, workbench()},
        {"SyukeiForm 鳥取県 member totals", Tottori, {}, workbench(5)},
        {"SyukeiForm 宮崎県", "宮崎県,0", {}, workbench()},
        {"SyukeiForm 茨城県 SiteIbarakiClinic", "茨城県,CL", {"CL,茨城県,SiteIbarakiClinic"}, workbench()},
        {"CheckForm 茨城県 SiteIbarakiClinic", "茨城県,CL", {"CL,茨城県,SiteIbarakiClinic"},
         fromWorkbench("CheckForm", 11, true)},
        {"OptionForm drug tally", Tottori, {}, fromWorkbench("OptionForm", 10)},
        {"OptionForm 大分県 power of attorney", "大分県,OITAA", {}, fromWorkbench("OptionForm", 9)},
        {"IninjyoForm 鳥取県", Tottori, {}, fromWorkbench("IninjyoForm", 9)},
        {"IninjyoForm 群馬県", "群馬県,0", {}, fromWorkbench("IninjyoForm", 9)},
        {"IninjyoForm 鹿児島県", "鹿児島県,KGDIST", {}, fromWorkbench("IninjyoForm", 9)},
        {"IninjyoForm 宮崎県", "宮崎県,0", {}, fromWorkbench("IninjyoForm", 9)},
        {"PrintMiyazakiIninnjyoForm 宮崎県", "宮崎県,0", {}, FitOpen::built<PrintMiyazakiIninnjyoForm>()},
        {"TuchiboForm 鹿児島県", "鹿児島県,KAGO", {}, FitOpen::built<TuchiboForm>()},
        {"TuchiboForm 群馬県", "群馬県,GM", {"GM,群馬県,ShowTuchibo"}, FitOpen::built<TuchiboForm>()},
        {"TuchiboForm 沖縄県", "沖縄県,OK", {"OK,沖縄県,ShowTuchibo"}, FitOpen::built<TuchiboForm>()},
        {"TuchiPrintForm 鹿児島県", "鹿児島県,KAGO", {}, FitOpen::built<TuchiPrintForm>()},
        {"TuchiPrintForm 群馬県", "群馬県,GM", {"GM,群馬県,ShowTuchibo"}, FitOpen::built<TuchiPrintForm>()},
        {"SinryoKirokuForm 鳥取県", Tottori, {}, FitOpen::built<SinryoKirokuForm>()},
        {"SinryoKirokuForm 鳥取県 period typed", Tottori, {}, recordsPeriodTyped()},
        {"SinryoKirokuForm 茨城県", IbarakiFarm, {}, FitOpen::built<SinryoKirokuForm>()},
        {"SinryoKirokuForm 三重県", "三重県,0", {}, FitOpen::built<SinryoKirokuForm>()},
        {"SinryoKirokuForm 群馬県", "群馬県,0", {}, FitOpen::built<SinryoKirokuForm>()},
        {"KenanForm", Tottori, {}, FitOpen::modal("KenanForm", [] { KenanForm::open(nullptr); })},
        {"KenanKouhoForm", Tottori, {}, FitOpen::built<KenanKouhoForm>()},
        {"IbaragiForm 茨城県 IBF1A", IbarakiFarm, {}, FitOpen::modal("IbaragiForm", [] { IbaragiForm::open(nullptr); })},
        {"IbaragiForm 茨城県 HideInport", "茨城県,HI", {"HI,茨城県,SiteIbarakiFarm2A,FarmType,HideInport"},
         FitOpen::modal("IbaragiForm", [] { IbaragiForm::open(nullptr); })},
        {"IbaragiPrintForm 茨城県 IBF1A", IbarakiFarm, {}, [](const FitWindow::Check& check) {
             // built() can only default-construct a form, and this one takes a treatment book, so
             // the opener is written out here with a fresh book.
             IbaragiPrintForm form(TiryoboBook::fresh());
             check(&form);
         }},
        {"IbaragiInfoForm", IbarakiFarm, {}, FitOpen::built<IbaragiInfoForm>()},
        {"IbaragiTForm", IbarakiFarm, {}, FitOpen::built<IbaragiTForm>()},
        {"IbaragiSyukeiForm", IbarakiFarm, {}, FitOpen::built<IbaragiSyukeiForm>()},
        {"IbaragiSyukeiForm extracted", IbarakiFarm, {}, syukeiExtracted()},
        {"IbaragiSyochiForm", IbarakiFarm, {}, FitOpen::built<IbaragiSyochiForm>()},
        {"IbaragiBunbenForm", IbarakiFarm, {}, FitOpen::built<IbaragiBunbenForm>()},
        {"IbaragiTaneForm", IbarakiFarm, {}, FitOpen::built<IbaragiTaneForm>()},
    };
}
