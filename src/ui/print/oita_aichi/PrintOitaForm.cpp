/*
 * Builds the 大分県 dialog, which prints charts and, at clinic B, also 検案書. The two line widths and
 * two position offsets go from LineWidth.ini into four text boxes, from there through
 * optionsTake() to the printing, and back to the file in printStartEnd(). Clinic B prints through
 * KarteKenanOitaProc, which is told which command was clicked; clinic A prints through
 * SindansyoOitaProc. A site that is neither opens the dialog but is refused at print start.
 */
#include "ui/print/oita_aichi/PrintOitaForm.h"

#include "core/common/DataPath.h"
#include "core/common/FontSetup.h"
#include "core/common/PrintOffsetFile.h"
#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"
#include "core/common/TextFile.h"
#include "core/common/ValueReader.h"
#include "core/print/oita_aichi/KarteKenanOitaProc.h"
#include "core/print/oita_aichi/KarteWaku.h"
#include "core/print/oita_aichi/SindansyoOitaProc.h"

#include "ui/common/DialogLook.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/SuutiTx.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The height before the site is known. Clinic A's 2895 ends above the offset boxes, which begin at
// 2970, so the 検案書 settings are out of its sight.
constexpr int DesignHeight = 3555;
constexpr int ClinicBHeight = 3690;
constexpr int ClinicAHeight = 2895;

SindansyoPrintDialog::Frame oitaFrame()
{
    SindansyoPrintDialog::Frame frame;
    frame.height = DesignHeight;
    frame.shosiki = QStringLiteral("大分県");
    return frame;
}

void placeCommand(LabelButton* b, const QString& caption, int left, int top)
{
    b->setText(caption);
    b->move(TwipGeometry::px(left), TwipGeometry::px(top));
    b->adjustSize();
}

} // namespace

PrintOitaForm::PrintOitaForm(QWidget* parent) : SindansyoPrintDialog(oitaFrame(), parent)
{
    setObjectName(QStringLiteral("PrintOitaForm"));
    Label1->setText(QStringLiteral("カルテ・検案書を印刷します。用紙をセットし印刷開始をクリックしてください。（検案書は規定用紙3枚）"));
    TwipGeometry::place(Label1, 105, 555, 4305, 465);
    placeCommand(CmdGd->at(0), QStringLiteral("閉る"), 3765, 105);
    placeCommand(CmdGd->at(1), QStringLiteral("カルテ印刷開始"), 2385, 1065);
    placeCommand(CmdGd->at(2), QStringLiteral("[カルテの日付]"), 165, 1080);
    placeCommand(CmdGd->at(3), QStringLiteral("[年度]"), 870, 1485);
    // The added command must have index 4: extraCommand() answers to that number and optionsLoad()
    // hides the command by it.
    LabelButton* kenan = CmdGd->add(QStringLiteral("検案書印刷開始"), 4, this);
    kenan->setObjectName(arrayName(QStringLiteral("CmdGd"), 4));
    kenan->setFont(CmdGd->at(1)->font());
    kenan->setAlignment(Qt::AlignCenter);
    placeCommand(kenan, kenan->text(), 2370, 1305);
    HidukeGd->move(TwipGeometry::px(1545), TwipGeometry::px(1095));
    NenDoGd->move(TwipGeometry::px(1545), TwipGeometry::px(1500));
    GuideGd->move(TwipGeometry::px(300), TwipGeometry::px(2025));

    ByoCh = addCheck(QStringLiteral("ByoCh"), QStringLiteral("病名2を主病名とする。"), 2415, 1620, 2055, 210);
    DocFrame = new QFrame(this);
    DocFrame->setObjectName(QStringLiteral("DocFrame"));
    DocFrame->setFrameShape(QFrame::NoFrame);
    TwipGeometry::place(DocFrame, 2205, 1845, 2040, 420);
    // With DocFrame as their parent the two buttons exclude only each other, and hiding the frame
    // hides both.
    for (int i = 0; i < 2; ++i) {
        auto* op = new QRadioButton(i == 0 ? QStringLiteral("医師1") : QStringLiteral("医師2"), DocFrame);
        op->setObjectName(arrayName(QStringLiteral("DocOp"), i));
        op->setFont(FontSetup::screenFont());
        TwipGeometry::place(op, 120 + 960 * i, 105, 900, 210);
        DocOp.append(op);
    }

    addRule(30, 2340, 4575, 2340, DialogLook::RuleColor);
    addLabel(QStringLiteral("カルテ印刷の設定"), 180, 2505);
    addRule(30, 2865, 4575, 2865, DialogLook::RuleColor);
    addLabel(QStringLiteral("検案書印刷の設定"), 150, 3000);
    // The row number is the inpTx index and also the place of the value in LineWidth.ini: 0 and 1
    // are the line widths, 2 and 3 the offsets. A new order here would read and write the values
    // in the wrong places.
    const struct { const char* caption; int labelLeft, labelTop, left, top, width; } boxes[] = {
        {"外枠太さ", 2070, 2505, 2805, 2460, 330},
        {"罫線太さ", 3240, 2505, 4005, 2460, 330},
        {"横位置調整値", 2040, 3015, 3195, 2970, 390},
        {"縦位置調整値", 2040, 3300, 3195, 3255, 390},
    };
    for (int i = 0; i < 4; ++i) {
        addLabel(QString::fromUtf8(boxes[i].caption), boxes[i].labelLeft, boxes[i].labelTop);
        inpTx.append(
            addTextBox(arrayName(QStringLiteral("inpTx"), i), boxes[i].left, boxes[i].top, boxes[i].width, 270));
        // The widths and the offsets follow different input rules, chosen by index.
        SuutiTx::attach(inpTx.last(), i < 2 ? SuutiRule::Kind::Seisu : SuutiRule::Kind::Hosei,
                        QString::fromUtf8(boxes[i].caption));
    }
    Form_Load();
}

QString PrintOitaForm::lineWidthPath()
{
    return DataPath::file(QStringLiteral("set\\LineWidth.ini"));
}

bool PrintOitaForm::clinicA() const
{
    return SharedState::get().Site.has(QStringLiteral("SiteOitaClinicA"));
}

bool PrintOitaForm::clinicB() const
{
    return SharedState::get().Site.has(QStringLiteral("SiteOitaClinicB"));
}

void PrintOitaForm::optionsLoad()
{
    SharedState& s = SharedState::get();
    for (QWidget* w : QList<QWidget*>{DocFrame, DocOp.at(0), DocOp.at(1), ByoCh})
        WidgetColor::setBackColor(w, s.ColorSet.DialogBackColor);
    if (clinicB() || clinicA()) {
        // Clinic B is tested first here and in body(), so a site with both keys is treated as
        // clinic B.
        TwipGeometry::resize(this, 4680, clinicB() ? ClinicBHeight : ClinicAHeight);
        const bool b = clinicB();
        DocFrame->setVisible(b);
        CmdGd->at(4)->setVisible(b);
        ByoCh->setVisible(b);
        if (!b)
            Label1->setText(QStringLiteral("カルテを印刷します。用紙をセットし印刷開始をクリックしてください。"));
    }
    // A missing or unreadable file leaves the boxes empty (an unreadable one is named and kept);
    // items past the fourth are not used.
    LineWidth = TextFile::read(lineWidthPath());
    const QStringList values = ValueReader::values(TextFile::readLines(LineWidth, settingProblems));
    for (int i = 0; i < 4; ++i)
        inpTx[i]->setText(ValueReader::at(values, i));
    // Only the offsets get a default. A file with the two values 3 and 1 gives 3, 1, 0, 0, while
    // missing widths stay empty.
    for (int i = 2; i < 4; ++i) {
        if (inpTx[i]->text().isEmpty())
            inpTx[i]->setText(QStringLiteral("0"));
    }
    // A kept 0 ticks 医師1 and any other number 医師2. ByoCh is not kept, so it is cleared at each
    // load.
    DocOp[s.Hand.OitaDocOpKioku == 0 ? 0 : 1]->setChecked(true);
    ByoCh->setChecked(false);
}

void PrintOitaForm::printStartPrepare()
{
    if (!clinicB())
        return;
    const QString captions[] = {QStringLiteral("外枠太さ"), QStringLiteral("罫線太さ")};
    for (int i = 0; i < 2; ++i) {
        // A width equal to the limit passes. A larger one is replaced in the box itself, after the
        // message, so the printing and the saved file both get the limited value.
        if (ValueReader::leadingInt(inpTx[i]->text()) <= KarteWaku::MaxLineWidth)
            continue;
        MsgBox::show(QStringLiteral("%1「%2」は太すぎるため、%3で印刷します。")
                         .arg(captions[i], inpTx[i]->text())
                         .arg(KarteWaku::MaxLineWidth),
                     QStringLiteral("確認"));
        inpTx[i]->setText(QString::number(KarteWaku::MaxLineWidth));
    }
}

QString PrintOitaForm::printStartCheck()
{
    // A returned text refuses the print start and an empty one lets it go on. The offsets are
    // checked for clinic B only, since clinic A neither sees nor prints with them.
    if (!clinicA() && !clinicB())
        return QStringLiteral("印刷できません。お問い合わせください。");
    if (clinicB())
        return PrintOffsetFile{inpTx[2]->text(), inpTx[3]->text()}.refusal(QStringLiteral("横位置調整値"),
                                                                          QStringLiteral("縦位置調整値"));
    return QString();
}

void PrintOitaForm::extraCommand(int index)
{
    if (index != 4)
        return;
    // Set before PrintStart(), because body() hands printCommand on to tell the 検案書 from the
    // chart.
    printCommand = 4;
    PrintStart();
}

void PrintOitaForm::optionsTake()
{
    // The texts are copied as typed, without trimming or conversion to numbers.
    options = {.docOp = DocOp.at(0)->isChecked() ? 0 : 1,
               .byoCh = ByoCh->isChecked(),
               .wakuTx = inpTx[0]->text(),
               .keisenTx = inpTx[1]->text(),
               .yokoHoseiTx = inpTx[2]->text(),
               .tateHoseiTx = inpTx[3]->text()};
}

SindansyoPrintRun::Result PrintOitaForm::body(PrintDevice& device, const SindansyoPrintContext& context,
                                          const PrintJobEntry& entry)
{
    if (clinicB())
        return KarteKenanOitaProc::print(device, context, entry, options, printCommand);
    // This layout takes neither the options nor the command number.
    return SindansyoOitaProc::print(device, context, entry, SindansyoOitaProc::Layout::Oita);
}

void PrintOitaForm::printStartEnd(int)
{
    HandOver& h = SharedState::get().Hand;
    h.PrintNendo = NenDoGd->text();
    QStringList lines;
    // The lines are written in the order in which optionsLoad() reads them. Clinic A's unseen
    // offset boxes are filled at load too, so its print start carries those values through to the
    // file.
    for (const QLineEdit* box : inpTx)
        lines.append(SharedUtil::Trim(box->text()));
    QString error;
    // LineWidth is the reading made in optionsLoad(), and the new lines are written over that. A
    // failure is only reported; the doctor choice below is kept all the same.
    if (!LineWidth.writeBack(lines, &error))
        MsgBox::show(QStringLiteral("印刷の設定を保存できませんでした。\n") + error, QStringLiteral("確認"));
    h.OitaDocOpKioku = DocOp.at(0)->isChecked() ? 0 : 1;
}
