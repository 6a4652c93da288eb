/*
 * Recomputes drug prices from a price table held in memory. A line's content and standard are
 * joined into a key, cut at the prescription-unit and surcharge notes, exchanged through the
 * registered-name list when it matches there, and then compared with the joined name and standard
 * of the table lines. The block and template runs both go through yakka(), which only returns a
 * price; its callers compare and store it. The first name that fails stays in the object through
 * later runs, so a fresh report needs a fresh object.
 */
#include "core/chart/YakkaKousinProc.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteEpisode.h"
#include "core/chart/SinsatuBlock.h"
#include "core/common/SharedUtil.h"
#include "core/common/TextFile.h"
#include "core/common/TourokuNameFile.h"
#include "core/treatment/TensuText.h"
#include "core/treatment/TiryoLine.h"

namespace {
using SharedChar::Sep;
const QString SyohoMarker = QStringLiteral("(処方単位:");

bool isNumberChar(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.');
}

// The position of the first surcharge note the category buttons append to a standard.
qsizetype zotenAt(const QString& text)
{
    // The earliest position of the three spellings is kept, because the text is cut there: with
    // 増点A= at 8 and 増点B= at 12 the result is 8. Without a note it stays -1.
    qsizetype at = -1;
    for (const QString& note : {QStringLiteral("増点B="), QStringLiteral("増点A="), QStringLiteral("増点 B=")}) {
        const qsizetype i = text.indexOf(note);
        if (i >= 0 && (at < 0 || i < at))
            at = i;
    }
    return at;
}
} // namespace

YakkaKousinProc::YakkaKousinProc(const QStringList& yakkaCodeTable, const KousinList& kousinList, bool abbreviate)
    : list(kousinList), abbreviate(abbreviate)
{
    for (const QString& line : yakkaCodeTable) {
        if (!line.isEmpty())
            table.append(line.split(Sep));
    }
}

YakkaKousinProc::KousinList YakkaKousinProc::kousinList(const QList<QStringList>& fileLines)
{
    KousinList out;
    for (const QStringList& lines : fileLines) {
        for (const QString& line : lines) {
            const QStringList f = line.split(Sep);
            if (line.isEmpty() || f.size() < 3)
                continue;
            // The full-width colon is taken out so that the text can equal a table line's name and
            // standard, which yakka() joins with nothing between them.
            out.append({QString(f.at(1)).remove(QStringLiteral("：")), f.at(2)});
        }
    }
    return out;
}

YakkaKousinProc::KousinList YakkaKousinProc::readKousinList(QStringList* errors)
{
    QList<QStringList> fileLines;
    // Category order becomes list order, and tableKey() takes the first match, so this order
    // decides which record wins when two carry the same registered name.
    for (int category = 0; category < TourokuNameFile::categories().size(); ++category) {
        const TextFile file = TextFile::read(TourokuNameFile::tourokuPath(category));
        if (!file.ok() && !file.missing() && errors)
            errors->append(file.errorText);
        fileLines.append(file.texts());
    }
    return kousinList(fileLines);
}

QString YakkaKousinProc::SyohoTaniSuuProc(const QString& text)
{
    if (text.isEmpty())
        return QString();
    const qsizetype tani = text.indexOf(QStringLiteral("処方単位"));
    // The word is four characters long, so adding 5 also passes its separator. In "(処方単位:2.5g)" it
    // is found at 1, reading starts at 6 and stops at the g, giving 2.5.
    qsizetype i = tani >= 0 ? tani + 5 : 4;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    QString count;
    for (; i < text.size() && isNumberChar(text.at(i)); ++i)
        count += text.at(i);
    return count;
}

YakkaKousinProc::Lookup YakkaKousinProc::lookupOf(const QString& naiyo, const QString& kikaku) const
{
    Lookup l;
    l.key = naiyo + (abbreviate ? TourokuNameFile::shorten(kikaku) : kikaku);
    // The joined text is left whole here, since yakka() notes it as the name that could not be
    // priced.
    if (l.key.startsWith(QStringLiteral("処"))) {
        l.unusable = true;
        return l;
    }
    const qsizetype syoho = l.key.indexOf(SyohoMarker);
    if (syoho >= 0) {
        // The count has to be read before the cut, which removes it from the key: 薬10mg(処方単位:2錠)
        // leaves the key 薬10mg and the count 2.
        l.unitCount = SyohoTaniSuuProc(l.key.mid(syoho));
        l.key.truncate(syoho);
    }
    const qsizetype zoten = zotenAt(l.key);
    if (zoten >= 0)
        l.key.truncate(zoten);
    return l;
}

QString YakkaKousinProc::tableKey(const QString& lookup) const
{
    for (const auto& record : list) {
        if (record.second == lookup)
            return record.first;
    }
    return lookup;
}

void YakkaKousinProc::noteMissing(const QString& name)
{
    if (missing.isEmpty())
        missing = name;
}

std::optional<QString> YakkaKousinProc::yakka(const QString& naiyo, const QString& kikaku, const QString& suryo,
                                              const QString& yakkaText)
{
    // A line without a price is not a failure, so it leaves before anything is noted as missing.
    if (yakkaText.isEmpty())
        return std::nullopt;
    const Lookup l = lookupOf(naiyo, kikaku);
    if (l.unusable) {
        noteMissing(l.key);
        return std::nullopt;
    }
    const QString key = tableKey(l.key);
    const QStringList* found = nullptr;
    for (const QStringList& f : table) {
        if (f.size() >= 3 && f.at(1) + f.at(2) == key)
            found = &f; // the last matching line wins
    }
    if (!found) {
        noteMissing(key);
        return std::nullopt;
    }
    // The factor stays 1 unless both the line's unit count and the table's field 6 hold text. With
    // price 10, quantity 3, count 2 and base 4 it becomes 0.5 and the result is 15.
    float factor = 1;
    const QString base = found->value(6);
    if (!l.unitCount.isEmpty() && !base.isEmpty()) {
        const float kijyun = float(TensuText::value(base));
        // The base is the divisor below, so a zero ends the lookup here and the line keeps its
        // price.
        if (kijyun == 0) {
            noteMissing(key);
            return std::nullopt;
        }
        factor = float(TensuText::value(l.unitCount)) / kijyun;
    }
    const float price = float(TensuText::value(found->value(4))) * float(TensuText::value(suryo)) * factor;
    return TensuText::number(price);
}

bool YakkaKousinProc::kousin(TiryoLine& line)
{
    const std::optional<QString> price = yakka(line.text(TiryoLine::Naiyo), line.text(TiryoLine::Kikaku),
                                               line.text(TiryoLine::Suryo), line.text(TiryoLine::Yakka));
    if (!price || *price == line.text(TiryoLine::Yakka))
        return false;
    line.setText(TiryoLine::Yakka, *price);
    return true;
}

int YakkaKousinProc::kousin(KarteBlock& block)
{
    int changed = 0;
    for (int j = 0; j < KarteBlock::SinsatuCount; ++j) {
        for (int slot = 0; slot < SinsatuBlock::TiryoCount; ++slot) {
            TiryoLine line = SinsatuBlock::readTiryo(block, j, slot);
            if (kousin(line)) {
                SinsatuBlock::writeTiryo(block, j, slot, line);
                ++changed;
            }
        }
    }
    return changed;
}

int YakkaKousinProc::kousin(KarteEpisode& episode)
{
    return kousin(episode.block());
}

int YakkaKousinProc::kousinRows(QList<QStringList>& rows)
{
    int changed = 0;
    for (int j = 0; j < KarteBlock::SinsatuCount; ++j) {
        for (int slot = 0; slot < SinsatuBlock::TiryoCount; ++slot) {
            // Slot 0 is the row after sinsatuRow(j). The first row beyond the end stops the whole
            // run, and the changes made so far are still counted.
            const int r = KarteBlock::sinsatuRow(j) + 1 + slot;
            if (r >= rows.size())
                return changed;
            QStringList& f = rows[r];
            // value() gives an empty string for a field the row lacks, so a row without field 7
            // counts as having no price and is left alone.
            const std::optional<QString> price = yakka(f.value(4), f.value(5), f.value(6), f.value(7));
            if (price && *price != f.value(7)) {
                while (f.size() < 8)
                    f.append(QString());
                f[7] = *price;
                ++changed;
            }
        }
    }
    return changed;
}
