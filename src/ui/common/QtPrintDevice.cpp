#include "ui/common/QtPrintDevice.h"

#include "core/common/FontSetup.h"
#include "core/common/PrintFolder.h"

#include "ui/common/MsgBox.h"
#include "ui/common/PrintQueue.h"

#include <QCoreApplication>
#include <QImage>
#include <QPageLayout>

#include <algorithm>

std::unique_ptr<QtPrintDevice> QtPrintDevice::forSystem(const QString& jobName)
{
    PrintFolder::removeLeftovers(PrintFolder::path());
    std::unique_ptr<PrintQueue> printer = PrintQueue::defaultQueue();
    std::unique_ptr<QtPrintDevice> device = toPdf(PrintFolder::newFile(jobName));
    device->ownName = true;
    device->writer->setTitle(jobName);
    device->noPrinter = printer->state() == PrintQueue::State::None;
    if (device->noPrinter)
        return device;
    device->jobName = jobName;
    device->refusal = printer->refusalText();
    if (printer->state() == PrintQueue::State::Ready)
        device->queue = std::move(printer);
    return device;
}

std::unique_ptr<QtPrintDevice> QtPrintDevice::toPdf(const QString& localPath)
{
    std::unique_ptr<QtPrintDevice> device(new QtPrintDevice());
    device->document.open(QIODevice::WriteOnly);
    device->writer = std::make_unique<QPdfWriter>(&device->document);
    device->writer->setResolution(1200);
    device->destinationText = localPath;
    return device;
}

QtPrintDevice::~QtPrintDevice()
{
    if (painter.isActive())
        painter.end();
}

namespace {

QString qtPrintSavedText(const QString& path)
{
    return QStringLiteral("印刷内容をファイルに保存しました。\n%1").arg(path);
}

} // namespace

// A print that went to its file as it should: where the system has no printer nothing was
// printed, and the message says so in place of doneText before it names the file.
QString QtPrintDevice::endText(const QString& doneText) const
{
    if (queue || !refusal.isEmpty() || !saved)
        return doneText;
    const QString savedText = qtPrintSavedText(destinationText);
    return (noPrinter ? noPrinterText() : doneText)
           + QLatin1Char('\n') + savedText;
}

double QtPrintDevice::px(double twips) const
{
    return twips * writer->resolution() / TwipsPerInch;
}

void QtPrintDevice::applyLayout()
{
    const QPageSize size(paper() == Paper::A4      ? QPageSize::A4
                         : paper() == Paper::JisB4 ? QPageSize::JisB4
                         : paper() == Paper::A5    ? QPageSize::A5
                                                   : QPageSize::JisB5);
    const QPageLayout layout(size, orientation() == Orientation::Portrait ? QPageLayout::Portrait
                                                                        : QPageLayout::Landscape,
                             QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    writer->setPageLayout(layout);
}

// A page starts on the current paper; a printer is asked whether it offers the paper and for its
// unprintable band.
void QtPrintDevice::startPage()
{
    applyLayout();
    if (!queue)
        return;
    const std::optional<QMarginsF> margins = queue->margins(paper(), orientation());
    if (!margins && !unofferedPaper)
        unofferedPaper = paper();
    band = margins.value_or(QMarginsF());
}

bool QtPrintDevice::begin()
{
    if (!started) {
        started = true;
        jobPaper = paper();
        startPage();
        failed = !painter.begin(writer.get());
    }
    if (failed)
        return false;
    for (; pendingPages > 0; --pendingPages) {
        startPage();
        writer->newPage();
    }
    return true;
}

void QtPrintDevice::setPaper(Paper paperSize, Orientation orient)
{
    PrintDevice::setPaper(paperSize, orient);
    if (!started)
        applyLayout();
}

void QtPrintDevice::applyPen()
{
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
    QPen pen(Qt::black);
    pen.setWidthF(std::max(1.0, lineWidth() * writer->resolution() / PrinterDpi));
    pen.setStyle(lineStyle() >= 0 && lineStyle() < 4 ? styles[lineStyle()] : Qt::SolidLine);
    painter.setPen(pen);
}

void QtPrintDevice::drawText(const QString& text, double x, double y)
{
    if (!begin())
        return;
    const QFont font = FontSetup::font(fontName(), fontSize(), fontBold(), fontItalic());
    painter.setFont(font);
    painter.setPen(Qt::black);
    const double ascent = FontSetup::ascentTwips(fontName(), fontSize(), fontBold(), fontItalic());
    painter.drawText(point(x, y + ascent), text);
    if (queue)
        checkBand(text, x, y);
}

// Keeps the first few texts that reach into the printer's unprintable band, where the printer
// would cut them, to name them before the pages go to the printer.
void QtPrintDevice::checkBand(const QString& text, double x, double y)
{
    const QString value = text.trimmed();
    if (value.isEmpty() || bandTexts.size() >= 3 || bandTexts.contains(value))
        return;
    const QRectF box(twipsToMm(x), twipsToMm(y), twipsToMm(textWidth(text)), twipsToMm(textHeight(text)));
    const QRectF printable = QRectF(0, 0, paperWidthMm(paper(), orientation()), paperHeightMm(paper(), orientation()))
                                 .marginsRemoved(band);
    if (!printable.contains(box))
        bandTexts.append(value);
}

void QtPrintDevice::drawLine(double x1, double y1, double x2, double y2)
{
    if (!begin())
        return;
    applyPen();
    painter.drawLine(point(x1, y1), point(x2, y2));
}

void QtPrintDevice::drawBox(double x1, double y1, double x2, double y2, bool filled)
{
    if (!begin())
        return;
    applyPen();
    painter.setBrush(filled ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
    painter.drawRect(QRectF(point(x1, y1), point(x2, y2)).normalized());
    painter.setBrush(Qt::NoBrush);
}

void QtPrintDevice::drawCircle(double cx, double cy, double radius)
{
    if (!begin())
        return;
    applyPen();
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(point(cx, cy), px(radius), px(radius));
}

bool QtPrintDevice::drawPicture(const QString& localPath, double x, double y)
{
    QImage image(localPath);
    if (image.isNull() || !begin())
        return false;
    // Own size: the picture's resolution when it has one, else 96 dots per inch (15 twips a pixel).
    const double dpiX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * 0.0254 : 96.0;
    const double dpiY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() * 0.0254 : 96.0;
    const double w = image.width() * TwipsPerInch / dpiX;
    const double h = image.height() * TwipsPerInch / dpiY;
    painter.drawImage(QRectF(point(x, y), QSizeF(px(w), px(h))), image);
    return true;
}

void QtPrintDevice::newPage()
{
    // The page starts with the next drawing, so that the new page every form ends with leaves no
    // blank sheet at the end of the document.
    if (begin())
        ++pendingPages;
    // Between pages the window system runs, so that the printing window repaints and shows its
    // progress (its input is held off by the window's SyoriTyuGuard).
    QCoreApplication::processEvents();
}

namespace {

// Whether the writer made a whole PDF document: it starts with the header and its last bytes hold
// the end-of-file mark that the writer puts last.
bool wholePdf(const QByteArray& pdf)
{
    return pdf.size() >= 16 && pdf.startsWith("%PDF-") && pdf.right(1024).contains("%%EOF");
}

} // namespace

bool QtPrintDevice::finishDoc(QString* errorText)
{
    pendingPages = 0;
    // A document on which nothing was drawn is no document: no sheet goes to the printer and no
    // file is written (a run that found nothing to print, as a power of attorney with every row
    // switched off). Where the pages went stays untold.
    if (!started && unplacedText().isEmpty())
        return true;
    const bool begun = begin();
    const bool ended = begun && painter.end();
    QString failure;
    if (!unplacedText().isEmpty())
        failure = unplacedText();
    else if (!ended || !wholePdf(document.data()))
        failure = QStringLiteral("印刷できませんでした（印刷内容を作れませんでした）。");
    if (!failure.isEmpty()) {
        if (errorText)
            *errorText = failure;
        return false;
    }
    if (!queue && refusal.isEmpty())
        return savePdf(errorText);
    // The pages are whole: they go to the printer, or stay in a file when the printer does not
    // take them.
    const QString notTaken = sendToPrinter();
    if (notTaken.isEmpty())
        return true;
    const QString kept = keptInFile(notTaken);
    if (errorText)
        *errorText = kept;
    return false;
}

// Why the printer did not take the pages, and where they were kept, or why they could not be.
QString QtPrintDevice::keptInFile(const QString& notTaken)
{
    QString failure;
    if (!savePdf(&failure))
        return notTaken + QLatin1Char('\n') + failure;
    return notTaken + QLatin1Char('\n') + qtPrintSavedText(destinationText);
}

// Sends the finished document to the printer, after the user has been told of what the printer
// would cut; empty when the printer took it, else why not.
QString QtPrintDevice::sendToPrinter()
{
    if (!refusal.isEmpty())
        return refusal;
    if (unofferedPaper)
        return QStringLiteral("プリンタ「%1」には%2の用紙がないため、印刷しませんでした。")
            .arg(queue->name(), PrintQueue::paperName(*unofferedPaper));
    if (!bandTexts.isEmpty()) {
        const QString question =
            QStringLiteral("次の内容はプリンタ「%1」の印刷できない用紙の端にかかるため、欠けて印刷されます。\n「%2」\n"
                           "このまま印刷しますか？\n（「いいえ」で印刷内容をファイルに保存します。）")
                .arg(queue->name(), bandTexts.join(QStringLiteral("」「")));
        if (!MsgBox::ask(question, MsgBox::Kakunin, MsgBox::YesNo))
            return QStringLiteral("印刷を取りやめました。");
    }
    return queue->submit(document.data(), jobName, jobPaper);
}

// The document goes to its file, flushed to the disk before it takes its name.
bool QtPrintDevice::savePdf(QString* errorText)
{
    QString written;
    saved = PrintFolder::write(destinationText, document.data(), ownName, &written, errorText);
    if (saved)
        destinationText = written;
    return saved;
}
