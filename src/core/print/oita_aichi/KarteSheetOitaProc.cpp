#include "core/print/oita_aichi/KarteSheetOitaProc.h"

#include "core/common/PrintJobEntry.h"
#include "core/print/common/SindansyoSkeleton.h"
#include "core/print/oita_aichi/KarteOitaSheet.h"
#include "core/print/oita_aichi/KarteOitaSlot.h"

#include <QHash>
#include <algorithm>

int KarteSheetOitaProc::sheets(int lastSinsatu)
{
    if (lastSinsatu <= 0)
        return 0;
    // At most four sheets: counted from a number of at most 4 x 7, so that a damaged examination
    // number near the int limit cannot wrap round.
    return std::min(4, 1 + (std::max(std::min(lastSinsatu, 4 * 7) - 3, 0) + 6) / 7);
}

QList<PrintDeparture> KarteSheetOitaProc::departures()
{
    return {KarteOitaSlot::departure()};
}

QString KarteSheetOitaProc::eraDate(const QString& date, int reiwaNow)
{
    if (date.isEmpty())
        return date;
    bool ok = false;
    const int year = date.section(QLatin1Char('.'), 0, 0).toInt(&ok);
    return (ok && year <= reiwaNow ? QStringLiteral("R") : QStringLiteral("H")) + date;
}

QString KarteSheetOitaProc::bunruiText(const QString& category)
{
    static const QHash<QString, QString> words = {
        {QStringLiteral("筋肉内注射"), QStringLiteral("筋肉注")},   {QStringLiteral("静脈内注射"), QStringLiteral("静脈注")},
        {QStringLiteral("関節腔内注射"), QStringLiteral("関節注")}, {QStringLiteral("卵巣直接注射"), QStringLiteral("卵巣注")},
        {QStringLiteral("調剤不要"), QStringLiteral("調剤無")}};
    return words.value(category, category);
}

int KarteSheetOitaProc::print(PrintDevice& device, const SindansyoPrintContext& context,
                              const KarteKenanOitaOptions& options, const SindansyoEpisode& e, QStringList* shortened)
{
    // The caller has loaded the episode: the sheets read nothing else of the job's entry.
    const PrintJobEntry loaded;
    KarteOitaSheet sheet(context, loaded, e, options, shortened);
    return SindansyoSkeleton::run(device, sheet).pages;
}
