/*
 * Finds the chart a copied episode should go to and writes it there. KarteCopyProc() derives the
 * target's file name from the open chart's and answers refused, not found or found; write() then
 * takes a file name and the header lines. Time can pass between the two, so write() looks for the
 * chart and tests for a duplicate again, through the same two helpers.
 */
#include "core/chart/KarteCopy.h"

#include "core/chart/KarteFile.h"
#include "core/chart/KarteFileName.h"
#include "core/chart/KarteText.h"
#include "core/chart/NewKarteEntry.h"
#include "core/common/DataPath.h"
#include "core/common/FileAccess.h"
#include "core/common/FileErrorText.h"
#include "core/common/SharedState.h"
#include "core/common/TourokuCheck.h"

#include <QDir>
#include <QFileInfo>

QString KarteCopy::existingName(const QString& fileName)
{
    const QString folder = SharedState::get().karteFolder();
    // Hidden and system files are listed too, since QDir would otherwise leave them out and such a
    // chart would pass for missing. The name is returned in its spelling on disk.
    const QStringList names = QDir(DataPath::resolve(folder)).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (name.compare(fileName, Qt::CaseInsensitive) == 0)
            return name;
    }
    return QString();
}

// An empty result means the copy may go in; a chart that does not read as sound gives its own
// refusal text before its episodes are compared.
QString KarteCopy::duplicateRefusal(const QString& localPath, const Moto& moto)
{
    const KarteFile target = KarteFile::read(localPath);
    if (!target.ok())
        return target.writeRefusal();
    const QString byoName = KarteText::trim(moto.ByoName);
    const QString syosin = KarteText::trim(moto.SyosinDate);
    for (const KarteNameRecord& name : target.nameRecords()) {
        if (name.isEpisode(byoName, syosin))
            return QStringLiteral("同じ病名で同じ初診日の記載がありますので、複製できません。");
    }
    return QString();
}

KarteCopy::Kensaku KarteCopy::KarteCopyProc(const Moto& moto, const QString& typed)
{
    Kensaku result;
    const QStringList parts = moto.KarteFile.split(QLatin1Char('_'));
    if (parts.size() != 4) {
        result.Message = QStringLiteral("検索できません。");
        return result;
    }
    if (typed == moto.Mimiban) {
        result.Message = typed + QStringLiteral("は現在開かれています。");
        return result;
    }
    const QString mimiban = KarteText::trim(typed);
    const TourokuCheck bad = NewKarteEntry::mimibanCheck(mimiban);
    if (!bad.ok()) {
        result.Message = bad.text;
        return result;
    }
    // Only the third part changes: with A_B_123_C open and 456 typed, the target is A_B_456_C.
    const QString name = parts.at(0) + QLatin1Char('_') + parts.at(1) + QLatin1Char('_') + mimiban
                         + QLatin1Char('_') + parts.at(3);
    result.FileName = existingName(name);
    if (result.FileName.isEmpty()) {
        result.kind = Kensaku::NotFound;
        // The built name is handed back, so that write() can create the chart under it.
        result.FileName = name;
        return result;
    }
    const QString path = SharedState::get().kartePath(result.FileName);
    // kind is still Refused here, its default, so the early returns with a Message need not set
    // it.
    result.Message = duplicateRefusal(path, moto);
    if (!result.Message.isEmpty())
        return result;
    const KarteFile target = KarteFile::read(path);
    // The animal every reader of the chart takes; one whose line does not tell a value shown here
    // is refused, named with the road on.
    const KarteKotaiHantei animal = target.kotaiHantei();
    switch (animal.outcome) {
    case KarteKotaiHantei::Outcome::Here:
    case KarteKotaiHantei::Outcome::Copy: break;
    case KarteKotaiHantei::Outcome::Shifted:
        if (!animal.tells({1, 4, 5, 6})) {
            result.Message = animal.notToldText();
            return result;
        }
        break;
    }
    const KarteKotaiRecord kotai = animal.kotai();
    result.KotaiGd = {kotai.Meigou, kotai.Syurui, kotai.Seibetu, kotai.BirthDay};
    result.Header = {target.lines.at(0).text, target.lines.at(1).text};
    result.kind = Kensaku::Found;
    return result;
}

bool KarteCopy::write(const Moto& moto, const QString& fileName, const std::array<QString, 2>& header, bool newKarte,
                      const QStringList& copyLines, QString* message)
{
    const SharedState& s = SharedState::get();
    const QString existing = existingName(fileName);
    KarteFile target;
    if (!existing.isEmpty()) {
        const QString path = s.kartePath(existing);
        if (newKarte) {
            *message = NewKarteEntry::existsText(path);
            return false;
        }
        *message = duplicateRefusal(path, moto);
        if (!message->isEmpty())
            return false;
        target = KarteFile::read(path);
    } else if (newKarte) {
        target.path = s.kartePath(fileName);
        target.lines = {TextLine(header.at(0)), TextLine(header.at(1))};
    } else {
        *message = QStringLiteral("複製できません。");
        return false;
    }
    // The copy goes into a separate list: KarteFile::write() compares its episode keys with those
    // of target.lines, which must stay as read for a key stored twice to be noticed.
    QList<TextLine> lines = target.lines;
    for (const QString& line : copyLines)
        lines.append(TextLine(line));
    // Folders are made only once the refusals above have passed, so a refused copy leaves none
    // behind.
    if (!FileAccess::makeFolders(s.karteFolder())) {
        *message = FileErrorText::folderFailed(s.karteFolder());
        return false;
    }
    return target.write(lines, message);
}
