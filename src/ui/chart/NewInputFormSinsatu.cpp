/*
 * Handles mouse input on the examination panels and treatment lines of the chart editor. A panel
 * handler takes its block from Model.Panels by the index j, lets SinsatuEdit refuse or word a
 * question where needed, and changes the model before redrawing from it. Dialogs exchange values
 * through the shared Hand record, whose answer fields are mostly emptied before opening so that a
 * leftover from an earlier dialog is not read as a new answer. A click on a treatment line stores
 * the panel in CurrentSinsatuIndex and, when the category panel opens, the row in bunruiRow; the
 * later button click on that panel works on this pair.
 */
#include "core/chart/NewInputRules.h"
#include "core/chart/SinsatuEdit.h"
#include "core/common/ClipboardText.h"
#include "core/common/DataPath.h"
#include "core/common/Ken.h"
#include "core/common/SharedState.h"
#include "core/common/TourokuCheck.h"
#include "core/common/ValueReader.h"
#include "core/treatment/TiryoRowEdit.h"
#include "core/treatment/TiryoSyusei.h"

#include "ui/chart/NewInputForm.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ScreenFit.h"
#include "ui/common/TwipGeometry.h"
#include "ui/dialogs/DateForm.h"
#include "ui/dialogs/NewDateForm.h"
#include "ui/dialogs/Pict2Form.h"
#include "ui/dialogs/PictForm.h"
#include "ui/dialogs/SyokenForm.h"
#include "ui/dialogs/TantouForm.h"
#include "ui/dialogs/TextInputForm.h"
#include "ui/dialogs/TprForm.h"
#include "ui/dialogs/TuikaForm.h"
#include "ui/treatment/BpointForm.h"
#include "ui/treatment/MiyazakiCodeForm.h"
#include "ui/treatment/NoPointInpForm.h"
#include "ui/treatment/OusinForm.h"
#include "ui/treatment/OusinMiyazaki.h"
#include "ui/treatment/PLForm.h"
#include "ui/treatment/PictMiyazakiForm.h"
#include "ui/treatment/SinryoForm.h"
#include "ui/treatment/TyusyaForm.h"
#include "ui/treatment/TyusyaMiyazaki.h"
#include "ui/treatment/YakujiForm.h"

#include <QApplication>
#include <QListWidget>

namespace {

// The keypad flag is masked off first, so it makes no difference, while Ctrl+Shift still compares
// unequal and gives false.
bool onlyCtrl(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

// Shift, Ctrl or Alt gives false; a press that carries just the keypad flag still counts as
// unmodified.
bool noModifier(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

// ---- Examination panels ----

void NewInputForm::SinsatuDayGd_MouseDown(int j, Qt::MouseButton button)
{
    SinsatuBlock& p = Model.Panels.at(j);
    if (button == Qt::LeftButton) {
        // The refusal comes before the picker, so a panel that may not be dated yet does not open
        // it.
        if (refuse(SinsatuEdit::dayOrder(Model, j)))
            return;
        // The expiry check that follows reads the date parts from Hand, not the returned value, so
        // it has to come after pickDate. It also comes before the assignment: a date past the
        // expiry is reported and the panel keeps its old one.
        const std::optional<QString> date = pickDate(0, p.SinsatuDate);
        const HandOver& h = SharedState::get().Hand;
        if (Model.Set.ManryoShown
            && !NewInputRules::ManryoHikakuProc(Model.Header.ManryoGd, h.NenGappiOut, h.NenGappiYearOut,
                                                h.NenGappiManthOut, h.NenGappiDayOut)) {
            tell(QStringLiteral("掛金期間満了日を過ぎた日付が入力されました。"));
            return;
        }
        // No value from the picker leaves the stored date as it was.
        if (date)
            p.SinsatuDate = *date;
    } else {
        if (refuse(SinsatuEdit::dayClearRefusal(Model, j)))
            return;
        // Clearing the date of panel 0 can take the whole episode with it. An empty text means
        // there is nothing to ask, and the same text decides below whether to save and close at
        // once.
        const QString question = j == 0 ? SinsatuEdit::episodeDeleteQuestion(Model) : QString();
        if (!question.isEmpty() && !ask(question))
            return;
        // The date has to be out of the model before KarteSaveProc runs below. If that save fails,
        // the editor stays open.
        p.SinsatuDate.clear();
        if (!question.isEmpty()) {
            // The episode goes from the chart now, as the question said, and the editor, left
            // with nothing of it, closes.
            if (KarteSaveProc())
                endWindow(QDialog::Accepted);
            return;
        }
    }
    // A date change refreshes the model's grid and the whole form, whereas the time and staff
    // handlers redraw just their own panel.
    Model.KarteGridSetProc();
    hyoji();
}

void NewInputForm::SinsatuTimeGd_MouseDown(int j, Qt::MouseButton button)
{
    SinsatuBlock& p = Model.Panels.at(j);
    // Clearing needs neither the date guard nor a question; the guard applies to entering times.
    if (button != Qt::LeftButton) {
        p.StartTime.clear();
        p.EndTime.clear();
    } else {
        if (refuse(SinsatuEdit::dateGuard(Model, j)))
            return;
        HandOver& h = SharedState::get().Hand;
        h.StartTimeOut.clear();
        h.EndTimeOut.clear();
        ShowSubForm(SubForm::NewDateForm);
        // Start and end are taken over separately. If the dialog gives a start but no end,
        // StartTime changes and the earlier EndTime stays.
        if (!h.StartTimeOut.isEmpty())
            p.StartTime = h.StartTimeOut;
        if (!h.EndTimeOut.isEmpty())
            p.EndTime = h.EndTimeOut;
    }
    InputWaku.at(j)->hyoji(p);
}

void NewInputForm::KyuTitleGd_MouseDown(int j, Qt::MouseButton button)
{
    SinsatuBlock& p = Model.Panels.at(j);
    if (button != Qt::LeftButton) {
        p.KyuTime.clear();
    } else {
        HandOver& h = SharedState::get().Hand;
        // Emptied first so that closing the dialog without a choice keeps the present KyuTime.
        h.KyusinJikanOut.clear();
        ShowSubForm(SubForm::DateForm);
        if (!h.KyusinJikanOut.isEmpty())
            p.KyuTime = h.KyusinJikanOut;
    }
    InputWaku.at(j)->hyoji(p);
}

void NewInputForm::TantouGd_MouseUp(int j, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    SinsatuBlock& p = Model.Panels.at(j);
    // Ctrl is tested before the buttons, so Ctrl with either button copies. Shift or Alt matches
    // no branch and the panel is merely redrawn.
    if (onlyCtrl(modifiers)) {
        SinsatuEdit::copyTantou(Model, j);
    } else if (noModifier(modifiers) && button == Qt::RightButton) {
        p.Tantou = SinsatuBlock::tantouNone();
    } else if (noModifier(modifiers) && button == Qt::LeftButton) {
        HandOver& h = SharedState::get().Hand;
        h.TantouOut.clear();
        ShowSubForm(SubForm::TantouForm);
        if (!h.TantouOut.isEmpty())
            p.Tantou = h.TantouOut;
    }
    InputWaku.at(j)->hyoji(p);
}

void NewInputForm::TPRGd_MouseDown(int j, Qt::MouseButton button)
{
    SinsatuBlock& p = Model.Panels.at(j);
    if (button != Qt::LeftButton) {
        p.Tpr.clear();
    } else {
        if (refuse(SinsatuEdit::dateGuard(Model, j)))
            return;
        HandOver& h = SharedState::get().Hand;
        // The present text goes in and whatever the dialog leaves comes back, so a text emptied in
        // the dialog is stored as empty. This differs from the answer fields, where empty means no
        // choice.
        h.TprText = p.Tpr;
        ShowSubForm(SubForm::TprForm);
        p.Tpr = h.TprText;
    }
    InputWaku.at(j)->hyoji(p);
}

void NewInputForm::TeireiGd_MouseDown(int j, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    SinsatuBlock& p = Model.Panels.at(j);
    if (button != Qt::LeftButton) {
        if (ask(QStringLiteral("現症・経過を削除します。よろしいですか？")))
            p.Gensyo.clear();
        InputWaku.at(j)->hyoji(p);
        return;
    }
    // Holding a modifier key skips the date guard, but the disease name below is required either
    // way.
    if (noModifier(modifiers) && refuse(SinsatuEdit::dateGuard(Model, j)))
        return;
    if (Model.Header.byoName(0).isEmpty()) {
        tell(QStringLiteral("病名を入力してください。"));
        return;
    }
    HandOver& h = SharedState::get().Hand;
    // The category handed to the dialog is worked out from the model, and the dialog edits a copy
    // of Gensyo held in Hand until it returns.
    h.TeireiBunruiIn = SinsatuEdit::teireiBunrui(Model);
    h.TeireiText = p.Gensyo;
    ShowSubForm(SubForm::TextInputForm);
    p.Gensyo = h.TeireiText;
    KarteSaveProc();
}

void NewInputForm::SikyuGd_Click(int j)
{
    if (refuse(SinsatuEdit::dateGuard(Model, j)))
        return;
    HandOver& h = SharedState::get().Hand;
    // The findings travel as one text: syokenText builds it from the panel, and setSyoken puts the
    // edited text back into the model.
    h.SyokenText = SinsatuEdit::syokenText(Model, j);
    ShowSubForm(SubForm::SyokenForm);
    SinsatuEdit::setSyoken(Model, j, h.SyokenText);
    InputWaku.at(j)->hyoji(Model.Panels.at(j));
}

void NewInputForm::SyokenList_Click(int j)
{
    QListWidget* list = InputWaku.at(j)->SyokenList;
    // A list with entries that is lower than 800 twips grows to 1500. Once enlarged it fails the
    // height test, so further clicks do not resize it again.
    if (list->height() < TwipGeometry::px(800) && list->count() > 0)
        list->resize(list->width(), TwipGeometry::px(1500));
    // The enlarged list can reach over its neighbours, so it is raised and then brought wholly
    // into view.
    list->raise();
    ScreenFit::showWhole(list);
    // The click itself selects a row; both the current row and the selection are dropped so that
    // none stays marked.
    list->setCurrentRow(-1);
    list->clearSelection();
}

void NewInputForm::SounyuGd_Click(int j)
{
    if (refuse(SinsatuEdit::dateGuard(Model, j)))
        return;
    HandOver& h = SharedState::get().Hand;
    SinsatuBlock& p = Model.Panels.at(j);
    // Stays without a value when the dialog's answer converts to no entry, and then PictNb keeps
    // what it had.
    std::optional<QString> entry;
    switch (Model.Set.Pict) {
    case PictEntry::Scheme::Numbered:
        h.PictNoOut = 0;
        ShowSubForm(SubForm::PictForm);
        entry = PictEntry::fromPictNo(h.PictNoOut);
        break;
    case PictEntry::Scheme::Pair:
        h.PictMiyazakiOut.clear();
        ShowSubForm(SubForm::PictMiyazakiForm);
        entry = PictEntry::fromMiyazaki(h.PictMiyazakiOut);
        break;
    case PictEntry::Scheme::Annotated:
        // This scheme edits the existing entry: the code is taken from PictNb before the dialog
        // opens, instead of the field being emptied.
        h.Pict2Code = PictEntry::pict2Code(p.PictNb);
        ShowSubForm(SubForm::Pict2Form);
        entry = h.Pict2Code;
        break;
    }
    if (entry)
        p.PictNb = *entry;
    InputWaku.at(j)->hyoji(p);
}

// The right button clears the panel whatever modifiers are held. Ctrl with another button reaches
// insert and delete, and just in variants that have TuikaSakujyo.
void NewInputForm::Label1_MouseDown(int j, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (button == Qt::RightButton)
        clearSinsatu(j);
    else if (onlyCtrl(modifiers) && Model.Set.variant().TuikaSakujyo)
        tuikaSakujyo(j);
}

void NewInputForm::clearSinsatu(int j)
{
    if (refuse(SinsatuEdit::clearRefusal(Model, j)))
        return;
    // Panel 0 may bring two questions, first about losing the episode and then the ordinary one;
    // refusing either leaves the model untouched.
    const QString warning = j == 0 ? SinsatuEdit::episodeDeleteQuestion(Model) : QString();
    if (!warning.isEmpty() && !ask(warning))
        return;
    if (!ask(SinsatuEdit::clearQuestion(j)))
        return;
    // The points are recalculated on the cleared panel before the save. KarteSaveProc stands first
    // in the condition below, so it runs for whichever panel was cleared, and the warning decides
    // just whether the editor closes.
    SinsatuEdit::clear(Model, j);
    Model.TensuKeisanProc();
    // Examination 1 cleared takes the episode from the chart, as the warning said: the editor
    // closes.
    if (KarteSaveProc() && !warning.isEmpty())
        endWindow(QDialog::Accepted);
}

void NewInputForm::tuikaSakujyo(int j)
{
    HandOver& h = SharedState::get().Hand;
    h.TuikaDayIn = j;
    // Preset to 0 so that a dialog closed without a choice falls into the last branch and changes
    // nothing; 1 inserts and 2 deletes.
    h.TuikaOut = 0;
    ShowSubForm(SubForm::TuikaForm);
    QString warning;
    if (h.TuikaOut == 1) {
        if (!ask(SinsatuEdit::insertQuestion(j)))
            return;
        SinsatuEdit::insert(Model, j);
    } else if (h.TuikaOut == 2) {
        // Deleting closes the panels up, so the episode is lost only if panel 1 has no date to
        // follow. With panels 0 and 1 both dated, deleting panel 0 gives no episode warning.
        warning = j == 0 && !Model.dated(1) ? SinsatuEdit::episodeDeleteQuestion(Model) : QString();
        if (!warning.isEmpty() && !ask(warning))
            return;
        if (!ask(SinsatuEdit::deleteQuestion(j)))
            return;
        SinsatuEdit::remove(Model, j);
    } else {
        return;
    }
    // The points are recalculated after either change. The KarteSaveProc call below depends on the
    // episode warning, unlike the one in clearSinsatu.
    TensuKeisanProc();
    // Examination 1 closed up to none: the episode goes from the chart now, as the warning said,
    // and the editor closes.
    const bool dropped = !warning.isEmpty() && KarteSaveProc();
    tell(QStringLiteral("終了"));
    if (dropped)
        endWindow(QDialog::Accepted);
}

void NewInputForm::CopyGd_Click(int k)
{
    // Panel 0 is turned away silently; copying starts from panel 1.
    if (k < 1)
        return;
    if (refuse(SinsatuEdit::dateGuard(Model, k)))
        return;
    if (!ask(SinsatuEdit::copyQuestion(k), QStringLiteral("治療内容コピー")))
        return;
    SinsatuEdit::copyTiryo(Model, k);
    TensuKeisanProc();
}

// ---- Treatment lines ----

int NewInputForm::currentRow() const
{
    // Grid rows count from 1 and Tiryo from 0, so callers index with currentRow() - 1. A row out
    // of range falls back to 1: a bunruiRow of 0 gives row 1 and index 0, not -1.
    return bunruiRow >= 1 && bunruiRow <= SinsatuBlock::TiryoCount ? bunruiRow : 1;
}

void NewInputForm::TiryoGrid_Click(int j, int row, int col)
{
    // Set before the guard, together with the loop that takes the highlight off the grids of all
    // panels, so a refused click leaves no line marked.
    CurrentSinsatuIndex = j;
    for (SinsatuWaku* waku : InputWaku) {
        waku->TiryoGrid->clearSelection();
        waku->TiryoGrid->setHighLight(FlexGrid::HighLightNever);
    }
    if (refuse(SinsatuEdit::dateGuard(Model, j)))
        return;
    FlexGrid* grid = InputWaku.at(j)->TiryoGrid;
    grid->setHighLight(FlexGrid::HighLightAlways);
    grid->select(row, 0, row, TiryoLine::ColumnCount);
    // The same column can call for different entry methods depending on ken, so the choice is left
    // to TiryoSyusei.
    switch (TiryoSyusei::click(Model.Set.ken, col)) {
    case TiryoSyusei::Click::Manual: manualValue(j, row, col); break;
    case TiryoSyusei::Click::Code: codeEntry(j, row); break;
    case TiryoSyusei::Click::Panel: showBunruiPict(j, row); break;
    }
    // codeEntry changes a line without recalculating, so this variant brings the points up to date
    // here.
    if (Model.Set.variant().Miyazaki)
        TensuKeisanProc();
}

// The panel acts on the row clicked, and takes the keys while it is open: a key meant for it
// would otherwise move the grid's current row underneath.
void NewInputForm::showBunruiPict(int j, int row)
{
    // Kept after this method returns, because the panel's buttons read it through currentRow().
    bunruiRow = row;
    const SinsatuWaku* waku = InputWaku.at(j);
    const FlexGrid* grid = waku->TiryoGrid;
    // The grid's position is relative to its own panel, so the panel's offset is added to get the
    // place for BunruiPict, just right of the first two columns.
    const int left = grid->x() + waku->x() + grid->columnWidth(0) + grid->columnWidth(1);
    BunruiPict->move(left, grid->y() + waku->y() - TwipGeometry::px(550));
    BunruiPict->raise();
    BunruiPict->show();
    ScreenFit::showWhole(BunruiPict);
    BunruiPict->setFocus();
}

void NewInputForm::manualValue(int j, int row, int col)
{
    FlexGrid* grid = InputWaku.at(j)->TiryoGrid;
    // A line with an empty first column has no entry to put a value on.
    if (grid->textMatrix(row, 0).isEmpty())
        return;
    HandOver& h = SharedState::get().Hand;
    TiryoLine& line = Model.Panels.at(j).Tiryo.at(row - 1);
    h.BpointIn = line.text(col);
    h.BpointOut.clear();
    ShowSubForm(SubForm::BpointForm);
    QApplication::processEvents();
    // An empty answer means the dialog gave no value, and the line stays as it is.
    if (h.BpointOut.isEmpty())
        return;
    QString message;
    // The entered text is checked before it reaches the line; if it is not accepted, message holds
    // the reason to show.
    const std::optional<QString> value = TiryoSyusei::bpointValue(h.BpointOut, &message);
    if (!value) {
        tell(message);
        return;
    }
    line.setText(col, *value);
    TensuKeisanProc();
}

void NewInputForm::codeEntry(int j, int row)
{
    HandOver& h = SharedState::get().Hand;
    h.TyusyaOut = {};
    ShowSubForm(SubForm::MiyazakiCodeForm);
    TiryoLine& line = Model.Panels.at(j).Tiryo.at(row - 1);
    // The new line is built from the old one and the code chosen. If no line results, the old one
    // remains.
    if (const std::optional<TiryoLine> coded = TiryoLine::miyazakiCode(line, h.TyusyaOut.miyazaki))
        line = *coded;
}

void NewInputForm::BunruiGd_Click(int index)
{
    // Buttons 9 to 14 work on existing rows, and rowCommand hides the panel itself, so declining
    // its question leaves the panel open. Button 15 just closes, and the others enter a line and
    // then close even if their dialog chose nothing.
    if (index >= 9 && index <= 14) {
        rowCommand(index);
        return;
    }
    if (index != 15)
        categoryEntry(index);
    BunruiPict->hide();
    hyoji();
}

bool NewInputForm::setLine(const TiryoLine& line)
{
    // Relies on TiryoGrid_Click having set the panel index and on bunruiRow for the row.
    Model.Panels.at(CurrentSinsatuIndex).Tiryo.at(currentRow() - 1) = line;
    return true;
}

TiryoLine NewInputForm::ousinLine()
{
    const SharedState& s = SharedState::get();
    return TiryoLine::ousin(s.Hand.OusinOut, TiryoLine::takukaraText(s.ken, s.Site, s.TakukaraOut));
}

TiryoLine NewInputForm::tyusyaLine()
{
    SharedState& s = SharedState::get();
    // Both flags stay false unless the variant has VetTyusya.
    bool plainIv = false;
    bool withJoken = false;
    if (NewInputVariant::of(s.ken).VetTyusya) {
        // Read again on each such entry, so a changed file counts at once. The first line is the
        // name and the second the code; a missing line gives an empty string.
        const QStringList doctor = ValueReader::readFile(DataPath::file(QStringLiteral("set\\Doctorname.ini")));
        s.DoctorInfo.DoctorName = doctor.value(0);
        s.DoctorInfo.DoctorCode = doctor.value(1);
        // The lookup uses the name just read, so it has to follow the update of DoctorInfo, which
        // stays changed for later users of the shared state.
        const SiteProfile vet = SiteProfile::lookup(s.SiteRows, Ken::Tottori, s.SiteKey, s.DoctorInfo.DoctorName);
        plainIv = vet.has(QStringLiteral("SiteTottoriVetF"));
        withJoken = vet.has(QStringLiteral("SiteTottoriVetD"));
    }
    return TiryoLine::tyusya(s.Hand.TyusyaOut, s.ken, plainIv, withJoken);
}

void NewInputForm::categoryEntry(int index)
{
    SharedState& s = SharedState::get();
    HandOver& h = s.Hand;
    const bool miyazaki = NewInputVariant::of(s.ken).Miyazaki;
    const QString caption = BunruiGd->at(index)->text();
    // Copied before the dialog opens, because the PL test and no-point entries build their new
    // line from the present one.
    const TiryoLine old = Model.Panels.at(CurrentSinsatuIndex).Tiryo.at(currentRow() - 1);
    std::optional<TiryoLine> line;
    bool saves = true;
    if (index == 0) {
        h.OusinOut = {};
        ShowSubForm(miyazaki ? SubForm::OusinMiyazaki : SubForm::OusinForm);
        if (h.OusinOut.chosen())
            line = miyazaki ? TiryoLine::miyazakiOusin(h.OusinOut) : ousinLine();
    } else if (index == 17 || index == 18) {
        // These two entries skip both the save and the recalculation at the end.
        saves = false;
        // A reference to the answer field in use lets one piece of code empty it, open the dialog
        // and read it for both buttons.
        QString& out = index == 17 ? h.PLTestOut : h.NoPointOut;
        if (index == 17)
            h.PLTestIn.clear();
        out.clear();
        ShowSubForm(index == 17 ? SubForm::PLForm : SubForm::NoPointInpForm);
        if (!out.isEmpty())
            line = index == 17 ? TiryoLine::plTest(old, out) : TiryoLine::tensuGai(old, out);
    } else if (miyazaki) {
        if (index >= 3)
            h.SinryoBunruiIn = caption;
        // Buttons 1 and 2 become modes 0 and 1, while a higher index passes unchanged: button 5
        // gives mode 5.
        h.TyusyaMiyazakiMode = index == 1 ? 0 : index == 2 ? 1 : index;
        h.TyusyaOut = {};
        ShowSubForm(SubForm::TyusyaMiyazaki);
        const MiyazakiKekka& out = h.TyusyaOut.miyazaki;
        // Buttons 1 and 2 need a drug code in the answer and the higher ones a treatment code;
        // without it no line is made.
        if (index <= 2 && !out.yakuhinCode.isEmpty())
            line = TiryoLine::miyazakiTyusya(out);
        else if (index > 2 && !out.sinryoCode.isEmpty())
            line = TiryoLine::miyazakiSinryo(out, caption);
    } else if (index == 1) {
        h.TyusyaOut = {};
        ShowSubForm(SubForm::TyusyaForm);
        if (h.TyusyaOut.yakuhin.chosen())
            line = tyusyaLine();
    } else if (index == 2) {
        h.YakujiOut = {};
        ShowSubForm(SubForm::YakujiForm);
        if (h.YakujiOut.yakuhin.chosen())
            line = TiryoLine::yakuji(h.YakujiOut);
    } else {
        // The button's caption serves as the category, both for the dialog and for the line built
        // from its answer.
        h.SinryoBunruiIn = caption;
        h.SinryoOut = {};
        ShowSubForm(SubForm::SinryoForm);
        if (h.SinryoOut.chosen())
            line = TiryoLine::sinryo(h.SinryoOut, caption, s.ken);
    }
    // Nothing chosen: the row keeps its content, and there is no save.
    if (!line)
        return;
    setLine(*line);
    if (saves) {
        KarteSaveProc();
        Model.TensuKeisanProc();
    }
}

void NewInputForm::rowCommand(int index)
{
    TiryoRowEdit::Rows& rows = Model.Panels.at(CurrentSinsatuIndex).Tiryo;
    FlexGrid* grid = InputWaku.at(CurrentSinsatuIndex)->TiryoGrid;
    // Passed to TiryoRowEdit as a row counted from 1, without the subtraction used when indexing
    // Tiryo directly.
    const int r = currentRow();
    const auto highlightOff = [grid] {
        grid->clearSelection();
        grid->setHighLight(FlexGrid::HighLightNever);
    };
    // A case that returns leaves the panel open, as after a declined question; one that breaks
    // goes on to hide it and redraw.
    switch (index) {
    case 9:
        if (!ask(QStringLiteral("選択行を削除します。")))
            return;
        TiryoRowEdit::deleteRow(rows, r);
        highlightOff();
        KarteSaveProc();
        Model.TensuKeisanProc();
        break;
    case 10:
        if (!ask(QStringLiteral("選択位置に空白行を挿入します")))
            return;
        // Inserting pushes the lower rows down, so a filled last row would be lost. The insertion
        // is refused instead.
        if (!TiryoRowEdit::insertRow(rows, r)) {
            tell(QStringLiteral("最下段が入力されていますので、挿入できません。"));
            return;
        }
        highlightOff();
        break;
    case 11:
        if (!ask(QStringLiteral("空白行がある場合、上に詰めます。")))
            return;
        TiryoRowEdit::closeUp(rows);
        highlightOff();
        break;
    case 12:
        if (!ask(QStringLiteral("この日の診療内容を全て削除します。よろしいですか？")))
            return;
        TiryoRowEdit::clear(rows);
        Model.TensuKeisanProc();
        KarteSaveProc();
        break;
    case 13:
        ClipboardText::set(TiryoRowEdit::clipText(rows, r));
        break;
    case 14:
        TiryoRowEdit::paste(rows, r, ClipboardText::get());
        break;
    default:
        return;
    }
    BunruiPict->hide();
    hyoji();
}
