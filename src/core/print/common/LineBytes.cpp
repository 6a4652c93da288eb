/*
 * Measures text for line wrapping in bytes, a full-width character being two. LineBytes adds up
 * characters one by one, taking half-width ones from a cache of measured widths, while
 * PrintedBytes measures the whole string at once.
 */
#include "core/print/common/LineBytes.h"

#include "core/common/ByteLenProc.h"
#include "core/common/FontSetup.h"

#include <QHash>

#include <algorithm>

namespace {

const QString& proportionalFace()
{
    static const QString face = QStringLiteral("ＭＳ Ｐ明朝");
    return face;
}

// The width of a half-width character in the proportional face, in halves of a full-width one;
// measured once per character.
float halfWidths(QChar c)
{
    static QHash<char16_t, float> measured;
    const auto found = measured.constFind(c.unicode());
    if (found != measured.constEnd())
        return *found;
    // Only the ratio of the two widths matters: a character half as wide as あ gives 2 x 0.5 = 1
    // byte.
    const double full = FontSetup::textWidthTwips(proportionalFace(), 100, false, false, QStringLiteral("あ"));
    const double own = FontSetup::textWidthTwips(proportionalFace(), 100, false, false, QString(c));
    const float w = full > 0 ? float(2 * own / full) : 1.0f;
    measured.insert(c.unicode(), w);
    return w;
}

} // namespace

float LineBytes(QStringView text)
{
    float bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is counted as one character, its halves passed to ByteLenProc together.
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const int b = ByteLenProc(text.mid(i, n));
        bytes += b == 1 ? std::max(1.0f, halfWidths(text.at(i))) : float(b);
        i += n - 1;
    }
    return bytes;
}

float PrintedBytes(QStringView text)
{
    // An em of 100 points is 2000 twips.
    constexpr double Points = 100;
    return float(2 * FontSetup::textWidthTwips(proportionalFace(), Points, false, false, text.toString()) / (Points * 20));
}
