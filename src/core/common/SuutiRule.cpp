/*
 * Decides whether the text of a number box is a finished number, the beginning of one or neither.
 * state settles the words of a month box first and then tries two patterns from suutiForm, the
 * whole number before its start. The patterns know half-width signs only, so text has to pass
 * through hankaku beforehand.
 */
#include "core/common/SuutiRule.h"

#include "core/common/Hankaku.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

bool suutiMatches(const QString& text, const QString& pattern)
{
    // Anchored at both ends; otherwise "\d*" would find an empty match in "abc" and accept it.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

// The number of a kind and the starts of one that are no number yet.
struct SuutiForm
{
    QString whole;
    QString start;
};

SuutiForm suutiForm(SuutiRule::Kind kind)
{
    // Takes "12", "12.", "12.5" and ".5", but not a lone ".".
    const QString number = QStringLiteral("(\\d+\\.?\\d*|\\.\\d+)");
    switch (kind) {
    case SuutiRule::Kind::Seisu:
    case SuutiRule::Kind::Tuki: return {QStringLiteral("\\d*"), QString()};
    case SuutiRule::Kind::Syosu: return {number + QStringLiteral("?"), QStringLiteral("\\.")};
    case SuutiRule::Kind::Hosei: return {QStringLiteral("(-?") + number + QStringLiteral(")?"), QStringLiteral("-?\\.?")};
    case SuutiRule::Kind::Suryo:
        // "(2)" is whole and "(2" or "(2." a start, while "()" is neither.
        return {QStringLiteral("(") + number + QStringLiteral("|\\(") + number + QStringLiteral("\\))?"),
                QStringLiteral("\\.|\\((\\d*\\.?\\d*)")};
    }
    return {};
}

const QStringList& zenTukiWords()
{
    static const QStringList words{QStringLiteral("全"), QStringLiteral("all"), QStringLiteral("ALL")};
    return words;
}

// The start of a word for every month, not yet the word ("a", "AL").
bool zenTukiStart(const QString& text)
{
    // Every word starts with the empty text, so an empty box is excluded here and stays Acceptable
    // through the digit pattern.
    return !text.isEmpty() && std::any_of(zenTukiWords().begin(), zenTukiWords().end(),
                                          [&text](const QString& word) { return word.startsWith(text); });
}

} // namespace

QString SuutiRule::hankaku(const QString& text)
{
    QString out = Hankaku::convert(text);
    for (QChar& c : out) {
        switch (c.unicode()) {
        // The long vowel mark, full-width (30FC) and half-width (FF70), counts as a minus sign
        // along with the dashes.
        case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2015:
        case 0x2212: case 0x30FC: case 0xFF70:
            c = QLatin1Char('-');
            break;
        default: break;
        }
    }
    return out;
}

SuutiRule::State SuutiRule::state(const QString& text, Kind kind)
{
    if (kind == Kind::Tuki && zenTuki(text))
        return State::Acceptable;
    if (kind == Kind::Tuki && zenTukiStart(text))
        return State::Intermediate;
    const SuutiForm form = suutiForm(kind);
    // Tried first because an empty Hosei text fits both patterns and must be Acceptable.
    if (suutiMatches(text, form.whole))
        return State::Acceptable;
    if (!form.start.isEmpty() && suutiMatches(text, form.start))
        return State::Intermediate;
    return State::Invalid;
}

bool SuutiRule::zenTuki(const QString& text)
{
    return zenTukiWords().contains(text);
}

QString SuutiRule::refusal(const QString& name, Kind kind)
{
    if (kind == Kind::Tuki)
        return QStringLiteral("%1には数値か「全」を入力してください。").arg(name);
    return QStringLiteral("%1には数値を入力してください。").arg(name);
}
