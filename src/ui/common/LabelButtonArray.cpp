/*
 * Joins label buttons into one array, passing the signals of each on as its own, with the index
 * telling them apart. When a button reports hoveredNow(), the others go back to their normal
 * colour. Mouse moves over the widgets given to resetOn() reach eventFilter(), which resets the
 * whole array.
 */
#include "ui/common/LabelButtonArray.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QWidget>

LabelButtonArray::LabelButtonArray(QObject* parent) : QObject(parent) {}

LabelButton* LabelButtonArray::add(const QString& caption, int index, QWidget* parent)
{
    auto* button = new LabelButton(caption, index, parent);
    // The array's colour is copied to the button here, so a setHoverColor() made earlier also
    // holds for buttons added later.
    button->setHoverColor(hoverColor);
    // An index must be used once: a second button under it takes the first one's place in the map,
    // and colour resets no longer reach the first.
    buttons.insert(index, button);
    connect(button, &LabelButton::hoveredNow, this, &LabelButtonArray::unhoverOthers);
    connect(button, &LabelButton::clicked, this, &LabelButtonArray::clicked);
    connect(button, &LabelButton::doubleClicked, this, &LabelButtonArray::doubleClicked);
    connect(button, &LabelButton::released, this, &LabelButtonArray::released);
    connect(button, &LabelButton::mouseDown, this, &LabelButtonArray::mouseDown);
    return button;
}

void LabelButtonArray::resetOn(QWidget* background)
{
    // Without tracking, Qt sends moves only while a mouse button is down, and a plain move would
    // not reset the colours.
    background->setMouseTracking(true);
    background->installEventFilter(this);
    // A grid takes the mouse in its viewport, and in the viewport of its heading rows' view.
    auto* area = qobject_cast<QAbstractScrollArea*>(background);
    if (!area)
        return;
    QList<QAbstractScrollArea*> views = area->findChildren<QAbstractScrollArea*>(Qt::FindDirectChildrenOnly);
    views.append(area);
    for (QAbstractScrollArea* view : std::as_const(views)) {
        view->viewport()->setMouseTracking(true);
        view->viewport()->installEventFilter(this);
    }
}

void LabelButtonArray::unhoverAll()
{
    for (LabelButton* button : std::as_const(buttons))
        button->unhover();
}

void LabelButtonArray::unhoverOthers(int hoveredIndex)
{
    for (LabelButton* button : std::as_const(buttons))
        if (button->index() != hoveredIndex)
            button->unhover();
}

void LabelButtonArray::setHoverColor(const QColor& color)
{
    hoverColor = color;
    for (LabelButton* button : std::as_const(buttons))
        button->setHoverColor(color);
}

bool LabelButtonArray::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove)
        unhoverAll();
    // The move is only observed: the base returns false, so the widget still gets it.
    return QObject::eventFilter(watched, event);
}
