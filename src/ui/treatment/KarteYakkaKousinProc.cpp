/*
 * Updates the drug prices of the open chart, then has its points recalculated and the chart saved
 * through the caller's two callbacks. Every Cancelled return comes before the episode is changed.
 */
#include "ui/treatment/KarteYakkaKousinProc.h"

#include "core/chart/YakkaKousinProc.h"
#include "core/common/Ken.h"
#include "core/common/SharedState.h"

#include "ui/common/MsgBox.h"

namespace {
}

KarteYakkaKousinProc::Result KarteYakkaKousinProc::run(KarteEpisode& episode, const std::function<void()>& tensuKeisan,
                                                       const std::function<void()>& karteSave)
{
    SharedState& s = SharedState::get();
    if (s.ken == Ken::Miyazaki) {
        MsgBox::show(QStringLiteral("宮崎県版はこの機能は無効です。"), MsgBox::Kakunin);
        return Cancelled;
    }
    if (!MsgBox::ask(QStringLiteral("現在開いているカルテの薬価を最新のものに更新します。"), MsgBox::Kakunin))
        return Cancelled;
    // Any read error stops the run here, so the chart is never updated from a list that was read
    // with errors.
    QStringList errors;
    s.Hand.YakkaKousinList = YakkaKousinProc::readKousinList(&errors);
    if (!errors.isEmpty()) {
        MsgBox::show(errors.join(QLatin1Char('\n')), MsgBox::Kakunin);
        return Cancelled;
    }
    YakkaKousinProc proc(s.Tables.YakkaCodeTable, s.Hand.YakkaKousinList);
    proc.kousin(episode);
    // Points are recalculated after the new prices and before the save, so the saved chart holds
    // both. Either callback may be empty and is then skipped.
    if (tensuKeisan)
        tensuKeisan();
    if (karteSave)
        karteSave();
    // Missing is no rollback: the other drugs are already updated and the save callback has
    // already run.
    if (!proc.missingName().isEmpty()) {
        MsgBox::show(proc.missingName() + QStringLiteral("は今年度の薬品名にありませんので更新できませんでした。\n"
                                                         "該当薬品名を入力しなおして更新してください。（他は更新されました）"),
                     MsgBox::Kakunin);
        return Missing;
    }
    MsgBox::show(QStringLiteral("更新しました。"), MsgBox::Kakunin);
    return Updated;
}
