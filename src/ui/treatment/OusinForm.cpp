/*
 * Works out the points of a house call from distance, visit class and the snow tick, and hands
 * them back through the shared OusinOut. A change to one of these inputs leads to runTensu, which
 * keeps the calculation in held and shows its final points in TensuGd; points typed directly go
 * into the same two labels through ZotenTxBox_Change. OK takes class and band from held but the
 * points from the labels, so typed points get through. Both OK and 閉る first save the snow tick,
 * whereas 宅～ opens the place picker and leaves the dialog open.
 */
#include "ui/common/MidasiTitle.h"
#include "ui/treatment/OusinForm.h"

#include "core/common/SetteiData.h"
#include "core/common/SharedState.h"
#include "core/common/TextFile.h"
#include "core/common/ValueReader.h"
#include "core/treatment/TensuText.h"
#include "core/treatment/TiryoLine.h"

#include "ui/common/DialogLook.h"
#include "ui/common/ImeKakutei.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/OptionArray.h"
#include "ui/common/SuutiTx.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"
#include "ui/treatment/NyuryokuLook.h"
#include "ui/treatment/TakukaraForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {
enum OusinCommand { OusinTojiru, OusinOk, OusinTaku };
// Position of 日中 in kubun(), the class chosen when the dialog opens.
constexpr int Nittyu = 1;
const QColor Blue(0, 0, 255);
}

// The order matters: an option's number in Option1 is its position here, and runTensu turns the
// chosen number back into the name with it.
const QStringList& OusinForm::kubun()
{
    static const QStringList list{QStringLiteral("徒歩"),       QStringLiteral("日中"),       QStringLiteral("夜間"),
                                  QStringLiteral("悪天"),       QStringLiteral("深夜"),       QStringLiteral("夜間で悪天"),
                                  QStringLiteral("深夜で悪天"), QStringLiteral("立会診"),     QStringLiteral("滞在診")};
    return list;
}

QString OusinForm::sekisetuPath()
{
    return SetteiData::path(QStringLiteral("Sekisetu.ini"));
}

bool OusinForm::takuShown()
{
    const SharedState& s = SharedState::get();
    return TiryoLine::takukaraWritten(s.ken, s.Site);
}

OusinForm::OusinForm(QWidget* parent) : QDialog(parent)
{
    NyuryokuLook::dialog(this, QStringLiteral("OusinForm"), 4500, 3000, 6000, 3600);
    // Sent through CmdGd_Click so that Escape also empties OusinOut and saves the snow tick, which
    // a bare reject would skip.
    DialogLook::escapeCloses(this, [this] { CmdGd_Click(OusinTojiru); });
    buildControls();
    // Needs the controls made by buildControls, since it fills them and runs the first
    // calculation.
    Form_Load();
}

OusinForm::~OusinForm()
{
    ImeKakutei::release(this);
}

void OusinForm::buildControls()
{
    MidasiTitle::mark(NyuryokuLook::label(QStringLiteral("往診"), this, 150, 100, 800));
    NyuryokuLook::label(QStringLiteral("距離="), this, 150, 500, 550);
    InpTx = NyuryokuLook::lineEdit(QStringLiteral("InpTx"), this, 700, 470, 900);
    SuutiTx::attach(InpTx, SuutiRule::Kind::Syosu, QStringLiteral("距離"));
    NyuryokuLook::onEnter(InpTx, [this] { CmdGd_Click(OusinOk); });
    connect(InpTx, &QLineEdit::textChanged, this, &OusinForm::runTensu);
    NyuryokuLook::label(QStringLiteral("Km"), this, 1650, 500, 400);
    Option1 = NyuryokuLook::options(this, QStringLiteral("Option1"), kubun(), 150, 900, 1400, 4);
    // 立会診 and 滞在診 are not offered here.
    Option1->at(7)->hide();
    Option1->at(8)->hide();
    connect(Option1, &OptionArray::clicked, this, &OusinForm::runTensu);
    Check1 = new QCheckBox(QStringLiteral("積雪地域"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    TwipGeometry::place(Check1, 150, 1600, 1300, 270);
    connect(Check1, &QCheckBox::clicked, this, &OusinForm::runTensu);
    YukiPointGd = NyuryokuLook::value(QStringLiteral("YukiPointGd"), QStringLiteral("0"), this, 1500, 1600, 700);
    NyuryokuLook::label(QStringLiteral("B点="), this, 150, 2000, 550);
    NyuryokuLook::label(QStringLiteral("A点="), this, 1500, 2000, 550);
    // The two null entries keep the numbering, so that ZotenTxBox i belongs to TensuGd 2 + i. Code
    // going through TensuGd must leave out 0 and 1.
    for (int i = 0; i < 4; ++i)
        TensuGd.append(i < 2 ? nullptr
                             : NyuryokuLook::value(QStringLiteral("TensuGd%1").arg(i), QStringLiteral("0"), this,
                                                   i == 2 ? 700 : 2050, 2000, 700));
    for (QLabel* l : {YukiPointGd, TensuGd[2], TensuGd[3]})
        WidgetColor::setForeColor(l, Blue);
    NyuryokuLook::label(QStringLiteral("「直接入力」"), this, 150, 2400, 1100);
    NyuryokuLook::label(QStringLiteral("B="), this, 1300, 2400, 300);
    NyuryokuLook::label(QStringLiteral("A="), this, 2500, 2400, 300);
    for (int i = 0; i < 2; ++i) {
        ZotenTxBox.append(NyuryokuLook::lineEdit(QStringLiteral("ZotenTxBox%1").arg(i), this, 1600 + 1200 * i, 2370, 800));
        SuutiTx::attach(ZotenTxBox.last(), SuutiRule::Kind::Syosu,
                        i == 0 ? QStringLiteral("直接入力のB") : QStringLiteral("直接入力のA"));
        connect(ZotenTxBox.last(), &QLineEdit::textChanged, this, [this, i] { ZotenTxBox_Change(i); });
    }
    TakuGd = NyuryokuLook::value(QStringLiteral("TakuGd"), QStringLiteral("？"), this, 800, 2800, 4000);
    NyuryokuLook::label(QStringLiteral("※距離0とした場合は”同時診療”と表示されます。"), this, 150, 3150, 5500);
    CmdGd = NyuryokuLook::commands(this, {{OusinTojiru, QStringLiteral("閉る"), 5000, 100, 700},
                                          {OusinOk, QStringLiteral("OK"), 4200, 100, 700},
                                          {OusinTaku, QStringLiteral("宅～"), 150, 2800, 600}});
    connect(CmdGd, &LabelButtonArray::clicked, this, &OusinForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(OusinTojiru));
}

void OusinForm::Form_Load()
{
    Option1->select(Nittyu);
    QStringList problems;
    // Kept as a member because unload writes the new tick back over this very reading.
    Sekisetu = TextFile::read(sekisetuPath());
    const QStringList sekisetu = ValueReader::values(TextFile::readLines(Sekisetu, problems));
    // Ticked only when the first value of the file is 1. The box reports user clicks only, so
    // setting it here starts no calculation.
    Check1->setChecked(TensuText::value(ValueReader::at(sekisetu, 0)) == 1);
    if (!problems.isEmpty())
        MsgBox::show(problems.first(), QStringLiteral("確認"));
    // Called directly so that points stand in the labels before the user touches anything.
    runTensu();
    CmdGd->at(OusinTaku)->setVisible(takuShown());
    TakuGd->setVisible(takuShown());
    showTaku();
}

void OusinForm::showTaku()
{
    const QString& taku = SharedState::get().TakukaraOut;
    TakuGd->setText(taku.isEmpty() ? QStringLiteral("？") : taku);
}

void OusinForm::runTensu()
{
    const int c = Option1->chosen();
    // Without a class, or with one of the two hidden ones (7 and 8), the previous result stays in
    // held and on the labels.
    if (c < 0 || c >= 7)
        return;
    // The name of the class, not its number, goes into the calculation.
    held = OusinTensuProc::run(SharedState::get().Tables.LenCodeTable, InpTx->text(), kubun().at(c), Check1->isChecked());
    TensuGd[2]->setText(held.FinalB);
    TensuGd[3]->setText(held.FinalA);
    YukiPointGd->setText(QStringLiteral("+") + QString::number(held.Yuki));
    YukiPointGd->setVisible(held.YukiShown);
}

void OusinForm::ZotenTxBox_Change(int index)
{
    const QString text = ZotenTxBox[index]->text();
    // Box 0 writes the B label and box 1 the A label. An emptied box shows 0, not the calculated
    // points; those return with the next runTensu, which overwrites both labels.
    TensuGd[2 + index]->setText(text.isEmpty() ? QStringLiteral("0") : text);
}

void OusinForm::unload()
{
    QString error;
    // Writes the tick as the single value 1 or 0. A failure is only reported, and the dialog
    // closes all the same.
    if (!Sekisetu.writeBack({Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0")}, &error))
        MsgBox::show(error, QStringLiteral("確認"));
}

void OusinForm::CmdGd_Click(int index)
{
    // The distance and the typed points are numbers (a minus is none: no "-3km" line).
    if (index == OusinOk && SuutiTx::refused(this))
        return;
    OusinKekka& out = SharedState::get().Hand.OusinOut;
    // Emptied for each command that gets this far, so 閉る hands back no class from an earlier call.
    // After 宅～ the dialog is still open and OK fills it anew.
    out = {};
    if (index == OusinTaku) {
        // Cleared before the picker opens, so an earlier place remains only if the picker sets it
        // again.
        SharedState::get().TakukaraOut.clear();
        TakukaraForm picker(this);
        ModalHost::exec(picker);
        TakuGd->setText(SharedState::get().TakukaraOut);
        return;
    }
    // Fields not named here keep their defaults. Designated initializers must follow the order in
    // which the struct declares its members.
    if (index == OusinOk)
        out = {.kubun = held.Kubun,
               .kyori = InpTx->text().trimmed(),
               .band = held.Band,
               .bTen = TensuGd[2]->text().trimmed(),
               .aTen = TensuGd[3]->text().trimmed()};
    unload();
    index == OusinOk ? accept() : reject();
}
