/*
 * Prints one made-up chart through the three layouts of the certificate and compares the recorded
 * items with tables of expected places. placeChart supplies the values; kyuPlaces and newPlaces
 * list where their texts belong, sharing boxPlaces and diseaseDates, and kyuMarks and newMarks do
 * the same for circles and pictures. atPlace and markAtPlace search the recording for a match. The
 * test then weighs each answer against the departures listed in the documentation, so the tables,
 * the chart and that document have to change together.
 */
#include "PrintFixture.h"
#include "PrintItems.h"
#include "PrintPlace.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/DataPath.h"
#include "core/common/Ken.h"
#include "core/common/SiteProfile.h"
#include "core/common/TextFile.h"
#include "core/print/common/SindansyoEpisode.h"
#include "core/print/ibaraki/SindansyoIbarakiProc.h"

#include <QtTest>

// Every field of the 茨城県 certificate on the old and the new pre-printed form, and every value
// on blank paper, printed with ordinary values, against the place its form gives it: the item
// point (the left end of a left-aligned text, the right end of a right-aligned one, the middle
// of a circle) within 0.1 mm, in the form's size or smaller. A field that prints elsewhere is
// listed in doc/printing.md's table of departures (section "### 茨城県", layout and field), and a
// field listed there prints elsewhere.

namespace {

using Layout = SindansyoIbarakiProc::Layout;

// These values come back in the tables: DoctorName1 as the veterinarian, ClinicLine as the clinic
// or address line, and OwnerAddress cut at its slashes into the three address fields 北町, 大字北 and
// 1-1. Change one here and the expected text must follow.
const QString PlaceFarm2A = QStringLiteral(
    "IBF2A,茨城県,SiteIbarakiFarm2A,DoctorName1=田中 一郎,ClinicLine=北町1-1 北診療所,OwnerName=北牧場 第二農場,"
    "OwnerAddress=北町/大字北/1-1,AreaNumber=12,KumiaiNumber=345");

// A text item: the field's name (as the table of departures names it), the page, the text, the form's size and
// alignment (0 digit box, 1 left, 2 right) and its point in millimetres from the paper's corner.
struct Place
{
    // Need not be unique: entries sharing a name are judged one by one, but one listed departure
    // covers them all.
    QString field;
    int page;
    QString text;
    // An upper limit, since atPlace accepts a smaller print but not a larger one.
    double size;
    PrintAlign align;
    double x;
    double y;
};

// A circle or a picture: its field, page, middle (a picture's top-left corner) and radius (0: a
// picture).
struct Mark
{
    // Looked up in the same table of departures as the text fields, so its spelling has to match
    // there.
    QString field;
    int page;
    double x;
    double y;
    // In millimetres. Zero makes markAtPlace search among the pictures instead of the circles.
    double r;
};

// The old form gives its places from the form's origin (16.5, 21).
constexpr double KyuX0 = 16.5;
constexpr double KyuY0 = 21;

// Seven examinations over two pages: two diseases with codes, counts and dates, the animal's
// dates, a house call with its place, two treatment rows, pictures and their cells in box 0; the
// document fee in box 0 of the second page, whose "文書" line gives blank paper its points.
SindansyoChart placeChart()
{
    // The texts matter as much as the layout: each place table repeats them in printed form, so a
    // changed cell has to be changed there too.
    SindansyoChart chart;
    // Cell 2 is the disease, 3 its code, 4 to 7 the onset, first exam, last exam and outcome
    // dates, and 9 the exam count. The empty strings hold the positions of the later cells and
    // can't be dropped.
    const QStringList name = {"Name", "", "第四胃変位", "8-1-3", "7.4.2", "7.4.3", "7.4.20", "7.4.25", "治癒", "3",
                              "", "", "", "7･5"};
    for (int c = 0; c < name.size(); ++c)
        chart.block.setCell(0, c, name.at(c));
    // The second disease uses the same columns. Cell 12 is the last calving date, of which the
    // tables expect 5, 11 and 17, without the era letter.
    const QStringList data1 = {"Data", "", "肺炎", "1-2-10", "7.4.5", "7.4.6", "7.4.28", "7.5.1", "", "2", "", "", "R5.11.17"};
    for (int c = 0; c < data1.size(); ++c)
        chart.block.setCell(1, c, data1.at(c));
    // The owner's report, and in the next line the cause.
    chart.block.setCell(2, 2, "食欲不振");
    chart.block.setCell(2, 5, "分娩後");
    // The totals: 890 B points and 1234 drug-price points make the 2124 in cell 6, and ten times
    // that is the fee of 21,240. The tables expect thousands separators, so 12345 becomes 12,345.
    // The A fee of 12,340 has no cell here; it is ten times 1234.
    const QStringList data3 = {"Data", "", "12345", "1234", "890", "782", "2124", "1234", "21,240"};
    for (int c = 0; c < data3.size(); ++c)
        chart.block.setCell(3, c, data3.at(c));
    chart.kotai[1] = "成";
    chart.kotai[11] = "BW";
    // One text that the form spreads over three fields: temperature 39.2, pulse 84 and respiration
    // 32.
    chart.exam(0, "7.4.3", "T=39.2 P=84 R=32", "", "", "食欲廃絶");
    // The last three parts, 1+, 2+ and 3+, are the texts expected in the picture cells 1 to 3.
    chart.block.setCell(SindansyoEpisode::sinsatuRow(0) + 8, 2, "3:1:1+:2+:3+");
    // One cell feeds two fields: the distance 3.5 and the place, expected as (北町より) without the 宅.
    // The last two figures are the B and A points.
    chart.tiryo(0, 1, {"往診", "3.5km：北町宅より", "", "", "", "60", "54"});
    // Expected with the category shortened to 静注 and the content joined as カルシウム剤:500ml. The
    // quantity 1 leaves no trace in the text, while the 2 of the next row gives ビタミン剤×2.
    chart.tiryo(0, 2, {"静脈内注射", "カルシウム剤", "500ml", "1", "320", "60", "36"});
    chart.tiryo(0, 3, {"筋肉内注射", "ビタミン剤", "", "2", "150", "20", "10"});
    // Dates of the second to seventh examination. Page 1 has six boxes, so the one on the 14th
    // goes to box 0 of page 2.
    const QStringList days = {"4", "6", "8", "10", "13", "14"};
    for (int j = 1; j <= 6; ++j)
        chart.exam(j, "7.4." + days.at(j - 1));
    // An ordinary treatment ahead of the document fee on the same day. Its 30 B points are what
    // turn the fee's 100 into the 130 expected on the new form.
    chart.tiryo(6, 1, {"処置", "包帯法", "", "", "", "30", "24"});
    chart.tiryo(6, 2, {"文書", "診断書", "", "", "", "100", "5"});
    return chart;
}

// The visit boxes' corners, from the form's origin.
const double BoxX[] = {0, 0, 0, 0, 131, 131};
const double BoxY[] = {60, 89, 118.5, 147.5, 60, 89};

// Items of the box corner (bx, by) given from the corner, in millimetres from the paper's corner.
struct BoxPlaces
{
    // The caller's list, not a copy, so it has to outlive this helper.
    QList<Place>& list;
    int page;
    // Already measured from the paper's corner; callers add the form's origin before they build
    // the helper.
    double bx;
    double by;
    // The temperature, 14.5 and 3.2 from the corner of box 0 at 16.5, 81, ends up at 31, 84.2.
    void add(const QString& field, const QString& text, double size, PrintAlign align, double dx, double dy)
    {
        list.append({field, page, text, size, align, bx + dx, by + dy});
    }
};

// The places both forms and blank paper give the visit boxes (their month and day, box 0's
// contents, the second page's first box); houseY the house call's line from the box's corner.
void boxPlaces(QList<Place>& list, double houseY, bool distance)
{
    // Days of the first six examinations, in box order. They repeat the dates of the chart, and
    // the seventh is left to page 2.
    const QStringList days = {"3", "4", "6", "8", "10", "13"};
    for (int k = 0; k < 6; ++k) {
        BoxPlaces box{list, 1, KyuX0 + BoxX[k], KyuY0 + BoxY[k]};
        box.add(QStringLiteral("visit month, box %1").arg(k), "4", 10.5, PrintAlign::Left, 2.5, 9.5);
        box.add(QStringLiteral("visit day, box %1").arg(k), days.at(k), 10.5, PrintAlign::Left, 3.5, 18);
    }
    // Box 0 alone is checked in full, as it holds the first examination with its house call,
    // pictures and treatments.
    BoxPlaces b{list, 1, KyuX0, KyuY0 + 60};
    b.add("temperature", "39.2", 10, PrintAlign::Left, 14.5, 3.2);
    b.add("pulse", "84", 10, PrintAlign::Left, 25, 3.2);
    b.add("respiration", "32", 10, PrintAlign::Left, 37, 3.2);
    // The three cells are aligned in three ways, so each x means a different point of its text.
    b.add("picture cell 1", "1+", 9, PrintAlign::DigitBox, 23, 13.5);
    b.add("picture cell 2", "2+", 9, PrintAlign::Left, 11, 25.5);
    b.add("picture cell 3", "3+", 9, PrintAlign::Right, 42, 25.5);
    b.add("course text", "食欲廃絶", 9.7, PrintAlign::Left, 10, 8);
    // Left out for the old form, whose table passes false; the new form and blank paper expect it.
    if (distance)
        b.add("house-call distance", "3.5", 9, PrintAlign::Right, 75, houseY);
    b.add("house-call place", "(北町より)", 7.8, PrintAlign::Right, 85, 5.5);
    b.add("house-call B points", "60", 9, PrintAlign::Right, 108, houseY);
    b.add("house-call A points", "54", 9, PrintAlign::Right, 122, houseY);
    b.add("treatment row 1, category", "静注", 8.5, PrintAlign::Left, 47, 9);
    b.add("treatment row 1, drug price", "320", 9.5, PrintAlign::Right, 95, 9);
    b.add("treatment row 1, B points", "60", 9.5, PrintAlign::Right, 110, 9);
    b.add("treatment row 1, A points", "36", 9.5, PrintAlign::Right, 123.5, 9);
    b.add("treatment row 1, content", "カルシウム剤:500ml", 8, PrintAlign::Left, 56, 9);
    b.add("treatment row 2, category", "筋注", 8.5, PrintAlign::Left, 47, 13);
    b.add("treatment row 2, drug price", "150", 9.5, PrintAlign::Right, 95, 13);
    b.add("treatment row 2, B points", "20", 9.5, PrintAlign::Right, 110, 13);
    b.add("treatment row 2, A points", "10", 9.5, PrintAlign::Right, 123.5, 13);
    b.add("treatment row 2, content", "ビタミン剤×2", 8.5, PrintAlign::Left, 56, 13);
    // The same corner as box 0 of page 1, but on page 2. The category and the points of the
    // treatment share one field name, so both stand or fall with a single listed departure.
    BoxPlaces fee{list, 2, KyuX0, KyuY0 + 60};
    fee.add("visit month, page 2 box 0", "4", 10.5, PrintAlign::Left, 2.5, 9.5);
    fee.add("first treatment row in the box of the document fee", "処置", 8.5, PrintAlign::Left, 47, 9);
    fee.add("first treatment row in the box of the document fee", "30", 9.5, PrintAlign::Right, 110, 9);
}

// The four dates of both disease rows (the year from its x, the month and day ending at theirs),
// each date's column o further: onset 0, first exam 31, last exam 64, outcome 96.
void diseaseDates(QList<Place>& p, double year, double month, double day, double row1, double row2)
{
    // With a year at 84.5 the four years stand at 84.5, 115.5, 148.5 and 180.5; month and day move
    // by the same amounts.
    const struct { const char* what; const char* date1; const char* date2; double o; } dates[] = {
        {"onset", "7.4.2", "7.4.5", 0}, {"first exam", "7.4.3", "7.4.6", 31}, {"last exam", "7.4.20", "7.4.28", 64},
        {"outcome", "7.4.25", "7.5.1", 96}};
    for (const auto& d : dates) {
        for (int n : {1, 2}) {
            // Turns 7.4.20 into the year 7, the month 4 and the day 20, each a separate item with
            // its own place.
            const QStringList parts = QString(n == 1 ? d.date1 : d.date2).split('.');
            // The trailing space belongs to the name: "disease 1 onset " plus "year" gives the
            // field as the table of departures has to spell it.
            const QString field = QStringLiteral("disease %1 %2 ").arg(n).arg(d.what);
            const double y = n == 1 ? row1 : row2;
            p.append({field + "year", 1, parts.at(0), 10, PrintAlign::Left, year + d.o, y});
            p.append({field + "month", 1, parts.at(1), 10, PrintAlign::Right, month + d.o, y});
            p.append({field + "day", 1, parts.at(2), 10, PrintAlign::Right, day + d.o, y});
        }
    }
}

// The old form (its Parts give offsets from the form's origin).
QList<Place> kyuPlaces()
{
    QList<Place> p;
    // Adds the form's origin, so the figures below are offsets from it and not places on the
    // paper.
    const auto at = [&p](const QString& field, int page, const QString& text, double size, PrintAlign align, double dx,
                         double dy) { p.append({field, page, text, size, align, KyuX0 + dx, KyuY0 + dy}); };
    at("insured name", 1, "北牧場 第二農場", 10, PrintAlign::Right, 254, 13);
    at("insured address 1", 1, "北町", 11, PrintAlign::Right, 178, 13);
    at("insured address 2", 1, "大字北", 11, PrintAlign::Right, 197, 13);
    at("insured address 3", 1, "1-1", 11, PrintAlign::Left, 203, 13);
    at("farmer code", 1, "00010001", 13, PrintAlign::Left, 76, 13);
    at("area number", 1, "12", 13, PrintAlign::Left, 16, 13);
    at("association number", 1, "345", 13, PrintAlign::Left, 47, 13);
    // The text comes from the site row, like the names, addresses and numbers above.
    at("veterinarian", 1, "田中 一郎", 12, PrintAlign::Left, 166, 144);
    at("clinic", 1, "北町1-1 北診療所", 10, PrintAlign::Right, 190, 140.5);
    at("individual number", 1, "1012345678", 10, PrintAlign::Left, 117, 13);
    at("ear tag", 1, "1234", 9.5, PrintAlign::Left, 136, 20);
    at("animal name", 1, "はなこ", 9.5, PrintAlign::Left, 136, 23.5);
    at("birth year", 1, "H30", 10, PrintAlign::Right, 107, 21.5);
    at("birth month", 1, "3", 10, PrintAlign::Right, 114.5, 21.5);
    at("birth day", 1, "15", 10, PrintAlign::Right, 121, 21.5);
    at("cover year", 1, "R6", 10, PrintAlign::Right, 118, 4);
    at("cover month", 1, "4", 10, PrintAlign::Right, 125.5, 4);
    at("cover day", 1, "1", 10, PrintAlign::Right, 133, 4);
    at("page number", 1, "No-1/2", 13, PrintAlign::Left, 243, -5);
    at("page number", 2, "No-2/2", 13, PrintAlign::Left, 243, -5);
    at("disease 1", 1, "第四胃変位", 9, PrintAlign::Left, 11.5, 30);
    at("disease 2", 1, "肺炎", 9, PrintAlign::Left, 11.5, 38);
    at("owner's report", 1, "食欲不振", 9, PrintAlign::Left, 50, 47.5);
    at("cause", 1, "分娩後", 9, PrintAlign::Left, 148, 47.5);
    at("last calving year", 1, "5", 11, PrintAlign::Left, 226, 30);
    at("last calving month", 1, "11", 11, PrintAlign::Left, 238, 30);
    at("last calving day", 1, "17", 11, PrintAlign::Left, 248, 30);
    // The chart's 8-1-3 is expected as three items padded to two digits, 08, 01 and 03; the 10 in
    // the second code is already wide enough.
    at("disease 1 code 1", 1, "08", 12, PrintAlign::Left, 9, 46);
    at("disease 1 code 2", 1, "01", 12, PrintAlign::Left, 20, 46);
    at("disease 1 code 3", 1, "03", 12, PrintAlign::Left, 31, 46);
    at("disease 2 code 1", 1, "01", 12, PrintAlign::Left, 9, 50);
    at("disease 2 code 2", 1, "02", 12, PrintAlign::Left, 20, 50);
    at("disease 2 code 3", 1, "10", 12, PrintAlign::Left, 31, 50);
    at("exam count 1", 1, "3", 13, PrintAlign::Left, 47, 30);
    at("exam count 2", 1, "2", 13, PrintAlign::Left, 47, 39);
    // Takes places on the paper, unlike the helper above, so the origin is added by hand. Without
    // it the dates would be expected 16.5 mm too far left and 21 mm too high.
    diseaseDates(p, KyuX0 + 68, KyuX0 + 78.5, KyuX0 + 85.5, KyuY0 + 30, KyuY0 + 39);
    at("certificate year", 2, "7", 11, PrintAlign::Left, 150, 129.5);
    at("certificate month", 2, "5", 11, PrintAlign::Right, 164, 129.5);
    at("certificate day", 2, "20", 11, PrintAlign::Right, 176, 129.5);
    // The sums belong to page 2, the last page, and are right-aligned, so x is where the last
    // digit ends.
    at("drug-price total", 2, "12,345", 10.5, PrintAlign::Right, 222, 132);
    at("B points total", 2, "890", 10.5, PrintAlign::Right, 241, 122);
    at("A points total", 2, "782", 10.5, PrintAlign::Right, 255, 122);
    at("drug-price points, B", 2, "1,234", 10.5, PrintAlign::Right, 240, 132);
    at("drug-price points, A", 2, "1,234", 10.5, PrintAlign::Right, 254, 132);
    at("B total", 2, "2,124", 10.5, PrintAlign::Right, 234, 140);
    at("A total", 2, "1,234", 10.5, PrintAlign::Right, 253, 140);
    at("B fee", 2, "21,240", 10.5, PrintAlign::Right, 234, 146.5);
    at("A fee", 2, "12,340", 10.5, PrintAlign::Right, 253, 146.5);
    // The plain fee of 100, where the new form expects the 30 points of the treatment added to it.
    at("document fee B", 2, "100", 9.5, PrintAlign::Right, 110.5, 66);
    at("document fee A", 2, "5", 9.5, PrintAlign::Right, 123.5, 66);
    // The house call's line lies 3 mm below the box's corner, and no distance is expected.
    boxPlaces(p, 3, false);
    return p;
}

QList<Mark> kyuMarks()
{
    QList<Mark> m;
    // Adds the origin as in the text table, and leaves the radius as it is.
    const auto at = [&m](const QString& field, int page, double dx, double dy, double r) {
        m.append({field, page, KyuX0 + dx, KyuY0 + dy, r});
    };
    at("sex", 1, 75.5, 21.5, 2);
    at("species", 1, 26, 21.5, 2);
    // Expected on both pages, hence two entries under one name.
    at("outcome", 1, 216, 21.5, 2);
    at("outcome", 2, 216, 21.5, 2);
    at("insurance type", 1, 19, 4.5, 2);
    at("designation", 1, 47.5, 4.5, 2);
    at("coat colour", 1, 182.2, 21.5, 2);
    at("outcome group", 1, 105, -6, 5);
    at("document fee mark", 2, 51, 66, 2);
    // Radius 0, so this is a picture given by its top-left corner; the 69.5 puts it 9.5 mm below
    // the top of box 0.
    at("left picture", 1, 9, 69.5, 0);
    at("right picture", 1, 28, 69.5, 0);
    return m;
}

// The new form and blank paper (their Parts give places from the paper's corner).
QList<Place> newPlaces(bool blank)
{
    QList<Place> p;
    // Adds nothing, unlike its namesake for the old form: these figures are already places on the
    // paper.
    const auto at = [&p](const QString& field, int page, const QString& text, double size, PrintAlign align, double x,
                         double y) { p.append({field, page, text, size, align, x, y}); };
    at("owner's name", 1, "北牧場 第二農場", 10, PrintAlign::Right, 270.5, 34);
    at("owner's address 1", 1, "北町", 11, PrintAlign::Right, 194.5, 34);
    at("owner's address 2", 1, "大字北", 11, PrintAlign::Right, 213.5, 34);
    at("owner's address 3", 1, "1-1", 11, PrintAlign::Left, 219.5, 34);
    at("farmer code", 1, "00010001", 13, PrintAlign::Left, 92.5, 34);
    at("area number", 1, "12", 13, PrintAlign::Left, 32.5, 34);
    at("association number", 1, "345", 13, PrintAlign::Left, 63.5, 34);
    at("veterinarian", 1, "田中 一郎", 12, PrintAlign::Left, 182.5, 165);
    at("address line", 1, "北町1-1 北診療所", 10, PrintAlign::Right, 206.5, 161.5);
    // Blank paper has the ear tag and the name near the top left, in a slightly smaller size, and
    // its table has no individual number.
    if (blank) {
        at("ear tag", 1, "1234", 9.5, PrintAlign::Left, 45.5, 15);
        at("animal name", 1, "はなこ", 9.5, PrintAlign::Left, 46.5, 18.5);
    } else {
        at("individual number", 1, "1012345678", 10, PrintAlign::Left, 133.5, 34);
        at("ear tag", 1, "1234", 10, PrintAlign::Left, 158.5, 41);
        at("animal name", 1, "はなこ", 10, PrintAlign::Left, 159.5, 44.5);
    }
    // The right end of the year, from which month and day follow at fixed distances: 122, 130 and
    // 137.5 on the new form, 165, 173 and 180.5 on blank paper.
    const double birth = blank ? 165 : 122;
    at("birth year", 1, "H30", 9.5, PrintAlign::Right, birth, 42.5);
    at("birth month", 1, "3", 9.5, PrintAlign::Right, birth + 8, 42.5);
    at("birth day", 1, "15", 9.5, PrintAlign::Right, birth + (blank ? 15.5 : 15.5), 42.5);
    at("cover year", 1, "R6", 9.5, PrintAlign::Right, 134.5, 25);
    at("cover month", 1, "4", 9.5, PrintAlign::Right, 142, 25);
    at("cover day", 1, "1", 9.5, PrintAlign::Right, 149.5, 25);
    at("page number", 1, "No-1/2", 13, PrintAlign::Left, 259.5, 16);
    at("page number", 2, "No-2/2", 13, PrintAlign::Left, 259.5, 16);
    at("exam count 1", 1, "3", 13, PrintAlign::Left, 63.5, 51);
    at("exam count 2", 1, "2", 13, PrintAlign::Left, 63.5, 60);
    at("disease 1 code 1", 1, "08", 12, PrintAlign::Left, 25.5, 67);
    at("disease 1 code 2", 1, "01", 12, PrintAlign::Left, 36.5, 67);
    at("disease 1 code 3", 1, "03", 12, PrintAlign::Left, 47.5, 67);
    at("disease 2 code 1", 1, "01", 12, PrintAlign::Left, 25.5, 71);
    at("disease 2 code 2", 1, "02", 12, PrintAlign::Left, 36.5, 71);
    at("disease 2 code 3", 1, "10", 12, PrintAlign::Left, 47.5, 71);
    // The columns are the old form's with the origin added, 68 + 16.5 = 84.5 for the year. Blank
    // paper differs in the height of the rows alone.
    diseaseDates(p, 84.5, 95, 102, blank ? 51.25 : 51, blank ? 60.5 : 60);
    at("last calving year", 1, "5", 11, PrintAlign::Left, 242.5, 51);
    at("last calving month", 1, "11", 11, PrintAlign::Left, 254.5, 51);
    at("last calving day", 1, "17", 11, PrintAlign::Left, 264.5, 51);
    at("owner's report", 1, "食欲不振", 9, PrintAlign::Left, 66.5, blank ? 69 : 68.5);
    at("cause", 1, "分娩後", 9, PrintAlign::Left, 164.5, blank ? 69 : 68.5);
    at("disease 1", 1, "第四胃変位", 9, PrintAlign::Left, blank ? 27.5 : 28, blank ? 51.5 : 51);
    at("disease 2", 1, "肺炎", 9, PrintAlign::Left, blank ? 27.5 : 28, blank ? 60.5 : 59);
    at("certificate year", 2, "7", 11, PrintAlign::Left, 166.5, 150.5);
    at("certificate month", 2, "5", 11, PrintAlign::Right, 180.5, 150.5);
    at("certificate day", 2, "20", 11, PrintAlign::Right, 192.5, 150.5);
    at("drug-price total", 2, "12,345", 10.5, PrintAlign::Right, 238.5, 153);
    at("B points total", 2, "890", 10.5, PrintAlign::Right, blank ? 257 : 257.5, 143);
    at("A points total", 2, "782", 10.5, PrintAlign::Right, blank ? 271 : 271.5, 143);
    at("drug-price points, B", 2, "1,234", 10.5, PrintAlign::Right, 256.5, 153);
    at("drug-price points, A", 2, "1,234", 10.5, PrintAlign::Right, 270.5, 153);
    at("B total", 2, "2,124", 10.5, PrintAlign::Right, 250.5, 161);
    at("A total", 2, "1,234", 10.5, PrintAlign::Right, 269.5, 161);
    at("B fee", 2, "21,240", 10.5, PrintAlign::Right, 250.5, 167.5);
    at("A fee", 2, "12,340", 10.5, PrintAlign::Right, 269.5, 167.5);
    // On the new form the fee of 100 and the 30 B points of the treatment above it are expected as
    // one figure, 130. The A points stay at 5, without the treatment's 24.
    at("document fee B", 2, blank ? "100" : "130", 9.5, PrintAlign::Right, 127, blank ? 86 : 87);
    at("document fee A", 2, "5", 9.5, PrintAlign::Right, 140, blank ? 86 : 87);
    // Expected on blank paper alone; neither form's table has it.
    if (blank)
        at("seal", 2, "印", 8.8, PrintAlign::Left, 208.5, 167);
    // Both variants expect the distance. The house call's line is 1 mm higher on blank paper.
    boxPlaces(p, blank ? 2 : 3, true);
    return p;
}

QList<Mark> newMarks(bool blank)
{
    // The decimals in the conditional values keep them double: the braces would reject a
    // conversion from a non-constant int. The pictures reuse the old form's origin, which puts the
    // left one at 25.5, 90.5 in both variants.
    QList<Mark> m = {
        {"sex", 1, blank ? 135.0 : 92.0, 42.5, 2},
        {"species", 1, blank ? 41.5 : 36.5, blank ? 43.0 : 42.5, 2},
        {"outcome", 1, blank ? 232.0 : 231.0, 42.5, 2},
        {"outcome", 2, blank ? 232.0 : 231.0, 42.5, 2},
        {"insurance type", 1, 35.5, 25.5, 2},
        {"designation", 1, 64, 25.5, 2},
        {"coat colour", 1, 196.7, 42.5, 2},
        {"accident kind", 1, 121.5, 15, 5},
        {"document fee mark", 2, 67.5, blank ? 86.0 : 87.0, 2},
        {"left picture", 1, KyuX0 + 9, KyuY0 + 69.5, 0},
        {"right picture", 1, KyuX0 + 28, KyuY0 + 69.5, 0},
    };
    return m;
}

// The names are keys into the table of departures, so rewording one here without the document
// makes its listed rows go unrecognised. A layout that is neither Kyu nor New counts as blank
// paper.
QString layoutName(Layout layout)
{
    return layout == Layout::Kyu ? QStringLiteral("old form") : layout == Layout::New ? QStringLiteral("new form")
                                                                                      : QStringLiteral("blank paper");
}

// One matching item is enough, and others with the same text are passed over. That matters for
// short texts such as "4", which the tables expect in many places.
bool atPlace(const RecordingPrintDevice& device, const Place& p)
{
    for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
        if (op.page != p.page || op.text != p.text || op.fontSize > p.size + 0.01)
            continue;
        // The point depends on the alignment, so the expected alignment decides which end of the
        // recorded text is measured.
        const QPointF at = itemPointMm(op, p.align);
        if (std::abs(at.x() - p.x) <= 0.1 && std::abs(at.y() - p.y) <= 0.1)
            return true;
    }
    return false;
}

// Circles must match in radius too, within 0.01 mm; the recorded radius is divided by 56.7 to get
// millimetres, so 113.4 counts as 2. For pictures the position alone decides.
bool markAtPlace(const RecordingPrintDevice& device, const Mark& m)
{
    const auto kind = m.r > 0 ? RecordingPrintDevice::Kind::Circle : RecordingPrintDevice::Kind::Picture;
    for (const auto& op : device.ofKind(kind)) {
        if (op.page == m.page && std::abs(op.xMm() - m.x) <= 0.1 && std::abs(op.yMm() - m.y) <= 0.1
            && (m.r == 0 || std::abs(op.radius / 56.7 - m.r) <= 0.01))
            return true;
    }
    return false;
}

} // namespace

class SindansyoIbarakiPlaceTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // The working copy of the sample, which also receives the settings written below.
    QString root;

private slots:
    void initTestCase() { root = TestFixture::copySample(dir.path()); }
    // Runs before each layout, so all three start from the same globals and the same settings
    // file.
    void init()
    {
        TestFixture::resetGlobals();
        DataPath::setRoot(root);
        TestFixture::writeCp932(root + "/set/DocBunrui.ini", {"指定"});
    }

    // The row labels match the names from layoutName, so a failing row can be found in the
    // document directly.
    void everyFieldAtItsPlace_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::newRow("old form") << Layout::Kyu;
        QTest::newRow("new form") << Layout::New;
        QTest::newRow("blank paper") << Layout::Hakusi;
    }
    void everyFieldAtItsPlace()
    {
        QFETCH(Layout, layout);
        SindansyoPrintContext c = sampleContext(Ken::Ibaraki);
        // Replaces the sample's site, since the expected names, addresses and numbers come from
        // this row.
        c.Site = SiteProfile::parseRow(PlaceFarm2A);
        const SindansyoChart chart = placeChart();
        // The first exam date is read back from the chart, so the job entry and the chart's first
        // disease name the same episode, 7.4.3.
        const RecordingPrintDevice device =
            chart.print(root, QStringLiteral("H7_00010001_1234_0.sxd"), chart.block.cell(0, 5),
                        [&c, layout](RecordingPrintDevice& d, const PrintJobEntry& entry) {
                            return SindansyoIbarakiProc::print(d, c, entry, {}, layout);
                        });
        // Seven examinations at six boxes a page need two pages. A different count would make the
        // page numbers in the tables meaningless.
        QCOMPARE(device.ofKind(RecordingPrintDevice::Kind::NewPage).size(), 2);
        const QList<QPair<QString, QString>> listed = departureTableRows(QStringLiteral("茨城県"));
        // A missing document must not pass for one without departures.
        QVERIFY(QFile::exists(TestFixture::sourceDir() + "/doc/printing.md"));
        const QString name = layoutName(layout);
        const QList<Place> places = layout == Layout::Kyu ? kyuPlaces() : newPlaces(layout == Layout::Hakusi);
        const QList<Mark> marks = layout == Layout::Kyu ? kyuMarks() : newMarks(layout == Layout::Hakusi);
        QStringList wrong;
        // Two of the four cases are errors: out of place without being listed, and in place
        // although listed. The second keeps the document from holding departures that no longer
        // exist.
        const auto judge = [&](const QString& field, bool placed, const QString& where) {
            const bool declared = listed.contains({name, field});
            if (!placed && !declared)
                wrong.append(field + ": " + where);
            if (placed && declared)
                wrong.append(field + ": at its place, but listed in doc/printing.md");
        };
        for (const Place& p : places) {
            // Has to hold for listed departures as well: they may print elsewhere, but not be
            // absent from the page. A missing text ends the test at once, while a wrong place is
            // collected.
            const bool printed = countText(device, p.text, p.page) > 0;
            QVERIFY2(printed, qPrintable(p.field + " not printed: " + p.text));
            judge(p.field, atPlace(device, p), itemsOf(device, p.text, p.align));
        }
        // Marks have no text to count, so they go straight to the judgement.
        for (const Mark& m : marks)
            judge(m.field, markAtPlace(device, m), QStringLiteral("no mark at %1, %2").arg(m.x).arg(m.y));
        // Reports all misplaced fields together, one per line, instead of stopping at the first.
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
        // Every departure the page lists for the layout is one of its fields (rows of other
        // layouts, or of what only some values do, name the layout otherwise).
        for (const QPair<QString, QString>& row : listed) {
            if (row.first != name)
                continue;
            const QString field = row.second;
            // Searches texts and marks alike, as both are judged by field name. A misspelt row
            // would otherwise sit in the document without ever excusing anything.
            const bool known = std::any_of(places.begin(), places.end(), [&](const Place& p) { return p.field == field; })
                               || std::any_of(marks.begin(), marks.end(), [&](const Mark& m) { return m.field == field; });
            QVERIFY2(known, qPrintable("doc/printing.md lists an unknown field: " + field));
        }
    }
};

// The generated .moc is included after the class, as Q_OBJECT in a .cpp requires.
NOLVARI_TEST(SindansyoIbarakiPlaceTest)
#include "SindansyoIbarakiPlaceTest.moc"
