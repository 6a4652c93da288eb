/*
 * Builds the basic widgets of the notification windows, taking positions and sizes in twips and
 * converting them to pixels. The widgets belong to the parent passed in, which deletes them. The
 * text helpers fit the widget to its text only after the font is set, because the size depends on
 * the font.
 */
#include "ui/common/MidasiTitle.h"
#include "ui/notices/TuchiLook.h"

#include "core/common/FontSetup.h"
#include "core/common/SharedState.h"

#include "ui/common/DialogLook.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

const QColor TuchiLook::TitleColor(0, 192, 0);
const QColor TuchiLook::HintColor(128, 128, 255);

void TuchiLook::window(QDialog* dialog, const QString& name, int width, int height)
{
    dialog->setObjectName(name);
    DialogLook::noTitleBar(dialog);
    dialog->setFont(FontSetup::screenFont());
    WidgetColor::setBackColor(dialog, SharedState::get().ColorSet.BaseBackColor);
    TwipGeometry::resize(dialog, width, height);
}

QLabel* TuchiLook::label(const QString& name, const QString& text, QWidget* parent, int left, int top)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(FontSetup::screenFont());
    l->move(TwipGeometry::px(left), TwipGeometry::px(top));
    DialogLook::fitToText(l);
    return l;
}

QLabel* TuchiLook::title(const QString& text, QWidget* parent, int left, int top)
{
    // The name is fixed, so a window should have one title made this way; its other title labels
    // go through label() with names of their own.
    QLabel* l = label(QStringLiteral("TitleGd0"), text, parent, left, top);
    l->setFont(FontSetup::font(QStringLiteral("ＭＳ Ｐゴシック"), 9.75, true));
    WidgetColor::setForeColor(l, TitleColor);
    // label() has already fitted the text in the screen font; the larger bold font needs a second
    // fit, or the title could be cut off.
    DialogLook::fitToText(l);
    MidasiTitle::mark(l);
    return l;
}

QLineEdit* TuchiLook::box(const QString& name, QWidget* parent, int left, int top, int width, int height)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    b->setFont(FontSetup::screenFont());
    TwipGeometry::place(b, left, top, width, height);
    return b;
}

LabelButton* TuchiLook::command(LabelButtonArray* array, int index, const QString& caption, QWidget* parent,
                                int left, int top, bool bold)
{
    // The index is both the number the array knows the button by and the end of its object name,
    // so index 1 becomes CmdGd1.
    LabelButton* b = array->add(caption, index, parent);
    b->setObjectName(QStringLiteral("CmdGd%1").arg(index));
    b->setFont(FontSetup::font(QStringLiteral("ＭＳ Ｐゴシック"), 9.75, bold));
    b->move(TwipGeometry::px(left), TwipGeometry::px(top));
    DialogLook::fitToText(b);
    return b;
}
