/*
 * Writes one chosen outcome into the charts of many marked rows. choice() sorts the dialog's
 * answer, and run() handles the targets one by one through write(): read the chart, find the
 * episode, replace its name line, write the chart back. A target that fails is noted with its
 * reason and the loop goes on, so charts written earlier stay written.
 */
#include "core/tallies/TenkiIkkatuProc.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteFile.h"
#include "core/chart/KarteScan.h"

TenkiIkkatuProc::Choice TenkiIkkatuProc::choice(const TenkiValues& v)
{
    if (v.year.isEmpty() && v.manth.isEmpty() && v.day.isEmpty())
        return v.teisyutu.isEmpty() ? Choice::Closed : Choice::NoDate;
    // Asked before the test for missing parts, which would otherwise refuse the reset for its
    // empty month and day.
    if (v.reset())
        return Choice::Write;
    if (v.year.isEmpty() || v.year == QStringLiteral("0") || v.manth.isEmpty() || v.day.isEmpty())
        return Choice::Partial;
    return Choice::Write;
}

QString TenkiIkkatuProc::noDateText()
{
    return QStringLiteral("転帰日が選ばれていないため、何も書き込みませんでした。");
}

QString TenkiIkkatuProc::partialText()
{
    return QStringLiteral("転帰日の年・月・日をすべて選んでください。\n何も書き込んでいません。");
}

QString TenkiIkkatuProc::nameLine(const QString& line, const TenkiValues& v)
{
    QStringList fields = line.split(QLatin1Char('\''));
    // A short line is padded so that fields 7, 8 and 13 exist. The loop below joins just
    // FieldCount fields, so the empty piece that split() yields after the last closing quote is
    // dropped.
    while (fields.size() < KarteBlock::FieldCount)
        fields.append(QString());
    fields[7] = v.reset() ? QString() : v.year + QLatin1Char('.') + v.manth + QLatin1Char('.') + v.day;
    fields[8] = v.reset() ? QStringLiteral("未") : v.tenki;
    fields[13] = v.teisyutu;
    QString out;
    for (int f = 0; f < KarteBlock::FieldCount; ++f)
        out += fields.at(f) + QLatin1Char('\'');
    return out;
}

TenkiIkkatuProc::Outcome TenkiIkkatuProc::write(const QString& localPath, const Target& target,
                                                const TenkiValues& values, QString* errorText)
{
    // The totals row ends here, before its path, which is just the folder, would be read.
    if (target.file.isEmpty())
        return Outcome::NoChart;
    const KarteFile chart = KarteFile::read(localPath);
    if (!chart.ok()) {
        if (errorText)
            *errorText = chart.writeRefusal();
        return chart.missing ? Outcome::NoChart : Outcome::Unreadable;
    }
    const EpisodePlace::Found found = chart.findEpisodeAt(target.byoName, target.syosinDate, target.place);
    switch (found.outcome) {
    case EpisodePlace::Outcome::Here: break;
    case EpisodePlace::Outcome::Absent: return Outcome::NotFound;
    case EpisodePlace::Outcome::NotTold: return Outcome::NotTold;
    case EpisodePlace::Outcome::Unreadable:
        if (errorText)
            *errorText = found.report;
        return Outcome::Unreadable;
    }
    const int line = KarteScan::blockStart(found.block);
    // The change is made in a copy of the lines, and just the text of this one line is replaced.
    QList<TextLine> lines = chart.lines;
    lines[line].text = nameLine(lines.at(line).text, values);
    return chart.write(lines, errorText) ? Outcome::Written : Outcome::WriteFailed;
}

TenkiIkkatuProc::Result TenkiIkkatuProc::run(const QString& folder, const QList<Target>& targets,
                                             const TenkiValues& values)
{
    Result result;
    for (const Target& t : targets) {
        // Fresh for each target, so that no reason of an earlier row shows up in a later one.
        QString error;
        // Each call reads the chart anew, so a second target in the same file builds on the first
        // one's write.
        const Outcome outcome = write(folder + QLatin1Char('/') + t.file, t, values, &error);
        const QString row = t.number.isEmpty() ? QStringLiteral("合計行")
                                               : QStringLiteral("%1番 %2 %3").arg(t.number, t.byoName, t.syosinDate);
        switch (outcome) {
        case Outcome::Written: ++result.written; break;
        case Outcome::NoChart: result.skipped.append(row + QStringLiteral("：カルテがありません")); break;
        case Outcome::NotFound: result.skipped.append(row + QStringLiteral("：カルテにこの病歴が見つかりません")); break;
        case Outcome::NotTold:
            result.skipped.append(row + QStringLiteral("：")
                                  + EpisodePlace::notToldText(EpisodePlace::Listing::Tyusyutu));
            break;
        case Outcome::Unreadable: result.skipped.append(row + QStringLiteral("：") + error); break;
        case Outcome::WriteFailed: result.skipped.append(row + QStringLiteral("：書き込めません ") + error); break;
        }
    }
    return result;
}

QString TenkiIkkatuProc::Result::message() const
{
    if (complete())
        return QStringLiteral("転帰書込み終了。");
    return QStringLiteral("%1件のカルテに転帰を書き込みました。\n次の行は書き込んでいません。\n").arg(written)
        + skipped.join(QLatin1Char('\n'));
}
