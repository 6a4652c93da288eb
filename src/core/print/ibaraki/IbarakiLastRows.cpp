#include "core/print/ibaraki/IbarakiLastRows.h"

#include "core/common/KingakuFormatProc.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/print/common/ChoiceMark.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/SindansyoText.h"
#include "core/print/ibaraki/HakusiWakuProc.h"
#include "core/print/ibaraki/IbarakiMoji.h"
#include "core/print/ibaraki/IbarakiSheet.h"
#include "core/print/ibaraki/IbarakiSinsatu.h"

#include <cmath>

namespace {

using LastRows = PrintRowTable<IbarakiSheet>;

// A ring of 2 mm round the drawn caption "文書" cuts its letters: blank paper draws the caption
// smaller and rings it wider.
const PrintDeparture LastFeeMark = {
    "blank paper", "document fee mark", "circle r 2 about corner + (51, 5)",
    "ring r 2.4 about the drawn \"文書\", corner + (51.25, 5)", "a ring of 2 mm round the caption cuts its letters"};

// Part I of the certificate's date (the print date): the year without its era, the month, the day.
template <int I>
QString lastDate(const IbarakiSheet& m)
{
    const QStringList parts = m.c.PrintHiduke.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return QString();
    return I == 0 ? SindansyoText::withoutEra(parts.at(0)) : SharedUtil::Trim(parts.at(I));
}

template <QString KarteData3Record::*Field>
QString lastAmount(const IbarakiSheet& m)
{
    return KingakuFormatProc(m.e.data3().*Field);
}

// The A fee: the printed A total without "," times 10, "###,###".
QString lastAFee(const IbarakiSheet& m)
{
    QString total = KingakuFormatProc(m.e.data3().ATotal);
    const double v = float(ValueReader::leadingNumber(total.remove(QLatin1Char(',')))) * 10.0f;
    return KingakuFormatProc(QString::number(qint64(std::llround(v))));
}

// The A column's amounts print for the insured, not for the clinic.
bool lastA(const IbarakiSheet& m)
{
    return !m.clinic();
}

bool lastAForm(const IbarakiSheet& m)
{
    return !m.clinic() && !m.hakusi();
}

bool lastAHakusi(const IbarakiSheet& m)
{
    return !m.clinic() && m.hakusi();
}

// The certificate's date in the blanks before "年", "月" and "日" (blank paper's seal "印" after
// the veterinarian); each amount ends at its point and keeps right of its column's rule (the
// pre-printed forms have the blank paper's cells), smaller where long: the rules' places.
LastRows lastRows()
{
    const IbarakiMoji::Row::Draw inBlank = IbarakiMoji::drawInBlank;
    const auto form = [](const IbarakiSheet& m) { return !m.hakusi(); };
    const auto hakusi = [](const IbarakiSheet& m) { return m.hakusi(); };
    constexpr float drug = 218.3f, bPoints = 246.8f, aPoints = 261.3f, bYen = 237.3f, aYen = 256.8f;
    const auto amount = [](float x, float left) { return MojiFit::between({left, x}); };
    return {
        {.what = "診断年", .text = lastDate<0>, .x = 166.5f, .y = 150.5f, .size = 11, .fit = MojiFit::fromPoint({166, 170.65f}),
         .draw = inBlank},
        {.what = "診断月", .text = lastDate<1>, .x = 180.5f, .y = 150.5f, .size = 11, .align = PrintAlign::Right,
         .fit = MojiFit::fromPoint({173, 181.95f}), .draw = inBlank},
        {.what = "診断日", .text = lastDate<2>, .x = 192.5f, .y = 150.5f, .size = 11, .align = PrintAlign::Right,
         .fit = MojiFit::fromPoint({184.3f, 193.9f}), .draw = inBlank},
        {.what = "印", .text = [](const IbarakiSheet&) { return QStringLiteral("印"); }, .x = 208.5f, .y = 167,
         .size = 8.8f, .when = hakusi},
        {.what = "薬価合計", .text = lastAmount<&KarteData3Record::YakkaGoukei>, .x = 238.5f, .y = 153, .size = 10.5f,
         .align = PrintAlign::Right, .fit = amount(238.5f, drug)},
        {.what = "種別点数計 B", .text = lastAmount<&KarteData3Record::BGoukei>, .x = 257.5f, .y = 143, .size = 10.5f,
         .align = PrintAlign::Right, .fit = amount(257.5f, bPoints), .when = form},
        {.what = "種別点数計 B", .text = lastAmount<&KarteData3Record::BGoukei>, .x = 257, .y = 143, .size = 10.5f,
         .align = PrintAlign::Right, .fit = amount(257, bPoints), .when = hakusi},
        {.what = "種別点数計 A", .text = lastAmount<&KarteData3Record::AGoukei>, .x = 271.5f, .y = 143, .size = 10.5f,
         .align = PrintAlign::Right, .fit = amount(271.5f, aPoints), .when = lastAForm},
        {.what = "種別点数計 A", .text = lastAmount<&KarteData3Record::AGoukei>, .x = 271, .y = 143, .size = 10.5f,
         .align = PrintAlign::Right, .fit = amount(271, aPoints), .when = lastAHakusi},
        {.what = "薬価及び点数 B", .text = lastAmount<&KarteData3Record::YakkaTensu>, .x = 256.5f, .y = 153, .size = 10.5f,
         .align = PrintAlign::Right, .fit = amount(256.5f, bPoints)},
        {.what = "薬価及び点数 A", .text = lastAmount<&KarteData3Record::YakkaTensu>, .x = 270.5f, .y = 153, .size = 10.5f,
         .align = PrintAlign::Right, .fit = amount(270.5f, aPoints), .when = lastA},
        {.what = "診療費 B", .text = lastAmount<&KarteData3Record::BTotal>, .x = 250.5f, .y = 161, .size = 10.5f,
         .align = PrintAlign::Right, .fit = amount(250.5f, bYen)},
        {.what = "診療費 A", .text = lastAmount<&KarteData3Record::ATotal>, .x = 269.5f, .y = 161, .size = 10.5f,
         .align = PrintAlign::Right, .fit = amount(269.5f, aYen), .when = lastA},
        {.what = "初診料 B", .text = [](const IbarakiSheet& m) { return m.e.data3().Ryoukin; }, .x = 250.5f, .y = 167.5f,
         .size = 10.5f, .align = PrintAlign::Right, .fit = amount(250.5f, bYen)},
        {.what = "初診料 A", .text = lastAFee, .x = 269.5f, .y = 167.5f, .size = 10.5f, .align = PrintAlign::Right,
         .fit = amount(269.5f, aYen), .when = lastA},
    };
}

// The document fee in the B and A columns of the box of the last exam, ending at their points,
// and its mark: the pre-printed "文書" circled, on blank paper the drawn caption itself ringed.
// The forms' fee is fixed (the old form's 100 points, the new form's 130, A 5).
void lastFee(PrintDevice& device, const IbarakiSheet& m)
{
    const bool form = m.is(IbarakiSheet::Layout::New) || m.is(IbarakiSheet::Layout::Kyu);
    const QString b = form ? (m.is(IbarakiSheet::Layout::Kyu) ? QStringLiteral("100") : QStringLiteral("130")) : m.bunsyoB;
    const QString a = form ? QStringLiteral("5") : m.bunsyoA;
    const int k = m.lastBox;
    const float markX = IbarakiSheet::X0 + (k < 4 ? 51 : 182);
    const float y = IbarakiSheet::Y0 + (m.hakusi() ? 65 : 66) + 29 * float(k < 4 ? k : k - 4);
    const float bx = IbarakiSheet::X0 + (k < 4 ? 0 : 131);
    const float bEnd = markX + 59.5f;
    const float aEnd = markX + 72.5f;
    MojiFitProc(device, b,
                {.size = 9.5f, .font = MojiFont::Mincho, .x = bEnd, .y = y, .align = PrintAlign::Right},
                MojiFit::between({bx + IbarakiSinsatu::BPointsLeft, bEnd}));
    MojiFitProc(device, a,
                {.size = 9.5f, .font = MojiFont::Mincho, .x = aEnd, .y = y, .align = PrintAlign::Right},
                MojiFit::between({bx + IbarakiSinsatu::APointsLeft, aEnd}));
    if (!m.hakusi()) {
        ChoiceMark::circle(device, markX, y, ChoiceCircle::Small);
        return;
    }
    const HakusiWakuProc::Ring ring = HakusiWakuProc::bunsyoRing(k);
    const PrintHoseiInfo hosei = m.c.PrintHosei;
    ChoiceMark::ring(device, ring.x, ring.y, ring.r, {IbarakiSheet::X0, IbarakiSheet::Y0, hosei.YokoHosei, hosei.TateHosei});
}

} // namespace

const PrintRowTable<IbarakiSheet>& IbarakiLastRows::rows()
{
    static const LastRows table = lastRows();
    return table;
}

void IbarakiLastRows::print(PrintDevice& device, const IbarakiSheet& sheet)
{
    PrintRowProc(device, rows(), sheet);
    if (sheet.fee)
        lastFee(device, sheet);
}

QList<PrintDeparture> IbarakiLastRows::departures()
{
    return {LastFeeMark};
}
