/*
 * Hands KouhoSentakuForm the TokutyoOut value and the candidate file name, then sets this picker's
 * name and title.
 */
#include "ui/dialogs/TokutyoForm.h"

#include "core/common/SharedState.h"

TokutyoForm::TokutyoForm(QWidget* parent)
    : KouhoSentakuForm(SharedState::get().Hand.TokutyoOut, QStringLiteral("Tokutyo.ini"), parent)
{
    setObjectName(QStringLiteral("TokutyoForm"));
    setWindowTitle(QStringLiteral("特徴"));
}
