/*
 * Fills the drug-choosing base dialog with what an injection needs: its controls, its list columns
 * and its result. Kana clicks, list filling and the picked row are handled by YakuhinSentakuForm,
 * which calls back into the overrides here. The method of injection and the typed surcharge both
 * feed one ZotenTensu, whose figures showTensu writes to the labels; OK reads those labels back
 * into Hand.TyusyaOut. The controls have to be built before Form_Load, which already looks up the
 * fee grid and fills the list.
 */
#include "ui/common/MidasiTitle.h"
#include "ui/treatment/TyusyaForm.h"

#include "core/common/SharedState.h"
#include "core/treatment/TensuText.h"

#include "ui/common/FlexGrid.h"
#include "ui/common/ImeKakutei.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/OptionArray.h"
#include "ui/common/SuutiTx.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/treatment/NyuryokuLook.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {
// A position in houhou(), so it must move with the entry if that list is reordered.
constexpr int Mu = 6; // the method "無"
}

const QStringList& TyusyaForm::houhou()
{
    // The position is the option's index and also the number remembered in TyusyaOpKioku, and the
    // text is what sinryoPoints looks for in the fee grid. A new entry also needs its width in
    // buildControls.
    static const QStringList list{QStringLiteral("筋肉内注射"), QStringLiteral("静脈内注射"), QStringLiteral("皮下注射"),
                                  QStringLiteral("関節腔内注射"), QStringLiteral("卵巣直接注射"), QStringLiteral("点滴注射"),
                                  QStringLiteral("無"), QStringLiteral("脊髄腔内注射"), QStringLiteral("腰椎注射"),
                                  QStringLiteral("尾椎注射")};
    return list;
}

TyusyaForm::TyusyaForm(QWidget* parent) : YakuhinSentakuForm(parent)
{
    NyuryokuLook::dialog(this, QStringLiteral("TyusyaForm"), 300, 300, 13500, 10150);
    // Called from this constructor and not the base one: by now the virtual calls made while
    // loading reach the overrides of this class.
    buildControls();
    Form_Load();
}

TyusyaForm::~TyusyaForm()
{
    // Runs while the input boxes still exist, since Qt deletes the child widgets only later, in
    // the base destructors.
    ImeKakutei::release(this);
}

void TyusyaForm::buildControls()
{
    MidasiTitle::mark(NyuryokuLook::label(QStringLiteral("注射"), this, 150, 100, 700));
    const struct
    {
        QString caption;
        int left;
        int top;
    } captions[] = {{QStringLiteral("[薬価]"), 900, 100},          {QStringLiteral("[診療点数]　B="), 150, 450},
                    {QStringLiteral("A="), 2200, 450},             {QStringLiteral("[増点数]     B="), 3200, 450},
                    {QStringLiteral("A="), 5000, 450},             {QStringLiteral("[総点数] B="), 6000, 450},
                    {QStringLiteral("A="), 7700, 450}};
    for (const auto& c : captions)
        NyuryokuLook::label(c.caption, this, c.left, c.top, 1400);
    const int valueLefts[][2] = {{1500, 100}, {1500, 450}, {2500, 450}, {4500, 450}, {5300, 450}, {7100, 450}, {8000, 450}};
    // Label 0 is the drug price; 1 to 6 are B and A of the fee points, the surcharge and the
    // total. showTensu and fillItems rely on this numbering.
    for (int i = 0; i < 7; ++i)
        TensuGd.append(NyuryokuLook::value(QStringLiteral("TensuGd%1").arg(i), QStringLiteral("0"), this,
                                           valueLefts[i][0], valueLefts[i][1], 700));
    InpTx = NyuryokuLook::lineEdit(QStringLiteral("InpTx"), this, 3400, 70, 1200);
    SuutiTx::attach(InpTx, SuutiRule::Kind::Suryo, QStringLiteral("数量"));
    watchBox(InpTx);
    NyuryokuLook::label(QStringLiteral("※旧薬価の場合は、OK後欄薬価欄を修正してください。"), this, 150, 800, 6500);
    NyuryokuLook::label(QStringLiteral("[診療点数区分]"), this, 150, 1150, 1400);
    // Each method as wide as its caption needs, so that the ten fit the row.
    TyusyaOp = NyuryokuLook::options(this, QStringLiteral("TyusyaOp"), houhou(), 1500, 1150,
                                     {1275, 1275, 1095, 1455, 1455, 1095, 555, 1455, 1095, 1095});
    connect(TyusyaOp, &OptionArray::clicked, this, &TyusyaForm::TyusyaOp_Click);
    // Touroku and Sakujyo lie on the same spot; showView keeps just one of them visible.
    CmdGd = NyuryokuLook::commands(this, {{Ok, QStringLiteral("OK"), 11300, 100, 900},
                                          {Tojiru, QStringLiteral("閉じる"), 12300, 100, 1000},
                                          {Touroku, QStringLiteral("選択した薬を\"常”に登録する"), 8600, 800, 4000},
                                          {Sakujyo, QStringLiteral("選択した薬を\"常”から削除する"), 8600, 800, 4000},
                                          {Suryo, QStringLiteral("数量="), 2600, 100, 700}});
    connect(CmdGd, &LabelButtonArray::clicked, this, &YakuhinSentakuForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(Tojiru));
    NyuryokuLook::listGrid(TyusyaGrid, {{QString(), 500}, {QStringLiteral("薬品名"), 4500, FlexGrid::AlignLeft},
                                        {QStringLiteral("規格・単位"), 3500, FlexGrid::AlignLeft}, {QStringLiteral("薬価　円"), 850},
                                        {QStringLiteral("登録薬品名"), 3500, FlexGrid::AlignLeft}}, true);
    TwipGeometry::place(TyusyaGrid, 150, 1530, 13150, 5250);
    buildKana(NyuryokuLook::kanaColumns(QChar(0x30D8), QChar(0x30EA)), 150, 6880);
    // The table is longer than the grid is high: the grid is as much wider than its columns as its
    // scroll bar takes, so that the A points show beside it.
    buildSinryoGrid(SharedState::get().Tables.SinryoCodeTable[8], 150 + 13150 - 2700, 6830, 2700, 2800);
    NyuryokuLook::label(QStringLiteral("増点B="), this, 3600, 6900, 700);
    NyuryokuLook::label(QStringLiteral("増点A="), this, 3600, 7300, 700);
    for (int i = 0; i < 2; ++i) {
        // ZotenTxBox_Change reads both boxes, so no text may be set here before the second one has
        // been appended.
        ZotenTxBox.append(NyuryokuLook::lineEdit(QStringLiteral("ZotenTxBox%1").arg(i), this, 4300, 6880 + 400 * i, 900));
        SuutiTx::attach(ZotenTxBox.last(), SuutiRule::Kind::Syosu, i == 0 ? QStringLiteral("増点B") : QStringLiteral("増点A"));
        connect(ZotenTxBox.last(), &QLineEdit::textChanged, this, &TyusyaForm::ZotenTxBox_Change);
    }
    NyuryokuLook::label(QStringLiteral("※増点は直接入力してください。"), this, 3600, 7700, 3000);
    NyuryokuLook::label(QStringLiteral("\"常\"は使用したことがある薬品(診療点数区分・増点は記憶されていません)"), this,
                        150, 9700, 9000);
}

void TyusyaForm::Form_Load()
{
    // Loaded before the first kana click, because the 常 view is built from kioku by jyoRows. A
    // failed load is reported and the dialog still opens.
    kioku = JyoYakuList(1);
    if (!kioku.ok())
        MsgBox::show(kioku.errorText(), MsgBox::Kakunin);
    YobiGrid_Click(4, 9);
    const int houhouKioku = SharedState::get().Hand.TyusyaOpKioku;
    TyusyaOp->select(houhouKioku);
    // Run directly so that the remembered method's points are looked up and shown from the start.
    TyusyaOp_Click(houhouKioku);
}

QList<YakuhinRows::Row> TyusyaForm::jyoRows() const
{
    return YakuhinRows::jyo(SharedState::get().Tables.YakkaCodeTable, kioku.lines(), false);
}

QStringList TyusyaForm::rowCells(const YakuhinRows::Row& row) const
{
    // The first cell stays empty because fillList writes the running number into it.
    return {QString(), row.name, row.kikaku, row.yakka, row.touroku};
}

QString TyusyaForm::jyoLine(const YakuhinRows::Row& row) const
{
    // Built from the price-table name even when the row has a registered name, so registering and
    // removing use the same line.
    return JyoYakuList::line(classMark(), row.name, row.kikaku);
}

void TyusyaForm::showView(bool jyo)
{
    CmdGd->at(Touroku)->setVisible(!jyo);
    CmdGd->at(Sakujyo)->setVisible(jyo);
}

void TyusyaForm::rowPicked(const YakuhinRows::Row& row)
{
    // fillItems later takes the price from this label, not from the row.
    TensuGd[0]->setText(row.yakka.trimmed());
    InpTx->setFocus();
}

void TyusyaForm::clearOut()
{
    SharedState::get().Hand.TyusyaOut = {};
}

QLineEdit* TyusyaForm::suryoBox() const
{
    return InpTx;
}

void TyusyaForm::showTensu()
{
    const QStringList items = tensu.items();
    // Shifted by one past the price in label 0, so at most six figures fit the seven labels.
    for (int i = 0; i < items.size(); ++i)
        TensuGd[i + 1]->setText(items.at(i));
}

void TyusyaForm::TyusyaOp_Click(int index)
{
    // Kept in the shared state, so the next injection dialog starts with this method.
    SharedState::get().Hand.TyusyaOpKioku = index;
    // 無 has zero points without a lookup. For another method that the fee grid lacks, the base
    // points set before stay in force.
    if (index == Mu) {
        tensu.setBase(QStringLiteral("0"), QStringLiteral("0"));
    } else if (const auto points = sinryoPoints(houhou().value(index))) {
        tensu.setBase(points->first, points->second);
    }
    showTensu();
}

void TyusyaForm::ZotenTxBox_Change()
{
    // The whole pair is passed on each change; the base points set by the method remain in tensu.
    tensu.setZoten(ZotenTxBox[0]->text(), ZotenTxBox[1]->text());
    showTensu();
}

void TyusyaForm::OK()
{
    // Tested before the result is touched, so refused input leaves TyusyaOut as it was.
    if (SuutiTx::refused(this))
        return;
    TyusyaKekka& result = SharedState::get().Hand.TyusyaOut;
    // The reference is the shared result itself: each return below leaves it empty, and so does
    // accepting without a drug row.
    result = {};
    if (currentIsDrugRow()) {
        // Parentheses are dropped for the test only: "(2)" counts as 2 and is handed back as
        // "(2)", while an empty "()" has no quantity to count.
        if (TensuText::value(QString(InpTx->text()).remove(QLatin1Char('(')).remove(QLatin1Char(')'))) == 0) {
            MsgBox::show(QStringLiteral("数量を入力してください。"), MsgBox::Kakunin);
            InpTx->setFocus();
            return;
        }
        // The grid's current row can be a drug row without a click having picked it, and pickedRow
        // needs a picked one.
        if (!pickedFlag()) {
            MsgBox::show(QStringLiteral("選択されていません"), MsgBox::Kakunin);
            return;
        }
        fillItems(result.yakuhin);
        result.yakuhin.houhou = TyusyaOp->chosenCaption();
        result.yakuhin.suryo = InpTx->text();
    }
    // Registers with message 0, so only a failed write is reported; with nothing picked it does
    // nothing.
    JyoYakuTourokuProc(0, 0);
    accept();
}
