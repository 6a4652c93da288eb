#pragma once

#include <QListWidget>

// The list of the system's windows: a highlight moved with the keys (arrows, Page Up and Down,
// Home, End, a typed letter) raises the list's click as a click of the mouse does, so that a
// list acts on a choice made with the keyboard as on one made with the mouse. A key the input
// method holds (ImeKakutei::imeKey) moves nothing.
class ListBox : public QListWidget
{
    Q_OBJECT

public:
    using QListWidget::QListWidget;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
