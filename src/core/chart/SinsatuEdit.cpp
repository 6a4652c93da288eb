/*
 * Decides what may be done to the examination panels and carries it out on the model's Panels. The
 * checks and questions change nothing, and the changing functions neither check nor ask, so a
 * caller has to run the matching check first. insert() and remove() shift contents with move() and
 * blank the freed place with empty(). The number, veterinarian and call time do not travel with
 * them: they stay at their position.
 */
#include "core/chart/SinsatuEdit.h"

#include "core/chart/NewInputModel.h"
#include "core/chart/NewInputRules.h"
#include "core/common/TourokuCheck.h"
#include "core/treatment/TensuText.h"

#include <cmath>

namespace {
const QString kakunin = QStringLiteral("確認");
}

TourokuCheck SinsatuEdit::dateGuard(const NewInputModel& m, int j)
{
    if (m.Set.Hinagata || m.dated(j))
        return TourokuCheck::pass();
    return TourokuCheck::refuse(QStringLiteral("日付を入力してください。"), kakunin);
}

TourokuCheck SinsatuEdit::dayOrder(const NewInputModel& m, int j)
{
    if (j == 0 || m.dated(j - 1))
        return TourokuCheck::pass();
    // j counts from 0, so it is also the printed number of the examination before: for j = 2 the
    // text names 【診察-2】, which is index 1.
    return TourokuCheck::refuse(QStringLiteral("【診察-%1】が入力されていませんので、ここには入力できません。").arg(j),
                                kakunin);
}

TourokuCheck SinsatuEdit::dayClearRefusal(const NewInputModel& m, int j)
{
    // Treatment lines are tested first, so their refusal wins when a later examination is dated as
    // well.
    for (const TiryoLine& line : m.Panels.at(j).Tiryo) {
        if (!line.isEmpty())
            return TourokuCheck::refuse(QStringLiteral("治療内容が入力されています。削除できません。"), kakunin);
    }
    // Examination 1's date goes with the episode, which a later examination's input keeps.
    if (j == 0 && !episodeDeleteQuestion(m).isEmpty())
        return clearRefusal(m, 0);
    return TourokuCheck::pass();
}

QString SinsatuEdit::episodeDeleteQuestion(const NewInputModel& m)
{
    // The empty text also tells dayClearRefusal() that no episode is at stake.
    if (m.Set.Hinagata)
        return QString();
    return QStringLiteral("【診察-1】を削除するとこのカルテ自体を削除することになります。よろしいですか？");
}

void SinsatuEdit::copyTantou(NewInputModel& m, int j)
{
    if (j < 1)
        return;
    const SinsatuBlock& before = m.Panels.at(j - 1);
    // With no veterinarian chosen before, examination j keeps its own instead of taking over the
    // caption.
    if (before.tantouChosen())
        m.Panels.at(j).Tantou = before.Tantou;
}

int SinsatuEdit::teireiBunrui(const NewInputModel& m)
{
    return int(std::trunc(TensuText::value(m.Header.byoCode(0))));
}

std::array<QString, 9> SinsatuEdit::syokenText(const NewInputModel& m, int j)
{
    // The dialog takes nine texts but an examination holds eight, so the ninth stays empty.
    std::array<QString, 9> text;
    const auto& items = m.Panels.at(j).Syoken;
    std::copy(items.begin(), items.end(), text.begin());
    return text;
}

void SinsatuEdit::setSyoken(NewInputModel& m, int j, const std::array<QString, 9>& syokenText)
{
    auto& items = m.Panels.at(j).Syoken;
    // The list is emptied first because the loop writes only texts that hold something, closed up
    // to the front: "a", "", "b" becomes "a", "b" and six empty findings.
    items.fill(QString());
    int n = 0;
    for (int i = 0; i < SinsatuBlock::SyokenCount; ++i) {
        if (!syokenText.at(i).isEmpty())
            items.at(n++) = syokenText.at(i);
    }
}

TourokuCheck SinsatuEdit::clearRefusal(const NewInputModel& m, int j)
{
    // The last examination has no next one; the index test must come first so that dated() is not
    // asked beyond the end.
    if (j >= NewInputModel::SinsatuCount - 1 || !m.dated(j + 1))
        return TourokuCheck::pass();
    return TourokuCheck::refuse(NewInputRules::label1(j + 1) + QStringLiteral("の入力がありますので削除できません。"),
                                kakunin);
}

QString SinsatuEdit::clearQuestion(int j)
{
    return NewInputRules::label1(j) + QStringLiteral("の入力全てを削除します。よろしいですか？");
}

QString SinsatuEdit::insertQuestion(int j)
{
    return NewInputRules::label1(j) + QStringLiteral("の位置に診療日を挿入します。よろしいですか？");
}

QString SinsatuEdit::deleteQuestion(int j)
{
    return NewInputRules::label1(j) + QStringLiteral("を削除し、以降を詰めます。よろしいですか？");
}

void SinsatuEdit::empty(NewInputModel& m, int j)
{
    // Tantou, KyuTime and SinsatuBango are left alone; clear() resets the veterinarian itself.
    SinsatuBlock& p = m.Panels.at(j);
    for (QString* f : {&p.SinsatuDate, &p.Tpr, &p.StartTime, &p.EndTime, &p.Gensyo})
        f->clear();
    p.Syoken.fill(QString());
    p.PictNb = PictEntry::empty();
    p.Tiryo.fill(TiryoLine());
}

void SinsatuEdit::clear(NewInputModel& m, int j)
{
    empty(m, j);
    if (m.Set.tantouShown())
        m.Panels.at(j).Tantou = SinsatuBlock::tantouNone();
}

void SinsatuEdit::move(NewInputModel& m, int from, int to)
{
    // This copies: the source keeps its contents until the caller overwrites or empties it.
    const SinsatuBlock& s = m.Panels.at(from);
    SinsatuBlock& t = m.Panels.at(to);
    t.SinsatuDate = s.SinsatuDate;
    t.Tpr = s.Tpr;
    t.StartTime = s.StartTime;
    t.EndTime = s.EndTime;
    t.Gensyo = s.Gensyo;
    t.Syoken = s.Syoken;
    t.PictNb = s.PictNb;
    t.Tiryo = s.Tiryo;
}

void SinsatuEdit::insert(NewInputModel& m, int j)
{
    // Runs from the end backwards so that each examination is copied before it is overwritten;
    // going forwards would spread examination j over all the later ones.
    for (int k = NewInputModel::SinsatuCount - 2; k >= j; --k)
        move(m, k, k + 1);
    empty(m, j);
}

void SinsatuEdit::remove(NewInputModel& m, int j)
{
    // Runs forwards for the same reason. Afterwards the last two hold the same contents, hence the
    // emptying of the last.
    for (int k = j; k < NewInputModel::SinsatuCount - 1; ++k)
        move(m, k + 1, k);
    empty(m, NewInputModel::SinsatuCount - 1);
}

QString SinsatuEdit::copyQuestion(int k)
{
    return NewInputRules::label1(k - 1) + QStringLiteral("の治療内容を") + NewInputRules::label1(k)
           + QStringLiteral("にコピーします。");
}

void SinsatuEdit::copyTiryo(NewInputModel& m, int k)
{
    // The whole set is replaced, so lines already entered in k are lost. k must be at least 1.
    m.Panels.at(k).Tiryo = m.Panels.at(k - 1).Tiryo;
}
