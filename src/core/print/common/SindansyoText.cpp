/*
 * Turns raw chart strings into the pieces that certificates print. Most readings split a text at a
 * fixed separator, and where the number of parts matters they fall back to a defined result
 * instead of failing. meigouNumber builds on meigouParts and EijiDelProc, and vitalTexts on
 * vitalValues. Only keikaText reads from an episode; the others work on the strings passed in.
 */
#include "core/print/common/SindansyoText.h"

#include "core/common/SharedUtil.h"
#include "core/print/common/SindansyoEpisode.h"

bool SindansyoText::mimibanPrinted(const QString& karteFile, const QString& tag)
{
    return karteFile.section(QLatin1Char('.'), 0, 0).endsWith(QLatin1Char('0'))
        && !tag.startsWith(QLatin1Char('k'), Qt::CaseInsensitive) && !tag.contains(QLatin1Char('-'));
}

QStringList SindansyoText::meigouParts(const QString& field)
{
    const QStringList parts = field.split(QLatin1Char(':'));
    // Both branches give exactly two elements, which lets meigouNumber index part 1 unchecked.
    // "A:B:C" splits into three and so stays whole as the name.
    return parts.size() == 2 ? parts : QStringList{field, QString()};
}

QString SindansyoText::EijiDelProc(QString text)
{
    text.removeIf([](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); });
    return text;
}

QStringList SindansyoText::meigouNumber(const QString& field)
{
    QStringList parts = meigouParts(field);
    parts[1] = EijiDelProc(parts.at(1));
    return parts;
}

QStringList SindansyoText::dateParts(const QString& date)
{
    return date.split(QLatin1Char('.'));
}

QString SindansyoText::withoutEra(QString year)
{
    // Takes out these capitals wherever they stand: "R7" becomes "7", and a year without them is
    // unchanged.
    return year.remove(QLatin1Char('H')).remove(QLatin1Char('R'));
}

std::array<std::optional<QString>, 3> SindansyoText::vitalValues(const QString& tpr)
{
    std::array<std::optional<QString>, 3> values;
    const QStringList parts = tpr.split(QLatin1Char(' '));
    // Each single space separates, so a doubled space adds an empty item: "T=39.2  P=84 R=32"
    // splits into four and yields no values.
    if (tpr.isEmpty() || parts.size() != 3)
        return values;
    for (int i = 0; i < 3; ++i) {
        const QStringList pieces = parts.at(i).split(QLatin1Char('='));
        // The letter before "=" is not compared; the position alone decides which vital sign a
        // value belongs to.
        if (pieces.size() == 2)
            values[i] = SharedUtil::Trim(pieces.at(1));
    }
    return values;
}

QStringList SindansyoText::vitalTexts(const QString& tpr)
{
    QStringList texts(3);
    const auto values = vitalValues(tpr);
    const QString labels[] = {QStringLiteral("T."), QStringLiteral("P."), QStringLiteral("R.")};
    for (int i = 0; i < 3; ++i) {
        // With "T= P= R=32" the result is "T.", an empty text and "R.32".
        if (values[i] && (i == 0 || !values[i]->isEmpty()))
            texts[i] = labels[i] + *values[i];
    }
    return texts;
}

QString SindansyoText::keikaText(const SindansyoEpisode& episode, int row)
{
    const SinsatuBlock sinsatu = episode.sinsatuAt(row);
    QString text = SharedUtil::Trim(sinsatu.Gensyo);
    for (const QString& syoken : sinsatu.Syoken) {
        if (!syoken.isEmpty())
            text += QLatin1Char(' ') + syoken;
    }
    return text;
}
