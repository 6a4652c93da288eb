/*
 * Selects a block of a grid, puts its text on the clipboard and reports the outcome in a message
 * box.
 */
#include "ui/common/ExcelClipTransfer.h"

#include "core/common/ClipboardText.h"

#include "ui/common/FlexGrid.h"
#include "ui/common/MsgBox.h"

bool ExcelClipTransfer(FlexGrid& grid, int firstRow, int lastCol)
{
    const int lastRow = grid.rows() - 1;
    grid.select(firstRow, 0, lastRow, lastCol);
    // The check on the rows is needed because clipText takes its corners in either order: with
    // firstRow 1 and a last row of 0 it would copy rows 0 and 1.
    const QString text = lastRow >= firstRow ? grid.clipText(firstRow, 0, lastRow, lastCol) : QString();
    if (!ClipboardText::set(text)) {
        MsgBox::show(QStringLiteral("クリップボードにデータを送れませんでした。\r\n"
                                    "他のプログラムがクリップボードを使っていないか確かめてください。"),
                     QStringLiteral("転送"), MsgBox::OkOnly, MsgBox::Exclamation);
        return false;
    }
    MsgBox::show(QStringLiteral("データを送りました。\r\nExcelの任意のセルを選択して、貼り付けできます。"),
                 QStringLiteral("転送"), MsgBox::OkOnly);
    return true;
}
