/*
 * Writes and reads the application's clipboard, with a one-shot flag that forces a failure.
 */
#include "core/common/ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <utility>

namespace {
bool failNext = false;
}

bool ClipboardText::set(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The flag is cleared before the clipboard is tested, so one request fails one call.
    if (std::exchange(failNext, false) || !clipboard)
        return false;
    clipboard->setText(text);
    return clipboard->text() == text;
}

void ClipboardText::failNextSet()
{
    failNext = true;
}

QString ClipboardText::get()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text() : QString();
}
