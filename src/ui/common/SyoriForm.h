#pragma once

#include <QDialog>

class FlexGrid;
class PrintOffsetFile;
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
    // The print position's offsets as read into the window's 横= and 縦= boxes; the list of
    // problems the window tells at its opening starts with the file's own, if it was unreadable.
    static QStringList showOffsets(const PrintOffsetFile& set, QLineEdit* yokoTx, QLineEdit* tateTx);
    // The result grid of a scan, its columns set: 100 empty rows under the heading row (280 twips
    // high, its headings centred), the first column fixed, on the window's base colour.
    static void setupDataGrid(FlexGrid* grid);
};
