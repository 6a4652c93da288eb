#pragma once

#include <QList>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

// The words of a PDF file as pdftotext (poppler-utils) reads them back, with the top-left corner of
// each in millimetres from the page's corner. A word found twice keeps its last place.
class PdfWords
{
public:
    static QMap<QString, QPointF> topLeftMm(const QString& pdfPath, int* pageCount = nullptr);

    struct Word
    {
        int page = 0;
        QString text;
        QRectF box;   // millimetres from the page's top-left corner
    };
    // Every word with its box, page by page; pageSizes (when given) gets each page's size in
    // millimetres.
    static QList<Word> boxesMm(const QString& pdfPath, QList<QSizeF>* pageSizes = nullptr);
};
