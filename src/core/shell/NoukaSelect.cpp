/*
 * Finds a farmer in the lines of the register, either through the index letter, the names of an
 * area and the chosen name, or directly from site settings. The lookups go through the register in
 * its order and stop at the first match, so the earlier of two equal entries wins. When a lookup
 * returns false, the NoukaInfo is left untouched.
 */
#include "core/shell/NoukaSelect.h"

#include "core/common/NoukaRecord.h"

namespace {
// One column of the index per string, top to bottom; a blank stands for an empty cell.
const char16_t* const kanaColumns[NoukaSelect::kanaCols] = {
    u"あいうえお", u"かきくけこ", u"さしすせそ", u"たちつてと", u"なにぬねの",
    u"はひふへほ", u"まみむめも", u"やゆよ  ", u"らりるれろ", u"わ   全",
};
} // namespace

QString NoukaSelect::kana(int row, int col)
{
    if (row < 0 || row >= kanaRows || col < 0 || col >= kanaCols)
        return QString();
    // The row is the character position within the column's string: row 2 of column 0 is う, and
    // row 4 of column 9 is 全.
    const QString cell = QString::fromUtf16(kanaColumns[col]).mid(row, 1);
    return cell == QStringLiteral(" ") ? QString() : cell;
}

QStringList NoukaSelect::namesOf(const QStringList& registerLines, const QString& tiku, const QString& kana)
{
    const bool all = kana.isEmpty() || kana == zen();
    QStringList names;
    for (const QString& line : registerLines) {
        const NoukaRecord r = NoukaRecord::parse(line);
        // tiku has to arrive already trimmed, since only the register's side is trimmed here,
        // whereas find() trims both.
        if (r.FieldCount < 2 || r.Tiku.trimmed() != tiku)
            continue;
        if (all || r.Yobi.trimmed() == kana)
            names.append(r.Name);
    }
    return names;
}

bool NoukaSelect::find(const QStringList& registerLines, const QString& tiku, const QString& name,
                       NoukaInfo& nouka)
{
    for (const QString& line : registerLines) {
        const NoukaRecord r = NoukaRecord::parse(line);
        if (r.Tiku.trimmed() == tiku.trimmed() && r.Name.trimmed() == name.trimmed()) {
            // Area and name were the search keys, so just the code and the address are filled in.
            nouka.NoukaCode = r.Code;
            nouka.NoukaJyusyo = r.Jyusyo;
            return true;
        }
    }
    return false;
}

bool NoukaSelect::autoNouka(const QStringList& registerLines, const QStringList& texts, NoukaInfo& nouka)
{
    for (const QString& line : registerLines) {
        for (const QString& text : texts) {
            // An empty text would match every line, so it is skipped. Register order outranks the
            // order of the texts: a line holding the second text wins over a later line holding
            // the first.
            if (text.isEmpty() || !line.contains(text))
                continue;
            const NoukaRecord r = NoukaRecord::parse(line);
            nouka.NoukaTiku = r.Tiku;
            nouka.NoukaName = r.Name;
            nouka.NoukaCode = r.Code;
            return true;
        }
    }
    return false;
}

QStringList NoukaSelect::autoNoukaTexts(const SiteProfile& site)
{
    // An empty setting gives an empty list, with which autoNouka() finds nothing.
    return site.text(QStringLiteral("AutoNoukaTexts")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

bool NoukaSelect::fixedNouka(const SiteProfile& site, NoukaInfo& nouka)
{
    const QString value = site.text(QStringLiteral("FixedNouka"));
    if (value.isEmpty())
        return false;
    const QStringList parts = value.split(QLatin1Char(':'));
    // The setting reads area:name:code. Parts left off at the end become empty strings, and the
    // result is still true.
    nouka.NoukaTiku = parts.value(0);
    nouka.NoukaName = parts.value(1);
    nouka.NoukaCode = parts.value(2);
    return true;
}
