#include "core/attorney/IninjyoGunmaPrint.h"

#include "core/attorney/IninjyoFormRun.h"
#include "core/common/PrintDevice.h"
#include "core/print/common/ChoiceMark.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiMeasure.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintAlign.h"

namespace {
const QString MonoMinchoFace = QStringLiteral("ＭＳ 明朝");
// Where the circle round the last printed kind (肉種牛) ends.
constexpr float LastKindRight = 25 + 4 + 4.61f * 13 + 2;
// The point the last examination's day is centred on.
constexpr float LastDayX = 156;


using GunmaPage = IninjyoFormLayout::Page;

// The page number where the farmer has more than a page, and the veterinarian.
const PrintRowTable<GunmaPage>& gunmaHeadRows()
{
    static const PrintRowTable<GunmaPage> table = {
        {.what = "頁", .text = [](const GunmaPage& p) { return QStringLiteral("No.%1").arg(p.number); }, .x = 185,
         .y = 39, .size = 12, .fit = MojiFit::byRowDraw(), .when = [](const GunmaPage& p) { return p.numbered; }, .draw = IninjyoFormRun::penRow},
        {.what = "獣医師", .text = [](const GunmaPage& p) { return p.data->doctorName; }, .x = 165, .y = 98,
         .size = 13, .align = PrintAlign::Centre, .fit = MojiFit::byRowDraw(), .draw = IninjyoFormRun::penRow},
    };
    return table;
}

void gunmaHeader(PrintDevice& device, const GunmaPage& page)
{
    const IninjyoPrintData& d = *page.data;
    PrintRowProc(device, gunmaHeadRows(), page);
    IninjyoFormRun::datePrint(device, d.date, {136, 155, 173}, 65, d.offX, d.offY);
}

void gunmaRow(PrintDevice& device, const IninjyoFormLayout::Page& page, const QStringList& r, float y)
{
    const IninjyoPrintData& d = *page.data;
    const FormOffset at{0, 0, d.offX, d.offY};
    if (const std::optional<float> x = IninjyoGunmaPrint::kindX(r.value(IninjyoList::KyosaiCol)))
        ChoiceMark::circle(device, *x + d.offX, y + d.offY, ChoiceCircle::Small);
    // The individual number keeps clear of the last kind's circle and of the disease box, which
    // starts at 103; in the fixed-pitch face, whose digits are narrow enough for ten of them.
    IninjyoFormRun::kotaiPrint(device, MonoMinchoFace, 9, r.value(IninjyoList::KotaiCol), 96, y, LastKindRight,
                               102.5f, at);
    // The fee ends at 177 and keeps clear of the last examination's day before it, smaller where
    // it is long (an eight-digit fee ran over the day).
    const MojiMeasure measure = MojiMeasure::width();
    const float days = MojiMeasureProc(device, QStringLiteral("00"),
                                       {.size = 10, .font = MojiFont::Mincho, .x = LastDayX, .y = y, .align = PrintAlign::Centre},
                                       measure).width;
    const float feeLeft = LastDayX + 0.5f * days + 0.8f;
    MojiFitProc(device, r.value(IninjyoList::HiCol),
                {.size = 11, .font = MojiFont::Mincho, .x = 177, .y = y, .align = PrintAlign::Right},
                IninjyoFormRun::pen(d, 0, feeLeft, 177.01f));
    MojiFitProc(device, r.value(IninjyoList::ByoCol),
                {.size = 9.5f, .font = MojiFont::Mincho, .x = 103, .y = y, .align = PrintAlign::Left},
                IninjyoFormRun::penLines(d, 19, 11, 8));
    IninjyoFormRun::datePrint(device, r.value(IninjyoList::SyosinCol), {124, 131, 137}, y, d.offX, d.offY);
    IninjyoFormRun::datePrint(device, r.value(IninjyoList::SyusinCol), {142.5f, 149.5f, LastDayX}, y, d.offX, d.offY);
}
} // namespace

std::optional<float> IninjyoGunmaPrint::kindX(const QString& kyosai)
{
    static const QStringList kinds{"成乳牛",   "育成牛",   "乳用出子", "乳用胎児", "乳用子牛", "肥育成牛", "肥育子牛",
                                   "他肉成牛", "他肉出子", "他肉胎児", "他肉子牛", "種豚",     "一般馬",   "肉種牛"};
    const qsizetype k = kinds.indexOf(kyosai);
    if (k < 0)
        return std::nullopt;
    return 25 + 4 + 4.61f * float(k);
}

void IninjyoGunmaPrint::IninjyoGunmaPrintProc(PrintDevice& device, const IninjyoPrintData& data,
                                              IninjyoPrintNotes& notes)
{
    IninjyoFormRun::run(device, data,
                        {.firstRowY = 162.5f, .pitch = 11, .needsKotai = true, .totalSize = 15, .totalX = 90,
                         .totalY = 141.5f, .header = gunmaHeader, .row = gunmaRow},
                        notes);
}
