#include "SindansyoPrintRun.h"

#include "common/MsgBox.h"
#include "common/PrintDevice.h"
#include "common/PrintDeviceSource.h"
#include "common/SindansyoEpisode.h"
#include "print/common/PrintEndProc.h"

#include <QStringList>

namespace {

bool isHiduke(const QString& hiduke)
{
    const QStringList parts = hiduke.split(QLatin1Char('.'));
    return parts.size() == 3 && !parts.contains(QString());
}

} // namespace

QString SindansyoPrintRun::check(const QString& hiduke, const QString& nendo)
{
    if (hiduke.isEmpty() || hiduke == QLatin1String("?") || !isHiduke(hiduke))
        return QStringLiteral("カルテの日付を入力してください。");
    if (nendo.isEmpty() || nendo == QLatin1String("?"))
        return QStringLiteral("カルテの年度を入力してください。");
    return QString();
}

QString SindansyoPrintRun::refusal(const SindansyoEpisode& episode)
{
    switch (episode.status) {
    case SindansyoEpisode::Status::Found: return QString();
    case SindansyoEpisode::Status::NotFound: return QStringLiteral("印刷できません。");
    case SindansyoEpisode::Status::Unreadable: break;
    }
    return QStringLiteral("印刷できません。\n") + episode.errorText;
}

QString SindansyoPrintRun::visitCut(int visit, const QString& date, const QString& what)
{
    return QStringLiteral("第%1回（%2）の%3").arg(visit).arg(date, what);
}

QString SindansyoPrintRun::shortenedText(const QStringList& shortened)
{
    return QStringLiteral("次の記載は枠に入りきらないため、一部を省いて印刷します。\n") + shortened.join(QLatin1Char('\n'));
}

int SindansyoPrintRun::printJobs(PrintDevice& device, const SindansyoPrintContext& context, const QStringList& jobs,
                                 const Body& body, QStringList* shortened)
{
    int pages = 0;
    for (const QString& job : jobs) {
        const PrintJobEntry entry = PrintJobEntry::split(job);
        if (!SindansyoPrintContext::plainKarteFile(entry.karteFile)) {
            MsgBox::show(QStringLiteral("印刷できません。\nカルテのファイル名が正しくありません: %1").arg(entry.karteFile),
                         QStringLiteral("確認"));
            continue;
        }
        const Result result = body(device, context, entry);
        if (!result.refusal.isEmpty())
            MsgBox::show(result.refusal, QStringLiteral("確認"));
        pages += result.pages;
        for (const QString& cut : result.shortened) {
            if (shortened)
                shortened->append(QStringLiteral("%1（初診 %2）: %3").arg(entry.byoName, entry.syosinDate, cut));
        }
    }
    return pages;
}

int SindansyoPrintRun::run(const SindansyoPrintContext& context, const QStringList& jobs, const Body& body,
                           const Status& status, bool* ended)
{
    const std::shared_ptr<PrintDevice> device = PrintDeviceSource::open(QStringLiteral("診断書"));
    device->setCurrentX(0);
    device->setCurrentY(0);
    status(printingText());
    QStringList shortened;
    const int pages = printJobs(*device, context, jobs, body, &shortened);
    if (pages > 0 && !shortened.isEmpty())
        MsgBox::show(shortenedText(shortened), QStringLiteral("印刷"));
    status(QString());
    const bool done = pages > 0 && PrintEndProc(*device, QStringLiteral("印刷終了"), QStringLiteral("印刷"));
    if (ended)
        *ended = done;
    if (pages <= 0)
        MsgBox::show(nothingPrintedText(), QStringLiteral("印刷"));
    return pages;
}
