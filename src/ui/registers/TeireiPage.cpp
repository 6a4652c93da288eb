/*
 * Edits the phrase list of one disease class at a time, with the grid as the working copy and the
 * class's file as the lasting one. Choosing a class loads its file into the grid, and a click on a
 * row copies that phrase into the box and marks the row for 修正 and 削除. The label buttons meet in
 * one handler, which refuses what may not be stored and passes the rest on. An add, delete or
 * change alters the grid first, writes all its rows through save(), and restores the grid when the
 * write fails.
 */
#include "ui/registers/TeireiPage.h"

#include "core/common/SharedUtil.h"
#include "core/common/TourokuCheck.h"
#include "core/registers/TeireiFile.h"

#include "ui/common/DialogLook.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/TwipGeometry.h"
#include "ui/registers/MasterForm.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Takes out CR LF pairs only; a lone CR or LF stays in the text.
QString withoutCrLf(QString text)
{
    return text.remove(QStringLiteral("\r\n"));
}
} // namespace

// Reads no phrase file: the grid stands empty until BunruiOp_Click loads a class, so that call has
// to come before the page is used.
TeireiPage::TeireiPage(MasterForm& owner) : QGroupBox(QStringLiteral("定例文登録")), form(owner)
{
    auto* caption = new QLabel(QStringLiteral("[入力欄]"), this);
    TwipGeometry::place(caption, 150, 300, 1200, 270);
    TeireiTx = new QPlainTextEdit(this);
    TeireiTx->setObjectName(QStringLiteral("TeireiTx"));
    TwipGeometry::place(TeireiTx, 150, 600, 6000, 1000);
    // setPlainText fires textChanged again; that second pass finds the text at the limit and
    // stops. The cut also puts the cursor back at the start of the box.
    connect(TeireiTx, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = TeireiTx->toPlainText();
        if (text.size() > TeireiFile::MaxLength)
            TeireiTx->setPlainText(text.left(TeireiFile::MaxLength));
    });
    auto* note = new QLabel(QStringLiteral("※全角・半角合計114文字まで入力できます。"), this);
    TwipGeometry::place(note, 150, 1650, 5000, 270);
    TeireiGd = new LabelButtonArray(this);
    TwipGeometry::place(TeireiGd->add(QStringLiteral("クリア"), 0, this), 6300, 600, 900, 300);
    // TeireiGd_Click goes by these numbers, not by the places: 1 adds, 3 changes, 2 deletes.
    TwipGeometry::place(TeireiGd->add(QStringLiteral("追加"), 1, this), 150, 2000, 800, 300);
    TwipGeometry::place(TeireiGd->add(QStringLiteral("修正"), 3, this), 1150, 2000, 800, 300);
    TwipGeometry::place(TeireiGd->add(QStringLiteral("削除"), 2, this), 2150, 2000, 800, 300);
    TeireiGd->resetOn(this);
    connect(TeireiGd, &LabelButtonArray::clicked, this, &TeireiPage::TeireiGd_Click);
    Command1 = DialogLook::pushButton(QStringLiteral("Command1"), this);
    Command1->hide();
    connect(Command1, &QPushButton::clicked, this, &TeireiPage::Command1_Click);
    buildClasses();
    buildGrid();
}

void TeireiPage::buildClasses()
{
    auto* frame = new QGroupBox(this);
    frame->setFlat(true);
    TwipGeometry::place(frame, 7500, 300, 5100, 3300);
    auto* caption = new QLabel(QStringLiteral("[定例文分類]"), frame);
    TwipGeometry::place(caption, 0, 0, 2000, 270);
    const QStringList names = TeireiFile::bunruiNames();
    for (int i = 0; i < names.size(); ++i) {
        auto* op = new QRadioButton(names.at(i), frame);
        op->setObjectName(QStringLiteral("BunruiOp%1").arg(i));
        TwipGeometry::place(op, (i / 10) * 2550, 300 + (i % 10) * 290, 2550, 280);
        connect(op, &QRadioButton::clicked, this, [this, i] { BunruiOp_Click(i); });
        BunruiOp.append(op);
    }
    // applyVariant() decides whether this class is offered. Both places need bunruiNames() to give
    // at least 20 names.
    BunruiOp[19]->hide();
}

void TeireiPage::buildGrid()
{
    KouhoGrid = new FlexGrid(this);
    KouhoGrid->setObjectName(QStringLiteral("KouhoGrid"));
    TwipGeometry::place(KouhoGrid, 150, 3750, 12450, 5100);
    KouhoGrid->setRows(100);
    KouhoGrid->setCols(2);
    KouhoGrid->setFixedRows(1);
    KouhoGrid->setFixedCols(1);
    KouhoGrid->setColWidthTwips(0, 350);
    KouhoGrid->setColWidthTwips(1, 12450 - 630);
    KouhoGrid->setColAlignment(0, FlexGrid::AlignCenter);
    KouhoGrid->setColAlignment(1, FlexGrid::AlignLeft);
    KouhoGrid->setTextMatrix(0, 1, QStringLiteral("登録済一覧"));
    KouhoGrid->setWordWrap(true);
    connect(KouhoGrid, &FlexGrid::gridClick, this, &TeireiPage::KouhoGrid_Click);
}

void TeireiPage::applyVariant()
{
    BunruiOp[19]->setVisible(form.variant().Ibaraki);
}

void TeireiPage::BunruiOp_Click(int index)
{
    // For callers other than the button itself, which a click has already checked.
    BunruiOp[index]->setChecked(true);
    classIndex = index;
    // Only the heading row stays. The selection is dropped with the rows, or 修正 and 削除 would act
    // on a row picked in the former class.
    KouhoGrid->setRows(1);
    KouhoGrid->clearSelection();
    selected = false;
    readError.clear();
    // What load() puts in reading goes back to save() for the same class. When the class is not
    // readable, the flag makes TeireiGd_Click refuse every change until another load succeeds.
    const QStringList list = TeireiFile::load(index, &classReadable, &readError, &reading);
    if (!classReadable)
        MsgBox::show(readError, MsgBox::Kakunin);
    for (const QString& phrase : list)
        addRow(phrase);
    TeireiNoSetProc();
}

void TeireiPage::addRow(const QString& phrase)
{
    // The old row count is the index of the new row: with the heading alone, rows() is 1 and the
    // phrase goes to row 1.
    const int r = KouhoGrid->rows();
    KouhoGrid->setRows(r + 1);
    KouhoGrid->setTextMatrix(r, 1, phrase);
    KouhoGrid->setRowHeightTwips(r, TeireiFile::rowHeight(phrase));
}

void TeireiPage::TeireiNoSetProc()
{
    // The numbers are for the eye only, since phrases() reads column 1. They must be written again
    // after a row goes in or out.
    for (int r = 1; r < KouhoGrid->rows(); ++r)
        KouhoGrid->setTextMatrix(r, 0, QString::number(r));
}

QStringList TeireiPage::phrases() const
{
    QStringList out;
    for (int r = 1; r < KouhoGrid->rows(); ++r)
        out.append(KouhoGrid->textMatrix(r, 1));
    return out;
}

void TeireiPage::setHeights()
{
    for (int r = 1; r < KouhoGrid->rows(); ++r)
        KouhoGrid->setRowHeightTwips(r, TeireiFile::rowHeight(KouhoGrid->textMatrix(r, 1)));
}

bool TeireiPage::save()
{
    // Writes the whole class, not the changed row. On false the person has already been told, and
    // the caller has only to put the grid back.
    QString error;
    if (TeireiFile::save(classIndex, phrases(), &error, &reading))
        return true;
    MsgBox::show(error, MsgBox::Kakunin);
    return false;
}

void TeireiPage::KouhoGrid_Click(int row, int col)
{
    const QString text = KouhoGrid->textMatrix(row, col);
    if (text.isEmpty())
        return;
    TeireiTx->setPlainText(withoutCrLf(text));
    KouhoGrid->select(row, 0, row, 1);
    // A click on the heading leaves no row marked, so 削除 and 修正 do nothing after it.
    selected = row > 0;
}

void TeireiPage::TeireiGd_Click(int index)
{
    const QString text = TeireiTx->toPlainText();
    if (index == 0) {
        TeireiTx->clear();
        return;
    }
    // Stands after クリア, which touches no file, and before the rest: a save would write the grid
    // over phrases that could not be read.
    if (!classReadable) {
        MsgBox::show(readError, MsgBox::Kakunin);
        return;
    }
    const bool adds = index == 1 && !text.isEmpty();
    const bool changes = index == 3 && selected;
    if (adds && text.contains(QLatin1Char('\''))) {
        MsgBox::show(QStringLiteral(" ' は使用できません。"), MsgBox::Kakunin);
        return;
    }
    const TourokuCheck moji = TourokuCheck::moji(QStringLiteral("定例文"), text);
    if ((adds || changes) && !moji.ok()) {
        MsgBox::show(moji.text, moji.title);
        TeireiTx->setFocus();
        return;
    }
    if (adds)
        tuika(text);
    else if (index == 2 && selected)
        sakujyo();
    else if (changes)
        syusei(text);
}

// Each change is undone when the class file cannot be written: the grid keeps what the file holds
// and the box keeps the text.
void TeireiPage::tuika(const QString& text)
{
    addRow(SharedUtil::KaigyoDelProc(text.trimmed()));
    KouhoGrid->clearSelection();
    selected = false;
    TeireiNoSetProc();
    if (!save())
        KouhoGrid->removeItem(KouhoGrid->rows() - 1);
    setHeights();
}

void TeireiPage::sakujyo()
{
    if (!MsgBox::ask(QStringLiteral("削除しますよろしいですか？"), MsgBox::Kakunin))
        return;
    // Row and phrase are taken before the removal, because the undo needs both.
    const int row = KouhoGrid->row();
    const QString phrase = KouhoGrid->textMatrix(row, 1);
    KouhoGrid->removeItem(row);
    KouhoGrid->clearSelection();
    selected = false;
    TeireiNoSetProc();
    if (!save()) {
        // The tab parts the cells: an empty number cell, then the phrase, at its old row. The rows
        // below move down again, so numbers and heights are set anew.
        KouhoGrid->addItem(QString() + QLatin1Char('\t') + phrase, row);
        TeireiNoSetProc();
        setHeights();
    }
}

void TeireiPage::syusei(const QString& text)
{
    const int row = KouhoGrid->row();
    const QString before = KouhoGrid->textMatrix(row, 1);
    KouhoGrid->setTextMatrix(row, 1, SharedUtil::KaigyoDelProc(text.trimmed()));
    if (!save())
        KouhoGrid->setTextMatrix(row, 1, before);
    setHeights();
}

// A developer aid that no installation shows: where the phrase box holds its line breaks.
void TeireiPage::Command1_Click()
{
    // The + 1 makes positions count from 1 and turns "not found" (-1) into 0.
    const QString t = TeireiTx->toPlainText();
    MsgBox::show(QStringLiteral("%1 %2 %3 %4").arg(t.indexOf(QLatin1Char('\r')) + 1).arg(t.indexOf(QLatin1Char('\n')) + 1)
                     .arg(t.indexOf(QStringLiteral("\r\n")) + 1).arg(t.indexOf(QLatin1Char('\n')) + 1));
}
