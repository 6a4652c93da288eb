#pragma once

#include <QImage>
#include <QRect>
#include <QStringList>

class QLineEdit;
class QWidget;

// Whether a control shows its whole text with the installed fonts: a label, a check box, an
// option button or a push button (its text painted at the control's size against the same text
// painted with room around it), a line edit's current text, a group box's caption, the heading
// cells of a grid and the rows of a list. A text larger than its control is cut off on screen.
class TextFit
{
public:
    // The pixels that a label's or button's text adds to the control painted alone at size: the
    // control painted with its text and again without it, compared pixel by pixel; the faint
    // edges of its strokes are left out.
    struct Ink
    {
        QImage mask;   // Format_Grayscale8 of the size, 255 where the text painted
        int count = 0; // pixels of the text
        QRect box;     // their bounding rectangle: where the glyphs of the text end
    };

    // True for the controls whose text is measured by its ink (labels and buttons).
    static bool paintsText(const QWidget* control);
    static QString textOf(const QWidget* control);
    // Sets a control's text without its signals: the checks paint it without and put it back.
    static void setTextOf(QWidget* control, const QString& text);
    // The text's ink with the control at size; the control keeps its geometry afterwards.
    static Ink ink(QWidget* control, QSize size);
    // A text changes a pixel it inks by at least a quarter of the colour scale; less is the faint
    // edge of a stroke, which a person does not see as part of the letter.
    static constexpr int VisibleChange = 64;
    // Any change a person can make out at all, on whatever background the text stands.
    static constexpr int AnyChange = 16;
    // The difference of two paintings of the same size: the pixels that differ by least or more.
    static Ink difference(const QImage& with, const QImage& without, int least = VisibleChange);
    // How many pixels of a text of inkCount pixels may differ between two paintings of it: a few
    // pixels of its edge come out lighter or darker on another background.
    static int tolerance(int inkCount) { return 2 + inkCount / 200; }
    // Where a line edit shows its text: its contents less the text margins, as wide as the text.
    static QRect lineEditTextRect(const QLineEdit* box);

    // Empty when the control shows its whole text (and a check box or option its whole mark),
    // else what it shows of it ("shows 60 of 103 px wide, 12 of 14 px high"): its text painted at
    // its size against its text painted with room around it.
    static QString cut(QWidget* control);
    static bool fits(QWidget* control) { return cut(control).isEmpty(); }

    // The visible controls inside root (root included) whose text is cut off, each as
    // "<object name or class> \"<text>\": <what shows>", and the heading cells of its grids and
    // the rows of its lists that do not show whole, in the order of the widget tree.
    static QStringList clipped(QWidget* root);
    // The name a fault gives a control: its object name, or its class.
    static QString nameOf(const QWidget* control);
};
