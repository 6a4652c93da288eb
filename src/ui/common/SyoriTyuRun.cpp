/*
 * Switches the listed controls off in the constructor and on again in the destructor, both through
 * setOff, so the run ends with its scope, even on an early return.
 */
#include "ui/common/SyoriTyuRun.h"

#include "ui/common/LabelButtonArray.h"

#include <QLineEdit>
#include <QWidget>

SyoriTyuRun::SyoriTyuRun(QWidget* window, const Controls& controls) : guard(window), controls(controls)
{
    setOff(true);
}

SyoriTyuRun::~SyoriTyuRun()
{
    setOff(false);
}

// No earlier state is kept: the end enables each listed control, whatever it was before.
void SyoriTyuRun::setOff(bool off) const
{
    for (const LabelButtonArray* array : controls.commands)
        for (const int index : array->indexes())
            array->at(index)->setEnabled(!off);
    for (QWidget* control : controls.disabled)
        control->setEnabled(!off);
    for (QLineEdit* box : controls.readOnly)
        box->setReadOnly(off);
    if (!controls.status)
        return;
    controls.status->setVisible(off);
    if (off)
        controls.status->raise();
}
