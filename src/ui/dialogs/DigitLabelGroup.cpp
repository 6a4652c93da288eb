/*
 * Keeps labels of which at most one is chosen, as radio buttons do. A click goes to choose, which
 * stores the index and repaints the whole group, and then out as clicked, so a listener reads the
 * new value. columns builds several groups side by side, each with its own choice; a chosen of -1
 * means none.
 */
#include "ui/dialogs/DigitLabelGroup.h"

#include "core/common/FontSetup.h"
#include "core/common/SharedState.h"

#include "ui/common/LabelButton.h"
#include "ui/common/TwipGeometry.h"
#include "ui/dialogs/PickerHoverFrame.h"

DigitLabelGroup::DigitLabelGroup(QObject* parent) : QObject(parent) {}

// Both ends count: numbers(0, 3) gives 0, 1, 2 and 3; a last below first gives an empty list.
QStringList DigitLabelGroup::numbers(int first, int last)
{
    QStringList captions;
    for (int n = first; n <= last; ++n)
        captions.append(QString::number(n));
    return captions;
}

QList<DigitLabelGroup*> DigitLabelGroup::columns(QObject* owner, QWidget* parent, PickerHoverFrame* hover,
                                                 const QList<Column>& layout, int top, int rowStep,
                                                 const QString& prefix)
{
    QList<DigitLabelGroup*> groups;
    for (int c = 0; c < layout.size(); ++c) {
        auto* group = new DigitLabelGroup(owner);
        group->setHoverFrame(hover);
        group->addColumn(layout.at(c).captions, parent, layout.at(c).left, top, rowStep, layout.at(c).width);
        for (const int i : group->indexes())
            group->at(i)->setObjectName(prefix + QStringLiteral("%1_%2").arg(c).arg(group->at(i)->text()));
        groups.append(group);
    }
    return groups;
}

LabelButton* DigitLabelGroup::add(const QString& caption, int index, QWidget* parent)
{
    auto* label = new LabelButton(caption, index, parent);
    label->setFont(FontSetup::font(QStringLiteral("ＭＳ Ｐゴシック"), 14.25, true));
    label->setAlignment(Qt::AlignCenter);
    // The index is the key choose and value go by, so it has to be unique within the group.
    labels.insert(index, label);
    if (hoverFrame)
        hoverFrame->watch(label);
    connect(label, &LabelButton::clicked, this, [this](int i) {
        choose(i);
        emit clicked(i);
    });
    paint();
    return label;
}

void DigitLabelGroup::addColumn(const QStringList& captions, QWidget* parent, int left, int top, int rowStep,
                                int width)
{
    // The index is the row: with top 435 and rowStep 270, row 3 stands at 1245 twips.
    for (int i = 0; i < captions.size(); ++i)
        TwipGeometry::place(add(captions.at(i), i, parent), left, top + i * rowStep, width, 285);
}

void DigitLabelGroup::setHoverFrame(PickerHoverFrame* frame)
{
    // The frame may come before or after the labels: add hands over later ones, this loop those
    // already there.
    hoverFrame = frame;
    for (LabelButton* label : std::as_const(labels))
        frame->watch(label);
}

void DigitLabelGroup::choose(int index)
{
    // An index without a label counts as no choice, so value() does not look up a label that is
    // missing.
    chosen = labels.contains(index) ? index : -1;
    paint();
}

// Chooses without emitting clicked; when no caption matches, the earlier choice stays and the
// answer is false.
bool DigitLabelGroup::chooseCaption(const QString& caption)
{
    for (auto it = labels.cbegin(); it != labels.cend(); ++it) {
        if (it.value()->text() == caption) {
            choose(it.key());
            return true;
        }
    }
    return false;
}

void DigitLabelGroup::clear()
{
    choose(-1);
}

QString DigitLabelGroup::value() const
{
    return chosen < 0 ? QString() : labels.value(chosen)->text();
}

void DigitLabelGroup::paint()
{
    for (auto it = labels.cbegin(); it != labels.cend(); ++it) {
        const QColor color = it.key() == chosen ? ColorSetInfo::PickerSelectColor() : ColorSetInfo::PickerNormalColor();
        // Both colours are set alike, so a label under the pointer still shows whether it is
        // chosen.
        it.value()->setHoverColor(color);
        it.value()->setNormalColor(color);
        it.value()->unhover();
    }
}
