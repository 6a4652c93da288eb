#include "QtPrintDevice.h"

#include "DataPath.h"
#include "FontSetup.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPrinterInfo>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

std::unique_ptr<QtPrintDevice> QtPrintDevice::forSystem(const QString& jobName)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        const QString folder = DataPath::root() + QStringLiteral("/print");
        QDir().mkpath(folder);
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
        return toPdf(folder + QLatin1Char('/') + jobName + QLatin1Char('-') + stamp + QStringLiteral(".pdf"));
    }
    std::unique_ptr<QtPrintDevice> device(new QtPrintDevice());
    device->printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    device->printer->setDocName(jobName);
    device->printer->setFullPage(true);
    device->destinationText = info.printerName();
    return device;
}

std::unique_ptr<QtPrintDevice> QtPrintDevice::toPdf(const QString& localPath)
{
    std::unique_ptr<QtPrintDevice> device(new QtPrintDevice());
    const QFileInfo info(localPath);
    device->temporaryPdf = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".printing");
    device->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    device->printer->setOutputFormat(QPrinter::PdfFormat);
    device->printer->setOutputFileName(device->temporaryPdf);
    device->printer->setFullPage(true);
    device->destinationText = localPath;
    device->pdf = true;
    return device;
}

QtPrintDevice::~QtPrintDevice()
{
    // A document never ended leaves no file behind.
    if (painter.isActive())
        painter.end();
    if (pdf)
        QFile::remove(temporaryPdf);
}

QString QtPrintDevice::destinationMessage() const
{
    return pdf ? QStringLiteral("印刷内容をファイルに保存しました。\n%1").arg(destinationText) : QString();
}

double QtPrintDevice::px(double twips) const
{
    return twips * printer->resolution() / TwipsPerInch;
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
    printer->setPageLayout(layout);
}

bool QtPrintDevice::begin()
{
    if (!started) {
        started = true;
        applyLayout();
        failed = !painter.begin(printer.get());
    }
    if (failed)
        return false;
    for (; pendingPages > 0; --pendingPages) {
        applyLayout();
        printer->newPage();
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
    pen.setWidthF(std::max(1.0, lineWidth() * printer->resolution() / PrinterDpi));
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
}

namespace {

// Whether the file holds a whole PDF document: it starts with the header and its last bytes
// hold the end-of-file mark that the writer puts last. A write cut short by a full disk or a
// file-size limit leaves an empty or truncated file without it.
bool wholePdf(const QString& localPath)
{
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 16 || !file.read(5).startsWith("%PDF-"))
        return false;
    const qint64 tail = std::min<qint64>(file.size(), 1024);
    return file.seek(file.size() - tail) && file.read(tail).contains("%%EOF");
}

} // namespace

bool QtPrintDevice::endDoc(QString* errorText)
{
    pendingPages = 0;
    const bool begun = begin();
    const bool ended = begun && painter.end();
    QString failure;
    if (!unplacedText().isEmpty())
        failure = unplacedText();
    else if (!ended || printer->printerState() == QPrinter::Error || printer->printerState() == QPrinter::Aborted)
        failure = QStringLiteral("印刷できませんでした（%1）。").arg(destinationText);
    else if (pdf && !commitPdf())
        failure = QStringLiteral("印刷内容をファイルに書き込めませんでした。ディスクの空きを確認してください。\n%1")
                      .arg(destinationText);
    if (failure.isEmpty())
        return true;
    // A file that did not become a whole document is not left behind as if it were the print.
    if (pdf)
        QFile::remove(temporaryPdf);
    if (errorText)
        *errorText = failure;
    return false;
}

// The PDF writer reports no failed write: a file cut short by a full disk or a file-size limit
// lacks the end-of-file mark the writer puts last. A whole file is flushed to the disk and then
// takes its name.
bool QtPrintDevice::commitPdf()
{
    if (!wholePdf(temporaryPdf))
        return false;
    QFile file(temporaryPdf);
    if (!file.open(QIODevice::ReadOnly) || ::fsync(file.handle()) != 0)
        return false;
    file.close();
    return ::rename(QFile::encodeName(temporaryPdf).constData(), QFile::encodeName(destinationText).constData()) == 0;
}
