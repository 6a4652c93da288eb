/*
 * Builds the widgets shared by the backup, export and import dialogs and carries a backup run from
 * the chosen drive to its closing message. The constructor makes the two panels and an empty
 * command array; the dialog then adds its labels, commands and drive list, and only after that may
 * it call load(). A click goes through dispatch(), which closes the dialog or calls the start
 * callback. Row n of the list stands for drives[n], so both are refilled together. Whether a run
 * goes on is kept by SyoriTyuGuard for the dialog, not by a field here.
 */
#include "ui/backup/BackUpControls.h"

#include "core/common/FontSetup.h"
#include "core/common/SharedState.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/ListBox.h"
#include "ui/common/MsgBox.h"
#include "ui/common/SyoriTyuGuard.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QListWidget>

namespace {
const QColor BarColor(0, 255, 0);
constexpr int TrackTop = 885;
constexpr int TrackHeight = 135;
// Width of the bar as built. The first setBar() replaces it, because barWidth starts at -1, which
// no computed width equals.
constexpr int BarStart = 150;
constexpr qint64 PaintMillis = 40;
} // namespace

BackUpControls::BackUpControls(QDialog* form, const QColor& back, int left, int top, int width, int height,
                               int trackLeft, int trackWidth)
    : QObject(form), form(form), trackLeft(trackLeft), trackWidth(trackWidth)
{
    for (int i = 0; i < 2; ++i) {
        WakuFrame[i] = new QFrame(form);
        WakuFrame[i]->setObjectName(QStringLiteral("WakuFrame%1").arg(i));
        WakuFrame[i]->setFrameShape(QFrame::NoFrame);
        WidgetColor::setBackColor(WakuFrame[i], back);
        TwipGeometry::place(WakuFrame[i], left, top, width, height);
    }
    SyoriLabel = label(1, QStringLiteral("処理中・・・・・。"), WakuFrame[0], 570, 630);
    // The bar is created after the track, so as the later sibling it is drawn over it.
    for (int i = 0; i < 2; ++i) {
        SyoriSp[i] = new QFrame(WakuFrame[0]);
        SyoriSp[i]->setObjectName(QStringLiteral("SyoriSp%1").arg(i));
    }
    SyoriSp[0]->setFrameShape(QFrame::Box);
    SyoriSp[0]->setFrameShadow(QFrame::Plain);
    WidgetColor::setBackColor(SyoriSp[1], BarColor);
    TwipGeometry::place(SyoriSp[0], trackLeft, TrackTop, trackWidth, TrackHeight);
    TwipGeometry::place(SyoriSp[1], trackLeft, TrackTop, BarStart, TrackHeight);
    WakuFrame[0]->hide();

    CmdGd = new LabelButtonArray(form);
    // An invalid colour means none was set, and the array then keeps its own hover colour.
    const QColor hover = SharedState::get().ColorSet.HoverColor;
    if (hover.isValid())
        CmdGd->setHoverColor(hover);
}

QLabel* BackUpControls::label(int index, const QString& text, QWidget* parent, int left, int top, int width,
                              int height)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("Label1%1").arg(index));
    l->setFont(FontSetup::screenFont());
    // Without a width the label is sized once, to the text it has now; whoever changes the text
    // later must call adjustSize() again.
    if (width > 0) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        TwipGeometry::place(l, left, top, width, height);
    } else {
        l->move(TwipGeometry::px(left), TwipGeometry::px(top));
        l->adjustSize();
    }
    return l;
}

void BackUpControls::command(int index, const QString& caption, double points, bool bold, int left, int top,
                             int width, int height)
{
    // The parent is the dialog and not a panel, so the commands stay in view when showProgress()
    // swaps the panels.
    LabelButton* b = CmdGd->add(caption, index, form);
    b->setObjectName(QStringLiteral("CmdGd%1").arg(index));
    QFont font = FontSetup::font(QStringLiteral("ＭＳ Ｐゴシック"), points, bold);
    b->setFont(font);
    b->setAlignment(Qt::AlignCenter);
    TwipGeometry::place(b, left, top, width, height);
    // A caption wider than its box keeps its whole text.
    if (b->sizeHint().width() > b->width())
        b->resize(b->sizeHint().width(), b->height());
}

QLabel* BackUpControls::placeDrives(const QString& caption, int left, int top, int width)
{
    QLabel* captionLabel = label(0, caption, form, left, top);
    // The list shows each drive by its label and mount point on one line, so it takes the width of
    // the window under its caption, and the commands stand below it.
    DrvList = new ListBox(form);
    DrvList->setObjectName(QStringLiteral("DrvList"));
    DrvList->setFont(FontSetup::screenFont());
    // A long mount point wraps inside the list instead of running out of sight.
    DrvList->setWordWrap(true);
    DrvList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list starts 210 twips under the caption's top and is 960 high: with top 2265 it covers
    // 2475 to 3435, so a command placed at 3510 is clear of it.
    TwipGeometry::place(DrvList, left, top + 210, width, 960);
    return captionLabel;
}

void BackUpControls::load(bool withFixed)
{
    // fillDrives() writes to DrvList, so placeDrives() must have been called before this.
    showProgress(false);
    fillDrives(withFixed);
}

void BackUpControls::dispatch(int index, const std::function<void()>& start)
{
    // setBar() handles events in the middle of a run, so a click can arrive here before the run
    // has returned; it is dropped.
    if (running())
        return;
    if (index == 0)
        form->accept();
    else if (index == 1)
        start();
}

void BackUpControls::fillDrives(bool withFixed)
{
    drives = RemovableDrives::list(withFixed);
    DrvList->clear();
    for (const RemovableDrives::Drive& drive : drives)
        DrvList->addItem(drive.caption());
}

std::optional<RemovableDrives::Drive> BackUpControls::chosenDrive() const
{
    // A list can have a current row that is not selected, so the selection is tested too;
    // otherwise a drive the user never picked could be taken.
    const int row = DrvList->currentRow();
    if (row < 0 || row >= drives.size() || !DrvList->item(row)->isSelected())
        return std::nullopt;
    return drives.at(row);
}

std::optional<RemovableDrives::Drive> BackUpControls::askDrive(const QString& noDriveText,
                                                               const QString& noChoiceText) const
{
    // Both ways to get nullopt have already shown their message, so the caller only has to return.
    if (!hasDrives()) {
        MsgBox::show(noDriveText + QStringLiteral("\nまたは電源が入っていません。"), QStringLiteral("確認"),
                     MsgBox::OkOnly, MsgBox::Exclamation);
        return std::nullopt;
    }
    const std::optional<RemovableDrives::Drive> drive = chosenDrive();
    if (!drive)
        MsgBox::show(noChoiceText, QStringLiteral("確認"), MsgBox::OkOnly, MsgBox::Exclamation);
    return drive;
}

std::optional<ExchangeSide::Side> BackUpControls::askSide()
{
    const ExchangeSide::Side side = ExchangeSide::of(SharedState::get().Site);
    if (side != ExchangeSide::None)
        return side;
    MsgBox::show(ExchangeSide::noPartnerText(), QStringLiteral("確認"), MsgBox::OkOnly, MsgBox::Exclamation);
    return std::nullopt;
}

BackUpRun::Result BackUpControls::backUp(const BackUpPlan& plan, const RemovableDrives::Drive& drive, bool withFixed)
{
    BackUpRun run(drive, withFixed);
    run.progress = [this](int done, int total) { setBar(done, total); };
    // Only Yes lets the run go on without keeping; every other answer counts as a refusal.
    run.askWithoutKeeping = [](const QString& question) {
        return MsgBox::show(question, QStringLiteral("確認"), MsgBox::YesNoDefaultNo, MsgBox::Question) == MsgBox::Yes;
    };
    BackUpRun::Result result;
    {
        // The guard covers the run alone. It ends with this block, so the closing message appears
        // when the dialog no longer counts as running.
        const SyoriTyuGuard guard(form);
        setRunning(true);
        // A drive that is not ready leaves the instruction panel in place; backUp() is still
        // called and its outcome is reported. The 0 of 1 draws the empty bar before the first
        // file.
        if (run.driveReady()) {
            showProgress(true);
            setBar(0, 1);
        }
        result = run.backUp(plan);
        setRunning(false);
    }
    report(plan.kind, result);
    // Incomplete and Damaged also bring the instruction panel back. After other outcomes, such as
    // Failed, the panel stays as it was when the run stopped.
    if (result.outcome == BackUpRun::Outcome::Done || result.outcome == BackUpRun::Outcome::NothingSent
        || result.outcome == BackUpRun::Outcome::NothingToBackUp || result.outcome == BackUpRun::Outcome::Incomplete
        || result.outcome == BackUpRun::Outcome::Damaged)
        showProgress(false);
    return result;
}

void BackUpControls::showProgress(bool on)
{
    WakuFrame[0]->setVisible(on);
    WakuFrame[1]->setVisible(!on);
}

// The bar takes its width after every file; the window is painted and its events handled at
// most every few hundredths of a second, which the eye cannot tell from every file, instead of
// tens of thousands of times in a large backup.
void BackUpControls::setBar(int done, int total)
{
    // With a track of 3585, 50 of 200 files give 1 + 896 = 897 twips and 200 of 200 give 3586. The
    // product is 64-bit because 3585 times 600000 is already beyond an int. A total of 0 gives 1.
    const qint64 width = total > 0 ? 1 + qint64(trackWidth) * done / total : 1;
    // The bar moves by a pixel after many files of a large run: it is placed when it moves.
    if (int(width) != barWidth) {
        TwipGeometry::place(SyoriSp[1], trackLeft, TrackTop, int(width), TrackHeight);
        barWidth = int(width);
    }
    // The first and last calls of a run skip the time check, so the empty and the full bar are
    // always painted.
    if (painted.isValid() && painted.elapsed() < PaintMillis && done > 0 && done < total)
        return;
    form->repaint();
    QCoreApplication::processEvents();
    painted.start();
}

bool BackUpControls::running() const
{
    // The guard is looked up by dialog, so one that the dialog sets up itself, as the import does,
    // counts as well.
    return SyoriTyuGuard::running(form);
}

void BackUpControls::setRunning(bool on)
{
    // This changes only the labels; running() depends on the guard, so a run needs both.
    for (int index : CmdGd->indexes())
        CmdGd->at(index)->setEnabled(!on);
}

void BackUpControls::report(BackUpPlan::Kind kind, const BackUpRun::Result& result)
{
    const BackUpRun::Outcome outcome = result.outcome;
    const bool nothing = outcome == BackUpRun::Outcome::NothingSent || outcome == BackUpRun::Outcome::NothingToBackUp;
    const MsgBox::Icon icon = outcome == BackUpRun::Outcome::Done ? MsgBox::Information
                              : nothing                           ? MsgBox::Exclamation
                                                                  : MsgBox::Critical;
    MsgBox::show(BackUpRun::report(kind, result), BackUpRun::title(kind, outcome), MsgBox::OkOnly, icon);
}
