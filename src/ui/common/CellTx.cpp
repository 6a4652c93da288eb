#include "ui/common/CellTx.h"

#include "ui/common/ImeKakutei.h"

#include <QSignalBlocker>

CellTx::CellTx(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (isOpen())
            emit cellEdited(cellRow, cellCol, text);
    });
}

void CellTx::editCell(int row, int col, const QString& text)
{
    ImeKakutei::commitIn(this);
    cellRow = row;
    cellCol = col;
    setTextQuietly(text);
}

void CellTx::closeCell()
{
    ImeKakutei::commitIn(this);
    cellRow = -1;
    cellCol = -1;
    hide();
}

void CellTx::setTextQuietly(const QString& text)
{
    const QSignalBlocker blocker(this);
    // Setting the text resets the input method, which would forget a word it converts for the
    // cell the box now edits: the text is then replaced as typed text is, the word left alone.
    if (ImeKakutei::carries() && hasFocus()) {
        selectAll();
        insert(text);
    } else {
        setText(text);
    }
}
