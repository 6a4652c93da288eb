/*
 * Prints one ordinary chart on the certificate forms of three prefectures and checks that each
 * listed item lands where its form wants it. For each layout a list of expected items is built,
 * the recorded drawing is searched for the nearest item of the same kind and text, and its
 * distance and size are judged. Where a layout prints an item elsewhere, a declared departure
 * names the other place; it must match the print, still be needed and have a row in the documented
 * table. The tests differ in context and print routine and share one comparison at the end.
 */
#include "PrintFixture.h"
#include "PrintPlace.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/DataPath.h"
#include "core/common/Ken.h"
#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"
#include "core/print/common/MarkPrintProc.h"
#include "core/print/mie_saga_okinawa/SindansyoMieProc.h"
#include "core/print/mie_saga_okinawa/SindansyoOkinawaProc.h"
#include "core/print/mie_saga_okinawa/SindansyoSagaProc.h"

#include <QFile>
#include <QtTest>

#include <cmath>
#include <optional>

namespace {

using Op = RecordingPrintDevice::Op;
using OpKind = RecordingPrintDevice::Kind;

// One field of a form at the place the association's form gives it (mm on the paper), with the
// ordinary value it prints: a text at its item point (the start of a left-aligned text, the end
// of a right-aligned one, the middle of a centred one; y where MojiPrintProc puts it) and size,
// a circle round a choice by its centre and radius, a picture or a PL test mark by its top-left
// corner.
struct FormField
{
    // The kind decides which ops are searched and what size means. For pictures and PL marks the
    // size stays 0 and is not compared.
    enum Kind { Text, Circle, Picture, PlMark };
    QString field;   // as the table of departures names it
    Kind kind = Text;
    QString text;
    double size = 0;   // points; a circle's radius in mm
    PrintAlign align = PrintAlign::Left;
    double x = 0;
    double y = 0;
    // The builders below leave this at 1, so an item printed on another page counts as not
    // printed.
    int page = 1;
};

FormField text(const char* field, const QString& value, double size, PrintAlign align, double x, double y)
{
    // Members are filled by position, so FormField's member order and the four builders have to
    // change together. The name is the key by which a departure is found, so it must be spelled
    // the same in both places.
    return {QString::fromUtf8(field), FormField::Text, value, size, align, x, y};
}
FormField circle(const char* field, double x, double y, double radius)
{
    // The radius travels in size, where compareFields checks it like a point size, to within 0.01.
    return {QString::fromUtf8(field), FormField::Circle, QString(), radius, PrintAlign::Left, x, y};
}
FormField picture(const char* field, double x, double y)
{
    return {QString::fromUtf8(field), FormField::Picture, QString(), 0, PrintAlign::Left, x, y};
}
FormField plMark(const char* field, double x, double y)
{
    return {QString::fromUtf8(field), FormField::PlMark, QString(), 0, PrintAlign::Left, x, y};
}

// Where a field printed instead of its form's place, as the table of departures declares it: the same
// kind of place, and its size in points (0: the form's size).
struct Departure
{
    // The point is read with the field's own alignment, so for a right-aligned text x is where the
    // text ends. With the size left at 0, {62.5, 242} only moves a text, while {89.5, 132, 7.5}
    // also sets it in 7.5 pt.
    double x = 0;
    double y = 0;
    double size = 0;
};

// How far the corner of a PL test mark's lines lies from the point it is printed at.
QPointF plMarkCorner()
{
    // Prints one mark at (0, 0) on a spare device, so the smallest x and y of its lines are the
    // offset from the print point. Because the offset is measured, it follows MarkPrintProc if the
    // drawing of the mark changes.
    RecordingPrintDevice device;
    float x = 0;
    float y = 0;
    MarkPrintProc(device, QString(), x, y);
    // Starts far to the right and far below, so the first line replaces it. Both ends of each line
    // are compared, since a line may be drawn from right to left or from bottom to top.
    QPointF corner(1e9, 1e9);
    for (const Op& op : device.ofKind(OpKind::Line))
        corner = {std::min({corner.x(), op.xMm(), op.x2Mm()}), std::min({corner.y(), op.yMm(), op.y2Mm()})};
    return corner;
}

// The places the device printed a field's kind at, with the size each stands for: a text's item
// point and points, a circle's centre and radius (mm), a picture's corner, and the corner of each
// PL test mark (its lines of width 5 that touch one another) less where a mark's lines begin from
// the point it is printed at.
QList<QPair<QPointF, double>> printedPlaces(const RecordingPrintDevice& device, const FormField& f)
{
    QList<QPair<QPointF, double>> places;
    QList<QRectF> marks;
    // Collects all candidates and leaves the choice to nearestPlace. A short value such as 4 or 7
    // stands on a form several times, as a month or a year, so the text alone does not tell which
    // field was printed.
    for (const Op& op : device.ops) {
        if (op.page != f.page)
            continue;
        // The op's whole text must equal the field's. A value printed in two pieces therefore
        // needs two fields, as the 佐賀県 list has for 静脈内 and 注射.
        if (f.kind == FormField::Text && op.kind == OpKind::Text && op.text == f.text)
            places.append({itemPointMm(op, f.align), op.fontSize});
        else if (f.kind == FormField::Circle && op.kind == OpKind::Circle)
            places.append({{op.xMm(), op.yMm()}, PrintDevice::twipsToMm(op.radius)});
        else if (f.kind == FormField::Picture && op.kind == OpKind::Picture)
            places.append({{op.xMm(), op.yMm()}, 0});
        else if (f.kind == FormField::PlMark && op.kind == OpKind::Line && op.lineWidth == 5)
            marks.append(QRectF(QPointF(op.xMm(), op.yMm()), QPointF(op.x2Mm(), op.y2Mm())).normalized());
    }
    // Lines that touch belong to one mark.
    const auto touch = [](const QRectF& a, const QRectF& b) {
        // A horizontal or vertical line gives a rectangle without height or width, and
        // QRectF::intersects is false for such a rectangle. Growing both by 0.01 mm gives them an
        // area, and lets ends less than 0.02 mm apart count as touching.
        return a.adjusted(-0.01, -0.01, 0.01, 0.01).intersects(b.adjusted(-0.01, -0.01, 0.01, 0.01));
    };
    // Merges the lines of a mark into one rectangle, kept at i. Whatever is left in the list
    // afterwards stands for one mark each, whatever the number of lines it was drawn with.
    for (qsizetype i = 0; i < marks.size(); ++i) {
        for (qsizetype j = i + 1; j < marks.size();) {
            if (touch(marks.at(i), marks.at(j))) {
                // takeAt removes the absorbed line; j is above i, so the entry at i stays in
                // place. The search then starts again at i + 1, because the grown rectangle may
                // touch a line that was passed over before.
                marks[i] = marks.at(i).united(marks.takeAt(j));
                j = i + 1;
            } else {
                ++j;
            }
        }
    }
    // The merged rectangle tells where the lines begin, while the form gives the point passed to
    // the print routine. Subtracting the corner turns one into the other: if a mark's lines began
    // 1 mm right of its print point, a rectangle starting at 30 would be reported at 29.
    const QPointF corner = f.kind == FormField::PlMark ? plMarkCorner() : QPointF();
    for (const QRectF& mark : marks)
        places.append({mark.topLeft() - corner, 0});
    return places;
}

// The place of the field nearest to (x, y), with the size it stands for.
std::optional<QPointF> nearestPlace(const RecordingPrintDevice& device, const FormField& f, double x, double y,
                                    double* printedSize)
{
    // Chooses by distance alone, so a text at the right place in a wrong size is still found and
    // its size can be reported. Of two equally near places the first printed is kept. printedSize
    // is written only when a place is found, so callers set it beforehand.
    std::optional<QPointF> best;
    for (const auto& [at, size] : printedPlaces(device, f)) {
        if (!best || QLineF(at, {x, y}).length() < QLineF(*best, {x, y}).length()) {
            best = at;
            *printedSize = size;
        }
    }
    return best;
}

QString placeText(const std::optional<QPointF>& at, double size)
{
    if (!at)
        return QStringLiteral("not printed");
    return QStringLiteral("(%1, %2) %3").arg(at->x(), 0, 'f', 2).arg(at->y(), 0, 'f', 2).arg(size);
}

bool within(const std::optional<QPointF>& at, double x, double y)
{
    // The tolerance applies to each axis by itself and includes 0.1. A field that was not printed
    // is never within it.
    return at && std::abs(at->x() - x) <= 0.1 && std::abs(at->y() - y) <= 0.1;
}

// Every field of a layout at its form's place within 0.1 mm and at its size, or where the table
// declares it prints instead; a declared departure that no longer departs is a fault as well.
// The faults, one line each.
QStringList compareFields(const RecordingPrintDevice& device, const QString& layout, const QList<FormField>& fields,
                          const QMap<QString, Departure>& departures)
{
    // Pairs of layout and field name. Both strings are compared whole, so the layout name a test
    // passes in and the field's name must be spelled as in the table.
    const QList<QPair<QString, QString>> listed = departureTableRows(QStringLiteral("三重県, 佐賀県 and 沖縄県"));
    QStringList faults;
    // Departures are looked up by the name of each field in the list, so a key takes effect only
    // if it equals a field's name exactly.
    for (const FormField& f : fields) {
        double size = 0;
        const std::optional<QPointF> at = nearestPlace(device, f, f.x, f.y, &size);
        const bool sized = f.kind == FormField::Picture || f.kind == FormField::PlMark || std::abs(size - f.size) <= 0.01;
        const bool atPlace = within(at, f.x, f.y) && sized;
        const QString where = QStringLiteral("%1 %2 \"%3\": the form's place (%4, %5) %6, printed ")
                                  .arg(layout, f.field, f.text)
                                  .arg(f.x, 0, 'f', 2)
                                  .arg(f.y, 0, 'f', 2)
                                  .arg(f.size);
        // Without a declared departure the form's place and size are the only ones accepted, and
        // the fault names what was printed nearest, or that nothing was.
        if (!departures.contains(f.field)) {
            if (!atPlace)
                faults.append(where + placeText(at, size));
            continue;
        }
        // Being at the place includes the size, so a text at its point in a smaller size still
        // counts as departed. The 沖縄県 farmer number is declared that way: the same (96.5, 39.5),
        // but 9.4 pt in place of 11.
        if (atPlace) {
            faults.append(where + QStringLiteral("at its place, yet declared a departure"));
            continue;
        }
        const Departure& d = departures.value(f.field);
        double declaredSize = 0;
        // Searched again round the declared place, because the item nearest to the form's place
        // may be another one with the same text. The first result cannot be reused.
        const std::optional<QPointF> moved = nearestPlace(device, f, d.x, d.y, &declaredSize);
        const double wantSize = d.size > 0 ? d.size : f.size;
        const bool sizedAsDeclared =
            f.kind == FormField::Picture || f.kind == FormField::PlMark || std::abs(declaredSize - wantSize) <= 0.01;
        // The print is judged before the table, so a field gives one fault at most: a wrong place
        // or size first, and the missing row only for a departure that printed as declared.
        if (!within(moved, d.x, d.y) || !sizedAsDeclared)
            faults.append(where + placeText(moved, declaredSize) + QStringLiteral(", declared at (%1, %2) %3")
                                      .arg(d.x, 0, 'f', 2).arg(d.y, 0, 'f', 2).arg(wantSize));
        else if (!listed.contains(QPair<QString, QString>(layout, f.field)))
            faults.append(where + QStringLiteral("as declared, but doc/printing.md's table has no row for it"));
    }
    return faults;
}

// An episode with an ordinary value in every field the certificates print: two diseases (and a
// third), their code and dates, outcome, report and cause, the last calving and insemination,
// the totals, and three examinations: the first with T.P.R., times, symptoms and a finding, a
// house call, two treatment lines and a PL test; the second a house call made together with
// another and a picture; the third a picture and a PL test.
SindansyoChart ordinaryChart()
{
    SindansyoChart chart;
    // Expected as the features on the 三重県 forms, and after the coat colour in one text on the 佐賀県
    // form.
    chart.kotai[12] = "額に星";
    // Columns 2 and 3 are the disease and its code, 4 to 7 the onset, first-exam, last-exam and
    // outcome dates, 8 the outcome, 9 the number of exams, 14 and 15 a third disease. The four
    // days differ (2, 3, 20, 25), so dates put in each other's place show as faults.
    const QStringList name = {"Name", "", "第四胃変位", "5-12-0", "7.4.2", "7.4.3", "7.4.20", "7.4.25", "中止", "3",
                              "", "", "", "", "肺炎", "6-1-0"};
    for (int c = 0; c < name.size(); ++c)
        chart.block.setCell(0, c, name.at(c));
    // The second disease uses the same columns. Columns 12 and 13 hold the last calving and
    // insemination with an era letter, which the forms treat differently: for R6 the 三重県 forms
    // print 6 and the 沖縄県 form R6.
    const QStringList data1 = {"Data", "", "ケトーシス", "3-4-0", "7.4.5", "7.4.6", "7.4.9", "7.4.10", "", "2",
                               "", "", "R6.6.12", "H30.9.1"};
    for (int c = 0; c < data1.size(); ++c)
        chart.block.setCell(1, c, data1.at(c));
    chart.block.setCell(2, 2, "食欲不振");
    chart.block.setCell(2, 5, "分娩後");
    // Columns 2 and 3 are the drug-price total and its points, 4 and 5 the B and A points, 6 and 7
    // the same with the drug points, 8 the fee in yen. The total is stored as 12345 and expected
    // as 12,345, while the fee is stored with its comma.
    const QStringList data3 = {"Data", "", "12345", "200", "890", "782", "983", "875", "9,830"};
    for (int c = 0; c < data3.size(); ++c)
        chart.block.setCell(3, c, data3.at(c));
    // One string holds all three readings, and the print has to take it apart. The 三重県 forms show
    // T.39.2, P.84 and R.32, the other two the bare numbers.
    chart.exam(0, "7.4.3", "T=39.2 P=84 R=32", "9:0", "10:30", "食欲廃絶");
    // The finding sits eight rows below the examination's first row, in column 3. The forms print
    // it after the symptoms with one blank between, as 食欲廃絶 脱水. Column 2 of the same row is filled
    // for the two examinations that have a picture.
    chart.block.setCell(KarteBlock::sinsatuRow(0) + 8, 3, "脱水");
    chart.tiryo(0, 1, {"往診", "3.5km", "", "", "", "60", "54"});
    chart.tiryo(0, 2, {"静脈内注射", "カルシウム剤", "500ml", "1", "320", "61", "36"});
    chart.tiryo(0, 3, {"筋肉内注射", "ビタミン剤", "10ml", "2", "150", "30", "27"});
    chart.tiryo(0, 4, {"PLテスト結果", "右前 -  左前 +  右後 -  左後 -", "", "", "", "", ""});
    chart.exam(1, "7.4.4", "", "", "", "回復傾向");
    // Here 同時診療 stands where the other house call has its distance, and the points are 0.
    chart.tiryo(1, 1, {"往診", "同時診療", "", "", "", "0", "0"});
    chart.block.setCell(KarteBlock::sinsatuRow(1) + 8, 2, "1");
    chart.exam(2, "7.4.6", "", "", "", "経過良好");
    // This result has no positive quarter, while the first examination's has one. A PL mark is
    // expected for both.
    chart.tiryo(2, 1, {"PLテスト結果", "右前 -  左前 -  右後 -  左後 -", "", "", "", "", ""});
    chart.block.setCell(KarteBlock::sinsatuRow(2) + 8, 2, "2");
    for (int j = 0; j < 3; ++j)
        chart.block.setCell(KarteBlock::sinsatuRow(j), 1, QString::number(j + 1));
    return chart;
}

// The 三重県 B4 form, old or new edition: every field the form gives a place.
QList<FormField> mieB4Fields(bool newForm)
{
    // The new edition has the sex mark 13 mm further right, at 99.5 in place of 86.5. The birth
    // date and the animal's name move by amounts of their own, and the places without a condition
    // hold for both editions.
    const double sexDx = newForm ? 13 : 0;
    // The code 5-12-0 is printed in three parts. Class 5 is the fifth choice in a row spaced 9.2
    // mm, so its circle is at 122 + 9.2 × 4 = 158.8; 12 is the first sub-code, and the final 0 is
    // expected as a dash.
    QList<FormField> f = {
        // Every page: the veterinarian and the chart date.
        text("vet number", "1234", 12, PrintAlign::Left, 114, 325),
        text("vet name", "佐藤 誠", 12, PrintAlign::Left, 79, 317),
        text("vet address", "鳥取県中央市本町2-5 佐藤家畜診療所", 10, PrintAlign::Left, 55, 312),
        text("chart year", "7", 10, PrintAlign::Left, 63, 307),
        text("chart month", "5", 10, PrintAlign::Left, 79, 307),
        text("chart day", "20", 10, PrintAlign::Left, 92, 307),
        // The farmer and the animal.
        text("farmer name", "山本 一郎", 11, PrintAlign::Left, 169, 55.5),
        text("farmer address", "鳥取県中央市東谷1-2", 10, PrintAlign::Left, 169, 48.5),
        text("year", "6", 12, PrintAlign::Left, 80, 47.5),
        text("farmer code", "00010001", 11, PrintAlign::Left, 55, 55.5),
        text("ear tag", "1234", 12, PrintAlign::Left, 179, 81),
        text("birth year", "H30", 10, PrintAlign::Left, newForm ? 118.5 : 113, 62),
        text("birth month", "3", 10, PrintAlign::Left, newForm ? 131 : 127, 62),
        text("birth day", "15", 10, PrintAlign::Left, newForm ? 141 : 138, 62),
        text("animal name", "はなこ", 10, PrintAlign::Left, newForm ? 121 : 111, 70),
        text("individual number", "1012345678", 12, PrintAlign::Left, 109, 52),
        text("coat colour", "黒白", 12, PrintAlign::Left, 179, 70),
        text("features", "額に星", 12, PrintAlign::Left, 199, 81),
        circle("sex mark", 86.5 + sexDx, 63.5, 2),
        circle("species and use mark", 29, 61.5, 2),
        // The episode.
        circle("outcome mark", 89.5, 100, 2),
        text("exam count", "3", 13, PrintAlign::Left, 64, 90.5),
        text("disease 1", "第四胃変位", 8.5, PrintAlign::Left, 23.5, 90),
        text("disease 2", "ケトーシス", 8.5, PrintAlign::Left, 23.5, 102.5),
        circle("disease class mark", 122 + 9.2 * 4, 108, 2),
        text("disease sub-code 1", "12", 11, PrintAlign::Left, 214.5, 112),
        text("disease sub-code 2", "-", 11, PrintAlign::Left, 228, 112),
        text("onset year", "7", 10, PrintAlign::Left, 119, 90),
        text("onset month", "4", 10, PrintAlign::Left, 127, 90),
        text("onset day", "2", 10, PrintAlign::Left, 134, 90),
        text("first-exam year", "7", 10, PrintAlign::Left, 151.5, 90),
        text("first-exam month", "4", 10, PrintAlign::Left, 159.5, 90),
        text("first-exam day", "3", 10, PrintAlign::Left, 166.5, 90),
        text("last-exam year", "7", 10, PrintAlign::Left, 183, 90),
        text("last-exam month", "4", 10, PrintAlign::Left, 191, 90),
        text("last-exam day", "20", 10, PrintAlign::Left, 198, 90),
        text("outcome year", "7", 10, PrintAlign::Left, 214, 90),
        text("outcome month", "4", 10, PrintAlign::Left, 222, 90),
        text("outcome day", "25", 10, PrintAlign::Left, 229, 90),
        text("report", "食欲不振", 9, PrintAlign::Left, 32, 110),
        text("cause", "分娩後", 9, PrintAlign::Left, 32, 118),
        text("calving year", "6", 9, PrintAlign::Left, 133, 121.2),
        text("calving month", "6", 9, PrintAlign::Left, 144, 121.2),
        text("calving day", "12", 9, PrintAlign::Left, 154, 121.2),
        text("association", "101", 12, PrintAlign::Left, 28, 52),
        // The totals.
        text("drug-price total", "12,345", 9.5, PrintAlign::Right, 194, 301.5),
        text("drug-price points", "200", 9.5, PrintAlign::Right, 194, 308),
        text("B points", "890", 9.5, PrintAlign::Right, 214, 308),
        text("A points", "782", 9.5, PrintAlign::Right, 228, 308),
        text("B total with drug points", "983", 9.5, PrintAlign::Right, 212.5, 319),
        text("A total with drug points", "875", 9.5, PrintAlign::Right, 227.5, 319),
    };
    // The visit rows: slot 0 (row top 134.5), slot 1 (165.2), slot 2 (195.8).
    const double yr0 = 134.5, yr1 = 165.2, yr2 = 195.8;
    // The chart's three examinations fill slots 0, 1 and 2. From slot 2 on, the day, the PL mark
    // and the picture stand 5, 4 and 5 mm nearer to the row's top: the day is at 134.5 + 25 in
    // slot 0 but at 195.8 + 20 in slot 2. Each of them therefore has an entry for both groups of
    // slots. Symptoms beside a picture are set in 9 pt, not 10.
    f += {
        text("visit month", "4", 9, PrintAlign::Left, 15.5, yr0 + 6.5),
        text("visit day", "3", 9, PrintAlign::Left, 18, yr0 + 25),
        text("visit day, slots 2 to 5", "6", 9, PrintAlign::Left, 18, yr2 + 20),
        text("temperature", "T.39.2", 10, PrintAlign::Left, 24, yr0 + 2.5),
        text("pulse", "P.84", 10, PrintAlign::Left, 36, yr0 + 2.5),
        text("respiration", "R.32", 10, PrintAlign::Left, 46, yr0 + 2.5),
        text("start and end time", "開始 9:00 終了 10:30", 8.5, PrintAlign::Left, 58, yr0 + 2.5),
        text("symptoms and findings", "食欲廃絶 脱水", 10, PrintAlign::Left, 24, yr0 + 8),
        text("symptoms beside a picture", "回復傾向", 9, PrintAlign::Left, 24, yr1 + 8),
        text("house-call distance", "3.5", 9, PrintAlign::Left, 100, yr0 + 2.5),
        text("house-call B points", "60", 9.5, PrintAlign::Right, 217, yr0 + 2.5),
        text("house-call A points", "54", 9.5, PrintAlign::Right, 232, yr0 + 2.5),
        text("house call made together", "同時診療", 9, PrintAlign::Right, 126, yr1 + 2.5),
        text("treatment category", "静脈内注射", 9, PrintAlign::Left, 91, yr0 + 7.5),
        text("treatment drug price", "320", 9, PrintAlign::Right, 194, yr0 + 7.5),
        text("treatment B points", "61", 9, PrintAlign::Right, 217, yr0 + 7.5),
        text("treatment A points", "36", 9, PrintAlign::Right, 232, yr0 + 7.5),
        text("treatment content", "カルシウム剤：500ml×1", 9, PrintAlign::Left, 112, yr0 + 7.5),
        text("second treatment category", "筋肉内注射", 9, PrintAlign::Left, 91, yr0 + 12.5),
        text("second treatment content", "ビタミン剤：10ml×2", 9, PrintAlign::Left, 112, yr0 + 12.5),
        text("second treatment drug price", "150", 9, PrintAlign::Right, 194, yr0 + 12.5),
        plMark("PL test mark", 29, yr0 + 17),
        plMark("PL test mark, slots 2 to 5", 29, yr2 + 13),
        picture("picture", 69, yr1 + 12),
        picture("picture, slots 2 to 5", 69, yr2 + 7),
    };
    return f;
}

// The 三重県 form drawn whole on A4: every field its item tables give a place.
QList<FormField> mieA4Fields()
{
    // This form has separate circles for species, use and insurance type, where the B4 list has
    // one for species and use, and it centres the dates of the episode on their points. Class 5 is
    // at 100 + 7.5 × 4 = 130, and the cause goes below the report at 84 + 2.6 + 1.3 = 87.9.
    QList<FormField> f = {
        text("vet number", "1234", 11, PrintAlign::Left, 52, 260.5),
        text("vet name", "佐藤 誠", 11, PrintAlign::Left, 62, 252.5),
        text("vet address", "鳥取県中央市本町2-5 佐藤家畜診療所", 9, PrintAlign::Left, 46, 247.5),
        text("chart year", "7", 9, PrintAlign::Left, 50, 242),
        text("chart month", "5", 9, PrintAlign::Left, 59, 242),
        text("chart day", "20", 9, PrintAlign::Left, 68.5, 242),
        text("farmer name", "山本 一郎", 10.5, PrintAlign::Left, 139.5, 41),
        text("farmer address", "鳥取県中央市東谷1-2", 9, PrintAlign::Left, 138, 34.3),
        text("farmer code", "00010001", 11, PrintAlign::Left, 47, 37.5),
        text("ear tag", "1234", 12, PrintAlign::Left, 144, 60),
        text("birth year", "H30", 8.5, PrintAlign::Left, 99, 47),
        text("birth month", "3", 8.5, PrintAlign::Left, 110, 47),
        text("birth day", "15", 8.5, PrintAlign::Left, 118, 47),
        text("breed", "ホルスタイン種", 9.5, PrintAlign::Left, 105, 53.5),
        text("individual number", "1012345678", 10, PrintAlign::Left, 167, 53.5),
        text("coat colour", "黒白", 12, PrintAlign::Left, 157, 47),
        text("features", "額に星", 12, PrintAlign::Left, 167, 60),
        circle("sex mark", 79.5, 49, 2),
        circle("species mark", 97.5, 37.5, 3),
        circle("use mark", 51, 50.5, 3),
        circle("insurance-type mark", 24, 50.5, 3),
        circle("outcome mark", 75, 73.5, 2),
        text("exam count", "3", 12, PrintAlign::Centre, 54, 70),
        text("disease 1", "第四胃変位", 8, PrintAlign::Left, 20, 71),
        text("disease 2", "ケトーシス", 8, PrintAlign::Left, 20, 78.5),
        circle("disease class mark", 100 + 7.5 * 4, 84.5, 2),
        text("disease sub-code 1", "12", 10, PrintAlign::Centre, 178, 87.5),
        text("disease sub-code 2", "-", 10, PrintAlign::Centre, 191, 87.5),
        text("onset year", "7", 9, PrintAlign::Centre, 100, 70),
        text("onset month", "4", 9, PrintAlign::Centre, 105.5, 70),
        text("onset day", "2", 9, PrintAlign::Centre, 111.5, 70),
        text("first-exam year", "7", 9, PrintAlign::Centre, 128, 70),
        text("first-exam month", "4", 9, PrintAlign::Centre, 134, 70),
        text("first-exam day", "3", 9, PrintAlign::Centre, 139.5, 70),
        text("last-exam year", "7", 9, PrintAlign::Centre, 154, 70),
        text("last-exam month", "4", 9, PrintAlign::Centre, 160, 70),
        text("last-exam day", "20", 9, PrintAlign::Centre, 166, 70),
        text("outcome year", "7", 9, PrintAlign::Centre, 182, 70),
        text("outcome month", "4", 9, PrintAlign::Centre, 188, 70),
        text("outcome day", "25", 9, PrintAlign::Centre, 193.8, 70),
        text("report", "食欲不振", 8.2, PrintAlign::Left, 40, 84),
        text("cause", "分娩後", 8.2, PrintAlign::Left, 40, 84 + 2.6 + 1.3),
        text("calving year", "6", 8.5, PrintAlign::Centre, 112, 95.8),
        text("calving month", "6", 8.5, PrintAlign::Centre, 122, 95.8),
        text("calving day", "12", 8.5, PrintAlign::Centre, 132, 95.8),
        text("association", "101", 11, PrintAlign::Centre, 27.5, 37.5),
        text("drug-price total", "12,345", 9.5, PrintAlign::Right, 162, 237),
        text("drug-price points", "200", 9.5, PrintAlign::Right, 162, 242),
        text("B points", "890", 9.5, PrintAlign::Right, 179, 242),
        text("A points", "782", 9.5, PrintAlign::Right, 192, 242),
        text("B total with drug points", "983", 9.5, PrintAlign::Right, 179, 254.5),
        text("A total with drug points", "875", 9.5, PrintAlign::Right, 192, 254.5),
    };
    const double yr0 = 106, yr1 = 130, yr2 = 154;
    f += {
        text("visit month", "4", 8.5, PrintAlign::Centre, 14, yr0 + 6.5),
        text("visit day", "3", 8.5, PrintAlign::Centre, 17, yr0 + 15),
        text("visit day, slots 2 to 5", "6", 8.5, PrintAlign::Centre, 17, yr2 + 14),
        text("temperature", "T.39.2", 8.5, PrintAlign::Left, 19.5, yr0 + 1.5),
        text("pulse", "P.84", 8.5, PrintAlign::Left, 31.5, yr0 + 1.5),
        text("respiration", "R.32", 8.5, PrintAlign::Left, 41.5, yr0 + 1.5),
        text("start and end time", "開始 9:00 終了 10:30", 7, PrintAlign::Left, 19.5, yr0 + 4),
        text("symptoms and findings", "食欲廃絶 脱水", 8.8, PrintAlign::Left, 20, yr0 + 7.5),
        text("symptoms beside a picture", "回復傾向", 8, PrintAlign::Left, 20, yr1 + 7.5),
        text("house-call distance", "3.5", 8.5, PrintAlign::Left, 81, yr0 + 2),
        text("house-call B points", "60", 9.5, PrintAlign::Right, 179, yr0 + 2),
        text("house-call A points", "54", 9.5, PrintAlign::Right, 192, yr0 + 2),
        text("house call made together", "同時診療", 8.5, PrintAlign::Right, 103, yr1 + 2),
        text("treatment category", "静脈内注射", 8.5, PrintAlign::Left, 73.5, yr0 + 6),
        text("treatment drug price", "320", 9, PrintAlign::Right, 162, yr0 + 6),
        text("treatment B points", "61", 9, PrintAlign::Right, 179, yr0 + 6),
        text("treatment A points", "36", 9, PrintAlign::Right, 192, yr0 + 6),
        text("treatment content", "カルシウム剤：500ml×1", 8.5, PrintAlign::Left, 92, yr0 + 6),
        text("second treatment category", "筋肉内注射", 8.5, PrintAlign::Left, 73.5, yr0 + 10),
        text("second treatment content", "ビタミン剤：10ml×2", 8.5, PrintAlign::Left, 92, yr0 + 10),
        text("second treatment drug price", "150", 9, PrintAlign::Right, 162, yr0 + 10),
        plMark("PL test mark", 26, yr0 + 20),
        plMark("PL test mark, slots 2 to 5", 26, yr2 + 16),
        picture("picture", 58, yr1 + 12),
        picture("picture, slots 2 to 5", 58, yr2 + 7),
    };
    return f;
}

// The 佐賀県 B4 form, landscape, at a site without a clinic row: every field the form gives a
// place, x from the layout's left base 12 mm.
QList<FormField> sagaFields()
{
    // Added to each x, so the figures beside it are the layout's own: the farmer's address at 22
    // is 34 mm from the paper's edge. Only x has such a base; y is given on the paper.
    constexpr double B = 12;
    // The disease and its code are one text here, and the third disease gets a line. The cause is
    // expected in brackets at 116 + 3.5 = 119.5. The era letter is kept for the birth year, H30,
    // but dropped from the insemination date, so H30.9.1 gives 30, 9 and 1.
    QList<FormField> f = {
        text("farmer address", "鳥取県中央市東谷1-2", 10, PrintAlign::Left, B + 22, 34),
        text("farmer name", "山本 一郎", 11, PrintAlign::Left, B + 114, 34),
        text("year", "6", 12, PrintAlign::Left, B + 24, 43.5),
        text("farmer code", "00010001", 11, PrintAlign::Left, B + 37, 43.5),
        text("certificate year", "7", 9, PrintAlign::Left, B + 193.5, 210),
        text("certificate month", "5", 9, PrintAlign::Left, B + 206, 210),
        text("certificate day", "20", 9, PrintAlign::Left, B + 217, 210),
        text("veterinarian caption", "獣医師", 10, PrintAlign::Left, B + 197, 238.5),
        text("veterinarian", "佐藤 誠", 14, PrintAlign::Left, B + 212, 238),
        text("veterinarian's address", "鳥取県中央市本町2-5 佐藤家畜診療所", 10, PrintAlign::Left, B + 193, 233),
        circle("seal circle", B + 194, 220, 2),
        text("birth year", "H30", 10, PrintAlign::Left, B + 125, 41.5),
        text("birth month", "3", 10, PrintAlign::Left, B + 138, 41.5),
        text("birth day", "15", 10, PrintAlign::Left, B + 151, 41.5),
        text("coat colour and features", "黒白 額に星", 9, PrintAlign::Left, B + 72, 49.5),
        text("ear tag", "1234", 10, PrintAlign::Left, B + 114, 49.5),
        text("animal name", "はなこ:1012345678", 9, PrintAlign::Left, B + 142, 49.5),
        text("exam count", "3", 14, PrintAlign::Left, B + 68, 76),
        circle("sex mark", B + 23, 50, 2),
        circle("species and use mark", B + 16, 57.5, 2),
        circle("outcome mark", B + 128.7, 57.5, 2),
        text("disease 1", "第四胃変位 5-12-0", 10, PrintAlign::Left, B + 3, 72),
        text("disease 2", "ケトーシス 3-4-0", 10, PrintAlign::Left, B + 3, 94),
        text("disease 3", "肺炎 6-1-0", 10, PrintAlign::Left, B + 3, 102),
        text("report", "食欲不振", 10, PrintAlign::Left, B + 19, 115),
        text("cause", "(分娩後)", 10, PrintAlign::Left, B + 19, 116 + 3.5),
        text("onset year", "7", 9, PrintAlign::Left, B + 82, 76.5),
        text("onset month", "4", 9, PrintAlign::Left, B + 87.5, 76.5),
        text("onset day", "2", 9, PrintAlign::Left, B + 93.5, 76.5),
        text("first-exam year", "7", 9, PrintAlign::Left, B + 103.5, 76.5),
        text("first-exam month", "4", 9, PrintAlign::Left, B + 109, 76.5),
        text("first-exam day", "3", 9, PrintAlign::Left, B + 115, 76.5),
        text("last-exam year", "7", 9, PrintAlign::Left, B + 125, 76.5),
        text("last-exam month", "4", 9, PrintAlign::Left, B + 130.5, 76.5),
        text("last-exam day", "20", 9, PrintAlign::Left, B + 136.5, 76.5),
        text("outcome year", "7", 9, PrintAlign::Left, B + 146.5, 76.5),
        text("outcome month", "4", 9, PrintAlign::Left, B + 152, 76.5),
        text("outcome day", "25", 9, PrintAlign::Left, B + 158, 76.5),
        text("calving year", "6", 8, PrintAlign::Left, B + 136.5, 114),
        text("calving month", "6", 8, PrintAlign::Left, B + 145, 114),
        text("calving day", "12", 8, PrintAlign::Left, B + 152.5, 114),
        text("insemination year", "30", 8, PrintAlign::Left, B + 136.5, 125),
        text("insemination month", "9", 8, PrintAlign::Left, B + 145, 125),
        text("insemination day", "1", 8, PrintAlign::Left, B + 152.5, 125),
        text("first-exam fee", "100", 10, PrintAlign::Right, B + 319, 189.5),
        text("document points", "5", 10, PrintAlign::Right, B + 331, 189.5),
        text("drug-price total", "12,345", 10, PrintAlign::Right, B + 302.5, 197),
        text("B points", "890", 10, PrintAlign::Right, B + 319, 201),
        text("A points", "782", 10, PrintAlign::Right, B + 331, 201),
        text("drug-price points", "200", 10, PrintAlign::Right, B + 302.5, 204),
        text("B total with drug points", "983", 10, PrintAlign::Right, B + 319, 218),
        text("A total with drug points", "875", 10, PrintAlign::Right, B + 331, 218),
    };
    // Box 1 (anchor 61, 140), box 2 (61, 195), box 3 (233, 18).
    const double X1 = B + 61, Y1 = 140, Y2 = 195, X3 = B + 233, Y3 = 18;
    f += {
        text("examination month", "4", 9, PrintAlign::Left, X1 - 59, Y1 + 2),
        text("examination day", "3", 9, PrintAlign::Left, X1 - 54, Y1 + 5),
        text("examination month, box 3", "4", 9, PrintAlign::Left, X3 - 59, Y3 + 2),
        text("examination day, box 3", "6", 9, PrintAlign::Left, X3 - 54, Y3 + 5),
        text("start and end time", "9:00～10:30", 9.5, PrintAlign::Left, X1 - 59, Y1 + 8),
        text("temperature", "39.2", 10, PrintAlign::Left, X1 - 43, Y1 + 3.5),
        text("pulse", "84", 10, PrintAlign::Left, X1 - 28, Y1 + 3.5),
        text("respiration", "32", 10, PrintAlign::Left, X1 - 12.5, Y1 + 3.5),
        text("symptoms and findings", "食欲廃絶 脱水", 10, PrintAlign::Left, X1 - 58, Y1 + 12),
        text("symptoms, box 3", "経過良好", 10, PrintAlign::Left, X3 - 58, Y3 + 12),
        text("house-call distance", "3.5", 9, PrintAlign::Left, X1 + 47, Y1 + 3.5),
        text("house-call B points", "60", 9, PrintAlign::Right, X1 + 85, Y1 + 3.5),
        text("house-call A points", "54", 9, PrintAlign::Right, X1 + 98, Y1 + 3.5),
        text("house call made together", "同時診療", 9, PrintAlign::Right, X1 + 30, Y2 + 3.5),
        text("treatment category", "静脈内", 9, PrintAlign::Left, X1 + 0.5, Y1 + 9),
        text("treatment category, second line", "注射", 9, PrintAlign::Left, X1 + 0.5, Y1 + 13),
        text("treatment drug price", "320", 9, PrintAlign::Right, X1 + 71, Y1 + 9),
        text("treatment B points", "61", 9, PrintAlign::Right, X1 + 85, Y1 + 9),
        text("treatment A points", "36", 9, PrintAlign::Right, X1 + 98, Y1 + 9),
        text("treatment content", "カルシウム剤", 9, PrintAlign::Left, X1 + 11, Y1 + 9),
        text("treatment standard and quantity", "500ml×1", 9, PrintAlign::Left, X1 + 11, Y1 + 13),
        text("second treatment category", "筋肉内", 9, PrintAlign::Left, X1 + 0.5, Y1 + 17),
        text("second treatment content", "ビタミン剤", 9, PrintAlign::Left, X1 + 11, Y1 + 17),
        text("second treatment drug price", "150", 9, PrintAlign::Right, X1 + 71, Y1 + 17),
        plMark("PL test mark", X1 - 28, Y1 + 35),
        plMark("PL test mark, boxes 3 to 6", X3 - 28, Y3 + 25),
        picture("picture, box 2", X1 - 15, Y2 + 35),
        picture("picture, boxes 3 to 6", X3 - 15, Y3 + 25),
    };
    return f;
}

// The 沖縄県 form drawn whole on A4 landscape, at the clinic's site: every field its item tables
// give a place (the layout origin 21, 24 added).
QList<FormField> okinawaFields()
{
    // The farmer number is expected as CodeHenkanProc returns it, so the list follows that
    // conversion. The second disease has its own number of treatments and its own row of dates, 8
    // mm below the first at 106.5; its days 5 and 10 differ from the first disease's 2 and 25.
    // Report and cause are one text joined by two blanks.
    QList<FormField> f = {
        text("birth year", "30", 10, PrintAlign::Centre, 68, 61),
        text("birth month", "3", 10, PrintAlign::Centre, 74, 61),
        text("birth day", "15", 10, PrintAlign::Centre, 81, 61),
        circle("insurance-type mark", 34, 29, 2),
        text("farmer address", "鳥取県中央市東谷1-2", 10, PrintAlign::Centre, 76, 29),
        text("farmer name", "山本 一郎", 12, PrintAlign::Centre, 119, 29),
        text("farmer number", SharedUtil::CodeHenkanProc(QStringLiteral("00010001")), 11, PrintAlign::Centre, 96.5, 39.5),
        text("area number", "01", 12, PrintAlign::Centre, 40, 39.5),
        text("association number", "101", 12, PrintAlign::Centre, 67, 39.5),
        text("animal name and ear tag", "はなこ  1234", 10, PrintAlign::Centre, 55, 69),
        text("individual number", "1012345678", 10, PrintAlign::Centre, 128, 40),
        circle("class mark", 52, 48, 2),
        circle("sex mark", 32, 61, 2),
        text("disease 1", "第四胃変位 5-12-0", 8.5, PrintAlign::Left, 37, 79),
        text("disease 2", "ケトーシス 3-4-0", 8.5, PrintAlign::Left, 37, 89),
        circle("outcome mark", 131, 88.5, 2),
        text("number of exams", "3", 14, PrintAlign::Centre, 93, 79.5),
        text("number of treatments, disease 2", "2", 14, PrintAlign::Centre, 93, 90),
        text("onset year", "7", 10, PrintAlign::Centre, 35, 98.5),
        text("onset month", "4", 10, PrintAlign::Centre, 41, 98.5),
        text("onset day", "2", 10, PrintAlign::Centre, 47, 98.5),
        text("first-exam year", "7", 10, PrintAlign::Centre, 62, 98.5),
        text("first-exam month", "4", 10, PrintAlign::Centre, 68, 98.5),
        text("first-exam day", "3", 10, PrintAlign::Centre, 76, 98.5),
        text("last-exam year", "7", 10, PrintAlign::Centre, 91, 98.5),
        text("last-exam month", "4", 10, PrintAlign::Centre, 98, 98.5),
        text("last-exam day", "20", 10, PrintAlign::Centre, 105, 98.5),
        text("outcome year", "7", 10, PrintAlign::Centre, 120, 98.5),
        text("outcome month", "4", 10, PrintAlign::Centre, 127, 98.5),
        text("outcome day", "25", 10, PrintAlign::Centre, 134, 98.5),
        text("disease-2 onset day", "5", 10, PrintAlign::Centre, 47, 106.5),
        text("disease-2 outcome day", "10", 10, PrintAlign::Centre, 134, 106.5),
        text("report and cause", "食欲不振  分娩後", 9.5, PrintAlign::Left, 35, 117),
        text("calving year", "R6", 9.5, PrintAlign::Centre, 100, 118.5),
        text("calving month", "6", 9.5, PrintAlign::Centre, 108, 118.5),
        text("calving day", "12", 9.5, PrintAlign::Centre, 116, 118.5),
        text("certificate year", "7", 9.5, PrintAlign::Centre, 106, 147),
        text("certificate month", "5", 9.5, PrintAlign::Centre, 116.5, 147),
        text("certificate day", "20", 9.5, PrintAlign::Centre, 126.5, 147),
        text("veterinarian's address", "南風原町字兼城1", 10.5, PrintAlign::Left, 47, 159),
        text("clinic name", "南風原診療所", 14, PrintAlign::Left, 66, 165),
        text("veterinarian's name", "比 嘉 太 郎", 12.5, PrintAlign::Left, 74, 176),
        // The totals under the treatment table.
        text("drug-price total", "12,345", 10, PrintAlign::Right, 243.2, 178.5),
        text("B points", "890", 10, PrintAlign::Right, 256, 178.5),
        text("A points", "782", 10, PrintAlign::Right, 270, 178.5),
        text("B total with drug points", "983", 10, PrintAlign::Right, 256, 186),
        text("A total with drug points", "875", 10, PrintAlign::Right, 270, 186),
        text("fee in yen", "9,830", 10, PrintAlign::Right, 268, 193),
    };
    // Visit boxes 0 (top 16), 1 (48) and 2 (80); the column origin 146.
    const double X = 146, Y0 = 16, Y1 = 48, Y2 = 80;
    // Visit boxes are 32 mm apart. Categories are expected in short form, 静注 for 静脈内注射, and a
    // quantity of 1 is left off: 500ml stands alone, while the second line reads 10ml×2.
    // House-call points end 1 mm left of the treatment points below them, at X + 106 and X + 107.
    f += {
        text("visit month", "4", 10, PrintAlign::Centre, X - 4.5, Y0 + 5),
        text("visit day", "3", 10, PrintAlign::Centre, X - 4.5, Y0 + 17),
        text("temperature", "39.2", 8.5, PrintAlign::Centre, X + 8, Y0 + 3),
        text("pulse", "84", 8.5, PrintAlign::Centre, X + 18, Y0 + 3),
        text("respiration", "32", 8.5, PrintAlign::Centre, X + 28, Y0 + 3),
        text("symptoms and course", "食欲廃絶 脱水", 9.2, PrintAlign::Left, X + 1.5, Y0 + 8),
        text("house-call distance", "3.5", 9.5, PrintAlign::Centre, X + 49, Y0 + 3),
        text("house-call B points", "60", 9.5, PrintAlign::Right, X + 106, Y0 + 3),
        text("house-call A points", "54", 9.5, PrintAlign::Right, X + 120, Y0 + 3),
        text("house call made together", "往診  同時診療", 8.5, PrintAlign::Left, X + 60, Y1 + 3.5),
        text("treatment category", "静注", 8.5, PrintAlign::Left, X + 37, Y0 + 8),
        text("treatment drug price", "320", 9.5, PrintAlign::Right, X + 96, Y0 + 8),
        text("treatment B points", "61", 9.5, PrintAlign::Right, X + 107, Y0 + 8),
        text("treatment A points", "36", 9.5, PrintAlign::Right, X + 121, Y0 + 8),
        text("treatment content", "カルシウム剤:500ml", 8, PrintAlign::Left, X + 47, Y0 + 8),
        text("second treatment category", "筋注", 8.5, PrintAlign::Left, X + 37, Y0 + 12),
        text("second treatment content", "ビタミン剤:10ml×2", 8, PrintAlign::Left, X + 47, Y0 + 12),
        plMark("PL test mark", X + 23, Y0 + 19),
        picture("picture", X + 23, Y1 + 14),
        picture("picture, box 2", X + 23, Y2 + 14),
    };
    return f;
}

// The clinic block of the 佐賀県 form at each kind of site: every field the form gives a place.
QList<FormField> sagaClinicFields(const QString& variant)
{
    constexpr double B = 12;
    // The names come from the doctor's data, parted at the full-width colon: 佐賀中央家畜診療所：佐藤 誠 gives
    // the clinic's line and the veterinarian's, and the office and its address are parted the same
    // way. The veterinarian stands at 239 here, 1 mm lower than in sagaFields, where no clinic is
    // printed.
    if (variant == QStringLiteral("診療所：獣医師"))
        return {text("clinic of the veterinarian", "佐賀中央家畜診療所", 12, PrintAlign::Left, B + 192, 234),
                text("veterinarian caption", "獣医師", 10, PrintAlign::Left, B + 197, 239.5),
                text("veterinarian", "佐藤 誠", 14, PrintAlign::Left, B + 212, 239),
                text("office of the address", "佐賀中央支所", 9, PrintAlign::Left, B + 193, 225),
                text("veterinarian's address", "佐賀市本町2-5", 10, PrintAlign::Left, B + 193, 229)};
    // Three veterinarians stand 4 mm apart below the clinic's name. The name is listed in the
    // form's 14 pt, although sagaClinic declares a smaller print.
    if (variant == QStringLiteral("SiteSagaClinicA"))
        return {text("clinic name", "有明動物診療所", 14, PrintAlign::Left, B + 196, 234),
                text("first veterinarian", "古 賀 一", 12, PrintAlign::Left, B + 205, 238),
                text("second veterinarian", "中 島 二", 12, PrintAlign::Left, B + 205, 242),
                text("third veterinarian", "松 尾 三", 12, PrintAlign::Left, B + 205, 246),
                text("office address", "中央市本庄町1 本所", 10, PrintAlign::Left, B + 193, 228)};
    // Serves two kinds of site that differ in the clinic's name and its size, 12 pt for
    // SiteSagaClinicB and 11 otherwise. A variant not named in this function would be treated as
    // the latter, so a new kind of site needs a branch of its own.
    return {text("clinic name", variant == QStringLiteral("SiteSagaClinicB") ? "有限会社 佐賀牧場" : "鳥栖東家畜診療所",
                 variant == QStringLiteral("SiteSagaClinicB") ? 12 : 11, PrintAlign::Left, B + 196, 234),
            text("veterinarian", "森 一 郎", 12, PrintAlign::Left, B + 205, 240),
            text("clinic address", "佐賀市大和町1-2", 10, PrintAlign::Left, B + 193, 228)};
}

} // namespace

// The fields of a layout compared with their places; every fault is shown, one a line.
void checkFields(const RecordingPrintDevice& device, const QString& layout, const QList<FormField>& fields,
                 const QMap<QString, Departure>& departures = {})
{
    // All faults are written out before the test fails, because QVERIFY2 shows one message and
    // would hide the rest.
    const QStringList faults = compareFields(device, layout, fields, departures);
    for (const QString& fault : faults)
        qWarning("%s", qPrintable(fault));
    // On failure QVERIFY2 returns from this function alone, not from the test that called it. The
    // tests therefore call checkFields as their last statement; anything after it would still run.
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 fields away from their place").arg(faults.size())));
}

// Every field of the pre-printed forms of 三重県 (B4, both editions) and 佐賀県 (B4), and of the
// forms drawn whole (三重県 A4, 沖縄県), printed with ordinary values, is compared with the place
// the association's form gives it: within 0.1 mm and at its size, or where the table of departures
// of departures says it prints instead.
class FormPlaceMieSagaTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // The sample data is copied once, into the temporary directory above, which is removed
    // together with the test object. The rows share that copy.
    QString root;

    RecordingPrintDevice printMie(bool a4, bool newForm)
    {
        SindansyoPrintContext c = sampleContext(Ken::Mie);
        // The remembered paper size is set to agree with the sizeA4 option, -1 for A4 and 0 for
        // B4. Setting it for each print keeps a row from depending on the size used before it.
        SharedState::get().MieSizeOpKioku = a4 ? -1 : 0;
        const SindansyoMieOptions o{.sizeA4 = a4, .hinsyuOp = 0, .yousiCh = newForm};
        // The callback holds references to c and o, so print has to call it before it returns. The
        // file name carries the farmer code 00010001 and the ear tag 1234 that the lists expect,
        // and 7.4.3 is the chart's first examination.
        return ordinaryChart().print(root, QStringLiteral("H7_00010001_1234_0.sxd"), "7.4.3",
                                     [&c, &o](RecordingPrintDevice& d, const PrintJobEntry& entry) {
                                         return SindansyoMieProc::print(d, c, entry, o);
                                     });
    }

    RecordingPrintDevice printSaga(const SiteProfile& site, const DoctorInfoData& doctor)
    {
        // Site and doctor are replaced together, since the clinic block draws on both: one kind of
        // site takes its names from the doctor's data, the others from the site row.
        SindansyoPrintContext c = sampleContext(Ken::Saga);
        c.Site = site;
        c.DoctorInfo = doctor;
        SindansyoChart chart = ordinaryChart();
        // Changed for this form only, which is why the chart is held in a variable here while the
        // other forms print it as ordinaryChart returns it.
        chart.kotai[1] = "成";
        const SindansyoSagaOptions o{{true, true, true}};
        return chart.print(root, QStringLiteral("H7_00010001_1234_0.sxd"), "7.4.3",
                           [&c, &o](RecordingPrintDevice& d, const PrintJobEntry& entry) {
                               return SindansyoSagaProc::print(d, c, entry, o);
                           });
    }

private slots:
    void initTestCase() { root = TestFixture::copySample(dir.path()); }
    void init()
    {
        // Runs before each row as well as before each test. The data root is set after the reset,
        // so the reset cannot undo it.
        TestFixture::resetGlobals();
        DataPath::setRoot(root);
    }

    void mieB4_data()
    {
        QTest::addColumn<bool>("newForm");
        QTest::newRow("old edition") << false;
        QTest::newRow("new edition") << true;
    }
    void mieB4()
    {
        // The flag goes both to the print and to the expected list, so each edition is compared
        // with its own places. No departures are passed, so each listed field must stand at its
        // form's place.
        QFETCH(bool, newForm);
        checkFields(printMie(false, newForm), newForm ? QStringLiteral("三重県 B4 新用紙") : QStringLiteral("三重県 B4"),
                    mieB4Fields(newForm));
    }

    // The PL marks are declared 4.5 mm above the form's places, at 121.5 for 126 and 165.5 for
    // 170, and the calving day moves left by 0.66 mm. The house call made together is the one
    // entry that also changes size, from 8.5 to 7.5 pt.
    void mieA4()
    {
        // Where the drawn form's words stand at the place: "年" and "月" of the chart date's
        // caption, "日" of the last calving's, "km" of the house call's; an 8 mm PL test mark would
        // reach over the rule under its visit.
        const QMap<QString, Departure> departures = {
            {"chart month", {62.5, 242}},
            {"chart day", {74.5, 242}},
            {"calving day", {131.34, 95.8}},
            {"house call made together", {89.5, 132, 7.5}},
            {"PL test mark", {26, 121.5}},
            {"PL test mark, slots 2 to 5", {26, 165.5}},
        };
        checkFields(printMie(true, false), QStringLiteral("三重県 A4"), mieA4Fields(), departures);
    }

    void saga()
    {
        checkFields(printSaga(sampleContext(Ken::Saga).Site, sampleContext(Ken::Saga).DoctorInfo), QStringLiteral("佐賀県 B4"),
                    sagaFields());
    }

    // The clinic block of each kind of site.
    void sagaClinic_data()
    {
        // An empty row keeps the sample's site, so the clinic comes from the doctor's data. The
        // other rows name the kind of site in their third column and give its values as Key=value
        // pairs after it.
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("siteRow");
        QTest::newRow("clinic：vet") << "診療所：獣医師" << "";
        QTest::newRow("A") << "SiteSagaClinicA"
                           << "SAGA1,佐賀県,SiteSagaClinicA,ClinicName=有明動物診療所,VetName1=古 賀 一,VetName2=中 島 二,"
                              "VetName3=松 尾 三,KyosaiOffice=中央市>1,KyosaiAd1=中央市本庄町1 本所";
        QTest::newRow("B") << "SiteSagaClinicB"
                           << "0,佐賀県,SiteSagaClinicB,ClinicName=有限会社 佐賀牧場,VetName=森 一 郎,ClinicAd=佐賀市大和町1-2";
        QTest::newRow("C") << "SiteSagaClinicC"
                           << "SAGA3,佐賀県,SiteSagaClinicC,ClinicName=鳥栖東家畜診療所,VetName=森 一 郎,ClinicAd=佐賀市大和町1-2";
    }
    void sagaClinic()
    {
        QFETCH(QString, variant);
        QFETCH(QString, siteRow);
        // The same doctor is passed for each variant. For kinds A, B and C the site's own names
        // are expected, so a form that took the doctor's clinic there would have the site's fields
        // reported as not printed.
        const DoctorInfoData doctor{QStringLiteral("佐賀中央支所：佐賀市本町2-5"), QStringLiteral("佐賀中央家畜診療所：佐藤 誠"),
                                    QStringLiteral("1234")};
        const RecordingPrintDevice device =
            printSaga(siteRow.isEmpty() ? sampleContext(Ken::Saga).Site : SiteProfile::parseRow(siteRow), doctor);
        // In 14 pt the clinic's name reaches down to the first veterinarian's line.
        const QMap<QString, Departure> departures =
            variant == QStringLiteral("SiteSagaClinicA") ? QMap<QString, Departure>{{"clinic name", {12 + 196, 234, 12}}}
                                                         : QMap<QString, Departure>{};
        // The variant is part of the layout's name, so the departure of SiteSagaClinicA needs a
        // table row under that longer name and not under the plain 佐賀県 B4.
        checkFields(device, QStringLiteral("佐賀県 B4 ") + variant, sagaClinicFields(variant), departures);
    }

    void okinawa()
    {
        // The site row gives the veterinarian's name both plain and spaced, and the list expects
        // the spaced one, 比 嘉 太 郎.
        SindansyoPrintContext c = sampleContext(Ken::Okinawa);
        c.Site = SiteProfile::parseRow(QStringLiteral(
            "OKC,沖縄県,SiteOkinawaClinic,DoctorName=比嘉太郎,DoctorCode=****,DoctorAd=南風原町字兼城1,"
            "ClinicName=南風原診療所,VetNameSpaced=比 嘉 太 郎"));
        const RecordingPrintDevice device =
            ordinaryChart().print(root, QStringLiteral("H7_00010001_1234_0.sxd"), "7.4.3",
                                  [&c](RecordingPrintDevice& d, const PrintJobEntry& entry) {
                                      return SindansyoOkinawaProc::print(d, c, entry, 0);
                                  });
        // An eight-digit farmer number and a ten-digit individual number are wider in their type
        // than their cells; a disease at x 37 stands on the foot of "(1)" or "(2)".
        const QMap<QString, Departure> departures = {
            {"farmer number", {96.5, 39.5, 9.4}},
            {"individual number", {128.48, 40, 7.5}},
            {"disease 1", {38, 79}},
            {"disease 2", {38, 89}},
        };
        // The four departures are of three sorts: the farmer number changes its size only, the
        // individual number shrinks from 10 to 7.5 pt and moves by 0.48 mm, and the two diseases
        // move 1 mm right in their own size.
        checkFields(device, QStringLiteral("沖縄県"), okinawaFields(), departures);
    }
};

// The class has Q_OBJECT inside a .cpp file, so moc's output is included below, after the class is
// defined.
NOLVARI_TEST(FormPlaceMieSagaTest)
#include "FormPlaceMieSagaTest.moc"
