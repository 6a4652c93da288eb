#include "ui/common/CellTx.h"

#include "ui/common/ImeKakutei.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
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
    undoCut = ImeKakutei::carries() && hasFocus();
    if (undoCut) {
        selectAll();
        insert(text);
    } else {
        setText(text);
    }
}

bool CellTx::event(QEvent* event)
{
    // Undo would bring back the text of the cell the box left, into this cell.
    if (undoCut && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void CellTx::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        if (undoCut && (action->objectName() == QLatin1String("edit-undo") || action->objectName() == QLatin1String("edit-redo")))
            action->setEnabled(false);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
