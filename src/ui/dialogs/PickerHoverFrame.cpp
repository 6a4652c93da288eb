/*
 * Acts as event filter on the watched labels and moves one shared outline to whichever label last
 * reported the pointer.
 */
#include "ui/dialogs/PickerHoverFrame.h"

#include "ui/common/TwipGeometry.h"

#include <QEvent>

PickerHoverFrame::PickerHoverFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Shape1"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor(128, 128, 255));
    setPalette(p);
    hide();
}

void PickerHoverFrame::watch(QWidget* label)
{
    label->installEventFilter(this);
}

void PickerHoverFrame::follow(const QWidget* label)
{
    const int extra = TwipGeometry::px(50);
    // The left edge moves out by as much as the width grows, so the right edge stays on the
    // label's. The label's position is used unconverted, hence the common parent.
    setGeometry(label->x() - extra, label->y(), label->width() + extra, label->height());
    show();
    raise();
}

bool PickerHoverFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
        follow(static_cast<QWidget*>(watched));
    return QFrame::eventFilter(watched, event);
}
