/*
 * Gives the code-table windows one place for their look: the labels, rules and caption fonts are
 * passed on to DialogLook, while setupGrid prepares a grid itself.
 */
#include "ui/codetables/CodeWindowLook.h"

#include "core/common/FontSetup.h"
#include "core/common/SharedState.h"

#include "ui/common/DialogLook.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"

#include <QFrame>
#include <QLabel>

const QColor CodeWindowLook::CellEditorBackColor(236, 242, 223);
const QColor CodeWindowLook::EditRowColor(255, 255, 192);

QLabel* CodeWindowLook::label(const QString& text, QWidget* parent, int left, int top)
{
    return DialogLook::label(text, parent, left, top);
}

QLabel* CodeWindowLook::titleLabel(const QString& text, QWidget* parent, int left, int top)
{
    return DialogLook::titleLabel(text, parent, left, top);
}

void CodeWindowLook::greyRule(QWidget* parent, int left, int top, int right)
{
    DialogLook::greyRule(parent, left, top, right);
}

QFont CodeWindowLook::commandFont(bool bold)
{
    return DialogLook::commandFont(bold);
}

int CodeWindowLook::setupGrid(FlexGrid* grid, const QList<FlexGrid::Column>& columns, bool headingsCentred)
{
    const ColorSetInfo& colors = SharedState::get().ColorSet;
    grid->setFont(FontSetup::font(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    grid->setTextElideMode(Qt::ElideNone);  // a narrow column clips its text, as the codes need
    // Leaves just the heading row; the data rows come later from CodeGridRows::fill.
    grid->setRows(1);
    grid->setFixedRows(1);
    grid->setBackColorFixed(ColorSetInfo::GridFixedBackColor());
    // A colour that is not set is skipped, and the grid keeps its own.
    if (colors.DialogBackColor.isValid())
        grid->setBackColorBkg(colors.DialogBackColor);
    if (colors.GridColor.isValid())
        grid->setBackColorSel(colors.GridColor);
    grid->setColumns(columns);
    if (headingsCentred)
        grid->setFixedAlignment(-1, FlexGrid::AlignCenter);
    // The grid is not resized here: the caller has to place it with this width. Columns of 7870
    // twips, for example, give 8170.
    return 300 + FlexGrid::columnsWidth(columns);
}
