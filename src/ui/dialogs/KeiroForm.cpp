/*
 * Opens the shared candidate picker on KeiroOut with the candidates of Keiro.ini.
 */
#include "ui/dialogs/KeiroForm.h"

#include "core/common/SharedState.h"

KeiroForm::KeiroForm(QWidget* parent)
    : KouhoSentakuForm(SharedState::get().Hand.KeiroOut, QStringLiteral("Keiro.ini"), parent)
{
    setObjectName(QStringLiteral("KeiroForm"));
    setWindowTitle(QStringLiteral("毛色"));
}
