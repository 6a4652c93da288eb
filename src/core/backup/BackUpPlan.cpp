/*
 * Works out what a backup, an export or an import copies, as a list of source and target paths
 * with the mode and the judge of each; no listed file is copied here. Each factory sets the plan's
 * folder before it adds entries, because the targets are built from it. The names found are
 * counted in listed, even those then skipped, and importRefusal() reads that count. Building a
 * plan also changes the disk: listing a data folder through fileNames() removes the leftovers of
 * saves there.
 */
#include "core/backup/BackUpPlan.h"

#include "core/chart/KarteScan.h"
#include "core/common/CodeTableLoader.h"
#include "core/common/DataPath.h"
#include "core/common/FileErrorText.h"
#include "core/common/SetteiDamage.h"
#include "core/common/SharedState.h"
#include "core/common/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {
// The files of a folder by their case-folded names, so that a name copied in finds the file it
// stands for whatever its letter case, as the old file system did.
class FolderNames
{
public:
    FolderNames() = default;
    explicit FolderNames(const QString& folder) : folder(folder)
    {
        QStringList keys;
        const QStringList names = DataPath::list(folder, QStringLiteral("*"), &keys);
        // The two lists run in parallel. Of two names with the same key, the later one wins.
        for (qsizetype i = 0; i < names.size(); ++i)
            byKey.insert(keys.at(i), names.at(i));
    }
    // The path of the folder's file of that name ignoring case, or of a new file of that name.
    QString path(const QString& name) const
    {
        // With "ABC.TXT" in the folder, "abc.txt" gives the path of "ABC.TXT", so a copy replaces
        // that file and makes no second one beside it.
        return folder + QLatin1Char('/') + byKey.value(name.toCaseFolded(), name);
    }

private:
    QString folder;
    QHash<QString, QString> byKey;
};
} // namespace

BackUpPlan BackUpPlan::karte(const QString& driveRoot)
{
    SharedState& s = SharedState::get();
    // Must come before names() and others() are read below, or the plan would be built from an
    // older listing.
    s.refreshKarteFileList();
    BackUpPlan plan;
    plan.kind = Karte;
    plan.folder = driveFolder(driveRoot, QStringLiteral("BackUp"));
    // The charts go in before the folder's other files: BackUpModori counts on a mend's kept bytes
    // being copied after their chart.
    plan.add(s.karteFolder(), s.KarteFileList.names(), VerifiedCopy::Mode::WhenDiffers, &karteDamage, true);
    plan.add(s.karteFolder(), s.KarteFileList.others(), VerifiedCopy::Mode::WhenDiffers, nullptr);
    const QString set = DataPath::file(QStringLiteral("set"));
    // One judge serves the settings and the code tables, so its evidence is gathered once.
    const VerifiedCopy::Judge settei = setteiDamage();
    plan.add(set, fileNames(set, true), VerifiedCopy::Mode::WhenDiffers, settei);
    plan.addCodeTables(settei);
    return plan;
}

BackUpPlan BackUpPlan::tiryobo(const QString& driveRoot)
{
    return folderCopy(Tiryobo, driveRoot, QStringLiteral("cb"));
}

BackUpPlan BackUpPlan::kenan(const QString& driveRoot)
{
    return folderCopy(Kenan, driveRoot, QStringLiteral("kdata"));
}

BackUpPlan BackUpPlan::folderCopy(Kind kind, const QString& driveRoot, const QString& dataFolder)
{
    BackUpPlan plan;
    plan.kind = kind;
    plan.folder = driveFolder(driveRoot, QStringLiteral("BackUp2"));
    const QString source = DataPath::file(dataFolder);
    plan.add(source, fileNames(source, true), VerifiedCopy::Mode::WhenDiffers);
    return plan;
}

BackUpPlan BackUpPlan::exportTo(const QString& driveRoot, ExchangeSide::Side side)
{
    BackUpPlan plan;
    plan.kind = Export;
    plan.folder = driveFolder(driveRoot, ExchangeSide::exportFolder(side));
    const QString cb = DataPath::file(QStringLiteral("cb"));
    const QStringList names = fileNames(cb, true);
    const FolderNames targets(plan.folder);
    plan.listed = int(names.size());
    // A name ends in one of three ways: without an exported name it is reported in skipped, one
    // this side does not send is dropped silently, and the rest become entries.
    for (const QString& name : names) {
        const std::optional<QString> exported = ExchangeSide::exportedName(name);
        if (!exported)
            plan.skipped.append(name);
        else if (ExchangeSide::sends(side, *exported))
            plan.entries.append({cb + QLatin1Char('/') + name, targets.path(*exported)});
    }
    return plan;
}

BackUpPlan BackUpPlan::importFrom(const QString& driveRoot, ExchangeSide::Side side)
{
    BackUpPlan plan;
    plan.kind = Import;
    // The plan stays empty, with no folder and listed at 0.
    if (side == ExchangeSide::None)
        return plan;
    plan.folder = driveFolder(driveRoot, ExchangeSide::importFolder(side));
    // Leftovers on the drive are passed over but not removed, unlike those in the data folders.
    const QStringList names = fileNames(plan.folder, false);
    plan.listed = int(names.size());
    QHash<QString, FolderNames> places;
    for (const QString& name : names) {
        const QString place = ExchangeSide::importPlace(side, name);
        if (place.isEmpty()) {
            plan.skipped.append(name);
            continue;
        }
        // Each destination folder is listed once, when the first file bound for it turns up.
        if (!places.contains(place))
            places.insert(place, FolderNames(DataPath::file(place)));
        plan.entries.append({plan.folder + QLatin1Char('/') + name, places.value(place).path(name),
                             VerifiedCopy::Mode::Always});
    }
    return plan;
}

QString BackUpPlan::importRefusal() const
{
    // Skipped names count too, so a folder holding nothing but those is not refused here.
    if (listed > 0)
        return QString();
    const QString reason = QFileInfo(folder).isDir() ? QStringLiteral("このフォルダにはファイルがありません")
                                                     : QStringLiteral("このフォルダがドライブにありません");
    return FileErrorText::compose(QStringLiteral("インポートできません"), QDir::toNativeSeparators(folder), reason);
}

QString BackUpPlan::karteDamage(const QString& source, const QByteArray& bytes, const QByteArray*)
{
    // One scan checks the charts of a run one after another in the same buffers.
    thread_local KarteScan scan;
    return scan.damageIn(source, bytes);
}

// Only a decoding error counts as damage; any other status gives a null string.
QString BackUpPlan::textDamage(const QString& source, const QByteArray& bytes, const QByteArray*)
{
    const TextFile file = TextFile::fromBytes(source, bytes);
    return file.status == TextFile::Status::DecodeError ? file.errorText : QString();
}

VerifiedCopy::Judge BackUpPlan::setteiDamage()
{
    // Gathered once, when the judge is made. Each call works on its own copy, so the pointer to
    // one file's drive bytes never carries over to the next.
    const SetteiDamage::Evidence folder = SetteiDamage::Evidence::ofDataFolder();
    return [folder](const QString& source, const QByteArray& bytes, const QByteArray* there) {
        SetteiDamage::Evidence evidence = folder;
        evidence.driveCopy = there;
        return SetteiDamage::of(source, bytes, evidence);
    };
}

// The code tables the person edits in the code-table register go beside the settings, judged
// the same way: the disease lists the installation brings are never written, and their names
// would meet the settings' own (NameCode.ini).
void BackUpPlan::addCodeTables(const VerifiedCopy::Judge& judge)
{
    QSet<QString> tables;
    for (const QString& path : CodeTableLoader::registerPaths())
        tables.insert(QFileInfo(path).fileName().toCaseFolded());
    const QString code = DataPath::file(QStringLiteral("Code"));
    QStringList names = fileNames(code, true);
    // Both sides are case-folded, so a table is found whatever the letter case of its file.
    names.removeIf([&](const QString& name) { return !tables.contains(name.toCaseFolded()); });
    add(code, names, VerifiedCopy::Mode::WhenDiffers, judge);
}

// Needs folder set already. May be called several times for one plan: entries and listed grow with
// each call.
void BackUpPlan::add(const QString& sourceFolder, const QStringList& names, VerifiedCopy::Mode mode,
                     const VerifiedCopy::Judge& judge, bool recalled)
{
    const QString folderPath = QDir::cleanPath(DataPath::resolve(sourceFolder));
    listed += int(names.size());
    entries.reserve(entries.size() + names.size());
    for (const QString& name : names)
        entries.append({folderPath + QLatin1Char('/') + name, folder + QLatin1Char('/') + name, mode, judge, recalled});
}

QStringList BackUpPlan::fileNames(const QString& localFolder, bool removeLeftovers)
{
    const QStringList all = DataPath::list(localFolder, QStringLiteral("*"));
    QStringList names;
    // A set, because several leftovers can belong to one file, whose removal is then asked for
    // once.
    QSet<QString> saved;
    for (const QString& name : all) {
        QString target;
        // Tested before the leading dot, so that a leftover whose name starts with one is still
        // noted for removal.
        if (TextFile::isLeftoverName(name, &target))
            saved.insert(target);
        else if (!name.startsWith(QLatin1Char('.')))
            names.append(name);
    }
    if (removeLeftovers) {
        for (const QString& target : std::as_const(saved))
            TextFile::removeLeftoversOf(DataPath::resolve(localFolder) + QLatin1Char('/') + target);
    }
    return names;
}

QString BackUpPlan::driveFolder(const QString& driveRoot, const QString& name)
{
    return DataPath::resolve(driveRoot + QLatin1Char('/') + name);
}

// These names must stay the same as those karte() and folderCopy() write to.
QStringList BackUpPlan::backUpFolders(const QString& driveRoot)
{
    return {driveFolder(driveRoot, QStringLiteral("BackUp")), driveFolder(driveRoot, QStringLiteral("BackUp2"))};
}
