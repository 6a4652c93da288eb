/*
 * Shows the numbered symptom texts in a grid and leaves the clicked one in SharedState's Hand for
 * the caller to read after the window closes. The constructor empties the earlier choice, loads
 * the texts and connects the clicks. Each click stores its text at once, so both buttons merely
 * close the window and "閉る" does not undo a choice.
 */
#include "ui/postmortem/KenanKouhoForm.h"

#include "core/common/SharedState.h"
#include "core/postmortem/GensyoKouhoFile.h"

#include "ui/common/DialogLook.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"

namespace {
constexpr int KouhoWidth = 9885;
constexpr int KouhoHeight = 12465;
const QColor Chosen(255, 255, 216);
const QColor Other(255, 255, 255);
} // namespace

KenanKouhoForm::KenanKouhoForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KenanKouhoForm"));
    SharedState& s = SharedState::get();
    DialogLook::frameless(this, 2500, 500, KouhoWidth, KouhoHeight, s.ColorSet.DialogBackColor);
    DialogLook::titleLabel(QStringLiteral("[現症経過定例]"), this, 150, 120, 11.25);
    CmdGd = new LabelButtonArray(this);
    DialogLook::command(CmdGd, QStringLiteral("OK"), 1, this, 8300, 120);
    DialogLook::command(CmdGd, QStringLiteral("閉る"), 0, this, 9000, 120);
    CmdGd->resetOn(this);
    // The index is ignored, since both commands do the same.
    connect(CmdGd, &LabelButtonArray::clicked, this, [this](int) { accept(); });
    TojiruCmd::set(this, CmdGd->at(0));
    const int gridWidth = KouhoWidth - 300;
    KouhoGrid = new FlexGrid(this);
    KouhoGrid->setObjectName(QStringLiteral("KouhoGrid"));
    TwipGeometry::place(KouhoGrid, 150, 500, gridWidth, KouhoHeight - 650);
    KouhoGrid->setRows(GensyoKouhoFile::Count);
    KouhoGrid->setCols(2);
    // With no heading row, grid row r holds candidate r + 1.
    KouhoGrid->setFixedRows(0);
    KouhoGrid->setFixedCols(1);
    KouhoGrid->setColWidthTwips(0, 350);
    // 9885 - 300 gives a grid of 9585; less the number column and 280 kept free, the text column
    // gets 8955.
    KouhoGrid->setColWidthTwips(1, gridWidth - 350 - 280);
    KouhoGrid->setFixedAlignment(0, FlexGrid::AlignCenter);
    KouhoGrid->setBackColorFixed(QColor(224, 221, 193));
    s.Hand.KenanKouhoOut.clear();
    QStringList errors;
    const QStringList texts = GensyoKouhoFile::loadAll(&errors);
    for (int r = 0; r < GensyoKouhoFile::Count; ++r) {
        KouhoGrid->setRowHeightTwips(r, 1760);
        KouhoGrid->setTextMatrix(r, 0, QString::number(r + 1));
        // value() gives an empty text where the list is shorter than the grid.
        KouhoGrid->setTextMatrix(r, 1, texts.value(r));
    }
    // Read errors are shown together once the grid is filled, and the window still opens with the
    // texts that could be read.
    if (!errors.isEmpty())
        MsgBox::show(errors.join(QLatin1Char('\n')), QStringLiteral("確認"));
    connect(KouhoGrid, &FlexGrid::gridClick, this, [this](int row, int) { KouhoGrid_Click(row); });
}

void KenanKouhoForm::KouhoGrid_Click(int row)
{
    if (row < 0 || row >= GensyoKouhoFile::Count)
        return;
    // Every row is recoloured, which clears the mark of the previous choice.
    for (int r = 0; r < GensyoKouhoFile::Count; ++r)
        KouhoGrid->setCellBackColor(r, 1, r == row ? Chosen : Other);
    SharedState::get().Hand.KenanKouhoOut = KouhoGrid->textMatrix(row, 1);
}
