#include "core/backup/BackUpRun.h"

#include "core/backup/BackUpAki.h"
#include "core/backup/BackUpModori.h"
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
        QStringList parts = {unreadableText(result), damagedText(kind, result), leftText(result), previous};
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

QString BackUpRun::withoutKeepingQuestion(const BackUpAki::Question& question)
{
    QStringList parts = {
        QStringLiteral("ドライブの空きが足りません。置き換えるファイルの前の内容をいつもどおり残すと、この回のバックアップが"
                       "ドライブに入りません。"),
        QStringLiteral("この回は、置き換えるファイルの前の内容を残さずにバックアップしますか？"
                       "各ファイルは、新しい内容を書き込んで読み戻し、そろっていることを確かめてから置き換えます。"
                       "途中で止まっても、ドライブの各ファイルには前の内容か新しい内容のどちらかがそろって残ります。")};
    if (!question.removing.isEmpty())
        parts.append(QStringLiteral("「はい」を選ぶと、空きを作るため、ドライブにある次の前の内容のフォルダーも、古いものから要るだけ"
                                    "消します（いちばん新しいものも消すことがあります。消したフォルダーのファイルは取り戻せません）。\n")
                     + pathLines(question.removing));
    if (!question.wayBacksSpared.isEmpty())
        parts.append(QStringLiteral("そのフォルダーにある次のファイルは、壊れる前か直す前の内容なので、消さずに残します。\n")
                     + pathLines(question.wayBacksSpared));
    if (!question.wayBacksKept.isEmpty())
        parts.append(QStringLiteral("次のファイルは、ドライブにある内容が壊れる前か直す前の内容なので、「はい」でもその内容を前の内容の"
                                    "フォルダーに残してから、新しい内容をコピーします。\n")
                     + pathLines(question.wayBacksKept));
    if (!question.wayBacksLeft.isEmpty())
        parts.append(QStringLiteral("次のファイルは、ドライブにある内容が壊れる前か直す前の内容で、それを残して新しい内容もコピーする"
                                    "空きがないため、「はい」でも置き換えずにそのまま残します（新しい内容はこのドライブに入りません。"
                                    "空きの多い別のドライブにもバックアップしてください）。\n")
                     + pathLines(question.wayBacksLeft));
    parts.append(QStringLiteral("「いいえ」を選ぶと、この回のバックアップはここで止まります。前の内容を残すには、空きの多い"
                                "別のドライブにバックアップしてください。"));
    return parts.join(QLatin1Char('\n'));
}

QString BackUpRun::pathLines(const QStringList& paths)
{
    QStringList lines;
    for (const QString& path : paths)
        lines.append(QDir::toNativeSeparators(path));
    return lines.join(QLatin1Char('\n'));
}

QString BackUpRun::leftText(const Result& result)
{
    if (result.left.isEmpty())
        return QString();
    QStringList paths;
    for (const VerifiedCopy::Result& file : result.left)
        paths.append(result.folder + QLatin1Char('/') + QFileInfo(file.path).fileName());
    return QStringLiteral("次のファイルは、ドライブにある内容が壊れる前か直す前の内容で、それを残して新しい内容もコピーする空きが"
                          "なかったため、置き換えずにそのまま残しました。新しい内容はこのドライブにありません。空きの多い別の"
                          "ドライブにもバックアップしてください。\n")
           + pathLines(paths);
}

QString BackUpRun::wayBackText(const Result& result)
{
    if (result.wayBacksKept.isEmpty())
        return QString();
    return QStringLiteral("次のファイルのドライブにあった内容は、壊れる前か直す前の内容なので、ドライブの %1 に同じ名前で残しました。"
                          "空きを作るために前の内容のフォルダーを消すときも、このファイルは消しません。\n")
               .arg(QDir::toNativeSeparators(result.previous))
           + result.wayBacksKept.join(QLatin1Char('\n'));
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
    if (const QString wayBacks = wayBackText(result); !wayBacks.isEmpty())
        lines.append(wayBacks);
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
    return QStringLiteral("ドライブの空きが少なくなっています。次の回に使える空き（空きと、次の回に消せる前の内容のフォルダー）は"
                          "約 %1 MB で、これまででいちばん多く置き換えた回ほどファイルが変わると要る約 %2 MB に足りなくなりそうです。"
                          "そうなると、「この回は、置き換えるファイルの前の内容を残さずにバックアップしますか？」と聞かれます。"
                          "空きの多いドライブに替えることを考えてください。")
        .arg(megabytes(result.roomLeft), megabytes(result.nextNeed));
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
    return lacking
           + QStringLiteral("別のドライブにバックアップするか、ドライブにある次の前の内容のフォルダーを古いものから消して"
                            "空きを作り、もう一度実行してください（消したフォルダーのファイルは取り戻せません）。\n")
           + pathLines(result.mayRemove);
}

QString BackUpRun::removedText(const Result& result)
{
    if (result.removed.isEmpty())
        return QString();
    QString text = QStringLiteral("ドライブの空きを作るため、前の回までに置き換えたファイルの前の内容を残した次のフォルダーを、"
                                  "古いものから消しました。\n")
                   + pathLines(result.removed);
    if (!result.spared.isEmpty())
        text += QStringLiteral("\nそのフォルダーにあった次のファイルは、壊れる前か直す前の内容なので、消さずに残しました。\n")
                + pathLines(result.spared);
    return text;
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
    if (!result.unreadable.isEmpty() || kept || !result.left.isEmpty())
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
    Result result = copyAll(plan, sedai ? &*sedai : nullptr, true);
    if (sedai && (result.outcome == Outcome::Done || result.outcome == Outcome::Damaged))
        return withRoomLeft(result, *sedai);
    return result;
}

// The next run needs room for the new copies of what changes by then. What changed on the busiest
// run the drive remembers (this one, or the one each generation holds the previous bytes of),
// taken at the size of those files now, stands for that; the room is the free room and the older
// generations the next run may remove by itself (this run's, the newest, stays then).
BackUpRun::Result BackUpRun::withRoomLeft(Result result, const BackUpSedai& sedai)
{
    qint64 block = 4096;
    const qint64 free = BackUpAki::freeBytes(result.folder, &block);
    if (free < 0)
        return result;
    result.roomLeft = free + BackUpAki::givenBy(sedai.removableAfter());
    qint64 busiest = result.replaced;
    for (const QString& generation : BackUpSedai::made(sedai.parent()))
        busiest = std::max(busiest, BackUpSedai::keptNow(generation, result.folder));
    result.nextNeed = busiest + BackUpAki::besides(result.folder, 0, block);
    result.runningShort = result.roomLeft < result.nextNeed * RoomMargin / 100;
    return result;
}

// The stamp tells when the drive's folder last held every file of the data folder: the time of
// each run that got through, written whatever the run copied, through the run's copier (so that a
// drive with no room left for it makes room as for a copy), then read back.
BackUpRun::Result BackUpRun::stamped(VerifiedCopy& copier, const BackUpPlan& plan, Result result)
{
    const QString stampPath = plan.folder + QLatin1Char('/') + BackUpStamp::fileName();
    if (!driveReady())
        return stoppedWith(result, failed(Outcome::DeviceUnavailable), stampPath);
    const QString stamp = BackUpStamp::text(clock());
    if (const Result written = writeLast(copier, stampPath, BackUpStamp::bytes(stamp)); written.outcome != Outcome::Done)
        return stoppedWith(result, written, stampPath);
    if (BackUpStamp::read(plan.folder) != stamp)
        return stoppedWith(result, failed(Outcome::Failed, {VerifiedCopy::Status::Failed, 0, stampPath, VerifiedCopy::Step::Write}),
                           stampPath);
    return result;
}

BackUpRun::Result BackUpRun::writeLast(VerifiedCopy& copier, const QString& path, const QByteArray& bytes) const
{
    VerifiedCopy::Result written = copier.add(bytes, path, path, VerifiedCopy::Step::Write);
    if (written.ok())
        written = copier.finish();
    return written.ok() ? Result{} : failedCopy(written);
}

BackUpRun::Result BackUpRun::stoppedWith(Result result, const Result& failure, const QString& at)
{
    result.outcome = failure.outcome;
    result.failure = failure.failure;
    return stoppedAt(result, at);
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
    return copyAll(plan, nullptr, false);
}

// The files go through one copier, which places them a batch at a time. The drive is looked for
// before a batch is placed when a second has passed since it was last seen, before the last
// batch, and after any failure: looking it up reads the system's list of mounts. A failure names
// the file the run had reached: the one whose copy failed, else the one it was at. What the run
// writes besides its copies (the records, the stamp) goes through the same copier once every copy
// is placed, so that a drive without room for it makes room as for a copy.
BackUpRun::Result BackUpRun::copyAll(const BackUpPlan& plan, const BackUpSedai* sedai, bool stamps)
{
    QStringList written = targetFolders(plan);
    if (sedai)
        written += BackUpSedai::made(sedai->parent());
    for (const QString& folder : std::as_const(written))
        VerifiedCopy::removeTemporaries(folder);
    // The room's account outlives the copier that asks it.
    qsizetype at = 0;
    std::optional<BackUpModori> modori;
    std::optional<BackUpAki> aki;
    VerifiedCopy copier;
    if (sedai) {
        modori.emplace(plan);
        copier.keepPrevious(sedai->folder(), sedai->orderMark(), BackUpSedai::orderName(), BackUpSedai::wayBackName());
        aki.emplace(*sedai, plan, copiesPrevious(plan.folder, sedai->parent()), modori->all());
        copier.makeRoom = [&aki, &at, &copier] { return aki->makeRoom(at, copier.pendingBytes(), copier.pendingWayBackBytes()); };
        aki->askWithoutKeeping = [this, &copier](const BackUpAki::Question& question) {
            if (!askWithoutKeeping || !askWithoutKeeping(withoutKeepingQuestion(question)))
                return false;
            copier.stopKeeping(question.leaving());
            return true;
        };
        // The charts mended since their drive copies were made are ways back before any copy
        // replaces them; where the record cannot be written, the end of the run writes it.
        if (const QByteArray record = modori->beginning(); !record.isEmpty())
            VerifiedCopy::write(modori->path(), record);
    }
    // What earlier runs judged sound of the copies there is read only where an entry asks for it.
    const bool recalled = std::any_of(plan.entries.cbegin(), plan.entries.cend(),
                                      [](const BackUpPlan::Entry& entry) { return entry.recalled; });
    std::optional<KenzenKiroku> kiroku;
    if (recalled) {
        kiroku.emplace(plan.folder);
        copier.recall = &*kiroku;
    }
    Result result = copyThrough(copier, plan, &at, modori ? &modori->all() : nullptr);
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
    result.left = copier.leftWayBacks();
    if (result.outcome == Outcome::Done) {
        // What the run writes besides its copies needs the room a copy would.
        at = plan.entries.size();
        result = judged(result);
        if (const std::optional<QByteArray> record = modori ? modori->ending(result.damaged) : std::nullopt) {
            if (const Result recorded = writeLast(copier, modori->path(), *record); recorded.outcome != Outcome::Done)
                result = stoppedWith(result, recorded, modori->path());
        }
        // What could not be read, or a damaged file's older copy kept, is not the data folder's
        // file on the drive: the stamp of a complete backup stays as it was. Damaged bytes copied
        // where the drive had none are the data folder's, and the stamp is written.
        const bool ended = result.outcome == Outcome::Done || result.outcome == Outcome::Damaged;
        if (stamps && ended)
            result = stamped(copier, plan, result);
    }
    if (sedai)
        generationsTold(result, *sedai, aki->removed());
    if (aki && result.failure.code == ENOSPC) {
        result.shortBy = aki->shortBy();
        result.mayRemove = aki->mayRemove();
    }
    return result;
}

// The run's generation, where the previous bytes are, and the ways back in it; the generations
// removed for room, and the ways back they kept. A generation that kept nothing (a run stopped
// before it placed a copy, or one whose way back it left) goes.
void BackUpRun::generationsTold(Result& result, const BackUpSedai& sedai, const QStringList& removed)
{
    QDir generation(sedai.folder());
    const QStringList inside = generation.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    const bool marksOnly = std::all_of(inside.cbegin(), inside.cend(), [](const QString& name) {
        return name == BackUpSedai::orderName() || name == BackUpSedai::wayBackName();
    });
    if (result.kept == 0 && result.movedOnly == 0 && marksOnly) {
        for (const QString& name : inside)
            generation.remove(name);
        QDir().rmdir(sedai.folder());
    }
    result.previous = sedai.folder();
    for (const QString& name : BackUpSedai::wayBacksOf(sedai.folder()))
        if (generation.exists(name))
            result.wayBacksKept.append(name);
    result.removed = removed;
    for (const QString& folder : removed)
        for (const QString& name : BackUpSedai::wayBacksOf(folder))
            if (QFileInfo::exists(folder + QLatin1Char('/') + name))
                result.spared.append(folder + QLatin1Char('/') + name);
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

BackUpRun::Result BackUpRun::copyThrough(VerifiedCopy& copier, const BackUpPlan& plan, qsizetype* at,
                                         const QList<bool>* wayBacks)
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
        const VerifiedCopy::Result copy = copier.add(entry.source, entry.target, entry.mode, entry.judge, entry.recalled,
                                                     wayBacks && wayBacks->value(i));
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
