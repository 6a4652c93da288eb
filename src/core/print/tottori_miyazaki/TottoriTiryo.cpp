#include "core/print/tottori_miyazaki/TottoriTiryo.h"

#include "core/common/ByteLenProc.h"
#include "core/common/Hankaku.h"
#include "core/common/KingakuFormatProc.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedUtil.h"
#include "core/print/common/MojiPrintProc.h"
#include "core/print/common/SlotFit.h"
#include "core/print/common/TextFitProc.h"
#include "core/print/tottori_miyazaki/SindansyoTottoriProc.h"
#include "core/print/tottori_miyazaki/TottoriGyoProc.h"

#include <algorithm>

namespace {

using PrintAlign::Left;
using PrintAlign::Right;

using MojiFont::Mincho;

using TottoriSlot = TottoriSinsatu::Slot;

// One listed treatment line laid into the slot's lines at y; the number of text lines it took.
int printTiryoLine(SlotFit& slot, const TottoriSlot& s, int k, float y)
{
    const bool cut = s.t.site("SiteTottoriVetA");
    const QString category = SharedUtil::Trim(s.line(k, 3));
    const float size = slot.size(8.8f);
    const float pitch = slot.pitch(2.9f);
    int lines = 0;
    if (category != QStringLiteral("診療点数無") && !(cut && category.contains(QStringLiteral("点数外入力"))))
        lines = TottoriGyoProc::wrapInto(slot, SindansyoTottoriProc::bunruiText(category), 8.8f,
                                         TottoriSheet::X0 + 64.5f, y, slot.chars(3), pitch,
                                         TottoriGyoProc::Apart::Glyphs);
    slot.moji(KingakuFormatProc(s.line(k, 7)), size, Mincho, TottoriSheet::X0 + 146, y, Right);
    if (s.line(k, 8) != QLatin1String("0"))
        slot.moji(s.line(k, 8), size, Mincho, TottoriSheet::X0 + 161, y, Right);
    if (s.line(k, 9) != QLatin1String("0"))
        slot.moji(s.line(k, 9), size, Mincho, TottoriSheet::X0 + 177, y, Right);

    const QString text = TottoriTiryo::text(s, k);
    const int width = slot.chars(18);
    int textLines = 1;
    slot.device().setFontName(MojiPrintFace(Mincho));
    if (ByteLenProc(text) < 2 * width && TextWidthMm(slot.device(), text, size) <= TottoriGyoProc::lineMm(width, size))
        slot.moji(text, TottoriGyoProc::sizeAboveKanjiFoot(text, size, pitch), Mincho, TottoriSheet::X0 + 75, y, Left);
    else
        textLines = TottoriGyoProc::wrapInto(slot, text, 8.8f, TottoriSheet::X0 + 75, y, width, pitch,
                                             TottoriGyoProc::Apart::Glyphs);
    return std::max(lines, textLines);
}

} // namespace

QString TottoriTiryo::text(const TottoriSlot& s, int k)
{
    QString kikaku = SharedUtil::Trim(s.line(k, 5));
    if (s.t.site("SiteTottoriVetA") && kikaku.contains(QStringLiteral("増")))
        kikaku = kikaku.left(kikaku.indexOf(QStringLiteral("増")));
    kikaku = Hankaku::convert(kikaku);
    QString text = SharedUtil::Trim(s.line(k, 4));
    if (!kikaku.isEmpty())
        text += QStringLiteral("：") + kikaku;
    if (const QString suryo = SharedUtil::Trim(s.line(k, 6)); !suryo.isEmpty())
        text += QStringLiteral("×") + suryo;
    return text;
}

QList<int> TottoriTiryo::listed(const TottoriSlot& s)
{
    QList<int> listed;
    for (int k = 1; k <= 7; ++k) {
        const QString category = s.line(k, 3);
        if (category == QStringLiteral("文書")) {
            s.t.bunsyoB = s.line(k, 8);
            s.t.bunsyoA = s.line(k, 9);
        } else if (!category.isEmpty() && category != QStringLiteral("往診")
                   && category != QStringLiteral("PLテスト結果")) {
            listed.append(k);
        }
    }
    return listed;
}

// The listed treatment lines, kept inside the slot in smaller type and closer lines when they
// are many; the last document-fee line's points are kept for the totals.
void TottoriTiryo::print(PrintDevice& device, const TottoriSlot& s)
{
    const QList<int> listed = TottoriTiryo::listed(s);
    const bool whole = SlotFit::fitPrint(device, s.bottom, SlotFit::FloorSize / 8.8f, [&](SlotFit& slot) {
        int n = 0;
        for (int k : listed)
            n += printTiryoLine(slot, s, k, s.at(9.5f, 7) + float(n) * slot.pitch(2.9f));
    });
    if (!whole)
        s.cut(QStringLiteral("処置"));
}
