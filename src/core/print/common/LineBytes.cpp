#include "core/print/common/LineBytes.h"

#include "core/common/ByteLenProc.h"
#include "core/common/FontSetup.h"

#include <QHash>

#include <algorithm>

namespace {

// The width of a half-width character in the proportional face, in halves of a full-width one;
// measured once per character.
float halfWidths(QChar c)
{
    static QHash<char16_t, float> measured;
    const auto found = measured.constFind(c.unicode());
    if (found != measured.constEnd())
        return *found;
    const QString face = QStringLiteral("ＭＳ Ｐ明朝");
    const double full = FontSetup::textWidthTwips(face, 100, false, false, QStringLiteral("あ"));
    const double own = FontSetup::textWidthTwips(face, 100, false, false, QString(c));
    const float w = full > 0 ? float(2 * own / full) : 1.0f;
    measured.insert(c.unicode(), w);
    return w;
}

} // namespace

float LineBytes(QStringView text)
{
    float bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const int b = ByteLenProc(text.mid(i, n));
        bytes += b == 1 ? std::max(1.0f, halfWidths(text.at(i))) : float(b);
        i += n - 1;
    }
    return bytes;
}
