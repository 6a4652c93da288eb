#include "ui/common/SyoriForm.h"

#include "ui/common/SyoriTyuGuard.h"

SyoriForm::SyoriForm(QWidget* parent) : QDialog(parent)
{
}

bool SyoriForm::running() const
{
    return SyoriTyuGuard::running(this);
}
