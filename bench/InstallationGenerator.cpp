/*
 * Builds a large installation on disk from a small sample, working out each farmer's and chart's
 * own values from running numbers, so the same arguments and sample give the same files.
 * generate() copies the sample without its charts, then writes the farmer register, then the
 * charts. The chart steps share model, the sample chart's lines, which must be filled before
 * chartLines() turns them into one animal's chart. writeCopyPairs() is a separate step that writes
 * under the same file names. A failed step ends the run and leaves the files already written.
 */
#include "InstallationGenerator.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteKotaiRecord.h"
#include "core/chart/KarteNoukaRecord.h"
#include "core/common/TextFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <utility>

namespace {
// The district repeats every 20 farmers: f = 0 and f = 20 both give 地区1.
QString tiku(int f) { return QStringLiteral("地区%1").arg(f % 20 + 1); }
QString farmerName(int f) { return QStringLiteral("組合員%1").arg(f + 1); }
}

QString InstallationGenerator::farmerCode(int f)
{
    // Padded to eight digits: f = 0 gives 00010000 and f = 1 gives 00010001.
    return QStringLiteral("%1").arg(10000 + f, 8, 10, QLatin1Char('0'));
}

InstallationGenerator::InstallationGenerator(const QString& sampleRoot, const QString& targetRoot)
    : sample(sampleRoot), target(targetRoot)
{
}

bool InstallationGenerator::generate(int farmers, int animals, QString* errorText)
{
    // The copy has to come before the register, since it would otherwise put the sample's own
    // files of those names over the generated ones.
    return copySettings(errorText) && writeRegister(farmers, errorText) && writeCharts(farmers, animals, errorText);
}

bool InstallationGenerator::copySettings(QString* errorText)
{
    // Everything of the sample but its charts: settings, registers and code tables.
    QDirIterator it(sample, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        // Cuts the root and one separator, so the sample root must be given without a trailing
        // slash.
        const QString relative = from.mid(sample.size() + 1);
        if (relative.startsWith(QStringLiteral("H7/")))
            continue;
        const QString to = target + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(to).absolutePath());
        // QFile::copy does not overwrite, so a file left by an earlier run has to go first.
        QFile::remove(to);
        if (!QFile::copy(from, to)) {
            *errorText = QStringLiteral("cannot copy %1").arg(from);
            return false;
        }
    }
    return true;
}

bool InstallationGenerator::writeRegister(int farmers, QString* errorText)
{
    QStringList tikus;
    QStringList lines;
    for (int f = 0; f < farmers; ++f) {
        if (!tikus.contains(tiku(f)))
            tikus.append(tiku(f));
        lines.append(QStringList{tiku(f), farmerName(f), farmerCode(f), QStringLiteral("中央市1-%1").arg(f),
                                 QStringLiteral("あ"), QStringLiteral("101"), QString(), QStringLiteral("01"),
                                 QStringLiteral("-"), QString(), QString()}.join(QLatin1Char(',')));
    }
    return TextFile::write(target + QStringLiteral("/set/TikuName.ini"), tikus, errorText)
        && TextFile::write(target + QStringLiteral("/set/NameCode.ini"), lines, errorText);
}

QString InstallationGenerator::baseName(int f, int a)
{
    return QStringLiteral("H7_%1_%2_0").arg(farmerCode(f)).arg(a + 1, 4, 10, QLatin1Char('0'));
}

QList<TextLine> InstallationGenerator::chartLines(int f, int a, int named, bool examinedSince) const
{
    QList<TextLine> lines = model;
    KarteNoukaRecord nouka = *KarteNoukaRecord::parse(model.at(0).text);
    KarteKotaiRecord kotai = *KarteKotaiRecord::parse(model.at(1).text);
    nouka.NoukaTiku = tiku(f);
    nouka.NoukaName = farmerName(f);
    nouka.NoukaCode = farmerCode(f);
    lines[0] = TextLine(nouka.line());
    kotai.Mimiban = QStringLiteral("%1").arg(named + 1, 4, 10, QLatin1Char('0'));
    kotai.KarteName = baseName(f, named);
    lines[1] = TextLine(kotai.line());
    if (examinedSince) {
        // The first examination left empty in the last episode given a date and a treatment.
        const int last = 2 + KarteBlock::LineCount * ((int(lines.size()) - 2) / KarteBlock::LineCount - 1);
        // last is the first line of the last episode: two header lines, then blocks of LineCount
        // lines, so three blocks give 2 + 2 * LineCount. If no examination there has an empty
        // date, the chart stays as it was.
        for (int j = 0; j < KarteBlock::SinsatuCount; ++j) {
            const int row = last + KarteBlock::sinsatuRow(j);
            QStringList date = lines.at(row).text.split(QLatin1Char('\''));
            if (date.size() < 3 || !date.at(2).isEmpty())
                continue;
            date[2] = QStringLiteral("7.6.28");
            lines[row] = TextLine(date.join(QLatin1Char('\'')));
            QStringList treatment = lines.at(row + 1).text.split(QLatin1Char('\''));
            for (const auto& [field, text] : {std::pair{3, "注射"}, {4, "ペニシリン"}, {6, "1本"}, {8, "300"}})
                treatment[field] = QString::fromUtf8(text);
            lines[row + 1] = TextLine(treatment.join(QLatin1Char('\'')));
            break;
        }
    }
    return lines;
}

bool InstallationGenerator::writeCharts(int farmers, int animals, QString* errorText)
{
    const TextFile read = TextFile::read(sample + QStringLiteral("/H7/H7_00010001_1234_0.sxd"));
    // chartLines() rewrites the first two lines, so a chart shorter than that cannot serve as the
    // model.
    if (!read.ok() || read.lines.size() < 2) {
        *errorText = read.errorText;
        return false;
    }
    model = read.lines;
    const QString folder = target + QStringLiteral("/H7");
    QDir().mkpath(folder);
    for (int f = 0; f < farmers; ++f)
        for (int a = 0; a < animals; ++a)
            if (!TextFile::write(folder + QLatin1Char('/') + baseName(f, a) + QStringLiteral(".sxd"), chartLines(f, a, a, false),
                                 errorText))
                return false;
    return true;
}

bool InstallationGenerator::writeCopyPairs(int farmers, int animals, int percent, QString* errorText)
{
    // Lets this run on an object whose generate() was not called; otherwise the model already read
    // is used again.
    if (model.isEmpty()) {
        const TextFile read = TextFile::read(sample + QStringLiteral("/H7/H7_00010001_1234_0.sxd"));
        if (!read.ok() || read.lines.size() < 2) {
            *errorText = read.errorText;
            return false;
        }
        model = read.lines;
    }
    const QString folder = target + QStringLiteral("/H7/");
    const int pairsPerFarmer = animals / 2;
    const int pairs = farmers * pairsPerFarmer;
    // With 10 farmers, 4 animals and 25 percent, 5 of the 20 pairs are chosen: i = 3, 7, 11, 15
    // and 19.
    const int chosen = int(std::lround(double(farmers * animals) * percent / 100.0 / 2.0));
    int made = 0;
    for (int i = 0; i < pairs; ++i) {
        // All farmers get their first pair before any gets a second: with 10 farmers, i = 11 is
        // farmer 1, animals 2 and 3 counted from 0.
        const int f = i % farmers;   // spread over the farmers
        const int a = 2 * (i / farmers);
        // Pair i is chosen where the running count of chosen pairs steps up.
        const bool copy = pairs > 0 && (qint64(i + 1) * chosen) / pairs > (qint64(i) * chosen) / pairs;
        // made counts only chosen pairs, and its value before the increment sets the variant: 0
        // and 2 put the copy after its original, 1 and 3 before it, and 2 and 3 add the
        // examination. Four chosen pairs thus cover each combination once.
        const bool after = made % 2 == 0;   // the copy named after its original
        const int original = copy && !after ? a + 1 : a;
        const int other = original == a ? a + 1 : a;
        const bool examined = copy && made % 4 >= 2;
        made += copy ? 1 : 0;
        if (!TextFile::write(folder + baseName(f, original) + QStringLiteral(".sxd"), chartLines(f, original, original, false),
                             errorText)
            || !TextFile::write(folder + baseName(f, other) + QStringLiteral(".sxd"),
                                chartLines(f, other, copy ? original : other, examined), errorText))
            return false;
    }
    return true;
}
