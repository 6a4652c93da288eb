/*
 * Supplies what a new chart's entry needs: the animal-kind captions of a prefecture, the checks on
 * the typed values, and the file name and the farmer and animal records made from them. The checks
 * return the first refusal found, with the message and, where one box is at fault, its index. The
 * file name and the animal record's chart name are both built through KarteFileName, so they agree
 * when given the same year, farmer, ear tag and calf flag.
 */
#include "core/chart/NewKarteEntry.h"

#include "core/chart/KarteFile.h"
#include "core/chart/KarteFileName.h"
#include "core/chart/KarteKotaiRecord.h"
#include "core/chart/KarteNoukaRecord.h"
#include "core/chart/KarteText.h"
#include "core/chart/MimibanVariant.h"
#include "core/common/Ken.h"
#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"
#include "core/common/TourokuCheck.h"

namespace {

// Pads the captions with "-" up to SyuruiCount, so a caller can index that many places whatever
// the prefecture; a list of 6 kinds gets dashes from index 6 on.
QStringList withDashes(std::initializer_list<const char16_t*> captions)
{
    QStringList out;
    for (const char16_t* c : captions)
        out.append(QString::fromUtf16(c));
    while (out.size() < NewKarteEntry::SyuruiCount)
        out.append(QStringLiteral("-"));
    return out;
}

} // namespace

QStringList NewKarteEntry::syuruiCaptions(Ken ken)
{
    switch (ken) {
    case Ken::Gunma:
        return withDashes({u"成乳牛", u"育成牛", u"乳用出子", u"乳用胎児", u"乳用子牛", u"肥育成牛", u"肥育子牛",
                           u"他肉成牛", u"他肉出子", u"他肉胎児", u"他肉子牛", u"種豚", u"一般馬", u"肉種牛"});
    case Ken::Tochigi:
    case Ken::Tottori:
        return withDashes({u"成乳牛", u"育成乳牛", u"乳用子牛", u"乳用胎児", u"肥育用成牛", u"肥育用子牛", u"他肉成牛",
                           u"他肉子牛", u"他肉胎児"});
    case Ken::Aichi:
    case Ken::Mie:
        return withDashes({u"成乳牛", u"育成乳牛", u"乳用子牛", u"乳用胎児", u"肥育成牛", u"肥育子牛", u"他肉成牛",
                           u"他肉子牛", u"種豚"});
    case Ken::Oita:
        return withDashes({u"乳用牛(成)", u"乳用牛(育)", u"乳用牛(仔)", u"乳用牛(胎)", u"他肉牛(成)", u"他肉牛(仔)",
                           u"他肉牛(胎)", u"種雄牛(乳)", u"種雄牛(肉)"});
    case Ken::Ibaraki:
        return withDashes({u"成", u"育", u"肥", u"肉", u"馬", u"豚"});
    case Ken::Kagoshima:
        return withDashes({u"成乳牛", u"育成乳牛", u"乳用子牛", u"乳胎出子", u"肥育成牛", u"肥育子牛", u"他肉成牛",
                           u"他肉子牛", u"他胎出子", u"肥育牛", u"母牛", u"子牛", u"出生子牛", u"一般馬", u"種豚",
                           u"種雄牛"});
    case Ken::Okinawa:
        return withDashes({u"成乳牛", u"肥育牛", u"他肉牛", u"肉用子牛", u"肉用成牛", u"育成乳牛", u"種豚"});
    case Ken::Sonota:
    case Ken::Miyazaki:
    case Ken::Saga:
        break;
    }
    // Reached by the prefectures that break out of the switch, which share this general list of
    // seven kinds.
    return withDashes({u"成", u"育", u"肥", u"特", u"馬", u"豚", u"他"});
}

// Counts the places to show, not the captions named: Gunma shows 16 while its list names 14. A
// change to a prefecture's captions has to be matched here by hand, as nothing ties the two
// switches together.
int NewKarteEntry::syuruiShown(Ken ken)
{
    switch (ken) {
    case Ken::Gunma:
    case Ken::Kagoshima:
        return 16;
    case Ken::Tochigi:
    case Ken::Tottori:
    case Ken::Aichi:
    case Ken::Mie:
    case Ken::Oita:
        return 9;
    case Ken::Ibaraki:
        return 6;
    case Ken::Sonota:
    case Ken::Okinawa:
    case Ken::Miyazaki:
    case Ken::Saga:
        return 7;
    }
    return 7;
}

// Concerns display; check() does not ask this but takes its ear-tag rule from MimibanVariant, so a
// change for one prefecture may concern both places.
bool NewKarteEntry::kotaiBangoShown(Ken ken)
{
    switch (ken) {
    case Ken::Tottori:
    case Ken::Miyazaki:
    case Ken::Mie:
    case Ken::Ibaraki:
    case Ken::Oita:
    case Ken::Tochigi:
    case Ken::Aichi:
    case Ken::Gunma:
    case Ken::Okinawa:
        return true;
    case Ken::Sonota:
    case Ken::Kagoshima:
    case Ken::Saga:
        return false;
    }
    return false;
}

// The ear tag becomes part of the chart's file name, so characters a file name cannot hold are
// refused. The check fills bad with what the message shows, and the 0 is the ear-tag box's index
// in check().
TourokuCheck NewKarteEntry::mimibanCheck(const QString& mimiban)
{
    QString bad;
    if (SharedUtil::FileNameCheckProc(mimiban, bad))
        return TourokuCheck::pass();
    return TourokuCheck::refuse(QStringLiteral("使用できない文字 %1 が入力されています。").arg(bad),
                                QStringLiteral("確認"), 0);
}

// Tests run from the farmer to the boxes and stop at the first failure, so the user sees one
// message at a time. The farmer refusal carries no box index, since no box here can correct it.
TourokuCheck NewKarteEntry::check(const Input& input, const QString& noukaCode, Ken ken)
{
    const QString kakunin = QStringLiteral("確認");
    if (noukaCode.isEmpty() || noukaCode == QStringLiteral("-"))
        return TourokuCheck::refuse(QStringLiteral("組合員（農家）が選択されていません。"), QStringLiteral("入力確認"));
    // The length rule holds where the prefecture's variant has no KotaiBango and the tag has no
    // "-". There "1234" passes and "12345" is refused, while "12-345" passes at this step.
    // Surrounding blanks are not counted.
    const int length = int(KarteText::trim(input.Mimiban).size());
    if (!MimibanVariant::of(ken).KotaiBango && !input.Mimiban.contains(QLatin1Char('-')) && length != 4 && length != 10)
        return TourokuCheck::refuse(QStringLiteral("耳標は4桁か10桁を入力してください。"), kakunin, 0);
    // The order of the boxes sets the index a refusal carries: 0 ear tag, 1 name, 2 individual
    // number. The captions further down must keep the same order, or a message would name the
    // wrong box.
    const QString boxes[] = {input.Mimiban, input.Meigou, input.KotaiBango};
    for (int i = 0; i < 3; ++i) {
        const QString quote = TourokuCheck::quoteIn(boxes[i]);
        if (!quote.isEmpty())
            return TourokuCheck::refuse(QStringLiteral(" %1 は使用できません。").arg(quote), kakunin, i);
    }
    const TourokuCheck mimiban = mimibanCheck(KarteText::trim(input.Mimiban));
    if (!mimiban.ok())
        return mimiban;
    const QString captions[] = {QStringLiteral("耳標"), QStringLiteral("名号"), QStringLiteral("個体番号")};
    for (int i = 0; i < 3; ++i) {
        const TourokuCheck moji = TourokuCheck::moji(captions[i], boxes[i], i);
        if (!moji.ok())
            return moji;
    }
    return TourokuCheck::pass();
}

// Reads the existing chart from disk to see whether it is sound; if it is not, the reason it
// cannot be written follows on a second line.
QString NewKarteEntry::existsText(const QString& localPath)
{
    const KarteFile chart = KarteFile::read(localPath);
    return chart.ok() ? existsText() : existsText() + QLatin1Char('\n') + chart.writeRefusal();
}

QString NewKarteEntry::fileName(const QString& nendo, const QString& noukaCode, const QString& mimiban, bool kousi)
{
    return KarteFileName(nendo, noukaCode, mimiban, kousi).text();
}

KarteNoukaRecord NewKarteEntry::noukaRecord(const NoukaInfo& nouka)
{
    return KarteNoukaRecord::of(nouka);
}

KarteKotaiRecord NewKarteEntry::kotaiRecord(const Input& input, const QString& nendo, const QString& noukaCode)
{
    KarteKotaiRecord r;
    r.Syurui = input.Syurui;
    r.BirthDay = input.BirthDay;
    r.Seibetu = input.Seibetu;
    // Two boxes share one field of the record: the name and the individual number are trimmed
    // first, then joined by joinMeigou.
    r.Meigou = KarteKotaiRecord::joinMeigou(KarteText::trim(input.Meigou), KarteText::trim(input.KotaiBango));
    r.Kyosai = input.Kyosai;
    r.Mimiban = input.Mimiban;
    r.Keiro = input.Keiro;
    r.Tokutyo = input.Tokutyo;
    // Built from the same four parts as fileName(), so the name kept inside the chart matches its
    // file; changing one without the other would part them.
    r.KarteName = KarteFileName(nendo, noukaCode, input.Mimiban, input.Kousi).baseName();
    return r;
}
