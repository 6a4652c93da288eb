/*
 * Turns the command buttons of the main window into actions: a change of state, the opening of
 * another window, or a short workflow. The workflows exchange results with the modal windows
 * through SharedState: they read fields of its Hand once the window has closed, so the order of
 * setting, showing and reading matters. ShowSubForm is the common way to a window, and its callers
 * count on it to return only after that window is done. The search works on the rows the grid
 * shows at the moment, while the class filter starts from the full list in KotaiSubGrid.
 */
#include "core/common/SharedState.h"
#include "core/shell/KotaiList.h"
#include "core/shell/MainVariant.h"

#include "ui/backup/BackUpForm.h"
#include "ui/backup/ExportForm.h"
#include "ui/backup/InportForm.h"
#include "ui/chart/BunruiForm.h"
#include "ui/chart/KarteNaosiProc.h"
#include "ui/chart/NewInputForm.h"
#include "ui/chart/NewKarteForm.h"
#include "ui/codetables/MiyazakiYakkaForm.h"
#include "ui/codetables/YakkaTourokuForm.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/notices/TuchiboForm.h"
#include "ui/postmortem/KenanForm.h"
#include "ui/records/SinryoKirokuForm.h"
#include "ui/registers/MasterForm.h"
#include "ui/shell/LastBunbenForm.h"
#include "ui/shell/MainForm.h"
#include "ui/tallies/SyukeiForm.h"
#include "ui/treatmentbook/IbaragiForm.h"
#include "ui/treatmentbook/IbaragiSyukeiForm.h"

#include <QCheckBox>

// ---- Menu ----

void MainForm::CmdGd_Click(int index)
{
    switch (index) {
    case 0: newExamination(); break;
    case 1: setState(State::List); break;
    case 2: exitProgram(); break;
    case 3: ShowSubForm(SubForm::SyukeiForm); break;
    case 4: ShowSubForm(SubForm::MasterForm); break;
    case 5: ShowSubForm(SubForm::TuchiboForm); break;
    case 6: chartInput(); break;
    case 7: setState(State::Menu); break;
    case 8: ShowSubForm(SubForm::BackUpForm); break;
    case 9: newChart(); break;
    case 12: ShowSubForm(SubForm::IbaragiForm); break;
    case 13: searchKotai(); break;
    case 14: ShowSubForm(SubForm::MiyazakiYakkaForm); break;
    case 15: filterBunrui(); break;
    case 17: ShowSubForm(SubForm::InportForm); break;
    case 18: ShowSubForm(SubForm::ExportForm); break;
    case 19: ShowSubForm(SubForm::IbaragiSyukeiForm); break;
    case 20:
        // The button has an effect only when the variant chosen by the current ken has this menu
        // switched on; otherwise the click is ignored.
        if (MainVariant::of(SharedState::get().ken).SinryoKirokuMenu)
            ShowSubForm(SubForm::SinryoKirokuForm);
        break;
    case 21: ShowSubForm(SubForm::LastBunbenForm); break;
    default: break;  // 10, 11 and 16 have no action
    }
}

void MainForm::ShowSubForm(SubForm form)
{
    // The signal goes out before the window is created, because the modal call below does not
    // return until the window has closed.
    emit subFormOpening(form);
    switch (form) {
    case SubForm::LastBunbenForm: ModalHost::show<::LastBunbenForm>(this); break;
    case SubForm::YakkaTourokuForm: ModalHost::show<::YakkaTourokuForm>(this); break;
    case SubForm::MiyazakiYakkaForm: ModalHost::show<::MiyazakiYakkaForm>(this); break;
    case SubForm::MasterForm: ModalHost::show<::MasterForm>(this); break;
    case SubForm::NewKarteForm: ModalHost::show<::NewKarteForm>(this); break;
    case SubForm::BunruiForm: ModalHost::show<::BunruiForm>(this); break;
    case SubForm::NewInputForm: ::NewInputForm::showModal(this); break;
    case SubForm::TuchiboForm: ModalHost::show<::TuchiboForm>(this); break;
    case SubForm::KenanForm: ::KenanForm::open(this); break;
    case SubForm::IbaragiForm: ::IbaragiForm::open(this); break;
    case SubForm::IbaragiSyukeiForm: ModalHost::show<::IbaragiSyukeiForm>(this); break;
    case SubForm::SinryoKirokuForm: ModalHost::show<::SinryoKirokuForm>(this); break;
    case SubForm::SyukeiForm: ModalHost::show<::SyukeiForm>(this); break;
    case SubForm::BackUpForm: ModalHost::show<::BackUpForm>(this); break;
    case SubForm::InportForm: ModalHost::show<::InportForm>(this); break;
    case SubForm::ExportForm: ModalHost::show<::ExportForm>(this); break;
    // The windows of the other subsystems are opened here, one line each, as they are built.
    default: break;
    }
}

void MainForm::CmdGd_MouseUp(int index, Qt::KeyboardModifiers modifiers)
{
    // The keypad flag is masked out first, so Ctrl together with a keypad modifier still counts,
    // while Ctrl with Shift does not. Index 16 has no action in CmdGd_Click, so releasing it with
    // Ctrl held does only this.
    if (index == 16 && (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier)
        showYakkaTouroku();
}

void MainForm::MainTitleGd_MouseUp(int index, Qt::KeyboardModifiers modifiers)
{
    Q_UNUSED(index);
    if ((modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier)
        showYakkaTouroku();
}

void MainForm::showYakkaTouroku()
{
    ShowSubForm(SubForm::YakkaTourokuForm);
    // The code tables are loaded again after the window closes, whatever was done in it, so the
    // shared tables do not stay behind an edit.
    CodeTableLoadProc();
}

void MainForm::newExamination()
{
    SharedState& s = SharedState::get();
    using Naosi = KarteNaosiProc::Result;
    // The check box picks the other route: KenanForm opens at once, and neither the chart repair
    // nor the class choice runs.
    if (KenanCh->isChecked()) {
        ShowSubForm(SubForm::KenanForm);
    } else if (const Naosi naosi = KarteNaosiProc::run(s.kartePath(s.CurrentKarteFile));
               naosi == Naosi::NotOffered || naosi == Naosi::Mended) {
        // A chart whose episodes are damaged takes the new episode once it is mended.
        s.Hand.BunruiOut = 2;
        ShowSubForm(SubForm::BunruiForm);
        // BunruiOut was preset to 2, so a window closed without changing it counts as no choice,
        // and the input window is not opened.
        if (s.Hand.BunruiOut != 2) {
            s.KarteOpenMode = 0;
            s.Hand.KarteHinagataMode = 0;
            ShowSubForm(SubForm::NewInputForm);
        }
    }
    // Each route ends here, including a cancelled choice and a repair result that stops the new
    // episode.
    setState(State::List);
}

void MainForm::exitProgram()
{
    if (MsgBox::ask(QStringLiteral("終了してよろしいですか？"), QStringLiteral("確認"), MsgBox::OkCancel,
                    MsgBox::Question))
        close();
}

void MainForm::chartInput()
{
    InfoGd->show();
    // Paints the label immediately; a plain show() would wait for the event loop, which does not
    // run again until the listing work gives up control.
    InfoGd->repaint();
    const bool listed = NoukaYobidasiProc(0);
    InfoGd->hide();
    // Without a chosen farmer there is no list to show, so the window goes back to the menu.
    setState(listed ? State::List : State::Menu);
}

void MainForm::newChart()
{
    SharedState& s = SharedState::get();
    const QString farmer = NameHyojiGd[0]->text();
    // A lone "-" stands for no farmer just as an empty label does.
    if (farmer.isEmpty() || farmer == QStringLiteral("-")) {
        MsgBox::show(QStringLiteral("[地域・氏名・番号]が選択されていません。"), QStringLiteral("確認"));
        return;
    }
    // Cleared before the window opens, so a 1 left by an earlier new chart cannot pass the test
    // after it closes.
    s.Hand.NewKarteOut = 0;
    s.Hand.CopyMode = 0;
    ShowSubForm(SubForm::NewKarteForm);
    repaint();
    if (s.Hand.NewKarteOut != 1)
        return;
    // Refreshed before the next test, so the shared file list is up to date even when no episode
    // input follows.
    s.refreshKarteFileList();
    if (s.Hand.BunruiOut == 2)
        return;
    s.KarteOpenMode = 0;
    s.Hand.KarteHinagataMode = 0;
    ShowSubForm(SubForm::NewInputForm);
    // Mode 1 lists the same farmer's animals again without asking for a farmer.
    NoukaYobidasiProc(1);
}

void MainForm::searchKotai()
{
    const SharedState& s = SharedState::get();
    const QString text = KensakuTx->text().trimmed();
    if (text.isEmpty())
        return;
    QList<QStringList> rows;
    // Row 0 holds the headings, so grid row r becomes entry r - 1 of the list. Rows removed by the
    // class filter are not in the grid and cannot be found.
    for (int r = 1; r < KotaiGrid->rows(); ++r) {
        QStringList row;
        for (int c = 0; c < KotaiList::colCount; ++c)
            row.append(KotaiGrid->textMatrix(r, c));
        rows.append(row);
    }
    const int found = KotaiList::findRow(rows, s.ken, text);
    if (found < 0) {
        MsgBox::show(KotaiList::notFoundMessage(s.ken), QStringLiteral("確認"));
        return;
    }
    // Adding 1 turns the list position back into a grid row: a match at entry 4 came from grid row
    // 5.
    showRireki(found + 1, rows.at(found).value(1) + QStringLiteral("  ") + text, false);
}

void MainForm::filterBunrui()
{
    const QString letter = BunruiTx->text();
    const QString refusal = KotaiList::bunruiCheck(letter);
    if (!refusal.isEmpty()) {
        MsgBox::show(refusal, QStringLiteral("確認"));
        return;
    }
    KensakuTx->clear();
    KotaiGrid->hide();
    KotaiGrid->clearCells();
    KotaiGrid->show();
    int next = 1;
    // Reading the full list rather than the grid lets a second filter start afresh instead of
    // narrowing the first result.
    for (const QStringList& row : std::as_const(KotaiSubGrid)) {
        // The first row with an empty column 1 ends the list; rows after it are not looked at.
        if (row.value(1).isEmpty())
            break;
        if (!KotaiList::bunruiMatches(row.value(3), letter))
            continue;
        // Column 0 is not copied. Since next moves on only after a match, matches close up:
        // entries 0 and 3 land in grid rows 1 and 2.
        for (int c = 1; c < KotaiList::colCount; ++c)
            KotaiGrid->setTextMatrix(next, c, row.value(c));
        ++next;
    }
}
