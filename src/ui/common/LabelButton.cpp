/*
 * Turns a label into a button that reports its index with each signal. Entering or moving over it
 * leads to hover(), which paints the hover colour and emits hoveredNow() once, until unhover() is
 * called from outside. A press is remembered in a flag that the release reads to decide whether it
 * was a click.
 */
#include "ui/common/LabelButton.h"

#include "ui/common/ImeKakutei.h"

#include <QMouseEvent>

LabelButton::LabelButton(const QString& caption, int index, QWidget* parent)
    : QLabel(caption, parent), indexValue(index)
{
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    paintText(normalColor);
}

void LabelButton::paintText(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void LabelButton::setNormalColor(const QColor& color)
{
    normalColor = color;
    // A hovered label keeps its hover colour; the new normal colour shows at the next unhover().
    if (!isHovered)
        paintText(color);
}

void LabelButton::unhover()
{
    isHovered = false;
    paintText(normalColor);
}

void LabelButton::hover()
{
    if (isHovered)
        return;
    isHovered = true;
    paintText(hoverColor);
    emit hoveredNow(indexValue);
}

void LabelButton::enterEvent(QEnterEvent* event)
{
    hover();
    QLabel::enterEvent(event);
}

void LabelButton::mouseMoveEvent(QMouseEvent* event)
{
    hover();
    QLabel::mouseMoveEvent(event);
    // A move passed on to the parent would reach the frame's reset and paint this label black.
    event->accept();
}

void LabelButton::click()
{
    // No mouse press comes before a click from code, so the commit is made here.
    ImeKakutei::commit();
    emit clicked(indexValue);
}

void LabelButton::mousePressEvent(QMouseEvent* event)
{
    ImeKakutei::commit();
    pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
    emit mouseDown(indexValue, event->button(), event->modifiers());
}

void LabelButton::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = pressed;
    pressed = false;
    QLabel::mouseReleaseEvent(event);
    emit released(indexValue, event->modifiers());
    // A click needs the left button pressed and let go inside the label: dragging off it before
    // letting go emits released() but no clicked().
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(indexValue);
}

void LabelButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked(indexValue);
}
