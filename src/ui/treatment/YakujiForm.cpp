/*
 * Builds the drug-treatment dialog on top of the shared drug-selection base class and hands its
 * outcome over through Hand in SharedState. The drug class decides which regular-drug list is
 * loaded, the fee class decides the point figures, and both choices are kept in Hand so that the
 * next dialog starts with them. The overrides supply the base class with list rows, cells and the
 * reaction to a picked row. OK empties YakujiOut, checks the input, copies the picked drug and the
 * displayed figures into it, registers the drug and closes.
 */
#include "ui/common/MidasiTitle.h"
#include "ui/treatment/YakujiForm.h"

#include "core/common/SharedState.h"
#include "core/treatment/TensuText.h"

#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/OptionArray.h"
#include "ui/common/SuutiTx.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"
#include "ui/treatment/NyuryokuLook.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace {
// Must stay the index of "無" in kubun(), because TyusyaOp_Click() compares the chosen index with
// it to show zero points without looking for a fee row.
constexpr int YakujiMu = 2; // the fee class "無"
// Same order as the KusuriBunruiOp captions: classMark() takes the mark by the chosen index, so
// index 1 (外用薬) gives "外".
const QStringList Marks{QStringLiteral("内"), QStringLiteral("外"), QStringLiteral("挿")};

QFrame* frame(QWidget* parent, int left, int top, int width, int height)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::NoFrame);
    WidgetColor::setBackColor(f, SharedState::get().ColorSet.DialogBackColor);
    TwipGeometry::place(f, left, top, width, height);
    return f;
}
}

const QStringList& YakujiForm::kubun()
{
    // These strings are the option captions, the keys given to sinryoPoints() and the input of
    // houhouWord(), so a changed caption has to be followed in the fee table and in houhouWord().
    static const QStringList list{QStringLiteral("調剤要"), QStringLiteral("調剤不要"), QStringLiteral("無"),
                                  QStringLiteral("乳房内薬剤注入"), QStringLiteral("経口投与")};
    return list;
}

YakujiForm::YakujiForm(QWidget* parent) : YakuhinSentakuForm(parent)
{
    NyuryokuLook::dialog(this, QStringLiteral("YakujiForm"), 300, 300, 13300, 9650);
    // The order matters. TensuFrame, made in buildTop(), reaches from 5400 to 12000, and the OK
    // command made afterwards at 11300 is stacked above it. Form_Load() comes last because it
    // fills the controls the other two create.
    buildTop();
    buildControls();
    Form_Load();
}

void YakujiForm::buildTop()
{
    MidasiTitle::mark(NyuryokuLook::label(QStringLiteral("薬治"), this, 150, 100, 500));
    NyuryokuLook::label(QStringLiteral("[薬価]"), this, 700, 100, 600);
    TensuGd.append(NyuryokuLook::value(QStringLiteral("TensuGd0"), QStringLiteral("0"), this, 1300, 100, 700));
    NyuryokuLook::label(QStringLiteral("処方単位"), this, 2050, 100, 800);
    InpTx.append(NyuryokuLook::lineEdit(QStringLiteral("InpTx0"), this, 2850, 70, 800));
    TaniGd = NyuryokuLook::value(QStringLiteral("TaniGd"), QStringLiteral("g"), this, 3700, 100, 400);
    InpTx.append(NyuryokuLook::lineEdit(QStringLiteral("InpTx1"), this, 4450, 70, 800));
    SuutiTx::attach(InpTx[0], SuutiRule::Kind::Syosu, QStringLiteral("処方単位"));
    SuutiTx::attach(InpTx[1], SuutiRule::Kind::Suryo, QStringLiteral("数量"));
    for (QLineEdit* box : InpTx)
        watchBox(box);
    // Wide enough for the fee classes below the points; it reaches under OK and 閉じる, which
    // stand above it.
    TensuFrame = frame(this, 5400, 0, 6600, 780);
    NyuryokuLook::label(QStringLiteral("[診療点数]　   B="), TensuFrame, 0, 100, 1500);
    TensuGd.append(NyuryokuLook::value(QStringLiteral("TensuGd1"), QStringLiteral("0"), TensuFrame, 1500, 100, 700));
    NyuryokuLook::label(QStringLiteral("A="), TensuFrame, 2200, 100, 300);
    TensuGd.append(NyuryokuLook::value(QStringLiteral("TensuGd2"), QStringLiteral("0"), TensuFrame, 2500, 100, 700));
    // Figures 3 to 6 are not shown in this dialog, but they must exist: TyusyaOp_Click() writes
    // indexes 1 to 6 and fillItems() takes the six figures from these labels.
    for (int i = 3; i <= 6; ++i) {
        TensuGd.append(NyuryokuLook::value(QStringLiteral("TensuGd%1").arg(i), QStringLiteral("0"), TensuFrame, 0, 0, 10));
        TensuGd.last()->hide();
    }
    // The options start at 1300 and their widths add up to 5295, so they end at 6595, just inside
    // the frame's 6600. A longer caption needs a wider frame.
    NyuryokuLook::label(QStringLiteral("[診療点数区分]"), TensuFrame, 0, 450, 1300);
    // Each fee class as wide as its caption needs.
    TyusyaOp = NyuryokuLook::options(TensuFrame, QStringLiteral("TyusyaOp"), kubun(), 1300, 450,
                                     {915, 1095, 555, 1635, 1095});
    connect(TyusyaOp, &OptionArray::clicked, this, &YakujiForm::TyusyaOp_Click);
}

void YakujiForm::buildControls()
{
    NyuryokuLook::label(QStringLiteral("※旧薬価の場合は、OK後、薬価欄を修正してください。"), this, 150, 800, 5200);
    // The note on the drug names is longer than the row beside the first one: it takes two lines
    // at the right, beside the register command and above the drug list.
    QLabel* nameNote = NyuryokuLook::label(
        QStringLiteral("※登録薬品名がある場合はその名前が、無い場合は薬品名+規格・基準単位がカルテに入力・印刷されます。"),
        this, 7950, 800, 5200, 420);
    nameNote->setWordWrap(true);
    BunruiFrame = frame(this, 150, 1000, 3600, 290);
    KusuriBunruiOp = NyuryokuLook::options(BunruiFrame, QStringLiteral("KusuriBunruiOp"),
                                           {QStringLiteral("内用薬"), QStringLiteral("外用薬"), QStringLiteral("注入・挿入薬")},
                                           0, 0, {1050, 1050, 1500});
    connect(KusuriBunruiOp, &OptionArray::clicked, this, &YakujiForm::KusuriBunruiOp_Click);
    // Touroku and Sakujyo share one place on purpose; showView() makes one of them visible at a
    // time.
    CmdGd = NyuryokuLook::commands(this, {{Ok, QStringLiteral("OK"), 11300, 100, 800},
                                          {Tojiru, QStringLiteral("閉じる"), 12200, 100, 1000},
                                          {Touroku, QStringLiteral("選択した薬を\"常”に登録する"), 3900, 1000, 4000},
                                          {Sakujyo, QStringLiteral("選択した薬を\"常”から削除する"), 3900, 1000, 4000},
                                          {Suryo, QStringLiteral("×"), 4150, 100, 250}});
    connect(CmdGd, &LabelButtonArray::clicked, this, &YakuhinSentakuForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(Tojiru));
    NyuryokuLook::listGrid(TyusyaGrid, {{QString(), 500}, {QStringLiteral("薬品名"), 3950, FlexGrid::AlignLeft},
                                        {QStringLiteral("規格・基準単位"), 3000, FlexGrid::AlignLeft}, {QStringLiteral("薬価　円"), 850},
                                        {QStringLiteral("処方単位"), 850}, {QStringLiteral("登録薬品名"), 3500, FlexGrid::AlignLeft},
                                        {QString(), 1}, {QString(), 1}, {QString(), 1}}, true);
    TwipGeometry::place(TyusyaGrid, 150, 1300, 12900, 5250);
    buildKana(NyuryokuLook::kanaColumns(QChar(0x3078), QChar(0x30EA)), 150, 6650);
    // The left edge comes to 10450, so the fee table ends at 12850, 200 short of the drug list's
    // right edge at 13050.
    buildSinryoGrid(SharedState::get().Tables.SinryoCodeTable[9], 150 + 12900 - 200 - 2400, 6650, 2400, 2500);
    NyuryokuLook::label(QStringLiteral("\"常\"は使用したことがある薬品(診療点数区分・増点は記憶されていません)"), this,
                        150, 9250, 9000);
}

void YakujiForm::Form_Load()
{
    const HandOver& hand = SharedState::get().Hand;
    // The list is loaded before YobiGrid_Click() because jyoRows() reads kioku. Lists are numbered
    // from 2, so class 0 uses list 2 and class 2 uses list 4, while tourokuCategory() counts the
    // same classes from 1.
    kioku = JyoYakuList(2 + hand.KusuriBunruiOpKioku);
    YobiGrid_Click(4, 9);
    KusuriBunruiOp->select(hand.KusuriBunruiOpKioku);
    KusuriBunruiOp_Click(hand.KusuriBunruiOpKioku);
    TyusyaOp->select(hand.YakujiTyusyaOpKioku);
    TyusyaOp_Click(hand.YakujiTyusyaOpKioku);
}

QString YakujiForm::classMark() const
{
    return Marks.value(SharedState::get().Hand.KusuriBunruiOpKioku);
}

int YakujiForm::tourokuCategory() const
{
    return 1 + SharedState::get().Hand.KusuriBunruiOpKioku;
}

QList<YakuhinRows::Row> YakujiForm::jyoRows() const
{
    return YakuhinRows::jyo(SharedState::get().Tables.YakkaCodeTable, kioku.lines(), true);
}

QStringList YakujiForm::rowCells(const YakuhinRows::Row& row) const
{
    // The nine cells follow the column order set in buildControls(). Base quantity and unit go
    // into columns 7 and 8, which are 1 twip wide.
    return {QString(), row.name, row.kikaku, row.yakka, row.tani, row.touroku, QString(), row.kijyun, row.unit};
}

QString YakujiForm::jyoLine(const YakuhinRows::Row& row) const
{
    // The prescription unit comes from the box and not from the row, so a value changed by the
    // user is what the regular-drug list gets.
    return JyoYakuList::line(classMark(), row.name, row.kikaku, InpTx[0]->text());
}

void YakujiForm::showView(bool jyo)
{
    CmdGd->at(Touroku)->setVisible(!jyo);
    CmdGd->at(Sakujyo)->setVisible(jyo);
    // Column 4 is narrowed to 1 twip instead of being removed, which keeps the column numbers used
    // by rowCells() valid in both views.
    TyusyaGrid->setColWidthTwips(4, jyo ? 850 : 1);
    TyusyaGrid->setTextMatrix(0, 4, jyo ? QStringLiteral("処方単位") : QString());
}

void YakujiForm::rowPicked(const YakuhinRows::Row& row)
{
    TensuGd[0]->setText(row.yakka.trimmed());
    MotoTaniGd = row.kijyun.trimmed();
    TaniGd->setText(row.unit.trimmed());
    // A row without its own prescription unit falls back to the base quantity: with an empty tani
    // and a kijyun of "10" the box shows "10".
    InpTx[0]->setText(row.tani.trimmed().isEmpty() ? row.kijyun.trimmed() : row.tani.trimmed());
    InpTx[1]->setFocus();
}

void YakujiForm::clearOut()
{
    SharedState::get().Hand.YakujiOut = {};
}

QLineEdit* YakujiForm::suryoBox() const
{
    return InpTx[1];
}

void YakujiForm::KusuriBunruiOp_Click(int index)
{
    // Stored before refill(), since classMark() and tourokuCategory() read the class from Hand and
    // not from the option buttons.
    SharedState::get().Hand.KusuriBunruiOpKioku = index;
    kioku = JyoYakuList(2 + index);
    if (!kioku.ok())
        MsgBox::show(kioku.errorText(), MsgBox::Kakunin);
    refill();
}

void YakujiForm::TyusyaOp_Click(int index)
{
    SharedState::get().Hand.YakujiTyusyaOpKioku = index;
    QString b = QStringLiteral("0");
    QString a = QStringLiteral("0");
    if (index != YakujiMu) {
        const auto points = sinryoPoints(kubun().value(index));
        if (!points)
            return;
        b = points->first;
        a = points->second;
    }
    // There are no surcharges here, so figures 3 and 4 are zero and the totals equal the base
    // points: B 50 and A 40 give 50, 40, 0, 0, 50, 40.
    const QString figures[] = {b, a, QStringLiteral("0"), QStringLiteral("0"), b, a};
    for (int i = 0; i < 6; ++i)
        TensuGd[1 + i]->setText(figures[i]);
}

QString YakujiForm::houhouWord(const QString& caption)
{
    if (caption == QStringLiteral("乳房内薬剤注入"))
        return QStringLiteral("注入");
    return caption == QStringLiteral("経口投与") ? QStringLiteral("経口") : caption;
}

bool YakujiForm::check()
{
    if (SuutiTx::refused(this))
        return false;
    if (TensuText::value(InpTx[1]->text()) == 0) {
        MsgBox::show(QStringLiteral("数量を入力してください。"), MsgBox::Kakunin);
        InpTx[1]->setFocus();
        return false;
    }
    if (TensuText::value(InpTx[0]->text()) == 0) {
        MsgBox::show(QStringLiteral("処方単位を入力してください。"), MsgBox::Kakunin);
        InpTx[0]->setFocus();
        return false;
    }
    // MotoTaniGd starts as "0" and is set by rowPicked(), so this also stops a drug whose base
    // quantity is zero or not filled in.
    if (TensuText::value(MotoTaniGd) == 0) {
        MsgBox::show(QStringLiteral("選択し直してください。"), MsgBox::Kakunin);
        return false;
    }
    if (!pickedFlag()) {
        MsgBox::show(QStringLiteral("選択されていません"), MsgBox::Kakunin);
        return false;
    }
    return true;
}

void YakujiForm::OK()
{
    YakujiKekka& result = SharedState::get().Hand.YakujiOut;
    // Emptied before the checks, so a refused OK leaves no drug of an earlier run in the result.
    result = {};
    // Without a drug row the checks are skipped and the dialog closes with an empty result, which
    // tells the caller that nothing was chosen.
    if (currentIsDrugRow()) {
        if (!check())
            return;
        fillItems(result.yakuhin);
        result.yakuhin.houhou = houhouWord(TyusyaOp->chosenCaption());
        result.yakuhin.suryo = InpTx[1]->text();
        result.syohoTani = InpTx[0]->text();
        result.kijyun = pickedRow().kijyun.trimmed();
        result.tani = pickedRow().unit.trimmed();
    }
    // Remove 0 and message 0: the drug is registered without showing the outcome to the user.
    JyoYakuTourokuProc(0, 0);
    accept();
}
