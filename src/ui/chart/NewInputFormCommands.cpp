/*
 * Runs the header row's commands and the clicks on the disease-name grid and the two clickable
 * headings. CmdGd_MouseDown picks a handler by index; handlers that need an answer fill the shared
 * HandOver, run a dialog through ShowSubForm and copy the result into Model.Header. Where an
 * output field is cleared before the dialog, finding it empty afterwards means no answer, so the
 * clearing must come first. The handlers change the model, and hyoji() then brings the controls
 * into line with it.
 */
#include "core/chart/NewInputRules.h"
#include "core/common/SharedState.h"

#include "ui/chart/KaiInputForm.h"
#include "ui/chart/NewInputForm.h"
#include "ui/common/FlexGrid.h"
#include "ui/dialogs/ByoNameForm.h"
#include "ui/dialogs/GeninForm.h"
#include "ui/dialogs/NenGappiForm.h"
#include "ui/dialogs/RinkokuForm.h"
#include "ui/dialogs/TenkiForm.h"
#include "ui/treatment/TensuForm.h"
#include "ui/treatment/TottoriTikushuForm.h"

// ---- Header commands ----

void NewInputForm::CmdGd_MouseDown(int index, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // Cases that break reach the redraw below. 0 and 12 return instead because the window may
    // already have ended, and an unknown index has changed nothing.
    switch (index) {
    case 0: closeCommand(); return;
    case 1: hatubyoDate(button, modifiers); break;
    case 2: tenki(); break;
    case 3:
    case 4: bunbenDate(index, button); break;
    case 5: printCommand(); break;
    case 6:
    case 7: textCommand(index); break;
    case 8: hinagataYomikomi(false); break;
    case 9:
    case 14: hinagataTouroku(); break;
    case 10: tensu(); break;
    case 11: duplicate(); break;
    case 12: endWindow(QDialog::Accepted); return;
    case 13: hinagataYomikomi(true); break;
    case 15: newHinagata(); break;
    case 16: InfoPict->show(); break;
    case 17: InfoPict->hide(); break;
    case 18:
    case 19:
    case 20:
    case 21: byoName2Date(index, button); break;
    case 22: kaiInput(button); break;
    case 23: hinagataYakkaKousin(); break;
    case 24: yakkaKousin(); break;
    default: return;
    }
    hyoji();
}

std::optional<QString> NewInputForm::pickDate(int mode, const QString& shown)
{
    HandOver& h = SharedState::get().Hand;
    h.NenGappiMode = mode;
    h.NenGappiBirthMode = 0;
    h.NenGappiIn = shown;
    // The date parts are shared with the outcome dialog, so a value left from an earlier dialog
    // would otherwise pass for a date picked now.
    for (QString* out : {&h.NenGappiOut, &h.NenGappiYearOut, &h.NenGappiManthOut, &h.NenGappiDayOut})
        out->clear();
    ShowSubForm(SubForm::NenGappiForm);
    return NewInputRules::pickedDate(h.NenGappiYearOut, h.NenGappiManthOut, h.NenGappiDayOut);
}

// A plain left click opens the picker, Ctrl with the left button copies SyosinDate, and any other
// button clears the date. A picker closed without a date leaves the field as it was.
void NewInputForm::hatubyoDate(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    KarteNameRecord& name = Model.Header.Name;
    if (button != Qt::LeftButton) {
        name.HatubyoDate.clear();
    } else if (modifiers & Qt::ControlModifier) {
        name.HatubyoDate = name.SyosinDate;
    } else if (const std::optional<QString> date = pickDate(0, name.HatubyoDate)) {
        name.HatubyoDate = *date;
    }
}

void NewInputForm::tenki()
{
    HandOver& h = SharedState::get().Hand;
    for (QString* out : {&h.TenkiOut, &h.ChuusiOut, &h.TeisyutuTukiOut, &h.NenGappiYearOut, &h.NenGappiManthOut,
                         &h.NenGappiDayOut})
        out->clear();
    KarteNameRecord& name = Model.Header.Name;
    h.TenkiIn = name.Tenki;
    h.TenkiDateIn = name.TenkiDate;
    h.TeisyutuTukiIn = name.TeisyutuTuki;
    ShowSubForm(SubForm::TenkiForm);
    // "閉る" hands back neither a date nor a submission month: the episode keeps its outcome.
    if (h.NenGappiYearOut.isEmpty() && h.TeisyutuTukiOut.isEmpty())
        return;
    // Year "0" is an answer, unlike an empty year: it passes the return above and lands in the
    // else branch, which clears the date and sets the outcome to 未. An empty year with a
    // submission month takes the same branch.
    if (!h.NenGappiYearOut.isEmpty() && h.NenGappiYearOut != QStringLiteral("0")) {
        name.TenkiDate = *NewInputRules::pickedDate(h.NenGappiYearOut, h.NenGappiManthOut, h.NenGappiDayOut);
        name.Tenki = h.TenkiOut;
    } else {
        name.TenkiDate.clear();
        name.Tenki = QStringLiteral("未");
    }
    // An empty month keeps the stored one, whereas ChuusiOut below is copied even when empty and
    // so can clear the stored value.
    if (!h.TeisyutuTukiOut.isEmpty())
        name.TeisyutuTuki = h.TeisyutuTukiOut;
    if (Model.Set.variant().Chuusi)
        Model.Header.Data2.Chuusi = h.ChuusiOut;
}

void NewInputForm::bunbenDate(int index, Qt::MouseButton button)
{
    QString& date = index == 3 ? Model.Header.Data1.BunbenDate : Model.Header.Data1.JyuseiDate;
    if (button != Qt::LeftButton) {
        date.clear();
        return;
    }
    const std::optional<QString> picked = pickDate(index == 3 ? 1 : 2, date);
    // Modes 1 and 2 are meant for this one picker, so the mode goes back to 0 before the return
    // that follows when nothing was picked.
    SharedState::get().Hand.NenGappiMode = 0;
    if (!picked)
        return;
    // The reference points into Model.Header, so the record below already reads the new date,
    // together with the other of the two dates.
    date = *picked;
    const NewInputHeader& h = Model.Header;
    KiokuList.record(h.NoukaCode, h.Mimiban, h.Data1.BunbenDate, h.Data1.JyuseiDate);
    QString error;
    if (!KiokuList.write(&error))
        tell(error);
}

void NewInputForm::textCommand(int index)
{
    HandOver& h = SharedState::get().Hand;
    const bool rinkoku = index == 6;
    QString& value = rinkoku ? Model.Header.Data2.Rinkoku : Model.Header.Data2.Genin;
    QString& text = rinkoku ? h.RinkokuText : h.GeninText;
    text = value;
    ShowSubForm(rinkoku ? SubForm::RinkokuForm : SubForm::GeninForm);
    // Copied back without a test for empty, so a text emptied in the dialog empties the field too.
    value = text;
    KarteSaveProc();
}

// Prices the chart first so that the totals handed over are current. The Miyazaki variant stops
// after the pricing and opens no dialog.
void NewInputForm::tensu()
{
    TensuKeisanProc();
    if (Model.Set.variant().Miyazaki)
        return;
    const TotalGrid& t = Model.Totals;
    SharedState::get().Hand.TensuIn
        = {t.text(1, 1), t.text(2, 1), t.text(1, 3), t.text(2, 3), t.text(1, 4), t.text(2, 4), t.text(1, 6)};
    ShowSubForm(SubForm::TensuForm);
}

void NewInputForm::byoName2Date(int index, Qt::MouseButton button)
{
    if (Model.Header.byoName(1).isEmpty()) {
        tell(QStringLiteral("病名２が入力されていません。"));
        return;
    }
    // Commands 18 to 21 map to header fields 22 to 25; command 19, for example, gives 22 + 19 - 18
    // = 23.
    const int target = 22 + index - 18;
    if (button != Qt::LeftButton)
        Model.Header.setMainGd(target, QString());
    else if (const std::optional<QString> date = pickDate(0, Model.Header.mainGd(target)))
        Model.Header.setMainGd(target, *date);
}

void NewInputForm::kaiInput(Qt::MouseButton button)
{
    if (button == Qt::RightButton) {
        Model.Header.Data1.TiryoKaisu2.clear();
        return;
    }
    HandOver& h = SharedState::get().Hand;
    h.KaiInputOut.clear();
    ShowSubForm(SubForm::KaiInputForm);
    if (!h.KaiInputOut.isEmpty())
        Model.Header.Data1.TiryoKaisu2 = h.KaiInputOut;
}

void NewInputForm::ByoNameGrid_Click(int row)
{
    InfoPict->hide();
    ByoNameGrid->setHighLight(FlexGrid::HighLightAlways);
    ByoNameGrid->select(row, 0, row, 2);
    HandOver& h = SharedState::get().Hand;
    h.ByoName.clear();
    h.ByoCode.clear();
    ShowSubForm(SubForm::ByoNameForm);
    // "del" is the dialog's answer for emptying the row; an empty name leaves the row alone. The
    // save below runs in either case and also redraws, so no hyoji() is needed here.
    if (h.ByoName == QStringLiteral("del"))
        Model.Header.setByoName(row, QString(), QString());
    else if (!h.ByoName.isEmpty())
        Model.Header.setByoName(row, h.ByoName, h.ByoCode);
    ByoNameGrid->clearSelection();
    ByoNameGrid->setHighLight(FlexGrid::HighLightNever);
    KarteSaveProc();
}

void NewInputForm::ByoNameGrid_MouseMove(const QPoint& pos)
{
    const int row = ByoNameGrid->rowAt(pos.y());
    // Outside column 1 or below the rows the name is empty, which removes the tooltip of the cell
    // left behind.
    const QString name = ByoNameGrid->columnAt(pos.x()) == 1 && row >= 0 ? ByoNameGrid->textMatrix(row, 1) : QString();
    ByoNameGrid->setToolTip(name);
}

void NewInputForm::Label2_Click(int index)
{
    if (index != 16 && index != 17)
        return;
    HandOver& h = SharedState::get().Hand;
    h.TikushuMode = index == 16 ? 0 : 1;
    h.TikushuOut.clear();
    ShowSubForm(SubForm::TottoriTikushuForm);
    if (!h.TikushuOut.isEmpty())
        (index == 16 ? Model.Header.Tikushu : Model.Header.Seibetu) = h.TikushuOut;
    // This click does not come through CmdGd_MouseDown, so it has to redraw for itself.
    hyoji();
}
