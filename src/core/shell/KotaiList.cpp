#include "core/shell/KotaiList.h"

#include "core/chart/KarteFileName.h"
#include "core/chart/KarteHeader.h"
#include "core/chart/KarteKotaiCheck.h"
#include "core/chart/KarteScan.h"
#include "core/chart/KarteText.h"
#include "core/common/Hankaku.h"
#include "core/common/KarteFolderList.h"
#include "core/shell/MainVariant.h"

namespace {
// The places of the animal line the list shows: species, birth date, sex, name, field 7, ear tag.
const QList<int> ShownKotaiPlaces{1, 4, 5, 6, 7, 10};
}

QStringList KotaiList::rowOf(const KarteKotaiRecord& kotai, const QString& fileName)
{
    const QString tag = kotai.Mimiban.isEmpty() ? fileName.section(QLatin1Char('.'), 0, 0) : kotai.Mimiban;
    return {QString(), tag, QString(), kotai.Meigou, kotai.Syurui, kotai.Seibetu, kotai.BirthDay, kotai.Field7, fileName};
}

KotaiList::Result KotaiList::build(const KarteFolderList& karteFileList, const QString& karteNendo,
                                   const QString& noukaCode)
{
    // The other files of a chart's key are found in the listing the rows come from.
    return build(karteFileList.folder(), karteFileList.withPrefix(KarteFileName::noukaPrefix(karteNendo, noukaCode)),
                 karteNendo, noukaCode, KarteKotaiCheck::listing(karteFileList));
}

KotaiList::Result KotaiList::build(const QString& localFolder, const QStringList& fileNames,
                                   const QString& karteNendo, const QString& noukaCode)
{
    return build(localFolder, fileNames, karteNendo, noukaCode, KarteKotaiCheck::folder(localFolder));
}

KotaiList::Result KotaiList::build(const QString& localFolder, const QStringList& fileNames,
                                   const QString& karteNendo, const QString& noukaCode, const KarteKotaiCheck& listing)
{
    Result result;
    const QString prefix = KarteFileName::noukaPrefix(karteNendo, noukaCode);
    const QString folder = localFolder + QLatin1Char('/');
    for (const QString& name : fileNames) {
        if (!name.startsWith(prefix))
            continue;
        const KarteHeader header = KarteHeader::read(folder + name);
        // A chart whose header lines do not decode or are not there (a file of 0 bytes) is listed
        // by its file name: the animal page writes its header lines anew.
        const bool undecodable = header.status == KarteHeader::Status::Undecodable
                                 || header.status == KarteHeader::Status::Incomplete;
        if (!header.ok() && !undecodable) {
            result.damaged.append(header.errorText);
            continue;
        }
        const KarteKotaiHantei animal = header.kotaiHantei(listing);
        QStringList row;
        if (undecodable) {
            row = rowOf(KarteKotaiHantei::of(QString(), name, listing).kotai(), name);
            result.unreadHeaders.append(header.errorText);
        } else {
            row = rowOf(animal.kotai(), name);
            if (KarteText::fieldCount(KarteText::normaliseHeader(header.kotaiLine)) < minKotaiFields)
                result.unreadHeaders.append(KarteScan::damageText(name, 1, QStringLiteral("個体の行の項目が足りません")));
        }
        switch (animal.outcome) {
        case KarteKotaiHantei::Outcome::Here: break;
        case KarteKotaiHantei::Outcome::Copy:
            if (!undecodable)
                result.named.append(animal.copyText());
            break;
        case KarteKotaiHantei::Outcome::Shifted:
            if (!undecodable && !animal.tells(ShownKotaiPlaces))
                result.notTold.append(animal.notToldText());
            break;
        }
        if (const QString remark = animal.remark(); !undecodable && !remark.isEmpty())
            result.named.append(remark);
        row[0] = QString::number(result.rows.size() + 1);
        result.rows.append(row);
    }
    return result;
}

bool KotaiList::EijiCheckProc(const QString& text)
{
    if (text.isEmpty())
        return false;
    const QChar c = text.at(0);
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

QString KotaiList::bunruiCheck(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("分類文字（アルファベット）を入力してください。");
    if (!EijiCheckProc(text))
        return QStringLiteral("アルファベットを入力してください。");
    if (text.size() > 1)
        return QStringLiteral("分類文字は1文字です。");
    return QString();
}

bool KotaiList::bunruiMatches(const QString& name, const QString& letter)
{
    return name.contains(letter + QLatin1Char(':'));
}

namespace {
// The name before the first ":" of the name column, when it holds one.
bool nameBeforeColon(const QString& column, const QString& text)
{
    const QString trimmed = column.trimmed();
    const qsizetype colon = trimmed.indexOf(QLatin1Char(':'));
    return colon >= 0 && trimmed.left(colon) == text;
}
} // namespace

// Digits and Latin letters count alike in either width: an ear tag registered through an input
// method left on is found by the one typed with it off, and the other way round.
bool KotaiList::searchMatches(const QStringList& row, Ken ken, const QString& typed)
{
    const QString earTag = Hankaku::eisu(row.value(1));
    const QString name = Hankaku::eisu(row.value(3));
    const QString text = Hankaku::eisu(typed);
    switch (MainVariant::of(ken).KotaiKensaku) {
    case MainVariant::Kensaku::Mimiban: return earTag == text;
    case MainVariant::Kensaku::Meigou: return nameBeforeColon(name, text);
    case MainVariant::Kensaku::MeigouMimiban: return nameBeforeColon(name, text) || name == text || earTag == text;
    }
    return false;
}

int KotaiList::findRow(const QList<QStringList>& rows, Ken ken, const QString& text)
{
    if (text.isEmpty())
        return -1;
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (searchMatches(rows.at(i), ken, text))
            return int(i);
    return -1;
}

QString KotaiList::notFoundMessage(Ken ken)
{
    if (MainVariant::of(ken).kensakuByName())
        return QStringLiteral("この名前（番号）は登録されていません。");
    return QStringLiteral("この耳標番号は登録されていません。");
}
