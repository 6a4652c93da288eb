/*
 * Lays out the options of the 宮崎県 certificate print and carries them from the screen to
 * SindansyoMiyazakiProc. The constructor places the controls from the Options table and then calls
 * Form_Load; optionsLoad fills them from the shared hand-over values and the OCR width file. For a
 * print, printStartCheck can refuse, printStartBegin puts the stroke width in the shared state,
 * and optionsTake copies the boxes into options, which body passes on. The ticks return to the
 * shared state in closeCommand and the width text to its file in unload.
 */
#include "ui/print/tottori_miyazaki/PrintMiyazakiForm.h"

#include "core/common/DataPath.h"
#include "core/common/FontSetup.h"
#include "core/common/SharedState.h"
#include "core/common/TextFile.h"
#include "core/common/ValueReader.h"
#include "core/print/tottori_miyazaki/SindansyoMiyazakiProc.h"

#include "ui/common/MsgBox.h"
#include "ui/common/SuutiTx.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>

namespace {

// One tick box of the window. The index is its place in PrintCh and so decides which option
// optionsTake reads from it; the order of the table has no effect beyond the order of creation.
struct Option
{
    int index;
    QString caption;
    // In twips, like the other positions given to the layout helpers.
    int top;
};

// The options in the order they stand in the window (option 3 between 6 and 7).
const QList<Option> Options = {
    {0, QStringLiteral("OCR文字を印刷する"), 1845},
    {1, QStringLiteral("個体番号を印刷する"), 2100},
    {2, QStringLiteral("印刷ページを指定する"), 2355},
    {4, QStringLiteral("薬価合計・Ｂ総点数を印刷する"), 2790},
    {5, QStringLiteral("各段の薬価・Ｂ点を印刷する"), 3030},
    {6, QStringLiteral("診療コード・薬品コードの0を書かない"), 3300},
    {3, QStringLiteral("使用数量の0を書かない。"), 3555},
    {7, QStringLiteral("薬品名のみ印刷"), 3900},
    {8, QStringLiteral("旧用紙に印刷する。(コード印刷有り)"), 4155},
};

SindansyoPrintDialog::Frame miyazakiFrame()
{
    SindansyoPrintDialog::Frame frame;
    frame.width = 4650;
    frame.height = 4560;
    frame.top = 2500;
    frame.shosiki = QStringLiteral("宮崎県");
    return frame;
}

} // namespace

// Form_Load stands last because optionsLoad uses the boxes, both text boxes and both number
// frames, which must exist by then.
PrintMiyazakiForm::PrintMiyazakiForm(QWidget* parent) : SindansyoPrintDialog(miyazakiFrame(), parent)
{
    setObjectName(QStringLiteral("PrintMiyazakiForm"));
    addRule(60, 1710, 4590, 1710, QColor(128, 128, 128));
    // The list is filled with nine nulls first, because Options is not in index order: index 3
    // comes after 6. The table must name each index from 0 to 8 once, as optionsLoad and
    // optionsTake use all nine pointers unchecked.
    for (int i = 0; i < 9; ++i)
        PrintCh.append(nullptr);
    for (const Option& option : Options)
        PrintCh[option.index] = addCheck(arrayName(QStringLiteral("PrintCh"), option.index),
                                         option.caption, 360, option.top, 3600, 210);
    // These two boxes share their line with other controls, so the common width of 3600 is cut
    // down: 360 + 2300 ends at 2660, before the label at 2745, and 360 + 2200 ends at 2560, before
    // PageTx at 2595.
    PrintCh[0]->resize(TwipGeometry::px(2300), PrintCh[0]->height());
    PrintCh[2]->resize(TwipGeometry::px(2200), PrintCh[2]->height());
    addLabel(QStringLiteral("文字太さ"), 2745, 1875);
    inpTx = addTextBox(QStringLiteral("inpTx"), 3660, 1830, 285, 270);
    PageTx = addTextBox(QStringLiteral("PageTx"), 2595, 2325, 330, 270);
    SuutiTx::attach(inpTx, SuutiRule::Kind::Seisu, QStringLiteral("文字太さ"));
    SuutiTx::attach(PageTx, SuutiRule::Kind::Seisu, QStringLiteral("印刷するページ"));
    addLabel(QStringLiteral("ページ目のみ印刷"), 3060, 2355);
    DocNoFrame1 = docNoFrame(QStringLiteral("DocNoOp1"), DocNoOp1, 2250, 2100);
    DocNoFrame2 = docNoFrame(QStringLiteral("DocNoOp2"), DocNoOp2, 2250, 930);
    Form_Load();
}

// The buttons are children of the group box, so each frame keeps its own exclusive choice. The
// captions are the first two parts of the site text split at the colon; a missing part gives an
// empty caption.
QGroupBox* PrintMiyazakiForm::docNoFrame(const QString& name, QList<QRadioButton*>& options, int left, int top)
{
    auto* frame = new QGroupBox(QStringLiteral("獣医師番号"), this);
    frame->setFont(FontSetup::screenFont());
    TwipGeometry::place(frame, left, top, 2200, 700);
    const QStringList numbers = SharedState::get().Site.text(QStringLiteral("DocNoOp")).split(QLatin1Char(':'));
    for (int i = 0; i < 2; ++i) {
        auto* op = new QRadioButton(numbers.value(i), frame);
        op->setObjectName(arrayName(name, i));
        TwipGeometry::place(op, 120, 240 + 210 * i, 1900, 210);
        options.append(op);
    }
    return frame;
}

QString PrintMiyazakiForm::ocrWidthPath()
{
    return DataPath::file(QStringLiteral("set\\OCRWidth.ini"));
}

int PrintMiyazakiForm::ocrWidth(const QString& text)
{
    // The range is tested before the conversion to int. 12.7 gives 12, while 0.5 (floored to 0)
    // and 100 both give 7.
    const double whole = std::floor(ValueReader::leadingNumber(text));
    return whole >= 1 && whole <= 99 ? int(whole) : 7;
}

void PrintMiyazakiForm::optionsLoad()
{
    SharedState& s = SharedState::get();
    for (QRadioButton* op : DocNoOp1 + DocNoOp2)
        WidgetColor::setBackColor(op, s.ColorSet.DialogBackColor);
    // A kept value of 1 ticks the box and any other value leaves it unticked.
    for (int i = 0; i < 9; ++i)
        PrintCh[i]->setChecked(s.Hand.MiyazakiPrintChKioku[i] == 1);
    DocNoFrame1->hide();
    DocNoFrame2->hide();
    s.SeirekiFlag = SindansyoMiyazakiProc::SeirekiFlag(s.Site);
    // The file object is held as a member because unload writes back through it.
    OcrWidth = TextFile::read(ocrWidthPath());
    inpTx->setText(ValueReader::at(ValueReader::values(TextFile::readLines(OcrWidth, settingProblems)), 0));
}

QString PrintMiyazakiForm::printStartCheck()
{
    // The page number matters just when option 2 is ticked. A text whose leading number is 0 is
    // refused, and the focus goes to the box to be filled.
    if (PrintCh[2]->isChecked() && ValueReader::leadingNumber(PageTx->text()) == 0) {
        PageTx->setFocus();
        return QStringLiteral("印刷するページを指定してください。");
    }
    return QString();
}

void PrintMiyazakiForm::printStartBegin()
{
    // The box itself is left as typed: with 150 in it the shared width becomes 7, but unload still
    // writes 150 to the file.
    SharedState::get().Hand.OcrWidth = ocrWidth(inpTx->text());
}

void PrintMiyazakiForm::optionsTake()
{
    options = {.ocrCh = PrintCh[0]->isChecked(),
               .kotaiNoCh = PrintCh[1]->isChecked(),
               .pageCh = PrintCh[2]->isChecked(),
               .suryoZeroCh = PrintCh[3]->isChecked(),
               .goukeiCh = PrintCh[4]->isChecked(),
               .kakudanCh = PrintCh[5]->isChecked(),
               .codeZeroCh = PrintCh[6]->isChecked(),
               .yakuhinMeiCh = PrintCh[7]->isChecked(),
               .kyuYousiCh = PrintCh[8]->isChecked(),
               .pageTx = PageTx->text()};
}

SindansyoPrintRun::Result PrintMiyazakiForm::body(PrintDevice& device, const SindansyoPrintContext& context,
                                                  const PrintJobEntry& entry)
{
    return SindansyoMiyazakiProc::print(device, context, entry, options);
}

void PrintMiyazakiForm::closeCommand()
{
    for (int i = 0; i < 9; ++i)
        SharedState::get().Hand.MiyazakiPrintChKioku[i] = PrintCh[i]->isChecked() ? 1 : 0;
}

void PrintMiyazakiForm::unload()
{
    // A failed write is reported but does not keep the dialog open, since this step returns
    // nothing to its caller.
    QString error;
    if (!OcrWidth.writeBack(QStringList{inpTx->text()}, &error))
        MsgBox::show(error, QStringLiteral("確認"));
}
