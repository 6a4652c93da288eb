/*
 * Builds chart file names from their parts and takes them apart again. The constructor and
 * baseName trim the parts, and text adds the suffix; parse goes the other way and stores the parts
 * as they stand. A parsed name written out again can therefore differ from the one read, as ".SXD"
 * comes back as ".sxd".
 */
#include "core/chart/KarteFileName.h"

#include "core/chart/KarteText.h"
#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"

#include <QStringList>

namespace {
const QString Suffix = QStringLiteral(".sxd");
}

KarteFileName::KarteFileName(const QString& nendo, const QString& noukaCode, const QString& mimiban, bool kousi)
    : Nendo(KarteText::trim(nendo)), NoukaCode(KarteText::trim(noukaCode)), Mimiban(KarteText::trim(mimiban)),
      Kousi(kousi)
{
}

QString KarteFileName::baseName() const
{
    // Trimmed again because the fields are public and parse fills them untrimmed.
    return QStringLiteral("H") + KarteText::trim(Nendo) + QLatin1Char('_') + KarteText::trim(NoukaCode)
        + QLatin1Char('_') + KarteText::trim(Mimiban) + (Kousi ? QStringLiteral("_1") : QStringLiteral("_0"));
}

QString KarteFileName::text() const
{
    return baseName() + Suffix;
}

std::optional<KarteFileName> KarteFileName::parse(const QString& fileName)
{
    if (!fileName.endsWith(Suffix, Qt::CaseInsensitive) || !fileName.startsWith(QLatin1Char('H'), Qt::CaseInsensitive))
        return std::nullopt;
    const QStringList parts = fileName.chopped(Suffix.size()).mid(1).split(QLatin1Char('_'));
    if (parts.size() < 4 || (parts.last() != QStringLiteral("0") && parts.last() != QStringLiteral("1")))
        return std::nullopt;
    KarteFileName name;
    name.Nendo = parts.at(0);
    name.NoukaCode = parts.at(1);
    // An ear tag may itself hold "_": "H7_00010001_12_34_0.sxd" gives five parts, and the two from
    // index 2 are rejoined as "12_34".
    name.Mimiban = parts.mid(2, parts.size() - 3).join(QLatin1Char('_'));
    name.Kousi = parts.last() == QStringLiteral("1");
    return name;
}

bool KarteFileName::names(QStringView baseName, QStringView fileName)
{
    // The size test leaves no gap or overlap between base name and suffix (18 + 4 = 22
    // characters).
    return !baseName.isEmpty() && fileName.size() == baseName.size() + Suffix.size()
        && fileName.startsWith(baseName, Qt::CaseInsensitive) && fileName.endsWith(Suffix, Qt::CaseInsensitive);
}

QStringView KarteFileName::noukaCodeOf(QStringView fileName)
{
    qsizetype first = -1;
    for (qsizetype i = 0; i < fileName.size(); ++i) {
        if (fileName[i] != QLatin1Char('_'))
            continue;
        // For "H7_00010001_1234_0.sxd" first is 2 and i is 11, giving 8 characters from 3. The
        // view points into the caller's text, which must outlive it.
        if (first >= 0)
            return fileName.sliced(first + 1, i - first - 1);
        first = i;
    }
    return {};
}

bool KarteFileName::checkName(const QString& fileName, QString* refusal)
{
    QString bad;
    if (SharedUtil::FileNameCheckProc(fileName, bad))
        return true;
    if (refusal)
        *refusal = QStringLiteral("ファイル名に使えない文字があります: %1（%2）").arg(fileName, bad);
    return false;
}

QString KarteFileName::path(const QString& fileName)
{
    return SharedState::get().kartePath(fileName);
}

QString KarteFileName::noukaPrefix(const QString& nendo, const QString& noukaCode)
{
    // The closing "_" keeps farmer code 0001 from also matching 00010001.
    return QStringLiteral("H") + nendo.trimmed() + QLatin1Char('_') + noukaCode.trimmed() + QLatin1Char('_');
}
