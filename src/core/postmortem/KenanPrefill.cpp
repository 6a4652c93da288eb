#include "core/postmortem/KenanPrefill.h"

#include "core/chart/KarteData2Record.h"
#include "core/chart/KarteScan.h"

#include <optional>

QString KenanPrefill::kotaiBango(const QString& meigou)
{
    return meigou.contains(QLatin1Char(':')) ? meigou.section(QLatin1Char(':'), 1, 1) : QString();
}

int KenanPrefill::sihai(const QString& tenki)
{
    if (tenki == QStringLiteral("法令殺"))
        return KenanData::Hou;
    if (tenki == QStringLiteral("廃用"))
        return KenanData::Hai;
    return KenanData::Si;
}

namespace {

std::optional<KarteScan> readChart(const QString& localKartePath, KenanData& data, QString* errorText)
{
    KarteScan scan = KarteScan::read(localKartePath);
    // A chart cut short after its header lines still names its member and animal.
    if (!scan.headerLinesRead()) {
        *errorText = scan.errorText;
        return std::nullopt;
    }
    data.InfoGd[2] = QStringLiteral("-");
    const KarteNoukaRecord& nouka = scan.nouka();
    const KarteKotaiRecord& kotai = scan.kotai();
    data.InfoGd[0] = KenanData::joined({nouka.NoukaTiku, nouka.NoukaName, nouka.NoukaCode});
    data.InfoGd[1] = KenanData::joined({kotai.Syurui, kotai.BirthDay, kotai.Seibetu, kotai.Meigou});
    data.K_InpText[1] = nouka.NoukaCode;
    data.K_InpText[2] = KenanPrefill::kotaiBango(kotai.Meigou);
    data.K_InpText[3] = kotai.Syurui;
    data.K_InpText[4] = kotai.Seibetu;
    data.K_InpText[5] = QString(kotai.BirthDay).remove(QLatin1Char('R')).remove(QLatin1Char('H'));
    data.K_InpText[6] = kotai.Mimiban;
    return scan;
}

// Why the episode asked for is not filled in: it may stand in the damaged part of a chart, or the
// chart changed since its history listed it, so that which of its key's episodes was meant cannot
// be told; empty when the chart simply does not hold the key (the headers alone are filled).
QString kenanNotFoundText(const KarteScan& scan, const QString& byoName, const QString& syosinDate,
                           const EpisodePlace& place)
{
    if (byoName.isEmpty() && syosinDate.isEmpty())
        return QString();
    if (!scan.ok())
        return scan.errorText;
    if (place.nth >= 0 && scan.findEpisode(byoName, syosinDate) >= 0)
        return QStringLiteral("読込めません\n") + EpisodePlace::notToldText(QStringLiteral("病歴を表示"));
    return QString();
}

} // namespace

bool KenanPrefill::header(const QString& localKartePath, KenanData& data, QString* errorText)
{
    return readChart(localKartePath, data, errorText).has_value();
}

bool KenanPrefill::fill(const QString& localKartePath, const QString& byoName, const QString& syosinDate,
                        KenanData& data, QString* errorText, const EpisodePlace& place)
{
    const std::optional<KarteScan> scan = readChart(localKartePath, data, errorText);
    if (!scan)
        return false;
    QString report;
    const KarteScan::Part sound = KarteScan::Part::Sound;
    const int k = scan->findEpisode(byoName, syosinDate, &report, place, sound);
    if (k < 0 && report.isEmpty())
        report = kenanNotFoundText(*scan, byoName, syosinDate, place);
    if (k < 0 && !report.isEmpty()) {
        *errorText = report;
        return false;
    }
    if (k < 0)
        return true;
    const std::optional<KarteNameRecord> found = scan->nameRecord(k, errorText);
    if (!found)
        return false;
    const KarteNameRecord& name = *found;
    const std::optional<QStringList> data2 = scan->blockLine(k, 2, errorText);
    if (!data2)
        return false;
    data.InfoGd[2] = KenanData::joined({name.ByoName, name.ByoCode});
    data.K_InpText[8] = name.HatubyoDate;
    data.K_InpText[9] = name.SyosinDate;
    data.K_InpText[10] = name.SyusinDate;
    data.K_InpText[11] = name.TenkiDate;
    data.K_InpText[12] = name.SinryoKaisu;
    data.sihai = sihai(name.Tenki);
    const KarteData2Record record = KarteData2Record::fromFields(*data2);
    data.InfoTx[0] = record.Rinkoku;
    data.InfoTx[1] = record.Genin;
    return true;
}
