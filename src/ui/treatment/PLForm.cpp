/*
 * Lets the user set one result text for each of four udder quarters and joins the four on OK. The
 * constructor builds a panel per quarter, then fills the result labels from PLTestIn. A click on a
 * grade is decoded from its index alone into quarter and caption; a click on "入力文字" copies the
 * typed text to the quarter whose panel it is in. The result labels hold the only copy of the
 * state, and OK reads them back into PLTestOut. The event filter runs apart from this and only
 * looks after the hover display.
 */
#include "ui/common/MidasiTitle.h"
#include "ui/treatment/PLForm.h"

#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"
#include "core/treatment/PLTestText.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"
#include "ui/treatment/NyuryokuLook.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace {
enum PLCommand { PLTojiru, PLOk };
const QColor PLBlue(0, 0, 255);
const QStringList Grades{QStringLiteral("-"), QStringLiteral("±"), QStringLiteral("+"), QStringLiteral("++"),
                         QStringLiteral("+++"), QStringLiteral("血"), QStringLiteral("×"), QStringLiteral("盲")};
const QStringList QuarterNames{QStringLiteral("前左"), QStringLiteral("前右"), QStringLiteral("後左"), QStringLiteral("後右")};
constexpr int GradeWidth = 650;
constexpr int GradeHeight = 300;

// The index of a grade of a quarter: the five first grades by quarter, then 血, × and 盲.
int sentakuIndex(int quarter, int grade)
{
    // Quarter 2 with grade 3 gives 2 * 5 + 3 = 13, and quarter 2 with grade 6 (×) gives 20 + 4 + 2
    // = 26. quarterOf and gradeOf undo this numbering, so the three must change together.
    return grade < 5 ? quarter * 5 + grade : 20 + (grade - 5) * 4 + quarter;
}

// Place of a grade in its panel (row, column): "-" to "++" in the first row, "+++" to "×" in the
// second, 盲 in the third, with "入力文字" after it.
QPoint gradePlace(int grade)
{
    // The point is used as x = row and y = column, the reverse of screen coordinates; the place
    // lambda in buildQuarter reads it that way.
    if (grade < 4)
        return {0, grade};
    return grade < 7 ? QPoint(1, grade - 4) : QPoint(2, 0);
}
}

int PLForm::quarterOf(int sentaku)
{
    // Index 26 lies in the upper block: (26 - 20) % 4 = quarter 2.
    return sentaku < 20 ? sentaku / 5 : (sentaku - 20) % 4;
}

QString PLForm::gradeOf(int sentaku)
{
    // Index 26 gives 5 + 6 / 4 = 6, the caption ×.
    return Grades.value(sentaku < 20 ? sentaku % 5 : 5 + (sentaku - 20) / 4);
}

PLForm::PLForm(QWidget* parent) : QDialog(parent)
{
    NyuryokuLook::dialog(this, QStringLiteral("PLForm"), 3000, 1500, 6600, 5300);
    MidasiTitle::mark(NyuryokuLook::label(QStringLiteral("PLテスト"), this, 150, 100, 1500));
    // Both arrays must exist before buildQuarter, which adds its labels to them.
    SentakuGd = new LabelButtonArray(this);
    InpGd = new LabelButtonArray(this);
    for (int q = 0; q < 4; ++q)
        buildQuarter(q);
    connect(SentakuGd, &LabelButtonArray::clicked, this, &PLForm::SentakuGd_Click);
    connect(InpGd, &LabelButtonArray::clicked, this, &PLForm::InpGd_Click);
    NyuryokuLook::label(QStringLiteral("入力文字="), this, 150, 4650, 1000);
    inpTx = NyuryokuLook::lineEdit(QStringLiteral("inpTx"), this, 1150, 4620, 3000);
    CmdGd = NyuryokuLook::commands(this, {{PLOk, QStringLiteral("OK"), 4700, 100, 700},
                                          {PLTojiru, QStringLiteral("閉る"), 5600, 100, 700}},
                                   false);
    connect(CmdGd, &LabelButtonArray::clicked, this, &PLForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(PLTojiru));
    installEventFilter(this);
    // Without tracking, Qt reports mouse moves only while a button is held, and eventFilter could
    // not tell that the pointer has left a label.
    setMouseTracking(true);
    paintBlue();
    // Emptied on opening, so the output holds nothing until OK fills it.
    SharedState::get().Hand.PLTestOut.clear();
    const PLTestText::Results results = PLTestText::parse(SharedState::get().Hand.PLTestIn);
    for (int q = 0; q < 4; ++q)
        PLgd[q]->setText(results.at(q));
}

void PLForm::buildQuarter(int q)
{
    // Two panels to a row: quarter 3 stands at left 3350 and top 2500.
    const int left = 150 + (q % 2) * 3200;
    const int top = 500 + (q / 2) * 2000;
    NyuryokuLook::label(QuarterNames.at(q), this, left, top, 600);
    PLgd.append(NyuryokuLook::value(QStringLiteral("PLgd%1").arg(q), QString(), this, left + 650, top, 2200));
    auto* waku = new QFrame(this);
    waku->setObjectName(QStringLiteral("Waku%1").arg(q));
    waku->setFrameShape(QFrame::Box);
    WidgetColor::setBackColor(waku, SharedState::get().ColorSet.DialogBackColor);
    TwipGeometry::place(waku, left, top + 350, 2900, 3 * GradeHeight + 200);
    waku->installEventFilter(this);
    waku->setMouseTracking(true);
    Waku.append(waku);
    auto* marker = new QFrame(waku);
    marker->setFrameShape(QFrame::Box);
    // The marker waits outside the visible panel until the pointer first enters a label.
    TwipGeometry::place(marker, -2000, -2000, GradeWidth, GradeHeight);
    Marker.append(marker);
    auto place = [](QWidget* w, QPoint p) {
        TwipGeometry::place(w, 100 + p.y() * GradeWidth, 100 + p.x() * GradeHeight, GradeWidth, GradeHeight);
    };
    for (int g = 0; g < Grades.size(); ++g) {
        LabelButton* label = SentakuGd->add(Grades.at(g), sentakuIndex(q, g), waku);
        label->setObjectName(QStringLiteral("SentakuGd%1").arg(sentakuIndex(q, g)));
        label->setAlignment(Qt::AlignCenter);
        place(label, gradePlace(g));
        label->installEventFilter(this);
    }
    // The index is the quarter itself, so InpGd_Click needs no decoding.
    LabelButton* inp = InpGd->add(QStringLiteral("入力文字"), q, waku);
    inp->setObjectName(QStringLiteral("InpGd%1").arg(q));
    place(inp, QPoint(2, 1));
    // Double width lets the caption cover the second and third columns of the last row.
    inp->resize(2 * inp->width(), inp->height());
    inp->installEventFilter(this);
}

void PLForm::paintBlue()
{
    for (LabelButtonArray* array : {SentakuGd, InpGd}) {
        for (int i : array->indexes()) {
            array->at(i)->setNormalColor(PLBlue);
            array->at(i)->unhover();
        }
    }
}

void PLForm::SentakuGd_Click(int index)
{
    PLgd[quarterOf(index)]->setText(gradeOf(index));
}

void PLForm::InpGd_Click(int quarter)
{
    if (inpTx->text().isEmpty()) {
        MsgBox::show(QStringLiteral("入力文字を入力してください。"), QStringLiteral("確認"));
        return;
    }
    PLgd[quarter]->setText(SharedUtil::KaigyoDelProc(inpTx->text()));
}

void PLForm::CmdGd_Click(int index)
{
    QString& out = SharedState::get().Hand.PLTestOut;
    if (index == PLOk) {
        out = PLTestText::build({PLgd[0]->text(), PLgd[1]->text(), PLgd[2]->text(), PLgd[3]->text()});
        accept();
        return;
    }
    out.clear();
    reject();
}

bool PLForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter) {
        if (auto* label = qobject_cast<LabelButton*>(watched)) {
            // Marker and Waku are filled in step, so the panel's position also finds its marker.
            // Label and marker share that panel as parent, which lets the label's geometry be used
            // unchanged.
            const int q = int(Waku.indexOf(qobject_cast<QFrame*>(label->parentWidget())));
            if (q >= 0)
                Marker[q]->setGeometry(label->geometry());
        }
    } else if (event->type() == QEvent::MouseMove && (watched == this || Waku.contains(qobject_cast<QFrame*>(watched)))) {
        paintBlue();
    }
    // The filter only watches; the event goes on, so the labels still get their own clicks.
    return QDialog::eventFilter(watched, event);
}
