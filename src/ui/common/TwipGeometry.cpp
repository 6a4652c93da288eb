/*
 * Turns twips into pixels and places widgets by them; px does the rounding for all the placing
 * methods.
 */
#include "ui/common/TwipGeometry.h"

#include "ui/common/ListBox.h"
#include "ui/common/ScreenFit.h"

#include <QLabel>
#include <QListWidget>
#include <QWidget>
#include <cmath>

int TwipGeometry::px(int twips)
{
    // Rounds to the nearest pixel: 270 twips give 18, 100 give 7.
    return int(std::lround(twips / 15.0));
}

int TwipGeometry::twips(int pixels)
{
    return pixels * 15;
}

QRect TwipGeometry::rect(int left, int top, int width, int height)
{
    // The four values are rounded one by one, so an edge can lie a pixel off: left 8 and width 8
    // give 1 + 1, while 16 twips give 1.
    return QRect(px(left), px(top), px(width), px(height));
}

void TwipGeometry::place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(rect(left, top, width, height));
}

void TwipGeometry::resize(QWidget* widget, int width, int height)
{
    if (widget->isWindow())
        ScreenFit::setLayoutSize(widget, QSize(px(width), px(height)));
    else
        widget->setFixedSize(px(width), px(height));
}

QLabel* TwipGeometry::label(const QString& caption, QWidget* parent, int left, int top, int width, int height)
{
    auto* label = new QLabel(caption, parent);
    place(label, left, top, width, height);
    return label;
}

QListWidget* TwipGeometry::list(QWidget* parent, const QString& name, int left, int top, int width, int height)
{
    auto* list = new ListBox(parent);
    list->setObjectName(name);
    place(list, left, top, width, height);
    return list;
}
