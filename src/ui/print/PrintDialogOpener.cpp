/*
 * Opens the print window that SindansyoSyurui holds for SharedState's ken, or shows a refusal. A
 * ken without an entry, or one marked Nothing, ends with no message.
 */
#include "ui/print/PrintDialogOpener.h"

#include "core/common/SharedState.h"

#include "ui/common/MsgBox.h"
#include "ui/print/SindansyoSyurui.h"

void PrintDialogOpener::open(QWidget* parent)
{
    const SindansyoSyurui* syurui = SindansyoSyurui::of(SharedState::get().ken);
    if (!syurui)
        return;
    switch (syurui->editor) {
    case SindansyoSyurui::Editor::Opens:
        syurui->exec(parent);
        break;
    case SindansyoSyurui::Editor::Refuses:
        MsgBox::show(QStringLiteral("印刷できません。お問い合わせください。"), QStringLiteral("確認"));
        break;
    case SindansyoSyurui::Editor::Nothing:
        break;
    }
}
