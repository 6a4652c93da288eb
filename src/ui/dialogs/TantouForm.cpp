/*
 * Shows the site's names as clickable labels and hands the clicked one to the opener through the
 * shared TantouOut. The constructor gives name i the button index i + 1, which leaves 0 for "閉る".
 * CmdGd_Click reads the label's text back by that index, so the text on the label is itself the
 * result.
 */
#include "ui/dialogs/TantouForm.h"

#include "core/common/FontSetup.h"
#include "core/common/SharedState.h"

#include "ui/common/DialogLook.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"

namespace {
constexpr int NameCount = 7;
const int NameTops[NameCount] = {720, 1035, 1350, 1665, 1950, 2265, 2610};
} // namespace

TantouForm::TantouForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TantouForm"));
    DialogLook::frameless(this, 3000, 2000, 2055, 3180, SharedState::get().ColorSet.BaseBackColor);
    DialogLook::titleLabel(QStringLiteral("担当獣医師"), this, 105, 120, 11.25);
    DialogLook::greyRule(this, 0, 15, 2055);
    DialogLook::greyRule(this, 0, 390, 2055);
    CmdGd = new LabelButtonArray(this);
    DialogLook::command(CmdGd, QStringLiteral("閉る"), 0, this, 1545, 135, false);
    const QStringList names = tantouNames();
    for (int i = 0; i < NameCount; ++i) {
        // value(i) gives an empty text past the end of a shorter list, so all the labels are
        // created and the surplus ones are hidden below.
        LabelButton* name = CmdGd->add(names.value(i), i + 1, this);
        name->setObjectName(QStringLiteral("CmdGd%1").arg(i + 1));
        name->setFont(FontSetup::font(QStringLiteral("ＭＳ Ｐゴシック"), 11.25, true));
        name->setAlignment(Qt::AlignCenter);
        TwipGeometry::place(name, 330, NameTops[i], 1400, 300);
        name->setVisible(!names.value(i).isEmpty());
    }
    CmdGd->resetOn(this);
    connect(CmdGd, &LabelButtonArray::clicked, this, &TantouForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(0));
}

QStringList TantouForm::tantouNames()
{
    const QString names = SharedState::get().Site.text(QStringLiteral("TantouNames"));
    // Splitting an empty text would give a list of one empty name. Names after the seventh are
    // dropped, while an empty one in between, as in "A::B", keeps its place as a hidden label.
    return names.isEmpty() ? QStringList() : names.split(QLatin1Char(':')).mid(0, NameCount);
}

void TantouForm::CmdGd_Click(int index)
{
    SharedState::get().Hand.TantouOut = index == 0 ? QString() : CmdGd->at(index)->text();
    accept();
}
