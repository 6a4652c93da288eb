#include "ui/common/SyoriForm.h"

#include "core/common/PrintOffsetFile.h"

#include "ui/common/MsgBox.h"
#include "ui/common/SuutiTx.h"
#include "ui/common/SyoriTyuGuard.h"

#include <QLineEdit>

SyoriForm::SyoriForm(QWidget* parent) : QDialog(parent)
{
}

bool SyoriForm::running() const
{
    return SyoriTyuGuard::running(this);
}

bool SyoriForm::printRefused(const QLineEdit* yokoTx, const QLineEdit* tateTx)
{
    if (SuutiTx::refused(this))
        return true;
    const QString refusal = PrintOffsetFile{yokoTx->text(), tateTx->text()}.refusal();
    if (!refusal.isEmpty())
        MsgBox::show(refusal, QStringLiteral("確認"));
    return !refusal.isEmpty();
}
