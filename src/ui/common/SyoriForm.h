#pragma once

#include <QDialog>

class QLineEdit;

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

    // Whether a print may not start: a number box of the window refuses its text, or an offset
    // of the print position (横=, 縦=) lies beyond its limit. The user was told why.
    bool printRefused(const QLineEdit* yokoTx, const QLineEdit* tateTx);
};
