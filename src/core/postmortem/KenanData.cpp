/*
 * Converts a certificate to file lines and back by position alone: headers at 0 to 2, options at 3
 * to 5, input texts at 6 to 18, the last texts at 19 to 21 and "end" at 22. lines() and
 * fromLines() have to keep the same order.
 */
#include "core/postmortem/KenanData.h"

#include "core/common/SharedUtil.h"

namespace {
const QString PartColon = QStringLiteral("：");

QString flag(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

bool isTrue(const QString& text)
{
    return text == QLatin1String("True");
}
} // namespace

QStringList KenanData::lines() const
{
    QStringList out;
    for (const QString& info : InfoGd)
        out.append(SharedUtil::KaigyoDelProc(info));
    // For Hai with Sindan the three option lines read "False:False", "False:True" and "True:"
    // followed by the reason.
    out.append(flag(sihai == Si) + QLatin1Char(':') + flag(bunrui == Kenan));
    out.append(flag(sihai == Hou) + QLatin1Char(':') + flag(bunrui == Sindan));
    out.append(flag(sihai == Hai) + QLatin1Char(':') + HaiyoTxt);
    for (const QString& text : K_InpText)
        out.append(SharedUtil::KaigyoDelProc(text));
    for (const QString& text : InfoTx)
        out.append(SharedUtil::KaigyoDelProc(text));
    out.append(QStringLiteral("end"));
    return out;
}

KenanData KenanData::fromLines(const QStringList& lines)
{
    KenanData d;
    for (int i = 0; i < 3; ++i)
        d.InfoGd[i] = lines.value(i);
    // The option lines in file order: each "True" selects its option, as the buttons did.
    for (int i = 0; i < 3; ++i) {
        const QString line = lines.value(3 + i);
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        const QString first = colon < 0 ? line : line.left(colon);
        // When several lines say "True", the last one wins; when none does, the default Si stays.
        if (isTrue(first))
            d.sihai = i;
        if (colon < 0)
            continue;
        const QString rest = line.mid(colon + 1);
        if (i == 2)
            d.HaiyoTxt = rest;
        else if (isTrue(rest))
            d.bunrui = i == 0 ? Kenan : Sindan;
    }
    for (int i = 0; i < InpCount; ++i)
        d.K_InpText[i] = lines.value(6 + i);
    for (int i = 0; i < TxCount; ++i)
        d.InfoTx[i] = lines.value(6 + InpCount + i);
    return d;
}

QString KenanData::joined(const QStringList& parts)
{
    return parts.join(PartColon);
}

QString KenanData::part(const QString& box, int i)
{
    // Parts count from 0, so part 2 of "A：B：C" is "C".
    return box.section(PartColon, i, i);
}

bool KenanData::hasParts(const QString& box)
{
    return box.contains(PartColon);
}
