/*
 * Runs a dialog through the installed handler, or through its own event loop when there is none.
 */
#include "ui/common/ModalHost.h"

#include <QDialog>

namespace {
ModalHost::Handler& handlerRef()
{
    static ModalHost::Handler handler;
    return handler;
}
} // namespace

int ModalHost::exec(QDialog& dialog)
{
    if (handlerRef()) {
        // The copy keeps the running handler alive if it calls setHandler() itself.
        Handler handler = handlerRef();
        return handler(dialog);
    }
    return dialog.exec();
}

void ModalHost::setHandler(Handler handler)
{
    handlerRef() = std::move(handler);
}
