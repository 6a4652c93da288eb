/*
 * Builds and runs the window that the prefectures' certificate dialogs derive from. The
 * constructor makes the common controls, and the derived constructor adds its own and then calls
 * Form_Load(), which fills them from SharedState. Clicks arrive at CmdGd_Click() by index; the
 * print command passes the checks in PrintStart() before SindansyoPrintStart runs the derived
 * body() over the job list. The chosen date stays in its label until a print start stores it,
 * while the year is kept in SharedState's PrintNendo. Closing goes through done(), which calls
 * unload() first.
 */
#include "ui/common/MidasiTitle.h"
#include "ui/print/common/SindansyoPrintDialog.h"

#include "core/common/DoctorInfoFile.h"
#include "core/common/FontSetup.h"
#include "core/common/SharedState.h"
#include "core/print/common/PrintPageModel.h"

#include "ui/common/DialogLook.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/SuutiTx.h"
#include "ui/common/SyoriTyuGuard.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"
#include "ui/dialogs/NenGappiForm.h"
#include "ui/dialogs/NendoForm.h"
#include "ui/print/common/SindansyoPrintStart.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace {

const QColor HeadingColor(0, 192, 0);
const QColor NoteColor(128, 128, 255);
const QColor GuideColor(192, 64, 0);
const QColor ValueColor(0, 0, 192);

QFont commandFont()
{
    QFont f = FontSetup::font(QStringLiteral("ＭＳ Ｐゴシック"), 9.75);
    f.setUnderline(true);
    return f;
}

} // namespace

// Calls none of the virtual hooks: while the base is being constructed they would reach the base
// versions, not the prefecture's. That is why loading is left to Form_Load().
SindansyoPrintDialog::SindansyoPrintDialog(const Frame& frame, QWidget* parent)
    : QDialog(parent)
{
    DialogLook::noTitleBar(this);
    TwipGeometry::resize(this, frame.width, frame.height);
    move(TwipGeometry::px(frame.left), TwipGeometry::px(frame.top));
    Label2 = addLabel(QStringLiteral("印刷"), 150, 105, HeadingColor, 11.25);
    MidasiTitle::mark(Label2);
    // addLabel() sized the label for the font it set itself; this font is bold and wider, so the
    // label has to be sized again.
    Label2->setFont(FontSetup::font(QStringLiteral("ＭＳ Ｐゴシック"), 11.25, true));
    Label2->adjustSize();
    if (!frame.shosiki.isEmpty())
        ShosikiLabel = addLabel(QStringLiteral("書式：") + frame.shosiki, 2070, 150, NoteColor, 8.25);
    Label1 = addLabel(QStringLiteral("カルテを印刷します。用紙をセットし印刷開始をクリックしてください。"), 120, 570, NoteColor);
    Label1->setWordWrap(true);
    TwipGeometry::place(Label1, 120, 570, 4305, 465);
    GuideGd = addLabel(QString(), 2220, 810, GuideColor);
    // The question marks stand only until Form_Load() puts in the date and the year.
    HidukeGd = addLabel(QStringLiteral("?"), 1890, 1110, ValueColor, 9.75);
    HidukeGd->setObjectName(QStringLiteral("HidukeGd"));
    NenDoGd = addLabel(QStringLiteral("?"), 1905, 1350, ValueColor, 9.75);
    NenDoGd->setObjectName(QStringLiteral("NenDoGd"));
    GuideGd->setObjectName(QStringLiteral("GuideGd"));

    CmdGd = new LabelButtonArray(this);
    const struct { QString caption; int left, top; } commands[] = {
        {QStringLiteral("閉る"), 3795, 120},
        {QStringLiteral("印刷開始"), 3300, 1125},
        {QStringLiteral("[カルテの日付]"), 420, 1080},
        {QStringLiteral("[年度]"), 1140, 1350},
    };
    // The position in commands is the index that CmdGd_Click() switches on, so reordering the
    // entries would change what each command does. Commands added by a prefecture start at 4.
    for (int i = 0; i < 4; ++i) {
        LabelButton* b = CmdGd->add(commands[i].caption, i, this);
        b->setObjectName(arrayName(QStringLiteral("CmdGd"), i));
        b->setFont(commandFont());
        b->setAlignment(Qt::AlignCenter);
        b->move(TwipGeometry::px(commands[i].left), TwipGeometry::px(commands[i].top));
        b->adjustSize();
    }
    CmdGd->resetOn(this);
    connect(CmdGd, &LabelButtonArray::clicked, this, &SindansyoPrintDialog::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(0));

    addRule(30, 15, 4575, 15, DialogLook::RuleColor);
    addRule(30, 405, 4560, 405, DialogLook::RuleColor);
    addRule(3405, 30, 3405, 405, QColor(224, 224, 224));
}

// Has to run after the derived constructor has created its controls, because both the colouring of
// the check boxes and optionsLoad() work on them.
void SindansyoPrintDialog::Form_Load()
{
    SharedState& s = SharedState::get();
    WidgetColor::setBackColor(this, s.ColorSet.DialogBackColor);
    GuideGd->clear();
    // Only the reporting variant collects problems; they are held back until optionsLoad() has had
    // its turn, so the user gets one message instead of several.
    if (reportSettingFiles)
        settingProblems = DoctorInfoFile::loadChecked(s.DoctorInfo);
    else
        DoctorInfoFile::load(s.DoctorInfo);
    HidukeGd->setText(s.Hand.PrintHiduke);
    HidukeGd->adjustSize();
    // No year chosen yet: the year of the data, whose charts the dialog prints.
    if (s.Hand.PrintNendo.isEmpty() && defaultNendo)
        s.Hand.PrintNendo = s.KarteNendo.trimmed();
    // The default year was written to PrintNendo itself, not just to the label, so the year picker
    // and later dialogs find it too.
    NenDoGd->setText(s.Hand.PrintNendo);
    NenDoGd->adjustSize();
    // findChildren() searches recursively, so check boxes inside a group box of the derived dialog
    // are coloured as well.
    for (QCheckBox* box : findChildren<QCheckBox*>())
        WidgetColor::setBackColor(box, s.ColorSet.DialogBackColor);
    optionsLoad();
    if (!settingProblems.isEmpty())
        MsgBox::show(QStringLiteral("設定ファイルを読み込めませんでした。\n") + settingProblems.join(QLatin1Char('\n')),
                     QStringLiteral("確認"));
}

// Position is in twips and the size follows the text, so whoever changes the text later has to
// call adjustSize() again or it may be cut off.
QLabel* SindansyoPrintDialog::addLabel(const QString& text, int left, int top, const QColor& color, double points)
{
    auto* label = new QLabel(text, this);
    label->setFont(FontSetup::font(QStringLiteral("ＭＳ Ｐゴシック"), points));
    WidgetColor::setForeColor(label, color);
    label->move(TwipGeometry::px(left), TwipGeometry::px(top));
    label->adjustSize();
    return label;
}

QCheckBox* SindansyoPrintDialog::addCheck(const QString& name, const QString& caption, int left, int top, int width,
                                          int height)
{
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(name);
    box->setFont(FontSetup::screenFont());
    TwipGeometry::place(box, left, top, width, height);
    return box;
}

QLineEdit* SindansyoPrintDialog::addTextBox(const QString& name, int left, int top, int width, int height)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setFont(FontSetup::screenFont());
    box->setAlignment(Qt::AlignCenter);
    TwipGeometry::place(box, left, top, width, height);
    return box;
}

// Equal x values give a vertical rule, anything else a horizontal one, always one pixel thick. For
// example (3405, 30) to (3405, 405) is a vertical rule 375 twips high. The second point must lie
// to the right of or below the first, or the length comes out negative.
QFrame* SindansyoPrintDialog::addRule(int x1, int y1, int x2, int y2, const QColor& color)
{
    auto* line = new QFrame(this);
    line->setFrameShape(x1 == x2 ? QFrame::VLine : QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    WidgetColor::setForeColor(line, color);
    if (x1 == x2)
        line->setGeometry(TwipGeometry::px(x1), TwipGeometry::px(y1), 1, TwipGeometry::px(y2 - y1));
    else
        line->setGeometry(TwipGeometry::px(x1), TwipGeometry::px(y1), TwipGeometry::px(x2 - x1), 1);
    return line;
}

void SindansyoPrintDialog::CmdGd_Click(int index)
{
    switch (index) {
    case 0:
        // closeCommand() comes before accept(), since accept() leads to done() and so to unload();
        // the options are still as the user left them.
        closeCommand();
        accept();
        break;
    case 1:
        // Set before the start so that the hooks and body() can tell which command is printing.
        printCommand = 1;
        PrintStart();
        break;
    case 2: HidukeSelect(); break;
    case 3: NendoSelect(); break;
    default: extraCommand(index); break;
    }
}

void SindansyoPrintDialog::HidukeSelect()
{
    // A reference into the shared state, not a copy, so the test below sees what the picker has
    // just written.
    const HandOver& h = SharedState::get().Hand;
    NenGappiForm::open(this, 0, 0, HidukeGd->text());
    // Only a date completed in the picker replaces the shown one.
    if (!h.NenGappiYearOut.isEmpty() && !h.NenGappiOut.isEmpty()) {
        // Only the label changes here; PrintHiduke follows when a print start has passed its
        // checks.
        HidukeGd->setText(h.NenGappiOut);
        HidukeGd->adjustSize();
    }
}

// The label is read back from PrintNendo however the picker was closed, so the two agree
// afterwards.
void SindansyoPrintDialog::NendoSelect()
{
    NendoForm picker(this);
    ModalHost::exec(picker);
    NenDoGd->setText(SharedState::get().Hand.PrintNendo);
    NenDoGd->adjustSize();
}

// The labels take precedence over whatever take() put in these two fields, so the print carries
// the date and year the user sees.
SindansyoPrintContext SindansyoPrintDialog::printContext() const
{
    SindansyoPrintContext context = SindansyoPrintContext::take(SharedState::get(), SharedState::get().OpenEditor);
    context.PrintHiduke = HidukeGd->text();
    context.NenDo = NenDoGd->text();
    return context;
}

QString SindansyoPrintDialog::arrayName(const QString& control, int index)
{
    return QStringLiteral("%1(%2)").arg(control).arg(index);
}

void SindansyoPrintDialog::showStatus(const QString& text)
{
    GuideGd->setText(text);
    GuideGd->adjustSize();
    // The run blocks the event loop, so without this the status would not be painted until the run
    // was over. It also delivers waiting input, which is why PrintStart() holds its guard during
    // the run.
    QCoreApplication::processEvents();
}

// The checks run in a fixed order and the first refusal ends the start: the common check of date
// and year, then the prefecture's, then the calibration. Nothing is stored or opened on the
// printer before all have passed, though printStartPrepare() has already run by then.
void SindansyoPrintDialog::PrintStart()
{
    if (SuutiTx::refused(this))
        return;
    printStartPrepare();
    QString refusal = SindansyoPrintRun::check(HidukeGd->text(), NenDoGd->text());
    if (refusal.isEmpty())
        refusal = printStartCheck();
    if (refusal.isEmpty())
        refusal = PrintPageModel::printSetRefusal();
    if (!refusal.isEmpty()) {
        MsgBox::show(refusal, QStringLiteral("確認"));
        return;
    }
    // The print takes no input of this window from here on: a second click of its print command
    // while it runs does nothing.
    const SyoriTyuGuard printing(this);
    // Form_Load() of the next certificate dialog shows this date again.
    SharedState::get().Hand.PrintHiduke = HidukeGd->text();
    printStartBegin();
    optionsTake();
    // The context is taken once, so every entry of the run prints with the same date and year.
    // run() returns only when the job is finished, which makes it sound for the lambdas to capture
    // this.
    const int pages = SindansyoPrintStart::run(printContext(), SharedState::get().PrintJobList,
                           [this](PrintDevice& device, const SindansyoPrintContext& context, const PrintJobEntry& entry) {
                               return body(device, context, entry);
                           },
                           [this](const QString& text) { showStatus(text); }, &printEnded);
    // printEnded has been set by now, so the hook can tell a finished document from a failed one.
    printStartEnd(pages);
}

// accept() and reject() both end up here, so unload() runs for either, and before QDialog hides
// the window.
void SindansyoPrintDialog::done(int result)
{
    unload();
    QDialog::done(result);
}
