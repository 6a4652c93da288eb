/*
 * Shows the fee lines of one category and works out points for a chosen line plus a typed
 * surcharge. Choosing a row gives the base points to tensu, typing in a surcharge box gives it the
 * surcharge, and after either showTensu writes all the figures from tensu into the labels. OK
 * reads name and points back from the grid and the labels into SinryoOut, while closing empties
 * it. The constructor has to place the dialog before it builds the controls, because the grid
 * takes its height from the dialog.
 */
#include "ui/common/MidasiTitle.h"
#include "ui/treatment/SinryoForm.h"

#include "core/chart/NewInputView.h"
#include "core/common/SharedState.h"

#include "ui/common/FlexGrid.h"
#include "ui/common/ImeKakutei.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/SuutiTx.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/treatment/NyuryokuLook.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include <algorithm>

namespace {
enum SinryoCommand { SinryoOk, SinryoTojiru };
constexpr int Width = 6650;
constexpr int DefaultHeight = 11300;
}

int SinryoForm::tableNumber(const QString& bunrui)
{
    const QStringList words{QStringLiteral("文書"), QStringLiteral("処置"), QStringLiteral("検査"), QStringLiteral("手術"),
                            QStringLiteral("指導"), QStringLiteral("入院"), QStringLiteral("診察")};
    // The position in the list is the index into SinryoCodeTable, so the order of the words must
    // not change. 検査 gives 2 + 1 = 3; an unknown word is not found, and -1 + 1 gives 0.
    return int(words.indexOf(bunrui)) + 1;
}

SinryoForm::SinryoForm(QWidget* parent) : QDialog(parent)
{
    NyuryokuLook::dialog(this, QStringLiteral("SinryoForm"), 0, 0, Width, DefaultHeight);
    place();
    buildControls();
    fillList();
}

SinryoForm::~SinryoForm()
{
    ImeKakutei::release(this);
}

// Beside the open chart editor: its top and height, the left edge 1000 twips right of the
// editor's. The treatment book opens it without an editor: then it stands centred on the screen.
void SinryoForm::place()
{
    const NewInputView* editor = SharedState::get().OpenEditor;
    if (editor) {
        // The height is fixed to that of the editor while the width stays as set before. Only the
        // 1000 is converted, since the rectangle is already in pixels.
        const QRect r = editor->windowRect();
        setFixedSize(width(), r.height());
        move(r.left() + TwipGeometry::px(1000), r.top());
        return;
    }
    // With no screen reported the dialog keeps the position it has.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void SinryoForm::buildControls()
{
    TitleGd = NyuryokuLook::value(QStringLiteral("TitleGd"), SharedState::get().Hand.SinryoBunruiIn, this, 150, 100, 1500);
    MidasiTitle::mark(TitleGd);
    // Each B value ends a blank before its "A=" at the most digits a figure takes (99999.9).
    const struct
    {
        QString caption;
        int left;
        int top;
        int valueLeft;
    } captions[] = {{QStringLiteral("[診療点数]　B="), 150, 400, 1500}, {QStringLiteral("A="), 2350, 400, 2650},
                    {QStringLiteral("[増点数]     B="), 150, 700, 1500}, {QStringLiteral("A="), 2350, 700, 2650},
                    {QStringLiteral("[総点数] B="), 3650, 100, 4750},   {QStringLiteral("A="), 5570, 100, 5850}};
    // The empty entry lets positions 1 to 6 agree with the object names TensuGd1 to TensuGd6. A
    // loop over the list must start at 1, as entry 0 is null.
    TensuGd.append(nullptr);
    for (int i = 0; i < 6; ++i) {
        // The caption fills the space up to its value: the first one gets 1500 - 150 = 1350 twips.
        NyuryokuLook::label(captions[i].caption, this, captions[i].left, captions[i].top, captions[i].valueLeft - captions[i].left);
        TensuGd.append(NyuryokuLook::value(QStringLiteral("TensuGd%1").arg(i + 1), QStringLiteral("0"), this,
                                           captions[i].valueLeft, captions[i].top, 800));
    }
    ZouGd = NyuryokuLook::value(QStringLiteral("ZouGd"), QStringLiteral("*"), this, 3500, 700, 200);
    for (int i = 0; i < 2; ++i) {
        NyuryokuLook::label(i == 0 ? QStringLiteral("増点B=") : QStringLiteral("増点A="), this, 3800 + 1400 * i, 400, 650);
        ZotenTxBox.append(NyuryokuLook::lineEdit(QStringLiteral("ZotenTxBox%1").arg(i), this, 4450 + 1400 * i, 370, 700));
        SuutiTx::attach(ZotenTxBox.last(), SuutiRule::Kind::Syosu, i == 0 ? QStringLiteral("増点B") : QStringLiteral("増点A"));
        // The slot reads both boxes, so no text may be set in the first one after this connection
        // until the second exists.
        connect(ZotenTxBox.last(), &QLineEdit::textChanged, this, &SinryoForm::TensuSaikeisanProc);
    }
    NyuryokuLook::label(QStringLiteral("※増点は直接入力してください。"), this, 3800, 700, 2800);
    CmdGd = NyuryokuLook::commands(this, {{SinryoOk, QStringLiteral("OK"), 1800, 100, 700},
                                          {SinryoTojiru, QStringLiteral("閉じる"), 2700, 100, 900}});
    connect(CmdGd, &LabelButtonArray::clicked, this, &SinryoForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(SinryoTojiru));
    SinryoGrid = new FlexGrid(this);
    SinryoGrid->setObjectName(QStringLiteral("SinryoGrid"));
    NyuryokuLook::listGrid(SinryoGrid, {{QString(), 350}, {QStringLiteral("種別"), 4000, FlexGrid::AlignLeft},
                                        {QStringLiteral("B点"), 850}, {QStringLiteral("A点"), 850}},
                           true);
    // The list keeps inside a dialog as low as the editor.
    TwipGeometry::place(SinryoGrid, 150, 1000, 6350, std::min(9775, TwipGeometry::twips(height()) - 1100));
    connect(SinryoGrid, &FlexGrid::gridClick, this, [this](int row, int) { SinryoGrid_Click(row); });
    // Moving through the list with the keys chooses the row moved to, once a row was clicked.
    connect(SinryoGrid, &FlexGrid::enterCell, this, [this](int row, int) {
        // Entering a cell must not choose a row before the first click, or OK would accept a line
        // the user never picked.
        if (chosen > 0)
            SinryoGrid_Click(row);
    });
}

void SinryoForm::fillList()
{
    // An unknown category gives 0 and so an empty table.
    const int number = tableNumber(SharedState::get().Hand.SinryoBunruiIn);
    const QStringList table = number > 0 ? SharedState::get().Tables.SinryoCodeTable[number] : QStringList();
    int n = 0;
    // The first empty line ends the table, even if more lines follow. At most 301 lines are read,
    // 0 to 300.
    for (; n <= 300 && n < table.size() && !table.at(n).isEmpty(); ++n) {
        // The fields are name, B points and A points; value() gives an empty text for a field that
        // a short line lacks.
        const QStringList f = table.at(n).split(QLatin1Char(','));
        NyuryokuLook::addRow(SinryoGrid, {QString::number(n + 1), f.value(0), f.value(1), f.value(2)});
    }
    // A last row with only a number closes the list, so the grid has a row even for an empty
    // table: after 12 lines it is numbered 13.
    NyuryokuLook::addRow(SinryoGrid, {QString::number(n + 1)});
    SinryoGrid->clearSelection();
}

void SinryoForm::showTensu()
{
    const QStringList items = tensu.items();
    // TensuGd holds six labels, so tensu may give at most six figures, in the order of the
    // captions.
    for (int i = 0; i < items.size(); ++i)
        TensuGd[1 + i]->setText(items.at(i));
}

void SinryoForm::SinryoGrid_Click(int row)
{
    // Row 0 is refused because it is the heading and because 0 in chosen means that nothing was
    // picked.
    if (row < 1 || row >= SinryoGrid->rows())
        return;
    chosen = row;
    NyuryokuLook::chooseRow(SinryoGrid, row);
    tensu.setBase(SinryoGrid->textMatrix(row, 2), SinryoGrid->textMatrix(row, 3));
    showTensu();
}

void SinryoForm::TensuSaikeisanProc()
{
    tensu.setZoten(ZotenTxBox[0]->text(), ZotenTxBox[1]->text());
    showTensu();
}

void SinryoForm::CmdGd_Click(int index)
{
    SinryoKekka& out = SharedState::get().Hand.SinryoOut;
    if (index == SinryoTojiru) {
        out = {};
        reject();
        return;
    }
    // Both checks come before SinryoOut is touched: after a refusal the dialog stays open and the
    // output is as it was.
    if (SuutiTx::refused(this))
        return;
    if (chosen == 0) {
        MsgBox::show(QStringLiteral("選択されていません"), QStringLiteral("確認"));
        return;
    }
    // Reset first, so that no field of an earlier result is carried over.
    out = {};
    out.naiyo = SinryoGrid->textMatrix(chosen, 1);
    // Taken from the labels, so the caller gets the figures exactly as they were shown.
    out.tensu = {TensuGd[1]->text(), TensuGd[2]->text(), TensuGd[3]->text(),
                 TensuGd[4]->text(), TensuGd[5]->text(), TensuGd[6]->text()};
    // Colons become blanks, so a text "a:b" is handed back as "a b".
    out.joken = ZouGd->text().replace(QLatin1Char(':'), QLatin1Char(' '));
    accept();
}
