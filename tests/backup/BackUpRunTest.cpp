#include "BackUpSetup.h"
#include "ChildProcess.h"
#include "KarteFixture.h"
#include "TestRegistry.h"

#include "core/backup/BackUpAki.h"
#include "core/backup/BackUpPlan.h"
#include "core/backup/BackUpRun.h"
#include "core/backup/BackUpSedai.h"
#include "core/backup/KenzenKiroku.h"
#include "core/backup/BackUpStamp.h"
#include "core/backup/ExchangeSide.h"
#include "core/backup/VerifiedCopy.h"
#include "core/chart/KarteFile.h"
#include "core/common/CodeTableLoader.h"
#include "core/common/DataPath.h"
#include "core/common/RemovableDrives.h"
#include "core/common/SharedState.h"

#include <QDir>
#include <QDirIterator>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>

namespace {
const QString sampleChart = QStringLiteral("H7_00010001_1234_0.sxd");

RemovableDrives::Drive driveOf([[maybe_unused]] const TestDrive& drive)
{
    return RemovableDrives::list().first();
}

BackUpRun::Result runKarte(const TestDrive& drive, const QDateTime& when = QDateTime(QDate(2025, 6, 2), QTime(14, 3, 7)))
{
    BackUpRun run(driveOf(drive));
    run.clock = [when] { return when; };
    return run.backUp(BackUpPlan::karte(drive.path()));
}

// 700 sound charts of lengths that vary, beside the sample's: a run of several batches.
void putManyCharts(const BackUpInstallation& inst)
{
    for (int i = 0; i < 700; ++i)
        inst.put(QStringLiteral("H7/H7_%1_0001_0.sxd").arg(90000000 + i), soundChart(QString::number(i).repeated(i % 50 + 1)));
}

// The lines after a backup's failure that stopped it at the file named, with copied files of this
// run on the drive.
QString stoppedTail(const QString& at, qsizetype copied)
{
    const QString kept = QStringLiteral("前の回のバックアップのままです（この回にコピーできなかったファイルは、ドライブにないこともあります）。");
    return QStringLiteral("\nバックアップは途中で止まり、完了していません（%1 のところで止まりました）。\n").arg(at)
           + (copied == 0 ? QStringLiteral("この回にコピーを終えてドライブに書き込んだファイルはありません。ドライブにあるファイルは")
                          : QStringLiteral("この回にコピーを終えてドライブに書き込んだファイルは %1 個です。ドライブにあるほかのファイルは")
                                .arg(copied))
           + kept;
}

// The backup run twice on a drive of 6 MB: the first run fits; before the second every one of the
// 700 charts is changed (each still sound), the last hundred grown to 64 KB each, so that the
// drive fills up midway.
// What the second run left, as a text to compare (checks in the child would write from it): the
// outcome and its error, how many charts the drive holds as this run and as the previous run
// wrote them (and any other), whether the stamp and the hidden files are as before, the count
// the run gave, and its report.
QString fillDriveMidRun(const BackUpInstallation& inst, const TestDrive& drive)
{
    if (const QString error = ChildProcess::mountSmallDrive(drive.path(), 6 * 1024 * 1024); !error.isEmpty())
        return error;
    if (runKarte(drive).outcome != BackUpRun::Outcome::Done)
        return QStringLiteral("the first run failed");
    const QByteArray oldStamp = bytesOf(drive.file("BackUp/index.ini"));
    QHash<QString, QByteArray> before;
    QHash<QString, QByteArray> after;
    for (int i = 0; i < 700; ++i) {
        const QString name = QStringLiteral("H7_%1_0001_0.sxd").arg(90000000 + i);
        before.insert(name, bytesOf(drive.file("BackUp/" + name)));
        after.insert(name, i < 600 ? soundChart(QStringLiteral("x%1").arg(i)) : soundChart(QString(QChar('a' + i % 26)), 12));
        inst.put("H7/" + name, after.value(name));
    }
    const BackUpRun::Result result = runKarte(drive, QDateTime(QDate(2025, 7, 1), QTime(9, 0, 0)));
    int thisRun = 0;
    int previous = 0;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const QByteArray held = bytesOf(drive.file("BackUp/" + it.key()));
        thisRun += held == after.value(it.key());
        previous += held == it.value();
    }
    const QStringList hidden = drive.names("BackUp").filter(QRegularExpression(QStringLiteral("^\\.")));
    int kept = 0;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        kept += bytesOf(drive.file("BackUp.nolvari-previous/20250701-090000/" + it.key())) == it.value();
    return QStringLiteral("outcome %1, error %2\ncharts: %3 of this run, %4 of the previous one, %5 of the 700\n"
                          "stamp kept: %6, hidden files: %7\ncounted: %8, previous bytes kept: %9\n")
               .arg(int(result.outcome))
               .arg(result.failure.code)
               .arg(thisRun)
               .arg(previous)
               .arg(thisRun + previous)
               .arg(bytesOf(drive.file("BackUp/index.ini")) == oldStamp ? QStringLiteral("yes") : QStringLiteral("no"))
               .arg(hidden.join(QLatin1Char(',')))
               .arg(result.copied)
               .arg(kept)
           + BackUpRun::report(BackUpPlan::Karte, result);
}

// Bytes rounded up to the pages a small drive (tmpfs) gives a file.
qint64 onPages(qint64 bytes)
{
    return (bytes + 4095) / 4096 * 4096;
}

// The names of the generations beside BackUp, and whether each of the 8 charts there holds the
// content of the given version.
QString generationsAccount(const TestDrive& drive, const QList<QByteArray>& versions)
{
    QStringList told;
    const QString parent = drive.file("BackUp.nolvari-previous");
    for (const QString& name : QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!BackUpSedai::isSedaiName(name))
            continue;
        QString holds = QStringLiteral("?");
        for (qsizetype v = 0; v < versions.size(); ++v) {
            bool all = true;
            for (int i = 0; i < 8; ++i)
                all = all && bytesOf(parent + "/" + name + QStringLiteral("/H7_%1_0001_0.sxd").arg(90000000 + i)) == versions.at(v);
            if (all)
                holds = QString::number(v + 1);
        }
        told.append(name + "=" + holds);
    }
    return told.join(' ');
}

// Eight charts backed up by five runs onto a small drive (tmpfs), each run after all of them were
// changed, the clock set back a month from the third run on, so that the names of the generations
// run against the order they were made in: the first three fit, the fourth needs the room of the
// oldest made generation (named after the newest), the fifth (charts twice as long) more than the
// one generation it may remove. What each run left, as a text to compare: its outcome, error,
// kept files and removed generations, then the generations with the version of the charts each
// holds (by name); the fourth and fifth runs' reports; whether a person's file and folder beside
// the generations stayed.
QString generationsOnASmallDrive(const BackUpInstallation& inst, const TestDrive& drive)
{
    const auto chart = [](int version, int episodes) { return soundChart(QStringLiteral("名%1").arg(version), episodes); };
    QList<QByteArray> versions;
    for (int v = 1; v <= 4; ++v)
        versions.append(chart(v, 15));
    versions.append(chart(5, 30));
    qint64 base = 0;
    for (const QString& folder : {QStringLiteral("H7"), QStringLiteral("set")})
        for (const QFileInfo& file : QDir(inst.file(folder)).entryInfoList(QDir::Files))
            base += onPages(file.size());
    const qint64 size = onPages(versions.first().size());
    if (const QString error = ChildProcess::mountSmallDrive(drive.path(), base + 28 * size + 24 * 4096); !error.isEmpty())
        return error;
    TestFixture::writeBytes(drive.file("BackUp.nolvari-previous/mine.txt"), "a person's note");
    TestFixture::writeBytes(drive.file("BackUp.nolvari-previous/20250101-000000 copy/note.txt"), "a person's folder");
    const QDate days[] = {QDate(2025, 6, 1), QDate(2025, 6, 2), QDate(2025, 5, 1), QDate(2025, 5, 2), QDate(2025, 5, 3)};
    QStringList told;
    for (int run = 1; run <= 5; ++run) {
        for (int i = 0; i < 8; ++i)
            inst.put(QStringLiteral("H7/H7_%1_0001_0.sxd").arg(90000000 + i), versions.at(run - 1));
        const BackUpRun::Result result = runKarte(drive, QDateTime(days[run - 1], QTime(9, 0, 0)));
        QStringList removed;
        for (const QString& folder : result.removed)
            removed.append(QFileInfo(folder).fileName());
        told.append(QStringLiteral("run %1: outcome %2, error %3, kept %4, removed %5; %6")
                        .arg(run)
                        .arg(int(result.outcome))
                        .arg(result.failure.code)
                        .arg(result.kept)
                        .arg(removed.join(','), generationsAccount(drive, versions)));
        if (run >= 4)
            told.append(BackUpRun::report(BackUpPlan::Karte, result));
    }
    told.append(QStringLiteral("the person's file and folder: %1, %2")
                    .arg(bytesOf(drive.file("BackUp.nolvari-previous/mine.txt")) == "a person's note")
                    .arg(bytesOf(drive.file("BackUp.nolvari-previous/20250101-000000 copy/note.txt")) == "a person's folder"));
    return told.join('\n');
}

// Seven generations of eight one-page charts each on a small drive (tmpfs), the drive then filled
// by a person's file to one free page, and one chart changed: the generations the run removed,
// by name.
QString oneChartOnAFullDrive(const BackUpInstallation& inst, const TestDrive& drive)
{
    const auto chart = [](int version) { return soundChart(QStringLiteral("名%1").arg(version)); };
    qint64 base = 0;
    for (const QString& folder : {QStringLiteral("H7"), QStringLiteral("set")})
        for (const QFileInfo& file : QDir(inst.file(folder)).entryInfoList(QDir::Files))
            base += onPages(file.size());
    if (const QString error = ChildProcess::mountSmallDrive(drive.path(), base + 200 * 4096); !error.isEmpty())
        return error;
    for (int run = 1; run <= 8; ++run) {
        for (int i = 0; i < 8; ++i)
            inst.put(QStringLiteral("H7/H7_%1_0001_0.sxd").arg(90000000 + i), chart(run));
        if (runKarte(drive, QDateTime(QDate(2025, 6, run), QTime(9, 0, 0))).outcome != BackUpRun::Outcome::Done)
            return QStringLiteral("run %1 failed").arg(run);
    }
    const qint64 free = BackUpAki::freeBytes(drive.path());
    TestFixture::writeBytes(drive.file("filler.bin"), QByteArray(int(free - 4096), 'f'));
    inst.put(QStringLiteral("H7/H7_%1_0001_0.sxd").arg(90000000), chart(9));
    const BackUpRun::Result result = runKarte(drive, QDateTime(QDate(2025, 6, 9), QTime(9, 0, 0)));
    QStringList removed;
    for (const QString& folder : result.removed)
        removed.append(QFileInfo(folder).fileName());
    return QStringLiteral("outcome %1, removed %2").arg(int(result.outcome)).arg(removed.join(','));
}

// How a practice's thirty days go on a small drive: its size in tenths of the data of the last day,
// how many of the forty charts gain an episode each day (perDay, or, with a seed, a number drawn
// from 2 to 14 each day), and what the person answers the run that asks: yes, but no on the
// first day asked from day noFrom on (never: 31), and whether that no ends the days. With stopOnce
// the first day answered yes is stopped once, at a copy placed without previous bytes, and run
// again.
struct ThirtyDays
{
    int tenths = 13;
    int perDay = 8;
    quint32 seed = 0;
    int noFrom = 31;
    bool endAtNo = false;
    bool stopOnce = false;
};

// Thirty days of a practice on a small drive (tmpfs), days 0 to 30. What was wrong, one line each,
// then a line for each day (asked, outcome, warned, charts as the data folder holds them): empty
// lines of problems when every day answered yes is current (the data folder's charts and the
// day's stamp) and removed only generations its question named, every chart on the drive is the
// day's or the day before's (after the stop too), the day before every day asked warned that the
// drive runs short (but after a day answered no, which ended no backup), the first days did not,
// and some day was asked; the day answered no stops, says why and names another drive, and the
// drive holds the day before's charts.
QString thirtyDaysOnASmallDrive(const BackUpInstallation& inst, const TestDrive& drive, const ThirtyDays& days)
{
    constexpr int charts = 40;
    const auto name = [](int i) { return QStringLiteral("H7_%1_0001_0.sxd").arg(90000000 + i); };
    QRandomGenerator drawn(days.seed);
    QList<QList<int>> changedOn(31);
    for (int day = 1; day <= 30; ++day) {
        const int count = days.seed == 0 ? days.perDay : int(drawn.bounded(2, 15));
        for (int j = 0; j < count; ++j)
            changedOn[day].append((day * 3 + j * 5) % charts);
    }
    QList<int> episodes;
    for (int i = 0; i < charts; ++i)
        episodes.append(4 + i % 6);
    // A chart is its header lines and its episodes, each made once (soundChart's bytes).
    QList<QByteArray> headers;
    QList<QByteArray> made;
    for (int i = 0; i < charts; ++i)
        headers.append(soundChart(QStringLiteral("名%1").arg(i)));
    const auto chart = [&](int i, const QList<int>& counts) {
        QByteArray bytes = headers.at(i);
        for (int k = 0; k < counts.at(i); ++k) {
            if (k == made.size())
                made.append(TestFixture::cp932Bytes(KarteFixture::block(QStringLiteral("乳房炎"), QStringLiteral("7.5.%1").arg(k + 1))));
            bytes += made.at(k);
        }
        return bytes;
    };
    for (int i = 0; i < charts; ++i)
        inst.put("H7/" + name(i), chart(i, episodes));
    QList<int> last = episodes;
    for (int day = 1; day <= 30; ++day)
        for (const int i : std::as_const(changedOn.at(day)))
            ++last[i];
    qint64 data = 0;
    for (const BackUpPlan::Entry& entry : BackUpPlan::karte(drive.path()).entries)
        data += onPages(QFileInfo(entry.source).size());
    for (int i = 0; i < charts; ++i)
        data += onPages(chart(i, last).size()) - onPages(chart(i, episodes).size());
    if (const QString error = ChildProcess::mountSmallDrive(drive.path(), onPages(data * days.tenths / 10)); !error.isEmpty())
        return error;
    QStringList problems;
    QStringList told;
    QHash<QString, QByteArray> dayBefore;
    bool warnedBefore = false;
    bool refusedBefore = false;
    bool stopped = false;
    bool answeredNo = false;
    int asked = 0;
    const auto wholeOnDrive = [&](const QHash<QString, QByteArray>& today, const QString& when) {
        for (int i = 0; i < charts; ++i) {
            const QByteArray there = bytesOf(drive.file("BackUp/" + name(i)));
            if (there != today.value(name(i)) && there != dayBefore.value(name(i)))
                problems.append(QStringLiteral("%1: %2 is neither the day's nor the day before's").arg(when, name(i)));
        }
    };
    for (int day = 0; day <= 30; ++day) {
        for (const int i : std::as_const(changedOn.at(day)))
            ++episodes[i];
        QHash<QString, QByteArray> today;
        for (int i = 0; i < charts; ++i) {
            today.insert(name(i), chart(i, episodes));
            if (today.value(name(i)) != dayBefore.value(name(i)))
                inst.put("H7/" + name(i), today.value(name(i)));
        }
        const QDateTime when(QDate(2025, 6, 1).addDays(day), QTime(9, 0, 0));
        int askedToday = 0;
        QString question;
        const bool no = !answeredNo && day >= days.noFrom;
        const QString failing = changedOn.at(day).isEmpty()
                                    ? QString()
                                    : "/BackUp/." + name(*std::max_element(changedOn.at(day).cbegin(), changedOn.at(day).cend()))
                                          + ".nolvari-copying";
        bool failed = false;
        BackUpRun run(driveOf(drive));
        run.askWithoutKeeping = [&](const QString& asking) {
            if (!asking.contains(QStringLiteral("この回は、置き換えるファイルの前の内容を残さずにバックアップしますか？")))
                problems.append(QStringLiteral("day %1 asked: %2").arg(day).arg(asking));
            question = asking;
            ++askedToday;
            return !no;
        };
        // The first day asked, the copy of its last chart changed fails once as it is placed.
        VerifiedCopy::setMediumHook([&](VerifiedCopy::MediumStep step, const QString& path) {
            failed = failed || (days.stopOnce && !stopped && askedToday > 0 && step == VerifiedCopy::MediumStep::Rename
                                && !failing.isEmpty() && path.endsWith(failing));
            return failed && !stopped ? EIO : 0;
        });
        run.clock = [&when] { return when; };
        BackUpRun::Result result = run.backUp(BackUpPlan::karte(drive.path()));
        VerifiedCopy::setMediumHook(nullptr);
        QString report = BackUpRun::report(BackUpPlan::Karte, result);
        QString notKept = QStringLiteral("前の内容を残さずに置き換えたファイルは %1 個です。").arg(result.notKept);
        if (failed && !stopped) {
            stopped = true;
            wholeOnDrive(today, QStringLiteral("day %1 stopped").arg(day));
            if (result.outcome != BackUpRun::Outcome::Failed || result.notKept == 0 || !report.contains(notKept))
                problems.append(QStringLiteral("day %1 stopped: ").arg(day) + report);
            askedToday = 0;
            run.clock = [&when] { return when.addSecs(3600); };
            result = run.backUp(BackUpPlan::karte(drive.path()));
            report = BackUpRun::report(BackUpPlan::Karte, result);
            notKept = QStringLiteral("前の内容を残さずに置き換えたファイルは %1 個です。").arg(result.notKept);
        }
        asked += askedToday > 0 ? 1 : 0;
        const bool current = BackUpStamp::read(drive.file("BackUp")) == BackUpStamp::text(run.clock()) && [&] {
            for (int i = 0; i < charts; ++i)
                if (bytesOf(drive.file("BackUp/" + name(i))) != today.value(name(i)))
                    return false;
            return true;
        }();
        told.append(QStringLiteral("day %1: changed %2, asked %3, outcome %4, warned %5, not kept %6, current %7, room left %8 KB, "
                                   "next need %9 KB, replaced %10 KB, removed %11")
                        .arg(day)
                        .arg(changedOn.at(day).size())
                        .arg(askedToday)
                        .arg(int(result.outcome))
                        .arg(result.runningShort)
                        .arg(result.notKept)
                        .arg(current)
                        .arg(result.roomLeft / 1024)
                        .arg(result.nextNeed / 1024)
                        .arg(result.replaced / 1024)
                        .arg(result.removed.size()));
        wholeOnDrive(today, QStringLiteral("day %1").arg(day));
        if (askedToday > 1 || (askedToday > 0 && !warnedBefore && !refusedBefore))
            problems.append(QStringLiteral("day %1 was asked %2 times, the day before warned: %3").arg(day).arg(askedToday).arg(warnedBefore));
        if (day <= 1 && result.runningShort)
            problems.append(QStringLiteral("the first days warned: ") + report);
        // A yes lets go only the generations its question named.
        for (const QString& folder : askedToday > 0 ? result.removed : QStringList())
            if (!question.contains(QDir::toNativeSeparators(folder)))
                problems.append(QStringLiteral("day %1 removed %2, which its question did not name").arg(day).arg(folder));
        refusedBefore = false;
        if (askedToday > 0 && no) {
            answeredNo = true;
            refusedBefore = true;
            const bool roadTold = report.contains(QStringLiteral("別のドライブにバックアップ"));
            if (result.outcome != BackUpRun::Outcome::Failed || !roadTold || result.notKept != 0)
                problems.append(QStringLiteral("day %1, no: ").arg(day) + report);
            for (int i = 0; i < charts; ++i)
                if (bytesOf(drive.file("BackUp/" + name(i))) != dayBefore.value(name(i)))
                    problems.append(QStringLiteral("day %1, no: %2 is not the day before's").arg(day).arg(name(i)));
            if (days.endAtNo)
                break;
            warnedBefore = false;
            continue;
        }
        if (!current || result.outcome != BackUpRun::Outcome::Done)
            problems.append(QStringLiteral("day %1 is not current: ").arg(day) + report);
        if (askedToday > 0 && result.notKept > 0 && !report.contains(notKept))
            problems.append(QStringLiteral("day %1 does not say what it did not keep: ").arg(day) + report);
        warnedBefore = result.runningShort;
        if (result.runningShort && !report.contains(QStringLiteral("ドライブの空きが少なくなっています。")))
            problems.append(QStringLiteral("day %1 does not warn: ").arg(day) + report);
        dayBefore = today;
    }
    if (asked == 0)
        problems.append(QStringLiteral("no day was asked"));
    if (days.stopOnce && !stopped)
        problems.append(QStringLiteral("no run was stopped"));
    if (days.noFrom <= 30 && !answeredNo)
        problems.append(QStringLiteral("no day was answered no"));
    return problems.join('\n') + QStringLiteral("\n\n") + told.join('\n');
}

// A chart replaced by a run that a hook stops at the step named: empty when the drive's previous
// bytes of it were then in BackUp or in the run's generation, and the next run replaced it with
// its previous bytes in a generation; else what was found.
QString previousBytesAfterAStop(const BackUpInstallation& inst, const TestDrive& drive, const QString& step)
{
    if (runKarte(drive).outcome != BackUpRun::Outcome::Done)
        return QStringLiteral("the first run failed");
    const QByteArray first = bytesOf(inst.file("H7/" + sampleChart));
    inst.put("H7/" + sampleChart, sameLengthEdit(first));
    const QString keptTemporary = "." + sampleChart + ".nolvari-previous.nolvari-copying";
    const QString newTemporary = "." + sampleChart + ".nolvari-copying";
    const QString drivesFile = drive.file("BackUp/" + sampleChart);
    const bool noLinks = step.contains("move");
    VerifiedCopy::setHook([&](VerifiedCopy::Stage stage, const QString& path, QByteArray& bytes) {
        if (stage == VerifiedCopy::Stage::Write && path.endsWith(keptTemporary) && step == "write of the kept bytes")
            return EIO;
        if (stage == VerifiedCopy::Stage::ReadBack && path.endsWith(keptTemporary) && step == "kept bytes read back wrong")
            bytes = sameLengthEdit(bytes);
        if (stage == VerifiedCopy::Stage::Write && path.endsWith(newTemporary) && step == "write of the new copy")
            return ENOSPC;
        return 0;
    });
    VerifiedCopy::setMediumHook([&](VerifiedCopy::MediumStep medium, const QString& path) {
        if (medium == VerifiedCopy::MediumStep::Link)
            return noLinks ? EPERM : step == "link of the drive's file" ? ENODEV : 0;
        if (medium == VerifiedCopy::MediumStep::Rename && path == drivesFile && step == "move of the drive's file where links fail")
            return ENODEV;
        if (medium == VerifiedCopy::MediumStep::Rename && path.endsWith(keptTemporary) && step == "rename of the kept bytes")
            return ENODEV;
        if (medium == VerifiedCopy::MediumStep::FolderFlush && path.contains(".nolvari-previous") && step == "flush of the generation")
            return EIO;
        if (medium == VerifiedCopy::MediumStep::Rename && path.endsWith(newTemporary) && step.startsWith("rename of the new copy"))
            return ENODEV;
        if (medium == VerifiedCopy::MediumStep::FolderFlush && path.endsWith("/BackUp") && step == "flush of BackUp")
            return EIO;
        return 0;
    });
    const QString generation = drive.file("BackUp.nolvari-previous/20250702-090000");
    const BackUpRun::Result stopped = runKarte(drive, QDateTime(QDate(2025, 7, 2), QTime(9, 0, 0)));
    VerifiedCopy::setHook(nullptr);
    VerifiedCopy::setMediumHook(nullptr);
    const QString report = BackUpRun::report(BackUpPlan::Karte, stopped);
    if (stopped.outcome == BackUpRun::Outcome::Done)
        return QStringLiteral("the run was not stopped: ") + report;
    const QByteArray there = bytesOf(drivesFile);
    const bool inGeneration = bytesOf(generation + "/" + sampleChart) == first;
    const bool missing = !QFileInfo::exists(drivesFile);
    if (!(there == first || ((there == sameLengthEdit(first) || (missing && noLinks)) && inGeneration)))
        return QStringLiteral("after the stop the previous bytes are lost: ") + report;
    // The end's counts are what the drive holds: no copy of this run counted on the medium, so
    // none replaced; a chart moved away without its new copy named as missing from BackUp.
    const QString movedLine = QStringLiteral("ドライブの %1 にあったファイル 1 個は、新しい内容で置き換える前にこの回が止まったため %1 になく、"
                                             "前の内容がドライブの %2 に同じ名前で残してあります（次の回にコピーし直します）。")
                                  .arg(drive.file("BackUp"), generation);
    if (stopped.copied != 0 || stopped.kept != 0 || report.contains(QStringLiteral("置き換えたファイル"))
        || report.contains(movedLine) != missing || stopped.movedOnly != (missing ? 1 : 0))
        return QStringLiteral("the end's counts are not what the drive holds: ") + report;
    const BackUpRun::Result again = runKarte(drive, QDateTime(QDate(2025, 7, 3), QTime(9, 0, 0)));
    if (again.outcome != BackUpRun::Outcome::Done || bytesOf(drivesFile) != sameLengthEdit(first))
        return QStringLiteral("the next run did not replace the chart: ") + BackUpRun::report(BackUpPlan::Karte, again);
    const QByteArray keptFirst = there == first ? bytesOf(again.previous + "/" + sampleChart) : bytesOf(generation + "/" + sampleChart);
    return keptFirst == first ? QString() : QStringLiteral("no generation holds the previous bytes");
}

// On a small drive (tmpfs), three chart backups of eight charts changed each time leave two
// generations beside BackUp; then a treatment-book backup needs more room than the drive has
// left. What it did, as a text to compare: its outcome, the generations it removed, those left
// beside BackUp, whether the book is on the drive, and its report.
QString backUp2OnASmallDrive(const BackUpInstallation& inst, const TestDrive& drive)
{
    const QByteArray chart = soundChart(QStringLiteral("名"), 15);
    const qint64 size = onPages(chart.size());
    qint64 base = 0;
    for (const QString& folder : {QStringLiteral("H7"), QStringLiteral("set")})
        for (const QFileInfo& file : QDir(inst.file(folder)).entryInfoList(QDir::Files))
            base += onPages(file.size());
    if (const QString error = ChildProcess::mountSmallDrive(drive.path(), base + 28 * size + 24 * 4096); !error.isEmpty())
        return error;
    for (int run = 1; run <= 3; ++run) {
        for (int i = 0; i < 8; ++i)
            inst.put(QStringLiteral("H7/H7_%1_0001_0.sxd").arg(90000000 + i), soundChart(QStringLiteral("名%1").arg(run), 15));
        if (runKarte(drive, QDateTime(QDate(2025, 6, run), QTime(9, 0, 0))).outcome != BackUpRun::Outcome::Done)
            return QStringLiteral("chart run %1 failed").arg(run);
    }
    const QByteArray book = QByteArray("book line\r\n").repeated(int(6 * size / 11));
    inst.put("cb/H7_00010001_1234_0.txb", book);
    BackUpRun run(driveOf(drive));
    run.clock = [] { return QDateTime(QDate(2025, 6, 4), QTime(9, 0, 0)); };
    const BackUpRun::Result result = run.backUp(BackUpPlan::tiryobo(drive.path()));
    QStringList removed;
    for (const QString& folder : result.removed)
        removed.append(QFileInfo(folder).fileName());
    QStringList left;
    for (const QString& folder : BackUpSedai::made(drive.file("BackUp.nolvari-previous")))
        left.append(QFileInfo(folder).fileName());
    return QStringLiteral("outcome %1, removed %2, left %3, book %4\n")
               .arg(int(result.outcome))
               .arg(removed.join(','), left.join(','))
               .arg(bytesOf(drive.file("BackUp2/H7_00010001_1234_0.txb")) == book)
           + BackUpRun::report(BackUpPlan::Tiryobo, result);
}

// The settings files and the code register's tables of the installation, which a run copies where they differ from the drive's.
int settingsCount(const BackUpInstallation& inst)
{
    int tables = 0;
    for (const QString& path : CodeTableLoader::registerPaths())
        tables += QFileInfo::exists(path) ? 1 : 0;
    return int(QDir(inst.file("set")).entryList(QDir::Files).size()) + tables;
}

// Every file under a folder, hidden ones and those of its folders too.
QStringList filesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    return files;
}

// Fills a small drive with a person's file until it has that many pages free.
void leaveFree(const TestDrive& drive, qint64 pages)
{
    QFile::remove(drive.file("filler.bin"));
    const qint64 free = BackUpAki::freeBytes(drive.path());
    if (free > pages * 4096)
        TestFixture::writeBytes(drive.file("filler.bin"), QByteArray(int(free - pages * 4096), 'f'));
}

// The road of a chart of twelve episodes that a power cut leaves cut inside the first line of its
// last one (which the mend then leaves out), on a
// small drive (tmpfs) with ten other charts of ten episodes that change (each by one byte) on
// every day after the first:
// - "kept beside": the run after the cut leaves the drive's whole copy and names it; the person
//   mends the chart; the next run finds the drive short of room for previous bytes, and the person
//   answers its question yes;
// - "left for a larger drive": the same on a drive with room for the run without previous bytes,
//   but not for the whole copy beside the mended one; then the drive made larger, the next run;
// - "mended before a backup saw the damage": no run between the cut and the mend;
// - "made sound without a mend": the person puts an earlier sound version of the chart (one
//   episode fewer) in its place after the run that named the damage;
// - "kept in a generation that later goes": the run after the mend has room and keeps the whole
//   copy in its generation with the others' previous bytes; two later runs make room by removing
//   that generation, and a third is asked.
// Empty when after every run the whole copy was on the drive, every question asked while the
// drive's BackUp held it named it there, and the road ended as it should; else what went wrong.
QString wayBackOnASmallDrive(const BackUpInstallation& inst, const TestDrive& drive, const QString& road)
{
    QList<QStringList> blocks;
    for (int month = 1; month <= 12; ++month)
        blocks.append(KarteFixture::block(QStringLiteral("乳房炎"), QStringLiteral("7.%1.1").arg(month)));
    const QByteArray whole = TestFixture::cp932Bytes(KarteFixture::chart(blocks));
    const QString chart = inst.file("H7/" + sampleChart);
    inst.put("H7/" + sampleChart, whole);
    const auto other = [](int i) { return QStringLiteral("H7/H7_%1_0001_0.sxd").arg(90000000 + i); };
    for (int i = 0; i < 10; ++i)
        inst.put(other(i), soundChart(QStringLiteral("名%1").arg(i), 10));
    const auto changeOthers = [&] {
        for (int i = 0; i < 10; ++i)
            inst.put(other(i), sameLengthEdit(bytesOf(inst.file(other(i)))));
    };
    if (const QString error = ChildProcess::mountSmallDrive(drive.path(), 8 << 20); !error.isEmpty())
        return error;
    const QString onDrive = drive.file("BackUp/" + sampleChart);
    QStringList problems;
    int day = 0;
    // A run of the next day, the person answering its question; what it did and the question.
    const auto run = [&](bool yes, QString* question = nullptr) {
        ++day;
        const bool heldWhole = bytesOf(onDrive) == whole;
        BackUpRun backUp(driveOf(drive));
        const QDateTime when(QDate(2025, 6, day), QTime(9, 0, 0));
        backUp.clock = [when] { return when; };
        backUp.askWithoutKeeping = [&](const QString& asking) {
            if (heldWhole && !asking.contains(QDir::toNativeSeparators(onDrive)))
                problems.append(QStringLiteral("day %1: the question does not name the drive's whole copy:\n%2").arg(day).arg(asking));
            if (question)
                *question = asking;
            return yes;
        };
        const BackUpRun::Result result = backUp.backUp(BackUpPlan::karte(drive.path()));
        const QStringList files = filesUnder(drive.path());
        if (std::none_of(files.cbegin(), files.cend(), [&](const QString& file) { return bytesOf(file) == whole; }))
            problems.append(QStringLiteral("day %1: the whole copy is nowhere on the drive:\n%2")
                                .arg(day)
                                .arg(BackUpRun::report(BackUpPlan::Karte, result)));
        return result;
    };
    const auto generation = [&](int of) { return drive.file(QStringLiteral("BackUp.nolvari-previous/202506%1-090000").arg(of, 2, 10, QChar('0'))); };
    const auto expect = [&](bool holds, const QString& what) {
        if (!holds)
            problems.append(QStringLiteral("day %1: %2").arg(day).arg(what));
    };
    const auto mend = [&] {
        QString kept;
        QString error;
        if (!KarteFile::read(chart).mend(&kept, &error))
            problems.append(QStringLiteral("the mend failed: ") + error);
        return bytesOf(chart);
    };
    const BackUpRun::Outcome done = BackUpRun::Outcome::Done;
    expect(run(false).outcome == done, QStringLiteral("the first run did not end normally"));
    qsizetype lineEnd = -1;
    for (int line = 0; line < 2 + 224 * 11; ++line)
        lineEnd = whole.indexOf("\r\n", lineEnd + 1);
    inst.put("H7/" + sampleChart, whole.left(lineEnd + 12));
    if (road != QStringLiteral("mended before a backup saw the damage")) {
        const BackUpRun::Result named = run(false);
        expect(named.outcome == BackUpRun::Outcome::Incomplete && bytesOf(onDrive) == whole,
               QStringLiteral("the run after the cut did not leave the whole copy"));
    }
    const QByteArray mended = road == QStringLiteral("made sound without a mend")
                                  ? TestFixture::cp932Bytes(KarteFixture::chart(blocks.mid(0, 11)))
                                  : mend();
    inst.put("H7/" + sampleChart, mended);
    changeOthers();
    QString question;
    if (road == QStringLiteral("left for a larger drive")) {
        // Room for the run without previous bytes (the mend's copy of the cut chart, new on the
        // drive, beside its largest copy, the records and the stamp), not for the whole copy beside
        // the mended one.
        const qint64 cut = onPages(whole.left(lineEnd + 12).size()) / 4096;
        leaveFree(drive, 2 * cut + onPages(mended.size()) / 4096 / 2 + 10);
        const BackUpRun::Result result = run(true, &question);
        const QString report = BackUpRun::report(BackUpPlan::Karte, result);
        expect(bytesOf(onDrive) == whole && result.outcome == BackUpRun::Outcome::Incomplete
                   && report.contains(QDir::toNativeSeparators(onDrive)) && question.contains(QStringLiteral("そのまま残します")),
               QStringLiteral("the whole copy was not left and named:\n") + report + "\n" + question);
        QFile::remove(drive.file("filler.bin"));
        const BackUpRun::Result larger = run(false);
        expect(larger.outcome == done && bytesOf(onDrive) == mended && bytesOf(generation(day) + "/" + sampleChart) == whole,
               QStringLiteral("the larger drive did not take the mended chart beside the whole copy:\n")
                   + BackUpRun::report(BackUpPlan::Karte, larger));
    } else if (road == QStringLiteral("kept in a generation that later goes")) {
        expect(run(false).outcome == done && bytesOf(generation(day) + "/" + sampleChart) == whole,
               QStringLiteral("the run after the mend did not keep the whole copy"));
        const int kept = day;
        for (const qint64 pages : {qint64(400), qint64(60), qint64(2)}) {
            changeOthers();
            if (pages < 400)
                leaveFree(drive, pages);
            const BackUpRun::Result result = run(true, &question);
            const QString report = BackUpRun::report(BackUpPlan::Karte, result);
            expect(result.outcome == done && bytesOf(generation(kept) + "/" + sampleChart) == whole,
                   QStringLiteral("the generation's whole copy went:\n") + report);
            if (result.removed.contains(generation(kept)))
                expect(report.contains(QDir::toNativeSeparators(generation(kept) + "/" + sampleChart)),
                       QStringLiteral("the removal does not say it kept the whole copy:\n") + report);
        }
        expect(!question.isEmpty(), QStringLiteral("the last run was not asked"));
    } else {
        leaveFree(drive, 100);
        const BackUpRun::Result result = run(true, &question);
        expect(result.outcome == done && bytesOf(onDrive) == mended && bytesOf(generation(day) + "/" + sampleChart) == whole
                   && !question.isEmpty(),
               QStringLiteral("the mended chart was not copied beside the whole copy:\n")
                   + BackUpRun::report(BackUpPlan::Karte, result) + "\n" + question);
    }
    return problems.join('\n');
}

// Three runs on a small drive (tmpfs) of a chart folder whose ten charts of five episodes all
// change before each, the third with a person's file leaving the drive pages free of what the
// copies of that run need (extra, from -2 to 4): room for its copies and its generation but not
// its stamp at one of them. The person answers yes where asked; a fourth run, nothing changed.
// Empty when the third and the fourth ended normally with their stamps, or stopped naming the road
// on; else what each did.
QString stampBandOnASmallDrive(const BackUpInstallation& inst, const TestDrive& drive, int extra)
{
    const auto chart = [](int i) { return QStringLiteral("H7/H7_%1_0001_0.sxd").arg(90000000 + i); };
    for (int i = 0; i < 10; ++i)
        inst.put(chart(i), soundChart(QStringLiteral("名%1").arg(i), 5));
    if (const QString error = ChildProcess::mountSmallDrive(drive.path(), 4 << 20); !error.isEmpty())
        return error;
    QStringList problems;
    for (int day = 1; day <= 4; ++day) {
        qint64 copies = 0;
        for (int i = 0; day > 1 && day < 4 && i < 10; ++i) {
            inst.put(chart(i), sameLengthEdit(bytesOf(inst.file(chart(i)))));
            copies += onPages(bytesOf(inst.file(chart(i))).size());
        }
        // The pages of the copies and of the generation's number; the folder takes none on tmpfs.
        if (day == 3)
            leaveFree(drive, copies / 4096 + 1 + extra);
        BackUpRun run(driveOf(drive));
        const QDateTime when(QDate(2025, 6, day), QTime(9, 0, 0));
        run.clock = [when] { return when; };
        run.askWithoutKeeping = [](const QString&) { return true; };
        const BackUpRun::Result result = run.backUp(BackUpPlan::karte(drive.path()));
        const QString report = BackUpRun::report(BackUpPlan::Karte, result);
        const bool stamped = BackUpStamp::read(drive.file("BackUp")) == BackUpStamp::text(when);
        const bool roadTold = report.contains(QStringLiteral("別のドライブにバックアップ"));
        if (!(result.outcome == BackUpRun::Outcome::Done && stamped) && !(result.outcome == BackUpRun::Outcome::Failed && roadTold))
            problems.append(QStringLiteral("day %1, %2 pages more: outcome %3, stamped %4\n%5")
                                .arg(day)
                                .arg(extra)
                                .arg(int(result.outcome))
                                .arg(stamped)
                                .arg(report));
    }
    return problems.join('\n');
}

// What an account tells of an installation of its own and a drive, worked out in a child process,
// where the drive may be mounted small; the chart listing that the start runs on a thread is taken
// in before the fork.
QString onASmallDrive(const std::function<QString(const BackUpInstallation&, const TestDrive&)>& account)
{
    BackUpInstallation inst("鳥取県,0");
    inst.start();
    TestDrive drive;
    SharedState::get().refreshKarteFileList();
    return ChildProcess::run([&] { return account(inst, drive); });
}
} // namespace

Q_DECLARE_METATYPE(ThirtyDays)

class BackUpRunTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); VerifiedCopy::setHook(nullptr); VerifiedCopy::setMediumHook(nullptr); }
    void cleanup() { VerifiedCopy::setHook(nullptr); VerifiedCopy::setMediumHook(nullptr); }

    // A new medium gets everything; a second run copies nothing (the settings and code tables equal
    // to the drive's are not copied again); a chart edited without a change of length and a drive copy altered
    // since are both copied again.
    void chartRunCopiesWhatDiffers()
    {
        BackUpInstallation inst("鳥取県,0");
        inst.start();
        TestDrive drive;
        const int charts = int(SharedState::get().KarteFileList.size());
        QCOMPARE(charts, 6);

        BackUpRun::Result result = runKarte(drive);
        QCOMPARE(result.outcome, BackUpRun::Outcome::Done);
        QCOMPARE(result.copied, charts + settingsCount(inst));
        QCOMPARE(bytesOf(drive.file("BackUp/" + sampleChart)), bytesOf(inst.file("H7/" + sampleChart)));
        QCOMPARE(bytesOf(drive.file("BackUp/info.ini")), bytesOf(inst.file("set/info.ini")));

        QCOMPARE(runKarte(drive).copied, 0);

        const QByteArray edited = sameLengthEdit(bytesOf(inst.file("H7/" + sampleChart)));
        inst.put("H7/" + sampleChart, edited);
        TestFixture::writeBytes(drive.file("BackUp/H7_00020001_5678_0.sxd"), "altered on the drive");
        QCOMPARE(runKarte(drive).copied, 2);
        QCOMPARE(bytesOf(drive.file("BackUp/" + sampleChart)), edited);
        QCOMPARE(bytesOf(drive.file("BackUp/H7_00020001_5678_0.sxd")), bytesOf(inst.file("H7/H7_00020001_5678_0.sxd")));
    }

    // The sources are listed when the run starts: a chart saved after the window opened is taken.
    void chartSavedLaterIsTaken()
    {
        BackUpInstallation inst("鳥取県,0");
        inst.start();
        TestDrive drive;
        inst.put("H7/H7_00030001_9999_0.sxd", soundChart("new"));
        QCOMPARE(runKarte(drive).outcome, BackUpRun::Outcome::Done);
        QCOMPARE(bytesOf(drive.file("BackUp/H7_00030001_9999_0.sxd")), soundChart("new"));
    }

    void stampIsWrittenAndReadBack()
    {
        BackUpInstallation inst("鳥取県,0");
        inst.start();
        TestDrive drive;
        const QDateTime when(QDate(2025, 6, 2), QTime(14, 3, 7));
        QCOMPARE(BackUpStamp::text(when), QStringLiteral("2025/06/0214:03:07"));
        QCOMPARE(runKarte(drive, when).outcome, BackUpRun::Outcome::Done);
        QCOMPARE(bytesOf(drive.file("BackUp/index.ini")), QByteArray("2025/06/0214:03:07\r\n"));
        QCOMPARE(BackUpStamp::read(drive.file("BackUp")), QStringLiteral("2025/06/0214:03:07"));
        TestFixture::writeBytes(drive.file("BackUp/index.ini"), " 2025/06/0214:03:07 ,other\r\nnext\r\n");
        QCOMPARE(BackUpStamp::read(drive.file("BackUp")), QStringLiteral("2025/06/0214:03:07"));
    }

    // A copy failing half way or read back different fails the run with its text, and a second
    // line names the chart (not the temporary file) and says why; the drive keeps its last good
    // copy and the previous stamp, and no temporary file stays. A lost medium is the
    // device-unavailable failure, told with the chart at which the backup stopped.
    void failedCopyKeepsTheLastGoodCopy_data()
    {
        QTest::addColumn<int>("writeError");
        QTest::addColumn<bool>("corruptReadBack");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reason");
        const QString failed = QStringLiteral("カルテのバックアップが正常に終了しませんでした。");
        const QString lost = QStringLiteral("ディスクが挿入されていません。");
        QTest::newRow("write fails half way") << EIO << false << int(BackUpRun::Outcome::Failed) << failed
                                              << "ドライブの読み書きでエラーが起きました";
        QTest::newRow("medium full") << ENOSPC << false << int(BackUpRun::Outcome::Failed) << failed
                                     << "ディスクの空きが足りません";
        QTest::newRow("write-protected") << EROFS << false << int(BackUpRun::Outcome::Failed) << failed
                                         << "読み取り専用のドライブです";
        QTest::newRow("read back differs") << 0 << true << int(BackUpRun::Outcome::Failed) << failed
                                           << "書き込んだ内容を読み戻すと元と違いました";
        // %1: the drive's chart.
        const QString stopped = QStringLiteral("コピーできません: %1（ドライブが外されたか、応答しません）") + stoppedTail(sampleChart, 0);
        QTest::newRow("medium lost") << ENOMEDIUM << false << int(BackUpRun::Outcome::DeviceUnavailable) << lost
                                     << stopped;
        QTest::newRow("device gone") << ENODEV << false << int(BackUpRun::Outcome::DeviceUnavailable) << lost << stopped;
        // The drive's driver ended (a FUSE driver killed): its files answer "not connected".
        QTest::newRow("driver ended") << ENOTCONN << false << int(BackUpRun::Outcome::DeviceUnavailable) << lost
                                      << stopped;
        // A FUSE driver dying while a request is under way answers it "connection aborted".
        QTest::newRow("driver dying mid-request") << ECONNABORTED << false
                                                  << int(BackUpRun::Outcome::DeviceUnavailable) << lost << stopped;
    }

    void failedCopyKeepsTheLastGoodCopy()
    {
        QFETCH(int, writeError);
        QFETCH(bool, corruptReadBack);
        QFETCH(int, outcome);
        QFETCH(QString, message);
        QFETCH(QString, reason);
        BackUpInstallation inst("鳥取県,0");
        inst.start();
        TestDrive drive;
        QCOMPARE(runKarte(drive).outcome, BackUpRun::Outcome::Done);
        const QByteArray oldCopy = bytesOf(drive.file("BackUp/" + sampleChart));
        const QByteArray oldStamp = bytesOf(drive.file("BackUp/index.ini"));

        inst.put("H7/" + sampleChart, sameLengthEdit(oldCopy));
        VerifiedCopy::setHook([&](VerifiedCopy::Stage stage, const QString& target, QByteArray& bytes) {
            if (!target.endsWith(sampleChart + ".nolvari-copying"))
                return 0;
            if (stage == VerifiedCopy::Stage::Write)
                return writeError;
            if (corruptReadBack)
                bytes = sameLengthEdit(bytes);
            return 0;
        });
        const BackUpRun::Result result = runKarte(drive, QDateTime(QDate(2025, 7, 1), QTime(9, 0, 0)));
        QCOMPARE(int(result.outcome), outcome);
        const QString report = BackUpRun::report(BackUpPlan::Karte, result);
        QCOMPARE(report.section('\n', 0, 0), message);
        const bool lostDrive = int(BackUpRun::Outcome::DeviceUnavailable) == outcome;
        QCOMPARE(report.section('\n', 1),
                 lostDrive ? reason.arg(drive.file("BackUp/" + sampleChart))
                           : "コピーできません: " + drive.file("BackUp/" + sampleChart) + "（" + reason + "）" + stoppedTail(sampleChart, 0));
        QCOMPARE(bytesOf(drive.file("BackUp/" + sampleChart)), oldCopy);
        QCOMPARE(bytesOf(drive.file("BackUp/index.ini")), oldStamp);
        for (const QString& name : drive.names("BackUp"))
            QVERIFY2(!name.startsWith('.'), qPrintable(name));

        VerifiedCopy::setHook(nullptr);
        QCOMPARE(runKarte(drive).outcome, BackUpRun::Outcome::Done);
        QCOMPARE(bytesOf(drive.file("BackUp/" + sampleChart)), sameLengthEdit(oldCopy));
    }

    // A chart that cannot be read (no permission, a link to a chart that is not there) does not
    // stop the backup: every other chart and settings file is copied, the chart is named with
    // its reason, the backup says it is not complete, and no stamp of a complete backup is written.
    void unreadableChartIsNamedAndTheRestCopied_data()
    {
        QTest::addColumn<QString>("chart");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no permission") << sampleChart << "読む権限がありません";
        QTest::newRow("link to nothing") << "H7_00090001_0001_0.sxd" << "リンク先のファイルがありません";
    }
    void unreadableChartIsNamedAndTheRestCopied()
    {
        QFETCH(QString, chart);
        QFETCH(QString, reason);
        BackUpInstallation inst("鳥取県,0");
        if (chart != sampleChart)
            QVERIFY(QFile::link(inst.file("H7/gone.sxd"), inst.file("H7/" + chart)));
        inst.start();
        TestDrive drive;
        VerifiedCopy::setHook([&](VerifiedCopy::Stage stage, const QString& path, QByteArray&) {
            return stage == VerifiedCopy::Stage::Read && path.endsWith("/" + sampleChart) && chart == sampleChart ? EACCES : 0;
        });
        const BackUpRun::Result result = runKarte(drive);
        QCOMPARE(result.outcome, BackUpRun::Outcome::Incomplete);
        QCOMPARE(BackUpRun::title(BackUpPlan::Karte, result.outcome), QStringLiteral("エラー"));
        const QStringList report = BackUpRun::report(BackUpPlan::Karte, result).split('\n');
        QCOMPARE(report.size(), 3);
        QCOMPARE(report.at(0), QStringLiteral("カルテのバックアップが正常に終了しませんでした。"));
        QVERIFY2(report.at(1).startsWith(QStringLiteral("バックアップは完了していません。")), qPrintable(report.at(1)));
        QVERIFY2(report.at(2).contains(chart) && report.at(2).contains(reason), qPrintable(report.at(2)));

        const QStringList charts = DataPath::list(inst.file("H7"), "*.sxd");
        const QStringList settings = DataPath::list(inst.file("set"), "*");
        QCOMPARE(result.copied, charts.size() - 1 + settingsCount(inst));
        for (const QString& name : charts + settings)
            QCOMPARE(QFile::exists(drive.file("BackUp/" + name)), name != chart);
        QVERIFY(!QFile::exists(drive.file("BackUp/index.ini")));
    }

    // Every kind of damage the chart readers find (cut short, where its animal line ends too, header
    // lines that do not read, no line at all, a field too many, a line that is no CP932): the damaged chart never replaces the
    // drive's copy, which stays as it was, and the run is not complete (the stamp stays the last
    // complete run's); a damaged chart the drive has none of is copied as it is, and the next run
    // finds the same bytes there. A run whose damaged charts are all on the drive as the data
    // folder holds them writes the stamp, and does not say it ended normally either.
    void damagedChartNeverReplacesTheDriveCopy_data()
    {
        KarteFixture::damageRows();
        for (const char* kind : {"0 bytes", "only empty lines", "a field too many in an episode", "an episode line not CP932",
                                 "cut where its animal line ends"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void damagedChartNeverReplacesTheDriveCopy()
    {
        QFETCH(QString, kind);
        const QString mendRoad = QStringLiteral("壊れたカルテは、診察歴の「新規診察」で直してください（農家と個体の行が読めないカルテは、"
                                                "個体登録でその牛を選んで「登録実行」で直します）。");
        const QStringList lines = KarteFixture::chart({KarteFixture::block("乳房炎", "7.5.1"), KarteFixture::block("肺炎", "7.6.1")});
        const QByteArray sound = TestFixture::cp932Bytes(lines);
        // Where line 300 (inside the second episode) ends, and where its second field starts.
        qsizetype lineEnd = -1;
        for (int i = 0; i <= 300; ++i)
            lineEnd = sound.indexOf("\r\n", lineEnd + 1);
        const qsizetype fieldStart = sound.lastIndexOf("Sinsatu'", lineEnd) + 8;
        QByteArray damaged = kind == "only empty lines" ? QByteArray("\r\n\r\n") : QByteArray();
        if (kind == "a field too many in an episode")
            damaged = QByteArray(sound).insert(lineEnd, '\'');
        else if (kind == "an episode line not CP932")
            damaged = QByteArray(sound).insert(fieldStart, '\x80');
        else if (kind == "cut where its animal line ends")
            // The file ends with the animal line's last "'": its fields all there, its line end and
            // every episode lost.
            damaged = sound.left(sound.indexOf("\r\n", sound.indexOf("\r\n") + 2));
        else if (kind != "0 bytes" && kind != "only empty lines" && kind != "cut where its animal line ends")
            damaged = KarteFixture::damaged(lines, kind).bytes;
        const QString kept = QStringLiteral("H7_00030001_9999_0.sxd");
        const QString fresh = QStringLiteral("H7_00030002_9999_0.sxd");
        BackUpInstallation inst("鳥取県,0");
        inst.put("H7/" + kept, sound);
        inst.start();
        TestDrive drive;
        QCOMPARE(runKarte(drive).outcome, BackUpRun::Outcome::Done);
        const QByteArray stamp = "2025/06/0109:00:00\r\n";
        TestFixture::writeBytes(drive.file("BackUp/index.ini"), stamp);

        inst.put("H7/" + kept, damaged);
        inst.put("H7/" + fresh, damaged);
        BackUpRun::Result result = runKarte(drive);
        QCOMPARE(result.outcome, BackUpRun::Outcome::Incomplete);
        QCOMPARE(bytesOf(drive.file("BackUp/" + kept)), sound);
        QVERIFY(QFileInfo::exists(drive.file("BackUp/" + fresh)));
        QCOMPARE(bytesOf(drive.file("BackUp/" + fresh)), damaged);
        QCOMPARE(bytesOf(drive.file("BackUp/index.ini")), stamp);
        QCOMPARE(result.damaged.size(), 2);
        QStringList report = BackUpRun::report(BackUpPlan::Karte, result).split('\n');
        QCOMPARE(report.size(), 7);
        QCOMPARE(report.at(0), QStringLiteral("カルテのバックアップが正常に終了しませんでした。"));
        QVERIFY2(report.at(1).startsWith(QStringLiteral("バックアップは完了していません。次のファイルは壊れているため、コピーしていません。")),
                 qPrintable(report.at(1)));
        QVERIFY2(report.at(2).startsWith(QStringLiteral("カルテが壊れています: %1（").arg(kept)), qPrintable(report.at(2)));
        QVERIFY2(report.at(3).startsWith(QStringLiteral("ドライブのカルテには、壊れて読めなくなった行が残っていることがあります")),
                 qPrintable(report.at(3)));
        QVERIFY2(report.at(4).contains(QStringLiteral("ドライブに同じ名前のファイルがなかったため、壊れたままコピーしました")),
                 qPrintable(report.at(4)));
        QVERIFY2(report.at(5).startsWith(QStringLiteral("カルテが壊れています: %1（").arg(fresh)), qPrintable(report.at(5)));
        QCOMPARE(report.at(6), mendRoad);

        inst.put("H7/" + kept, sound);
        result = runKarte(drive, QDateTime(QDate(2025, 7, 1), QTime(9, 0, 0)));
        QCOMPARE(result.outcome, BackUpRun::Outcome::Damaged);
        QCOMPARE(bytesOf(drive.file("BackUp/index.ini")), QByteArray("2025/07/0109:00:00\r\n"));
        report = BackUpRun::report(BackUpPlan::Karte, result).split('\n');
        QCOMPARE(report.size(), 4);
        QCOMPARE(report.at(0), QStringLiteral("カルテのバックアップが正常に終了しませんでした。"));
        QCOMPARE(report.at(1), QStringLiteral("次のファイルは壊れています。ドライブにある同じ名前のファイルも、同じ壊れた内容です。"));
        QVERIFY2(report.at(2).startsWith(QStringLiteral("カルテが壊れています: %1（").arg(fresh)), qPrintable(report.at(2)));
        QCOMPARE(report.at(3), mendRoad);
    }

    // The other files of the data folder that a run copies are all read as text, and their readers
    // refuse bytes that do not decode (a line cut inside a character): such a file never replaces
    // the copy there either, whichever run copies it (settings, treatment books, post-mortem data,
    // the export of the books onto the drive and their import from it). The report names a file of
    // the data folder within it, as it names a chart, and one on the drive by its whole path. An
    // empty file is no damage to them (a book whose rows were all cleared) and is copied.
    void damagedTextFileNeverReplacesTheCopy_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("source");   // in the installation; on the drive for an import
        QTest::addColumn<QString>("target");   // on the drive; in the installation for an import
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("kept");
        const QByteArray cut = TestFixture::cp932Bytes({QStringLiteral("新しい内容")}) + "\x82";
        const QString book = QStringLiteral("H7_00010001_1234_0");
        QTest::newRow("settings file") << int(BackUpPlan::Karte) << "鳥取県,0" << "set/DocAd.ini" << "BackUp/DocAd.ini" << cut << true;
        QTest::newRow("treatment book") << int(BackUpPlan::Tiryobo) << "茨城県,IBF1A" << "cb/" + book + ".txb"
                                        << "BackUp2/" + book + ".txb" << cut << true;
        QTest::newRow("post-mortem data") << int(BackUpPlan::Kenan) << "鳥取県,0" << "kdata/" + book + ".kdt"
                                          << "BackUp2/" + book + ".kdt" << cut << true;
        QTest::newRow("export") << int(BackUpPlan::Export) << "茨城県,IBF1A" << "cb/" + book + ".txb"
                                << "export_a/" + book + ".ixb" << cut << true;
        QTest::newRow("import") << int(BackUpPlan::Import) << "茨城県,IBF1A" << "export_b/" + book + ".ixb"
                                << "inport/" + book + ".ixb" << cut << true;
        QTest::newRow("empty treatment book") << int(BackUpPlan::Tiryobo) << "茨城県,IBF1A" << "cb/" + book + ".txb"
                                              << "BackUp2/" + book + ".txb" << QByteArray() << false;
    }
    void damagedTextFileNeverReplacesTheCopy()
    {
        QFETCH(int, kind);
        QFETCH(QString, info);
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QByteArray, content);
        QFETCH(bool, kept);
        BackUpInstallation inst(info);
        inst.start();
        TestDrive drive;
        const bool import = kind == BackUpPlan::Import;
        const QString from = import ? drive.file(source) : inst.file(source);
        const QString to = import ? inst.file(target) : drive.file(target);
        const QByteArray older = TestFixture::cp932Bytes({QStringLiteral("前の内容")});
        TestFixture::writeBytes(to, older);
        TestFixture::writeBytes(from, content);
        const BackUpPlan plan = kind == BackUpPlan::Karte     ? BackUpPlan::karte(drive.path())
                                : kind == BackUpPlan::Tiryobo ? BackUpPlan::tiryobo(drive.path())
                                : kind == BackUpPlan::Kenan   ? BackUpPlan::kenan(drive.path())
                                : import                      ? BackUpPlan::importFrom(drive.path(), ExchangeSide::A)
                                                              : BackUpPlan::exportTo(drive.path(), ExchangeSide::A);
        BackUpRun run(driveOf(drive));
        const BackUpRun::Result result = import ? run.bringIn(plan) : run.backUp(plan);
        QCOMPARE(bytesOf(to), kept ? older : content);
        QCOMPARE(result.outcome, kept ? BackUpRun::Outcome::Incomplete : BackUpRun::Outcome::Done);
        if (!kept)
            return;
        const QString report = BackUpRun::report(BackUpPlan::Kind(kind), result);
        const QString there = import ? QStringLiteral("この端末のデータ") : QStringLiteral("ドライブ");
        QVERIFY2(report.contains(QStringLiteral("次のファイルは壊れているため、コピーしていません。%1にある同じ名前のファイルは前のままです").arg(there))
                     && report.contains(QStringLiteral("\nファイルの文字を読み取れません: %1（2 行目、1 バイト目）")
                                            .arg(import ? from : source)),
                 qPrintable(report));
        if (!import)
            QVERIFY(!QFileInfo::exists(drive.file(QFileInfo(target).path() + "/index.ini")));
    }

    // A run that replaces a file on the drive first keeps the drive's bytes of it, under its name,
    // in the run's generation beside BackUp (named by the run's start), and its end says where;
    // a run that replaces nothing (the settings copied again unchanged) keeps nothing. A second
    // run within the same second keeps its bytes in a generation of its own.
    void replacedFilesKeepTheirPreviousBytes()
    {
        BackUpInstallation inst("鳥取県,0");
        inst.start();
        TestDrive drive;
        const QDateTime when(QDate(2025, 6, 2), QTime(14, 3, 7));
        QCOMPARE(runKarte(drive, when).outcome, BackUpRun::Outcome::Done);
        BackUpRun::Result result = runKarte(drive, when);
        QCOMPARE(result.kept, 0);
        QVERIFY(!QFileInfo::exists(drive.file("BackUp.nolvari-previous")));
        QCOMPARE(BackUpRun::report(BackUpPlan::Karte, result), QStringLiteral("カルテのバックアップが正常に終了しました。"));

        const QByteArray first = bytesOf(inst.file("H7/" + sampleChart));
        const QByteArray register1 = bytesOf(inst.file("set/NameCode.ini"));
        inst.put("H7/" + sampleChart, sameLengthEdit(first));
        inst.put("set/NameCode.ini", register1 + TestFixture::cp932Bytes({"北浜,森 次郎,00030002,北浜8,も,103,,03,-,,"}));
        result = runKarte(drive, when);
        QCOMPARE(result.outcome, BackUpRun::Outcome::Done);
        QCOMPARE(result.kept, 2);
        const QString generation = drive.file("BackUp.nolvari-previous/20250602-140307");
        QCOMPARE(result.previous, generation);
        QCOMPARE(QDir(generation).entryList(QDir::Files | QDir::Hidden), QStringList({".nolvari-order", sampleChart, "NameCode.ini"}));
        QCOMPARE(bytesOf(generation + "/" + sampleChart), first);
        QCOMPARE(bytesOf(generation + "/NameCode.ini"), register1);
        QCOMPARE(bytesOf(drive.file("BackUp/" + sampleChart)), sameLengthEdit(first));
        QCOMPARE(BackUpRun::report(BackUpPlan::Karte, result),
                 QStringLiteral("カルテのバックアップが正常に終了しました。\nドライブで置き換えたファイル 2 個の前の内容は、ドライブの %1 に同じ名前で残してあります。")
                     .arg(generation));
        for (const QString& name : drive.names("BackUp"))
            QVERIFY2(!name.startsWith('.'), qPrintable(name));

        inst.put("H7/" + sampleChart, first);
        result = runKarte(drive, when);
        QCOMPARE(result.previous, drive.file("BackUp.nolvari-previous/20250602-140308"));
        QCOMPARE(bytesOf(result.previous + "/" + sampleChart), sameLengthEdit(first));
        QCOMPARE(bytesOf(generation + "/" + sampleChart), first);
    }

    // A run stopped at any step of a replacement (the drive pulled out, a write or read-back that
    // fails): the drive's previous bytes of the chart are in BackUp or in the generation, whole,
    // at that moment (BackUp's copy as it was, the new one, or, after the drive's file was moved
    // on a file system without links, none); the next run completes the replacement and a
    // generation holds them. The drive's file goes into the generation by a link, by a move where
    // links fail (FAT), or as a copy of its bytes where the generation is on another file system.
    void previousBytesSurviveAStopAtEveryStep_data()
    {
        QTest::addColumn<QString>("step");
        for (const char* step : {"link of the drive's file", "move of the drive's file where links fail",
                                 "flush of the generation", "write of the new copy", "rename of the new copy",
                                 "rename of the new copy after a move", "flush of BackUp", "write of the kept bytes",
                                 "kept bytes read back wrong", "rename of the kept bytes"})
            QTest::newRow(step) << QString::fromLatin1(step);
    }
    void previousBytesSurviveAStopAtEveryStep()
    {
        QFETCH(QString, step);
        BackUpInstallation inst("鳥取県,0");
        inst.start();
        TestDrive drive;
        SharedState::get().refreshKarteFileList();
        // The bytes kept as a copy of their own: the generations on a file system of their own.
        const bool copied = step.contains("kept bytes");
        const QString account = ChildProcess::run([&] {
            if (copied) {
                QDir().mkpath(drive.file("BackUp.nolvari-previous"));
                if (const QString error = ChildProcess::mountSmallDrive(drive.file("BackUp.nolvari-previous"), 4 << 20); !error.isEmpty())
                    return error;
            }
            return previousBytesAfterAStop(inst, drive, step);
        });
        QCOMPARE(account, QString());
    }

    // The record of the charts judged sound vouches only for a copy on the drive as it was when
    // judged, and only from this build: a copy written since, here with the same damaged bytes as
    // the data folder's chart, is judged again and named, run after run.
    void recordVouchesOnlyForCopiesAsJudged()
    {
        BackUpInstallation inst("鳥取県,0");
        inst.start();
        TestDrive drive;
        QCOMPARE(runKarte(drive).outcome, BackUpRun::Outcome::Done);
        const QByteArray name = QFile::encodeName(sampleChart);
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(drive.file("BackUp/" + sampleChart)).constData(), &info), 0);
        const auto ns = [](const timespec& t) { return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec; };
        const VerifiedCopy::Mark mark{qint64(info.st_size), ns(info.st_mtim), ns(info.st_ctim)};
        KenzenKiroku record(drive.file("BackUp"));
        QCOMPARE(record.path(), drive.file("BackUp.nolvari-sound"));
        QVERIFY(record.vouches(name, mark));
        QVERIFY(!record.vouches(name, {mark.size, mark.modified + 1, mark.changed}));
        QByteArray content = bytesOf(record.path());
        TestFixture::writeBytes(record.path(), content.replace(0, content.indexOf('\r'), "nolvari sound copies 1\t0\t0"));
        QVERIFY(!KenzenKiroku(drive.file("BackUp")).vouches(name, mark));
        QCOMPARE(runKarte(drive).outcome, BackUpRun::Outcome::Done);

        const QByteArray damaged = bytesOf(inst.file("H7/" + sampleChart)).left(16384);
        inst.put("H7/" + sampleChart, damaged);
        TestFixture::writeBytes(drive.file("BackUp/" + sampleChart), damaged);
        for (int run = 0; run < 2; ++run) {
            const BackUpRun::Result result = runKarte(drive);
            QCOMPARE(result.outcome, BackUpRun::Outcome::Damaged);
            const QString report = BackUpRun::report(BackUpPlan::Karte, result);
            QVERIFY2(report.contains(QStringLiteral("ドライブにある同じ名前のファイルも、同じ壊れた内容です。\nカルテが壊れています: %1（").arg(sampleChart)),
                     qPrintable(report));
        }
    }

    // The record of the charts judged sound grows by a line for each chart a run found sound that
    // it did not hold as it is now, and is left as it was by a run that changed nothing; a later
    // line of a name stands for it. An addition cut short (a last line without its end) is never
    // read, and the next run that adds writes the record anew without it.
    void recordGrowsByWhatChanged()
    {
        BackUpInstallation inst("鳥取県,0");
        inst.start();
        TestDrive drive;
        const QString record = drive.file("BackUp.nolvari-sound");
        const auto lineCount = [&] { return bytesOf(record).count("\r\n"); };
        QCOMPARE(runKarte(drive).outcome, BackUpRun::Outcome::Done);
        const QByteArray first = bytesOf(record);
        QCOMPARE(lineCount(), 1 + 6);
        const QDateTime written = QFileInfo(record).lastModified();
        QCOMPARE(runKarte(drive).outcome, BackUpRun::Outcome::Done);
        QCOMPARE(bytesOf(record), first);
        QCOMPARE(QFileInfo(record).lastModified(), written);

        const QString other = QStringLiteral("H7_00020001_5678_0.sxd");
        for (const QString& name : {sampleChart, other})
            inst.put("H7/" + name, sameLengthEdit(bytesOf(inst.file("H7/" + name))));
        QCOMPARE(runKarte(drive).outcome, BackUpRun::Outcome::Done);
        const QByteArray grown = bytesOf(record);
        QVERIFY(grown.startsWith(first));
        QCOMPARE(lineCount(), 1 + 6 + 2);
        QVERIFY(grown.sliced(first.size()).contains("\t" + sampleChart.toLatin1() + "\r\n"));
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(drive.file("BackUp/" + sampleChart)).constData(), &info), 0);
        const auto ns = [](const timespec& t) { return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec; };
        QVERIFY(KenzenKiroku(drive.file("BackUp")).vouches(sampleChart.toLatin1(), {qint64(info.st_size), ns(info.st_mtim), ns(info.st_ctim)}));

        TestFixture::writeBytes(record, grown + "123\t456\t789\tH7_0");
        QVERIFY(!KenzenKiroku(drive.file("BackUp")).vouches("H7_0", {123, 456, 789}));
        inst.put("H7/" + sampleChart, bytesOf(inst.file("H7/" + sampleChart)) + "\r\n");
        QCOMPARE(runKarte(drive).outcome, BackUpRun::Outcome::Done);
        QVERIFY(!bytesOf(record).contains("H7_0\r\n") && bytesOf(record).endsWith("\r\n"));
        QCOMPARE(lineCount(), 1 + 6);
    }

    // On a drive that runs short of room, a run works out what the rest of it needs before it
    // removes anything. Where removing older generations makes that room, it removes the oldest
    // made first (not the first by name: the clock was set back), keeps the newest before it and
    // its own, and its end names every folder it removed. Where it would not, it removes none and
    // stops saying how much room it lacks and which folders a person may remove, oldest made
    // first. A file or folder of a person beside the generations, whatever its name, stays (see
    // generationsOnASmallDrive).
    void smallDriveGivesUpGenerationsOnlyForARunThatFits()
    {
        BackUpInstallation inst("鳥取県,0");
        inst.start();
        TestDrive drive;
        SharedState::get().refreshKarteFileList();
        const QString account = ChildProcess::run([&] { return generationsOnASmallDrive(inst, drive); });
        const QStringList lines = account.split('\n');
        QVERIFY2(lines.size() > 9, qPrintable(account));
        const int done = int(BackUpRun::Outcome::Done);
        const QString parent = drive.file("BackUp.nolvari-previous");
        QCOMPARE(lines.mid(0, 4).join('\n'),
                 QStringLiteral("run 1: outcome %1, error 0, kept 0, removed ; \n"
                                "run 2: outcome %1, error 0, kept 8, removed ; 20250602-090000=1\n"
                                "run 3: outcome %1, error 0, kept 8, removed ; 20250501-090000=2 20250602-090000=1\n"
                                "run 4: outcome %1, error 0, kept 8, removed 20250602-090000; 20250501-090000=2 20250502-090000=3")
                     .arg(done));
        QCOMPARE(lines.at(4), QStringLiteral("カルテのバックアップが正常に終了しました。"));
        QCOMPARE(lines.at(5), QStringLiteral("ドライブで置き換えたファイル 8 個の前の内容は、ドライブの %1/20250502-090000 に同じ名前で残してあります。").arg(parent));
        QCOMPARE(lines.at(6), QStringLiteral("ドライブの空きを作るため、前の回までに置き換えたファイルの前の内容を残した次のフォルダーを、古いものから消しました。"));
        QCOMPARE(lines.at(7), parent + "/20250602-090000");
        // The room the drive leaves the fifth run after the fourth is less than twice what the
        // busiest run it remembers would need now: its end says the drive runs short, before the
        // fifth finds no room.
        QVERIFY2(lines.at(8).startsWith(QStringLiteral("ドライブの空きが少なくなっています。次の回に使える空き（空きと、次の回に消せる前の内容の"
                                                       "フォルダー）は約 ")),
                 qPrintable(lines.at(8)));
        // The fifth run stopped in its first batch, which it dropped, and removed nothing.
        QCOMPARE(lines.at(9), QStringLiteral("run 5: outcome %1, error %2, kept 0, removed ; 20250501-090000=2 20250502-090000=3")
                                  .arg(int(BackUpRun::Outcome::Failed))
                                  .arg(ENOSPC));
        const QString report = lines.mid(10, lines.size() - 11).join('\n');
        const QRegularExpressionMatch room = QRegularExpression(QStringLiteral(
            "\nドライブの空きが、この回のバックアップにはあと約 (\\d+\\.\\d) MB 足りません。別のドライブにバックアップするか、"
            "ドライブにある次の前の内容のフォルダーを古いものから消して空きを作り、もう一度実行してください（消したフォルダーのファイルは"
            "取り戻せません）。\n%1/20250501-090000\n%1/20250502-090000$")
            .arg(QRegularExpression::escape(parent))).match(report);
        QVERIFY2(room.hasMatch() && room.captured(1).toDouble() > 0, qPrintable(report));
        QVERIFY2(report.startsWith(QStringLiteral("カルテのバックアップが正常に終了しませんでした。\nコピーできません: ")), qPrintable(report));
        QCOMPARE(lines.last(), QStringLiteral("the person's file and folder: 1, 1"));
    }

    // The generations keep the order of the runs that made them when neither their names nor the
    // times the drive tells follow it: the clock set back between the runs, then the generations
    // copied to a new drive newest first (in the order of their names). One an earlier version made, without its number, comes
    // before them; the newest stays when older ones may go.
    void generationsKeepTheOrderOfTheRuns()
    {
        BackUpInstallation inst("鳥取県,0");
        inst.start();
        TestDrive drive;
        const QString parent = drive.file("BackUp.nolvari-previous");
        TestFixture::writeBytes(parent + "/20250801-090000/" + sampleChart, "an earlier version's");
        QCOMPARE(runKarte(drive).outcome, BackUpRun::Outcome::Done);
        const QDateTime days[] = {QDateTime(QDate(2025, 7, 3), QTime(9, 0)), QDateTime(QDate(2025, 7, 1), QTime(9, 0)),
                                  QDateTime(QDate(2025, 6, 5), QTime(9, 0))};
        QStringList runs;
        for (const QDateTime& day : days) {
            inst.put("H7/" + sampleChart, sameLengthEdit(bytesOf(inst.file("H7/" + sampleChart))));
            const BackUpRun::Result result = runKarte(drive, day);
            QCOMPARE(result.kept, 1);
            runs.append(QFileInfo(result.previous).fileName());
        }
        // By name, the runs' generations come newest first, and so are they copied.
        const QStringList byName = QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& name : byName) {
            QDir(parent).rename(name, name + ".moving");
            QVERIFY(QDir().mkdir(parent + "/" + name));
            for (const QString& file : QDir(parent + "/" + name + ".moving").entryList(QDir::Files | QDir::Hidden))
                QVERIFY(QFile::copy(parent + "/" + name + ".moving/" + file, parent + "/" + name + "/" + file));
            QVERIFY(QDir(parent + "/" + name + ".moving").removeRecursively());
        }
        QStringList made;
        for (const QString& generation : BackUpSedai::made(parent))
            made.append(QFileInfo(generation).fileName());
        QCOMPARE(made, QStringList{"20250801-090000"} + runs);
        BackUpSedai next(drive.file("BackUp"), QDateTime(QDate(2025, 6, 6), QTime(9, 0)));
        QCOMPARE(next.orderMark(), QByteArray("4\r\n"));
        QCOMPARE(next.removable(), QStringList({parent + "/20250801-090000", parent + "/" + runs.at(0), parent + "/" + runs.at(1)}));
    }

    // A full drive gives up only the generations the run needs: one generation of eight charts
    // makes the room for one chart (see oneChartOnAFullDrive).
    void fullDriveGivesUpOnlyWhatTheRunNeeds()
    {
        const QString account = onASmallDrive(oneChartOnAFullDrive);
        QCOMPARE(account, QStringLiteral("outcome %1, removed 20250602-090000").arg(int(BackUpRun::Outcome::Done)));
    }

    // A drive that holds the data keeps a backup no older than a day for thirty days on the
    // person's word, no chart on it ever half written, and says it runs short on the day before
    // the question comes, however many charts a day changes; the person's no stops the run as a
    // drive without room does, and the next day asks again, so that a drive of 1.1 times the data
    // takes a current backup on every later yes (see thirtyDaysOnASmallDrive).
    void smallDriveKeepsACurrentBackup_data()
    {
        QTest::addColumn<ThirtyDays>("days");
        QTest::newRow("1.3 times, yes") << ThirtyDays{13, 8, 0, 31, false, true};
        QTest::newRow("1.3 times, no") << ThirtyDays{13, 8, 0, 0, true, false};
        QTest::newRow("1.1 times, no on a middle day") << ThirtyDays{11, 8, 0, 15, false, false};
        for (quint32 seed = 1; seed <= 3; ++seed)
            QTest::addRow("1.2 times, changes of a day drawn, seed %u", seed) << ThirtyDays{12, 0, seed, 31, false, false};
    }

    void smallDriveKeepsACurrentBackup()
    {
        QFETCH(ThirtyDays, days);
        const QString account = onASmallDrive(
            [&](const BackUpInstallation& inst, const TestDrive& drive) { return thirtyDaysOnASmallDrive(inst, drive, days); });
        QVERIFY2(account.startsWith(QStringLiteral("\n\n")), qPrintable(account));
    }

    // A copy the program named as the way back to what a damage took, the drive's copy of a chart
    // that a run left as it was for its damage or of a chart mended since, is never replaced nor
    // removed without the person told which file it is: a run that keeps no previous bytes still
    // keeps it beside the mended chart, or leaves that file for a larger drive, its question naming
    // it; a generation that holds it keeps it when it goes (see wayBackOnASmallDrive).
    void wayBackIsNeverGivenUp_data()
    {
        QTest::addColumn<QString>("road");
        for (const char* road : {"kept beside", "left for a larger drive", "mended before a backup saw the damage",
                                 "made sound without a mend", "kept in a generation that later goes"})
            QTest::newRow(road) << QString::fromLatin1(road);
    }

    void wayBackIsNeverGivenUp()
    {
        QFETCH(QString, road);
        const QString account = onASmallDrive(
            [&](const BackUpInstallation& inst, const TestDrive& drive) { return wayBackOnASmallDrive(inst, drive, road); });
        QVERIFY2(account.isEmpty(), qPrintable(account));
    }

    // A run with room for its copies but not for its stamp makes room for the stamp as for a copy
    // (here by the question, the drive's only older generation being its newest), and the next
    // run writes its stamp too: whatever the room left, each run ends normally or names the road
    // on (see stampBandOnASmallDrive).
    void stampHasItsRoom()
    {
        BackUpInstallation inst("鳥取県,0");
        inst.start();
        TestDrive drive;
        SharedState::get().refreshKarteFileList();
        QStringList problems;
        for (int extra = -2; extra <= 4; ++extra) {
            const QString account = ChildProcess::run([&] { return stampBandOnASmallDrive(inst, drive, extra); });
            if (!account.isEmpty())
                problems.append(account);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The files of the chart folder that are no charts (a person's copy beside a chart, the copy a
    // mend kept, a note) are backed up as they are, whatever their bytes, and no reader takes them
    // for charts.
    void filesBesideChartsAreBackedUp()
    {
        BackUpInstallation inst("鳥取県,0");
        const QByteArray cut = bytesOf(inst.file("H7/" + sampleChart)).left(5000) + "\x80";
        const QStringList beside = {sampleChart + ".backup", sampleChart + ".nolvari-kept-20250601-120000", "メモ.txt"};
        for (const QString& name : beside)
            inst.put("H7/" + name, cut);
        inst.start();
        TestDrive drive;
        const BackUpRun::Result result = runKarte(drive);
        QCOMPARE(BackUpRun::report(BackUpPlan::Karte, result), QStringLiteral("カルテのバックアップが正常に終了しました。"));
        for (const QString& name : beside) {
            QCOMPARE(bytesOf(drive.file("BackUp/" + name)), cut);
            QVERIFY(!SharedState::get().KarteFileList.names().contains(name));
        }
    }

    // A drive pulled out mid-run: the copy of the third chart fails with an input/output error,
    // or the fourth finds its folder gone. Either way the run says the disk is not there, that
    // the backup stopped unfinished and at which chart, and nothing is written where the drive was.
    void drivePulledMidRun_data()
    {
        QTest::addColumn<int>("writeError");
        QTest::addColumn<int>("stoppedAt");   // the chart's place in the run
        QTest::newRow("input/output error") << EIO << 2;
        QTest::newRow("folder gone") << 0 << 3;
    }

    void drivePulledMidRun()
    {
        QFETCH(int, writeError);
        QFETCH(int, stoppedAt);
        BackUpInstallation inst("鳥取県,0");
        inst.start();
        TestDrive drive;
        const QString target = BackUpPlan::karte(drive.path()).entries.at(stoppedAt).target;
        const QString chart = QFileInfo(target).fileName();
        int written = 0;
        VerifiedCopy::setHook([&](VerifiedCopy::Stage stage, const QString&, QByteArray&) {
            if (stage != VerifiedCopy::Stage::Write || ++written != 3)
                return 0;
            QDir(drive.path()).removeRecursively();
            return writeError;
        });
        const BackUpRun::Result result = runKarte(drive);
        QCOMPARE(result.outcome, BackUpRun::Outcome::DeviceUnavailable);
        QCOMPARE(BackUpRun::report(BackUpPlan::Karte, result),
                 QStringLiteral("ディスクが挿入されていません。\nコピーできません: %1（ドライブが外されたか、応答しません）").arg(target)
                     + stoppedTail(chart, 0));
        QVERIFY(!QFileInfo::exists(drive.path()));
    }

    // Temporary copies that killed runs left in the drive's folder, of charts copied again, of
    // charts left alone and of files no longer there, are gone after a complete run; every other
    // file of the folder, hidden or not, stays.
    void leftoverTemporariesGoneAfterACompleteRun_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file");   // a file of the run
        QTest::newRow("charts into BackUp") << int(BackUpPlan::Karte) << "BackUp" << sampleChart;
        QTest::newRow("post-mortem data into BackUp2") << int(BackUpPlan::Kenan) << "BackUp2" << "H7_00010001_1234_0.kdt";
    }

    void leftoverTemporariesGoneAfterACompleteRun()
    {
        QFETCH(int, kind);
        QFETCH(QString, folder);
        QFETCH(QString, file);
        BackUpInstallation inst("鳥取県,0");
        inst.put("kdata/H7_00010001_1234_0.kdt", "certificate");
        inst.start();
        TestDrive drive;
        const auto run = [&] {
            BackUpRun backUp(driveOf(drive));
            const BackUpPlan plan = kind == BackUpPlan::Kenan ? BackUpPlan::kenan(drive.path()) : BackUpPlan::karte(drive.path());
            return backUp.backUp(plan).outcome;
        };
        QCOMPARE(run(), BackUpRun::Outcome::Done);
        const QStringList leftovers{"." + file + ".nolvari-copying", ".index.ini.nolvari-copying",
                                    ".H7_00090001_0001_0.sxd.nolvari-copying"};
        // a person's files that merely look like a copy a run left stay
        const QStringList others{".hidden", "notes.copying", ".copying", ".a.COPYING", "mine.txt", "." + file + ".copying",
                                 ".nolvari-copying", "notes.nolvari-copying"};
        for (const QString& name : leftovers + others)
            TestFixture::writeBytes(drive.file(folder + "/" + name), "left");
        QDir().mkpath(drive.file(folder + "/.folder.nolvari-copying"));
        QCOMPARE(run(), BackUpRun::Outcome::Done);
        const QStringList names = drive.names(folder);
        for (const QString& name : leftovers)
            QVERIFY2(!names.contains(name), qPrintable(name));
        for (const QString& name : others)
            QVERIFY2(names.contains(name), qPrintable(name));
        QVERIFY(QFileInfo(drive.file(folder + "/.folder.nolvari-copying")).isDir());
        QVERIFY(names.contains(file));
    }

    // The copies of a run go to the medium by the batch: its file system is flushed once for a
    // batch of many files, not each file by itself (on a journalled drive each such flush waits for
    // a commit of its own); every copy is still flushed before its rename. A drive served by a
    // program (FUSE), which the flush of a file system does not reach, has each file flushed.
    void copiesGoToTheMediumByTheBatch_data()
    {
        QTest::addColumn<bool>("served");
        QTest::newRow("disk") << false;
        QTest::newRow("drive served by a program") << true;
    }
    void copiesGoToTheMediumByTheBatch()
    {
        QFETCH(bool, served);
        BackUpInstallation inst("鳥取県,0");
        putManyCharts(inst);
        inst.start();
        TestDrive drive;
        QMutex lock;
        QHash<int, int> steps;
        VerifiedCopy::setServedOverride(served);
        VerifiedCopy::setMediumHook([&](VerifiedCopy::MediumStep at, const QString&) {
            const QMutexLocker held(&lock);
            ++steps[int(at)];
            return 0;
        });
        const BackUpRun::Result result = runKarte(drive);
        VerifiedCopy::setMediumHook(nullptr);
        VerifiedCopy::setServedOverride(std::nullopt);
        QCOMPARE(result.outcome, BackUpRun::Outcome::Done);
        const int renames = steps.value(int(VerifiedCopy::MediumStep::Rename));
        QVERIFY(renames > 700);
        const int batches = (renames + int(VerifiedCopy::BatchFiles) - 1) / int(VerifiedCopy::BatchFiles);
        if (served) {
            QCOMPARE(steps.value(int(VerifiedCopy::MediumStep::FileFlush)), renames);
            QCOMPARE(steps.value(int(VerifiedCopy::MediumStep::MediumFlush)), 0);
        } else {
            QVERIFY2(steps.value(int(VerifiedCopy::MediumStep::FileFlush)) <= 16,
                     qPrintable(QString::number(steps.value(int(VerifiedCopy::MediumStep::FileFlush)))));
            QVERIFY(steps.value(int(VerifiedCopy::MediumStep::MediumFlush)) >= 1);
            QVERIFY(steps.value(int(VerifiedCopy::MediumStep::MediumFlush)) <= batches);
        }
    }

    // A run of many batches, each checked while the next is written: a copy failing in any of
    // them (written half way, or read back different) stops the run with that chart named. What
    // the drive then holds is the charts before it in the run's order, each equal to its source,
    // with no hidden copy left and the stamp not written; the next run completes the backup.
    void manyBatchesStopAtTheFailingChart_data()
    {
        QTest::addColumn<int>("failing");   // the chart's place in the run; -1: none fails
        QTest::addColumn<bool>("readBack");
        QTest::newRow("none fails") << -1 << false;
        for (const int at : {3, 300, 600, 699}) {
            QTest::addRow("write fails at %d", at) << at << false;
            QTest::addRow("read back differs at %d", at) << at << true;
        }
    }

    void manyBatchesStopAtTheFailingChart()
    {
        QFETCH(int, failing);
        QFETCH(bool, readBack);
        BackUpInstallation inst("鳥取県,0");
        putManyCharts(inst);
        inst.start();
        SharedState::get().refreshKarteFileList();
        const QStringList order = SharedState::get().KarteFileList.names();
        QVERIFY(order.size() > 700);
        const QString failingChart = failing < 0 ? QString() : order.at(failing);
        TestDrive drive;
        VerifiedCopy::setHook([&](VerifiedCopy::Stage stage, const QString& temporary, QByteArray& bytes) {
            if (failing < 0 || !temporary.endsWith(failingChart + ".nolvari-copying") || readBack != (stage == VerifiedCopy::Stage::ReadBack))
                return 0;
            if (!readBack)
                return EIO;
            bytes = sameLengthEdit(bytes);
            return 0;
        });
        const BackUpRun::Result result = runKarte(drive);
        VerifiedCopy::setHook(nullptr);

        QCOMPARE(result.outcome, failing < 0 ? BackUpRun::Outcome::Done : BackUpRun::Outcome::Failed);
        QVERIFY2(result.failure.path.endsWith(failingChart), qPrintable(result.failure.path));
        QCOMPARE(QFileInfo::exists(drive.file("BackUp/index.ini")), failing < 0);
        bool gap = false;
        for (qsizetype i = 0; i < order.size(); ++i) {
            const QByteArray copy = bytesOf(drive.file("BackUp/" + order.at(i)));
            const bool present = QFileInfo::exists(drive.file("BackUp/" + order.at(i)));
            QVERIFY2(!present || copy == bytesOf(inst.file("H7/" + order.at(i))), qPrintable(order.at(i)));
            QVERIFY2(!present || !gap, qPrintable(order.at(i) + " placed after a chart not placed"));
            QVERIFY2(present || failing >= 0, qPrintable(order.at(i)));
            QVERIFY2(!present || failing < 0 || i < failing, qPrintable(order.at(i)));
            gap = gap || !present;
        }
        for (const QString& name : drive.names("BackUp"))
            QVERIFY2(!VerifiedCopy::isTemporaryName(name), qPrintable(name));

        QCOMPARE(runKarte(drive).outcome, BackUpRun::Outcome::Done);
        for (const QString& name : order)
            QCOMPARE(bytesOf(drive.file("BackUp/" + name)), bytesOf(inst.file("H7/" + name)));
    }

    // A drive whose driver dies midway through many batches (as a stick pulled out): the hook
    // stands for the medium, on which a copy is kept under its name only when its data was
    // flushed before its rename and its folder was flushed after it. From the moment of the
    // failure every step fails as on a driver that has ended. The run counts and names as copied
    // exactly the files kept so on the medium, and says why it stopped.
    void driverKilledMidRunCountsWhatTheMediumKeeps_data()
    {
        QTest::addColumn<int>("step");   // -1: a write of a copy
        QTest::addColumn<int>("nth");   // the step, counted from 1, at which the driver dies
        QTest::addColumn<bool>("someKept");
        QTest::newRow("at a write") << -1 << 600 << true;
        QTest::newRow("at a flush of the medium") << int(VerifiedCopy::MediumStep::MediumFlush) << 2 << true;
        QTest::newRow("at a file's flush (FUSE)") << int(VerifiedCopy::MediumStep::FileFlush) << 300 << true;
        QTest::newRow("at a rename") << int(VerifiedCopy::MediumStep::Rename) << 300 << true;
        QTest::newRow("at a folder's flush") << int(VerifiedCopy::MediumStep::FolderFlush) << 2 << true;
        QTest::newRow("at the first rename") << int(VerifiedCopy::MediumStep::Rename) << 1 << false;
    }
    void driverKilledMidRunCountsWhatTheMediumKeeps()
    {
        QFETCH(int, step);
        QFETCH(int, nth);
        QFETCH(bool, someKept);
        BackUpInstallation inst("鳥取県,0");
        putManyCharts(inst);
        inst.start();
        TestDrive drive;
        QMutex lock;
        int seen = 0;
        bool dead = false;
        QSet<QString> written;                     // temporary files written, not yet flushed
        QSet<QString> flushed;                     // temporary files whose data was flushed
        QHash<QString, QStringList> renamedIn;     // names renamed in a folder since its flush
        QSet<QString> kept;                        // the files kept on the medium
        QStringList renamedUnflushed;              // renamed before their data was flushed
        // Counts the step and tells whether the driver has died by now.
        const auto dies = [&](int at) {
            if (at == step && ++seen == nth)
                dead = true;
            return dead;
        };
        // Only a drive served by a program has its files flushed one by one.
        VerifiedCopy::setServedOverride(step == int(VerifiedCopy::MediumStep::FileFlush));
        VerifiedCopy::setHook([&](VerifiedCopy::Stage at, const QString& path, QByteArray&) {
            const QMutexLocker held(&lock);
            if (at != VerifiedCopy::Stage::Write)
                return 0;
            if (dies(-1))
                return ENOTCONN;
            written.insert(path);
            return 0;
        });
        VerifiedCopy::setMediumHook([&](VerifiedCopy::MediumStep at, const QString& path) {
            const QMutexLocker held(&lock);
            if (dies(int(at)))
                return ENOTCONN;
            const QFileInfo file(path);
            if (at == VerifiedCopy::MediumStep::FileFlush)
                flushed.insert(path);
            // The flush of the medium writes out every copy written on it so far.
            if (at == VerifiedCopy::MediumStep::MediumFlush)
                flushed.unite(std::exchange(written, {}));
            if (at == VerifiedCopy::MediumStep::Rename) {
                if (!flushed.contains(path))
                    renamedUnflushed.append(path);
                renamedIn[file.absolutePath()].append(file.fileName().mid(1).chopped(QStringLiteral(".nolvari-copying").size()));
            }
            if (at == VerifiedCopy::MediumStep::FolderFlush) {
                for (const QString& name : renamedIn.take(file.absoluteFilePath()))
                    kept.insert(file.absoluteFilePath() + '/' + name);
            }
            return 0;
        });
        const BackUpRun::Result result = runKarte(drive);
        VerifiedCopy::setHook(nullptr);
        VerifiedCopy::setMediumHook(nullptr);
        VerifiedCopy::setServedOverride(std::nullopt);

        QCOMPARE(result.outcome, BackUpRun::Outcome::DeviceUnavailable);
        QCOMPARE(renamedUnflushed, QStringList());
        QCOMPARE(result.copied, kept.size());
        QCOMPARE(kept.size() > 0, someKept);
        for (const QString& path : std::as_const(kept))
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        const QString report = BackUpRun::report(BackUpPlan::Karte, result);
        QVERIFY2(report.contains("（ドライブが外されたか、応答しません）\n"), qPrintable(report));
        QVERIFY2(report.endsWith(stoppedTail(QString(), kept.size()).section('\n', 2)), qPrintable(report));
    }

    // A drive that fills up midway through a backup (a small file system of its own, full after
    // some of this run's charts, in a child process that alone sees it; see fillDriveMidRun): the
    // run says why and where it stopped, how many files it wrote this time and that the drive's
    // other files are the previous run's; exactly that many charts on the drive hold this run's
    // content, every other chart (each whole) and the stamp the previous run's.
    void driveFullMidRunSaysWhatItHolds()
    {
        BackUpInstallation inst("鳥取県,0");
        putManyCharts(inst);
        inst.start();
        TestDrive drive;
        // The chart listing that the start runs on a thread is taken in before the fork: the
        // child has no such thread to wait for.
        SharedState::get().refreshKarteFileList();
        const QString account = ChildProcess::run([&] { return fillDriveMidRun(inst, drive); });
        const QStringList lines = account.split('\n');
        QVERIFY2(lines.size() >= 6, qPrintable(account));
        QCOMPARE(lines.at(0), QStringLiteral("outcome %1, error %2").arg(int(BackUpRun::Outcome::Failed)).arg(ENOSPC));
        const QRegularExpressionMatch charts =
            QRegularExpression(QStringLiteral("^charts: (\\d+) of this run, \\d+ of the previous one, 700 of the 700$")).match(lines.at(1));
        QVERIFY2(charts.hasMatch(), qPrintable(account));
        const int thisRun = charts.captured(1).toInt();
        QVERIFY2(thisRun > 0 && thisRun < 700, qPrintable(account));
        QCOMPARE(lines.at(2), QStringLiteral("stamp kept: yes, hidden files: "));
        QCOMPARE(lines.at(3), QStringLiteral("counted: %1, previous bytes kept: %1").arg(thisRun));
        const QString failed = lines.at(5).section(QStringLiteral("コピーできません: "), 1).section(QStringLiteral("（"), 0, 0);
        const QString lacking = lines.at(8).section(QStringLiteral("あと約 "), 1).section(QStringLiteral(" MB"), 0, 0);
        QVERIFY2(lacking.toDouble() > 0, qPrintable(account));
        QCOMPARE(lines.mid(4).join('\n'),
                 QStringLiteral("カルテのバックアップが正常に終了しませんでした。\nコピーできません: %1（ディスクの空きが足りません）").arg(failed)
                     + stoppedTail(QFileInfo(failed).fileName(), thisRun)
                     + QStringLiteral("\nドライブの空きが、この回のバックアップにはあと約 %1 MB 足りません。このドライブにある前の内容の"
                                      "フォルダーを消しても足りないため、空きの多い別のドライブにバックアップしてください。").arg(lacking)
                     + QStringLiteral("\nドライブで置き換えたファイル %1 個の前の内容は、ドライブの %2 に同じ名前で残してあります。")
                           .arg(thisRun)
                           .arg(drive.file("BackUp.nolvari-previous/20250701-090000")));
        QVERIFY2(failed.startsWith(drive.path() + "/"), qPrintable(failed));
    }

    // A copier ended without its finish, as a run that stops at a failing file ends it: the
    // batch handed to its check is placed, the copies written after it are not, and no
    // temporary file is left.
    void copierEndedBeforeItsFinishPlacesTheCheckedBatch()
    {
        TestDrive drive;
        const auto target = [&](int i) { return drive.file(QStringLiteral("copy%1.bin").arg(i)); };
        const auto content = [](int i) { return QByteArray::number(i).repeated(100 + i); };
        {
            VerifiedCopy copier;
            for (int i = 0; i < 3; ++i)
                QVERIFY(copier.add(content(i), target(i), target(i), VerifiedCopy::Step::Copy).ok());
            QVERIFY(copier.flush().ok());
            for (int i = 3; i < 5; ++i)
                QVERIFY(copier.add(content(i), target(i), target(i), VerifiedCopy::Step::Copy).ok());
        }
        for (int i = 0; i < 5; ++i)
            QCOMPARE(bytesOf(target(i)), i < 3 ? content(i) : QByteArray());
        QCOMPARE(drive.names(QString()), QStringList({"copy0.bin", "copy1.bin", "copy2.bin"}));
    }

    // A drive taken out after it was chosen: nothing is written, no folder appears in its place.
    void removedDriveWritesNothing()
    {
        BackUpInstallation inst("鳥取県,0");
        inst.start();
        TestDrive drive;
        const RemovableDrives::Drive chosen = driveOf(drive);
        QVERIFY(QDir(drive.path()).removeRecursively());
        BackUpRun run(chosen);
        const BackUpRun::Result result = run.backUp(BackUpPlan::karte(drive.path()));
        QCOMPARE(result.outcome, BackUpRun::Outcome::DeviceUnavailable);
        QCOMPARE(BackUpRun::message(BackUpPlan::Karte, result.outcome), QStringLiteral("ディスクが挿入されていません。"));
        QVERIFY(!QFileInfo::exists(drive.path()));
    }

    // A missing or empty source folder: the run says there is nothing to back up, and creates
    // nothing on the drive.
    void nothingToBackUpCreatesNothing_data()
    {
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<QString>("message");
        const QString kenan = QStringLiteral("バックアップする検案書のデータがありません（kdata フォルダにファイルがありません）。"
                                             "\nドライブには何も書き込んでいません。");
        const QString tiryobo = QStringLiteral("バックアップする治療簿のデータがありません（cb フォルダにファイルがありません）。"
                                               "\nドライブには何も書き込んでいません。");
        QTest::newRow("no kdata") << "鳥取県,0" << "kdata" << false << kenan;
        QTest::newRow("empty kdata") << "鳥取県,0" << "kdata" << true << kenan;
        QTest::newRow("no cb") << "茨城県,IBF1A" << "cb" << false << tiryobo;
    }

    void nothingToBackUpCreatesNothing()
    {
        QFETCH(QString, info);
        QFETCH(QString, source);
        QFETCH(bool, folderExists);
        QFETCH(QString, message);
        BackUpInstallation inst(info);
        if (folderExists)
            QDir().mkpath(inst.file(source));
        inst.start();
        TestDrive drive;
        BackUpRun run(driveOf(drive));
        const BackUpPlan plan = source == "cb" ? BackUpPlan::tiryobo(drive.path()) : BackUpPlan::kenan(drive.path());
        const BackUpRun::Result result = run.backUp(plan);
        QCOMPARE(result.outcome, BackUpRun::Outcome::NothingToBackUp);
        QCOMPARE(BackUpRun::report(plan.kind, result), message);
        QCOMPARE(BackUpRun::title(plan.kind, result.outcome), QStringLiteral("確認"));
        QVERIFY(QDir(drive.path()).isEmpty());
    }

    void folderRunsGoToBackUp2()
    {
        BackUpInstallation inst("茨城県,IBF1A");
        inst.put("cb/H7_00010001_1234_0.txb", "book");
        inst.put("cb/BunbenKouho.ini", "list");
        inst.start();
        TestDrive drive;
        BackUpRun run(driveOf(drive));
        const BackUpRun::Result result = run.backUp(BackUpPlan::tiryobo(drive.path()));
        QCOMPARE(result.outcome, BackUpRun::Outcome::Done);
        QCOMPARE(drive.names("BackUp2"), (QStringList{"BunbenKouho.ini", "H7_00010001_1234_0.txb", "index.ini"}));
        QVERIFY(!QFileInfo::exists(drive.file("BackUp")));
    }

    // A treatment-book backup short of room gives up the older generation of the chart backup on
    // the same drive (never the newest), and names it.
    void backUp2RunGivesUpBackUpsOlderGeneration()
    {
        BackUpInstallation inst("茨城県,IBF1A");
        inst.start();
        TestDrive drive;
        SharedState::get().refreshKarteFileList();
        const QString account = ChildProcess::run([&] { return backUp2OnASmallDrive(inst, drive); });
        QCOMPARE(account,
                 QStringLiteral("outcome %1, removed 20250602-090000, left 20250603-090000, book 1\n"
                                "治療簿のバックアップが正常に終了しました。\n"
                                "ドライブの空きを作るため、前の回までに置き換えたファイルの前の内容を残した次のフォルダーを、古いものから消しました。\n%2")
                     .arg(int(BackUpRun::Outcome::Done))
                     .arg(drive.file("BackUp.nolvari-previous/20250602-090000")));
    }

    // A save killed before its end can leave its temporary file (hidden, under the program's
    // name for it) beside the file: no run copies or sends one, and the data folder's are
    // removed. A person's copies beside the files, whatever their names look like, are files like
    // any other: copied, and left where they are.
    void leftoversOfKilledSavesAreNotCopied()
    {
        BackUpInstallation inst("茨城県,IBF1A");
        inst.put("cb/H7_00010001_1234_0.txb", "book");
        inst.put("cb/.H7_00010001_1234_0.txb.nolvari-save-QbW3Yz", "half a book");
        inst.put("cb/.BunbenKouho.ini.nolvari-save-AbCdEf", "a list saved for the first time");
        inst.put("set/.NameCode.ini.nolvari-save-Kq1mNo", "half a register");
        const QStringList copies{"NameCode.ini.backup", "NameCode.ini.before", "NameCode.ini.Backup",
                                 "NameCode.ini.old123", "NameCode.ini.KqLmNo"};
        for (const QString& name : copies)
            inst.put("set/" + name, name.toUtf8());
        inst.start();
        TestDrive drive;

        const BackUpPlan exported = BackUpPlan::exportTo(drive.path(), ExchangeSide::A);
        QCOMPARE(exported.entries.size(), 1);
        QCOMPARE(QFileInfo(exported.entries.first().target).fileName(), QStringLiteral("H7_00010001_1234_0.ixb"));
        QCOMPARE(QDir(inst.file("cb")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"H7_00010001_1234_0.txb"});

        BackUpRun run(driveOf(drive));
        QCOMPARE(run.backUp(BackUpPlan::tiryobo(drive.path())).outcome, BackUpRun::Outcome::Done);
        QCOMPARE(drive.names("BackUp2"), (QStringList{"H7_00010001_1234_0.txb", "index.ini"}));
        const BackUpRun::Result karte = run.backUp(BackUpPlan::karte(drive.path()));
        QCOMPARE(karte.outcome, BackUpRun::Outcome::Done);
        QVERIFY(QFileInfo::exists(drive.file("BackUp/NameCode.ini")));
        for (const QString& name : copies) {
            QCOMPARE(TestFixture::readBytes(drive.file("BackUp/" + name)), name.toUtf8());
            QCOMPARE(TestFixture::readBytes(inst.file("set/" + name)), name.toUtf8());
        }
        QVERIFY(!QFileInfo::exists(inst.file("set/.NameCode.ini.nolvari-save-Kq1mNo")));
        QVERIFY(!QFileInfo::exists(drive.file("BackUp/.NameCode.ini.nolvari-save-Kq1mNo")));
    }

    // 大分県 offers the disks that stay in the machine too, the data folder's among them.
    void fixedDrivesIncludeTheDataVolume()
    {
        BackUpInstallation inst("大分県,OITAA");
        inst.start();
        RemovableDrives::clearOverride();
        const QString dataVolume = QStorageInfo(DataPath::root()).rootPath();
        QList<QString> roots;
        for (const RemovableDrives::Drive& drive : RemovableDrives::list(true))
            roots.append(drive.rootPath);
        QVERIFY2(roots.contains(dataVolume), qPrintable(roots.join(' ')));
        const RemovableDrives::Drive data{dataVolume, QStringLiteral("DATA")};
        QVERIFY(RemovableDrives::isAvailable(data, true));
        QCOMPARE(data.caption(), QStringLiteral("DATA (%1)").arg(dataVolume));
    }
};

NOLVARI_TEST(BackUpRunTest)
#include "BackUpRunTest.moc"
