/*
 * Builds the drive list from the first source that applies: folders given to setOverride(),
 * folders named in the environment variable, or the mounted volumes, sorted by the kernel's
 * removable flag. isAvailable() builds the list anew at each call, so its answer follows the
 * current mounts.
 */
#include "core/common/RemovableDrives.h"

#include "core/common/DataPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <optional>

namespace {
std::optional<QStringList>& overrideRef()
{
    // The optional tells "no override" from an override with an empty list, which stands for a
    // machine without drives.
    static std::optional<QStringList> folders;
    return folders;
}

QList<RemovableDrives::Drive> drivesOf(const QStringList& folders)
{
    QList<RemovableDrives::Drive> out;
    for (const QString& folder : folders)
        if (!folder.isEmpty())
            out.append({QDir::cleanPath(folder), QFileInfo(folder).fileName(), true});
    return out;
}
} // namespace

void RemovableDrives::setOverride(const QStringList& folders)
{
    overrideRef() = folders;
}

void RemovableDrives::clearOverride()
{
    overrideRef().reset();
}

// /sys/block/<disk>/removable is 1 for removable media; a partition sda1 belongs to disk sda.
bool RemovableDrives::isRemovableDevice(const QString& device)
{
    QString name = QFileInfo(device).fileName();
    if (name.isEmpty())
        return false;
    // Digits are cut from the end until a disk is found: sda12 is tried as sda12, sda1, sda. A "p"
    // before the partition number goes too, so nvme0n1p2 becomes nvme0n1. Three tries cover
    // partition numbers of two digits.
    for (int tries = 0; tries < 3 && !name.isEmpty(); ++tries) {
        QFile flag(QStringLiteral("/sys/block/%1/removable").arg(name));
        if (flag.open(QIODevice::ReadOnly))
            return flag.readAll().trimmed() == "1";
        name.chop(1);
        if (name.endsWith(QLatin1Char('p')))
            name.chop(1);
    }
    return false;
}

QString RemovableDrives::Drive::caption() const
{
    // A volume labelled USB at /media/USB reads "USB (/media/USB)".
    return name.isEmpty() || name == rootPath ? rootPath : name + QStringLiteral(" (") + rootPath + QLatin1Char(')');
}

// A disk that stays in the machine: a real block device, mounted writable, not under /boot.
bool RemovableDrives::isDiskVolume(const QStorageInfo& volume)
{
    const QString device = QString::fromLocal8Bit(volume.device());
    return device.startsWith(QLatin1String("/dev/")) && !volume.isReadOnly()
           && !volume.rootPath().startsWith(QLatin1String("/boot")) && !isRemovableDevice(device);
}

QList<RemovableDrives::Drive> RemovableDrives::list(bool withFixed)
{
    if (overrideRef())
        return drivesOf(*overrideRef());
    const QByteArray env = qgetenv("NOLVARI_REMOVABLE_DRIVES");
    if (!env.isEmpty())
        return drivesOf(QString::fromLocal8Bit(env).split(QLatin1Char(':')));
    QList<Drive> out;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        const QString device = QString::fromLocal8Bit(volume.device());
        if (device.startsWith(QLatin1String("/dev/")) && isRemovableDevice(device))
            out.append({volume.rootPath(), volume.displayName()});
        else if (withFixed && isDiskVolume(volume))
            out.append({volume.rootPath(), volume.displayName()});
    }
    if (withFixed) {
        const QStorageInfo data(DataPath::root());
        const Drive dataDrive{data.rootPath(), data.displayName()};
        // The data folder's volume may have been passed over above, for instance when its device
        // is not under /dev/. Drives compare by mount point, so one already listed is not added
        // twice.
        if (data.isValid() && data.isReady() && !data.isReadOnly() && !out.contains(dataDrive))
            out.append(dataDrive);
    }
    return out;
}

bool RemovableDrives::isAvailable(const Drive& drive, bool withFixed)
{
    if (!list(withFixed).contains(drive))
        return false;
    if (drive.folder)
        return QFileInfo(drive.rootPath).isDir();
    const QStorageInfo volume(drive.rootPath);
    // For a folder where nothing is mounted, QStorageInfo describes the volume that holds the
    // folder, so rootPath() would be "/", say, and not the drive's own path.
    return volume.isValid() && volume.isReady() && volume.rootPath() == drive.rootPath;
}
