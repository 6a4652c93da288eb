#include "ui/common/ListBox.h"

#include "ui/common/ImeKakutei.h"

#include <QKeyEvent>

void ListBox::keyPressEvent(QKeyEvent* event)
{
    // A key the input method converts or commits with moves no highlight.
    if (ImeKakutei::imeKey(this, event)) {
        event->accept();
        return;
    }
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentItem())
        emit itemClicked(currentItem());
}
