/*
 * Offers a text field with stock phrases to fill it. Checking a class loads its phrases into the
 * grid through BunruiOp_Click, a click on a grid row copies the phrase into inpTx, and "OK" hands
 * the checked and cleaned text over in the shared TeireiText. The constructor builds the grid and
 * the class buttons before it applies the class and text given by the opener. Until "OK" the
 * edited text lives only in inpTx, so "閉る" leaves TeireiText as it was.
 */
#include "ui/dialogs/TextInputForm.h"

#include "core/common/FontSetup.h"
#include "core/common/SharedState.h"
#include "core/dialogs/TextInputVariant.h"
#include "core/dialogs/TeireiKouho.h"
#include "core/registers/TeireiFile.h"

#include "ui/common/DialogLook.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/HozonMojiCheck.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"

#include <QButtonGroup>
#include <QFrame>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {
const QColor TextInputBackColor(226, 244, 213);
constexpr int GridRows = 100;
constexpr int GridWidth = 5800;
} // namespace

TextInputForm::TextInputForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TextInputForm"));
    DialogLook::frameless(this, 1000, 1000, 9000, 6600, TextInputBackColor);
    DialogLook::titleLabel(QStringLiteral("現症経過"), this, 150, 120);
    DialogLook::greyRule(this, 0, 450, 9000);
    Label1 = new LabelButtonArray(this);
    DialogLook::command(Label1, QStringLiteral("OK"), 1, this, 6800, 120);
    DialogLook::command(Label1, QStringLiteral("クリア"), 2, this, 7450, 120);
    DialogLook::command(Label1, QStringLiteral("閉る"), 0, this, 8300, 120);
    Label1->resetOn(this);
    connect(Label1, &LabelButtonArray::clicked, this, &TextInputForm::Label1_Click);
    TojiruCmd::set(this, Label1->at(0));
    DialogLook::label(QStringLiteral("[入力欄]"), this, 150, 550);
    inpTx = new QPlainTextEdit(this);
    inpTx->setObjectName(QStringLiteral("inpTx"));
    TwipGeometry::place(inpTx, 150, 800, GridWidth, 900);
    DialogLook::label(QStringLiteral("※全角・半角合計114文字まで入力できます。"), this, 150, 1750);
    buildGrid();
    buildOptions();
    const SharedState& s = SharedState::get();
    const int in = s.Hand.TeireiBunruiIn;
    // The class number counts from 1 and the buttons from 0, so class 3 checks BunruiOp[2]. A
    // number out of range leaves every class unchecked and the phrase column unfilled.
    if (in >= 1 && in <= TeireiFile::ClassCount) {
        BunruiOp[in - 1]->setChecked(true);
        // Called directly because setChecked() does not raise idClicked.
        BunruiOp_Click(in - 1);
    }
    inpTx->setPlainText(s.Hand.TeireiText);
    // The button is hidden rather than left out, so the ids and positions of the classes are the
    // same in every prefecture.
    BunruiOp.last()->setVisible(TextInputVariant::of(s.ken).LastBunrui);
}

void TextInputForm::buildGrid()
{
    DialogLook::label(QStringLiteral("[入力候補]"), this, 150, 2050);
    KouhoGrid = new FlexGrid(this);
    KouhoGrid->setObjectName(QStringLiteral("KouhoGrid"));
    TwipGeometry::place(KouhoGrid, 150, 2300, GridWidth, 4100);
    KouhoGrid->setRows(GridRows);
    KouhoGrid->setCols(2);
    // Without a fixed row, grid row r is phrase r, and a clicked row can be used as it is. The
    // fixed column 0 carries the row numbers, counted from 1.
    KouhoGrid->setFixedRows(0);
    KouhoGrid->setFixedCols(1);
    KouhoGrid->setBackColor(TextInputBackColor);
    KouhoGrid->setBackColorBkg(TextInputBackColor);
    KouhoGrid->setColWidthTwips(0, 350);
    KouhoGrid->setColWidthTwips(1, GridWidth - 350 - 280);
    KouhoGrid->setFixedAlignment(0, FlexGrid::AlignCenter);
    for (int r = 0; r < GridRows; ++r)
        KouhoGrid->setTextMatrix(r, 0, QString::number(r + 1));
    connect(KouhoGrid, &FlexGrid::gridClick, this, [this](int row, int) { KouhoGrid_Click(row); });
}

void TextInputForm::buildOptions()
{
    DialogLook::label(QStringLiteral("[定例文分類]"), this, 6150, 550);
    auto* frame = new QFrame(this);
    WidgetColor::setBackColor(frame, TextInputBackColor);
    TwipGeometry::place(frame, 6150, 800, 2700, 5600);
    bunrui = new QButtonGroup(this);
    const QStringList& names = TeireiFile::bunruiNames();
    for (int i = 0; i < names.size(); ++i) {
        auto* option = new QRadioButton(names.at(i), frame);
        option->setObjectName(QStringLiteral("BunruiOp%1").arg(i));
        option->setFont(FontSetup::screenFont());
        WidgetColor::setBackColor(option, TextInputBackColor);
        // The buttons stand 270 twips apart: the one with index 3 is at 60 + 3 * 270 = 870.
        option->move(TwipGeometry::px(100), TwipGeometry::px(60 + i * 270));
        option->adjustSize();
        bunrui->addButton(option, i);
        BunruiOp.append(option);
    }
    connect(bunrui, &QButtonGroup::idClicked, this, &TextInputForm::BunruiOp_Click);
}

// The phrases of class index + 1 from the first row; rows grow with their phrase.
void TextInputForm::BunruiOp_Click(int index)
{
    QString error;
    const QStringList phrases = TeireiKouho::load(index + 1, &error);
    // Every row is rewritten, with empty text and the height 250 past the last phrase, so that
    // nothing remains of a longer class shown before. Phrases after the hundredth are not shown.
    for (int r = 0; r < GridRows; ++r) {
        KouhoGrid->setTextMatrix(r, 1, phrases.value(r));
        KouhoGrid->setRowHeightTwips(r, r < phrases.size() ? TeireiFile::rowHeight(phrases.at(r)) : 250);
    }
    // The message comes after the grid has been rewritten, so the previous class's phrases are no
    // longer in view behind it.
    if (!error.isEmpty())
        MsgBox::show(error, MsgBox::Kakunin);
}

void TextInputForm::KouhoGrid_Click(int row)
{
    const QString phrase = KouhoGrid->textMatrix(row, 1);
    // A phrase replaces the whole text instead of being added to it; a click on an empty row keeps
    // what was typed.
    if (!phrase.isEmpty())
        inpTx->setPlainText(phrase);
}

void TextInputForm::Label1_Click(int index)
{
    // "クリア" empties the field only and keeps the dialog open; TeireiText is unchanged unless "OK"
    // follows.
    if (index == 2) {
        inpTx->clear();
        return;
    }
    if (index == 1) {
        if (!HozonMojiCheck::passes({{QStringLiteral("現症経過"), inpTx}}))
            return;
        // The width is measured on the cleaned text, because that is what is handed over. If
        // either check fails, the dialog stays open with the text as typed.
        const QString text = TeireiKouho::clean(inpTx->toPlainText());
        if (!tottoriWidthOk(text))
            return;
        SharedState::get().Hand.TeireiText = text;
    }
    accept();
}

// In 鳥取県 a text wider than the certificate's line is only taken once the user agrees.
bool TextInputForm::tottoriWidthOk(const QString& text)
{
    // Where the prefecture's variant does not ask, any width is accepted here.
    if (!TextInputVariant::of(SharedState::get().ken).WidthAsk)
        return true;
    const QFont f = FontSetup::screenFont();
    // The text is measured in the screen font, and a width exactly at the limit still passes
    // without a question.
    if (FontSetup::textWidthTwips(f.family(), f.pointSizeF(), false, false, text) <= TottoriWidthTwips)
        return true;
    return MsgBox::ask(QStringLiteral("文字数が長いので、1段目でない場合は、印刷時に\nはみ出す可能性があります。\nOKはこのまま入力されます。"),
                       MsgBox::Kakunin);
}
