#pragma once

#include "ui/common/SyoriTyuGuard.h"

#include <QList>

class LabelButtonArray;
class QLineEdit;
class QWidget;

// A scan or a print a window runs with its commands off: for the run's lifetime the window is
// guarded (SyoriTyuGuard: it takes no input while the window system runs between charts), the
// labels of its command arrays and the controls named show disabled, the boxes named take no
// typing, and its status (the progress panel or caption) shows above the controls it lies on. At
// the run's end they all take input again and the status hides.
class SyoriTyuRun
{
public:
    struct Controls
    {
        QList<LabelButtonArray*> commands{};
        QList<QWidget*> disabled{};
        QList<QLineEdit*> readOnly{};
        QWidget* status = nullptr;
    };

    SyoriTyuRun(QWidget* window, const Controls& controls);
    ~SyoriTyuRun();
    SyoriTyuRun(const SyoriTyuRun&) = delete;
    SyoriTyuRun& operator=(const SyoriTyuRun&) = delete;

private:
    void setOff(bool off) const;

    const SyoriTyuGuard guard;
    const Controls controls;
};
