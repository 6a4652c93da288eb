/*
 * Lets the user pick an outcome, its date by digit columns and a submission year and month, and
 * hands them over through the shared Hand. The build functions run first, because Form_Load fills
 * the widgets they create and then lets presetEpisode override the defaults. Each pick of a date
 * digit goes through DigitGd_Click, which rewrites the shown date and the NenGappi fields at once,
 * before "OK". Label1_Click corrects or completes those fields, stores the picks for the next
 * opening and closes.
 */
#include "ui/dialogs/TenkiForm.h"

#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"
#include "core/dialogs/TenkiVariant.h"

#include "ui/common/DialogLook.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/SuutiTx.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"
#include "ui/dialogs/DigitLabelGroup.h"
#include "ui/dialogs/PickerHoverFrame.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPair>
#include <QRadioButton>

namespace {
const QStringList Tenki{QStringLiteral("治癒"), QStringLiteral("中止"), QStringLiteral("死亡"),
                        QStringLiteral("廃用"), QStringLiteral("法令殺")};
const QStringList Chuusi{QStringLiteral("満了"), QStringLiteral("譲渡"), QStringLiteral("転医")};

// Creates one radio button per caption, spaced by dx and dy; a dx of 0 gives a column, a dy of 0 a
// row. The id in the group is the caption's index, so checkedId() can be used directly to look up
// the caption.
QList<QRadioButton*> options(const QStringList& captions, QButtonGroup* group, QWidget* parent,
                             const QString& name, int left, int top, int dx, int dy)
{
    QList<QRadioButton*> buttons;
    for (int i = 0; i < captions.size(); ++i) {
        auto* option = new QRadioButton(captions.at(i), parent);
        option->setObjectName(name + QString::number(i));
        WidgetColor::setBackColor(option, SharedState::get().ColorSet.DialogBackColor);
        option->move(TwipGeometry::px(left + i * dx), TwipGeometry::px(top + i * dy));
        option->adjustSize();
        group->addButton(option, i);
        buttons.append(option);
    }
    return buttons;
}

} // namespace

TenkiForm::TenkiForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TenkiForm"));
    DialogLook::frameless(this, 8500, 1650, 6300, 5450, SharedState::get().ColorSet.DialogBackColor);
    DialogLook::titleLabel(QStringLiteral("転帰入力"), this, 150, 120);
    DialogLook::greyRule(this, 0, 450, 6300);
    Label1 = new LabelButtonArray(this);
    DialogLook::command(Label1, QStringLiteral("OK"), 1, this, 3600, 150);
    DialogLook::command(Label1, QStringLiteral("未転帰にする"), 2, this, 4200, 150);
    DialogLook::command(Label1, QStringLiteral("閉る"), 0, this, 5550, 150);
    Label1->resetOn(this);
    connect(Label1, &LabelButtonArray::clicked, this, &TenkiForm::Label1_Click);
    TojiruCmd::set(this, Label1->at(0));
    // The order of these calls fixes indexes used elsewhere. buildSubmission appends its digit
    // group after the five of buildDate, which makes it ManthGd2, and buildChuusi comes last so
    // that its frame is WakuFrame[3], the one SentakuOp_Click shows and hides.
    buildDate();
    buildOutcome();
    buildSubmission();
    buildChuusi();
    Form_Load();
}

QFrame* TenkiForm::frame(const QString& heading, int left, int top, int width, int height)
{
    auto* f = new QFrame(this);
    // The size is read before the append, so the number in the name equals the frame's index in
    // WakuFrame.
    f->setObjectName(QStringLiteral("WakuFrame%1").arg(WakuFrame.size()));
    WidgetColor::setBackColor(f, SharedState::get().ColorSet.DialogBackColor);
    TwipGeometry::place(f, left, top, width, height);
    DialogLook::colorLabel(heading, f, 60, 60, 9, QColor(0, 0, 192));
    WakuFrame.append(f);
    return f;
}

void TenkiForm::buildDate()
{
    QFrame* f = frame(QStringLiteral("[転帰日]"), 150, 600, 3300, 4700);
    HidukeGd = DialogLook::resultLabel(QStringLiteral("HidukeGd"), f, 1100, 40, 2100);
    DialogLook::label(QStringLiteral("<<年>>"), f, 100, 420);
    DialogLook::label(QStringLiteral("<<月>>"), f, 1150, 420);
    DialogLook::label(QStringLiteral("<<日>>"), f, 2150, 420);
    Shape1 = new PickerHoverFrame(f);
    // The columns must stand in the order of Group, from Year1Gd to DayGd2, because the loop below
    // casts the position g to that enum.
    groups = DigitLabelGroup::columns(this, f, Shape1,
                                      {{DigitLabelGroup::numbers(0, 3), 200}, {DigitLabelGroup::numbers(0, 9), 550},
                                       {DigitLabelGroup::numbers(1, 12), 1200, 345}, {DigitLabelGroup::numbers(0, 3), 2150},
                                       {DigitLabelGroup::numbers(0, 9), 2550}},
                                      720, 300, QStringLiteral("Digit"));
    for (int g = 0; g < groups.size(); ++g) {
        DigitLabelGroup* group = groups[g];
        connect(group, &DigitLabelGroup::clicked, this,
                [this, g, group](int i) { DigitGd_Click(Group(g), group->at(i)->text()); });
    }
}

void TenkiForm::buildOutcome()
{
    QFrame* f = frame(QStringLiteral("[転帰]"), 3600, 600, 2550, 1900);
    TenkiGd = DialogLook::resultLabel(QStringLiteral("TenkiGd"), f, 1200, 60, 1200);
    sentaku = new QButtonGroup(this);
    SentakuOp = options(Tenki, sentaku, f, QStringLiteral("SentakuOp"), 250, 420, 0, 280);
    // idClicked comes from clicks and not from setChecked(), so code that checks a button itself
    // must also call SentakuOp_Click.
    connect(sentaku, &QButtonGroup::idClicked, this, &TenkiForm::SentakuOp_Click);
}

void TenkiForm::buildChuusi()
{
    QFrame* f = frame(QStringLiteral("[中止理由]"), 3600, 4400, 2550, 900);
    // No click handler is needed here: ok() reads the checked reason when the dialog is confirmed.
    chuusi = new QButtonGroup(this);
    ChuusiOp = options(Chuusi, chuusi, f, QStringLiteral("ChuusiOp"), 100, 420, 800, 0);
}

void TenkiForm::buildSubmission()
{
    // The months in four columns with room between them, so that 10, 11 and 12 read as three
    // numbers; the chosen month and its "月" stand further left to make the room.
    QFrame* f = frame(QStringLiteral("[カルテ提出月]"), 3600, 2600, 2640, 1700);
    DialogLook::label(QStringLiteral("<<年>>"), f, 450, 360);
    DialogLook::label(QStringLiteral("<<月>>"), f, 1500, 360);
    DialogLook::label(QStringLiteral("令和"), f, 60, 720);
    NenTx = new QLineEdit(f);
    NenTx->setObjectName(QStringLiteral("NenTx"));
    NenTx->setAlignment(Qt::AlignCenter);
    TwipGeometry::place(NenTx, 500, 680, 450, 300);
    SuutiTx::attach(NenTx, SuutiRule::Kind::Seisu, QStringLiteral("提出年"));
    TeiGd = DialogLook::resultLabel(QStringLiteral("TeiGd"), f, 300, 1200, 450);
    TeiGd->setAlignment(Qt::AlignRight);
    DialogLook::label(QStringLiteral("月"), f, 800, 1230);
    Shape2 = new PickerHoverFrame(f);
    auto* group = new DigitLabelGroup(this);
    group->setHoverFrame(Shape2);
    for (int i = 0; i < 12; ++i) {
        LabelButton* label = group->add(QString::number(i + 1), i, f);
        label->setObjectName(QStringLiteral("Digit%1_%2").arg(int(ManthGd2)).arg(i + 1));
        // Month 6 has index 5, so it stands in column 5 % 4 = 1 and row 5 / 4 = 1, at left 1440
        // and top 950.
        TwipGeometry::place(label, 1020 + (i % 4) * 420, 650 + (i / 4) * 300, 345, 285);
    }
    // The signal carries the label's index, which is one less than the month, so the caption is
    // passed on instead.
    connect(group, &DigitLabelGroup::clicked, this,
            [this, group](int i) { DigitGd_Click(ManthGd2, group->at(i)->text()); });
    groups.append(group);
}

void TenkiForm::Form_Load()
{
    SharedState& s = SharedState::get();
    HandOver& h = s.Hand;
    NenTx->setText(s.ReiwaNen);
    // Emptied before anything else can fill it: TeiGd starts blank from it below, and only a
    // passing ok() writes it again.
    h.TeisyutuTukiOut.clear();
    for (QFrame* f : std::as_const(WakuFrame))
        f->setFrameShape(QFrame::NoFrame);
    SentakuOp[0]->setChecked(true);
    ChuusiOp[0]->setChecked(true);
    SentakuOp_Click(0);
    QString era;
    int year = 0;
    // Year 15 stands in when eraYearOf finds no era year for today's date.
    QString tens = QStringLiteral("1");
    QString units = QStringLiteral("5");
    if (NenGappiState::eraYearOf(s.TodayDate, era, year)) {
        // Each column takes one digit: year 7 becomes "0" and "7", year 12 becomes "1" and "2".
        tens = year > 9 ? QString::number(year).right(2).left(1) : QStringLiteral("0");
        units = QString::number(year).right(1);
    }
    TeiGd->setText(h.TeisyutuTukiOut);
    DigitGd_Click(Year1Gd, tens);
    DigitGd_Click(Year2Gd, units);
    // This replaces the text the two year picks have just produced. Any remembered month or day
    // picked below builds it anew from the groups; without one, the remembered text stays until
    // the next date pick.
    HidukeGd->setText(h.TenkiKioku[0]);
    // Slot k of TenkiKioku belongs to entry k - 1 here, since slot 0 holds the date text.
    // remember() stores by the same list, so the two must change together.
    const Group remembered[] = {ManthGd, DayGd1, DayGd2, ManthGd2};
    for (int k = 1; k <= 4; ++k) {
        if (!h.TenkiKioku[k].isEmpty())
            DigitGd_Click(remembered[k - 1], h.TenkiKioku[k]);
    }
    // Runs after the remembered picks so that the episode's own values win over them.
    presetEpisode();
    // A reason from an earlier opening must not survive; ok() sets a new one only for a stopped
    // treatment.
    h.ChuusiOut.clear();
}

// The episode's own outcome, outcome date and submission month, each where the episode has one
// the dialog can show, in place of "治癒", today's year and the picks of the last opening.
void TenkiForm::presetEpisode()
{
    HandOver& h = SharedState::get().Hand;
    // An empty or unknown outcome gives -1 and leaves the "治癒" that Form_Load has checked.
    if (const int outcome = Tenki.indexOf(SharedUtil::Trim(h.TenkiIn)); outcome >= 0) {
        SentakuOp[outcome]->setChecked(true);
        SentakuOp_Click(outcome);
    }
    NenGappiState date;
    NenGappiState::reiwaOf(SharedState::get().TodayDate, date.todayReiwa);
    // The dialog's era follows the year (R below 30, H from 30): a date it would read otherwise
    // (H10 to H29) is not offered.
    if (date.presetShown(SharedUtil::Trim(h.TenkiDateIn)) && date.Year1.toInt() <= 3 && date.tenkiText() == date.text()) {
        // The column for the year's tens is built for 0 to 3 only, hence the limit on Year1 in the
        // condition above.
        const std::pair<Group, QString> picks[] = {{Year1Gd, date.Year1}, {Year2Gd, date.Year2}, {ManthGd, date.Manth},
                                                   {DayGd1, date.Day1}, {DayGd2, date.Day2}};
        for (const auto& [group, caption] : picks)
            DigitGd_Click(group, caption);
    }
    // "5･3" gives year 5 and month 3. Without the separator there is a single part, value(1) is
    // empty and monthOk stays false; "5･13" fails on the month's range. In both cases the earlier
    // year and month remain.
    const QStringList submission = SharedUtil::Trim(h.TeisyutuTukiIn).split(QStringLiteral("･"));
    bool yearOk = false;
    bool monthOk = false;
    const int year = submission.value(0).toInt(&yearOk);
    const int month = submission.value(1).toInt(&monthOk);
    if (submission.size() == 2 && yearOk && year > 0 && monthOk && month >= 1 && month <= 12) {
        NenTx->setText(QString::number(year));
        DigitGd_Click(ManthGd2, QString::number(month));
    }
    // The presets are used up once read; otherwise the next opening, for another episode, could
    // start with them.
    h.TenkiIn.clear();
    h.TenkiDateIn.clear();
    h.TeisyutuTukiIn.clear();
}

void TenkiForm::DigitGd_Click(Group group, const QString& caption)
{
    // The choice is stored first, because both branches below read it back from the group.
    groups[group]->chooseCaption(caption);
    // The submission month is no part of the outcome date, so picking it leaves the date text and
    // the NenGappi fields alone.
    if (group == ManthGd2)
        TeiGd->setText(groups[ManthGd2]->value());
    else
        TenkiHidukeSetProc();
}

NenGappiState TenkiForm::shownDate() const
{
    NenGappiState date;
    date.Year1 = groups[Year1Gd]->value();
    date.Year2 = groups[Year2Gd]->value();
    date.Manth = groups[ManthGd]->value();
    date.Day1 = groups[DayGd1]->value();
    date.Day2 = groups[DayGd2]->value();
    return date;
}

void TenkiForm::TenkiHidukeSetProc()
{
    const NenGappiState date = shownDate();
    HidukeGd->setText(date.tenkiText());
    HandOver& h = SharedState::get().Hand;
    // These fields follow every date pick and not just "OK", so Label1_Click has to overwrite them
    // for the other two buttons.
    h.NenGappiYearOut = date.yearOut();
    h.NenGappiManthOut = date.Manth;
    h.NenGappiDayOut = date.day();
}

void TenkiForm::SentakuOp_Click(int index)
{
    TenkiGd->setText(Tenki.value(index));
    // Index 1 is "中止" in Tenki. The hidden frame still has a checked reason, so ok() tests the
    // same two conditions before it reads one.
    WakuFrame[3]->setVisible(TenkiVariant::of(SharedState::get().ken).Chuusi && index == 1);
}

void TenkiForm::Label1_Click(int index)
{
    HandOver& h = SharedState::get().Hand;
    // A refused "OK" leaves before remember() and accept(), so the dialog stays open with its
    // picks.
    if (index == 1 && !ok())
        return;
    // "閉る" takes back what the date picks have already written; TenkiOut is not touched on this
    // path.
    if (index == 0) {
        h.NenGappiYearOut = h.NenGappiManthOut = h.NenGappiDayOut = QString();
        h.TeisyutuTukiOut.clear();
    } else if (index == 2) {
        // ok() refuses a picked year of "0", so this value can reach the opener only as the reset.
        // TeisyutuTukiOut is still empty from Form_Load.
        h.NenGappiYearOut = QStringLiteral("0");
        h.NenGappiManthOut = h.NenGappiDayOut = QString();
        h.TenkiOut = QStringLiteral("未");
    }
    // Reached by all three buttons, so picks made before "閉る" are offered again too.
    remember();
    accept();
}

// The checks come first and the writes last: a refusal leaves TenkiOut, ChuusiOut and
// TeisyutuTukiOut as they were.
bool TenkiForm::ok()
{
    HandOver& h = SharedState::get().Hand;
    if (SuutiTx::refused(this))
        return false;
    if (TeiGd->text().isEmpty()) {
        MsgBox::show(QStringLiteral("カルテの提出月を入力してください。"), MsgBox::Kakunin);
        return false;
    }
    if (NenTx->text().isEmpty()) {
        MsgBox::show(QStringLiteral("カルテの提出年を入力してください。"), MsgBox::Kakunin);
        return false;
    }
    // The year 0 is no year, and "0" hands back the reset of "未転帰にする".
    if (h.NenGappiYearOut == QStringLiteral("0")) {
        MsgBox::show(QStringLiteral("転帰日の年に0年は選べません。"), MsgBox::Kakunin);
        return false;
    }
    // An empty refusal text means that the date passed.
    if (const QString refusal = shownDate().tenkiCalendarRefusal(); !refusal.isEmpty()) {
        MsgBox::show(refusal, MsgBox::Kakunin);
        return false;
    }
    // An outcome is always checked here, since Form_Load checks one and an exclusive button group
    // does not let a click uncheck it.
    const int outcome = sentaku->checkedId();
    h.TenkiOut = SharedUtil::Trim(Tenki.value(outcome));
    if (TenkiVariant::of(SharedState::get().ken).Chuusi && outcome == 1)
        h.ChuusiOut = QLatin1Char('(') + Chuusi.value(chuusi->checkedId()) + QLatin1Char(')');
    // Year 7 and month 4 become "7･4", the same form that presetEpisode takes apart.
    h.TeisyutuTukiOut = SharedUtil::Trim(NenTx->text()) + QStringLiteral("･") + TeiGd->text();
    return true;
}

// The date text shown and the chosen month, day and submission month for the next opening; a
// group without a choice keeps what was remembered.
void TenkiForm::remember()
{
    std::array<QString, 5>& kioku = SharedState::get().Hand.TenkiKioku;
    // This is the text on display, which may itself be the remembered one if no date digit was
    // picked since Form_Load put it there.
    kioku[0] = HidukeGd->text();
    const Group remembered[] = {ManthGd, DayGd1, DayGd2, ManthGd2};
    for (int k = 1; k <= 4; ++k) {
        const QString value = groups[remembered[k - 1]]->value();
        if (!value.isEmpty())
            kioku[k] = value;
    }
}
