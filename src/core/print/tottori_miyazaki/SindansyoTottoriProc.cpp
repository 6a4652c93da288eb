/*
 * Starts the Tottori certificate by running the shared skeleton over TottoriSheet, and supplies
 * the text rules for treatment categories and times. The choice of old or new paper travels inside
 * the options, so one entry serves both.
 */
#include "core/print/tottori_miyazaki/SindansyoTottoriProc.h"

#include "core/common/JikanText.h"
#include "core/print/common/SindansyoSkeleton.h"
#include "core/print/tottori_miyazaki/TottoriByoName.h"
#include "core/print/tottori_miyazaki/TottoriSheet.h"
#include "core/print/tottori_miyazaki/TottoriSinsatu.h"

#include <QPair>

QString SindansyoTottoriProc::bunruiText(const QString& category)
{
    static const QList<QPair<QString, QString>> shortNames = {
        {QStringLiteral("筋肉内注射"), QStringLiteral("筋肉注")},
        {QStringLiteral("静脈内注射"), QStringLiteral("静脈注")},
        {QStringLiteral("皮下注射"), QStringLiteral("皮下注")},
        {QStringLiteral("調剤不要"), QStringLiteral("調剤無")},
    };
    // Only a category equal to the whole entry is shortened; one with extra characters, or an
    // empty one, falls through and is returned unchanged.
    for (const auto& [from, to] : shortNames) {
        if (category == from)
            return to;
    }
    return category;
}

QList<PrintDeparture> SindansyoTottoriProc::departures()
{
    // One entry comes from the examination slots, the other from disease 3 giving way to disease
    // 2.
    return {TottoriSinsatu::departure(), TottoriByoName::departure()};
}

QString SindansyoTottoriProc::jikanText(const QString& time)
{
    return JikanText::printed(time);
}

SindansyoPrintRun::Result SindansyoTottoriProc::print(PrintDevice& device, const SindansyoPrintContext& context,
                                                      const PrintJobEntry& entry,
                                                      const SindansyoTottoriOptions& options)
{
    return SindansyoSkeleton::print<TottoriSheet>(device, context, entry, options);
}
