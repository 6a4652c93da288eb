/*
 * Builds small charts for the print tests, puts the shared state into a known sample, and checks
 * what a print drew. A SindansyoChart is filled cell by cell, written as a CP932 file under H7 and
 * printed through a body the test supplies. Tests of whole dialogs instead call openSample and
 * recordPrints before the print starts, with handlers that answer the date and year pickers. The
 * check functions then search the recorded operations, comparing positions in millimetres, and
 * return a PrintCheck describing what was expected and what was found.
 */
#include "PrintFixture.h"

#include "PaperCheck.h"
#include "PrintPlace.h"
#include "StressInstallation.h"
#include "TestFixture.h"
#include "WindowMouse.h"

#include "core/common/ByteLenProc.h"
#include "core/common/DataPath.h"
#include "core/common/FontSetup.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedState.h"
#include "core/print/common/MojiPrintShift.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/PrintDeviceSource.h"
#include "ui/dialogs/NenGappiForm.h"
#include "ui/dialogs/NendoForm.h"

#include <QLineEdit>
#include <QtTest>

#include <cmath>

namespace {
// Ends each field with a quote, the last one too: "a", "b" becomes a'b'. Nothing is escaped, so a
// quote inside a field would shift the fields after it.
QString recordLine(const QStringList& fields)
{
    QString line;
    for (const QString& f : fields)
        line += f + QLatin1Char('\'');
    return line;
}
} // namespace

SindansyoChart::SindansyoChart(const QString& byoName, const QString& syosin)
{
    nouka = QStringList{"Main", "東谷", "山本 一郎", "00010001", "鳥取県中央市東谷1-2", "", "", "", "", "", "", "", "", "", ""};
    kotai = QStringList{"Main", "成乳牛", "", "", "H30.3.15", "雌", "はなこ:1012345678", "", "包", "", "1234", "黒白",
                        "", "H7_00010001_1234_0", "", "R6.4.1"};
    // print() reads the name back from this cell for its job, while syosin is passed to it again
    // by the caller.
    block.setCell(0, 2, byoName);
    block.setCell(0, 5, syosin);
}

// Spreads one examination over two rows, the course going on the second. A repeated call for the
// same j overwrites all five cells.
void SindansyoChart::exam(int j, const QString& date, const QString& tpr, const QString& start, const QString& end,
                          const QString& course)
{
    const int row = KarteBlock::sinsatuRow(j);
    block.setCell(row, 2, date);
    block.setCell(row, 3, tpr);
    block.setCell(row, 5, start);
    block.setCell(row, 6, end);
    block.setCell(row + 1, 2, course);
}

void SindansyoChart::datedExams(const QString& pattern, int firstDay)
{
    // Writes all 20 examinations, so those past the end of the pattern, or marked other than d,
    // lose their date. The month moves on after ten: with firstDay 1, j = 12 gives 7.6.3. A
    // firstDay above 21 would run past the end of June.
    for (int j = 0; j < 20; ++j)
        exam(j, j < pattern.size() && pattern.at(j) == QLatin1Char('d')
                    ? QStringLiteral("7.%1.%2").arg(5 + j / 10).arg(firstDay + j % 10)
                    : QString());
}

// Fills row k of examination j from column 3 rightwards. With k = 1 it shares the row of the
// course, which stays untouched in column 2; with k = 0 it would overwrite cells that exam() sets.
void SindansyoChart::tiryo(int j, int k, const QStringList& cells)
{
    for (int c = 0; c < cells.size(); ++c)
        block.setCell(KarteBlock::sinsatuRow(j) + k, 3 + c, cells.at(c));
}

QStringList SindansyoChart::lines() const
{
    // The two header records come first, so a row of the block lies two lines further down in the
    // file.
    return QStringList{recordLine(nouka), recordLine(kotai)} + block.lines();
}

QString SindansyoChart::write(const QString& root, const QString& fileName) const
{
    return TestFixture::writeCp932(root + QStringLiteral("/H7/") + fileName, lines());
}

RecordingPrintDevice SindansyoChart::print(const QString& root, const QString& fileName, const QString& syosin,
                                           const Body& body, SindansyoPrintRun::Result* result) const
{
    // The job names the chart only by its file, so the file has to be there before the body runs.
    write(root, fileName);
    RecordingPrintDevice device;
    device.assumePicturesExist = true;
    const SindansyoPrintRun::Result r = body(device, {fileName, block.cell(0, 2), syosin, {}});
    // A refusal only warns and does not fail the test; a caller that expects one passes result and
    // examines it there.
    if (!r.refusal.isEmpty())
        qWarning("%s", qPrintable(r.refusal));
    if (result)
        *result = r;
    return device;
}

SindansyoPrintContext sampleContext(Ken ken)
{
    SharedState& s = SharedState::get();
    s.ken = ken;
    s.KarteNendo = QStringLiteral("7");
    s.CurrentNouka = {QStringLiteral("東谷"), QStringLiteral("山本 一郎"), QStringLiteral("00010001"), QString()};
    s.CurrentKarteFile = QStringLiteral("H7_00010001_1234_0.sxd");
    s.DoctorInfo = {QStringLiteral("鳥取県中央市本町2-5 佐藤家畜診療所"), QStringLiteral("佐藤 誠"), QStringLiteral("1234")};
    // Taken only once the shared state is filled, since the context is drawn from it. The two
    // values below are set on the context alone, but the changes to the shared state outlast this
    // call.
    SindansyoPrintContext c = SindansyoPrintContext::take(s, nullptr);
    c.PrintHiduke = QStringLiteral("R7.5.20");
    c.NenDo = QStringLiteral(" 6 ");
    return c;
}

// Sets state only and writes no chart, so the root must already hold the file the job names. A job
// is file, disease name and date, parted by quotes.
void openSample(const QString& root, const QString& kenName, bool stress)
{
    DataPath::setRoot(root);
    SharedState& s = SharedState::get();
    s.setKen(kenName);
    s.KarteNendo = QStringLiteral("7");
    s.TodayDate = QStringLiteral("2025/5/20");
    s.CurrentNouka = {QStringLiteral("東谷"), QStringLiteral("山本 一郎"), QStringLiteral("00010001"), QString()};
    s.PrintJobList = {QStringLiteral("H7_00010001_1234_0.sxd'第四胃変位'7.4.3")};
    // Replaces just the farm and the job; prefecture, year and today's date stay those of the
    // sample.
    if (stress) {
        s.CurrentNouka = StressInstallation::nouka();
        s.PrintJobList = {StressInstallation::printJob()};
    }
}

// The position in digits is the picker's group, and an empty entry leaves that group as it stands:
// "", "5" clicks only 5 in group 1. Other dialogs are answered with 0.
ModalHost::Handler pickDate(const QStringList& digits, int closeWith)
{
    return [digits, closeWith](QDialog& dialog) {
        auto* picker = qobject_cast<NenGappiForm*>(&dialog);
        if (!picker)
            return 0;
        for (int g = 0; g < digits.size(); ++g) {
            if (!digits.at(g).isEmpty())
                picker->DigitGd_Click(NenGappiForm::Group(g), digits.at(g));
        }
        picker->Label1_Click(closeWith);
        return 1;
    };
}

ModalHost::Handler typeNendo(const QString& year)
{
    return [year](QDialog& dialog) {
        auto* picker = qobject_cast<NendoForm*>(&dialog);
        if (!picker)
            return 0;
        // Selecting first makes the typed year replace the preset one instead of being added to
        // it.
        picker->inpTx->selectAll();
        QTest::keyClicks(picker->inpTx, year);
        WindowMouse::click(picker->CmdGd->at(0));
        return picker->result();
    };
}

PrintCheck pdfWordNear(const QMap<QString, QPointF>& words, const QString& word, double x, double y)
{
    const auto shown = [&word](QPointF at) {
        return QStringLiteral("\"%1\" at (%2, %3)").arg(word).arg(at.x(), 0, 'f', 2).arg(at.y(), 0, 'f', 2);
    };
    // A missing word gets a place far off the page, so the comparison fails for any place on the
    // paper and the found text stays empty.
    const QPointF at = words.value(word, QPointF(-100, -100));
    return PrintCheck(std::abs(at.x() - x) <= 1.0 && std::abs(at.y() - y) <= 1.0, shown({x, y}),
                      words.contains(word) ? shown(at) : QString());
}

double startOfRightAligned(const QString& text, double size, double x, MojiFont::Number fontNumber)
{
    // A text 12 mm wide that ends at x = 190 starts at 178.
    return x - PrintDevice::twipsToMm(FontSetup::textWidthTwips(MojiFont::face(fontNumber), size, false, false, text));
}

std::shared_ptr<RecordingPrintDevice> recordPrints()
{
    auto device = std::make_shared<RecordingPrintDevice>();
    device->assumePicturesExist = true;
    // Each opening hands out this same device, so the operations of successive prints gather in
    // one list.
    PrintDeviceSource::setFactory([device](const QString&) { return device; });
    return device;
}

PrintCheck hasFormItem(const RecordingPrintDevice& device, const QString& text, int page, double size, PrintAlign align,
                       double x, double y, double tol)
{
    return printedAt(device, text, page, x, y, align, size, tol);
}

// Finds the middle of the word from ink widths: the right edge of the caption cut off after the
// word, less half the word's own width. An edge at 50 mm and a width of 6 mm give 47. The word
// must occur in context, and if several texts on the line match, the last one counts.
PrintCheck circledRound(const RecordingPrintDevice& device, int page, const QString& context, const QString& word,
                        double y)
{
    double middle = -1;
    for (const RecordingPrintDevice::Op& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
        const qsizetype at = op.text.indexOf(context);
        if (op.page != page || at < 0 || std::abs(PaperCheck::inkBoxMm(op).center().y() - y) > 1)
            continue;
        const qsizetype i = at + context.indexOf(word);
        RecordingPrintDevice::Op part = op;
        part.text = op.text.left(i + word.size());
        const double right = PaperCheck::inkBoxMm(part).right();
        part.text = word;
        middle = right - PaperCheck::inkBoxMm(part).width() / 2;
    }
    const QString expected = QStringLiteral("a circle round \"%1\" of \"%2\" on p%3 at (%4, %5)")
                                 .arg(word, context)
                                 .arg(page)
                                 .arg(middle, 0, 'f', 2)
                                 .arg(y, 0, 'f', 2)
        + (middle < 0 ? QStringLiteral(", the caption not printed on that line") : QString());
    return PrintCheck::find(
        device.ofKind(RecordingPrintDevice::Kind::Circle), page, expected, {middle, y},
        [](const auto& op) { return QPointF(op.xMm(), op.yMm()); },
        [&](const auto& op) { return op.page == page && std::abs(op.xMm() - middle) < 0.6 && std::abs(op.yMm() - y) < 1; },
        [](const auto& op) { return PrintCheck::circle(op.page, {op.xMm(), op.yMm()}, op.radius / 56.7); });
}

PrintCheck hasCircle(const RecordingPrintDevice& device, int page, double x, double y, double radius, double tol)
{
    return PrintCheck::find(
        device.ofKind(RecordingPrintDevice::Kind::Circle), page, PrintCheck::circle(page, {x, y}, radius), {x, y},
        [](const auto& op) { return QPointF(op.xMm(), op.yMm()); },
        [&](const auto& op) {
            // tol applies to the centre only; the radius, converted from twips, must agree within
            // 0.01 mm.
            return op.page == page && std::abs(op.xMm() - x) <= tol && std::abs(op.yMm() - y) <= tol
                && std::abs(op.radius / 56.7 - radius) <= 0.01;
        },
        [](const auto& op) { return PrintCheck::circle(op.page, {op.xMm(), op.yMm()}, op.radius / 56.7); });
}

namespace {
// The first point of each digit's first stroke, in twips from the anchor.
QPoint glyphStart(QChar digit)
{
    static const QPoint starts[] = {{65, 16}, {81, 16}, {16, 49}, {16, 49}, {16, 16},
                                    {16, 16}, {81, 16}, {16, 49}, {32, 16}, {146, 49}};
    // The value is the index, so the character must be a digit from 0 to 9; digitValue() gives -1
    // for others.
    return starts[digit.digitValue()];
}
} // namespace

PrintCheck hasDigit(const RecordingPrintDevice& device, int page, QChar digit, double x, double y)
{
    // The anchor lies half of h left of x and a full h above y, rounded down to whole twips. For x
    // = 100 and y = 50 it is (5603, 2702), and a 0 then starts at (5668, 2718), about (99.97,
    // 47.94) mm.
    const double h = 14.0 / 3 * 0.5;
    const int xt = int(std::floor(56.7 * x - 56.7 * h * 0.5));
    const int yt = int(std::nearbyint(std::floor(56.7 * y - 56.7 * h)));
    const QPoint start = QPoint(xt, yt) + glyphStart(digit);
    const QPointF want = QPointF(start) / 56.7;
    return PrintCheck::find(
        device.ofKind(RecordingPrintDevice::Kind::Line), page,
        QStringLiteral("digit %1 p%2 at (%3, %4), its first stroke from (%5, %6)")
            .arg(digit)
            .arg(page)
            .arg(x, 0, 'f', 2)
            .arg(y, 0, 'f', 2)
            .arg(want.x(), 0, 'f', 2)
            .arg(want.y(), 0, 'f', 2),
        want, [](const auto& op) { return QPointF(op.xMm(), op.yMm()); },
        [&](const auto& op) {
            // One twip of play absorbs rounding. Only the start of a line is compared, and some
            // digits share it, such as 2 and 3.
            return op.page == page && std::abs(op.x - start.x()) <= 1 && std::abs(op.y - start.y()) <= 1;
        },
        [](const auto& op) {
            return PrintCheck::line(op.page, {op.xMm(), op.yMm()}, {op.x2Mm(), op.y2Mm()}, op.lineWidth);
        });
}
