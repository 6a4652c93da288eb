#include "PrintPlace.h"

#include "PaperCheck.h"
#include "PrintItems.h"
#include "TestFixture.h"

#include "core/common/ByteLenProc.h"

#include <QFile>
#include <QStringList>
#include <cmath>

namespace {
}

QString whereIs(const RecordingPrintDevice& device, const QString& text)
{
    QStringList found;
    for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text))
        if (op.text == text)
            found.append(QStringLiteral("p%1 (%2, %3) %4pt").arg(op.page).arg(op.xMm(), 0, 'f', 2).arg(op.yMm(), 0, 'f', 2).arg(op.fontSize));
    return QStringLiteral("\"%1\": %2").arg(text, found.isEmpty() ? QStringLiteral("not printed") : found.join(", "));
}

bool printedAt(const RecordingPrintDevice& device, const QString& text, int page, double x, double y, int align,
               double size)
{
    RecordingPrintDevice measure;
    for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
        if (op.text != text || op.page != page || (size > 0 && std::abs(op.fontSize - size) > 0.01))
            continue;
        measure.setFontName(op.fontName);
        measure.setFontSize(op.fontSize);
        const double w = measure.textWidth(text) / PrintDevice::TwipsPerMm;
        const double h = measure.textHeight(text) / PrintDevice::TwipsPerMm;
        const double left = align == 3 ? x - w / 2 : align == 4 ? x - w : x;
        if (std::abs(op.xMm() - left) <= 0.05 && std::abs(op.yMm() - (y - h / 2)) <= 0.05)
            return true;
    }
    return false;
}

bool lineAt(const RecordingPrintDevice& device, int page, double x1, double y1, double x2, double y2, int width)
{
    for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Line)) {
        if (op.page == page && std::abs(op.xMm() - x1) <= 0.05 && std::abs(op.yMm() - y1) <= 0.05
            && std::abs(op.x2Mm() - x2) <= 0.05 && std::abs(op.y2Mm() - y2) <= 0.05
            && (width < 0 || op.lineWidth == width))
            return true;
    }
    return false;
}

bool ruledAt(const RecordingPrintDevice& device, const QString& text, int page, double x, double y, int size,
             int align, double offX, double offY)
{
    const double em = size * 25.0 / 72;
    const double w = ByteLenProc(text) * em * 0.5;
    const double dx = align == 1 ? w / 2 : align == 2 ? w : 0;
    const double wantX = std::floor((x + offX - dx - 3.5) * PrintDevice::TwipsPerMm);
    const double wantY = std::floor((y + offY - em - 2) * PrintDevice::TwipsPerMm);
    for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text))
        if (op.text == text && op.page == page && int(op.fontSize) == size && std::abs(op.x - wantX) <= 1.5
            && std::abs(op.y - wantY) <= 1.5)
            return true;
    return false;
}

QRectF inkOf(const RecordingPrintDevice& device, const QString& text, int page, double onLineY)
{
    const auto onLine = [onLineY](const QRectF& ink) {
        return onLineY < 0 || (ink.top() <= onLineY && ink.bottom() >= onLineY);
    };
    const QList<RecordingPrintDevice::Op> texts = device.ofKind(RecordingPrintDevice::Kind::Text);
    for (const auto& op : texts)
        if (op.page == page && op.text == text && onLine(PaperCheck::inkBoxMm(op)))
            return PaperCheck::inkBoxMm(op);
    for (const auto& op : texts)
        if (op.page == page)
            for (const auto& word : PaperCheck::wordsMm(op))
                if (word.first == text && onLine(word.second))
                    return word.second;
    return {};
}

bool endsAt(const RecordingPrintDevice& device, const QString& text, int page, double x, double y, double size)
{
    for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text))
        if (op.text == text && op.page == page && (size <= 0 || std::abs(op.fontSize - size) <= 0.01)
            && std::abs(op.xMm() + textWidthMm(op) - x) <= 0.05 && std::abs(op.yMm() + op.fontSize / 6 - y) <= 0.05)
            return true;
    return false;
}

QString whiteAround(const RecordingPrintDevice& device, const QString& text, const QString& before,
                    const QString& after, double white, int page)
{
    const QRectF ink = inkOf(device, text, page);
    const QRectF left = inkOf(device, before, page, ink.center().y());
    const QRectF right = inkOf(device, after, page, ink.center().y());
    if (ink.isEmpty() || left.isEmpty() || right.isEmpty())
        return QStringLiteral("\"%1\", \"%2\" or \"%3\" not on one line").arg(text, before, after);
    if (ink.left() - left.right() >= white && right.left() - ink.right() >= white)
        return QString();
    return QStringLiteral("\"%1\" %2-%3, \"%4\" to %5, \"%6\" from %7")
        .arg(text)
        .arg(ink.left())
        .arg(ink.right())
        .arg(before)
        .arg(left.right())
        .arg(after)
        .arg(right.left());
}

QList<QPair<QString, QString>> readmeDepartures(const QString& section)
{
    QFile file(TestFixture::sourceDir() + QStringLiteral("/README.md"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QPair<QString, QString>> rows;
    bool inSection = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('#')))
            inSection = line.trimmed() == QStringLiteral("### ") + section;
        if (!inSection || !line.startsWith(QStringLiteral("| ")) || line.startsWith(QStringLiteral("| layout")))
            continue;
        const QStringList cells = line.split(QLatin1Char('|'));
        if (cells.size() > 3)
            rows.append({cells.at(1).trimmed(), cells.at(2).trimmed()});
    }
    return rows;
}
