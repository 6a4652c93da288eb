/*
 * Checks the dialog's date and year before a print run, turns a load status into the result a
 * certificate body returns, and words the run's messages. Cuts are worded here as well, and
 * printed() passes them to the device before it returns the page count.
 */
#include "core/print/common/SindansyoPrintRun.h"

#include "core/common/PrintDevice.h"
#include "core/common/SuutiRule.h"
#include "core/print/common/SindansyoEpisode.h"
#include "core/print/common/TiryoLineSetProc.h"
#include "core/treatment/TiryoLine.h"

#include <QStringList>

namespace {

// Tests the shape only: "7.4.6" splits into three filled parts, while "7.4" has too few and "7..6"
// has an empty one.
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
    // The year is tested trimmed, so blanks around a number do not refuse it.
    if (SuutiRule::state(nendo.trimmed(), SuutiRule::Kind::Seisu) != SuutiRule::State::Acceptable)
        return SuutiRule::refusal(QStringLiteral("年度"));
    return QString();
}

QString SindansyoPrintRun::refusal(const SindansyoEpisode& episode)
{
    switch (episode.status) {
    case SindansyoEpisode::Status::Found: return QString();
    case SindansyoEpisode::Status::NotFound: return QStringLiteral("印刷できません。");
    case SindansyoEpisode::Status::Unreadable:
    // Both carry a reason in errorText, which goes below the common first line.
    case SindansyoEpisode::Status::PlaceLost: break;
    }
    return QStringLiteral("印刷できません。\n") + episode.errorText;
}

SindansyoPrintRun::Result SindansyoPrintRun::refused(const SindansyoEpisode& episode)
{
    // Meant for an episode that is not Found: a found one would give no pages and an empty
    // refusal, which tells the user nothing.
    return {0, refusal(episode)};
}

SindansyoPrintRun::Result SindansyoPrintRun::printed(PrintDevice& device, int pages, const QStringList& cuts)
{
    for (const QString& cut : cuts)
        device.cut(cut);
    return {pages, QString()};
}

QString SindansyoPrintRun::tiryoCut(const QString& what, const TiryoLine& line)
{
    const QString text = TiryoLineText(line.text(TiryoLine::Naiyo), line.text(TiryoLine::Kikaku), line.text(TiryoLine::Suryo));
    // A line without content, standard and quantity is named by its category, so that the message
    // does not show an empty name.
    return what + PrintDevice::cutName(text.isEmpty() ? line.text(TiryoLine::Bunrui) : text);
}

QString SindansyoPrintRun::tiryoRowCut(const QString& what, int row, const TiryoLine& line)
{
    return tiryoCut(QStringLiteral("%1行目の").arg(row) + what, line);
}

QString SindansyoPrintRun::visitCut(int visit, const QString& date, const QString& what)
{
    // The date and the description go in through one call, so a "%1" inside either is not taken
    // for a place to fill.
    return QStringLiteral("第%1回（%2）の%3").arg(visit).arg(date, what);
}

QString SindansyoPrintRun::badKarteFileText(const QString& karteFile)
{
    return QStringLiteral("印刷できません。\nカルテのファイル名が正しくありません: %1").arg(karteFile);
}

QString SindansyoPrintRun::entrySubject(const PrintJobEntry& entry)
{
    return QStringLiteral("%1（初診 %2）: ").arg(entry.byoName, entry.syosinDate);
}
