#include "core/tallies/YakuhinSyukei.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteKotaiCheck.h"
#include "core/chart/KarteScan.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"

namespace {
using SharedChar::Nakaguro;

// The block lines that the tally reads, counted from the name line.
constexpr int FirstLine = 5;

// A sum as its shortest text: no grouping, no decimal point for a whole number, whole numbers
// past the seven digits of single precision written out in full.
QString sumText(double value)
{
    return QString::number(value, 'g', 15);
}
} // namespace

YakuhinSyukei::YakuhinSyukei(const Joken& joken)
    : nen(SharedUtil::Trim(joken.nen)),
      from(ValueReader::leadingNumber(SharedUtil::Trim(joken.fromTuki))),
      to(ValueReader::leadingNumber(SharedUtil::Trim(joken.toTuki)))
{
}

bool YakuhinSyukei::counted(const QString& category)
{
    return category == QStringLiteral("調剤要") || category == QStringLiteral("調剤不要")
        || category == QStringLiteral("診療点数無") || category.endsWith(QStringLiteral("注射"));
}

bool YakuhinSyukei::isSample(const QString& fileName)
{
    return fileName.compare(QStringLiteral("H15_Sample.sxd"), Qt::CaseInsensitive) == 0;
}

bool YakuhinSyukei::episodeCounts(const QString& syosinDate, const QString& teisyutuTuki)
{
    const QString tuki = teisyutuTuki.contains(Nakaguro) ? teisyutuTuki.section(Nakaguro, 1, 1) : teisyutuTuki;
    const double month = numbers.of(tuki);
    if (month < from || month > to)
        return false;
    return !syosinDate.contains(u'.') || syosinDate.section(u'.', 0, 0) == nen;
}

void YakuhinSyukei::add(const QString& name, const QString& kikaku, const QString& suryo)
{
    const QPair<QString, QString> key{name, kikaku};
    const auto found = index.constFind(key);
    if (found == index.constEnd()) {
        index.insert(key, int(result.size()));
        result.append({name, kikaku, suryo});
        sums.append(numbers.of(suryo));
        summed.append(false);
        return;
    }
    sums[*found] += numbers.of(suryo);
    summed[*found] = true;
    sumsWritten = false;
}

const QList<YakuhinSyukei::Row>& YakuhinSyukei::rows() const
{
    // The sums are written when they are asked for, not at every line added.
    if (!sumsWritten) {
        for (qsizetype i = 0; i < result.size(); ++i)
            if (summed.at(i))
                result[i].suryo = sumText(sums.at(i));
        sumsWritten = true;
    }
    return result;
}

void YakuhinSyukei::addKarte(const KarteScan& chart, const KarteKotaiCheck& listing)
{
    // The copy of another chart holds that chart's episodes: its drugs are counted there.
    const KarteKotaiHantei animal = chart.kotaiHantei(listing);
    switch (animal.outcome) {
    case KarteKotaiHantei::Outcome::Here:
    case KarteKotaiHantei::Outcome::Shifted: break;
    case KarteKotaiHantei::Outcome::Copy: addDamaged(animal.copyText()); return;
    }
    if (const QString remark = animal.remark(); !remark.isEmpty())
        addDamaged(remark);
    // A chart adds its lines only when every line it needs reads: never half a chart.
    QList<Row> lines;
    for (int k = 0; k < chart.takenBlockCount(); ++k) {
        if (!animal.counts(k))
            continue;
        // Of the name line only the first-exam date and the submission month are decoded.
        QString nameReport;
        const std::optional<KarteScan::RawFields> name = chart.blockRawFields(k, 0, &nameReport);
        if (!name) {
            addDamaged(nameReport);
            return;
        }
        if (!episodeCounts(texts((*name)[5]), texts((*name)[13])))
            continue;
        const bool whole = animal.countsWhole(k);
        for (int row = FirstLine; row < KarteBlock::LineCount; ++row) {
            // An episode counted here in part adds the lines of the examinations counted here.
            if (!whole && !animal.countsSinsatu(k, (row - KarteBlock::sinsatuRow(0)) / KarteBlock::SinsatuLines))
                continue;
            // A line without a category adds nothing: most lines of an examination hold no
            // treatment, and their text is not built (only whether it reads is asked).
            const int line = KarteScan::blockStart(k) + row;
            if (KarteText::rawField(chart.rawLine(line), 3).isEmpty() && chart.lineDecodes(line))
                continue;
            // The line is checked once; the texts of its fields are shared with the lines that
            // hold the same.
            QString report;
            const std::optional<KarteScan::RawFields> fields = chart.blockRawFields(k, row, &report);
            if (!fields) {
                addDamaged(report);
                return;
            }
            if (counted(texts((*fields)[3])))
                lines.append({texts((*fields)[4]), texts((*fields)[5]), texts((*fields)[6])});
        }
    }
    for (const Row& line : lines)
        add(line.name, line.kikaku, line.suryo);
}

YakuhinSyukei YakuhinSyukei::YakuhinSyukeiProc(const Joken& joken, const QString& folder, const QStringList& names,
                                               const CountProgress& progress)
{
    YakuhinSyukei syukei(joken);
    const int total = int(names.size());
    int done = 0;
    const KarteKotaiCheck listing(folder, names);
    KarteScan::forEachRead(folder, names, [&](const KarteScan& chart) {
        if (!isSample(names.at(done++))) {
            if (const QString damage = chart.takenReport(); !damage.isEmpty())
                syukei.addDamaged(damage);
            if (chart.taken())
                syukei.addKarte(chart, listing);
        }
        if (progress)
            progress(done, total);
        return true;
    });
    return syukei;
}
