/*
 * Draws a ruled and captioned certificate form from constant tables held in form millimetres, so
 * moving a rule or caption means editing a table entry and not the drawing code. The drawing
 * method takes the rule and label lists as one form and reads the calibration from the device. It
 * puts down the form, then the labels one at a time with a circle straight after two of them, and
 * last the page number. Coordinates become paper positions only when the origin is added at
 * drawing time. The stated departure from the association's form is kept as text beside the tables
 * and has to be changed by hand with them.
 */
#include "core/print/mie_saga_okinawa/SindansyoWakuOkinawaProc.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/ChoiceMark.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintRow.h"
#include "core/print/common/PrintPageModel.h"

namespace {

// The page of the certificate the form is drawn for, of its pages.
struct OkinawaPageNumber
{
    // Zero-based index; the printed number is one higher.
    int page = 0;
    // Total count, not the last index. With 1 or less no number is printed after "No. ".
    int pages = 0;
};

// The ruled lines in drawing order, in millimetres from the form's origin: the outline (width
// 8), the three main dividers (3), then the inner rules, some dotted (1).
const QList<DrawnForm::Line> Rules = {
        {0, 0, 116, 0, 8},
        {69, 0, 69, -17, 8},
        {69, -17, 251, -17, 8},
        {251, -17, 251, 172, 8},
        {251, 172, 37, 172, 8},
        {37, 172, 37, 160, 8},
        {116, 160, 0, 160, 8},
        {0, 160, 0, 0, 8},
        {223, -12, 251, -12, 3},
        {116, -17, 116, 172, 3},
        {125, -17, 125, 150, 3},
        {162, -17, 162, 150, 1, true},
        {210, -17, 210, 159, 1},
        {223, -17, 223, 166, 1},
        {237, -12, 237, 166, 1, true},
        {116, -8, 251, -8, 1},
        {116, 24, 251, 24, 1},
        {116, 56, 251, 56, 1},
        {116, 87, 251, 87, 1},
        {116, 118, 251, 118, 1},
        {116, 150, 251, 150, 1},
        {116, 161, 190, 161, 1},
        {190, 159, 251, 159, 1},
        {190, 166, 251, 166, 1},
        {148, 161, 148, 172, 1},
        {204, 166, 204, 172, 1},
        {220, 166, 220, 172, 1},
        {234, 166, 234, 172, 1, true},
        {95, -17, 95, 0, 1},
        {69, -11, 116, -11, 1},
        {69, -6, 116, -6, 1},
        {0, 10, 116, 10, 1},
        {0, 21, 116, 21, 1},
        {0, 33, 116, 33, 1},
        {0, 41, 116, 41, 1},
        {0, 49, 116, 49, 1},
        {0, 70, 116, 70, 1},
        {0, 87, 116, 87, 1},
        {0, 114, 116, 114, 1},
        {190, 150, 190, 172, 1},
        {10, 0, 10, 10, 1},
        {21, 0, 21, 10, 1},
        {35, 0, 35, 10, 1},
        {75, 0, 75, 10, 1},
        {82, 0, 82, 10, 1},
        {14, 10, 14, 21, 1},
        {24, 10, 24, 21, 1},
        // The association number's cell begins at 33 (OkinawaKumiaiDeparture).
        {33, 10, 33, 21, 1},
        {51, 10, 51, 21, 1},
        {67, 10, 67, 21, 1},
        {84, 10, 84, 21, 1},
        {99, 10, 99, 21, 1},
        {24, 21, 24, 33, 1},
        {6, 33, 6, 41, 1},
        {29, 33, 29, 41, 1},
        {44, 33, 44, 41, 1},
        {63, 33, 63, 41, 1},
        {89, 33, 89, 41, 1},
        {11, 41, 11, 49, 1},
        {55, 41, 55, 49, 1},
        {75, 41, 75, 49, 1},
        {11, 49, 11, 70, 1},
        {58, 49, 58, 70, 1},
        {69, 49, 69, 70, 1},
        {79, 49, 79, 70, 1},
        {90, 49, 90, 70, 1},
        {11, 60, 58, 60, 1, true},
        {69, 60, 79, 60, 1, true},
        {7, 70, 7, 87, 1},
        {29, 70, 29, 87, 1},
        {37, 70, 37, 87, 1},
        {58, 70, 58, 87, 1},
        {66, 70, 66, 87, 1},
        {87, 70, 87, 87, 1},
        {95, 70, 95, 87, 1},
        {7, 78.5f, 29, 78.5f, 1, true},
        {37, 78.5f, 58, 78.5f, 1, true},
        {66, 78.5f, 87, 78.5f, 1, true},
        {95, 78.5f, 116, 78.5f, 1, true},
        {11, 87, 11, 114, 1},
        {69, 87, 69, 114, 1},
        {56, 160, 56, 172, 1},
        {61, 160, 61, 172, 1},
        {76, 160, 76, 172, 1},
        {81, 160, 81, 172, 1},
        {96, 160, 96, 172, 1},
        {101, 160, 101, 172, 1},
        {164, -2, 181, -2, 1},
        {164, 29, 177, 29, 1},
        {164, 61, 177, 61, 1},
        {164, 92, 177, 92, 1},
        {164, 123, 177, 123, 1},
};

// The association number's cell begins at 33, not at the association's 40, and its caption
// stands on two lines, so that an eight-digit number fits the cell.
const PrintDeparture OkinawaKumiaiDeparture = {
    QStringLiteral("沖縄県"), "the caption \"組合番号\" and the rule left of the association number (the form itself)",
    "\"組合番号\" at 47.5, 39.5; the rule at x 61",
    "\"組合\" and \"番号\" on two lines at 46.2, 37.4 and 41.6; the rule at x 54",
    "an eight-digit association number does not fit the form's cell (61 to 72) even in 6 pt type"};

// A "・" label prints its dot this far right of its point (MojiPrintProc starts the glyph a
// twelfth of the size left of the point, and the dot is the middle of the glyph).
constexpr float DotShift = 0.05f;

// The printed labels in order: text, point from the form's origin, size, and the font where it is
// not Mincho. The words of the dates and of the T.P.R. line stand apart at fixed places, so that
// each value has its blank.
const QList<DrawnForm::Label> Labels = {
        {"病 傷 事 故 診 断 書", 12, -8, 14, MojiFont::Gothic},
        {"※番   号", 70, -14, 8.2f},
        {"※受付年月日", 70, -8.5f, 8.2f},
        // Smaller than the labels above it: in their size it reaches its cell's right rule at 95.
        {"※共済責任開始月日", 70, -3, 7.8f},
        {"共 済", 2.5f, 3, 9.3f},
        {"関 係", 2.5f, 7.2f, 9.3f},
        {"包・個", 12, 5, 9.3f},
        {"組合員", 25, 3, 9.3f},
        {"住　所", 25, 7.2f, 9.3f},
        {"氏名", 76, 5, 9.3f},
        {"地域番号", 1.5f, 15.5f, 9.3f},
        {"組合", 25.2f, 13.4f, 9.3f},
        {"番号", 25.2f, 17.6f, 9.3f},
        {"農家番号", 53.5f, 15.5f, 9.3f},
        {"個体番号", 86, 15.5f, 9.3f},
        {"共済目的の種類", 1.5f, 27, 9.3f},
        {"成乳牛・肥育牛・他肉牛", 27, 24, 9.3f},
        {"特定肉用牛等（　　　　　）・種豚", 27, 30, 9.3f},
        {"性", 2.5f, 37, 9.3f},
        {"雌   雄   去", 10, 37, 9.3f},
        {"生年月日", 30.5f, 37, 9.3f},
        {"・", 50 - DotShift, 37, 9.3f},
        {"・", 56.5f - DotShift, 37, 9.3f},
        {"事故除外の種類", 64.5f, 37, 9.3f},
        {"名 号", 2.5f, 45, 9.3f},
        {"毛色特徴", 58, 45, 9.3f},
        {"病", 4.5f, 55, 9.3f},
        {"傷", 4.5f, 60, 9.3f},
        {"名", 4.5f, 65, 9.3f},
        {"(1)", 13, 52, 9.3f},
        {"(2)", 13, 62, 9.3f},
        {"診", 62, 54, 9.3f},
        {"療", 62, 58, 9.3f},
        {"回", 62, 62, 9.3f},
        {"数", 62, 66, 9.3f},
        {"回", 75.5f, 52, 9.3f},
        {"回", 75.5f, 62, 9.3f},
        {"転 帰", 81.5f, 60, 9.3f},
        {"治    ・    死", 95, 56, 9.3f},
        {"法 ・ 廃 ・ 中", 95, 64.5f, 9.3f},
        {"発", 1.5f, 73, 9.3f},
        {"病", 1.5f, 84, 9.3f},
        {"年", 4.5f, 73, 9.3f},
        {"月", 4.5f, 78, 9.3f},
        {"日", 4.5f, 84, 9.3f},
        {"初", 30, 73, 9.3f},
        {"診", 30, 84, 9.3f},
        {"年", 33, 73, 9.3f},
        {"月", 33, 78, 9.3f},
        {"日", 33, 84, 9.3f},
        {"終", 59.5f, 73, 9.3f},
        {"診", 59.5f, 84, 9.3f},
        {"年", 62.5f, 73, 9.3f},
        {"月", 62.5f, 78, 9.3f},
        {"日", 62.5f, 84, 9.3f},
        {"転", 88.5f, 73, 9.3f},
        {"帰", 88.5f, 84, 9.3f},
        {"年", 91.5f, 73, 9.3f},
        {"月", 91.5f, 78, 9.3f},
        {"日", 91.5f, 84, 9.3f},
        {"(1)", 8.5f, 73, 9.3f},
        {"(2)", 8.5f, 82, 9.3f},
        {"・", 17 - DotShift, 74.5f, 9.3f},
        {"・", 23 - DotShift, 74.5f, 9.3f},
        {"・", 17 - DotShift, 83, 9.3f},
        {"・", 23 - DotShift, 83, 9.3f},
        {"・", 44 - DotShift, 74.5f, 9.3f},
        {"・", 51 - DotShift, 74.5f, 9.3f},
        {"・", 44 - DotShift, 83, 9.3f},
        {"・", 51 - DotShift, 83, 9.3f},
        {"・", 73.5f - DotShift, 74.5f, 9.3f},
        {"・", 80.5f - DotShift, 74.5f, 9.3f},
        {"・", 73.5f - DotShift, 83, 9.3f},
        {"・", 80.5f - DotShift, 83, 9.3f},
        {"・", 102.5f - DotShift, 74.5f, 9.3f},
        {"・", 109.5f - DotShift, 74.5f, 9.3f},
        {"・", 102.5f - DotShift, 83, 9.3f},
        {"・", 109.5f - DotShift, 83, 9.3f},
        {"稟", 3, 92.5f, 9.3f},
        {"告", 3, 109, 9.3f},
        {"発", 6.8f, 92.5f, 9.3f},
        {"病", 6.8f, 96.6f, 9.3f},
        {"の", 6.8f, 100.7f, 9.3f},
        {"原", 6.8f, 104.8f, 9.3f},
        {"因", 6.8f, 109, 9.3f},
        {"最終分娩年月日", 74, 90, 9.3f},
        {"（", 74, 94.4f, 9.3f},
        {"年", 82, 94.4f, 9.3f},
        {"月", 90.5f, 94.4f, 9.3f},
        {"日", 98.5f, 94.4f, 9.3f},
        {"）", 102, 94.4f, 9.3f},
        {"現　　在　　乳　　量", 74, 98.7f, 9.3f},
        {" （　　　　　　　 kg/日）", 74, 103, 9.3f},
        {"妊　　娠　　月　　数", 74, 107.3f, 9.3f},
        {" （     　          ｶ月）", 74, 111.6f, 9.3f},
        {"上記のとおり診断する。", 3, 119, 9.3f},
        {"令和", 76, 123, 9.3f},
        {"年", 87.5f, 123, 9.3f},
        {"月", 99, 123, 9.3f},
        {"日", 109, 123, 9.3f},
        {"住所（所属）", 6, 135, 9.3f},
        {"嘱託", 25, 147, 9.3f},
        {"獣医師", 31, 152, 9.3f},
        {"指定", 25, 156, 9.3f},
        {"印", 104, 152, 7.5f},
        {"(注)※印は組合等で", 4, 164.5f, 10},
        {"記入する", 14, 168.5f, 10},
        {"※取扱者", 38.5f, 166.5f, 9},
        {"組", 57.5f, 164, 9},
        {"合", 57.5f, 168, 9},
        {"連", 78, 163, 9},
        {"合", 78, 166, 9},
        {"会", 78, 169, 9},
        {"年", 97.5f, 163, 9},
        {"月", 97.5f, 166, 9},
        {"日", 97.5f, 169, 9},
        {"　・　 ・", 105.5f, 166, 9},
        {"月", 119.5f, -14.5f, 10},
        {"日", 119.5f, -11, 10},
        {"現 症 ・ 経 過", 133, -12.5f, 10},
        {"治 　療　 内　 容", 175, -12.5f, 10},
        {"薬 価", 213.5f, -12.5f, 10},
        {"点数（除薬価）", 226, -14.5f, 10},
        {"B", 230, -10, 10},
        {"A", 244, -10, 10},
        {"T.", 127.5f, -5, 10},
        {"P.", 137.2f, -5, 10},
        {"R.", 147.3f, -5, 10},
        {"T.", 127.5f, 27, 10},
        {"P.", 137.2f, 27, 10},
        {"R.", 147.3f, 27, 10},
        {"T.", 127.5f, 59, 10},
        {"P.", 137.2f, 59, 10},
        {"R.", 147.3f, 59, 10},
        {"T.", 127.5f, 90, 10},
        {"P.", 137.2f, 90, 10},
        {"R.", 147.3f, 90, 10},
        {"T.", 127.5f, 121, 10},
        {"P.", 137.2f, 121, 10},
        {"R.", 147.3f, 121, 10},
        {"往診　　　km", 164, -5, 10},
        {"円", 218, -5, 10},
        {"点", 232, -5, 10},
        {"点", 246, -5, 10},
        {"月", 119.5f, 1, 10},
        {"日", 119.5f, 13, 10},
        {"月", 119.5f, 33, 10},
        {"日", 119.5f, 45, 10},
        {"月", 119.5f, 65, 10},
        {"日", 119.5f, 77, 10},
        {"月", 119.5f, 96, 10},
        {"日", 119.5f, 108, 10},
        {"月", 119.5f, 127, 10},
        {"日", 119.5f, 139, 10},
        {"※免責該当条項", 118, 153, 9.2f},
        {"免責額", 179, 153, 9.2f},
        {"定款条件第", 135, 158, 9.2f},
        {"条", 159, 158, 9.2f},
        {"号（", 168.5f, 158, 9.2f},
        {"円）", 184, 158, 9.2f},
        {"計", 198, 154.5f, 9.2f},
        {"※　給　付　額", 122, 166.5f, 9.2f},
        {"円", 185, 163.5f, 9.2f},
        {"点　数　合　計", 196.5f, 163, 9.2f},
        {"初診料", 193, 169, 8.7f},
        {"円", 217, 169, 8.7f},
        {"円", 248, 169, 8.7f},
        {"診療費", 223, 168, 8},
        {"（除初診料）", 222, 170.5f, 6.2f},
};

// The page number at the top right, above the treatment table.
const PrintRowTable<OkinawaPageNumber>& okinawaPageNumberRows()
{
    // Built once, at the first call, and then shared by every page: the row holds no page values
    // of its own, and its text function reads them from the OkinawaPageNumber passed at print
    // time. The point counts from the form's origin like the labels, so 230, -19.5 lands at 251,
    // 4.5 mm on the paper, 2.5 mm above the top rule (-17, or 7 mm on the paper).
    static const PrintRowTable<OkinawaPageNumber> table = {
        {.what = "page number",
         .text = [](const OkinawaPageNumber& p) { return SindansyoWakuOkinawaProc::pageNumber(p.page, p.pages); },
         .x = 230, .y = -19.5f, .size = 8.2f, .align = PrintAlign::LeftShifted},
    };
    return table;
}

// The labels after which the circles of the signature block are drawn, in the rules' width:
// {label, x, y, radius}.
const struct { const char* after; float x, y, r; } Circles[] = {{"指定", 27.5f, 156, 3}, {"印", 104.5f, 152, 1.6f}};

} // namespace

// Hands out the two tables as a value, so a caller may alter its form without touching the tables.
// The coordinates are still relative to the origin, which is the top-left corner of the left block
// and not of the whole form: the right part begins at y -17. With the origin (21, 24) the outline
// therefore runs from 21 to 272 mm across and from 7 to 196 mm down the paper. The circles and the
// page number are not part of the returned form; print adds them.
DrawnForm SindansyoWakuOkinawaProc::form()
{
    DrawnForm f;
    // The list order is the drawing order, so a new rule's place in the table decides what it is
    // drawn over. Rules and Labels are built during static initialisation, so form must not be
    // called from another file's static initialiser, which may run before them.
    f.lines = Rules;
    // The label texts also serve as keys: print finds the places for its circles by comparing
    // them.
    f.labels = Labels;
    return f;
}

// Builds the text without checking the range, so the caller must keep page from 0 to pages - 1;
// the index of the last page, 2 of 3, gives "No. 3/3".
QString SindansyoWakuOkinawaProc::pageNumber(int page, int pages)
{
    QString text = QStringLiteral("No. ");
    // A count of 0 is treated like a single page, and page is then ignored.
    if (pages > 1)
        text += QString::number(page + 1) + QLatin1Char('/') + QString::number(pages);
    return text;
}

// Draws onto the page the device is on and has no step that opens or ends one, so the caller must
// have begun the page first. The calibration is read again at each call, and page and pages affect
// nothing but the number at the top right.
void SindansyoWakuOkinawaProc::print(PrintDevice& device, int page, int pages)
{
    const PrintPageModel model = PrintPageModel::of(device);
    // Origin and calibration together, for the drawing that does not go through the text printing:
    // the form's draw call and the rings. Without the two Hosei values these would stand apart
    // from the text whenever a calibration is set.
    const FormOffset offset{OriginX, OriginY, model.PrintHosei.YokoHosei, model.PrintHosei.TateHosei};
    const DrawnForm f = form();
    // Comes before the label loop, so that the labels and rings lie over what it draws.
    f.draw(device, offset);
    // Labels go out singly and not as one list, because a ring has to follow its own label before
    // the next label is drawn.
    for (qsizetype i = 0; i < f.labels.size(); ++i) {
        // Gets the bare origin, not offset: the text printing adds the calibration to each point
        // itself, and passing it here as well would shift the labels twice.
        DrawnForm::drawLabels(device, {f.labels.at(i)}, OriginX, OriginY);
        for (const auto& c : Circles) {
            // The whole text must match, so "印" gets its ring while "(注)※印は組合等で", which only
            // contains it, does not. Rewording "指定" or "印" in Labels without changing Circles
            // drops the ring silently, and a second label with the same text would draw it again
            // at the same place. The ring's centre comes from Circles, not from the label, so
            // moving the label means moving both; "指定" at 25, 156 has its centre at 27.5, 156, or
            // 48.5, 180 mm on the paper before calibration.
            if (f.labels.at(i).text == QString::fromUtf8(c.after))
                ChoiceMark::ring(device, c.x, c.y, c.r, offset, 1);
        }
    }
    // Printed as text like the labels, hence again the bare origin without the calibration.
    PrintRowProc(device, okinawaPageNumberRows(), OkinawaPageNumber{page, pages}, OriginX, OriginY);
}

// Only reports the departure; print does not read it, so the text has no effect on the drawing.
QList<PrintDeparture> SindansyoWakuOkinawaProc::departures()
{
    // Its positions are paper millimetres with the origin already added, unlike those in the
    // tables: the rule at 33 is given as 33 + 21 = 54, and the caption "組合" at 25.2, 13.4 as 46.2,
    // 37.4. Moving the rule reaches 18 mm for the number (54 to 72) where the association's cell
    // has 11 (61 to 72). Whoever changes that rule, the two caption labels or the origin must
    // correct these strings too.
    return {OkinawaKumiaiDeparture};
}
