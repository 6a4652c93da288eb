/*
 * Turns a KirokuDocs text into the list of veterinarian choices, taking the site's own text before
 * that of its prefecture.
 */
#include "core/records/SinryoDocList.h"
#include "core/common/Ken.h"

QList<SinryoDoc> SinryoDocList::parse(const QString& text)
{
    QList<SinryoDoc> docs;
    if (text.isEmpty())
        return docs;
    for (const QString& entry : text.split(QLatin1Char(':'))) {
        const QStringList f = entry.split(QLatin1Char('/'));
        // An entry with fewer than three parts is kept, its missing fields empty.
        docs.append({f.value(0), f.value(1), f.value(2)});
    }
    return docs;
}

QList<SinryoDoc> SinryoDocList::forSite(const SiteProfile& site, const QList<SiteProfile>& rows)
{
    const QString own = site.text(QStringLiteral("KirokuDocs"));
    if (!own.isEmpty())
        return parse(own);
    // Ken::Sonota has the Ibaraki row looked up in its place.
    return parse(SiteProfile::kenRow(rows, site.prefecture == Ken::Sonota ? Ken::Ibaraki : site.prefecture)
                     .text(QStringLiteral("KirokuDocs")));
}
