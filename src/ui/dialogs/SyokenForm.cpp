/*
 * Shows the option groups of SyokenTable as rows of clickable labels and keeps one chosen index,
 * or none, for each group. The constructor creates a LabelButtonArray per group, preselects from
 * the shared SyokenText and paints the groups; a click changes chosen and repaints its own group.
 * chosen is the record of the state, and fonts and colours are derived from it. SyokenText is
 * written only when Label1_Click handles "OK" or "削除".
 */
#include "ui/dialogs/SyokenForm.h"

#include "core/common/FontSetup.h"
#include "core/common/SharedState.h"

#include "ui/common/DialogLook.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"

#include <QLabel>

namespace {
const QColor SyokenSelectColor(124, 125, 255);
constexpr int LineHeight = 380;
constexpr int OptionsLeft = 1500;
} // namespace

SyokenForm::SyokenForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SyokenForm"));
    DialogLook::frameless(this, 1500, 1500, 8000, 5300, SharedState::get().ColorSet.DialogBackColor);
    DialogLook::titleLabel(QStringLiteral("子宮・卵巣の所見"), this, 150, 120, 11.25);
    Label1 = new LabelButtonArray(this);
    DialogLook::command(Label1, QStringLiteral("OK"), 1, this, 5700, 120);
    DialogLook::command(Label1, QStringLiteral("削除"), 2, this, 6400, 120);
    DialogLook::command(Label1, QStringLiteral("閉る"), 0, this, 7200, 120);
    DialogLook::command(Label1, QStringLiteral("クリア"), 3, this, 7200, 450);
    Label1->resetOn(this);
    connect(Label1, &LabelButtonArray::clicked, this, &SyokenForm::Label1_Click);
    TojiruCmd::set(this, Label1->at(0));
    int top = 800;
    for (int k = 0; k < SyokenTable::GroupCount; ++k) {
        const SyokenTable::Group& g = SyokenTable::groups().at(k);
        // The heading is sized to its text in the larger font it shows in.
        QLabel* heading = DialogLook::label(g.heading, this, 150, top);
        heading->setFont(FontSetup::font(QStringLiteral("ＭＳ Ｐゴシック"), 10.5));
        heading->adjustSize();
        auto* array = new LabelButtonArray(this);
        int left = OptionsLeft;
        for (int j = 0; j < g.options.size(); ++j) {
            // Lines break only where the table says so, not by measured width. The first option
            // already stands on a fresh line, so j > 0 keeps a line start of 0 from leaving an
            // empty one.
            if (j > 0 && g.lineStarts.contains(j)) {
                top += LineHeight;
                left = OptionsLeft;
            }
            LabelButton* option = array->add(g.options.at(j), j, this);
            option->setObjectName(QStringLiteral("Syoken%1_%2").arg(k).arg(j));
            option->setFont(FontSetup::font(QStringLiteral("ＭＳ Ｐゴシック"), 10.5, true));
            option->move(TwipGeometry::px(left), TwipGeometry::px(top));
            option->adjustSize();
            // Positions run in twips but the widget's width is in pixels, hence the conversion.
            // paintGroup later resizes an option without moving it, so the gap to the next one is
            // settled here.
            left += TwipGeometry::twips(option->width()) + 300;
        }
        top += LineHeight;
        array->resetOn(this);
        // k is captured by value, so each array reports its clicks under its own group number.
        connect(array, &LabelButtonArray::clicked, this, [this, k](int j) { Option_Click(k, j); });
        options.append(array);
    }
    chosen = SyokenTable::preselect(SharedState::get().Hand.SyokenText);
    for (int k = 0; k < SyokenTable::GroupCount; ++k)
        paintGroup(k);
}

// Chosen: bold in the findings colour; the others normal weight, black.
void SyokenForm::paintGroup(int group)
{
    LabelButtonArray* array = options[group];
    for (const int j : array->indexes()) {
        LabelButton* option = array->at(j);
        // A group without a choice holds -1, which equals no option's index, so all its options
        // are painted as not chosen.
        const bool on = chosen[group] == j;
        QFont f = option->font();
        f.setBold(on);
        option->setFont(f);
        // Bold and normal text differ in width, so the label is sized again after the font change.
        option->adjustSize();
        option->setNormalColor(on ? SyokenSelectColor : QColor(Qt::black));
    }
}

void SyokenForm::Option_Click(int group, int index)
{
    // Clicking the chosen option again leaves it chosen; a group is emptied only through "クリア".
    chosen[group] = index;
    paintGroup(group);
}

void SyokenForm::Label1_Click(int index)
{
    SyokenTable::Findings& text = SharedState::get().Hand.SyokenText;
    if (index == 3) {
        // "クリア" returns without accept(): the dialog stays open, and SyokenText keeps its findings
        // until "OK" or "削除" is clicked.
        chosen.fill(-1);
        for (int k = 0; k < SyokenTable::GroupCount; ++k)
            paintGroup(k);
        return;
    }
    if (index == 1)
        text = SyokenTable::result(chosen);
    else if (index == 2)
        text = SyokenTable::Findings();
    accept();
}
