/*
 * Builds the controls of the treatment entry dialogs in one common look, so that a dialog states
 * only names, texts and places. Each builder creates its widget under the given parent, which owns
 * it, and sets an object name where one is passed; colours come from the shared ColorSet at the
 * time of the call. The list helpers belong together: listGrid makes the heading row, and
 * clearList, addRow and chooseRow rely on row 0 being that heading. The kana helpers likewise
 * share one 5 by 10 layout.
 */
#include "ui/treatment/NyuryokuLook.h"

#include "core/common/SharedState.h"

#include "ui/common/DialogLook.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/OptionArray.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {
constexpr int KanaRows = 5;
constexpr int KanaCols = 10;
constexpr int KanaWidth = 310;
constexpr int KanaHeight = 270;
const QColor KanaMark(255, 255, 0);
const QColor ChosenOption(0, 0, 255);

// Event filter behind onEnter. It is a child of the box it watches, so it is deleted with the box
// and the plain new in onEnter needs no owner of its own.
class BoxKeys : public QObject
{
public:
    BoxKeys(QLineEdit* box, std::function<void()> enter, bool clearOnClick)
        : QObject(box), box(box), enter(std::move(enter)), clearOnClick(clearOnClick)
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The click is not swallowed: the box is emptied first and then still handles the press
        // itself, taking the cursor as usual.
        if (event->type() == QEvent::MouseButtonPress && clearOnClick) {
            box->clear();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                if (enter)
                    enter();
                // Swallowed even without an action; otherwise Enter would travel on to the dialog,
                // where QDialog may press a default button.
                return true;
            }
        }
        return false;
    }

private:
    QLineEdit* box;
    std::function<void()> enter;
    bool clearOnClick;
};

// Event filter behind selectOnClick, owned by its box in the same way as BoxKeys.
class SelectOnClick : public QObject
{
public:
    explicit SelectOnClick(QLineEdit* box) : QObject(box), box(box) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Selects on release because the press before it sets the cursor and would drop a
        // selection made then. Dragging over part of the text also ends with all of it selected.
        if (event->type() == QEvent::MouseButtonRelease)
            box->selectAll();
        return false;
    }

private:
    QLineEdit* box;
};
}

void NyuryokuLook::onEnter(QLineEdit* box, const std::function<void()>& enter, bool clearOnClick)
{
    new BoxKeys(box, enter, clearOnClick);
}

void NyuryokuLook::selectOnClick(QLineEdit* box)
{
    new SelectOnClick(box);
}

void NyuryokuLook::dialog(QDialog* dialog, const QString& name, int left, int top, int width, int height)
{
    dialog->setObjectName(name);
    DialogLook::frameless(dialog, left, top, width, height, SharedState::get().ColorSet.DialogBackColor);
}

QLabel* NyuryokuLook::label(const QString& text, QWidget* parent, int left, int top, int width, int height)
{
    auto* l = new QLabel(text, parent);
    TwipGeometry::place(l, left, top, width, height);
    return l;
}

QLineEdit* NyuryokuLook::lineEdit(const QString& name, QWidget* parent, int left, int top, int width, int height)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    TwipGeometry::place(box, left, top, width, height);
    return box;
}

QLabel* NyuryokuLook::value(const QString& name, const QString& text, QWidget* parent, int left, int top, int width)
{
    QLabel* l = label(text, parent, left, top, width);
    l->setObjectName(name);
    return l;
}

void NyuryokuLook::listGrid(FlexGrid* grid, const QList<FlexGrid::Column>& columns, bool fixedCol)
{
    const ColorSetInfo& colors = SharedState::get().ColorSet;
    // The one row must exist before it can be declared the fixed heading.
    grid->setRows(1);
    grid->setFixedRows(1);
    grid->setFixedCols(fixedCol ? 1 : 0);
    grid->setRowHeightTwips(0, 300);
    grid->setBackColorFixed(ColorSetInfo::GridFixedBackColor());
    grid->setBackColorSel(colors.GridColor);
    grid->setForeColorSel(Qt::black);
    grid->setBackColorBkg(colors.DialogBackColor);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setColumns(columns);
    grid->setFixedAlignment(-1, FlexGrid::AlignCenter);
}

void NyuryokuLook::clearList(FlexGrid* grid)
{
    grid->clearSelection();
    grid->setRows(1);
    // Only the heading is left, so the current cell goes back to it instead of pointing at a
    // removed row.
    grid->setCurrent(0, 0);
}

int NyuryokuLook::addRow(FlexGrid* grid, const QStringList& cells)
{
    // The tab separates the cells, so a cell's text must not contain one. With only the heading
    // present, the new row makes two rows and the result is 1.
    grid->addItem(cells.join(QLatin1Char('\t')));
    return grid->rows() - 1;
}

void NyuryokuLook::chooseRow(FlexGrid* grid, int row)
{
    grid->clearSelection();
    // Row 0 is the heading. It, a negative number and a number past the end only clear the old
    // selection.
    if (row <= 0 || row >= grid->rows())
        return;
    grid->select(row, 0, row, grid->cols() - 1);
}

void NyuryokuLook::kanaGrid(FlexGrid* grid, const QStringList& columns, int left, int top)
{
    grid->setRows(KanaRows);
    grid->setCols(KanaCols);
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    grid->setBackColor(SharedState::get().ColorSet.BaseBackColor);
    grid->setBackColorBkg(SharedState::get().ColorSet.BaseBackColor);
    grid->setHighLight(FlexGrid::HighLightNever);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setDefaultRowHeightTwips(KanaHeight);
    for (int c = 0; c < KanaCols; ++c) {
        grid->setColWidthTwips(c, KanaWidth);
        grid->setColAlignment(c, FlexGrid::AlignCenter);
        // value and mid give an empty string past the end, so a short list or a short column
        // leaves cells empty instead of failing. A blank holds a place: in "やゆよ  " rows 0 to 2 are
        // filled and rows 3 and 4 stay empty.
        const QString kana = columns.value(c);
        for (int r = 0; r < KanaRows; ++r) {
            const QString cell = kana.mid(r, 1);
            grid->setTextMatrix(r, c, cell == QStringLiteral(" ") ? QString() : cell);
        }
    }
    // The grid takes 3120 x 1370 twips, 20 more each way than its cells.
    TwipGeometry::place(grid, left, top, KanaWidth * KanaCols + 20, KanaHeight * KanaRows + 20);
}

// Repaints all cells, which also removes the former mark; a row or col outside the grid, such as
// -1, leaves none marked.
void NyuryokuLook::markKana(FlexGrid* grid, int row, int col)
{
    for (int r = 0; r < grid->rows(); ++r) {
        for (int c = 0; c < grid->cols(); ++c)
            grid->setCellBackColor(r, c, r == row && c == col ? KanaMark : SharedState::get().ColorSet.BaseBackColor);
    }
}

// A column is read from the top, so he is the fourth cell of its column and ri the second. The
// three blanks after わ push last down to the fifth row; as a cell takes one character, only the
// first of last is shown.
QStringList NyuryokuLook::kanaColumns(QChar he, QChar ri, const QString& last)
{
    return {QStringLiteral("あいうえお"), QStringLiteral("かきくけこ"), QStringLiteral("さしすせそ"),
            QStringLiteral("たちつてと"), QStringLiteral("なにぬねの"),
            QStringLiteral("はひふ") + he + QStringLiteral("ほ"), QStringLiteral("まみむめも"),
            QStringLiteral("やゆよ  "), QStringLiteral("ら") + ri + QStringLiteral("るれろ"),
            QStringLiteral("わ   ") + last};
}

OptionArray* NyuryokuLook::options(QWidget* parent, const QString& name, const QStringList& captions, int left,
                                   int top, int width, int perRow)
{
    auto* array = new OptionArray(parent);
    array->setChosenLook(ChosenOption, true);
    for (int i = 0; i < captions.size(); ++i) {
        QRadioButton* b = array->add(captions.at(i), parent);
        b->setObjectName(name + QString::number(i));
        WidgetColor::setBackColor(b, SharedState::get().ColorSet.DialogBackColor);
        // With perRow 4, option 5 falls in column 1 of row 1: at left 150, top 900 and width 1400
        // it stands at 1550, 1200. The test for 0 also avoids a division by zero.
        const int column = perRow > 0 ? i % perRow : i;
        const int row = perRow > 0 ? i / perRow : 0;
        TwipGeometry::place(b, left + column * width, top + row * 300, width, 270);
    }
    return array;
}

OptionArray* NyuryokuLook::options(QWidget* parent, const QString& name, const QStringList& captions, int left,
                                   int top, const QList<int>& widths)
{
    // Built with width 0 first and then placed again one by one. left serves as the running edge:
    // from 100, widths 500 and 800 put the options at 100 and 600. widths needs an entry for each
    // caption.
    OptionArray* array = options(parent, name, captions, left, top, 0);
    for (int i = 0; i < captions.size(); ++i) {
        TwipGeometry::place(array->at(i), left, top, widths.at(i), 270);
        left += widths.at(i);
    }
    return array;
}

LabelButtonArray* NyuryokuLook::commands(QWidget* parent, const QList<Command>& commands, bool hover)
{
    auto* array = new LabelButtonArray(parent);
    for (const Command& c : commands) {
        // The button goes by c.index, not by its position in the list, so callers may list their
        // commands in any order; its object name follows the same index.
        LabelButton* b = array->add(c.caption, c.index, parent);
        b->setObjectName(QStringLiteral("CmdGd%1").arg(c.index));
        TwipGeometry::place(b, c.left, c.top, c.width, 270);
    }
    if (hover)
        array->resetOn(parent);
    else
        array->setHoverColor(Qt::black);
    return array;
}
