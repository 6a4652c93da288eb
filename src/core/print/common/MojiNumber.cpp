#include "core/print/common/MojiNumber.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/Kinsoku.h"

namespace {

bool isNumberDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 0xFF10 && u <= 0xFF19);
}

} // namespace

std::optional<std::pair<qsizetype, qsizetype>> MojiNumberCut(const QString& text, const QStringList& printed)
{
    QString shown;
    for (const QString& line : printed) {
        for (const QChar c : line) {
            if (!c.isSpace())
                shown += c;
        }
    }
    // The text without its blanks, and where each of its characters stands in the text.
    QString bare;
    QList<qsizetype> at;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text.at(i).isSpace()) {
            bare += text.at(i);
            at.append(i);
        }
    }
    if (shown.isEmpty() || shown.size() >= bare.size() || !bare.startsWith(shown))
        return std::nullopt;
    // The first character not printed, right after the last one printed (a blank between them
    // parts no number).
    const qsizetype next = at.at(shown.size());
    if (next != at.at(shown.size() - 1) + 1 || !Kinsoku::splitsRun(text, next))
        return std::nullopt;
    const auto [from, to] = Kinsoku::runAt(text, next);
    for (qsizetype i = from; i < to; ++i) {
        if (isNumberDigit(text.at(i)))
            return std::pair{from, to};
    }
    return std::nullopt;
}

QString MojiNumberCutName(const QString& text, std::pair<qsizetype, qsizetype> number)
{
    const QString value = PrintDevice::cutName(text);
    if (text.left(number.first).trimmed().isEmpty())
        return value;
    return value + QStringLiteral("の") + PrintDevice::cutName(text.mid(number.first, number.second - number.first));
}
