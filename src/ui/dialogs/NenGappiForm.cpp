/*
 * Lets a date be composed from columns of digit labels and hands it back in the shared NenGappi
 * texts. The digits live in date: each click changes it, and NenGappiSetProc then refreshes the
 * hand-over texts, the date shown and the chosen labels. Recalled dates and typed codes bypass
 * date and write the hand-over parts directly. Label1_Click ends the dialog, after adding a code
 * answer, refusing dates the calendar lacks and, in some variants, remembering the result in a
 * file.
 */
#include "ui/dialogs/NenGappiForm.h"

#include "core/chart/NewInputView.h"
#include "core/common/DataPath.h"
#include "core/common/FileAccess.h"
#include "core/common/SharedState.h"
#include "core/common/TextFile.h"
#include "core/common/ValueReader.h"
#include "core/dialogs/NenGappiVariant.h"

#include "ui/common/CodeTx.h"
#include "ui/common/DialogLook.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"
#include "ui/dialogs/DigitLabelGroup.h"
#include "ui/dialogs/PickerHoverFrame.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace {
// A layout's position in Layouts is its Group value, and a caption's position is its label index;
// rowOf and Form_Load rely on both.
struct GroupLayout
{
    QStringList captions; // by label index
    int left;
};

// Label index and caption of each group, by Group; the year tens lists 0 to 3 and, apart, 6.
const QList<GroupLayout> Layouts{
    {{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("6"), QStringLiteral("3")}, 500},
    {{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, 850},
    {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}, 1400},
    {{"0", "1", "2", "3"}, 2050},
    {{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, 2400},
    {{QStringLiteral("R"), QStringLiteral("H")}, 100}};

// Only the year tens leave index order: index 4 ("3") goes to row 3, at 400 + 3 * 300 = 1300
// twips, and index 3 ("6") to row 5, at 1900.
int rowOf(int group, int index)
{
    if (group == NenGappiForm::Year1Gd && index == 4)
        return 3; // "3" under "2"
    if (group == NenGappiForm::Year1Gd && index == 3)
        return 5; // "6" set apart
    return index;
}

NenGappiVariant nenGappiVariant()
{
    return NenGappiVariant::of(SharedState::get().ken);
}

} // namespace

NenGappiForm::NenGappiForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NenGappiForm"));
    DialogLook::frameless(this, 5000, 1500, 3500, 5700, SharedState::get().ColorSet.DialogBackColor);
    buildDigits();
    buildControls();
    Form_Load();
}

// Clears the inputs so that the next picker does not inherit them. The output texts are left for
// the caller to read.
NenGappiForm::~NenGappiForm()
{
    HandOver& h = SharedState::get().Hand;
    h.NenGappiMode = 0;
    h.NenGappiBirthMode = 0;
    h.NenGappiIn.clear();
}

// The inputs must be set before the picker is constructed, because its constructor already reads
// them in Form_Load.
int NenGappiForm::open(QWidget* parent, int mode, int birthMode, const QString& shown)
{
    HandOver& h = SharedState::get().Hand;
    h.NenGappiMode = mode;
    h.NenGappiBirthMode = birthMode;
    h.NenGappiIn = shown;
    NenGappiForm picker(parent);
    return ModalHost::exec(picker);
}

QString NenGappiForm::kiokuPath()
{
    return DataPath::file(QStringLiteral("set\\KiokuDate.ini"));
}

void NenGappiForm::buildDigits()
{
    WakuFrame = DialogLook::frame(this, 100, 750, 3300, 4150, SharedState::get().ColorSet.DialogBackColor);
    DialogLook::label(QStringLiteral("<<年>>"), WakuFrame, 100, 60);
    DialogLook::label(QStringLiteral("<<月>>"), WakuFrame, 1300, 60);
    DialogLook::label(QStringLiteral("<<日>>"), WakuFrame, 2050, 60);
    Shape1 = new PickerHoverFrame(WakuFrame);
    for (int g = 0; g < Layouts.size(); ++g) {
        auto* group = new DigitLabelGroup(this);
        group->setHoverFrame(Shape1);
        const QStringList& captions = Layouts.at(g).captions;
        for (int i = 0; i < captions.size(); ++i) {
            LabelButton* label = group->add(captions.at(i), i, WakuFrame);
            label->setObjectName(g == GengoGd ? QStringLiteral("GengoGd_%1").arg(captions.at(i))
                                              : QStringLiteral("Digit%1_%2").arg(g).arg(captions.at(i)));
            // Captions of two characters, such as "10", get the wider label.
            TwipGeometry::place(label, Layouts.at(g).left, 400 + rowOf(g, i) * 300, captions.at(i).size() > 1 ? 345 : 250, 285);
        }
        // The lambda copies g and the captions, since both loop variables are gone by the time of
        // a click. It passes on the caption because a label index need not equal its digit.
        connect(group, &DigitLabelGroup::clicked, this,
                [this, g, captions](int i) { DigitGd_Click(Group(g), captions.at(i)); });
        // Groups are appended in Layouts order, so groups can be indexed by Group.
        groups.append(group);
    }
}

void NenGappiForm::buildControls()
{
    DialogLook::titleLabel(QStringLiteral("日付"), this, 150, 100);
    HidukeGd = DialogLook::resultLabel(QStringLiteral("HidukeGd"), this, 150, 400, 2000);
    Label1 = new LabelButtonArray(this);
    DialogLook::command(Label1, QStringLiteral("OK"), 1, this, 2150, 120);
    DialogLook::command(Label1, QStringLiteral("閉る"), 0, this, 2750, 120);
    DialogLook::command(Label1, QStringLiteral("記憶呼び出し"), 2, this, 2150, 5100);
    Label1->resetOn(this);
    connect(Label1, &LabelButtonArray::clicked, this, &NenGappiForm::Label1_Click);
    TojiruCmd::set(this, Label1->at(0));
    OpFrame = new QFrame(this);
    OpFrame->setObjectName(QStringLiteral("OpFrame"));
    TwipGeometry::place(OpFrame, 100, 4950, 1900, 700);
    inpTx = new QLineEdit(OpFrame);
    inpTx->setObjectName(QStringLiteral("inpTx"));
    CodeTx::attach(inpTx);
    TwipGeometry::place(inpTx, 0, 0, 500, 300);
    Label3 = DialogLook::label(QString(), OpFrame, 0, 380);
    // Stays hidden unless Form_Load finds a variant and mode that take a code. Its visibility is
    // later the test for whether a code counts.
    OpFrame->hide();
}

void NenGappiForm::Form_Load()
{
    SharedState& s = SharedState::get();
    const int mode = s.Hand.NenGappiMode;
    s.Hand.NenGappiOut.clear();
    // The variant decides when a code may be typed: Kagosima in each mode but 0, Tottori in each
    // mode but 0 and -1. Tottori also hides the recall command in mode -1.
    switch (nenGappiVariant().Code) {
    case NenGappiVariant::Kubun::None:
        break;
    case NenGappiVariant::Kubun::Kagosima:
        Label3->setText(QStringLiteral("1=未経産 2=流産"));
        OpFrame->setVisible(mode != 0);
        break;
    case NenGappiVariant::Kubun::Tottori:
        Label3->setText(QStringLiteral("1=未経産2=未授精"));
        OpFrame->setVisible(mode != 0 && mode != -1);
        Label1->at(2)->setVisible(mode != -1);
        break;
    }
    Label3->adjustSize();
    // The presets are applied in turn, today first, then the remembered date, then the date the
    // field shows, so their order must be kept.
    date.presetToday(s.TodayDate);
    // Index 3 of the year tens is the "6" label, offered only in birth mode 1.
    groups[Year1Gd]->at(3)->setVisible(s.Hand.NenGappiBirthMode == 1);
    if (nenGappiVariant().KiokuDate) {
        // The file state stays in Kioku because closeStep writes back through it. A missing file
        // is normal and gives an empty preset.
        Kioku = TextFile::read(DataPath::resolve(kiokuPath()));
        if (!Kioku.ok() && !Kioku.missing())
            MsgBox::show(Kioku.errorText, MsgBox::Kakunin);
        date.presetKioku(ValueReader::lineValues(Kioku.texts().value(0)).value(0));
    }
    // A field that already holds a date is corrected from that date, not from today's year.
    date.presetShown(s.Hand.NenGappiIn);
    // Fills the hand-over texts from the presets, so "OK" without a single click still returns a
    // date.
    NenGappiSetProc();
}

// Returns a reference, so a click can store through it and paintGroups can read through it. DayGd2
// leaves the switch for the final return, which gives every path a result.
QString& NenGappiForm::value(Group group)
{
    switch (group) {
    case Year1Gd: return date.Year1;
    case Year2Gd: return date.Year2;
    case ManthGd: return date.Manth;
    case DayGd1: return date.Day1;
    case GengoGd: return date.Gengo;
    case DayGd2: break;
    }
    return date.Day2;
}

void NenGappiForm::DigitGd_Click(Group group, const QString& caption)
{
    if (group == Year1Gd)
        date.chooseYear1(caption);
    else
        value(group) = caption;
    NenGappiSetProc();
}

void NenGappiForm::paintGroups()
{
    for (int g = 0; g < groups.size(); ++g) {
        // While the year tens are "6", no era label is shown as chosen, whatever date.Gengo holds.
        const QString chosen = g == GengoGd && date.Year1 == QStringLiteral("6") ? QString() : value(Group(g));
        // chooseCaption leaves the old choice standing when no label matches, for example on an
        // empty caption, so the group has to be cleared explicitly.
        if (!groups[g]->chooseCaption(chosen))
            groups[g]->clear();
    }
}

void NenGappiForm::NenGappiSetProc()
{
    // Choosing a digit discards a typed code, which would otherwise replace the new date on "OK".
    // isVisibleTo is needed because isVisible would be false while the constructor runs and the
    // dialog is not yet on screen.
    if (OpFrame->isVisibleTo(this))
        inpTx->clear();
    HandOver& h = SharedState::get().Hand;
    h.NenGappiOut = date.fullText();
    h.NenGappiYearOut = date.yearOut();
    h.NenGappiManthOut = date.Manth;
    h.NenGappiDayOut = date.day();
    HidukeGd->setText(date.text());
    paintGroups();
}

void NenGappiForm::Label1_Click(int index)
{
    HandOver& h = SharedState::get().Hand;
    // Recall leaves the picker open; the recalled parts are returned only when "OK" follows, and
    // another digit click overwrites them.
    if (index == 2) {
        recall();
        return;
    }
    if (index == 0)
        h.NenGappiYearOut = h.NenGappiManthOut = h.NenGappiDayOut = QString();
    // Must come before refusedDate: a code answer replaces the parts, so they no longer match the
    // labels and the calendar check does not apply.
    codeAnswer();
    if (index == 1 && refusedDate())
        return;
    closeStep();
    // Closing accepts as well, so the caller has to look at the parts and not at the dialog
    // result.
    accept();
}

// "OK" on a date of the labels that the calendar does not have: the message, and the picker stays
// open on it. A code answer or a recalled date goes back as before.
bool NenGappiForm::refusedDate()
{
    const HandOver& h = SharedState::get().Hand;
    // The parts equal those of date only if neither a code nor a recall has replaced them since
    // the last digit click.
    const bool labels = h.NenGappiYearOut == date.yearOut() && h.NenGappiManthOut == date.Manth
                        && h.NenGappiDayOut == date.day();
    const QString refusal = date.calendarRefusal();
    if (!labels || refusal.isEmpty())
        return false;
    MsgBox::show(refusal, MsgBox::Kakunin);
    return true;
}

// Spreads a word over the year, month and day texts: code 1 gives 未, 経, 産; code 2 gives 流, 産 and
// an empty day for Kagosima, otherwise 未, 授, 精. Any other input leaves the date as it is.
void NenGappiForm::codeAnswer()
{
    if (!OpFrame->isVisibleTo(this))
        return;
    HandOver& h = SharedState::get().Hand;
    const bool kagosima = nenGappiVariant().Code == NenGappiVariant::Kubun::Kagosima;
    const QString code = inpTx->text();
    if (code == QStringLiteral("1")) {
        h.NenGappiYearOut = QStringLiteral("未");
        h.NenGappiManthOut = QStringLiteral("経");
        h.NenGappiDayOut = QStringLiteral("産");
    } else if (code == QStringLiteral("2")) {
        h.NenGappiYearOut = kagosima ? QStringLiteral("流") : QStringLiteral("未");
        h.NenGappiManthOut = kagosima ? QStringLiteral("産") : QStringLiteral("授");
        h.NenGappiDayOut = kagosima ? QString() : QStringLiteral("精");
    }
}

void NenGappiForm::closeStep()
{
    if (!nenGappiVariant().KiokuDate)
        return;
    const HandOver& h = SharedState::get().Hand;
    const QString line = h.NenGappiYearOut + QLatin1Char('.') + h.NenGappiManthOut + QLatin1Char('.') + h.NenGappiDayOut;
    // Three empty parts join to "..", as after closing without a code, and must not replace the
    // remembered date. Parts 7, 4 and 1 would be stored as "7.4.1".
    if (line == QStringLiteral(".."))
        return;
    const QString path = kiokuPath();
    FileAccess::makeFolders(QFileInfo(path).absolutePath());
    // writeBack needs the state of an earlier read, so the file is read here if Kioku does not
    // have one yet.
    if (Kioku.path.isEmpty())
        Kioku = TextFile::read(DataPath::resolve(path));
    QString error;
    // A failed write is only reported; the picker still closes and the date is returned.
    if (!Kioku.writeBack(QStringList{line}, &error))
        MsgBox::show(error, MsgBox::Kakunin);
}

// Variants without a remembered-date file recall from the open chart editor instead. Otherwise a
// text such as "7.4.1" is shown and split into year 7, month 4 and day 1. date is not changed, so
// the labels keep their former choice.
void NenGappiForm::recall()
{
    const SharedState& s = SharedState::get();
    if (!nenGappiVariant().KiokuDate) {
        recallChart();
        return;
    }
    const QString kioku = s.Hand.IbaragiKiokuDate;
    // A text without a dot cannot be split into parts and counts as nothing remembered.
    if (!s.Site.has(QStringLiteral("KiokuRecall")) || !kioku.contains(QLatin1Char('.'))) {
        MsgBox::show(QStringLiteral("記憶されていません。"), MsgBox::Kakunin);
        return;
    }
    HandOver& h = SharedState::get().Hand;
    HidukeGd->setText(QStringLiteral("H") + kioku);
    const QStringList parts = kioku.split(QLatin1Char('.'));
    h.NenGappiYearOut = parts.value(0);
    h.NenGappiManthOut = parts.value(1);
    h.NenGappiDayOut = parts.value(2);
}

// The calving or insemination date that the open chart editor remembers for its animal; with no
// editor open there is no animal and nothing to recall.
void NenGappiForm::recallChart()
{
    HandOver& h = SharedState::get().Hand;
    const NewInputView* editor = SharedState::get().OpenEditor;
    QStringList line;
    if (editor) {
        const QString noukaCode = editor->mainGdText(19);
        const QString mimiban = editor->mainGdText(3);
        for (const QString& kioku : editor->kiokuList()) {
            const QStringList f = kioku.split(QLatin1Char('\''));
            // An entry matches when its first two fields equal the editor's texts 19 and 3; the
            // first match is used. The size test protects the access to field 1.
            if (f.size() > 1 && f.at(0) == noukaCode && f.at(1) == mimiban) {
                line = f;
                break;
            }
        }
    }
    if (!line.isEmpty() && (h.NenGappiMode == 1 || h.NenGappiMode == 2)) {
        // Field 2 holds the date for mode 1 and field 3 the one for mode 2.
        const QString kioku = line.value(h.NenGappiMode == 1 ? 2 : 3);
        HidukeGd->setText(QStringLiteral("H") + kioku);
        if (kioku.contains(QLatin1Char('.'))) {
            const QStringList parts = kioku.split(QLatin1Char('.'));
            // The year is handed over without its era letter, so "R7" becomes "7".
            h.NenGappiYearOut = QString(parts.value(0)).remove(QLatin1Char('R')).remove(QLatin1Char('H'));
            h.NenGappiManthOut = parts.value(1);
            h.NenGappiDayOut = parts.value(2);
        }
    }
    // A bare "H" means that an entry was found but its date field is empty, which is reported like
    // a missing entry.
    if (line.isEmpty() || HidukeGd->text() == QStringLiteral("H"))
        MsgBox::show(QStringLiteral("記憶されていません。"), MsgBox::Kakunin);
}
