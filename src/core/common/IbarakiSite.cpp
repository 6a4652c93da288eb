/*
 * Works out which kind of site a profile row describes and answers questions about it from a copy
 * of that row. The constructor settles kind and label once, at the first switch the row has, with
 * the farm labels tried before the others. The partner letter depends on that label unless the row
 * names a partner itself.
 */
#include "core/common/IbarakiSite.h"

namespace {

const char* const FarmLabels[] = {"SiteIbarakiFarm0",  "SiteIbarakiFarm1A", "SiteIbarakiFarm1B",
                                  "SiteIbarakiFarm2A", "SiteIbarakiFarm2B", "SiteIbarakiFarm3A",
                                  "SiteIbarakiFarm3B", "SiteIbarakiFarm4"};

} // namespace

IbarakiSite::IbarakiSite(const SiteProfile& site)
    : row(site)
{
    for (const char* farm : FarmLabels) {
        if (site.has(QString::fromLatin1(farm))) {
            kind = Kind::Farm;
            label = QString::fromLatin1(farm);
            return;
        }
    }
    const struct { const char* label; Kind kind; } others[] = {
        {"SiteIbarakiRanch", Kind::Ranch}, {"SiteOkayamaFarm", Kind::Okayama}, {"SiteIbarakiClinic", Kind::Clinic}};
    for (const auto& other : others) {
        if (site.has(QString::fromLatin1(other.label))) {
            kind = other.kind;
            label = QString::fromLatin1(other.label);
            return;
        }
    }
}

QString IbarakiSite::text(const char* column) const
{
    return row.text(QString::fromLatin1(column));
}

QString IbarakiSite::doctorName(int index) const
{
    static const char* const columns[] = {"DoctorName1", "DoctorName2", "DoctorName3"};
    // An index of 0, -1 or 3 reads DoctorName1, so no index reaches past the array.
    return text(columns[index == 1 || index == 2 ? index : 0]);
}

QString IbarakiSite::doctorCaption(int index) const
{
    const QString name = doctorName(index).trimmed();
    qsizetype end = name.size();
    // The earlier of the two kinds of blank ends the surname: "AB CD" gives "AB医師". A name without
    // a blank is kept whole.
    for (const QChar blank : {QChar(u' '), QChar(u'\u3000')}) {
        const qsizetype at = name.indexOf(blank);
        if (at >= 0 && at < end)
            end = at;
    }
    return name.isEmpty() ? QString() : name.left(end) + QStringLiteral("医師");
}

QStringList IbarakiSite::ownerAddress() const
{
    // An empty text still gives one part, an empty one.
    return text("OwnerAddress").split(QLatin1Char('/'));
}

QString IbarakiSite::partnerLetter() const
{
    // Read before the farm test, so a row of any kind can name a partner.
    const QString column = text("PartnerSide").trimmed();
    if (column == QLatin1String("A") || column == QLatin1String("B"))
        return column;
    // The paired labels end in the site's own letter, and SiteIbarakiFarm0 and 4 have none.
    if (!farm() || label.endsWith(QLatin1Char('0')) || label.endsWith(QLatin1Char('4')))
        return QString();
    // Only labels ending in A or B get this far: SiteIbarakiFarm2A gives B.
    return label.endsWith(QLatin1Char('A')) ? QStringLiteral("B") : QStringLiteral("A");
}
