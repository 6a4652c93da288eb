#pragma once

#include <QString>

class QLabel;

// A value label kept inside the width its place leaves it, so that it paints over no neighbour:
// at the label's own type when the text fits, else at the largest smaller size (steps of half a
// point) down to MinPointSize, else at that size with the cut part ending in "…". head and tail
// stay whole (a code beside a name), only the middle part is cut; the whole text is then the
// tooltip. The label takes the width of what it shows; where head and tail alone are wider than
// the place even at MinPointSize, it takes their width, past its place, rather than hide a digit.
class LabelFit
{
public:
    static constexpr double MinPointSize = 7.0;   // the smallest type still read without effort

    static void fit(QLabel* label, const QString& head, const QString& middle, const QString& tail, int widthPx);
    static void fit(QLabel* label, const QString& text, int widthPx) { fit(label, QString(), text, QString(), widthPx); }
    // An identifier (an ear tag, a number, a code): smaller type, never cut.
    static void fitWhole(QLabel* label, const QString& identifier, int widthPx)
    {
        fit(label, QString(), QString(), identifier, widthPx);
    }
};
