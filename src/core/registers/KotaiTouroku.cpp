/*
 * Turns the animal page's input into a grid row and the two header lines of a chart, and guards
 * what may be written or deleted. check judges the input, key and gridRow shape it,
 * otherChartRefusal catches an ear tag that belongs to another chart, and KarteHeaderSaveProc
 * writes the row into the chart. sakujyoTarget, copyNote and countedFile choose a chart file and
 * tell copies from originals. The methods keep no state between calls: the folder, the listed file
 * names and the animal lines read earlier come in as arguments.
 */
#include "core/registers/KotaiTouroku.h"

#include "core/chart/KarteFile.h"
#include "core/chart/KarteFileName.h"
#include "core/chart/KarteHeader.h"
#include "core/chart/KarteKotaiCheck.h"
#include "core/chart/KarteKotaiHantei.h"
#include "core/chart/KarteKotaiRecord.h"
#include "core/chart/KarteNoukaRecord.h"
#include "core/chart/KarteScan.h"
#include "core/chart/KarteText.h"
#include "core/chart/MimibanVariant.h"
#include "core/common/DataPath.h"
#include "core/registers/MasterBox.h"
#include "core/common/SharedUtil.h"
#include "core/registers/KotaiSyusei.h"
#include "core/registers/KotaiTable.h"
#include "core/registers/KotaiYomikomi.h"

TourokuCheck KotaiTouroku::check(const QStringList& boxes, const Input& in, Ken ken,
                                 const NoukaInfo& nouka, const QString& nameHyoji)
{
    const QString mimi = in.Mimi.trimmed();
    const MimibanVariant mimiban = MimibanVariant::of(ken);
    // Where the prefecture's variant has KotaiBango set, these two ear-tag tests are skipped, so
    // an empty tag or one of another length is not refused here.
    if (!mimiban.KotaiBango) {
        if (in.Mimi.isEmpty())
            return TourokuCheck::refuse(QStringLiteral("耳標番号は必ず必要です。"), TourokuCheck::Kakunin,
                                        boxIndex(MasterBox::Mimi));
        // The length is measured without surrounding blanks: "1234" passes and "12345" is refused,
        // while "12-345" passes because a hyphen waives the length.
        if (!in.Mimi.contains(QLatin1Char('-')) && mimi.size() != 4 && mimi.size() != 10)
            return TourokuCheck::refuse(QStringLiteral("耳標番号は4桁又は10桁を入力してください。"),
                                        TourokuCheck::Kakunin, boxIndex(MasterBox::Mimi));
    }
    // The position in boxes is handed on as the number of the refused box, so the caller must not
    // reorder or filter the list.
    for (int i = 0; i < boxes.size(); ++i) {
        const QString quote = TourokuCheck::quoteIn(boxes.at(i));
        if (!quote.isEmpty())
            return TourokuCheck::refuse(QStringLiteral(" %1 は使用できません。").arg(quote), TourokuCheck::Kakunin, i);
    }
    if (const TourokuCheck meigou = meigouCheck(in); !meigou.ok())
        return meigou;
    QString bad;
    if (!SharedUtil::FileNameCheckProc(in.Mimi, bad))
        return TourokuCheck::refuse(QStringLiteral("使用できない文字 %1 が入力されています。").arg(bad),
                                    TourokuCheck::Kakunin, boxIndex(MasterBox::Mimi));
    if (in.Syurui.isEmpty())
        return TourokuCheck::refuse(QStringLiteral("畜種を選択してください。"), TourokuCheck::Kakunin);
    if (nameHyoji.isEmpty() || nameHyoji == QStringLiteral("-") || !nouka.chosen() || nouka.NoukaCode.trimmed().isEmpty())
        return TourokuCheck::refuse(QStringLiteral("地域・氏名が入力されていません。"), QStringLiteral("入力確認"));
    const TourokuCheck code = noukaCodeCheck(nouka);
    if (!code.ok())
        return code;
    const QList<std::tuple<QString, QString, MasterBox>> stored{
        {QStringLiteral("名号"), in.Meigou, MasterBox::Meigou}, {mimiban.name(), in.Mimi, MasterBox::Mimi},
        {QStringLiteral("個体番号"), in.KotaiNo, MasterBox::KotaiNo}, {QStringLiteral("毛色"), in.Keiro, MasterBox::Keiro},
        {QStringLiteral("特徴"), in.Tokutyo, MasterBox::Tokutyo}};
    for (const auto& [caption, text, box] : stored) {
        const TourokuCheck moji = TourokuCheck::moji(caption, text, boxIndex(box));
        if (!moji.ok())
            return moji;
    }
    return TourokuCheck::pass();
}

TourokuCheck KotaiTouroku::meigouCheck(const Input& in)
{
    for (const auto& [text, box] : {std::pair{in.Meigou, MasterBox::Meigou}, {in.KotaiNo, MasterBox::KotaiNo}})
        if (text.contains(QLatin1Char(':')))
            return TourokuCheck::refuse(QStringLiteral("名号と個体番号に : は使用できません。"), TourokuCheck::Kakunin,
                                        boxIndex(box));
    return TourokuCheck::pass();
}

// The farmer code comes from the register, which an older version may have written with any
// character: it is checked where it becomes part of a chart's name.
TourokuCheck KotaiTouroku::noukaCodeCheck(const NoukaInfo& nouka)
{
    QString bad;
    if (SharedUtil::FileNameCheckProc(KarteText::trim(nouka.NoukaCode), bad))
        return TourokuCheck::pass();
    return TourokuCheck::refuse(QStringLiteral("農家番号に使用できない文字 %1 があります。").arg(bad), TourokuCheck::Kakunin);
}

QString KotaiTouroku::key(const QString& nendo, const QString& code, const QString& mimi, bool calf)
{
    return KarteFileName(nendo, code, mimi, calf).baseName();
}

QString KotaiTouroku::keyEda(const QString& key)
{
    // Without an underscore section returns the whole text, so a bare "1" would look like a calf
    // part; the test below turns it into "0".
    const QString last = key.section(QLatin1Char('_'), -1);
    return key.contains(QLatin1Char('_')) && last == QStringLiteral("1") ? last : QStringLiteral("0");
}

QStringList KotaiTouroku::gridRow(const Input& in, const QString& key)
{
    // With name 花子 and number 12 the column reads "花子:12", without a number just "花子";
    // KotaiTable::NameKotaiBunkatuProc later cuts out the part before the colon.
    const QString meigou = in.KotaiNo.trimmed().isEmpty() ? in.Meigou.trimmed()
                                                          : in.Meigou.trimmed() + QLatin1Char(':') + in.KotaiNo.trimmed();
    // These ten entries carry no file, so KotaiTable::setRow leaves the row's own file untouched.
    return {in.Syurui.trimmed(), in.Mimi.trimmed(), in.BirthDay.trimmed(), in.Seibetu.trimmed(), meigou,
            in.Hoken.trimmed(), in.Keiro.trimmed(), in.Tokutyo.trimmed(), key.trimmed(), in.Sekinin.trimmed()};
}

QString KotaiTouroku::sakujyoTarget(const QStringList& toridasi, const QString& k0, const QString& k1,
                                   const QString& nbCheck, const QString& mimi)
{
    // If the calf was clicked last, both turns of the loop look for k1 and the own chart is not
    // tried by key.
    const QString first = nbCheck == k1 ? k1 : k0;
    for (const QString& key : {first, k1})
        if (const QString listed = KarteFileName::listedOf(toridasi, key); !listed.isEmpty())
            return listed;
    // The third part of a file name is its ear tag: "H30_12_123456789_0.sxd" gives "123456789",
    // which matches the typed "0123456789". The first such chart in the list is taken, own or
    // calf.
    for (const QString& item : toridasi)
        if (QLatin1Char('0') + item.section(QLatin1Char('_'), 2, 2) == mimi.trimmed())
            return item;
    return QString();
}

KarteNoukaRecord KotaiTouroku::noukaRecord(const NoukaInfo& n)
{
    KarteNoukaRecord record = KarteNoukaRecord::of(n);
    record.FieldCount = KarteNoukaRecord::RegisterFields;
    return record;
}

KarteKotaiRecord KotaiTouroku::kotaiRecord(const QStringList& row)
{
    using C = KotaiTable::Col;
    auto col = [&row](int c) { return row.value(c - 1); };
    KarteKotaiRecord record;
    record.Syurui = col(C::Syurui);
    record.BirthDay = col(C::Birth);
    record.Seibetu = col(C::Seibetu);
    record.Meigou = col(C::Meigou);
    record.Kyosai = col(C::Hoken);
    record.Mimiban = col(C::Mimi);
    record.Keiro = col(C::Keiro);
    record.Tokutyo = col(C::Tokutyo);
    record.KarteName = col(C::KarteKey);
    record.SekininDay = col(C::Sekinin);
    record.FieldCount = KarteKotaiRecord::RegisterFields;
    return record;
}

QString KotaiTouroku::otherChartRefusal(const QString& folder, const QString& rowKey, const QString& typedKey,
                                        const QString& mimi)
{
    const QString other = KarteFileName::fileOf(folder, typedKey);
    // Keys that differ only in letter case name the row's own chart, so an ear tag retyped in
    // another case is let through.
    if (typedKey.compare(rowKey, Qt::CaseInsensitive) == 0 || !KarteFile::exists(folder, other))
        return QString();
    return QStringLiteral("耳標番号「%1」のカルテ %2 がすでにあります。この行のカルテ %3 をこの耳標番号で登録すると、"
                          "同じ個体のカルテが二つになるため登録しません。この行がそのカルテの写しなら「削除」で消し、"
                          "別の個体のカルテなら、その個体の耳標番号を入れて「登録実行」してください。")
        .arg(mimi.trimmed(), other, KarteFileName::fileOf(folder, rowKey));
}

QString KotaiTouroku::copyNote(const QString& folder, const QHash<QString, QString>& kotaiLines,
                               const QString& fileName)
{
    const QString localFolder = DataPath::resolve(folder);
    const KarteKotaiCheck listing = KarteKotaiCheck::folder(localFolder);
    const KarteKotaiHantei own = KarteKotaiHantei::of(kotaiLines.value(fileName), fileName, listing);
    // For a copy this one sentence is the whole note, and the other listed charts are not
    // examined.
    if (own.outcome == KarteKotaiHantei::Outcome::Copy)
        return QStringLiteral("%1 は %2 の写しです（病歴がすべて %2 にあります）。\n").arg(fileName, own.original);
    // The listed charts tied to this one that count it before them: its copies, and those holding
    // its episodes with examinations written since, each named.
    QStringList copies;
    QString said;
    // -1 means not yet counted; this chart is read for its episode count only when some other
    // chart continues it, and then just once.
    int episodes = -1;
    for (auto it = kotaiLines.cbegin(); it != kotaiLines.cend(); ++it) {
        if (it.key() == fileName)
            continue;
        const KarteKotaiHantei other = KarteKotaiHantei::of(it.value(), it.key(), listing);
        if (other.outcome == KarteKotaiHantei::Outcome::Copy && other.original == fileName) {
            // A full copy is named once and must not also appear among the charts with added
            // examinations.
            copies.append(it.key());
            continue;
        }
        // Counts the other chart's episodes of which this chart holds only a part: with five
        // episodes here and two of them continued there, the text says 2 of 5.
        const qsizetype written = std::count_if(other.byoreki.cbegin(), other.byoreki.cend(), [&](const KarteUtusi::Byoreki& b) {
            return b.kazu == KarteUtusi::Byoreki::Kazu::Part && b.in == fileName;
        });
        if (written == 0)
            continue;
        if (episodes < 0)
            episodes = listing.read(fileName).takenBlockCount();
        said += QStringLiteral("%1 の病歴 %2 件のうち %3 件は、同じ個体のカルテ %4 の方に診察が書き足されています。一覧は %1 にある診察を"
                               "%1 の分として、書き足された診察を %4 の分として数えています。\n")
                    .arg(fileName)
                    .arg(episodes)
                    .arg(written)
                    .arg(it.key());
    }
    // A QHash has no fixed order, so the names are sorted to give the same sentence each time.
    std::sort(copies.begin(), copies.end());
    if (!copies.isEmpty())
        said = QStringLiteral("%1 には写し %2 があります。写しを消すなら、写しの行を選んでください。\n")
                   .arg(fileName, copies.join(QStringLiteral("、")))
               + said;
    if (!said.isEmpty())
        return said;
    if (!own.twins.isEmpty())
        return QStringLiteral("%1 と %2 は、名前が大文字と小文字の違いだけの二つのカルテです。病歴が違うため、"
                              "どちらも写しではありません。%3\n")
            .arg(fileName, own.twins.join(QStringLiteral("、")), own.named.isEmpty() ? own.sharedText() : QString());
    if (!own.named.isEmpty())
        return own.noCopyText() + QLatin1Char('\n');
    return QString();
}

QString KotaiTouroku::countedFile(const QString& folder, const QHash<QString, QString>& kotaiLines,
                                  const QStringList& listed, const QString& key)
{
    const QString file = KarteFileName::fileOf(folder, key, listed);
    const KarteKotaiCheck listing = KarteKotaiCheck::folder(DataPath::resolve(folder));
    // A key held by a single file needs no verdict, so its animal line is not looked up.
    if (listing.twins(file).isEmpty())
        return file;
    const KarteKotaiHantei own = KarteKotaiHantei::of(kotaiLines.value(file), file, listing);
    // A copy gives way to its original only if the original has this key too; a copy of a chart
    // with another key keeps its own file.
    const bool twinCopy = own.outcome == KarteKotaiHantei::Outcome::Copy && KarteFileName::names(key, own.original);
    return twinCopy ? own.original : file;
}

// A chart that exists, in any letter case, is read and only its header lines are replaced; a
// chart that cannot be read soundly is reported and left as it is. A listed chart (shown) whose
// header lines do not read is written anew from the registers while its episodes read soundly.
// Over a listed chart, every field of the animal line as read that the page does not write is
// written back (KotaiSyusei::record).
bool KotaiTouroku::KarteHeaderSaveProc(const QString& folder, const QString& key, const NoukaInfo& nouka,
                                       const QStringList& row, QString* errorText, const QString* shown,
                                       QString* keptName, const QString& rowFile)
{
    // With two files of one key, looking up the key could pick the other file, so the row's own
    // file goes first.
    const QString fileName = rowFile.isEmpty() ? KarteFileName::fileOf(folder, key) : rowFile;
    const bool exists = KarteFile::exists(folder, fileName);
    // Only a caller that has not read the chart before may create it; with shown given, a missing
    // file means it was removed and is refused below.
    if (!exists && !shown)
        return KarteFile::create(folder, fileName, noukaRecord(nouka), kotaiRecord(row), errorText)
            == KarteFile::CreateResult::Created;
    const KarteFile karte = KarteFile::read(DataPath::resolve(folder + QLatin1Char('/') + fileName));
    // The comparison keeps changes made elsewhere from being overwritten. A chart marked
    // unreadable is not compared but goes on to saveHeader, whose result decides.
    if (shown && (!exists || (!karte.unreadable && kotaiLineNow(karte, folder, fileName) != *shown))) {
        if (errorText)
            *errorText = FileStamp::changedText(fileName, !exists)
                         + QStringLiteral("\n組合員を選び直して、個体を読み込み直してください。");
        return false;
    }
    const KarteKotaiRecord kotai = shown ? KotaiSyusei(fileName, *shown).record(row) : kotaiRecord(row);
    return karte.saveHeader(noukaRecord(nouka), kotai, errorText, shown != nullptr, keptName);
}

QString KotaiTouroku::kotaiLineNow(const KarteFile& karte, const QString& folder, const QString& fileName)
{
    // The animal line is at index 1, after the farmer line at index 0, so at least two lines are
    // needed.
    if (karte.ok() && karte.lineCount() >= 2)
        return karte.lines.at(1).text;
    return kotaiLineOf(folder, fileName);
}

QString KotaiTouroku::kotaiLineOf(const QString& folder, const QString& fileName)
{
    // header.ok() is not asked, so an animal line that was read is returned even if the header as
    // a whole did not pass.
    const KarteHeader header = KarteHeader::read(DataPath::resolve(folder + QLatin1Char('/') + fileName));
    return header.kotaiLine;
}
