/*
 * Takes a command code from the panel through checks, one handler per group of commands and a
 * final relayout of the grid. Most handlers that open a dialog work as a handover: they put the
 * input into SharedState's Hand, run the dialog modally, then give what it left there to
 * TiryoboEntryCmd or TiryoboRowCmd, which change Book. A handler's true asks for the relayout and
 * its false skips it. Marked-row and day copies share one buffer in SharedState, so it outlives
 * the window.
 */
#include "core/chart/KarteScan.h"
#include "core/common/ClipboardText.h"
#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"
#include "core/treatmentbook/IbaragiDayCopyBuffer.h"
#include "core/treatmentbook/IbaragiPrintData.h"
#include "core/treatmentbook/TiryoboCmdCheck.h"
#include "core/treatmentbook/TiryoboEntryCmd.h"
#include "core/treatmentbook/TiryoboRowCmd.h"
#include "core/treatmentbook/ToridasiFile.h"

#include "ui/chart/BunruiForm.h"
#include "ui/chart/NewInputForm.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/dialogs/ByoNameForm.h"
#include "ui/dialogs/NenGappiForm.h"
#include "ui/dialogs/Pict2Form.h"
#include "ui/dialogs/SyokenForm.h"
#include "ui/dialogs/TextInputForm.h"
#include "ui/treatment/OusinForm.h"
#include "ui/treatment/PLForm.h"
#include "ui/treatment/SinryoForm.h"
#include "ui/treatment/TyusyaForm.h"
#include "ui/treatment/YakujiForm.h"
#include "ui/treatmentbook/IbaragiBunbenForm.h"
#include "ui/treatmentbook/IbaragiForm.h"
#include "ui/treatmentbook/IbaragiInfoForm.h"
#include "ui/treatmentbook/IbaragiPrintForm.h"
#include "ui/treatmentbook/IbaragiSyochiForm.h"
#include "ui/treatmentbook/IbaragiTForm.h"
#include "ui/treatmentbook/IbaragiTaneForm.h"

#include <QCheckBox>
#include <QListWidget>

// ---- The command panel: what each command label of the treatment book does ----

namespace {
using C = TiryoboCmdCheck;

// The order must follow the command codes from C::Bunsyo upwards, because sinryo picks the entry
// by code minus C::Bunsyo: Bunsyo itself gives "文書", Bunsyo + 2 gives "検査".
const QStringList sinryoBunrui{QStringLiteral("文書"), QStringLiteral("処置"), QStringLiteral("検査"),
                               QStringLiteral("手術"), QStringLiteral("指導"), QStringLiteral("入院")};
} // namespace

// True means that a message was shown, so callers read it as "stop". In an || chain the first
// notice with a message keeps the later checks and commands from running.
bool IbaragiForm::notice(const TiryoboNotice& n)
{
    if (n)
        MsgBox::show(n->text, n->title);
    return bool(n);
}

void IbaragiForm::TiryoboCmdProc(int code)
{
    // The copy and paste commands between the two books form one run of codes and skip the common
    // and date-row checks below; their own checks sit in partnerCommand.
    if (code >= C::DayCopy && code <= C::InportGyoCopy) {
        if (!partnerCommand(code))
            return;
        // For codes from DataHyoji up this check comes after the command has run, so its message
        // holds back only the relayout, not the work already done.
        if (code >= C::DataHyoji && notice(C::marking(Book)))
            return;
    } else if (notice(C::common(Book, code)) || notice(C::dateRow(Book, code)) || !command(code)) {
        return;
    }
    relayout(code);
}

// Layout::None still calls the view, in ColorsOnly mode, so each command that gets this far passes
// the selected row to the grid again.
void IbaragiForm::relayout(int code)
{
    switch (C::layoutAfter(code)) {
    case C::Layout::AllRows: dataView.layout(TiryoboGridView::Mode::AllRows, Book.SelRow); break;
    case C::Layout::CurrentRow: dataView.layout(TiryoboGridView::Mode::SelectedRow, Book.SelRow); break;
    case C::Layout::None: dataView.layout(TiryoboGridView::Mode::ColorsOnly, Book.SelRow); break;
    }
}

bool IbaragiForm::command(int code)
{
    // This depends on the order of the codes: those up to Yakuji go to treatmentLine, those after
    // it up to Nyuin go to sinryo. A new code placed in that range would land in one of the two.
    if (code <= C::Nyuin)
        return code <= C::Yakuji ? treatmentLine(code) : sinryo(code);
    switch (code) {
    case C::Saisin: TiryoboEntryCmd::saisin(Book.current()); return true;
    case C::PLTest:
    case C::Gensyo:
    case C::ByoMei:
    case C::Syoken:
    case C::Pict2: return entryCommand(code);
    case C::Kanri:
    case C::SyochiGai:
    case C::Tane:
    case C::Bunben:
    case C::Taion: return cellCommand(code);
    case C::Insatu: return printCommand();
    case C::Sindansyo: return sindansyo();
    case C::GyoSiteiStart:
    case C::GyoSiteiEnd:
    case C::MultiPaste:
    case C::MultiCopy: return markCommand(code);
    // Nothing is done for these two here, but true still lets the relayout run.
    case C::Tojiru:
    case C::SizeCaption: return true;
    default: return rowCommand(code);
    }
}

// Each output slot is emptied before its dialog opens; otherwise a dialog closed without an entry
// would leave the previous result to be applied to this row a second time.
bool IbaragiForm::treatmentLine(int code)
{
    HandOver& h = SharedState::get().Hand;
    if (code == C::Ousin) {
        h.OusinOut = {};
        ModalHost::show<OusinForm>(this);
        TiryoboEntryCmd::ousin(Book.current(), h.OusinOut);
    } else if (code == C::Tyusya) {
        h.TyusyaOut = {};
        ModalHost::show<TyusyaForm>(this);
        TiryoboEntryCmd::tyusya(Book.current(), h.TyusyaOut);
    } else {
        h.YakujiOut = {};
        ModalHost::show<YakujiForm>(this);
        // The message is shown but does not change the result: the relayout follows either way.
        notice(TiryoboEntryCmd::yakuji(Book.current(), h.YakujiOut));
    }
    return true;
}

bool IbaragiForm::sinryo(int code)
{
    SharedState& s = SharedState::get();
    if (code == C::Bunsyo) {
        const TiryoboEntryCmd::BunsyoRule rule = TiryoboEntryCmd::bunsyoRule(s.ken);
        // The rule has more outcomes than yes and no: Refuse ends with a message, Open goes on to
        // the dialog, and anything else ends silently.
        if (rule == TiryoboEntryCmd::BunsyoRule::Refuse)
            notice(TiryoboEntryCmd::bunsyoMessage());
        if (rule != TiryoboEntryCmd::BunsyoRule::Open)
            return false;
    }
    const QString bunrui = sinryoBunrui.at(code - C::Bunsyo);
    s.Hand.SinryoBunruiIn = bunrui;
    s.Hand.SinryoOut = {};
    ModalHost::show<SinryoForm>(this);
    TiryoboEntryCmd::sinryo(Book.current(), s.Hand.SinryoOut, bunrui);
    return true;
}

bool IbaragiForm::entryCommand(int code)
{
    SharedState& s = SharedState::get();
    HandOver& h = s.Hand;
    if (code == C::PLTest) {
        h.PLTestIn = TiryoboEntryCmd::plTestIn(Book.current(), s.Site.has(QStringLiteral("FarmGroup")));
        h.PLTestOut.clear();
        ModalHost::show<PLForm>(this);
        TiryoboEntryCmd::plTest(Book.current(), h.PLTestOut);
    } else if (code == C::Gensyo) {
        // TeireiText is both input and output. Because it starts as the cell's own text, a dialog
        // that leaves it alone writes the same text back.
        h.TeireiText = Book.current().at(TiryoboRow::Gensyo);
        h.TeireiBunruiIn = 1;
        ModalHost::show<TextInputForm>(this);
        Book.current().set(TiryoboRow::Gensyo, h.TeireiText);
    } else if (code == C::ByoMei) {
        h.ByoName.clear();
        h.ByoCode.clear();
        ModalHost::show<ByoNameForm>(this);
        TiryoboEntryCmd::byoMei(Book.current(), h.ByoName, h.ByoCode);
    } else if (code == C::Syoken) {
        syokenCommand();
    } else {
        h.Pict2Code = TiryoboEntryCmd::pict2In(Book.current());
        ModalHost::show<Pict2Form>(this);
        Book.current().set(TiryoboRow::Pict2, h.Pict2Code);
        // The picture labels are refreshed from the row just changed, so they follow the new code.
        showPictures(Book.current());
    }
    return true;
}

// The findings dialog starts from the findings listed for the row and its result replaces both
// the list and the row's findings cell.
void IbaragiForm::syokenCommand()
{
    std::array<QString, 9>& text = SharedState::get().Hand.SyokenText;
    // The slots are shared, so leftovers must go first: with three findings listed, slots 0 to 2
    // are filled and 3 to 8 stay empty. A tenth finding would not be handed over.
    text.fill(QString());
    for (int i = 0; i < SyokenList->count() && i < int(text.size()); ++i)
        text[i] = SyokenList->item(i)->text();
    ModalHost::show<SyokenForm>(this);
    // addItems appends, so without this clear the old findings would stay above the new ones.
    SyokenList->clear();
    SyokenList->addItems(TiryoboEntryCmd::syoken(Book.current(), text));
}

bool IbaragiForm::cellCommand(int code)
{
    HandOver& h = SharedState::get().Hand;
    // A reference to the shared slot, not a copy: the dialog finds its input there and leaves its
    // answer there, so text holds the answer once show returns. It must be filled before show,
    // since a dialog may read it while being constructed, as IbaragiInfoForm does.
    QString& text = h.IbaragiDialogText;
    switch (code) {
    case C::Kanri:
        text = Book.current().at(TiryoboRow::Kanri);
        ModalHost::show<IbaragiBunbenForm>(this);
        Book.current().set(TiryoboRow::Kanri, text);
        break;
    case C::SyochiGai:
        text = Book.current().at(TiryoboRow::SyochiGai);
        ModalHost::show<IbaragiSyochiForm>(this);
        TiryoboEntryCmd::syochiGai(Book.current(), text);
        break;
    case C::Tane:
        text = Book.current().at(TiryoboRow::Tane);
        ModalHost::show<IbaragiTaneForm>(this);
        Book.current().set(TiryoboRow::Tane, text);
        break;
    case C::Bunben:
        // The answer may be the word "del" or "non" instead of a calving text, so it goes through
        // TiryoboEntryCmd::bunben and not straight into the cell.
        text = TiryoboEntryCmd::bunbenIn(Book.current());
        h.IbaragiRowIn = Book.current().at(TiryoboRow::Hiduke);
        ModalHost::show<IbaragiInfoForm>(this);
        TiryoboEntryCmd::bunben(Book.current(), text);
        break;
    default:
        text = Book.current().at(TiryoboRow::Taion);
        h.IbaragiRowIn = Book.current().at(TiryoboRow::Hiduke);
        ModalHost::show<IbaragiTForm>(this);
        TiryoboEntryCmd::taion(Book.current(), text);
        break;
    }
    return true;
}

bool IbaragiForm::setDate()
{
    const HandOver& h = SharedState::get().Hand;
    // A row that holds a date is corrected from it.
    const TiryoboRow& row = Book.current();
    const QString shown = row.isDateRow() ? SharedUtil::KaigyoDelProc(row.at(TiryoboRow::Hiduke)) : QString();
    // The chosen date comes back through Hand, which h refers to, so the values read below are
    // those present after the dialog closes.
    NenGappiForm::open(this, 0, 0, shown);
    return !notice(TiryoboRowCmd::setDate(Book, h.NenGappiYearOut, h.NenGappiManthOut, h.NenGappiDayOut));
}

bool IbaragiForm::rowCommand(int code)
{
    switch (code) {
    case C::GyoDel:
        // With DelCh ticked the row is cleared without a question.
        if (!DelCh->isChecked() && !MsgBox::ask(QStringLiteral("選択行の入力を削除します。"), Kakunin))
            return false;
        TiryoboRowCmd::clearRow(Book);
        return true;
    case C::GyoIns:
        // The insertion runs only after a yes; a no, or a message from insertRow, skips the
        // relayout.
        return MsgBox::ask(QStringLiteral("選択位置に空白行を挿入します"), Kakunin) && !notice(TiryoboRowCmd::insertRow(Book));
    case C::KuhakuDel:
        if (!MsgBox::ask(QStringLiteral("空白行がある場合、上に詰めます。"), Kakunin))
            return false;
        TiryoboRowCmd::compact(Book);
        return true;
    case C::Hiduke: return setDate();
    case C::GyoCopy:
        // A failed clipboard write is reported but still counts as done, since the book itself is
        // unchanged.
        if (!ClipboardText::set(IbaragiDayCopyBuffer::clipText(Book.current())))
            notice(TiryoboMessage{QStringLiteral("クリップボードに行を送れませんでした。")});
        return true;
    case C::GyoPaste: return !notice(TiryoboRowCmd::pasteRow(Book, ClipboardText::get()));
    case C::TiryoEnd: return !notice(TiryoboRowCmd::tiryoEnd(Book));
    case C::HidukeClear:
        // An empty date cell ends the command before the question is asked.
        if (Book.current().at(TiryoboRow::Hiduke).isEmpty() || !MsgBox::ask(QStringLiteral("日付をクリアします。"), Kakunin))
            return false;
        TiryoboRowCmd::clearDate(Book);
        return true;
    default: return true;
    }
}

bool IbaragiForm::markCommand(int code)
{
    QStringList& buffer = SharedState::get().IbaragiDayCopyBuffer;
    switch (code) {
    case C::GyoSiteiStart:
        TiryoboRowCmd::startMarking(Book);
        DataGrid->setBackColorFixed(TiryoboGridView::MarkColor);
        return true;
    case C::MultiPaste:
        // The check comes before the question, so nobody is asked to confirm a paste that is then
        // refused. The paste can still return a message of its own, which skips the relayout.
        if (notice(TiryoboRowCmd::pasteCheck(Book, buffer, code))
            || !MsgBox::ask(QStringLiteral("複数行貼付けを実行します。"), Kakunin))
            return false;
        return !notice(TiryoboRowCmd::paste(Book, buffer));
    case C::MultiCopy: notice(TiryoboRowCmd::copyMarked(Book, buffer)); break;
    case C::GyoSiteiEnd:
        TiryoboRowCmd::endMarking(Book);
        // Once marking has ended, the current row is taken from the top row of the grid.
        Book.Row = DataGrid->topRow();
        break;
    default: return true;
    }
    // Reached only after MultiCopy and GyoSiteiEnd. The normal header colour returns only when
    // marking is really off, so a copy that leaves the mode on keeps the mark colour.
    if (Book.GyoSiteiMode == 0)
        DataGrid->setBackColorFixed(ColorSetInfo::GridFixedBackColor());
    return true;
}

bool IbaragiForm::sindansyo()
{
    SharedState& s = SharedState::get();
    const ToridasiFile file = ToridasiFile::build(Book);
    s.Hand.IbaragiKiokuDate = file.kiokuDate;
    const KarteScan chart = KarteScan::read(s.kartePath(s.CurrentKarteFile));
    if (!chart.ok()) {
        MsgBox::show(chart.errorText, Kakunin);
        return false;
    }
    // Both checks stand before the write, so a duplicate or empty extract leaves no file behind.
    if (notice(file.duplicate(chart)) || notice(file.empty()))
        return false;
    QString error;
    if (!file.write(&error)) {
        MsgBox::show(error, Kakunin);
        return false;
    }
    s.KarteOpenMode = 0;
    s.Hand.KarteHinagataMode = 0;
    // 2 is preset and tested again after the dialog: if it is still 2 the entry window is not
    // opened. The file is already written by then, and the command counts as done either way.
    s.Hand.BunruiOut = 2;
    ModalHost::show<BunruiForm>(this);
    if (s.Hand.BunruiOut != 2)
        NewInputForm::showModal(this);
    return true;
}

bool IbaragiForm::partnerCommand(int code)
{
    // The same buffer serves markCommand, so rows copied with MultiCopy are what DayPaste finds
    // here, and a copied day is what MultiPaste finds there.
    QStringList& buffer = SharedState::get().IbaragiDayCopyBuffer;
    switch (code) {
    case C::DayCopy: return !notice(TiryoboRowCmd::copyDay(Book, Book.SelRow, buffer));
    case C::DayPaste:
        return !notice(TiryoboRowCmd::pasteCheck(Book, buffer, code)) && !notice(TiryoboRowCmd::paste(Book, buffer));
    case C::DataHyoji:
        // The partner's book has to be read before its grid is laid out, as the layout uses the
        // row selected in it.
        IxbReadProc();
        inportView.layout(TiryoboGridView::Mode::AllRows, InportSelRow);
        return true;
    case C::InportDayCopy: return !notice(TiryoboRowCmd::copyDay(Inport, InportSelRow, buffer));
    default:
        if (!ClipboardText::set(IbaragiDayCopyBuffer::clipText(Inport.row(InportSelRow))))
            notice(TiryoboMessage{QStringLiteral("クリップボードに行を送れませんでした。")});
        return true;
    }
}

bool IbaragiForm::printCommand()
{
    HandOver& h = SharedState::get().Hand;
    h.IbaragiPrintData = IbaragiPrintData::build(Book.current());
    // Only the first two entries are kept and the temperature cell is put behind them: a, b, old
    // becomes a, b, new. Printing again therefore replaces the third entry and does not lengthen
    // the list.
    h.IbaragiKotaiData = h.IbaragiKotaiData.mid(0, 2) + QStringList{Book.current().at(TiryoboRow::Taion)};
    IbaragiPrintForm form(Book, this);
    ModalHost::exec(form);
    return true;
}
