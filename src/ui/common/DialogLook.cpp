/*
 * Builds and styles the parts of the small dialogs, turning positions and sizes given in twips
 * into pixels. Labels are built in layers: the plain label is placed and sized, the coloured one
 * changes its font and sizes it again, and headings and result displays start from the coloured
 * one. Sizing a label keeps its text where it stood, which is what allows it to be repeated after
 * a change of font. The handling of Escape is an event filter that belongs to the dialog it
 * watches.
 */
#include "ui/common/DialogLook.h"

#include "core/common/FontSetup.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/MidasiTitle.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"

#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
// Escape would close a dialog past its own commands and leave its hand-over values as an earlier
// opening set them, or drop what its window holds unsaved: it does nothing, or runs the dialog's
// close command.
class EscapeFilter : public QObject
{
public:
    EscapeFilter(QObject* parent, std::function<void()> close = {}) : QObject(parent), closeCommand(std::move(close)) {}

protected:
    // Sees the key only when it reaches the dialog itself, so a focused control that takes Escape
    // for its own use keeps it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return QObject::eventFilter(watched, event);
        if (closeCommand)
            closeCommand();
        // Taking the event here keeps it from QDialog, whose own key handling would reject the
        // dialog.
        return true;
    }

private:
    std::function<void()> closeCommand;
};
} // namespace

const QColor DialogLook::TitleColor(0, 192, 0);
const QColor DialogLook::RuleColor(128, 128, 128);
const QColor DialogLook::ProgressColor(0, 0, 160);

void DialogLook::frameless(QDialog* dialog, int left, int top, int width, int height, const QColor& back)
{
    noTitleBar(dialog);
    TwipGeometry::resize(dialog, width, height);
    dialog->move(TwipGeometry::px(left), TwipGeometry::px(top));
    WidgetColor::setBackColor(dialog, back);
}

void DialogLook::noTitleBar(QDialog* dialog)
{
    // This replaces the dialog's flags as a whole, and Qt hides a window whose flags change, so it
    // belongs before the dialog is shown.
    dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    ignoreEscape(dialog);
}

void DialogLook::ignoreEscape(QDialog* dialog)
{
    dialog->installEventFilter(new EscapeFilter(dialog));
}

// May follow noTitleBar, which already installed a filter that swallows Escape: Qt asks the filter
// installed last first, so the one with the command takes the key. In the reverse order the
// swallowing filter would win and the command would not run.
void DialogLook::escapeCloses(QDialog* dialog, const std::function<void()>& closeCommand)
{
    dialog->installEventFilter(new EscapeFilter(dialog, closeCommand));
}

QPushButton* DialogLook::pushButton(const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    // Qt makes a push button inside a dialog an auto-default one unless told otherwise.
    button->setAutoDefault(false);
    return button;
}

void DialogLook::fitToText(QLabel* label)
{
    // A label sets its text's baseline at the font's ascent below its top, room enough for the
    // strokes of the regular face (their faint tips aside). A bold face thickens them and reaches
    // higher, where the label's edge would cut it off: the label reaches up by those rows and
    // keeps them above its text, which stays where it stood.
    int above = 0;
    if (label->font().bold()) {
        QFont regular = label->font();
        regular.setBold(false);
        const int regularTop = QFontMetrics(regular).tightBoundingRect(label->text()).top();
        const int boldTop = QFontMetrics(label->font()).tightBoundingRect(label->text()).top();
        // Tops are negative, measured up from the baseline. With an ascent of 12, a regular top of
        // -10 and a bold top of -13, the result is min(-10, -12) + 13 = 1 row. A bold top of -11
        // gives -1, held at 0.
        above = qMax(qMin(regularTop, -QFontMetrics(regular).ascent()) - boldTop, 0);
    }
    // The margin of an earlier call is added back, so calling this again does not make the label
    // creep upward: a text at 40 with one row above puts the label at 39, and the next call reads
    // 39 + 1 = 40.
    const int textTop = label->y() + label->contentsMargins().top();
    label->setContentsMargins(0, above, 0, 0);
    label->move(label->x(), textTop - above);
    label->adjustSize();
}

QLabel* DialogLook::label(const QString& text, QWidget* parent, int left, int top)
{
    auto* l = new QLabel(text, parent);
    l->setFont(FontSetup::screenFont());
    l->move(TwipGeometry::px(left), TwipGeometry::px(top));
    fitToText(l);
    return l;
}

QLabel* DialogLook::colorLabel(const QString& text, QWidget* parent, int left, int top, double points,
                               const QColor& color)
{
    QLabel* l = label(text, parent, left, top);
    l->setFont(FontSetup::font(QStringLiteral("ＭＳ Ｐゴシック"), points, true));
    WidgetColor::setForeColor(l, color);
    // The first fit, made in label(), measured the screen font; the larger or bold face needs its
    // own size and room above.
    fitToText(l);
    return l;
}

QLabel* DialogLook::titleLabel(const QString& text, QWidget* parent, int left, int top, double points)
{
    QLabel* heading = colorLabel(text, parent, left, top, points, TitleColor);
    MidasiTitle::mark(heading);
    return heading;
}

QLabel* DialogLook::resultLabel(const QString& name, QWidget* parent, int left, int top, int width)
{
    QLabel* l = colorLabel(QString(), parent, left, top, 11.25, QColor(0, 0, 192));
    l->setObjectName(name);
    // Sizing to the empty caption would leave next to nothing, so the display gets a fixed size,
    // which a value set later does not change.
    l->resize(TwipGeometry::px(width), TwipGeometry::px(300));
    return l;
}

QFrame* DialogLook::frame(QWidget* parent, int left, int top, int width, int height, const QColor& back)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::Box);
    WidgetColor::setBackColor(f, back);
    TwipGeometry::place(f, left, top, width, height);
    return f;
}

void DialogLook::greyRule(QWidget* parent, int left, int top, int right)
{
    rule(parent, left, top, right, RuleColor);
}

QFrame* DialogLook::rule(QWidget* parent, int left, int top, int right, const QColor& color)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    // A plain line is drawn in the palette's WindowText colour, so that is the entry to change.
    QPalette p = line->palette();
    p.setColor(QPalette::WindowText, color);
    line->setPalette(p);
    // One pixel high at any scale; only the position and the length are converted from twips.
    line->setGeometry(TwipGeometry::px(left), TwipGeometry::px(top), TwipGeometry::px(right - left), 1);
    return line;
}

QFont DialogLook::commandFont(bool bold)
{
    QFont f = FontSetup::font(QStringLiteral("ＭＳ Ｐゴシック"), 9.75, bold);
    f.setUnderline(true);
    return f;
}

LabelButton* DialogLook::command(LabelButtonArray* array, const QString& caption, int index, QWidget* parent,
                                 int left, int top, bool bold)
{
    LabelButton* button = array->add(caption, index, parent);
    button->setObjectName(QStringLiteral("CmdGd_%1").arg(caption));
    button->setFont(commandFont(bold));
    button->move(TwipGeometry::px(left), TwipGeometry::px(top));
    // Comes last because it measures with the font set above and keeps the text at the position
    // just given.
    fitToText(button);
    return button;
}
