/*
 * Carries out the workbench commands that print, open another window or copy to the clipboard. It
 * keeps no state of its own: each function takes the form and reads its list or grids. Options
 * travel through SharedState's Hand, which is set before a dialog is constructed and read after it
 * has closed. Printing follows one order: open a device, let the print procedure draw on it, then
 * pass it to PrintEndProc.
 */
#include "ui/tallies/SyukeiCommand.h"

#include "core/attorney/IninjyoOitaPrintProc.h"
#include "core/common/DoctorInfoFile.h"
#include "core/common/Ken.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedState.h"
#include "core/tallies/BetuPrintProc.h"
#include "core/tallies/SyukeiListPrintProc.h"

#include "ui/attorney/IninjyoForm.h"
#include "ui/attorney/IninjyoNoukaLines.h"
#include "ui/common/ExcelClipTransfer.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/PrintDeviceSource.h"
#include "ui/common/SyoriTyuGuard.h"
#include "ui/print/common/PrintEndProc.h"
#include "ui/tallies/CheckForm.h"
#include "ui/tallies/OptionForm.h"
#include "ui/tallies/SyukeiForm.h"

namespace {

// The member totals as the grid shows them, below its heading row.
QList<QStringList> betuRows(const FlexGrid& BetuGrid)
{
    QList<QStringList> rows;
    for (int r = 1; r < BetuGrid.rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < BetuGrid.cols(); ++c)
            cells.append(BetuGrid.textMatrix(r, c));
        rows.append(cells);
    }
    return rows;
}

} // namespace

void SyukeiCommand::printList(SyukeiForm& form, int index)
{
    const QString what = index == 12 ? QStringLiteral("抽出された一覧を印刷します。（確認用ですから枠線は印刷しません）")
                                     : QStringLiteral("一覧を印刷します。（確認用ですから枠線は印刷しません）");
    if (!MsgBox::ask(what + QStringLiteral("\nA4白紙をセットしてください。"), QStringLiteral("印刷"), MsgBox::OkCancel))
        return;
    const SyoriTyuGuard guard(&form);
    const std::shared_ptr<PrintDevice> device = PrintDeviceSource::open(index == 12 ? QStringLiteral("抽出一覧")
                                                                                    : QStringLiteral("組合員別合計"));
    if (index == 12) {
        QList<QStringList> rows = form.list().rows;
        // The totals row joins a copy of the rows made for the print, so the form's list stays as
        // it was.
        rows.append(form.list().totals());
        SyukeiListPrintProc::print(*device, rows);
    } else {
        BetuPrintProc::print(*device, betuRows(*form.BetuGrid));
    }
    PrintEndProc(*device);
}

// An empty list leaves three grid rows: two heading rows and the totals row. The first episode is
// in row 2, and column 1 is its district, so an empty district there also counts as nothing
// extracted. With twoRows the answer is no when rows 2 and 3 both lack a district.
bool SyukeiCommand::extracted(const SyukeiForm& form, bool twoRows)
{
    const FlexGrid& g = form.grid();
    bool none = g.rows() == 3 || g.textMatrix(2, 1).isEmpty();
    if (twoRows)
        none = g.rows() == 3 || (g.rows() > 3 && g.textMatrix(2, 1).isEmpty() && g.textMatrix(3, 1).isEmpty());
    if (none)
        MsgBox::show(QStringLiteral("対象が抽出されていません。"), QStringLiteral("確認"));
    return !none;
}

void SyukeiCommand::ininjyo(SyukeiForm& form)
{
    SharedState& s = SharedState::get();
    DoctorInfoFile::load(s.DoctorInfo);
    switch (s.ken) {
    case Ken::Oita: ininjyoOita(form); break;
    case Ken::Tottori: case Ken::Gunma: case Ken::Kagoshima: case Ken::Miyazaki:
        if (extracted(form, true)) {
            // The power-of-attorney window reads this list when it opens and places itself by
            // the workbench's top edge.
            IninjyoForm attorney(form.list().rows, form.geometry().top(), &form);
            ModalHost::exec(attorney);
        }
        break;
    // For these prefectures the command does nothing and shows no message.
    case Ken::Sonota: case Ken::Ibaraki: case Ken::Okinawa: case Ken::Tochigi: case Ken::Mie: case Ken::Aichi:
    case Ken::Saga:
        break;
    }
}

void SyukeiCommand::ininjyoOita(SyukeiForm& form)
{
    if (!extracted(form, false))
        return;
    SharedState& s = SharedState::get();
    // Both values must be in place before OptionForm is constructed, since it reads OptionMode
    // there. Starting PrintSentakuOut at 0 means a value of 1 or 2 afterwards can have come from
    // this dialog's hand-back and not from an earlier one.
    s.Hand.PrintSentakuOut = 0;
    s.Hand.OptionMode = 0;
    {
        OptionForm options(form.list().rows, &form);
        ModalHost::exec(options);
    }
    if (s.Hand.PrintSentakuOut <= 0)
        return;
    IninjyoOitaData data;
    data.rows = form.list().rows;
    // The two lists run in parallel; value(i) gives an empty code where at(i) would assert on a
    // missing one.
    for (qsizetype i = 0; i < s.Hand.OptionSentakuList.size(); ++i)
        data.members.append({s.Hand.OptionSentakuList.at(i), s.Hand.OptionSentakuCode.value(i)});
    data.date = s.Hand.OptionDate;
    data.printName = s.Hand.PrintSentakuOut == 2;
    // The addresses come from the register: one that cannot be read stops the print.
    const std::optional<QStringList> nouka = IninjyoNoukaLines::read();
    if (!nouka)
        return;
    data.addresses = IninjyoOitaPrintProc::addresses(*nouka);
    const SiteProfile kenRow = SiteProfile::kenRow(s.SiteRows, s.ken);
    // The site's own text wins and the prefecture's row fills the gap: a site with an empty
    // ClinicName prints the one from kenRow.
    const auto siteText = [&s, &kenRow](const QString& column) {
        const QString own = s.Site.text(column);
        return own.isEmpty() ? kenRow.text(column) : own;
    };
    data.chairman = siteText(QStringLiteral("ChairmanName"));
    data.clinic = siteText(QStringLiteral("ClinicName"));
    // Taken after the dialog and the reading of the addresses, so it covers the printing alone.
    const SyoriTyuGuard guard(&form);
    const std::shared_ptr<PrintDevice> device = PrintDeviceSource::open(QStringLiteral("委任状"));
    IninjyoOitaPrintProc::print(*device, data);
    PrintEndProc(*device);
}

void SyukeiCommand::yakuhinSyukei(SyukeiForm& form)
{
    SharedState& s = SharedState::get();
    DoctorInfoFile::load(s.DoctorInfo);
    s.Hand.OptionMode = 1;
    OptionForm tally(form.list().rows, &form);
    ModalHost::exec(tally);
}

void SyukeiCommand::jyuhukuCheck(SyukeiForm& form)
{
    if (!form.teisyutuMode()) {
        MsgBox::show(QStringLiteral("重複チェックは「対象月が提出月のカルテを抽出」の場合のみです。"), QStringLiteral("確認"));
        return;
    }
    CheckForm check(form.list().rows, &form);
    ModalHost::exec(check);
}

void SyukeiCommand::transfer(SyukeiForm& form, int index)
{
    if (index == 7)
        ExcelClipTransfer(*form.BetuGrid, 0, form.BetuGrid->cols() - 1);
    else
        ExcelClipTransfer(*form.SyukeiGrid, index == 14 ? 0 : 1, SyukeiList::Teisyutu);
}
