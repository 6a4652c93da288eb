#include "core/print/tottori_miyazaki/TottoriTiryo.h"

#include "core/common/ByteLenProc.h"
#include "core/common/Hankaku.h"
#include "core/common/KingakuFormatProc.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedUtil.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/MojiSlot.h"
#include "core/print/common/SindansyoPrintRun.h"
#include "core/print/tottori_miyazaki/SindansyoTottoriProc.h"
#include "core/print/tottori_miyazaki/TottoriGyoProc.h"
#include "core/print/tottori_miyazaki/TottoriLastRows.h"

#include <algorithm>

namespace {

using PrintAlign::Left;
using PrintAlign::Right;

using MojiFont::Mincho;

using TottoriSlot = TottoriSinsatu::Slot;

// Whether the content of a treatment line prints whole on one line at the slot's scale: else it
// wraps at 18 characters.
bool tiryoOneLine(MojiSlot& slot, const QString& text)
{
    const int width = slot.chars(18);
    const float size = slot.size(8.8f);
    const float measured = MojiMeasureProc(slot.device(), text,
                                           {.size = size, .font = Mincho, .x = 0, .y = 0, .align = Left},
                                           MojiMeasure::width()).width;
    return ByteLenProc(text) < 2 * width && measured <= TottoriGyoProc::lineMm(width, size);
}

// The content of treatment line k at y, its glyphs kept off those of below, the first line of
// the treatment line under it; the number of lines it took, down to where that line may start.
int printTiryoContent(MojiSlot& slot, const TottoriSlot& s, int k, float y, const QString& below)
{
    const QString text = TottoriTiryo::text(s, k);
    const float size = slot.size(8.8f);
    const float pitch = slot.pitch(2.9f);
    if (!tiryoOneLine(slot, text))
        return TottoriGyoProc::wrapInto(slot, text, 8.8f, TottoriSheet::X0 + 75, y, slot.chars(18), pitch,
                                        TottoriGyoProc::Apart::Glyphs, below);
    const float lineSize = TottoriGyoProc::sizeApart({text}, size, pitch, below, size);
    slot.moji(text, lineSize, Mincho, TottoriSheet::X0 + 75, y, Left);
    return TottoriGyoProc::pitchesApart(text, lineSize, below, size, pitch);
}

// One listed treatment line laid into the slot's lines at y, its content kept off below; the
// number of text lines it took.
int printTiryoLine(MojiSlot& slot, const TottoriSlot& s, int k, float y, const QString& below)
{
    const bool cut = s.t.site("SiteTottoriVetA");
    const QString category = SharedUtil::Trim(s.tiryo(k).text(TiryoLine::Bunrui));
    const float size = slot.size(8.8f);
    const float pitch = slot.pitch(2.9f);
    int lines = 0;
    if (category != QStringLiteral("診療点数無") && !(cut && category.contains(QStringLiteral("点数外入力"))))
        lines = TottoriGyoProc::wrapInto(slot, SindansyoTottoriProc::bunruiText(category), 8.8f,
                                         TottoriSheet::X0 + 64.5f, y, slot.chars(3), pitch,
                                         TottoriGyoProc::Apart::Glyphs);
    slot.moji(KingakuFormatProc(s.tiryo(k).text(TiryoLine::Yakka)), size, Mincho, TottoriSheet::X0 + 146, y, Right);
    if (s.tiryo(k).text(TiryoLine::BTen) != QLatin1String("0"))
        slot.moji(s.tiryo(k).text(TiryoLine::BTen), size, Mincho, TottoriSheet::X0 + 161, y, Right);
    if (s.tiryo(k).text(TiryoLine::ATen) != QLatin1String("0"))
        slot.moji(s.tiryo(k).text(TiryoLine::ATen), size, Mincho, TottoriSheet::X0 + 177, y, Right);
    return std::max(lines, printTiryoContent(slot, s, k, y, below));
}

// The lowest the treatment lines reach: the slot's bottom, and on the last page, where the
// document fee's mark prints, a little above the mark (the last slot's category "調剤要" stood on
// its ring).
float tiryoBottom(const TottoriSlot& s)
{
    constexpr float MarkGap = 0.3f;
    if (!s.t.lastPage() || s.t.bunsyoB.isEmpty())
        return s.bottom;
    return std::min(s.bottom, TottoriLastRows::feeMarkTop() - MarkGap);
}

} // namespace

QString TottoriTiryo::text(const TottoriSlot& s, int k)
{
    QString kikaku = SharedUtil::Trim(s.tiryo(k).text(TiryoLine::Kikaku));
    if (s.t.site("SiteTottoriVetA") && kikaku.contains(QStringLiteral("増")))
        kikaku = kikaku.left(kikaku.indexOf(QStringLiteral("増")));
    kikaku = Hankaku::convert(kikaku);
    QString text = SharedUtil::Trim(s.tiryo(k).text(TiryoLine::Naiyo));
    if (!kikaku.isEmpty())
        text += QStringLiteral("：") + kikaku;
    if (const QString suryo = SharedUtil::Trim(s.tiryo(k).text(TiryoLine::Suryo)); !suryo.isEmpty())
        text += QStringLiteral("×") + suryo;
    return text;
}

QString TottoriTiryo::firstLine(MojiSlot& slot, const TottoriSlot& s, int k)
{
    const QString text = TottoriTiryo::text(s, k);
    return tiryoOneLine(slot, text) ? text : TottoriGyoProc::wrapped(slot, text, 8.8f, slot.chars(18)).value(0);
}

QList<int> TottoriTiryo::listed(const TottoriSlot& s)
{
    QList<int> listed;
    for (int k = 1; k <= 7; ++k) {
        const QString category = s.tiryo(k).text(TiryoLine::Bunrui);
        if (category == QStringLiteral("文書")) {
            s.t.bunsyoB = s.tiryo(k).text(TiryoLine::BTen);
            s.t.bunsyoA = s.tiryo(k).text(TiryoLine::ATen);
        } else if (!category.isEmpty() && category != QStringLiteral("往診")
                   && category != QStringLiteral("PLテスト結果")) {
            listed.append(k);
        }
    }
    return listed;
}

// The listed treatment lines, kept inside the slot in smaller type and closer lines when they
// are many, each line's glyphs kept off those of the line below; the last document-fee line's
// points are kept for the totals. A line that still reaches below the slot is left out, named by
// its text.
void TottoriTiryo::print(PrintDevice& device, const TottoriSlot& s)
{
    const QList<int> listed = TottoriTiryo::listed(s);
    const float bottom = tiryoBottom(s);
    QList<int> left;
    MojiSlotFitProc(device, bottom, MojiSlot::FloorSize / 8.8f, [&](MojiSlot& slot) {
        left.clear();
        int n = 0;
        for (qsizetype i = 0; i < listed.size(); ++i) {
            const QString below = i + 1 < listed.size() ? firstLine(slot, s, listed.at(i + 1)) : QString();
            n += printTiryoLine(slot, s, listed.at(i), s.at(9.5f, 7) + float(n) * slot.pitch(2.9f), below);
            if (slot.bottom() > bottom)
                    left.append(listed.at(i));
        }
    });
    for (const int k : left)
        s.cut(SindansyoPrintRun::tiryoRowCut(QStringLiteral("処置"), k, s.tiryo(k)));
}
