/*
 * Steps shared by the windows that scan or print, tied together by the two offset boxes:
 * showOffsets fills them from the settings read, and printRefused checks the text they hold when
 * the print is asked for.
 */
#include "ui/common/SyoriForm.h"

#include "core/common/PrintOffsetFile.h"
#include "core/common/SharedState.h"

#include "ui/common/FlexGrid.h"
#include "ui/common/MsgBox.h"
#include "ui/common/SuutiTx.h"
#include "ui/common/SyoriTyuGuard.h"

#include <QLineEdit>

SyoriForm::SyoriForm(QWidget* parent) : QDialog(parent)
{
}

bool SyoriForm::running() const
{
    return SyoriTyuGuard::running(this);
}

bool SyoriForm::printRefused(const QLineEdit* yokoTx, const QLineEdit* tateTx)
{
    // Comes first, so that the limits are checked only once the visible number boxes hold
    // acceptable text, and the user gets one message at a time.
    if (SuutiTx::refused(this))
        return true;
    const QString refusal = PrintOffsetFile{yokoTx->text(), tateTx->text()}.refusal();
    if (!refusal.isEmpty())
        MsgBox::show(refusal, QStringLiteral("確認"));
    return !refusal.isEmpty();
}

QStringList SyoriForm::showOffsets(const PrintOffsetFile& set, QLineEdit* yokoTx, QLineEdit* tateTx)
{
    yokoTx->setText(set.yoko);
    tateTx->setText(set.tate);
    QStringList problems;
    // The boxes are filled even when the file had an error; the caller shows the returned list.
    if (!set.errorText.isEmpty())
        problems.append(set.errorText);
    return problems;
}

void SyoriForm::setupDataGrid(FlexGrid* grid)
{
    grid->setRows(100);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    grid->setBackColorFixed(ColorSetInfo::GridFixedBackColor());
    grid->setBackColorSel(ColorSetInfo::GridFixedBackColor());
    grid->setBackColorBkg(SharedState::get().ColorSet.BaseBackColor);
    grid->setRowHeightTwips(0, 280);
    grid->setFixedAlignment(-1, FlexGrid::AlignCenter);
}
