#pragma once

#include "core/common/RecordingPrintDevice.h"

#include <QList>
#include <QLineF>
#include <QPair>
#include <QRectF>
#include <QString>
#include <QStringList>

// What lands on paper as a person sees it, measured with the installed fonts: the ink of every
// recorded text (the glyphs' tight box, placed as the printer device places the text), the strokes
// of lines, box edges and circles, and the paper. A layout passes when no word's ink touches
// another text's ink, no rule crosses a word (but the strike a form draws through words that do
// not apply: a horizontal rule drawn after them, within them and through their middle), no circle
// cuts a word it is not drawn round, a filled box covers no text, and nothing leaves the paper or
// the box it was given.
class PaperCheck
{
public:
    struct Options
    {
        // Overlaps thinner than this (mm, in both directions) are not seen on paper.
        double toleranceMm = 0.1;
        // Whether circles are checked against the words they cut (a circle always belongs to the
        // word it is drawn round).
        bool checkCircles = true;
        // Boxes a layout promises its values stay inside: a text whose item point (its top-left
        // corner as recorded) lies in one of these rectangles (mm, page 1-based) must keep its ink
        // inside it.
        struct Box
        {
            int page = 1;
            QRectF rectMm;
            QString name;
        };
        QList<Box> boxes;
    };

    struct Ink
    {
        int page = 1;
        QString text;
        QRectF boxMm;
    };

    // Every fault found on the recorded pages, one line each, naming the page, the texts and
    // where they are; empty when the pages read cleanly.
    static QStringList faults(const RecordingPrintDevice& device, const Options& options);
    static QStringList faults(const RecordingPrintDevice& device);

    // The ink box of a recorded text in millimetres; empty for a text with no visible glyph.
    static QRectF inkBoxMm(const RecordingPrintDevice::Op& op);
    // The ink boxes of the words of a recorded text (the runs of glyphs between blanks, full-width
    // blanks included), in millimetres: a caption such as "　　年　　月　　日" leaves its blanks to
    // the values printed into them.
    static QList<QRectF> wordBoxesMm(const RecordingPrintDevice::Op& op);
    // The same words with their texts.
    static QList<QPair<QString, QRectF>> wordsMm(const RecordingPrintDevice::Op& op);
    // The ink of every recorded text that shows a glyph, in the order they were printed.
    static QList<Ink> inks(const RecordingPrintDevice& device);
};
