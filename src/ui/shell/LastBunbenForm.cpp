#include "ui/shell/LastBunbenForm.h"

#include "core/common/FontSetup.h"
#include "core/common/SharedState.h"

#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"

#include <algorithm>

namespace {
const QList<FlexGrid::Column> bunbenColumns = {
    {"No", 300},
    {"耳標", 1000},
    {"日付", 1000, FlexGrid::AlignLeft},
};
const char16_t* const sampleRows[][3] = {
    {u"1", u"1234567890", u"R5.4.12"},
    {u"2", u"1234567891", u"R5.6.3"},
};
} // namespace

LastBunbenForm::LastBunbenForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("最終分娩日登録"));
    setFont(FontSetup::screenFont());
    TwipGeometry::resize(this, 3200, 5600);
    TourokuGrid = new FlexGrid(this);
    TwipGeometry::place(TourokuGrid, 120, 120, 2800, 4800);
    auto* buttons = new LabelButtonArray(this);
    CmdGd = buttons->add(QStringLiteral("OK"), 0, this);
    // Its "OK" does nothing and it keeps nothing: a close request closes it.
    TojiruCmd::set(this, [this] { reject(); });
    buttons->resetOn(this);
    TwipGeometry::place(CmdGd, 2300, 5050, 600, 300);
    Form_Load();
}

void LastBunbenForm::Form_Load()
{
    WidgetColor::setBackColor(this, SharedState::get().ColorSet.DialogBackColor);
    TourokuGrid->setRows(100);
    TourokuGrid->setColumns(bunbenColumns);
    // 300 twips hold "No" just in the grid's face of even half-width letters; a machine that gives
    // the grid a face of wider letters widens the column to show its heading whole.
    TourokuGrid->setColumnWidth(0, std::max(TourokuGrid->columnWidth(0), TourokuGrid->cellTextWidth(bunbenColumns[0].heading)));
    TourokuGrid->setFixedRows(1);
    TourokuGrid->setFixedCols(0);
    TourokuGrid->setFixedAlignment(-1, FlexGrid::AlignCenter);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            TourokuGrid->setTextMatrix(r + 1, c, QString::fromUtf16(sampleRows[r][c]));
}
