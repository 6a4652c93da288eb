/*
 * Converts between prefecture names and Ken values through one table that both lookups scan, so a
 * row added there serves both directions. The check against the full list of prefectures uses
 * separate text: 北海道 passes isTodofuken, yet has no row and maps to Sonota.
 */
#include "core/common/Ken.h"

#include <QStringList>

namespace {

// The known prefectures and their names; the table's size follows its rows.
struct KnownKen
{
    Ken ken;
    const char16_t* name;
};

// Returned as a reference to the array, since the range loops need its size, which a pointer would
// lose.
const auto& kenNames()
{
    static const KnownKen names[] = {
        {Ken::Ibaraki, u"茨城県"},
        {Ken::Oita, u"大分県"},
        {Ken::Okinawa, u"沖縄県"},
        {Ken::Tochigi, u"栃木県"},
        {Ken::Kagoshima, u"鹿児島県"},
        {Ken::Tottori, u"鳥取県"},
        {Ken::Miyazaki, u"宮崎県"},
        {Ken::Mie, u"三重県"},
        {Ken::Aichi, u"愛知県"},
        {Ken::Gunma, u"群馬県"},
        {Ken::Saga, u"佐賀県"},
    };
    return names;
}

} // namespace

Ken KenInfo::fromName(const QString& name)
{
    for (const auto& [ken, text] : kenNames()) {
        if (name == QString::fromUtf16(text))
            return ken;
    }
    return Ken::Sonota;
}

QString KenInfo::name(Ken ken)
{
    for (const auto& [k, text] : kenNames()) {
        if (k == ken)
            return QString::fromUtf16(text);
    }
    return QString();
}

bool KenInfo::isTodofuken(const QString& name)
{
    // Split once, at the first call. The pieces join into one literal, so the space ending each
    // keeps neighbouring names apart.
    static const QStringList names = QStringLiteral(
        "北海道 青森県 岩手県 宮城県 秋田県 山形県 福島県 茨城県 栃木県 群馬県 埼玉県 千葉県 東京都 神奈川県 新潟県 富山県 "
        "石川県 福井県 山梨県 長野県 岐阜県 静岡県 愛知県 三重県 滋賀県 京都府 大阪府 兵庫県 奈良県 和歌山県 鳥取県 島根県 "
        "岡山県 広島県 山口県 徳島県 香川県 愛媛県 高知県 福岡県 佐賀県 長崎県 熊本県 大分県 宮崎県 鹿児島県 沖縄県")
                                         .split(QLatin1Char(' '));
    return names.contains(name);
}
