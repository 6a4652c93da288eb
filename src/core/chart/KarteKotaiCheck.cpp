#include "core/chart/KarteKotaiCheck.h"

#include "core/chart/KarteFileName.h"
#include "core/chart/KarteScan.h"

namespace {
const QString KotaiSuffix = QStringLiteral(".sxd");
}

bool KarteKotaiCheck::namesFile(const KarteScan& chart, const QString& fileName)
{
    // Compared in place: a scan asks it of every chart.
    const QString& base = chart.kotai().KarteName;
    return fileName.size() == base.size() + KotaiSuffix.size() && fileName.startsWith(base)
        && fileName.endsWith(KotaiSuffix);
}

QString KarteKotaiCheck::copiedFrom(const KarteScan& chart, const QString& fileName) const
{
    if (namesFile(chart, fileName))
        return QString();
    const QString named = chart.kotai().KarteName + KotaiSuffix;
    if (named.compare(fileName, Qt::CaseInsensitive) == 0)
        return QString();
    if (!listed) {
        listed.emplace();
        listed->reserve(names.size());
        for (qsizetype i = 0; i < names.size(); ++i)
            listed->insert(names.at(i).toCaseFolded(), i);
    }
    const auto found = listed->constFind(named.toCaseFolded());
    return found == listed->cend() ? QString() : names.at(*found);
}

QString KarteKotaiCheck::otherFileText(const KarteScan& chart, const QString& fileName) const
{
    if (namesFile(chart, fileName))
        return QString();
    const QString original = copiedFrom(chart, fileName);
    return original.isEmpty() ? chart.otherFileText(fileName) : copyText(fileName, original, chart.kotai().Mimiban);
}

std::optional<QString> KarteKotaiCheck::mimiban(const KarteScan& chart, const QString& fileName, QString* report) const
{
    if (namesFile(chart, fileName))
        return chart.kotai().Mimiban;
    const std::optional<KarteFileName> name = KarteFileName::parse(fileName);
    if (name && copiedFrom(chart, fileName).isEmpty())
        return name->Mimiban;
    if (report)
        *report = otherFileText(chart, fileName);
    return std::nullopt;
}

QString KarteKotaiCheck::copyText(const QString& fileName, const QString& original, const QString& mimiban)
{
    return QStringLiteral("カルテ %1 は %2 の写しです（個体の行が %2 を指しています）。同じ病歴を二度数えないよう、"
                          "写しの病歴は入れていません。写しが要らなければ、個体登録で耳標番号「%3」の行を選んで"
                          "「削除」を押し、写しと尋ねられた行を消してください")
        .arg(fileName, original, mimiban);
}
