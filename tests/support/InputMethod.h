#pragma once

#include <QString>

class QWidget;

// The input method as a person uses it: a word typed shows in the box as a preedit, then the
// input method commits it, each as the QInputMethodEvent the platform's input method sends.
namespace InputMethod {
void commit(QWidget* box, const QString& text);
// Whether the box asks the platform's input method to convert what is typed (Qt::ImEnabled, the
// question the platform puts to the focused widget).
bool enabled(QWidget* box);
}
