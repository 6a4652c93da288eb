/*
 * Lays out the certificate window, fills its boxes from the saved certificate or from the chart's
 * episode, and turns them back into a KenanData for saving and printing. The commands made by the
 * three build steps share one LabelButtonArray, and their indexes meet again in CmdGd_Click, which
 * picks the action. Picker windows run modally and leave their result in SharedState's Hand, where
 * it is read once they close. Form_Load settles karteFile and kenanStamp, which each later save
 * uses, and printing goes ahead only after such a save succeeds.
 */
#include "ui/postmortem/KenanForm.h"

#include "core/common/FontSetup.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"
#include "core/postmortem/GensyoKouhoFile.h"
#include "core/postmortem/KenanFile.h"
#include "core/postmortem/KenanPrefill.h"
#include "core/postmortem/KenanPrintProc.h"

#include "ui/common/DialogLook.h"
#include "ui/common/HozonMojiCheck.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/PrintDeviceSource.h"
#include "ui/common/SuutiTx.h"
#include "ui/common/SyoriTyuGuard.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"
#include "ui/dialogs/ByoNameForm.h"
#include "ui/dialogs/GeninForm.h"
#include "ui/dialogs/NenGappiForm.h"
#include "ui/dialogs/RinkokuForm.h"
#include "ui/postmortem/KenanKouhoForm.h"
#include "ui/print/common/PrintEndProc.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {
const QColor KenanBackColor(234, 255, 232);

// Blanks trimmed, then every LF, CR and "'" removed.
QString cleaned(const QString& text)
{
    // Nothing takes the place of a removed character, so the two lines "ab" and "cd" come back as
    // "abcd".
    return SharedUtil::Trim(text).remove(QLatin1Char('\n')).remove(QLatin1Char('\r')).remove(QLatin1Char('\''));
}

// The position is relative to the parent and converted by TwipGeometry, so callers give layout
// units and not pixels.
QRadioButton* kenanOption(const QString& caption, QWidget* parent, int left, int top)
{
    auto* op = new QRadioButton(caption, parent);
    op->setFont(FontSetup::screenFont());
    WidgetColor::setBackColor(op, KenanBackColor);
    op->move(TwipGeometry::px(left), TwipGeometry::px(top));
    // Measured after the font is set; done earlier, the size would fit the default font and could
    // cut the caption.
    op->adjustSize();
    return op;
}

QFrame* plainFrame(QWidget* parent, int left, int top, int width, int height)
{
    auto* f = new QFrame(parent);
    WidgetColor::setBackColor(f, KenanBackColor);
    TwipGeometry::place(f, left, top, width, height);
    return f;
}

// The height is the same 300 for each box; a caller chooses only place and width.
QLineEdit* kenanBox(const QString& name, QWidget* parent, int left, int top, int width)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    b->setFont(FontSetup::screenFont());
    TwipGeometry::place(b, left, top, width, 300);
    return b;
}
} // namespace

// The order matters: the build steps add their commands to CmdGd, so it must exist first, and
// Form_Load writes into the boxes, so it comes last. A constructor cannot return a failure, so the
// result is kept in loaded for ok().
KenanForm::KenanForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KenanForm"));
    DialogLook::frameless(this, 500, 500, 14850, 6135, KenanBackColor);
    CmdGd = new LabelButtonArray(this);
    buildTop();
    buildRight();
    buildTexts();
    CmdGd->resetOn(this);
    connect(CmdGd, &LabelButtonArray::clicked, this, &KenanForm::CmdGd_Click);
    loaded = Form_Load();
}

// Remembers the sheet count for the next opening. After a failed load MaiTx is still empty, and
// writing it back would wipe the remembered count. The box can still be read here because Qt
// deletes child widgets only after this body has run.
KenanForm::~KenanForm()
{
    if (loaded)
        SharedState::get().Hand.KenanMaiKioku = MaiTx->text();
}

// The constructor has already read the chart and shown any message, so a failed form is dropped
// without being run.
bool KenanForm::open(QWidget* parent)
{
    KenanForm form(parent);
    if (!form.ok())
        return false;
    ModalHost::exec(form);
    return true;
}

// Must run before the other two build steps, because it creates the slots of K_InpText that they
// fill by index.
void KenanForm::buildTop()
{
    Label2 = DialogLook::titleLabel(QStringLiteral("死廃検案書"), this, 540, 120, 12);
    QFrame* kind = plainFrame(this, 5325, 60, 2300, 360);
    bunruiGroup = new QButtonGroup(this);
    for (const QString& caption : {QStringLiteral("検案書"), QStringLiteral("診断書")}) {
        // The list's size before the append serves as position, name and id: the first option gets
        // id 0 at left 60, the second id 1 at left 1160.
        QRadioButton* op = kenanOption(caption, kind, 60 + int(BunruiOp.size()) * 1100, 60);
        op->setObjectName(QStringLiteral("BunruiOp%1").arg(BunruiOp.size()));
        // The id equals the index in BunruiOp; data() stores the checked id and setData uses it as
        // an index, so the two must stay equal.
        bunruiGroup->addButton(op, int(BunruiOp.size()));
        BunruiOp.append(op);
    }
    DialogLook::label(QStringLiteral("【年度】"), this, 7860, 150);
    // The boxes are created in screen order, not index order, so empty slots come first. This step
    // fills 0 and 7, buildRight 1 to 6 and buildTexts 8 to 12; a slot left out would stay null and
    // crash data().
    for (int i = 0; i < KenanData::InpCount; ++i)
        K_InpText.append(nullptr);
    K_InpText[0] = kenanBox(QStringLiteral("K_InpText0"), this, 8580, 105, 400);
    SuutiTx::attach(K_InpText[0], SuutiRule::Kind::Seisu, QStringLiteral("年度"));
    DialogLook::command(CmdGd, QStringLiteral("日付"), 9, this, 9015, 150);
    K_InpText[7] = kenanBox(QStringLiteral("K_InpText7"), this, 9500, 105, 925);
    DialogLook::label(QStringLiteral("(例：21.4.10)"), this, 10480, 150);
    DialogLook::command(CmdGd, QStringLiteral("印刷"), 10, this, 11640, 150);
    MaiTx = kenanBox(QStringLiteral("MaiTx"), this, 12165, 105, 450);
    SuutiTx::attach(MaiTx, SuutiRule::Kind::Seisu, QStringLiteral("枚数"));
    DialogLook::label(QStringLiteral("枚"), this, 12660, 150);
    DialogLook::command(CmdGd, QStringLiteral("保存"), 12, this, 13185, 150);
    DialogLook::command(CmdGd, QStringLiteral("閉る"), 0, this, 14160, 150);
    // Command 0 has to be added before it can be looked up here.
    TojiruCmd::set(this, CmdGd->at(0));
}

void KenanForm::buildRight()
{
    DialogLook::label(QStringLiteral("【農家番号】"), this, 7740, 630);
    K_InpText[1] = kenanBox(QStringLiteral("K_InpText1"), this, 8800, 585, 1020);
    DialogLook::label(QStringLiteral("【個体番号】"), this, 9840, 630);
    K_InpText[2] = kenanBox(QStringLiteral("K_InpText2"), this, 10900, 585, 1500);
    DialogLook::label(QStringLiteral("【性別】"), this, 12480, 630);
    K_InpText[4] = kenanBox(QStringLiteral("K_InpText4"), this, 13200, 585, 900);
    DialogLook::label(QStringLiteral("【共済目的の種類】"), this, 7740, 990);
    K_InpText[3] = kenanBox(QStringLiteral("K_InpText3"), this, 9300, 945, 2000);
    QFrame* kyo = plainFrame(this, 9240, 1260, 5400, 360);
    // This choice is not part of KenanData: only the caption it copies into K_InpText[3] is saved,
    // so loading a certificate checks none of these options.
    kyoGroup = new QButtonGroup(this);
    const QStringList kinds{QStringLiteral("搾乳牛"), QStringLiteral("育成乳牛"), QStringLiteral("繁殖用雌牛"),
                            QStringLiteral("育成・肥育牛")};
    for (int i = 0; i < kinds.size(); ++i) {
        QRadioButton* op = kenanOption(kinds.at(i), kyo, 60 + i * 1300, 60);
        op->setObjectName(QStringLiteral("KyoOp%1").arg(i));
        kyoGroup->addButton(op, i);
        KyoOp.append(op);
    }
    // idClicked comes from a user's click and not from setChecked, so a loaded or typed text is
    // replaced only when someone presses an option.
    connect(kyoGroup, &QButtonGroup::idClicked, this, &KenanForm::KyoOp_Click);
    DialogLook::label(QStringLiteral("【生年月日】"), this, 8415, 1770);
    K_InpText[5] = kenanBox(QStringLiteral("K_InpText5"), this, 9450, 1725, 1000);
    // Each outcome option clear of the next one's mark, the reason box after the last.
    QFrame* tenki = plainFrame(this, 12060, 1785, 2760, 510);
    DialogLook::label(QStringLiteral("転帰"), tenki, 30, 0);
    sihaiGroup = new QButtonGroup(this);
    for (const QString& caption : {QStringLiteral("死"), QStringLiteral("法"), QStringLiteral("廃")}) {
        // Steps of 570 put the three options at 60, 630 and 1200, which leaves the reason box its
        // place at 1785.
        QRadioButton* op = kenanOption(caption, tenki, 60 + int(SihaiOp.size()) * 570, 220);
        op->setObjectName(QStringLiteral("SihaiOp%1").arg(SihaiOp.size()));
        sihaiGroup->addButton(op, int(SihaiOp.size()));
        SihaiOp.append(op);
    }
    HaiyoTxt = kenanBox(QStringLiteral("HaiyoTxt"), tenki, 1785, 190, 930);
    DialogLook::label(QStringLiteral("【名号又は耳標】"), this, 8055, 2070);
    K_InpText[6] = kenanBox(QStringLiteral("K_InpText6"), this, 9450, 2025, 2500);
}

void KenanForm::buildTexts()
{
    // The first two labels are stacked at the left edge; the third stands at 1300, to the right of
    // the 病傷名 command whose result it shows.
    for (int i = 0; i < 3; ++i) {
        QLabel* info = DialogLook::label(QString(), this, i == 2 ? 1300 : 210, i == 0 ? 585 : i == 1 ? 855 : 1500);
        info->setObjectName(QStringLiteral("InfoGd%1").arg(i));
        info->setFixedWidth(TwipGeometry::px(i == 2 ? 6200 : 7400));
        InfoGd.append(info);
    }
    DialogLook::command(CmdGd, QStringLiteral("病傷名"), 1, this, 210, 1500);
    DialogLook::command(CmdGd, QStringLiteral("稟告"), 2, this, 210, 2445);
    DialogLook::command(CmdGd, QStringLiteral("原因"), 3, this, 195, 4065);
    DialogLook::command(CmdGd, QStringLiteral("現症経過"), 4, this, 4380, 2445);
    const QStringList dates{QStringLiteral("発病日"), QStringLiteral("初診日"), QStringLiteral("終診日"),
                            QStringLiteral("転帰日")};
    const int dateLeft[] = {5790, 7350, 8955, 10620};
    for (int i = 0; i < 4; ++i) {
        // Command and box run in step: i = 2 gives command 7 and box 10, with the box at 8955 +
        // 650 = 9605. CmdGd_Click repeats this pairing, so a change here needs one there.
        DialogLook::command(CmdGd, dates.at(i), 5 + i, this, dateLeft[i], 2445);
        K_InpText[8 + i] = kenanBox(QStringLiteral("K_InpText%1").arg(8 + i), this, dateLeft[i] + 650, 2400, 850);
    }
    DialogLook::label(QStringLiteral("【診療回数】"), this, 12300, 2445);
    K_InpText[12] = kenanBox(QStringLiteral("K_InpText12"), this, 13400, 2400, 450);
    SuutiTx::attach(K_InpText[12], SuutiRule::Kind::Seisu, QStringLiteral("診療回数"));
    DialogLook::label(QStringLiteral("回"), this, 13900, 2445);
    // Left, top, width and height of 稟告, 原因 and 現症経過, in the order of InfoTx.
    const int geometry[3][4] = {{210, 2655, 3390, 1320}, {195, 4275, 3360, 1425}, {4320, 2775, 9795, 2610}};
    for (int i = 0; i < 3; ++i) {
        auto* tx = new QPlainTextEdit(this);
        tx->setObjectName(QStringLiteral("InfoTx%1").arg(i));
        tx->setFont(FontSetup::screenFont());
        TwipGeometry::place(tx, geometry[i][0], geometry[i][1], geometry[i][2], geometry[i][3]);
        InfoTx.append(tx);
    }
    DialogLook::label(QStringLiteral("※全ての入力に改行は使用できません。"), this, 195, 5475);
    DialogLook::command(CmdGd, QStringLiteral("現症経過の候補に保存する"), 11, this, 4365, 5475);
    DialogLook::label(QStringLiteral("保存番号（1～50）"), this, 6870, 5475);
    NbInpTx = kenanBox(QStringLiteral("NbInpTx"), this, 8340, 5430, 470);
    SuutiTx::attach(NbInpTx, SuutiRule::Kind::Seisu, QStringLiteral("保存番号"));
}

// The saved certificate, or a new one filled from the chart's episode. The chart's headers are
// read either way, so a chart that is missing or damaged is reported before anything shows.
bool KenanForm::Form_Load()
{
    SharedState& s = SharedState::get();
    // Kept for the life of the window, so a save goes to the chart that was opened even if the
    // shared selection changes meanwhile.
    karteFile = s.CurrentKarteFile;
    if (karteFile.isEmpty()) {
        MsgBox::show(QStringLiteral("カルテが選ばれていません。"), MsgBox::Kakunin);
        return false;
    }
    KenanData d;
    QString error;
    const QString chart = s.kartePath(karteFile);
    // Both parts of the first branch fill the same d, and a header failure skips the certificate,
    // so error holds the message of the step that failed. The second branch leaves kenanStamp as
    // constructed, which marks a certificate with no file yet.
    const bool read = KenanFile::exists(karteFile)
                          ? KenanPrefill::header(chart, d, &error) && KenanFile::load(karteFile, d, &error, &kenanStamp)
                          : KenanPrefill::fill(chart, s.CurrentEpisode.ByoName, s.CurrentEpisode.SyosinDate, d,
                                               &error, s.CurrentEpisode.Place, s.CurrentEpisode.Listed);
    if (!read) {
        MsgBox::show(error, MsgBox::Kakunin);
        return false;
    }
    setData(d);
    // Four sheets unless a count is remembered from an earlier window.
    MaiTx->setText(s.Hand.KenanMaiKioku.isEmpty() ? QStringLiteral("4") : s.Hand.KenanMaiKioku);
    return true;
}

// The boxes of the certificate by the captions they show beside them.
QList<HozonMojiCheck::Box> KenanForm::mojiBoxes() const
{
    // Holds the boxes whose text goes into the certificate. MaiTx and NbInpTx are left out because
    // data() does not store them; a new box that data() reads should be added here too, or its
    // characters go unchecked.
    QList<HozonMojiCheck::Box> boxes{{QStringLiteral("年度"), K_InpText[0]},        {QStringLiteral("日付"), K_InpText[7]},
                                     {QStringLiteral("農家番号"), K_InpText[1]},    {QStringLiteral("個体番号"), K_InpText[2]},
                                     {QStringLiteral("性別"), K_InpText[4]},        {QStringLiteral("共済目的の種類"), K_InpText[3]},
                                     {QStringLiteral("生年月日"), K_InpText[5]},    {QStringLiteral("転帰"), HaiyoTxt},
                                     {QStringLiteral("名号又は耳標"), K_InpText[6]}};
    const QStringList dates{QStringLiteral("発病日"), QStringLiteral("初診日"), QStringLiteral("終診日"),
                            QStringLiteral("転帰日")};
    for (int i = 0; i < 4; ++i)
        boxes.append({dates.at(i), K_InpText[8 + i]});
    boxes.append({QStringLiteral("診療回数"), K_InpText[12]});
    const QStringList texts{QStringLiteral("稟告"), QStringLiteral("原因"), QStringLiteral("現症経過")};
    for (int i = 0; i < 3; ++i)
        boxes.append({texts.at(i), InfoTx[i]});
    return boxes;
}

KenanData KenanForm::data() const
{
    KenanData d;
    for (int i = 0; i < 3; ++i)
        d.InfoGd[i] = InfoGd[i]->text();
    // checkedId() gives -1 when nothing is checked; qMax turns that into 0, the first option, so
    // the stored value can be used as an index again.
    d.sihai = qMax(0, sihaiGroup->checkedId());
    d.bunrui = qMax(0, bunruiGroup->checkedId());
    d.HaiyoTxt = HaiyoTxt->text();
    for (int i = 0; i < KenanData::InpCount; ++i)
        d.K_InpText[i] = K_InpText[i]->text();
    for (int i = 0; i < KenanData::TxCount; ++i)
        d.InfoTx[i] = InfoTx[i]->toPlainText();
    return d;
}

void KenanForm::setData(const KenanData& d)
{
    for (int i = 0; i < 3; ++i)
        InfoGd[i]->setText(d.InfoGd[i]);
    // The values are used as indexes without a check: sihai must be 0 to 2 and bunrui 0 or 1.
    SihaiOp[d.sihai]->setChecked(true);
    BunruiOp[d.bunrui]->setChecked(true);
    HaiyoTxt->setText(d.HaiyoTxt);
    for (int i = 0; i < KenanData::InpCount; ++i)
        K_InpText[i]->setText(d.K_InpText[i]);
    for (int i = 0; i < KenanData::TxCount; ++i)
        InfoTx[i]->setPlainText(d.InfoTx[i]);
}

void KenanForm::KyoOp_Click(int index)
{
    K_InpText[3]->setText(KyoOp[index]->text());
}

void KenanForm::CmdGd_Click(int index)
{
    switch (index) {
    // Closes without saving; edits reach the file only through commands 10 and 12.
    case 0: accept(); break;
    case 1: byoName(); break;
    case 2:
    case 3: kouhoText(index); break;
    case 4: kenanKouho(); break;
    // Commands 5 to 8 lead to boxes 8 to 11, while command 9, the date at the top, leads to box 7.
    case 5: dateEntry(8); break;
    case 6: dateEntry(9); break;
    case 7: dateEntry(10); break;
    case 8: dateEntry(11); break;
    case 9: dateEntry(7); break;
    case 10: print(); break;
    case 11: saveKouho(); break;
    case 12:
        // The number boxes are checked before anything is written. save() reports its own failure,
        // so only success needs a message here.
        if (!SuutiTx::refused(this) && save())
            MsgBox::show(QStringLiteral("保存しました。"), MsgBox::Kakunin);
        break;
    default: break;
    }
}

void KenanForm::byoName()
{
    ByoNameForm picker(this);
    ModalHost::exec(picker);
    const HandOver& h = SharedState::get().Hand;
    // The word "del" in place of a name asks for the disease to be cleared; an empty name leaves
    // the label as it was.
    if (h.ByoName == QStringLiteral("del"))
        InfoGd[2]->clear();
    else if (!h.ByoName.isEmpty())
        InfoGd[2]->setText(KenanData::joined({h.ByoName, h.ByoCode}));
}

// 稟告 (2) and 原因 (3): the box's text goes in, the picked or kept text comes back cleaned.
void KenanForm::kouhoText(int index)
{
    HandOver& h = SharedState::get().Hand;
    QPlainTextEdit* tx = InfoTx[index - 2];
    // A reference into the shared Hand, not a copy, so what the picker writes there is seen after
    // it closes. Index 2 works on InfoTx[0] and index 3 on InfoTx[1].
    QString& text = index == 2 ? h.RinkokuText : h.GeninText;
    text = tx->toPlainText();
    if (index == 2) {
        RinkokuForm picker(this);
        ModalHost::exec(picker);
    } else {
        GeninForm picker(this);
        ModalHost::exec(picker);
    }
    // Runs whatever the picker did, so line breaks typed in the box are removed even when nothing
    // was picked.
    tx->setPlainText(cleaned(text));
}

void KenanForm::kenanKouho()
{
    KenanKouhoForm picker(this);
    ModalHost::exec(picker);
    const QString v = cleaned(SharedState::get().Hand.KenanKouhoOut);
    // The picker empties KenanKouhoOut when it opens, so closing it without a choice gives an
    // empty text and the box stays. A chosen text replaces the whole box and is not added to it.
    if (!v.isEmpty())
        InfoTx[2]->setPlainText(v);
}

// A full date picked is written year.month.day; otherwise the box keeps its text.
void KenanForm::dateEntry(int box)
{
    NenGappiForm::open(this, -1, 0, K_InpText[box]->text());
    const HandOver& h = SharedState::get().Hand;
    // One missing part is enough to leave the box alone; 21, 4 and 10 together give "21.4.10".
    if (!h.NenGappiYearOut.isEmpty() && !h.NenGappiManthOut.isEmpty() && !h.NenGappiDayOut.isEmpty())
        K_InpText[box]->setText(h.NenGappiYearOut + QLatin1Char('.') + h.NenGappiManthOut + QLatin1Char('.')
                                + h.NenGappiDayOut);
}

// A refused entry: the message, and the focus in its box.
bool KenanForm::refuse(QWidget* box, bool refused, const QString& message)
{
    // Returns true for a refusal so that calls can be chained with ||: the first refusal ends the
    // chain and only one message appears.
    if (!refused)
        return false;
    MsgBox::show(message, MsgBox::Kakunin);
    box->setFocus();
    return true;
}

bool KenanForm::refuseEmpty(QWidget* box, const QString& text, const QString& message)
{
    return refuse(box, text.isEmpty(), message);
}

// The checks in order, the certificate saved, then the sheets; "印刷終了" only once they went out.
void KenanForm::print()
{
    if (SuutiTx::refused(this))
        return;
    if (refuseEmpty(K_InpText[0], K_InpText[0]->text(), QStringLiteral("年度を入力してください。"))
        || refuseEmpty(K_InpText[7], K_InpText[7]->text(), QStringLiteral("日付を入力してください。"))
        || refuseEmpty(MaiTx, MaiTx->text(), QStringLiteral("枚数を入力してください。")))
        return;
    const std::optional<int> sheets = KenanPrintProc::sheets(MaiTx->text());
    // save() stands last in the condition, so nothing is written while an entry is refused, and a
    // failed save stops the printing.
    if (refuse(MaiTx, !sheets, QStringLiteral("枚数は1～32767で入力してください。")) || !save())
        return;
    const KenanPrintProc::Source source = KenanPrintProc::load(data());
    // Held until the function returns, so it covers opening the device, the sheets and the closing
    // message.
    const SyoriTyuGuard guard(this);
    const std::shared_ptr<PrintDevice> device = PrintDeviceSource::open(QStringLiteral("検案書"));
    KenanPrintProc::print(*device, source, *sheets);
    PrintEndProc(*device, QStringLiteral("印刷終了"), MsgBox::Kakunin);
}

bool KenanForm::save()
{
    // The characters are checked before the file is touched. Each false return has already been
    // reported, so callers add no message of their own.
    if (!HozonMojiCheck::passes(mojiBoxes()))
        return false;
    QString error;
    if (KenanFile::save(karteFile, data(), kenanStamp, &error))
        return true;
    MsgBox::show(error, MsgBox::Kakunin);
    return false;
}

void KenanForm::saveKouho()
{
    if (refuseEmpty(NbInpTx, NbInpTx->text(), QStringLiteral("保存番号を入力してください。（1～50）")))
        return;
    // No value comes back for a text that is not an accepted number, and the focus then returns to
    // the number box.
    const std::optional<int> n = GensyoKouhoFile::number(NbInpTx->text());
    if (refuse(NbInpTx, !n, QStringLiteral("番号が不正です。（1～50）")))
        return;
    if (refuseEmpty(InfoTx[2], InfoTx[2]->toPlainText(), QStringLiteral("現症経過を入力してください。")))
        return;
    // Only this box is checked, because the candidate list takes nothing else from the
    // certificate.
    if (!HozonMojiCheck::passes({{QStringLiteral("現症経過"), InfoTx[2]}}))
        return;
    const QString v = SharedUtil::KaigyoDelProc(InfoTx[2]->toPlainText());
    // A text that has nothing left after KaigyoDelProc is not stored, so it cannot replace an
    // existing candidate with an empty one.
    if (v.isEmpty())
        return;
    QString error;
    if (!GensyoKouhoFile::save(*n, v, &error)) {
        MsgBox::show(error, MsgBox::Kakunin);
        return;
    }
    MsgBox::show(QStringLiteral("No%1 に保存しました。").arg(*n), MsgBox::Kakunin);
}
