/*
 * Decides what closing the editor does next, builds the texts for a print job and a template name,
 * and tests a picked date against the premium expiry. The close decision reads the model and hands
 * back a step, leaving the question and the save to its caller. The date test turns era years into
 * Western ones before comparing.
 */
#include "core/chart/NewInputRules.h"

#include "core/chart/KarteText.h"
#include "core/chart/NewInputModel.h"
#include "core/common/PrintJobEntry.h"
#include "core/treatment/TensuText.h"

#include <cmath>
#include <tuple>

// The first matching test decides, so the order matters: states that rule out a save come before
// the checks on what was entered, and the treatment-book question comes after both.
NewInputRules::CloseStep NewInputRules::closeCheck(const NewInputModel& model)
{
    if (!model.saveAllowed())
        return {CloseStep::CloseOnly, QString(), QString()};
    // Only looked at: the save writes nothing, or says why it cannot keep a change.
    if (model.readOnly())
        return {CloseStep::Save, QString(), QString()};
    const QString kakunin = QStringLiteral("確認");
    // A save refused because the chart was changed elsewhere would be refused again: the chart
    // closes without it once the user agrees.
    if (!model.conflictText().isEmpty())
        return {CloseStep::AskNoSave, model.conflictText() + QStringLiteral("\r\n保存せずに終了しますか？"), kakunin};
    if (model.Set.ManryoShown) {
        // A veterinarian is required where the date holds a ".", so an empty or "-" panel passes.
        // The first panel lacking one is named, j = 2 as 診察-3.
        for (int j = 0; j < NewInputModel::SinsatuCount; ++j) {
            const SinsatuBlock& p = model.Panels.at(j);
            if (p.SinsatuDate.contains(QLatin1Char('.')) && !p.tantouChosen())
                return {CloseStep::Refuse,
                        QStringLiteral("診察-%1の担当獣医師名が選択されていません。").arg(j + 1), kakunin};
        }
    }
    if (model.Panels.at(0).SinsatuDate.isEmpty())
        return {CloseStep::AskNoSave,
                QStringLiteral("【診察-1】の日付がありませんので保存しません。\r\n終了しますか？"), kakunin};
    if (model.Set.TiryoboMode)
        return {CloseStep::AskTiryobo,
                QStringLiteral("「はい」で保存されます。\r\n保存すると、治療簿からは開けなくなります。\r\n"
                               "修正が必要な場合は「いいえ」で治療簿に戻ってください。"),
                QStringLiteral("このカルテを保存しますか？")};
    return {CloseStep::Save, QString(), QString()};
}

QString NewInputRules::printJobEntry(const NewInputModel& model)
{
    // The trimmed name goes into both the entry and the place lookup, so the place is counted
    // under the key the entry carries.
    const QString byoName = KarteText::trim(model.Header.byoName(0));
    const QString syosinDate = model.Header.Name.SyosinDate;
    return PrintJobEntry{model.KarteFileName, byoName, syosinDate, model.episodePlace(byoName, syosinDate)}.joined();
}

QString NewInputRules::hinagataName(const QString& byoName1, const QString& byoName3)
{
    const QString name = KarteText::trim(byoName1);
    if (byoName3.isEmpty())
        return name;
    return name + QLatin1Char('_') + KarteText::trim(byoName3);
}

std::optional<QString> NewInputRules::pickedDate(const QString& yearOut, const QString& manthOut, const QString& dayOut)
{
    if (yearOut.isEmpty())
        return std::nullopt;
    return yearOut + QLatin1Char('.') + manthOut + QLatin1Char('.') + dayOut;
}

std::optional<int> NewInputRules::seirekiOffset(const QString& text)
{
    // Offset plus era year gives the Western year: R6 is 2018 + 6 = 2024, H31 is 1988 + 31 = 2019.
    if (text.startsWith(QLatin1Char('R')))
        return 2018;
    if (text.startsWith(QLatin1Char('H')))
        return 1988;
    if (text.startsWith(QLatin1Char('S')))
        return 1925;
    return std::nullopt;
}

bool NewInputRules::ManryoHikakuProc(const QString& manryoGd, const QString& nenGappiOut, const QString& yearOut,
                                     const QString& manthOut, const QString& dayOut)
{
    if (!manryoGd.contains(QLatin1Char('.')))
        return true;
    // The "." found above guarantees two parts, so at(0) and at(1) exist; the day may be missing.
    const QStringList parts = manryoGd.split(QLatin1Char('.'));
    const std::optional<int> manryoEra = seirekiOffset(parts.at(0));
    const std::optional<int> pickedEra = seirekiOffset(nenGappiOut);
    // With no letter on either side both bases are 0 and the years compare as written.
    const int manryoBase = manryoEra.value_or(pickedEra.value_or(0));
    const int pickedBase = pickedEra.value_or(manryoEra.value_or(0));
    const auto number = [](const QString& t) { return int(std::trunc(TensuText::value(t))); };
    const QString manryoYear = manryoEra ? parts.at(0).mid(1) : parts.at(0);
    // An expiry without its day part passes every day of its month.
    const auto manryo = std::make_tuple(manryoBase + number(manryoYear), number(parts.at(1)),
                                        parts.size() > 2 ? number(parts.at(2)) : 31);
    // Tuples compare year, then month, then day: for an expiry of R6.3.31, a pick of R6.4.1 gives
    // (2024, 4, 1) > (2024, 3, 31), so false; the expiry day itself gives true.
    const auto picked = std::make_tuple(pickedBase + number(yearOut), number(manthOut), number(dayOut));
    return !(picked > manryo);
}

QString NewInputRules::label1(int j)
{
    return QStringLiteral("[診察-%1]").arg(j + 1);
}
