/*
 * Loads the settings and register files of the set folder into the fields of one SetteiData and
 * writes them back. load reads each file through reading, which keeps one TextFile per file name,
 * and then notes in shown the lines that fileLines builds from the fields. save first runs
 * firstKugiri over the texts, then builds the lines with the same fileLines and hands them to the
 * kept readings together with shown. A file that exists but could not be read is noted in
 * unreadable, and save passes it over. update and updateLines change a single file through the
 * same kept reading.
 */
#include "core/common/SetteiData.h"

#include "core/common/DataPath.h"
#include "core/common/FileAccess.h"
#include "core/common/Ken.h"
#include "core/common/KugiriMoji.h"
#include "core/common/TextFile.h"
#include "core/common/ValueReader.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <tuple>

namespace {

const QString TikuFileName = QStringLiteral("TikuName.ini");
const QString NoukaFileName = QStringLiteral("NameCode.ini");
const QString PrintSetFileName = QStringLiteral("PrintSet.ini");
const QString DoctorFileName = QStringLiteral("DoctorName.ini");
const QString DocAdFileName = QStringLiteral("DocAd.ini");
const QString DocBunruiFileName = QStringLiteral("DocBunrui.ini");
const QString InpSptFileName = QStringLiteral("InpSpt.ini");
const QString KaribanFileName = QStringLiteral("Kariban.ini");
const QString Sitei = QStringLiteral("指定");

// A number as the points box shows it: whole numbers without a fraction, others with up to
// seven significant digits (the threshold is a single-precision value).
QString numberText(double value)
{
    // The bound keeps the cast to qint64 in range. 1500.0 becomes "1500" and 12.5 stays "12.5"; a
    // single-precision 0.1 widened to double still gives "0.1", because seven digits drop its
    // tail.
    if (std::fabs(value) < 1e15 && value == std::floor(value))
        return QString::number(qint64(value));
    return QString::number(value, 'g', 7);
}

} // namespace

const QStringList& SetteiData::kouhoFileNames()
{
    // The order is a contract: index k picks the file here, the list in KouhoList and the caption
    // in firstKugiri.
    static const QStringList names{QStringLiteral("Gensyo.ini"), QStringLiteral("Rinkoku.ini"),
                                   QStringLiteral("Genin.ini")};
    return names;
}

QString SetteiData::path(const QString& fileName)
{
    return DataPath::file(QStringLiteral("set\\") + fileName);
}

bool SetteiData::writeLines(const QString& localPath, const QStringList& lines, QString* errorText)
{
    FileAccess::makeFolders(QFileInfo(localPath).absolutePath());
    return TextFile::write(localPath, lines, errorText);
}

bool SetteiData::writeBack(TextFile& reading, const QStringList& lines, QString* errorText,
                           const QStringList* unchanged)
{
    // The folder comes from the reading's own path, so the lines go back to the file they were
    // read from.
    FileAccess::makeFolders(QFileInfo(reading.path).absolutePath());
    return reading.writeBack(lines, errorText, unchanged);
}

QStringList SetteiData::readLines(const QString& localPath, bool* ok, QString* errorText)
{
    // Lines are returned even when there are problems, so a caller has to look at ok. errorText
    // gets the first problem only and is left untouched when there is none.
    QStringList problems;
    const QStringList lines = TextFile::readLines(localPath, problems);
    if (ok)
        *ok = problems.isEmpty();
    if (!problems.isEmpty() && errorText)
        *errorText = problems.first();
    return lines;
}

TextFile& SetteiData::reading(const QString& fileName)
{
    // The file is read on the first request only. Later calls get the same object by reference, so
    // save and update work on the reading that load took.
    auto it = readings.find(fileName);
    if (it == readings.end())
        it = readings.insert(fileName, TextFile::read(path(fileName)));
    return *it;
}

QStringList SetteiData::readTracked(const QString& fileName)
{
    const TextFile& file = reading(fileName);
    // A missing file is no error and is not marked, so save can still create it. A file that is
    // there but failed is marked, or save would replace its contents with the fields of a failed
    // read.
    if (!file.ok() && !file.missing()) {
        unreadable.insert(fileName);
        readErrors.append(file.errorText);
    }
    // A register read line by line is written back with the lines it left out as they are.
    if (const QString leftOut = file.leftOutText(); !leftOut.isEmpty())
        readErrors.append(leftOut);
    return file.texts();
}

QStringList SetteiData::readValuesTracked(const QString& fileName)
{
    return ValueReader::values(readTracked(fileName));
}

// The address box shows the whole first line, so that an address holding "," written by an
// older version is not cut at the comma; a quoted address is read by value reading.
QString SetteiData::docAdText(const QStringList& lines) const
{
    // value(0) gives an empty string for a file without lines, so the address is then empty.
    const QString first = lines.value(0);
    if (first.trimmed().startsWith(QLatin1Char('"')))
        return ValueReader::at(ValueReader::lineValues(first), 0);
    return first.trimmed();
}

SetteiData SetteiData::load(Ken ken)
{
    SetteiData d;
    d.TikuList = d.readTracked(TikuFileName);
    d.NameList = d.readTracked(NoukaFileName);
    const QStringList doctor = d.readValuesTracked(DoctorFileName);
    d.DoctorName = ValueReader::at(doctor, 0);
    d.DoctorCode = ValueReader::at(doctor, 1);
    // Values are taken by position: horizontal, vertical, stretch. fileLines has to write them in
    // this same order.
    const QStringList hosei = d.readValuesTracked(PrintSetFileName);
    d.YokoHosei = ValueReader::at(hosei, 0);
    d.TateHosei = ValueReader::at(hosei, 1);
    d.NobiHosei = ValueReader::at(hosei, 2);
    d.DocAd = d.docAdText(d.readTracked(DocAdFileName));
    for (int k = 0; k < 3; ++k)
        d.KouhoList[k] = d.readTracked(kouhoFileNames().at(k));
    const QStringList spt = d.readValuesTracked(InpSptFileName);
    d.TensuAlarmFlag = ValueReader::leadingInt(ValueReader::at(spt, 0));
    d.TensuAlarmLimit = ValueReader::leadingNumber(ValueReader::at(spt, 1));
    // A flag other than 1 becomes 0 here, and save writes SpCh, not TensuAlarmFlag.
    d.SpCh = d.TensuAlarmFlag == 1 ? 1 : 0;
    // save writes this text, so a change to TensuAlarmLimit alone does not reach the file.
    d.TensuLimitText = numberText(d.TensuAlarmLimit);
    d.Kariban = ValueReader::at(d.readValuesTracked(KaribanFileName), 0).trimmed();
    if (ken == Ken::Ibaraki)
        d.DocBunruiSitei = ValueReader::at(d.readValuesTracked(DocBunruiFileName), 0) == Sitei;
    // This must come after every field is set. It notes the lines as save would build them, not as
    // the file holds them, so fields left alone give equal lines later even if the file had extra
    // spaces.
    for (const auto& [name, lines] : d.fileLines(ken))
        d.shown.insert(name, lines);
    return d;
}

QList<std::pair<QString, QStringList>> SetteiData::fileLines(Ken ken) const
{
    // Registers and candidate lists go out as they are; single values are trimmed, quoted if
    // needed and put one to a line.
    QList<std::pair<QString, QStringList>> files{
        {TikuFileName, TikuList},
        {NoukaFileName, NameList},
        {PrintSetFileName, {ValueReader::quoteIfNeeded(YokoHosei.trimmed()), ValueReader::quoteIfNeeded(TateHosei.trimmed()),
                            ValueReader::quoteIfNeeded(NobiHosei.trimmed())}},
        {DoctorFileName, {ValueReader::quoteIfNeeded(DoctorName.trimmed()),
                          ValueReader::quoteIfNeeded(DoctorCode.trimmed())}},
        {DocAdFileName, {ValueReader::quoteIfNeeded(DocAd.trimmed())}},
    };
    // Matches the condition in load: for another prefecture the file is neither read nor written.
    if (ken == Ken::Ibaraki)
        files.append({DocBunruiFileName, {DocBunruiSitei ? Sitei : QStringLiteral("指定外")}});
    for (int k = 0; k < 3; ++k)
        files.append({kouhoFileNames().at(k), KouhoList[k]});
    files.append({InpSptFileName, {QString::number(SpCh), ValueReader::quoteIfNeeded(TensuLimitText.trimmed())}});
    files.append({KaribanFileName, {ValueReader::quoteIfNeeded(Kariban.trimmed())}});
    return files;
}

SetteiData::Kugiri SetteiData::firstKugiri() const
{
    // A district the register holds (as read, or as the last save wrote it) goes back as it is:
    // the rule holds for a district added, never for one an older version stored.
    const QStringList stored = shown.value(TikuFileName);
    // The index returned is the place in TikuList, counting the stored districts passed over: with
    // A stored and a bad B added after it, it is 1. A stored district that was edited no longer
    // matches and is checked as a new one.
    for (int i = 0; i < TikuList.size(); ++i) {
        if (stored.contains(TikuList.at(i)))
            continue;
        const TourokuCheck c = KugiriMoji::check(QStringLiteral("地区名"), TikuList.at(i), KugiriMoji::Tiku);
        if (!c.ok())
            return {Koumoku::Tiku, i, -1, c};
    }
    // The order decides which bad value is reported first. These have no row or list, hence -1 for
    // both.
    const QList<std::tuple<Koumoku, QString, QString>> values{
        {Koumoku::YokoHosei, QStringLiteral("横補正"), YokoHosei},
        {Koumoku::TateHosei, QStringLiteral("縦補正"), TateHosei},
        {Koumoku::NobiHosei, QStringLiteral("伸び"), NobiHosei},
        {Koumoku::DoctorName, QStringLiteral("医師名"), DoctorName},
        {Koumoku::DoctorCode, QStringLiteral("コード"), DoctorCode},
        {Koumoku::DocAd, QStringLiteral("獣医師住所"), DocAd},
        {Koumoku::TensuLimit, QStringLiteral("シグナルを出す点数"), TensuLimitText},
        {Koumoku::Kariban, QStringLiteral("個体仮番号"), Kariban}};
    for (const auto& [koumoku, caption, text] : values) {
        const TourokuCheck c = KugiriMoji::check(caption, text, KugiriMoji::SetteiAtai);
        if (!c.ok())
            return {koumoku, -1, -1, c};
    }
    static const QString kouhoCaptions[] = {QStringLiteral("現症経過の入力候補"), QStringLiteral("稟告の入力候補"),
                                            QStringLiteral("原因の入力候補")};
    for (int k = 0; k < 3; ++k) {
        // Both the row i and the list k are returned, since the row alone would not tell which of
        // the three lists is meant.
        for (int i = 0; i < KouhoList[k].size(); ++i) {
            const TourokuCheck c = KugiriMoji::check(kouhoCaptions[k], KouhoList[k].at(i), KugiriMoji::Gyo);
            if (!c.ok())
                return {Koumoku::Kouho, i, k, c};
        }
    }
    // save relies on the default koumoku being None to mean that nothing was found.
    return {};
}

bool SetteiData::save(Ken ken, QStringList* errors)
{
    // The check runs before the first write, so one bad text leaves all the files as they were.
    if (const Kugiri bad = firstKugiri(); bad.koumoku != Koumoku::None) {
        if (errors)
            errors->append(bad.check.text + QStringLiteral("（設定はどれも保存していません）"));
        return false;
    }
    bool all = true;
    for (const auto& [name, lines] : fileLines(ken)) {
        // The skip adds no error and leaves the result as it is; readTracked has already put the
        // reason in readErrors.
        if (unreadable.contains(name))
            continue;
        QString error;
        const auto kept = shown.constFind(name);
        // A failed write does not stop the loop: the other files are still written, and the result
        // is false with one error for each failure. Without noted lines, nullptr is passed.
        if (!writeBack(reading(name), lines, &error, kept == shown.cend() ? nullptr : &*kept)) {
            all = false;
            if (errors)
                errors->append(error);
        } else {
            // Only a successful write moves shown forward. From then on firstKugiri treats the
            // districts just saved as stored; after a failure the earlier lines stay the basis for
            // the next save.
            shown.insert(name, lines);
        }
    }
    return all;
}

std::optional<QStringList> SetteiData::update(const QString& fileName,
                                              const std::function<void(QStringList&)>& change, QString* errorText)
{
    FileAccess::makeFolders(QFileInfo(path(fileName)).absolutePath());
    TextFile& file = reading(fileName);
    // nullopt marks a failure, which an empty list could not, as a register may hold no lines.
    // Neither the fields nor shown change here; the caller gets the new texts as the result.
    if (!file.update(change, errorText))
        return std::nullopt;
    return file.texts();
}

std::optional<QStringList> SetteiData::updateLines(const QString& fileName,
                                                   const std::function<bool(QList<TextLine>&)>& change,
                                                   QString* errorText)
{
    FileAccess::makeFolders(QFileInfo(path(fileName)).absolutePath());
    TextFile& file = reading(fileName);
    // Works as update does, but change receives the TextLine entries instead of plain texts, and
    // its bool goes to TextFile::updateLines.
    if (!file.updateLines(change, errorText))
        return std::nullopt;
    return file.texts();
}
