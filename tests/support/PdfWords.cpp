/*
 * Runs pdftotext on a PDF and turns the boxes it reports, in points, into millimetres. Both public
 * methods start the program anew through pdfWordsXml and pick its output apart with a regular
 * expression. topLeftMm is a lookup by text, while boxesMm keeps repeated words with their page
 * and whole box.
 */
#include "PdfWords.h"

#include "EntryTime.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

QString pdfWordsXml(const QString& pdfPath)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    // The wait must come before the read, as the output arrives while pdftotext runs. If the
    // program cannot start, the string stays empty and callers get no words and no pages.
    p.waitForFinished(EntryTime::remaining());
    return QString::fromUtf8(p.readAllStandardOutput());
}

constexpr double pdfWordsPtPerMm = 72 / 25.4;

} // namespace

QMap<QString, QPointF> PdfWords::topLeftMm(const QString& pdfPath, int* pageCount)
{
    const QString xml = pdfWordsXml(pdfPath);
    if (pageCount)
        *pageCount = int(xml.count(QStringLiteral("<page ")));
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
    const double ptPerMm = 72 / 25.4;
    QMap<QString, QPointF> found;
    for (auto it = word.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        // 72 points are 25.4 mm, so an xMin of 144 becomes 50.8 mm.
        found.insert(m.captured(3), QPointF(m.captured(1).toDouble() / ptPerMm, m.captured(2).toDouble() / ptPerMm));
    }
    return found;
}

QList<PdfWords::Word> PdfWords::boxesMm(const QString& pdfPath, QList<QSizeF>* pageSizes)
{
    const QString xml = pdfWordsXml(pdfPath);
    // Group 1 is filled by a page tag alone, which is how the loop tells pages from words.
    // Coordinates may be negative here, so a word that begins off the page is kept.
    static const QRegularExpression item(QStringLiteral(
        "<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|"
        "<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">([^<]*)</word>"));
    QList<Word> words;
    // The first page tag raises this to 0, so pages count from 0.
    int page = -1;
    for (auto it = item.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            ++page;
            if (pageSizes)
                pageSizes->append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) / pdfWordsPtPerMm);
            continue;
        }
        const QPointF topLeft(m.captured(3).toDouble(), m.captured(4).toDouble());
        const QPointF bottomRight(m.captured(5).toDouble(), m.captured(6).toDouble());
        words.append({page, m.captured(7), QRectF(topLeft / pdfWordsPtPerMm, bottomRight / pdfWordsPtPerMm)});
    }
    return words;
}
