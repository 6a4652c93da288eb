/*
 * Asks for the kind of examination with three clickable labels and leaves the clicked index in the
 * shared state. The constructor builds everything; each click, cancel included, goes to
 * SentakuGd_Click, which stores the index and closes the dialog. The caller reads the answer from
 * BunruiOut after the dialog has closed.
 */
#include "ui/chart/BunruiForm.h"

#include "core/common/SharedState.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"

#include <QLabel>

BunruiForm::BunruiForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BunruiForm"));
    setWindowTitle(QStringLiteral("診療の種類"));
    TwipGeometry::resize(this, 4200, 1800);
    WidgetColor::setBackColor(this, SharedState::get().ColorSet.BaseBackColor);
    TwipGeometry::place(new QLabel(QStringLiteral("診療の種類を選択してください。"), this), 300, 200, 3600, 300);
    for (const int left : {240, 2160}) {
        auto* shape = new QFrame(this);
        shape->setFrameShape(QFrame::Box);
        // The frames are only decoration around the first two labels and must not catch the mouse.
        shape->setAttribute(Qt::WA_TransparentForMouseEvents);
        TwipGeometry::place(shape, left, 700, 1800, 500);
    }
    SentakuGd = new LabelButtonArray(this);
    const QString captions[] = {QStringLiteral("繁殖"), QStringLiteral("へい病"), QStringLiteral("キャンセル")};
    const int lefts[] = {600, 2500, 1500};
    const int tops[] = {830, 830, 1380};
    for (int i = 0; i < 3; ++i) {
        LabelButton* b = SentakuGd->add(captions[i], i, this);
        b->setObjectName(QStringLiteral("SentakuGd%1").arg(i));
        TwipGeometry::place(b, lefts[i], tops[i], 1100, 300);
    }
    SentakuGd->setHoverColor(SharedState::get().ColorSet.HoverColor);
    SentakuGd->resetOn(this);
    connect(SentakuGd, &LabelButtonArray::clicked, this, &BunruiForm::SentakuGd_Click);
    TojiruCmd::set(this, SentakuGd->at(2));
}

void BunruiForm::SentakuGd_Click(int index)
{
    // Cancel is accepted as well, so the dialog's result does not tell it from a choice; only the
    // value 2 does.
    SharedState::get().Hand.BunruiOut = index;
    accept();
}
