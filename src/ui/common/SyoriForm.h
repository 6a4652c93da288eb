#pragma once

#include <QDialog>

// A window that scans the charts or prints, one command at a time: while a run goes on
// (SyoriTyuRun, SyoriTyuGuard) it takes no input, and its handlers drop a command given
// meanwhile (a click the window system queued before the run, or one given by code).
class SyoriForm : public QDialog
{
    Q_OBJECT

public:
    // Whether a scan or a print of the window runs.
    bool running() const;

protected:
    explicit SyoriForm(QWidget* parent = nullptr);
};
