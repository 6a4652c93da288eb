#include "core/backup/BackUpRun.h"

#include "core/backup/BackUpAki.h"
#include "core/backup/BackUpStamp.h"
#include "core/backup/KenzenKiroku.h"
#include "core/common/FileAccess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>
#include <sys/stat.h>

namespace {
constexpr qint64 DriveCheckMillis = 1000;

struct Texts
{
    const char16_t* done;
    const char16_t* failed;
    const char16_t* nothing;   // a backup with no file to copy
};

Texts textsOf(BackUpPlan::Kind kind)
{
    switch (kind) {
    case BackUpPlan::Karte:
        return {u"カルテのバックアップが正常に終了しました。", u"カルテのバックアップが正常に終了しませんでした。",
                u"バックアップするカルテと基本データのファイルがありません。"};
    case BackUpPlan::Tiryobo:
        return {u"治療簿のバックアップが正常に終了しました。", u"治療簿のバックアップが正常に終了しませんでした。",
                u"バックアップする治療簿のデータがありません（cb フォルダにファイルがありません）。"};
    case BackUpPlan::Kenan:
        return {u"検案書のバックアップが正常に終了しました。", u"検案書のバックアップが正常に終了しませんでした。",
                u"バックアップする検案書のデータがありません（kdata フォルダにファイルがありません）。"};
    case BackUpPlan::Export: return {u"正常に終了しました。", u"正常に終了しませんでした。", u""};
    case BackUpPlan::Import: return {u"終了しました。", u"正常に終了しませんでした。", u""};
    }
    return {u"", u"", u""};
}

// The folders that the copies of a plan are written into.
QStringList targetFolders(const BackUpPlan& plan)
{
    QStringList folders;
    for (const BackUpPlan::Entry& entry : plan.entries) {
        const QString folder = entry.target.left(entry.target.lastIndexOf(QLatin1Char('/')));
        if (!folders.contains(folder))
            folders.append(folder);
    }
    return folders;
}
} // namespace

BackUpRun::BackUpRun(const RemovableDrives::Drive& drive, bool withFixed) : drive(drive), withFixed(withFixed)
{
}

QString BackUpRun::message(BackUpPlan::Kind kind, Outcome outcome)
{
    if (outcome == Outcome::DeviceUnavailable)
        return kind == BackUpPlan::Import ? QStringLiteral("メディアが挿入されていない。または、ディスクが違います。")
                                          : QStringLiteral("ディスクが挿入されていません。");
    if (outcome == Outcome::NothingSent)
        return QStringLiteral("送るファイルがありません。何も送っていません。");
    const Texts texts = textsOf(kind);
    if (outcome == Outcome::NothingToBackUp)
        return QString::fromUtf16(texts.nothing) + QStringLiteral("\nドライブには何も書き込んでいません。");
    return QString::fromUtf16(outcome == Outcome::Done ? texts.done : texts.failed);
}

QString BackUpRun::title(BackUpPlan::Kind kind, Outcome outcome)
{
    if (outcome == Outcome::NothingSent || outcome == Outcome::NothingToBackUp)
        return QStringLiteral("確認");
    if (outcome != Outcome::Done)
        return QStringLiteral("エラー");
    return kind == BackUpPlan::Import ? QStringLiteral("確認") : QStringLiteral("バックアップ");
}

QString BackUpRun::report(BackUpPlan::Kind kind, const Result& result)
{
    const QString text = message(kind, result.outcome);
    QString previous = previousText(result);
    for (const QString& more : {removedText(result), shortText(result)})
        if (!more.isEmpty())
            previous += (previous.isEmpty() ? QString() : QStringLiteral("\n")) + more;
    if (result.outcome == Outcome::Incomplete || result.outcome == Outcome::Damaged) {
        const bool incomplete = result.outcome == Outcome::Incomplete && isBackUp(kind);
        QStringList parts = {unreadableText(result), damagedText(kind, result), previous};
        parts.removeAll(QString());
        return text + QLatin1Char('\n') + (incomplete ? QStringLiteral("バックアップは完了していません。") : QString())
               + parts.join(QLatin1Char('\n'));
    }
    const QString after = previous.isEmpty() ? QString() : QLatin1Char('\n') + previous;
    const bool stopped = result.outcome == Outcome::DeviceUnavailable || result.outcome == Outcome::Failed;
    if (stopped && isBackUp(kind) && !result.reached.isEmpty())
        return text + failureLine(result)
            + QStringLiteral("\nバックアップは途中で止まり、完了していません（%1 のところで止まりました）。\n")
                  .arg(QFileInfo(result.reached).fileName())
            + onMediumText(result.copied) + roomText(result) + after;
    return (stopped ? text + failureLine(result) : text) + after;
}

QString BackUpRun::withoutKeepingQuestion()
{
    return QStringLiteral("ドライブの空きが足りません。このドライブにある前の内容のフォルダーを消しても、この回に置き換える"
                          "ファイルの前の内容を残す空きがありません。\n"
                          "この回は、置き換えるファイルの前の内容を残さずにバックアップしますか？"
                          "各ファイルは、新しい内容を書き込んで読み戻し、そろっていることを確かめてから置き換えます。"
                          "途中で止まっても、ドライブの各ファイルには前の内容か新しい内容のどちらかがそろって残ります。\n"
                          "「いいえ」を選ぶと、この回のバックアップはここで止まります。前の内容を残すには、空きの多い"
                          "別のドライブにバックアップしてください。");
}

QString BackUpRun::previousText(const Result& result)
{
    QStringList lines;
    if (result.withoutKeeping)
        lines.append(QStringLiteral("ドライブの空きが足りないため、この回は置き換えるファイルの前の内容を残さずにバックアップしました。"
                                    "前の内容を残さずに置き換えたファイルは %1 個です。")
                         .arg(result.notKept));
    if (result.kept > 0)
        lines.append(QStringLiteral("ドライブで置き換えたファイル %1 個の前の内容は、ドライブの %2 に同じ名前で残してあります。")
                         .arg(result.kept)
                         .arg(QDir::toNativeSeparators(result.previous)));
    if (result.movedOnly > 0)
        lines.append(QStringLiteral("ドライブの %1 にあったファイル %2 個は、新しい内容で置き換える前にこの回が止まったため %1 になく、"
                                    "前の内容がドライブの %3 に同じ名前で残してあります（次の回にコピーし直します）。")
                         .arg(QDir::toNativeSeparators(result.folder))
                         .arg(result.movedOnly)
                         .arg(QDir::toNativeSeparators(result.previous)));
    return lines.join(QLatin1Char('\n'));
}

QString BackUpRun::megabytes(qint64 bytes)
{
    const qint64 tenths = (bytes * 10 + 1024 * 1024 - 1) / (1024 * 1024);
    return QString::number(double(tenths) / 10, 'f', 1);
}

QString BackUpRun::shortText(const Result& result)
{
    if (!result.runningShort)
        return QString();
    return QStringLiteral("ドライブの空きが少なくなっています。空きと前の内容のフォルダーを合わせて約 %1 MB で、この回に置き換えた"
                          "ファイルの約 %2 MB の 2 倍に足りません。このままでは近いうちに、置き換えるファイルの前の内容を残す空きが"
                          "なくなります。空きの多いドライブに替えることを考えてください。")
        .arg(megabytes(result.roomLeft), megabytes(result.replaced));
}

QString BackUpRun::roomText(const Result& result)
{
    if (result.shortBy <= 0)
        return QString();
    const QString lacking = QStringLiteral("\nドライブの空きが、この回のバックアップにはあと約 %1 MB 足りません。")
                                .arg(megabytes(result.shortBy));
    if (result.mayRemove.isEmpty())
        return lacking
               + QStringLiteral("このドライブにある前の内容のフォルダーを消しても足りないため、空きの多い別のドライブに"
                                "バックアップしてください。");
    QStringList folders;
    for (const QString& folder : result.mayRemove)
        folders.append(QDir::toNativeSeparators(folder));
    return lacking
           + QStringLiteral("別のドライブにバックアップするか、ドライブにある次の前の内容のフォルダーを古いものから消して"
                            "空きを作り、もう一度実行してください（消したフォルダーのファイルは取り戻せません）。\n")
           + folders.join(QLatin1Char('\n'));
}

QString BackUpRun::removedText(const Result& result)
{
    if (result.removed.isEmpty())
        return QString();
    QStringList folders;
    for (const QString& folder : result.removed)
        folders.append(QDir::toNativeSeparators(folder));
    return QStringLiteral("ドライブの空きを作るため、前の回までに置き換えたファイルの前の内容を残した次のフォルダーを、"
                          "古いものから消しました。\n")
           + folders.join(QLatin1Char('\n'));
}

// Only the copies whose new names were flushed to the medium are counted: after a drive lost or
// filled up midway, those are the files to be found on it under their names; every other file
// there is as the previous run left it.
QString BackUpRun::onMediumText(int copied)
{
    const QString kept = QStringLiteral("前の回のバックアップのままです（この回にコピーできなかったファイルは、"
                                        "ドライブにないこともあります）。");
    if (copied == 0)
        return QStringLiteral("この回にコピーを終えてドライブに書き込んだファイルはありません。ドライブにあるファイルは")
               + kept;
    return QStringLiteral("この回にコピーを終えてドライブに書き込んだファイルは %1 個です。ドライブにあるほかのファイルは")
               .arg(copied)
           + kept;
}

QString BackUpRun::failureLine(const Result& result)
{
    return result.failure.path.isEmpty() ? QString() : QLatin1Char('\n') + result.failure.text();
}

QString BackUpRun::unreadableText(const Result& result)
{
    if (result.unreadable.isEmpty())
        return QString();
    QString text = QStringLiteral("次のファイルは読めないため、コピーしていません（ほかのファイルはコピーしました）。");
    for (const VerifiedCopy::Result& file : result.unreadable)
        text += QLatin1Char('\n') + file.text();
    return text;
}

// The damaged files by what the copy there is: the one left as it was, the same bytes, or the
// damaged bytes copied where there was none. Each is named by its readers' report.
QString BackUpRun::damagedText(BackUpPlan::Kind kind, const Result& result)
{
    const QString there = kind == BackUpPlan::Import ? QStringLiteral("この端末のデータ") : QStringLiteral("ドライブ");
    const std::pair<VerifiedCopy::Status, QString> groups[] = {
        {VerifiedCopy::Status::Kept,
         kind == BackUpPlan::Import
             ? QStringLiteral("次のファイルは壊れているため、コピーしていません。%1にある同じ名前のファイルは前のままです"
                              "（壊れる前の内容のことがあります。壊れたファイルを直してから、もう一度実行してください）。")
             : QStringLiteral("次のファイルは壊れているため、コピーしていません。%1にある同じ名前のファイルは前のままです"
                              "（壊れる前の内容のことがあります）。")},
        {VerifiedCopy::Status::Unchanged,
         QStringLiteral("次のファイルは壊れています。%1にある同じ名前のファイルも、同じ壊れた内容です。")},
        {VerifiedCopy::Status::Copied,
         QStringLiteral("次のファイルは壊れていますが、%1に同じ名前のファイルがなかったため、壊れたままコピーしました。")},
    };
    QStringList parts;
    for (const auto& [status, heading] : groups) {
        QString part;
        for (const VerifiedCopy::Result& file : result.damaged)
            if (file.status == status)
                part += QLatin1Char('\n') + file.damage;
        if (part.isEmpty())
            continue;
        if (status == VerifiedCopy::Status::Kept && isBackUp(kind))
            part += QLatin1Char('\n') + takeBackText(result);
        else if (isBackUp(kind) && std::any_of(result.damaged.cbegin(), result.damaged.cend(), [&](const VerifiedCopy::Result& file) {
                     return file.status == status && isKarte(file.path);
                 }))
            part += QLatin1Char('\n') + QStringLiteral("壊れたカルテは、") + mendRoad();
        parts.append(heading.arg(there) + part);
    }
    return parts.join(QLatin1Char('\n'));
}

// A chart is told by its name's end, as the chart folder's listing tells it.
bool BackUpRun::isKarte(const QString& path)
{
    return path.endsWith(QLatin1String(".sxd"), Qt::CaseInsensitive);
}

QString BackUpRun::mendRoad()
{
    return QStringLiteral("診察歴の「新規診察」で直してください（農家と個体の行が読めないカルテは、個体登録でその牛を選んで"
                          "「登録実行」で直します）。");
}

QString BackUpRun::takeBackText(const Result& result)
{
    QString chartFolder;
    bool otherFile = false;
    for (const VerifiedCopy::Result& file : result.damaged) {
        if (file.status != VerifiedCopy::Status::Kept)
            continue;
        if (isKarte(file.path))
            chartFolder = QFileInfo(file.path).absolutePath();
        else
            otherFile = true;
    }
    const QString drive = QDir::toNativeSeparators(result.folder);
    QStringList roads;
    if (!chartFolder.isEmpty())
        roads.append(QStringLiteral("ドライブのカルテには、壊れて読めなくなった行が残っていることがあります（前のバックアップより後に"
                                    "書いた内容は入っていません）。取り戻すには、カルテを直す前に、ドライブの %1 にある同じ名前の"
                                    "カルテを、データフォルダの %2 にある壊れたカルテと置き換えてコピーしてください。取り戻さない"
                                    "カルテは、")
                         .arg(drive, QDir::toNativeSeparators(chartFolder))
                     + mendRoad());
    if (otherFile)
        roads.append((chartFolder.isEmpty() ? QStringLiteral("壊れたファイルは") : QStringLiteral("ほかのファイルは"))
                     + QStringLiteral("、ドライブの %1 にある同じ名前のファイルを、データフォルダの同じ名前のファイル"
                                      "と置き換えてコピーすると、前の内容に戻ります。")
                           .arg(drive));
    roads.append(QStringLiteral("そのあと、もう一度実行してください。"));
    return roads.join(QString());
}

BackUpRun::Result BackUpRun::judged(Result result)
{
    const bool kept = std::any_of(result.damaged.cbegin(), result.damaged.cend(), [](const VerifiedCopy::Result& file) {
        return file.status == VerifiedCopy::Status::Kept;
    });
    if (!result.unreadable.isEmpty() || kept)
        result.outcome = Outcome::Incomplete;
    else if (!result.damaged.isEmpty())
        result.outcome = Outcome::Damaged;
    return result;
}

bool BackUpRun::isBackUp(BackUpPlan::Kind kind)
{
    return kind == BackUpPlan::Karte || kind == BackUpPlan::Tiryobo || kind == BackUpPlan::Kenan;
}

BackUpRun::Result BackUpRun::stoppedAt(Result result, const QString& at)
{
    result.reached = result.failure.path.isEmpty() ? at : result.failure.path;
    return result;
}

bool BackUpRun::driveReady() const
{
    return RemovableDrives::isAvailable(drive, withFixed);
}

BackUpRun::Result BackUpRun::failed(Outcome outcome, const VerifiedCopy::Result& failure)
{
    Result result;
    result.outcome = outcome;
    result.failure = failure;
    return result;
}

BackUpRun::Result BackUpRun::failedCopy(const VerifiedCopy::Result& failure) const
{
    const bool gone = failure.status == VerifiedCopy::Status::DeviceUnavailable || !driveReady();
    VerifiedCopy::Result told = failure;
    if (gone)
        told.status = VerifiedCopy::Status::DeviceUnavailable;
    return failed(gone ? Outcome::DeviceUnavailable : Outcome::Failed, told);
}

int BackUpRun::makeFolder(const QString& localFolder)
{
    int code = 0;
    return FileAccess::makeFolders(localFolder, &code) ? 0 : code;
}

BackUpRun::Result BackUpRun::backUp(const BackUpPlan& plan)
{
    if (isBackUp(plan.kind) && plan.listed == 0)
        return failed(Outcome::NothingToBackUp);
    if (!driveReady())
        return failed(Outcome::DeviceUnavailable);
    if (const int code = makeFolder(plan.folder); code != 0)
        return failedCopy({VerifiedCopy::classify(code), code, plan.folder, VerifiedCopy::Step::Folder});
    if (plan.listed == 0)
        return failed(Outcome::Failed);
    if (plan.entries.isEmpty())
        return failed(Outcome::NothingSent);
    // The run's generation is named by its start; the drive's other backup folders give up
    // their older generations for its room too.
    std::optional<BackUpSedai> sedai;
    if (isBackUp(plan.kind)) {
        QStringList neighbours = BackUpPlan::backUpFolders(QFileInfo(plan.folder).absolutePath());
        neighbours.removeAll(plan.folder);
        sedai.emplace(plan.folder, clock(), neighbours);
    }
    Result result = copyAll(plan, sedai ? &*sedai : nullptr);
    if (result.outcome != Outcome::Done)
        return result;
    // What could not be read, or a damaged file's older copy kept, is not the data folder's file
    // on the drive: the stamp of a complete backup stays as it was. Damaged bytes copied where
    // the drive had none are the data folder's, and the stamp is written.
    result = judged(result);
    if (result.outcome == Outcome::Incomplete)
        return result;
    result = stamped(plan, result);
    if (sedai && (result.outcome == Outcome::Done || result.outcome == Outcome::Damaged))
        return withRoomLeft(result, *sedai);
    return result;
}

// The next run needs room for about what this one replaced (the files that changed); twice that
// leaves a margin for a busier day. The older generations count, since a run may remove them for its room.
BackUpRun::Result BackUpRun::withRoomLeft(Result result, const BackUpSedai& sedai)
{
    const qint64 free = BackUpAki::freeBytes(result.folder);
    if (free < 0)
        return result;
    result.roomLeft = free;
    for (const QString& generation : sedai.all())
        result.roomLeft += BackUpSedai::takes(generation);
    result.runningShort = result.roomLeft < 2 * result.replaced;
    return result;
}

// The stamp tells when the drive's folder last held every file of the data folder: the time of
// each run that got through, written whatever the run copied.
BackUpRun::Result BackUpRun::stamped(const BackUpPlan& plan, const Result& result)
{
    const QString stampPath = plan.folder + QLatin1Char('/') + BackUpStamp::fileName();
    const auto stampFailed = [&](Result stopped) {
        stopped.copied = result.copied;
        stopped.kept = result.kept;
        stopped.movedOnly = result.movedOnly;
        stopped.previous = result.previous;
        stopped.folder = result.folder;
        stopped.removed = result.removed;
        stopped.withoutKeeping = result.withoutKeeping;
        stopped.notKept = result.notKept;
        stopped.replaced = result.replaced;
        return stoppedAt(stopped, stampPath);
    };
    if (!driveReady())
        return stampFailed(failed(Outcome::DeviceUnavailable));
    const QString stamp = BackUpStamp::text(clock());
    const VerifiedCopy::Result written = BackUpStamp::write(plan.folder, stamp);
    if (!written.ok())
        return stampFailed(failedCopy(written));
    if (BackUpStamp::read(plan.folder) != stamp)
        return stampFailed(failed(Outcome::Failed, {VerifiedCopy::Status::Failed, 0, stampPath, VerifiedCopy::Step::Write}));
    return result;
}

BackUpRun::Result BackUpRun::bringIn(const BackUpPlan& plan)
{
    if (!driveReady())
        return failed(Outcome::DeviceUnavailable);
    for (const BackUpPlan::Entry& entry : plan.entries) {
        const QString folder = QFileInfo(entry.target).absolutePath();
        if (const int code = makeFolder(folder); code != 0)
            return failed(Outcome::Failed, {VerifiedCopy::Status::Failed, code, folder, VerifiedCopy::Step::Folder});
    }
    const Result result = copyAll(plan);
    return result.outcome == Outcome::Done ? judged(result) : result;
}

// The files go through one copier, which places them a batch at a time. The drive is looked for
// before a batch is placed when a second has passed since it was last seen, before the last
// batch, and after any failure: looking it up reads the system's list of mounts. A failure names
// the file the run had reached: the one whose copy failed, else the one it was at.
BackUpRun::Result BackUpRun::copyAll(const BackUpPlan& plan, const BackUpSedai* sedai)
{
    QStringList written = targetFolders(plan);
    if (sedai)
        written += BackUpSedai::made(sedai->parent());
    for (const QString& folder : std::as_const(written))
        VerifiedCopy::removeTemporaries(folder);
    // The room's account outlives the copier that asks it.
    qsizetype at = 0;
    std::optional<BackUpAki> aki;
    VerifiedCopy copier;
    if (sedai) {
        copier.keepPrevious(sedai->folder(), sedai->orderMark(), BackUpSedai::orderName());
        aki.emplace(*sedai, plan, copiesPrevious(plan.folder, sedai->parent()));
        copier.makeRoom = [&aki, &at, &copier] { return aki->makeRoom(at, copier.pendingBytes()); };
        aki->askWithoutKeeping = [this, &copier] {
            if (!askWithoutKeeping || !askWithoutKeeping(withoutKeepingQuestion()))
                return false;
            copier.stopKeeping();
            return true;
        };
    }
    // What earlier runs judged sound of the copies there is read only where an entry asks for it.
    const bool recalled = std::any_of(plan.entries.cbegin(), plan.entries.cend(),
                                      [](const BackUpPlan::Entry& entry) { return entry.recalled; });
    std::optional<KenzenKiroku> kiroku;
    if (recalled) {
        kiroku.emplace(plan.folder);
        copier.recall = &*kiroku;
    }
    Result result = copyThrough(copier, plan, &at);
    // The record of a run that got through every file (what the judges found sound); a record
    // not written costs the next run its judging only.
    if (kiroku && result.outcome == Outcome::Done)
        kiroku->save();
    if (result.outcome != Outcome::Done)
        copier.abandon();
    result.copied = int(copier.onMedium());
    result.kept = int(copier.keptOnMedium());
    result.movedOnly = int(copier.movedOnly());
    result.folder = plan.folder;
    result.withoutKeeping = sedai && !copier.keeping();
    result.notKept = int(copier.notKept());
    result.replaced = copier.replacedBytes();
    // A generation that kept nothing (a run stopped before it placed a copy) goes.
    if (sedai && result.kept == 0 && result.movedOnly == 0) {
        QDir generation(sedai->folder());
        if (generation.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
            == QStringList{BackUpSedai::orderName()})
            generation.remove(BackUpSedai::orderName());
        QDir().rmdir(sedai->folder());
    }
    if (sedai)
        result.previous = sedai->folder();
    if (aki) {
        result.removed = aki->removed();
        if (result.failure.code == ENOSPC) {
            result.shortBy = aki->shortBy();
            result.mayRemove = aki->mayRemove();
        }
    }
    return result;
}

bool BackUpRun::copiesPrevious(const QString& folder, const QString& generations)
{
    QString existing = generations;
    while (!QFileInfo::exists(existing) && existing != QFileInfo(existing).absolutePath())
        existing = QFileInfo(existing).absolutePath();
    struct stat one {};
    struct stat other {};
    return ::stat(QFile::encodeName(folder).constData(), &one) != 0
        || ::stat(QFile::encodeName(existing).constData(), &other) != 0 || one.st_dev != other.st_dev;
}

BackUpRun::Result BackUpRun::copyThrough(VerifiedCopy& copier, const BackUpPlan& plan, qsizetype* at)
{
    Result result;
    const int total = plan.listed;
    int done = 0;
    QElapsedTimer seen;
    seen.start();
    for (qsizetype i = 0; i < plan.entries.size(); ++i) {
        const BackUpPlan::Entry& entry = plan.entries.at(i);
        if (at)
            *at = i;
        const VerifiedCopy::Result copy = copier.add(entry.source, entry.target, entry.mode, entry.judge, entry.recalled);
        if (copy.status == VerifiedCopy::Status::Unreadable)
            result.unreadable.append(copy);
        else if (!copy.ok())
            return stoppedAt(failedCopy(copy), entry.source);
        if (!copy.damage.isEmpty())
            result.damaged.append(copy);
        if (copier.full()) {
            if (seen.hasExpired(DriveCheckMillis)) {
                if (!driveReady())
                    return stoppedAt(failed(Outcome::DeviceUnavailable), entry.source);
                seen.start();
            }
            if (const VerifiedCopy::Result placed = copier.flush(); !placed.ok())
                return stoppedAt(failedCopy(placed), entry.source);
        }
        if (progress)
            progress(++done, total);
    }
    const QString last = plan.entries.isEmpty() ? QString() : plan.entries.last().source;
    if (!driveReady())
        return stoppedAt(failed(Outcome::DeviceUnavailable), last);
    if (const VerifiedCopy::Result placed = copier.finish(); !placed.ok())
        return stoppedAt(failedCopy(placed), last);
    if (progress)
        progress(total, total);
    return result;
}
