/*
 * Turns the prefecture, the premium-period flag and the site's switches into one value that the
 * window can read without asking for the prefecture again. The factory fills the species captions
 * first, then applies the prefecture's differences, and last lets the flag switch things on. The
 * caption methods work from the finished fields.
 */
#include "core/registers/MasterVariant.h"

#include "core/chart/MimibanVariant.h"
#include "core/common/Ken.h"

namespace {
// Splits at each single blank, so a caption cannot contain one, and a doubled blank would add an
// empty caption and shift the later ones.
QStringList words(const char* text)
{
    return QString::fromUtf8(text).split(QLatin1Char(' '));
}
} // namespace

QStringList MasterVariant::tikushuFor(Ken ken)
{
    // The prefectures that break out here share the seven-name list at the end.
    switch (ken) {
    case Ken::Sonota:
    case Ken::Miyazaki:
    case Ken::Saga:
        break;
    case Ken::Gunma:
        return words("成乳牛 育成牛 乳用出子 乳用胎児 乳用子牛 肥育成牛 肥育子牛 他肉成牛 他肉出子 他肉胎児 "
                     "他肉子牛 種豚 一般馬 肉種牛 - -");
    case Ken::Tottori:
    case Ken::Tochigi:
        return words("成乳牛 育成乳牛 乳用子牛 乳用胎児 肥育用成牛 肥育用子牛 他肉成牛 他肉子牛 他肉胎児");
    case Ken::Oita:
        return words("乳用牛(成) 乳用牛(育) 乳用牛(仔) 乳用牛(胎) 他肉牛(成) 他肉牛(仔) 他肉牛(胎) "
                     "種雄牛(乳) 種雄牛(肉)");
    case Ken::Aichi:
        return words("成乳牛 育成乳牛 乳用子牛 乳用胎児 肥育成牛 肥育子牛 他肉成牛 他肉子牛 種豚");
    case Ken::Mie:
        return words("成乳牛 育成乳牛 乳用子牛 乳用胎児 肥育成牛 肥育子牛 他肉成牛 他肉子牛 他肉胎児 種豚");
    case Ken::Kagoshima:
        return words("成乳牛 育成乳牛 乳用子牛 乳胎出子 肥育成牛 肥育子牛 他肉成牛 他肉子牛 他胎出子 肥育牛 "
                     "母牛 子牛 出生子牛 一般馬 種豚 種雄牛");
    case Ken::Ibaraki:
        return words("成 育 肥 肉 馬 豚");
    case Ken::Okinawa:
        return words("成乳牛 肥育牛 他肉牛 肉用子牛 肉用成牛 育成乳牛 種豚");
    }
    return words("成 育 肥 特 馬 豚 他");
}

MasterVariant MasterVariant::of(Ken ken, int manryoFlag, const SiteProfile& site)
{
    MasterVariant v;
    v.ken = ken;
    const QStringList shown = tikushuFor(ken);
    for (int i = 0; i < TikushuCount; ++i) {
        v.TikushuCaptions.append(i < shown.size() ? shown.at(i) : QStringLiteral("-"));
        // Ibaraki's six names leave options 7 to 16 hidden with the caption "-", while Gunma's
        // list fills all 16 places, so its two "-" options are visible.
        v.TikushuVisible.append(i < 6 || i < shown.size());
    }
    // Shown unless a case below turns it off.
    v.KotaiBangoShown = true;
    switch (ken) {
    case Ken::Sonota:
    case Ken::Saga:
        v.KotaiBangoShown = false;
        break;
    case Ken::Okinawa:
    case Ken::Tochigi:
        break;
    case Ken::Kagoshima:
        v.KotaiBangoShown = false;
        break;
    case Ken::Ibaraki:
        v.Ibaraki = true;
        v.SekininShown = true;
        v.SekininColumn = true;
        v.DoctorLocked = true;
        v.DeadDisplay = site.has(QStringLiteral("ShowDeadDisplay"));
        v.AddressHint = site.has(QStringLiteral("ShowAddressHint"));
        v.KotaiRows = 8000;
        break;
    case Ken::Miyazaki:
        v.Miyazaki = true;
        v.SekininShown = true;
        break;
    case Ken::Oita:
        v.Oita = true;
        break;
    case Ken::Gunma:
        v.SekininShown = true;
        break;
    case Ken::Tottori:
        v.KyuYakuMenu = true;
        break;
    case Ken::Aichi:
    case Ken::Mie:
        v.DoctorLocked = true;
        break;
    }
    // A site that keeps the premium period shows its start everywhere.
    v.SekininShown = v.SekininShown || manryoFlag == 1;
    // The flag can only add: Gunma and Miyazaki show the start-of-cover label without it, but get
    // the grid column only when it is 1.
    v.SekininColumn = v.SekininColumn || manryoFlag == 1;
    v.ManryoMenu = manryoFlag == 1;
    return v;
}

QString MasterVariant::mimiCaption() const
{
    return QStringLiteral("[%1]").arg(mimiHeading());
}

// The one source of the ear-tag wording; the bracketed caption and the rename command are built
// from it, so the three stay alike.
QString MasterVariant::mimiHeading() const
{
    return MimibanVariant::of(ken).name();
}

QString MasterVariant::renameCaption() const
{
    return mimiHeading() + QStringLiteral("変更");
}

QString MasterVariant::meigouHeading() const
{
    return KotaiBangoShown ? QStringLiteral("名号:個体番号") : QStringLiteral("名号");
}

QString MasterVariant::kumiaiCaption() const
{
    return Miyazaki ? QStringLiteral("[区分]") : QStringLiteral("[組合番号]");
}

QString MasterVariant::kumiaiHeading() const
{
    return Miyazaki ? QStringLiteral("区分") : QStringLiteral("組合");
}
