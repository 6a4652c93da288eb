#include "core/postmortem/KenanPrefill.h"

#include "core/chart/KarteData2Record.h"
#include "core/chart/KarteKotaiCheck.h"
#include "core/chart/KarteNoukaCheck.h"
#include "core/chart/KarteScan.h"

#include <QFileInfo>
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

// The places of the animal line the certificate takes: species, birth date, sex, name.
const QList<int> KenanKotaiPlaces{1, 4, 5, 6};

// The chart's member and animal headers into data, the member and the animal being those every
// reader of the chart takes (KarteNoukaHantei, KarteKotaiHantei). Nothing, with why, when the
// header lines do not read or, with needAll, when the chart has no farmer or its animal line does
// not tell a value the certificate takes; without it such boxes stay empty.
std::optional<KarteScan> readChart(const QString& localKartePath, KenanData& data, QString* errorText, bool needAll)
{
    KarteScan scan = KarteScan::read(localKartePath);
    // A chart cut short after its header lines still names its member and animal.
    if (!scan.headerLinesRead()) {
        *errorText = scan.errorText;
        return std::nullopt;
    }
    const KarteNoukaHantei farmer = scan.noukaHantei(KarteNoukaCheck());
    std::optional<KarteNoukaRecord> nouka;
    switch (farmer.outcome) {
    case KarteNoukaHantei::Outcome::Here:
    case KarteNoukaHantei::Outcome::Shifted: nouka = farmer.nouka; break;
    case KarteNoukaHantei::Outcome::NotTold:
        if (needAll) {
            *errorText = QStringLiteral("読込めません\n") + farmer.report;
            return std::nullopt;
        }
        break;
    }
    const KarteKotaiHantei animal = scan.kotaiHantei(KarteKotaiCheck::folder(QFileInfo(localKartePath).path()));
    switch (animal.outcome) {
    case KarteKotaiHantei::Outcome::Here:
    case KarteKotaiHantei::Outcome::Copy: break;
    case KarteKotaiHantei::Outcome::Shifted:
        if (needAll && !animal.tells(KenanKotaiPlaces)) {
            *errorText = QStringLiteral("読込めません\n") + animal.notToldText();
            return std::nullopt;
        }
        break;
    }
    data.InfoGd[2] = QStringLiteral("-");
    if (nouka) {
        data.InfoGd[0] = KenanData::joined({nouka->NoukaTiku, nouka->NoukaName, nouka->NoukaCode});
        data.K_InpText[1] = nouka->NoukaCode;
    }
    const KarteKotaiRecord kotai = animal.kotai();
    data.InfoGd[1] = KenanData::joined({kotai.Syurui, kotai.BirthDay, kotai.Seibetu, kotai.Meigou});
    data.K_InpText[2] = KenanPrefill::kotaiBango(kotai.Meigou);
    data.K_InpText[3] = kotai.Syurui;
    data.K_InpText[4] = kotai.Seibetu;
    data.K_InpText[5] = QString(kotai.BirthDay).remove(QLatin1Char('R')).remove(QLatin1Char('H'));
    data.K_InpText[6] = kotai.Mimiban;
    return scan;
}

// The episode asked for (none when neither its disease nor its first examination is named: the
// headers alone are filled): its block, -1 when the chart does not hold its key; nothing, with
// why, when it may stand in the damaged part of a chart cut short or the chart changed since its
// history listed it, so that which of its key's episodes was meant cannot be told.
std::optional<int> kenanEpisode(const KarteScan& scan, const QString& byoName, const QString& syosinDate,
                                const EpisodePlace& place, EpisodePlace::Listing listed, QString* errorText)
{
    if (byoName.isEmpty() && syosinDate.isEmpty())
        return -1;
    const EpisodePlace::Found found = scan.findEpisodeAt(byoName, syosinDate, place, KarteScan::Part::Sound);
    switch (found.outcome) {
    case EpisodePlace::Outcome::Here: return found.block;
    case EpisodePlace::Outcome::Absent: return -1;
    case EpisodePlace::Outcome::NotTold:
        *errorText = QStringLiteral("読込めません\n") + EpisodePlace::notToldText(listed);
        return std::nullopt;
    case EpisodePlace::Outcome::Unreadable: *errorText = found.report; return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

bool KenanPrefill::header(const QString& localKartePath, KenanData& data, QString* errorText)
{
    return readChart(localKartePath, data, errorText, false).has_value();
}

bool KenanPrefill::fill(const QString& localKartePath, const QString& byoName, const QString& syosinDate,
                        KenanData& data, QString* errorText, const EpisodePlace& place, EpisodePlace::Listing listed)
{
    const std::optional<KarteScan> scan = readChart(localKartePath, data, errorText, true);
    if (!scan)
        return false;
    const std::optional<int> k = kenanEpisode(*scan, byoName, syosinDate, place, listed, errorText);
    if (!k)
        return false;
    if (*k < 0)
        return true;
    const std::optional<KarteNameRecord> found = scan->nameRecord(*k, errorText);
    if (!found)
        return false;
    const KarteNameRecord& name = *found;
    const std::optional<QStringList> data2 = scan->blockLine(*k, 2, errorText);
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
