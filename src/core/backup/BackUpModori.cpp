#include "core/backup/BackUpModori.h"

#include "core/backup/BackUpSedai.h"
#include "core/chart/KarteNaosi.h"
#include "core/common/TextFile.h"

#include <QFileInfo>

namespace {
QString nameIn(const QString& path)
{
    return path.sliced(path.lastIndexOf(QLatin1Char('/')) + 1);
}
} // namespace

BackUpModori::BackUpModori(const BackUpPlan& plan)
    : plan(plan), recordPath(plan.folder + suffix()), recorded(BackUpSedai::namesIn(recordPath)),
      flags(plan.entries.size(), false)
{
    for (const QString& name : std::as_const(recorded))
        if (const qsizetype at = indexOf(name); at >= 0)
            flags[at] = true;
    // A mend's copy of a chart that the drive does not hold yet: the chart was mended since its
    // copy there was made.
    for (const BackUpPlan::Entry& entry : plan.entries) {
        const qsizetype at = indexOf(KarteNaosi::keptOf(nameIn(entry.source)));
        if (at < 0 || flags.at(at) || QFileInfo::exists(entry.target))
            continue;
        if (differs(plan.entries.at(at))) {
            flags[at] = true;
            mended.append(nameIn(plan.entries.at(at).target));
        }
    }
}

// The entries are indexed by the names of their copies when a name is first looked for: most runs
// look for none.
qsizetype BackUpModori::indexOf(const QString& name) const
{
    if (name.isEmpty())
        return -1;
    if (byName.isEmpty())
        for (qsizetype i = 0; i < plan.entries.size(); ++i)
            byName.insert(nameIn(plan.entries.at(i).target), i);
    return byName.value(name, -1);
}

bool BackUpModori::differs(const BackUpPlan::Entry& entry) const
{
    QByteArray there;
    if (TextFile::readBytes(entry.target, there) != TextFile::Status::Ok)
        return false;
    QByteArray source;
    return TextFile::readBytes(entry.source, source) != TextFile::Status::Ok || source != there;
}

QByteArray BackUpModori::bytesOf(const QStringList& names)
{
    QByteArray bytes;
    for (const QString& name : names)
        bytes += name.toUtf8() + "\r\n";
    return bytes;
}

QByteArray BackUpModori::beginning() const
{
    return mended.isEmpty() ? QByteArray() : bytesOf(recorded + mended);
}

std::optional<QByteArray> BackUpModori::ending(const QList<VerifiedCopy::Result>& damaged) const
{
    const QStringList onDrive = recorded + mended;
    QStringList names = onDrive;
    for (const VerifiedCopy::Result& file : damaged) {
        const QString name = nameIn(file.path);
        const qsizetype at = file.status == VerifiedCopy::Status::Kept ? indexOf(name) : -1;
        if (at >= 0 && plan.entries.at(at).source == file.path && !names.contains(name))
            names.append(name);
    }
    // A name the plan no longer copies stays while its copy is there: nothing replaces it.
    names.removeIf([this](const QString& name) {
        const qsizetype at = indexOf(name);
        return at >= 0 ? !differs(plan.entries.at(at)) : !QFileInfo::exists(plan.folder + QLatin1Char('/') + name);
    });
    if (names == onDrive)
        return std::nullopt;
    return bytesOf(names);
}
