/*
 * Builds the dialog for a new chart, fills it from the current farm and the regional settings, and
 * on OK either creates the chart file or hands its header lines to a copy. The constructor makes
 * the widgets first, and Form_Load then sets what depends on the shared state. On OK, input()
 * turns the widgets into a plain record, which NewKarteEntry checks and converts to file name and
 * header records. Results reach the caller through the shared Hand record as well as the dialog's
 * accept or reject.
 */
#include "ui/chart/NewKarteForm.h"

#include "core/chart/KarteFile.h"
#include "core/chart/MimibanVariant.h"
#include "core/common/Ken.h"
#include "core/common/SharedState.h"
#include "core/common/TourokuCheck.h"

#include "ui/chart/BunruiForm.h"
#include "ui/common/CodeTx.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"
#include "ui/dialogs/KeiroForm.h"
#include "ui/dialogs/NenGappiForm.h"
#include "ui/dialogs/TokutyoForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

NewKarteForm::NewKarteForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NewKarteForm"));
    setWindowTitle(QStringLiteral("カルテ新規作成"));
    // With a parent, the dialog takes the width and position of its top-level window; without one
    // it is 9500 twips wide and is not moved.
    const QWidget* main = parent ? parent->window() : nullptr;
    const int width = main ? TwipGeometry::twips(main->width()) : 9500;
    TwipGeometry::resize(this, width, 3960);
    if (main)
        move(main->pos());
    WidgetColor::setBackColor(this, SharedState::get().ColorSet.DialogBackColor);
    buildNouka();
    buildBoxes();
    buildOptions();
    buildPickers();
    // Has to come last, since it sets texts and visibility on widgets that the four builders
    // create.
    Form_Load();
}

void NewKarteForm::buildNouka()
{
    const QString headings[] = {QStringLiteral("[地域]"), QStringLiteral("[氏名]"), QStringLiteral("[農家番号]")};
    const int lefts[] = {150, 2700, 6000};
    for (int i = 0; i < 3; ++i) {
        TwipGeometry::label(headings[i], this, lefts[i], 100, 900);
        // Created empty and kept as members, because Form_Load writes the farm's district, name
        // and number into them.
        NameHyojiGd.at(i) = TwipGeometry::label(QString(), this, lefts[i] + 950, 100, 1600);
        NameHyojiGd.at(i)->setObjectName(QStringLiteral("NameHyojiGd%1").arg(i));
    }
}

void NewKarteForm::buildBoxes()
{
    // The first three numbers of each row are left, top and width in twips.
    const int places[3][4] = {{1050, 420, 1800, 0}, {1050, 1580, 2500, 0}, {5100, 1580, 1900, 0}};
    for (int i = 0; i < 3; ++i) {
        inpTx.at(i) = new QLineEdit(this);
        inpTx.at(i)->setObjectName(QStringLiteral("inpTx%1").arg(i));
        TwipGeometry::place(inpTx.at(i), places[i][0], places[i][1], places[i][2], 330);
        // Enter in any of the three boxes moves the focus to the second one, the name.
        connect(inpTx.at(i), &QLineEdit::returnPressed, this, [this] { inpTx.at(1)->setFocus(); });
    }
    // Twelve characters hold a ten-digit number with an ending such as -1, the form the hint for
    // twins describes.
    inpTx.at(0)->setMaxLength(12);
    CodeTx::attach(inpTx.at(0));
    CodeTx::attach(inpTx.at(2));
    // Kept as a member because Form_Load changes its caption; the name label beside it is fixed
    // and needs no pointer.
    MimibanLabel = TwipGeometry::label(QStringLiteral("[耳標]"), this, 150, 450, 850);
    TwipGeometry::label(QStringLiteral("[名号]"), this, 150, 1610, 850);
    KotaiBangoLabel = TwipGeometry::label(QStringLiteral("[個体番号]"), this, 3700, 1610, 1350);
    KousiCh = new QCheckBox(QStringLiteral("子牛"), this);
    KousiCh->setObjectName(QStringLiteral("KousiCh"));
    TwipGeometry::place(KousiCh, 6300, 450, 900, 300);
    MimibanHints = {TwipGeometry::label(QStringLiteral("※4桁または10桁を入力してください。"), this, 3000, 450, 3200),
                    TwipGeometry::label(QStringLiteral("※まだ耳標がない牛の場合は、K001のように頭にKを付けた番号を入れるか、親牛の耳標を入れて"
                                         "\"子牛\"にチェックを入れてください。"),
                          this, 150, 780, 9200, 480),
                    TwipGeometry::label(QStringLiteral("※双子など特殊な場合は親の耳標番号の末尾に-1・-2としても仮登録できます"), this, 150,
                          1270, 9200)};
    // This hint is too long for one line, so it has a height of 480 twips and wraps.
    MimibanHints.at(1)->setWordWrap(true);
    MiyazakiGd = TwipGeometry::label(QStringLiteral("※枝番号がある場合は、ハイフンを入れてください。例）123-2"), this, 3700, 1930, 5600);
}

void NewKarteForm::buildOptions()
{
    TwipGeometry::label(QStringLiteral("[種類]"), this, 150, 2230, 850);
    // Radio buttons under one parent exclude one another, so each set needs its own group;
    // otherwise choosing a sex would undo the kind.
    auto* syurui = new QButtonGroup(this);
    for (int i = 0; i < NewKarteEntry::SyuruiCount; ++i) {
        SyuruiOp.at(i) = new QRadioButton(QStringLiteral("-"), this);
        SyuruiOp.at(i)->setObjectName(QStringLiteral("SyuruiOp%1").arg(i));
        // Six buttons to a row: index 7 falls in column 1 of the second row, at left 1050 + 1400 =
        // 2450 and top 2230 + 270 = 2500.
        TwipGeometry::place(SyuruiOp.at(i), 1050 + (i % 6) * 1400, 2230 + (i / 6) * 270, 1400, 270);
        syurui->addButton(SyuruiOp.at(i), i);
    }
    TwipGeometry::label(QStringLiteral("[性別]"), this, 150, 3070, 850);
    auto* seibetu = new QButtonGroup(this);
    const QString sexes[] = {QStringLiteral("雄"), QStringLiteral("雌"), QStringLiteral("去"), QStringLiteral("未確認")};
    for (int i = 0; i < 4; ++i) {
        SeibetuOp.at(i) = new QRadioButton(sexes[i], this);
        // 未確認 takes the room its caption needs before 共済分類.
        TwipGeometry::place(SeibetuOp.at(i), 1050 + i * 800, 3070, i == 3 ? 915 : 800, 270);
        seibetu->addButton(SeibetuOp.at(i), i);
    }
    TwipGeometry::label(QStringLiteral("[共済分類]"), this, 4500, 3070, 1100);
    auto* kyosai = new QButtonGroup(this);
    const QString classes[] = {QStringLiteral("包"), QStringLiteral("個")};
    for (int i = 0; i < 2; ++i) {
        KyosaiOp.at(i) = new QRadioButton(classes[i], this);
        TwipGeometry::place(KyosaiOp.at(i), 5650 + i * 700, 3070, 700, 270);
        kyosai->addButton(KyosaiOp.at(i), i);
    }
    // Runs after the three sets exist, since findChildren finds just the buttons already made.
    for (QWidget* w : findChildren<QRadioButton*>())
        WidgetColor::setBackColor(w, SharedState::get().ColorSet.DialogBackColor);
}

void NewKarteForm::buildPickers()
{
    CmdGd = new LabelButtonArray(this);
    const QString captions[] = {QStringLiteral("キャンセル"), QStringLiteral("OK"), QStringLiteral("[毛色]"),
                                QStringLiteral("[特徴]"), QStringLiteral("[生年月日]")};
    const int lefts[] = {8300, 7400, 3400, 6000, 150};
    const int tops[] = {3650, 3650, 3370, 3370, 3370};
    for (int i = 0; i < 5; ++i) {
        // The position in these arrays is also the index CmdGd_Click receives, so reordering the
        // captions means reordering its cases.
        LabelButton* b = CmdGd->add(captions[i], i, this);
        b->setObjectName(QStringLiteral("CmdGd%1").arg(i));
        TwipGeometry::place(b, lefts[i], tops[i], i < 2 ? 900 : 1000, 270);
        if (i >= 2)
            b->setNormalColor(QColor(0, 192, 0));
    }
    CmdGd->setHoverColor(SharedState::get().ColorSet.HoverColor);
    CmdGd->resetOn(this);
    connect(CmdGd, &LabelButtonArray::clicked, this, &NewKarteForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(0));
    // The dash stands for nothing picked. input() reads these labels as they are, so an untouched
    // field passes on "-" as its value.
    BirthDayGd = TwipGeometry::label(QStringLiteral("-"), this, 1200, 3370, 1500);
    KeiroGd = TwipGeometry::label(QStringLiteral("-"), this, 4150, 3370, 1700);
    TokutyoGd = TwipGeometry::label(QStringLiteral("-"), this, 6750, 3370, 2600);
    SekininHintGd = TwipGeometry::label(QStringLiteral("※責任開始日はマスター登録＞個体登録で入力してください。"), this, 150, 3650, 6500);
}

void NewKarteForm::Form_Load()
{
    const SharedState& s = SharedState::get();
    const NoukaInfo& nouka = s.CurrentNouka;
    NameHyojiGd.at(0)->setText(nouka.NoukaTiku);
    NameHyojiGd.at(1)->setText(nouka.NoukaName);
    NameHyojiGd.at(2)->setText(nouka.NoukaCode);
    SeibetuOp.at(0)->setChecked(true);
    KyosaiOp.at(0)->setChecked(true);
    const bool kotaiBango = NewKarteEntry::kotaiBangoShown(s.ken);
    // A hidden box must not keep a number, so it is emptied before it is hidden with its label and
    // hint.
    if (!kotaiBango)
        inpTx.at(2)->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{inpTx.at(2), KotaiBangoLabel, MiyazakiGd})
        w->setVisible(kotaiBango);
    // In copy mode the number comes from Hand and the box is locked, so the copy goes under the
    // number already given.
    const bool copy = s.Hand.CopyMode == 1;
    if (copy)
        inpTx.at(0)->setText(s.Hand.CopyKotaiIn);
    inpTx.at(0)->setReadOnly(copy);
    // captions.at(i) needs a caption for all SyuruiCount buttons, including those hidden because
    // their index is not below shown.
    const QStringList captions = NewKarteEntry::syuruiCaptions(s.ken);
    const int shown = NewKarteEntry::syuruiShown(s.ken);
    for (int i = 0; i < NewKarteEntry::SyuruiCount; ++i) {
        SyuruiOp.at(i)->setText(captions.at(i));
        SyuruiOp.at(i)->setVisible(i < shown);
    }
    SyuruiOp.at(0)->setChecked(true);
    SekininHintGd->setVisible(s.ken == Ken::Kagoshima && s.ManryoFlag == 1);
    // Where the first box takes the individual number, it takes any length, and no calf goes
    // under its dam's number.
    const bool mimibanKotai = MimibanVariant::of(s.ken).KotaiBango;
    MimibanLabel->setText(mimibanKotai ? QStringLiteral("[番号]") : QStringLiteral("[耳標]"));
    KousiCh->setVisible(!mimibanKotai);
    for (QLabel* hint : std::as_const(MimibanHints))
        hint->setVisible(!mimibanKotai);
}

NewKarteEntry::Input NewKarteForm::input() const
{
    // The generic lambda takes button arrays of different lengths. It gives the caption of the
    // checked button, or an empty string if none is checked.
    const auto chosen = [](const auto& options) {
        for (const QRadioButton* op : options) {
            if (op->isChecked())
                return op->text();
        }
        return QString();
    };
    NewKarteEntry::Input in;
    in.Mimiban = inpTx.at(0)->text();
    in.Meigou = inpTx.at(1)->text();
    // isVisibleTo asks whether the box would show within this dialog, so the answer does not
    // depend on the dialog itself being on screen. A hidden box counts as empty.
    in.KotaiBango = inpTx.at(2)->isVisibleTo(this) ? inpTx.at(2)->text() : QString();
    // A tick counts just where the calf box is offered.
    in.Kousi = KousiCh->isChecked() && KousiCh->isVisibleTo(this);
    in.Syurui = chosen(SyuruiOp);
    in.Seibetu = chosen(SeibetuOp);
    in.Kyosai = chosen(KyosaiOp);
    in.BirthDay = BirthDayGd->text();
    in.Keiro = KeiroGd->text();
    in.Tokutyo = TokutyoGd->text();
    return in;
}

void NewKarteForm::CmdGd_Click(int index)
{
    HandOver& h = SharedState::get().Hand;
    switch (index) {
    case 0:
        // Tells the caller that no chart was made; ok() sets 1 after creating one.
        h.NewKarteOut = 0;
        reject();
        break;
    case 1: ok(); break;
    case 2: {
        KeiroForm form(this);
        ModalHost::exec(form);
        KeiroGd->setText(h.KeiroOut);
        break;
    }
    case 3: {
        TokutyoForm form(this);
        ModalHost::exec(form);
        TokutyoGd->setText(h.TokutyoOut);
        break;
    }
    case 4: {
        // Emptied first, so closing the picker without a date keeps the one shown.
        h.NenGappiOut.clear();
        NenGappiForm::open(this, 0, 1, BirthDayGd->text());
        if (!h.NenGappiOut.isEmpty())
            BirthDayGd->setText(h.NenGappiOut);
        break;
    }
    default: break;
    }
}

void NewKarteForm::ok()
{
    SharedState& s = SharedState::get();
    const NewKarteEntry::Input in = input();
    // Checked before any other dialog opens, so faulty input is reported at once and the user can
    // correct it here.
    const TourokuCheck check = NewKarteEntry::check(in, NameHyojiGd.at(2)->text(), s.ken);
    if (!check.ok()) {
        MsgBox::show(check.text, check.title);
        return;
    }
    const bool copy = s.Hand.CopyMode == 1;
    // A copy skips the question about the chart's kind.
    if (!copy) {
        // Closed by Escape or its title bar the kind dialog chooses nothing: without this the
        // kind of an earlier opening would write the chart.
        s.Hand.BunruiOut = 2;
        BunruiForm form(this);
        ModalHost::exec(form);
        // Still 2 means no kind was chosen; the new-chart dialog stays open with its input.
        if (s.Hand.BunruiOut == 2)
            return;
    }
    const QString code = NameHyojiGd.at(2)->text();
    // The name is made from KarteNendo, the farm number, the ear tag number and the calf mark, so
    // a calf entered under its dam's number is told apart by the mark.
    const QString name = NewKarteEntry::fileName(s.KarteNendo, code, in.Mimiban, in.Kousi);
    const KarteNoukaRecord nouka = NewKarteEntry::noukaRecord(s.CurrentNouka);
    const KarteKotaiRecord kotai = NewKarteEntry::kotaiRecord(in, s.KarteNendo, code);
    // Covers both paths. It matters most for a copy, which leaves here without creating a file and
    // so does not reach the check made by create.
    if (KarteFile::exists(s.karteFolder(), name)) {
        MsgBox::show(NewKarteEntry::existsText(s.kartePath(name)), QStringLiteral("確認"));
        return;
    }
    if (copy) {
        // The copy writes these lines into the new chart: what a header cannot hold is refused here.
        if (const QString refusal = KarteFile::headerRefusal(nouka, kotai); !refusal.isEmpty()) {
            MsgBox::show(refusal, QStringLiteral("確認"));
            return;
        }
        // The copy path ends by handing over the two header lines and the file name;
        // CurrentKarteFile and NewKarteOut stay as they were.
        s.Hand.CopyKarteHeader = {nouka.line(), kotai.line()};
        s.Hand.CopyFileOut = name;
        accept();
        return;
    }
    QString error;
    // The file may have appeared since the check above, so create can still answer Exists. For
    // other failures the text in error is shown.
    const KarteFile::CreateResult created = KarteFile::create(s.karteFolder(), name, nouka, kotai, &error);
    if (created != KarteFile::CreateResult::Created) {
        MsgBox::show(created == KarteFile::CreateResult::Exists ? NewKarteEntry::existsText(s.kartePath(name)) : error,
                     QStringLiteral("確認"));
        return;
    }
    // Set after the file is known to exist, so a failed creation leaves the current chart
    // unchanged.
    s.CurrentKarteFile = name;
    s.Hand.NewKarteOut = 1;
    accept();
}
