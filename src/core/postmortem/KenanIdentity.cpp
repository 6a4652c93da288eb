/*
 * Picks the certificate's clinic and veterinarian by narrowing the site rows to the doctor's once,
 * then trying five labels on those rows.
 */
#include "core/postmortem/KenanIdentity.h"
#include "core/common/Ken.h"

#include <QStringList>

KenanIdentity KenanIdentity::find(const QList<SiteProfile>& rows, const QString& doctorName)
{
    KenanIdentity identity;
    const QList<SiteProfile> matching = SiteProfile::lookupAll(rows, Ken::Tottori, QString(), doctorName);
    for (const QChar site : QStringLiteral("ABCDE")) {
        const QString label = QStringLiteral("SiteTottoriVet") + site;
        for (const SiteProfile& row : matching) {
            if (!row.has(label))
                continue;
            // Both fields are set together, so the two lines come from the same row.
            identity.clinic = row.text(QStringLiteral("KenanClinic"));
            identity.doctor = spaced(row.text(QStringLiteral("KenanDoctor")));
        }
    }
    return identity;
}

QString KenanIdentity::spaced(const QString& name)
{
    QStringList characters;
    for (const QChar c : name) {
        // isSpace() also covers the full-width blank U+3000.
        if (!c.isSpace())
            characters.append(QString(c));
    }
    return characters.join(QLatin1Char(' '));
}
