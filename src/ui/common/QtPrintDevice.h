#pragma once

#include "core/common/PrintDevice.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <memory>
#include <optional>

class PrintQueue;

// The print device on Qt. The pages are always made as a PDF document, in memory, positions
// converted from twips to the document's resolution and counted from the paper's corner. A print
// to the system's default printer (CUPS) sends the document to the printer when it ends, so that
// a full, read-only or missing print folder does not stop a printer that is ready; where no
// printer is configured, or the printer did not take the pages, they are kept as a PDF file in
// the data root's "print" folder (PrintFolder), under a name of their own, and a file that cannot
// be written there is told with its reason and the folder. The page layout is applied when a page
// starts, so paper may change between pages. A new page starts when something is drawn on it: new
// pages asked for at the end of the document print no blank sheet, and a document on which nothing
// was drawn prints no sheet and writes no file. At every new page asked for,
// the window system runs once, so that the windows repaint during a long print.
class QtPrintDevice : public PrintDevice
{
public:
    ~QtPrintDevice() override;

    // A device printing to the default printer, or, where none is configured, to a new PDF file
    // in the data root's "print" folder. The printer is looked up, and asked whether it accepts
    // jobs, here: before the document starts. The hidden files that prints killed before their
    // end left in the print folder are removed.
    static std::unique_ptr<QtPrintDevice> forSystem(const QString& jobName);
    static std::unique_ptr<QtPrintDevice> toPdf(const QString& localPath);

    // doneText for a printer; for a PDF file doneText and the file's path, where the system has
    // no printer "プリンタが設定されていないため、印刷しませんでした。" and the path.
    QString endText(const QString& doneText) const override;
    // What the end message says in place of doneText where the system has no printer.
    static QString noPrinterText() { return QStringLiteral("プリンタが設定されていないため、印刷しませんでした。"); }

    void setPaper(Paper paper, Orientation orientation) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawBox(double x1, double y1, double x2, double y2, bool filled = false) override;
    void drawCircle(double cx, double cy, double radius) override;
    bool drawPicture(const QString& localPath, double x, double y) override;
    void newPage() override;

protected:
    void drawText(const QString& text, double x, double y) override;
    // The end of the document (endDoc): fails, with the reason, when the document did not end
    // soundly: a text that could not be placed, or a PDF file that is not whole once written
    // (a full disk, no permission), which is not left behind. A print to a printer also fails when
    // the printer did not take the pages: its queue refused jobs or the server did not answer, it
    // lacks the paper, the user chose not to print values that fall in its unprintable band, or
    // the job was not created. The pages then stay in the PDF file, which the reason names.
    bool finishDoc(QString* errorText) override;

private:
    QtPrintDevice() = default;
    bool begin();
    void applyLayout();
    void startPage();
    void applyPen();
    double px(double twips) const;
    bool savePdf(QString* errorText);
    QString keptInFile(const QString& notTaken);
    void checkBand(const QString& text, double x, double y);
    QString sendToPrinter();
    QPointF point(double x, double y) const { return QPointF(px(x), px(y)); }

    QBuffer document;          // the PDF as the writer makes it
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
    QString destinationText;   // the PDF file's path (once written, the name it got)
    bool ownName = false;      // a file of the print folder that takes a name no other file has
    bool noPrinter = false;    // the system has no printer: the pages go to the file alone
    bool saved = false;        // the pages were written to the file
    bool started = false;
    bool failed = false;
    int pendingPages = 0;      // new pages asked for and not yet started

    // A print to a printer: the printer, the job's name and paper (that of the first page).
    std::unique_ptr<PrintQueue> queue;
    QString jobName;
    Paper jobPaper = Paper::A4;
    QString refusal;                        // why the pages stay in the file, known at the start
    std::optional<Paper> unofferedPaper;    // the first paper the printer does not offer
    QMarginsF band;                         // the printer's unprintable band on the current page, mm
    QStringList bandTexts;                  // the first values drawn in that band
};
