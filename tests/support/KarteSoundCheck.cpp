/*
 * Puts one chart file through four judgements in turn and stops at the first complaint, returned
 * behind a prefix that tells which of them made it.
 */
#include "KarteSoundCheck.h"

#include "TestFixture.h"

#include "core/chart/KarteFile.h"
#include "core/chart/KarteNaosi.h"
#include "core/chart/KarteScan.h"

namespace KarteSoundCheck {

QString damage(const QString& path)
{
    const KarteScan scan = KarteScan::read(path);
    if (!scan.ok())
        return QStringLiteral("scan: ") + scan.errorText;
    const KarteScan checked = KarteScan::check(path, TestFixture::readBytes(path));
    if (!checked.ok())
        return QStringLiteral("check: ") + checked.errorText;
    const KarteFile file = KarteFile::read(path);
    if (!file.ok())
        return QStringLiteral("chart reader: ") + file.errorText;
    // A mend on offer counts as damage even though all three reads before it succeeded.
    if (KarteNaosi::of(scan).has_value())
        return QStringLiteral("the mend's judge offers a mend");
    return QString();
}

} // namespace KarteSoundCheck
