#include "core/print/oita_aichi/SindansyoOitaProc.h"

#include "core/common/Hankaku.h"
#include "core/common/JikanText.h"
#include "core/common/SharedUtil.h"
#include "core/print/common/PrintRow.h"
#include "core/print/common/SindansyoSkeleton.h"
#include "core/print/oita_aichi/OitaBand.h"
#include "core/print/oita_aichi/OitaHeadRows.h"
#include "core/print/oita_aichi/OitaSheet.h"

#include <algorithm>

using OitaLayout = SindansyoOitaProc::Layout;

SindansyoPrintRun::Result SindansyoOitaProc::print(PrintDevice& device, const SindansyoPrintContext& context,
                                                   const PrintJobEntry& entry, OitaLayout layout)
{
    return SindansyoSkeleton::print<OitaSheet>(device, context, entry, layout);
}

QList<PrintDeparture> SindansyoOitaProc::departures()
{
    QList<PrintDeparture> out;
    // The bands of both forms depart alike (their places differ in height alone, which the table
    // leaves to the band's top): one row for both.
    for (const OitaLayout layout : {OitaLayout::Oita, OitaLayout::Aichi}) {
        for (const PrintDeparture& d : OitaBand::departures(layout)) {
            const bool listed = std::any_of(out.begin(), out.end(), [&d](const PrintDeparture& o) {
                return o.what == d.what && o.form == d.form && o.printed == d.printed;
            });
            if (!listed)
                out.append(d);
        }
    }
    const struct { OitaLayout layout; const char* form; } forms[] = {{OitaLayout::Oita, "大分県"}, {OitaLayout::Aichi, "愛知県"}};
    for (const auto& f : forms) {
        for (PrintDeparture d : PrintRowDepartures(OitaSheet::layoutName() + QStringLiteral(", ") + QString::fromUtf8(f.form),
                                                   OitaHeadRows::tikushuRows(f.layout))) {
            d.what = QStringLiteral("species circle of ") + d.what;
            out.append(d);
        }
    }
    return out;
}

QString SindansyoOitaProc::bunruiText(const QString& category)
{
    if (category == QStringLiteral("筋肉内注射"))
        return QStringLiteral("筋肉注射");
    if (category == QStringLiteral("静脈内注射"))
        return QStringLiteral("静脈注射");
    if (category == QStringLiteral("点数外入力"))
        return QStringLiteral("点数外");
    return category;
}

QString SindansyoOitaProc::jikanText(const QString& start, const QString& end)
{
    if (end.isEmpty())
        return JikanText::printed(start);
    return JikanText::printed(start) + QStringLiteral("～") + JikanText::printed(end);
}

QString SindansyoOitaProc::kikakuText(const QString& standard, const QString& quantity)
{
    QString kikaku = SharedUtil::Trim(standard);
    kikaku.replace(QStringLiteral("バイアル"), QStringLiteral("B"))
        .replace(QStringLiteral("パイアル"), QStringLiteral("B"))
        .replace(QStringLiteral("処方単位"), QStringLiteral("T"));
    kikaku = Hankaku::convert(kikaku);
    const QString suryo = Hankaku::convert(SharedUtil::Trim(quantity));
    return suryo.isEmpty() ? kikaku : kikaku + QStringLiteral("×") + suryo;
}
