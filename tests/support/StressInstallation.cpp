/*
 * Rewrites a copy of the sample installation with harder content and collects the values that its
 * papers are checked for. apply() takes the content of a level, changes the register files under
 * set and then each chart of the first farmer in H7: the farmer line, the animal line and, in one
 * chart, the first episode with its totals computed anew. values() goes the other way and reads
 * texts and numbers back from the files, so it reports what they hold at that moment. Chart and
 * job names are built from the same content and fit the files once apply() has run at that level.
 * A failed read or write ends the program through check().
 */
#include "StressInstallation.h"

#include "RandomInstallation.h"

#include "core/chart/KarteEpisode.h"
#include "core/chart/KarteFile.h"
#include "core/chart/KarteFileName.h"
#include "core/chart/KarteNoukaCheck.h"
#include "core/chart/TensuKeisanProc.h"
#include "core/common/Ken.h"
#include "core/common/KingakuFormatProc.h"
#include "core/common/StartupConfig.h"
#include "core/common/TextFile.h"
#include "core/treatment/MiyazakiDataGrid.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <functional>

namespace {

// The sample's first farmer and animal as the sample names them.
const QString SampleTiku = QStringLiteral("東谷");
// manryoLine() finds the farmer's line by SampleTiku and this name together, so both have to be
// spelled as in the sample's files, the space in the name included.
const QString SampleName = QStringLiteral("山本 一郎");
// Finds the first farmer's line in the register, and his charts by the start of their file names.
// The stress and longer contents keep this code as his own, so at those levels only the ear tag
// changes in a chart's file name.
const QString NoukaCode = QStringLiteral("00010001");
// The tag by which rewriteChart() knows the first animal's charts, its calf's among them. The
// farmer's charts under another tag keep their animal line and their episodes.
const QString SampleMimiban = QStringLiteral("1234");

// The farmer, the animal and the texts of the first episode at a level past the sample.
struct Register
{
    // What the fixed levels differ in for the registers and the animal line. The farmer's codes
    // and the animal's numbers are not here, because content() gives both fixed levels the same
    // ones.
    QString tiku, name, jyusyo, branch, meigou, keiro, tokutyo;
};
struct EpisodeTexts
{
    // records() spreads these over three lines: byoName and byoName3 go into the first, byoName2
    // into the second, report and cause into the third.
    QString byoName, byoName2, byoName3, report, cause;
};

// The stress installation: the longest values a real farm has.
const Register StressRegister = {
    QStringLiteral("東谷上新田"), QStringLiteral("農事組合法人 上新田牧場"),
    QStringLiteral("鳥取県中央郡東谷町大字上新田字西ノ谷1234番地5"), QStringLiteral("東谷高原出張所"),
    QStringLiteral("ファームサイドミルキーローズ"), QStringLiteral("黒白斑（白勝ち）"),
    QStringLiteral("額に流星、右前肢・左後肢白、尾房白")};
// LongerTexts appends to this report and this cause while the constants are being initialized,
// which within one source file happens in the order of definition. Moved below LongerTexts, these
// strings might not yet be constructed when they are read.
const EpisodeTexts StressTexts = {
    QStringLiteral("産褥性低カルシウム血症"), QStringLiteral("第四胃左方変位"), QStringLiteral("急性壊疽性乳房炎"),
    QStringLiteral("11月10日夕方に第5産を分娩。翌日の夕方から食欲がなく、夜になって起立不能となった。"
                   "前産の分娩後にも起立不能となり治療を受けた。乾乳期は放牧地で過ごし、分娩前の2週間は"
                   "牛舎で濃厚飼料を多めに給与していた。"),
    QStringLiteral("乾乳期の過肥と分娩前後の飼料中カルシウム・リンの不均衡による血中カルシウムの低下、"
                   "及び分娩後の採食量の低下")};

// The longer installation: every text about twice what its box holds, every number at the most
// digits its field reaches; disease 1 takes three lines of the largest disease box (宮崎県: two
// lines of 19 characters).
const Register LongerRegister = {
    QStringLiteral("東谷上新田高原第二開拓"), QStringLiteral("農事組合法人 東谷上新田高原第二酪農生産牧場"),
    QStringLiteral("鳥取県中央郡東谷町大字上新田字西ノ谷1234番地5 上新田高原第二牧場事務所内 東谷上新田酪農生産組合 組合長方"),
    QStringLiteral("東谷高原上新田第二開拓出張所"),
    QStringLiteral("ファームサイドミルキーローズプリンセスエリザベス"),
    QStringLiteral("黒白斑（白勝ち・四肢下部白・尾房白）"),
    QStringLiteral("額に流星、右前肢・左後肢白、尾房白、左けん部に大きな白斑、右角の先端欠損")};
const EpisodeTexts LongerTexts = {
    QStringLiteral("産褥性低カルシウム血症（分娩後起立不能症候群）に続発した第一胃食滞及び脱水症（輸液・反芻促進剤投与後）"),
    QStringLiteral("第四胃左方変位（右けん部切開大網固定術）"),
    QStringLiteral("急性壊疽性乳房炎（大腸菌性・右後分房泌乳停止）"),
    StressTexts.report + QStringLiteral("前産では分娩後2日目に起立不能となり、カルシウム剤の静注で回復した。"
                                        "今回は分娩が夜間で発見が遅れ、起立不能のまま約6時間経過していた。"
                                        "同居牛に同様の症状はなく、飼料の変更もない。"),
    StressTexts.cause + QStringLiteral("、並びに夜間分娩による発見の遅れと長時間の横臥による筋肉の損傷、"
                                       "第四胃変位及び乳房炎の続発による回復の遅延")};

// Longer has its own register, and every other level that asks gets the stress one. Random does
// not come this far, because content() returns its values before the choice is made. The reference
// is to a constant that lives as long as the program.
const Register& registerOf(StressInstallation::Level level)
{
    return level == StressInstallation::Level::Longer ? LongerRegister : StressRegister;
}

// Chooses by the same rule as registerOf(), so that farmer, animal and illness come from one set.
// A further fixed level needs its branch in both functions.
const EpisodeTexts& textsOf(StressInstallation::Level level)
{
    return level == StressInstallation::Level::Longer ? LongerTexts : StressTexts;
}

// content() gives these digits to the animal twice, as its ear tag and as its individual number.
// The tag also becomes part of the chart's file name.
const QString Mimiban = QStringLiteral("1384620957");
// Goes into the name record and from there into printJob(). The first visit in firstVisits()
// carries the same date as a text of its own, so the two have to be changed together.
const QString SyosinDate = QStringLiteral("7.11.11");

using Line = StressContent::Line;
using Visit = StressContent::Visit;

// kubun is put before the fixed ":10～20" of the third column: "日中" gives "日中:10～20". Quantity,
// price and utiwake stay empty, and with no drug code the line passes through longerLine() with
// its numbers unchanged.
Line ousin(const QString& kubun, const QString& b, const QString& a, const QString& code)
{
    return {QStringLiteral("往診"), QStringLiteral("18.5km"), kubun + QStringLiteral(":10～20"), {}, {}, b, a, {}, code, {}};
}
// The points are the same at each visit that has this line. The utiwake repeats them as its first
// pair and leaves the second pair at zero, the form that sinryo() and drug() build from their
// arguments.
Line saisin()
{
    return {QStringLiteral("診察"), QStringLiteral("再診料"), {}, {}, {}, QStringLiteral("60"), QStringLiteral("72"),
            QStringLiteral("60･72･0･0"), QStringLiteral("0002"), {}};
}
Line daytime()
{
    return ousin(QStringLiteral("日中"), QStringLiteral("320"), QStringLiteral("385"), QStringLiteral("0103"));
}
// For a treatment with one pair of points: "120" and "144" give the utiwake "120･144･0･0". Lines
// with two pairs are written out in full in the visits, where the pairs add up to the two points
// columns: "90･108･45･54" belongs to 135 (90 + 45) and 162 (108 + 54).
Line sinryo(const QString& bunrui, const QString& naiyo, const QString& b, const QString& a, const QString& code)
{
    return {bunrui, naiyo, {}, {}, {}, b, a, b + QStringLiteral("･") + a + QStringLiteral("･0･0"), code, {}};
}
// codes holds the fee code and the drug code with a slash between them: "0502/1202" becomes
// sinryoCode "0502" and yakuhinCode "1202". Without the slash the drug code would be empty, and
// longerLine() would no longer raise the quantity and the price of the line.
Line drug(const QString& bunrui, const QString& naiyo, const QString& kikaku, const QString& suryo,
          const QString& yakka, const QString& b, const QString& a, const QString& codes)
{
    return {bunrui, naiyo, kikaku, suryo, yakka, b, a, b + QStringLiteral("･") + a + QStringLiteral("･0･0"),
            codes.section(QLatin1Char('/'), 0, 0), codes.section(QLatin1Char('/'), 1, 1)};
}

// Also the key of a row in longerContents(), which is found by the whole text. With one constant
// for both, the name in the visits and the key cannot drift apart.
const QString CaMg = QStringLiteral("ボログルコン酸カルシウム・マグネシウム配合注射液");   // 48 bytes, a registered name
const QString Ringer = QStringLiteral("リンゲル液");
const QString Bag = QStringLiteral("500mL1袋");

// The price follows from the number of bags at 265 each: "6" gives "1590" and "10" gives "2650".
// bags has to be a whole number, because toInt() turns a text such as "1.5" into 0, and the price
// with it.
Line ringer(const QString& bags)
{
    return drug(QStringLiteral("点滴注射"), Ringer, Bag, bags, QString::number(265 * bags.toInt()), QStringLiteral("50"),
                QStringLiteral("60"), QStringLiteral("0502/1202"));
}

// The first five days, from the collapse after calving to the operation. These visits have to come
// first in visits(): the one of 7.11.11 must stand in slot 0, whose course longerCourse() treats
// by a rule of its own.
QList<Visit> firstVisits()
{
    // Each visit is filled by position: date, T.P.R., start, end, course, treatment lines,
    // findings. Three of these five visits have seven treatment lines. setVisit() takes only as
    // many as the chart has rows, so a line past the last row would be lost without a message.
    return {
        {QStringLiteral("7.11.11"), QStringLiteral("T=36.8 P=96 R=28"), QStringLiteral("22:45"), QStringLiteral("23:55"),
         QStringLiteral("分娩翌日の夜から起立不能。体温低下、四肢の冷感、瞳孔散大、第一胃運動の減弱を認め乳熱と診断。"
                        "ボログルコン酸カルシウム・マグネシウム配合注射液を緩徐に静注し、約30分後に自力で起立した。"
                        "畜主に乾乳期の飼養管理と分娩前後の観察について説明した。"),
         {ousin(QStringLiteral("深夜で悪天"), QStringLiteral("735"), QStringLiteral("880"), QStringLiteral("0131")),
          sinryo(QStringLiteral("診察"), QStringLiteral("初診料"), QStringLiteral("120"), QStringLiteral("144"), QStringLiteral("0001")),
          {QStringLiteral("静脈内注射"), CaMg, {}, QStringLiteral("2"), QStringLiteral("1960"), QStringLiteral("35"),
           QStringLiteral("42"), QStringLiteral("15･18･20･24"), QStringLiteral("0502"), QStringLiteral("1201")},
          ringer(QStringLiteral("6")),
          drug(QStringLiteral("皮下注射"), QStringLiteral("ビタミンAD3E注射液"), QStringLiteral("100mL1V"), QStringLiteral("0.5"),
               QStringLiteral("1190"), QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("0503/1101")),
          drug(QStringLiteral("経口"), QStringLiteral("カルシウム経口液"), QStringLiteral("300mL1本"), QStringLiteral("2"),
               QStringLiteral("3300"), QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("0201/2002")),
          {QStringLiteral("検査"), QStringLiteral("血液生化学検査"), QStringLiteral("増点 B=45A=54"), {}, {}, QStringLiteral("135"),
           QStringLiteral("162"), QStringLiteral("90･108･45･54"), QStringLiteral("0401"), {}}},
         {}},
        {QStringLiteral("7.11.12"), QStringLiteral("T=37.9 P=88 R=30"), QStringLiteral("10:45"), QStringLiteral("11:50"),
         QStringLiteral("朝には自力で起立し少量採食。血中カルシウムはなお低値のため補液を継続。乳量は前日の半分程度、"
                        "第一胃運動はやや回復。ケトン尿弱陽性のためプロピレングリコールを投与。夕方に起立状況を確認するよう"
                        "畜主に依頼した。"),
         {daytime(), saisin(),
          drug(QStringLiteral("静脈内注射"), CaMg, {}, QStringLiteral("1"), QStringLiteral("980"), QStringLiteral("15"),
               QStringLiteral("18"), QStringLiteral("0502/1201")),
          drug(QStringLiteral("点滴注射"), QStringLiteral("アミノ酸加総合ビタミン注射液"), Bag, QStringLiteral("2"),
               QStringLiteral("2300"), QStringLiteral("50"), QStringLiteral("60"), QStringLiteral("0502/1202")),
          drug(QStringLiteral("筋肉内注射"), QStringLiteral("エンロフロキサシン注射液"), QStringLiteral("100mL1V"), QStringLiteral("2"),
               QStringLiteral("12840"), QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("0501/1002")),
          drug(QStringLiteral("経口"), QStringLiteral("プロピレングリコール"), QStringLiteral("1000g(処方単位:500g)"),
               QStringLiteral("4"), QStringLiteral("1960"), QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("0201/2001")),
          drug(QStringLiteral("調剤要"), QStringLiteral("ビタミンB複合散"), QStringLiteral("500g(処方単位:100g)"), QStringLiteral("5"),
               QStringLiteral("3200"), QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("0202/2002"))},
         {}},
        {QStringLiteral("7.11.13"), QStringLiteral("T=38.4 P=84 R=26"), QStringLiteral("10:30"), QStringLiteral("11:15"),
         QStringLiteral("食欲やや回復するも乾草の採食が少ない。第一胃運動弱く、便は軟便で量が少ない。ケトン尿陽性。"
                        "ブドウ糖とビタミン剤を投与し、経過観察とした。"),
         {daytime(), saisin(),
          drug(QStringLiteral("静脈内注射"), QStringLiteral("ブドウ糖注射液50%"), Bag, QStringLiteral("2"), QStringLiteral("840"),
               QStringLiteral("15"), QStringLiteral("18"), QStringLiteral("0502/1202")),
          drug(QStringLiteral("筋肉内注射"), QStringLiteral("ビタミンAD3E注射液"), QStringLiteral("100mL1V"), QStringLiteral("0.3"),
               QStringLiteral("714"), QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("0501/1101")),
          drug(QStringLiteral("経口"), QStringLiteral("ビフィズス菌製剤"), QStringLiteral("500g(処方単位:50g)"), QStringLiteral("3"),
               QStringLiteral("840"), QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("0201/2001"))},
         {}},
        {QStringLiteral("7.11.14"), QStringLiteral("T=39.1 P=92 R=32"), QStringLiteral("14:20"), QStringLiteral("15:35"),
         QStringLiteral("食欲再び廃絶。左側腹部の打診・聴診でピン音を聴取し、直腸検査で第四胃を触知せず。超音波検査で"
                        "第四胃左方変位と診断した。脱水軽度のため補液を行い、翌朝に整復手術の予定とした。畜主に絶食を指示した。"),
         {ousin(QStringLiteral("夜間"), QStringLiteral("480"), QStringLiteral("575"), QStringLiteral("0112")), saisin(),
          sinryo(QStringLiteral("検査"), QStringLiteral("超音波検査"), QStringLiteral("120"), QStringLiteral("144"), QStringLiteral("0401")),
          sinryo(QStringLiteral("検査"), QStringLiteral("直腸検査"), QStringLiteral("30"), QStringLiteral("36"), QStringLiteral("0401")),
          ringer(QStringLiteral("8")),
          drug(QStringLiteral("静脈内注射"), QStringLiteral("ボログルコン酸カルシウム注射液"), Bag, QStringLiteral("1"),
               QStringLiteral("980"), QStringLiteral("15"), QStringLiteral("18"), QStringLiteral("0502/1201"))},
         {}},
        {QStringLiteral("7.11.15"), QStringLiteral("T=38.9 P=104 R=36"), QStringLiteral("9:10"), QStringLiteral("12:45"),
         QStringLiteral("右けん部切開により第四胃を整復し大網固定術を実施。術中の出血は少量で、腹腔内に癒着なし。術後に"
                        "抗生物質と消炎鎮痛剤を投与した。畜主に術後の給餌量と創部の管理、起立時の転倒防止について指示した。"),
         {daytime(),
          {QStringLiteral("手術"), QStringLiteral("第四胃変位整復術"), QStringLiteral("増点 B=300A=360"), {}, {}, QStringLiteral("1500"),
           QStringLiteral("1800"), QStringLiteral("1200･1440･300･360"), QStringLiteral("0701"), {}},
          ringer(QStringLiteral("10")),
          drug(QStringLiteral("筋肉内注射"), QStringLiteral("アンピシリンNa注射用"), QStringLiteral("1g1V"), QStringLiteral("10"),
               QStringLiteral("3120"), QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("0501/1001")),
          drug(QStringLiteral("静脈内注射"), QStringLiteral("フルニキシンメグルミン注射液"), QStringLiteral("50mL1V"), QStringLiteral("1"),
               QStringLiteral("3980"), QStringLiteral("15"), QStringLiteral("18"), QStringLiteral("0502/1301")),
          {QStringLiteral("点数外入力"), QStringLiteral("第四胃変位整復術後の創部洗浄・消毒及び包帯交換等"), {}, {}, {}, {}, {}, {}, {}, {}},
          sinryo(QStringLiteral("指導"), QStringLiteral("飼養管理指導"), QStringLiteral("50"), QStringLiteral("60"), QStringLiteral("0801"))},
         {}},
    };
}

// The same line as in the visit of the operation, given again on the two visits after it.
// addValue() therefore keeps its drug name as one value that carries the names of all three
// visits.
Line ampicillin()
{
    return drug(QStringLiteral("筋肉内注射"), QStringLiteral("アンピシリンNa注射用"), QStringLiteral("1g1V"), QStringLiteral("10"),
                QStringLiteral("3120"), QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("0501/1001"));
}
Line flunixin()
{
    return drug(QStringLiteral("静脈内注射"), QStringLiteral("フルニキシンメグルミン注射液"), QStringLiteral("50mL1V"), QStringLiteral("1"),
                QStringLiteral("3980"), QStringLiteral("15"), QStringLiteral("18"), QStringLiteral("0502/1301"));
}
// One unit into the vein, where the visit of 7.11.12 gives two into the muscle. The price per unit
// is the same (6420 and 12840) and so is the drug code; the fee code and the points go with the
// route, 0502 here and 0501 there.
Line enrofloxacin()
{
    return drug(QStringLiteral("静脈内注射"), QStringLiteral("エンロフロキサシン注射液"), QStringLiteral("100mL1V"), QStringLiteral("1"),
                QStringLiteral("6420"), QStringLiteral("15"), QStringLiteral("18"), QStringLiteral("0502/1002"));
}
// The price is 380 for each piece: "4" gives "1520" and "2" gives "760". As in ringer(), count has
// to be a whole number.
Line udderInfusion(const QString& count)
{
    return drug(QStringLiteral("注入"), QStringLiteral("アンピシリン・クロキサシリン乳房注入剤"), QStringLiteral("5g1本"), count,
                QString::number(380 * count.toInt()), QStringLiteral("20"), QStringLiteral("24"), QStringLiteral("0201/4001"));
}
Line rectal()
{
    return sinryo(QStringLiteral("検査"), QStringLiteral("直腸検査"), QStringLiteral("30"), QStringLiteral("36"), QStringLiteral("0401"));
}

// From the day after the operation to the removal of the stitches, with the udder inflammation in
// between. The positions follow on from firstVisits(), so 7.11.16 is the sixth visit. The last
// date here, 7.11.30, is also the closing date of disease 2 in records().
QList<Visit> middleVisits()
{
    return {
        {QStringLiteral("7.11.16"), QStringLiteral("T=39.4 P=96 R=30"), QStringLiteral("10:15"), QStringLiteral("10:50"),
         QStringLiteral("術後経過良好。創部の腫脹なし。反芻あり、乾草を少量採食。体温正常。抗生物質の投与を継続し、"
                        "創部を洗浄・消毒した。"),
         {daytime(), saisin(), ampicillin(),
          sinryo(QStringLiteral("処置"), QStringLiteral("創傷処置（大）"), QStringLiteral("60"), QStringLiteral("72"), QStringLiteral("0301"))},
         {}},
        {QStringLiteral("7.11.17"), QStringLiteral("T=38.8 P=86 R=28"), QStringLiteral("10:40"), QStringLiteral("11:25"),
         QStringLiteral("食欲回復傾向、濃厚飼料も少量採食。便の性状は正常に近い。創部良好。乳量は分娩前の6割程度まで回復。"
                        "補液と抗生物質を継続した。"),
         {daytime(), saisin(),
          drug(QStringLiteral("点滴注射"), QStringLiteral("アミノ酸加総合ビタミン注射液"), Bag, QStringLiteral("2"),
               QStringLiteral("2300"), QStringLiteral("50"), QStringLiteral("60"), QStringLiteral("0502/1202")),
          ampicillin()},
         {}},
        {QStringLiteral("7.11.18"), QStringLiteral("T=38.6 P=80 R=26"), QStringLiteral("11:05"), QStringLiteral("11:30"),
         QStringLiteral("一般状態良好、反芻回数も増加。第一胃運動正常。創部に軽度の浮腫あり、洗浄・消毒し包帯を交換した。"),
         {daytime(), saisin(),
          sinryo(QStringLiteral("処置"), QStringLiteral("包帯法"), QStringLiteral("20"), QStringLiteral("24"), QStringLiteral("0301"))},
         {}},
        {QStringLiteral("7.11.20"), QStringLiteral("T=41.2 P=108 R=52"), QStringLiteral("21:50"), QStringLiteral("23:15"),
         QStringLiteral("右後分房が硬結し熱感、乳汁は水様で悪臭あり。体温41.2℃、心拍数108、食欲廃絶。急性壊疽性乳房炎と"
                        "診断し、乳汁の細菌検査を依頼。補液と抗生物質の全身投与、乳房内注入を開始し、頻回の搾り出しを指示した。"),
         {ousin(QStringLiteral("夜間で悪天"), QStringLiteral("575"), QStringLiteral("690"), QStringLiteral("0121")), saisin(),
          sinryo(QStringLiteral("検査"), QStringLiteral("乳汁検査（CMT）"), QStringLiteral("15"), QStringLiteral("18"), QStringLiteral("0401")),
          ringer(QStringLiteral("10")), flunixin(), udderInfusion(QStringLiteral("4")),
          drug(QStringLiteral("静脈内注射"), QStringLiteral("オキシテトラサイクリン注射液"), QStringLiteral("100mL1V"), QStringLiteral("1"),
               QStringLiteral("1850"), QStringLiteral("15"), QStringLiteral("18"), QStringLiteral("0502/1002"))},
         {}},
        {QStringLiteral("7.11.22"), QStringLiteral("T=40.6 P=112 R=48"), QStringLiteral("8:45"), QStringLiteral("10:10"),
         QStringLiteral("右後分房の腫脹は続き、皮膚が暗紫色に変色し冷感あり。乳汁は赤褐色水様。細菌検査で大腸菌群を検出、"
                        "感受性のある抗生物質に変更した。補液、消炎剤を継続。頻回搾乳と分房の冷却を指示した。"),
         {daytime(), saisin(), ringer(QStringLiteral("8")), enrofloxacin(),
          drug(QStringLiteral("筋肉内注射"), QStringLiteral("ケトプロフェン注射液"), QStringLiteral("100mL1V"), QStringLiteral("0.6"),
               QStringLiteral("3360"), QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("0501/1301")),
          sinryo(QStringLiteral("検査"), QStringLiteral("血液一般検査"), QStringLiteral("40"), QStringLiteral("48"), QStringLiteral("0401"))},
         {}},
        {QStringLiteral("7.11.25"), QStringLiteral("T=39.8 P=100 R=40"), QStringLiteral("16:40"), QStringLiteral("17:35"),
         QStringLiteral("右後分房の壊死が進行し、同分房の泌乳停止は避けられない見込み。全身状態はやや改善し、食欲は半量程度。"
                        "補液と抗生物質を継続した。"),
         {daytime(), saisin(), ringer(QStringLiteral("6")), enrofloxacin(), udderInfusion(QStringLiteral("2"))},
         {}},
        {QStringLiteral("7.11.28"), QStringLiteral("T=38.7 P=84 R=28"), QStringLiteral("10:25"), QStringLiteral("10:55"),
         QStringLiteral("体温平熱。右後分房は硬化・縮小し泌乳停止。他の3分房は乳汁正常。食欲回復。抗生物質の投与を終了し、"
                        "休薬期間を説明した。"),
         {daytime(), saisin(),
          drug(QStringLiteral("筋肉内注射"), QStringLiteral("ビタミンB1注射液"), QStringLiteral("10mL1A"), QStringLiteral("2"),
               QStringLiteral("172"), QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("0501/1101"))},
         {}},
        {QStringLiteral("7.11.30"), QStringLiteral("T=38.5 P=78 R=24"), QStringLiteral("13:45"), QStringLiteral("14:10"),
         QStringLiteral("第四胃変位の再発なし。創部の抜糸を行った。食欲・反芻良好。乳量は3分房で分娩前の7割程度。"),
         {daytime(), saisin(),
          sinryo(QStringLiteral("処置"), QStringLiteral("抜糸"), QStringLiteral("15"), QStringLiteral("18"), QStringLiteral("0301"))},
         {}},
    };
}

// The fullest set of findings among the visits, one for each of eight labels. A finding's slot is
// its place in the list and does not depend on the label: "[頚管]" is sixth here but second in the
// visit of 7.12.12, which gives only three.
QStringList allSyoken()
{
    return {QStringLiteral("[太さ]3.0<"), QStringLiteral("[形状]楕円"), QStringLiteral("[収性]+++"),
            QStringLiteral("[肥厚]++"), QStringLiteral("[内感]+"), QStringLiteral("[頚管]腫大始まる"),
            QStringLiteral("[膣]充血・透明粘膜"), QStringLiteral("[外陰唇]腫張・深じわ")};
}

// Begins 32 days after the calving (7.11.10 in records()) and ends on 7.12.26, which records()
// gives as the last date of disease 1. The first four of these are the only visits with findings.
// With the five and the eight before them, these seven make twenty visits.
QList<Visit> lastVisits()
{
    return {
        {QStringLiteral("7.12.12"), QStringLiteral("T=38.6 P=76 R=24"), QStringLiteral("15:20"), QStringLiteral("15:55"),
         QStringLiteral("分娩後32日。直腸検査で子宮の修復やや遅延、頚管から混濁した粘液の排出あり。子宮内膜炎の疑いで"
                        "ヨウ素液を子宮内に注入した。卵巣は左右とも小さく機能的な黄体を触知せず。1週間後に再検査の予定。"),
         {daytime(), saisin(), rectal(),
          drug(QStringLiteral("注入"), QStringLiteral("ヨウ素子宮内注入液"), QStringLiteral("100mL"), QStringLiteral("1"),
               QStringLiteral("880"), QStringLiteral("20"), QStringLiteral("24"), QStringLiteral("0201/3001"))},
         {QStringLiteral("[太さ]2.5"), QStringLiteral("[頚管]開口"), QStringLiteral("[膣]粘液残・出血")}},
        {QStringLiteral("7.12.14"), QStringLiteral("T=38.5 P=74 R=24"), QStringLiteral("10:35"), QStringLiteral("10:55"),
         QStringLiteral("子宮内の粘液は減少し透明度が増した。卵巣に小卵胞を触知。食欲・乳量とも安定。経過観察とした。"),
         {daytime(), saisin(), rectal()},
         {QStringLiteral("[太さ]2.0"), QStringLiteral("[頚管]縮小")}},
        {QStringLiteral("7.12.16"), QStringLiteral("T=38.7 P=76 R=26"), QStringLiteral("9:45"), QStringLiteral("10:20"),
         QStringLiteral("発情徴候あり。子宮頸管腫大開口、透明粘液の流出多量。卵巣に成熟卵胞を触知。子宮の修復はほぼ完了。"),
         {daytime(), saisin(), rectal()},
         allSyoken()},
        {QStringLiteral("7.12.18"), QStringLiteral("T=38.4 P=72 R=24"), QStringLiteral("10:50"), QStringLiteral("11:15"),
         QStringLiteral("排卵を確認。子宮所見良好。右後分房の萎縮は変わらず。畜主と今後の飼養方針について協議した。"),
         {daytime(), saisin(),
          sinryo(QStringLiteral("検査"), QStringLiteral("超音波検査"), QStringLiteral("120"), QStringLiteral("144"), QStringLiteral("0401"))},
         {QStringLiteral("[太さ]2.0"), QStringLiteral("[形状]半円"), QStringLiteral("[収性]++"), QStringLiteral("[頚管]緊縮")}},
        {QStringLiteral("7.12.20"), QStringLiteral("T=38.5 P=74 R=24"), QStringLiteral("14:30"), QStringLiteral("15:10"),
         QStringLiteral("乳量が伸びず、右後分房の泌乳停止と併せて経済的な回復は見込めない。畜主と協議し、休薬期間の経過後に"
                        "廃用とする方向となった。一般状態は良好で、食欲・反芻とも正常。体重の減少も止まった。"),
         {daytime(), saisin(),
          sinryo(QStringLiteral("指導"), QStringLiteral("飼養管理指導"), QStringLiteral("50"), QStringLiteral("60"), QStringLiteral("0801"))},
         {}},
        {QStringLiteral("7.12.23"), QStringLiteral("T=38.6 P=76 R=24"), QStringLiteral("11:40"), QStringLiteral("12:05"),
         QStringLiteral("一般状態は良好、食欲・反芻正常。休薬期間の経過を確認した。畜主は出荷先と日程を調整中。"),
         {daytime(), saisin(),
          {QStringLiteral("PLテスト結果"), QStringLiteral("右前 -  左前 -  右後 +++  左後 -"), {}, {}, {}, {}, {}, {}, {}, {}}},
         {}},
        {QStringLiteral("7.12.26"), QStringLiteral("T=38.4 P=72 R=24"), QStringLiteral("10:45"), QStringLiteral("11:20"),
         QStringLiteral("休薬期間の経過を確認。畜主の判断により廃用とし、本日で診療を終了した。診断書の交付を依頼された。"),
         {daytime(), saisin(),
          sinryo(QStringLiteral("文書"), QStringLiteral("診断書"), QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("0901"))},
         {}},
    };
}

// The longer installation's contents in place of the stress installation's: about twice what a
// treatment row holds.
const QList<QPair<QString, QString>>& longerContents()
{
    // A row applies only where the whole text of a line equals its first part, so a name changed
    // in the visits has to be changed here as well, or the line keeps its short text. No longer
    // text is itself a key, so a line is replaced at most once in a pass.
    static const QList<QPair<QString, QString>> table = {
        {CaMg, QStringLiteral("ボログルコン酸カルシウム・マグネシウム・リン・ブドウ糖配合静脈内注射用補液（大容量製剤）")},
        {QStringLiteral("アミノ酸加総合ビタミン注射液"),
         QStringLiteral("アミノ酸・ビタミンB群・電解質加総合ビタミン輸液（大容量バッグ製剤・加温投与用）")},
        {QStringLiteral("第四胃変位整復術後の創部洗浄・消毒及び包帯交換等"),
         QStringLiteral("第四胃変位整復術後の創部洗浄・消毒及び包帯交換等、術後疼痛管理のための局所麻酔薬の浸潤投与と経過観察")},
        {QStringLiteral("アンピシリン・クロキサシリン乳房注入剤"),
         QStringLiteral("アンピシリン・クロキサシリン乳房注入剤（泌乳期用・一分房一本・一日二回注入）")},
    };
    return table;
}

// A count or an amount of a drug line twelve times over, the last of its digits kept ("0.5" → "6").
QString timesTwelve(const QString& value)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    // Rounding gives an int, which prints as plain digits without a fraction: "0.3" makes 3.6 and
    // so "4", and a price of "1190" makes "14280". A text that is no number, an empty one too,
    // comes back unchanged.
    return ok ? QString::number(qRound(v * 12)) : value;
}

Line longerLine(Line l)
{
    for (const auto& [from, to] : longerContents()) {
        if (l.naiyo == from)
            l.naiyo = to;
    }
    // The drug code marks the lines whose quantity and price are to be raised: six bags from
    // ringer(), "6" and "1590", become "72" and "19080". The points of all lines stay as they are,
    // so the utiwake still adds up to them.
    if (!l.yakuhinCode.isEmpty()) {
        l.suryo = timesTwelve(l.suryo);
        l.yakka = timesTwelve(l.yakka);
    }
    return l;
}

// What the longer installation adds to a visit's course, in turn: texts that begin no other value.
const QStringList& courseAdditions()
{
    // longerCourse() takes these in a circle. Each needs some length, because the loop there ends
    // only when the text has grown enough.
    static const QStringList table = {
        QStringLiteral("畜主に対し、給餌量の調整と牛床の乾燥、起立時の転倒防止について改めて説明した。"),
        QStringLiteral("次回の往診までの観察事項として、食欲、反芻、排便、乳量及び体温の記録を依頼した。"),
        QStringLiteral("同居牛に同様の症状は見られず、飼料の変更や水槽の不具合もないことを確認した。"),
        QStringLiteral("経過は電話でも報告を受けることとし、悪化の際は夜間でも連絡するよう伝えた。"),
    };
    return table;
}

// The course of a visit with additions to what the chart editor holds: 114 characters from the
// second visit on; the first visit's course has no limit and takes twice the stress course.
QString longerCourse(const QString& course, int j)
{
    const QStringList& add = courseAdditions();
    QString text = course;
    // Visit j begins with addition j and goes round the four: the second visit takes the second,
    // third, fourth and then the first, so neighbouring visits do not go on with the same
    // sentence. The limit of the first visit is measured on the unchanged course; measured on the
    // growing text it would stay out of reach and the loop would not end.
    for (int k = 0; text.size() < (j == 0 ? 2 * course.size() : 114); ++k)
        text += add.at((j + k) % add.size());
    // The loop adds whole sentences and may pass the limit, so the text is cut to the exact length
    // here, in the middle of a sentence if need be. A later course that is over 114 characters by
    // itself would lose its end too.
    return j == 0 ? text.left(2 * course.size()) : text.left(114);
}

QList<Visit> visits(StressInstallation::Level level)
{
    // The parts have to be joined in the order of their dates, because a visit's place in this
    // list is the slot of the chart that stressBlock() writes it to.
    const QList<Visit> all = firstVisits() + middleVisits() + lastVisits();
    if (level != StressInstallation::Level::Longer)
        return all;
    QList<Visit> longer;
    for (int j = 0; j < all.size(); ++j) {
        Visit v = all.at(j);
        // The position goes along with the text, since it decides both the limit and the first
        // addition.
        v.course = longerCourse(v.course, j);
        for (Line& l : v.lines)
            l = longerLine(l);
        longer.append(v);
    }
    return longer;
}

// A 宮崎県 line: the codes in columns 5 and 6; unit price and B points are left for the totals,
// which take them from the Miyazaki tables. Drug treatments carry the class word of the code.
TiryoLine miyazakiLine(const Line& l)
{
    QString bunrui = l.bunrui;
    // The class word goes by the fee code and not by the word the line came with: "経口" and "注入"
    // both carry 0201 and both become "薬治", while "調剤要" with 0202 becomes "調剤必要". Lines with
    // another code keep their word.
    if (l.sinryoCode == QLatin1String("0201"))
        bunrui = QStringLiteral("薬治");
    else if (l.sinryoCode == QLatin1String("0202"))
        bunrui = QStringLiteral("調剤必要");
    return TiryoLine({bunrui, l.naiyo, l.kikaku, l.suryo, l.sinryoCode, l.yakuhinCode, {}, {}});
}

TiryoLine tiryoLine(const Line& l, bool miyazaki)
{
    if (miyazaki)
        return miyazakiLine(l);
    // The same columns hold different things by prefecture: the fifth and sixth are price and B
    // points here, but the two codes in miyazakiLine(). The flag has to agree with the prefecture
    // for which the totals are computed, and stressBlock() takes both from the same Ken.
    return TiryoLine({l.bunrui, l.naiyo, l.kikaku, l.suryo, l.yakka, l.bTen, l.aTen, l.utiwake});
}

// Cells of a record line from field 2 on (fields 0 and 1 are the tags).
void setCells(KarteBlock& block, int row, const QStringList& cells)
{
    // Writes as many cells as the list has. An empty text in the list clears its cell, while cells
    // past the end of the list keep what the sample has there.
    for (int c = 0; c < cells.size(); ++c)
        block.setCell(row, 2 + c, cells.at(c));
}

// The name and data records: disease 1 with its dates and outcome, disease 2 and its dates,
// the breeding dates, disease 3, the report and the cause.
QList<QStringList> records(const EpisodeTexts& t)
{
    // An entry's index, counted from 0, plus 2 is its column: byoName3 is entry 12 and lands in
    // column 14, and the cause is entry 3 of its list and lands in column 5. episodeValues(),
    // recordNumbers() and printJob() read fixed positions, so an entry put in or taken out in the
    // middle shifts what they find.
    return {{t.byoName, QStringLiteral("8-14-2"), QStringLiteral("7.11.11"), SyosinDate,
                        QStringLiteral("7.12.26"), QStringLiteral("7.12.26"), QStringLiteral("廃用"), QStringLiteral("20"),
                        QStringLiteral(""), QStringLiteral(""), QStringLiteral("へい病"), QStringLiteral("7･12"),
                        t.byoName3, QStringLiteral("7-11-3")},
            {t.byoName2, QStringLiteral("4-12-1"), QStringLiteral("7.11.14"),
                        QStringLiteral("7.11.14"), QStringLiteral("7.11.30"), QStringLiteral("7.11.30"), QStringLiteral(""),
                        QStringLiteral("9"), QStringLiteral(""), QStringLiteral(""), QStringLiteral("7.11.10"),
                        QStringLiteral("7.2.13")},
            {t.report, QStringLiteral(""), QStringLiteral(""), t.cause, QStringLiteral(""), QStringLiteral(""),
                        QStringLiteral(""), QStringLiteral("成乳牛･雌"), QStringLiteral(""), QStringLiteral("0"),
                        QStringLiteral(""), QStringLiteral("0")}};
}

void setVisit(KarteEpisode& episode, int j, const Visit& v, bool miyazaki)
{
    // Begins with the visit already in the chart, so a field that is not set below goes back as it
    // was.
    SinsatuBlock s = episode.sinsatu(j);
    s.SinsatuDate = v.date;
    s.Tpr = v.tpr;
    s.StartTime = v.start;
    s.EndTime = v.end;
    s.Gensyo = v.course;
    // Runs over all rows of the chart and not just over the given lines. Rows past the last line
    // get an empty TiryoLine, so that no treatment of the sample is left among the new ones and
    // counted in the totals.
    for (int k = 0; k < SinsatuBlock::TiryoCount; ++k)
        s.Tiryo[k] = k < v.lines.size() ? tiryoLine(v.lines.at(k), miyazaki) : TiryoLine();
    // Past the end of the list value(k) gives an empty text, which clears the finding just as the
    // rows above are cleared.
    for (int k = 0; k < SinsatuBlock::SyokenCount; ++k)
        s.Syoken[k] = v.syoken.value(k);
    episode.setSinsatu(j, s, false, false);
}

QString localPath(const QString& root, const QString& relative)
{
    return root + QLatin1Char('/') + relative;
}

// Ends the program in release builds too, so callers may put calls with an effect, such as a write
// or a removal, into the first argument. what has to stay a reference: some callers pass the very
// string that the call in the first argument fills, and it is read only here, after both arguments
// are evaluated. A copy might be taken before the call and be empty.
void check(bool ok, const QString& what)
{
    if (!ok)
        qFatal("stress installation: %s", qPrintable(what));
}

// The prefecture comes from the installation's own set/info.ini, and it decides the layout of the
// treatment lines and how the totals are computed. siteKey is filled by the same call and not used
// further.
Ken installationKen(const QString& root)
{
    QString kenName;
    QString siteKey;
    QString error;
    check(StartupConfig::readInfoFile(localPath(root, QStringLiteral("set/info.ini")), kenName, siteKey, &error), error);
    return KenInfo::fromName(kenName);
}

MiyazakiDataGrid miyazakiTables(const QString& root)
{
    const TextFile yakka = TextFile::read(localPath(root, QStringLiteral("Code/YakkaCode_Miyazaki.ini")));
    const TextFile sinryo = TextFile::read(localPath(root, QStringLiteral("Code/SinryoCode_Miyazaki.ini")));
    // Both tables are read before this check, so the message carries the errors of one or of both.
    check(yakka.ok() && sinryo.ok(), yakka.errorText + sinryo.errorText);
    return MiyazakiDataGrid::fromTables(yakka.texts(), sinryo.texts());
}

// What a rewrite of the installation needs: its content, prefecture and data root.
struct Target
{
    // Built once in apply() and handed to each chart, so that registers and charts are written
    // from the same values.
    StressContent content;
    Ken ken;
    QString root;
};

// Fills a copy of the sample's episode: first the records, then the visits, and the totals last,
// because they are computed from the treatment lines just written. Run earlier, they would still
// add up the sample's lines.
KarteBlock stressBlock(const KarteBlock& sample, const Target& t)
{
    KarteEpisode episode(sample);
    for (int row = 0; row < t.content.records.size(); ++row)
        setCells(episode.block(), row, t.content.records.at(row));
    const QList<Visit>& all = t.content.visits;
    const bool miyazaki = TiryoLine::isMiyazaki(t.ken);
    // Counts the slots of the chart and not the visits of the content. Past the end of the list
    // value(j) gives an empty Visit, which wipes out a visit of the sample that would otherwise
    // remain.
    for (int j = 0; j < KarteBlock::SinsatuCount; ++j)
        setVisit(episode, j, all.value(j), miyazaki);
    // Only 宮崎県 needs the price and fee tables, so they are read from the installation just for it.
    // Elsewhere the lines carry price and points themselves, and an empty grid is passed.
    const TensuKeisanProc keisan(t.ken, miyazaki ? miyazakiTables(t.root) : MiyazakiDataGrid());
    episode.setTotals(keisan.run(episode));
    return episode.block();
}

// The register line of a farmer with the level's values where it is the first farmer.
QString noukaLine(const QString& line, const StressContent::Farmer& r)
{
    QStringList f = line.split(QLatin1Char(','));
    // A line with fewer than nine fields or with another code goes back untouched, and the size is
    // tested first so that f.at(2) exists. Fields after the ninth are kept. The new values must
    // hold no ASCII comma, since it would shift every field behind it.
    if (f.size() < 9 || f.at(2) != NoukaCode)
        return line;
    f[0] = r.tiku;
    f[1] = r.name;
    f[2] = r.code;
    f[3] = r.jyusyo;
    f[4] = QStringLiteral("か");
    f[5] = r.kumiai;
    f[6] = r.branch;
    f[7] = r.area;
    f[8] = r.district;
    return f.join(QLatin1Char(','));
}

// A line is known by its beginning, district and name with a comma after each. The second comma
// keeps a longer name that begins alike from matching. A matching line is replaced whole, with
// whatever stood after the name.
QString manryoLine(const QString& line, const StressContent::Farmer& r)
{
    const QString sample = SampleTiku + QLatin1Char(',') + SampleName + QLatin1Char(',');
    return line.startsWith(sample) ? r.tiku + QLatin1Char(',') + r.name + QStringLiteral(",R8.10.31") : line;
}

// change is called once for each line, in order, and has to return a line each time, the same one
// when nothing changes; a line cannot be dropped this way. The appended lines go to the end. The
// file as read is needed up to the write, because keepingBytesOf() takes it together with the new
// lines.
void rewriteLines(const QString& path, const std::function<QString(const QString&)>& change,
                  const QStringList& appended = {})
{
    const TextFile file = TextFile::read(path);
    check(file.ok(), file.errorText);
    QStringList lines;
    for (const QString& line : file.texts())
        lines.append(change(line));
    QString error;
    check(TextFile::write(path, TextFile::keepingBytesOf(file, lines + appended), &error), error);
}

// The first file is searched by the farmer's code, the second by district and name. The district
// list keeps its lines and gets the new district at its end, so a second run on the same root
// would list it twice.
void rewriteRegisters(const QString& root, const StressContent::Farmer& r)
{
    rewriteLines(localPath(root, QStringLiteral("set/NameCode.ini")), [&r](const QString& line) { return noukaLine(line, r); });
    rewriteLines(localPath(root, QStringLiteral("set/ManryoDay.ini")), [&r](const QString& line) { return manryoLine(line, r); });
    rewriteLines(localPath(root, QStringLiteral("set/TikuName.ini")), [](const QString& line) { return line; }, {r.tiku});
}

// The animal line of a chart kept under the first animal's ear tag: its own or its calf's.
QString kotaiLine(const KarteKotaiRecord& sample, const QString& baseName, bool own, const StressContent::Animal& r)
{
    KarteKotaiRecord k = sample;
    k.Mimiban = r.mimiban;
    // This has to be the base name of the file the chart is about to be written to, so the caller
    // asks for it after changing the code and the tag.
    k.KarteName = baseName;
    if (own) {
        k.BirthDay = r.birthDay;
        k.Meigou = KarteKotaiRecord::joinMeigou(r.meigou, r.kotaiBango);
        k.Keiro = r.keiro;
        k.Tokutyo = r.tokutyo;
        k.SekininDay = QStringLiteral("R6.12.16");
    } else {
        // The calf gets its mother's tag and her name with "の子" after it, without an individual
        // number. Its birth date, coat colour and features stay those of the sample.
        k.Meigou = r.meigou + QStringLiteral("の子");
    }
    return k.line(k.FieldCount);
}

QString noukaHeader(const KarteFile& chart, const StressContent::Farmer& r)
{
    // Begins with the farmer record that the chart already has, so the fields not set here are
    // still there when the whole record is written out.
    KarteNoukaRecord n = chart.noukaHantei(KarteNoukaCheck()).nouka;
    n.NoukaTiku = r.tiku;
    n.NoukaName = r.name;
    n.NoukaCode = r.code;
    n.NoukaJyusyo = r.jyusyo;
    return n.line(n.FieldCount);
}

// One chart of the first farmer rewritten: the farmer line and the file name after his code;
// for the first animal's charts the animal line and the file name after its tag; for the first
// chart the first episode.
void rewriteChart(const QString& folder, const QString& fileName, const Target& t)
{
    const KarteFile chart = KarteFile::read(folder + QLatin1Char('/') + fileName);
    check(chart.ok(), chart.errorText);
    std::optional<KarteFileName> name = KarteFileName::parse(fileName);
    check(name.has_value(), fileName);
    QList<TextLine> lines = chart.lines;
    lines[0] = TextLine(noukaHeader(chart, t.content.farmer));
    // The code and the tag have to be set before baseName() is called below, because the animal
    // line stores the base name of the new file.
    name->NoukaCode = t.content.farmer.code;
    // The calf's charts are kept under the same tag, so they come in here too, and Kousi tells
    // them from the animal's own.
    if (name->Mimiban == SampleMimiban) {
        name->Mimiban = t.content.animal.mimiban;
        lines[1] = TextLine(kotaiLine(chart.kotaiHantei().kotai(), name->baseName(), !name->Kousi, t.content.animal));
    }
    // Compares the old file name, since name has been changed by now. Just one name fits, the
    // chart of the animal itself; its other charts and the calf's keep their episodes.
    if (fileName == KarteFileName(QStringLiteral("7"), NoukaCode, SampleMimiban, false).text()) {
        const KarteBlock block = stressBlock(chart.episodeAt(2).block(), t);
        const QStringList blockLines = block.lines();
        // The new lines take the places of the old ones, so the episodes after the first stay
        // where they are.
        for (int i = 0; i < blockLines.size(); ++i)
            lines[2 + i] = TextLine(blockLines.at(i));
    }
    QString error;
    check(TextFile::write(folder + QLatin1Char('/') + name->text(), lines, &error), error);
    // The new file is written before the old one goes, so a failed write under a new name leaves
    // the old chart in place. Where the name is unchanged the write has already replaced the file,
    // and removing it would lose the chart.
    if (name->text() != fileName)
        check(QFile::remove(folder + QLatin1Char('/') + fileName), fileName);
}

// ---- The values the paper check looks for ----

using Value = PaperCheck::Value;

// A value added once: the same text found again (a drug of several visits) takes the new names,
// and is a number when either is.
void addValue(QList<Value>& out, const QString& text, const QStringList& names, bool number = false)
{
    const QString t = text.trimmed();
    // Texts of one character are left out, so a quantity such as "2" does not become a value.
    // Empty ones drop out as well, and callers can pass a missing field without testing it.
    if (t.size() < 2)
        return;
    for (Value& v : out) {
        if (v.text == t) {
            // The names are added without looking for repeats: lineNumbers() offers a quantity
            // "10" twice, and its visit's name then stands there twice. number stays set once any
            // of the finds has set it.
            v.names += names;
            v.number = v.number || number;
            return;
        }
    }
    out.append({t, names, number});
}

// A number, a date or a code as the chart stores it, added as a number when it is one: digits
// and the marks between them ("7.11.13", "8-14-2", "38.5").
void addNumber(QList<Value>& out, const QString& text, const QStringList& names)
{
    // The whole text has to fit: "1,590" and "8-14-2" do, while "60･72･0･0" does not, because "･"
    // is none of the marks. What does not fit is passed over without a message, so callers may
    // offer whole columns.
    static const QRegularExpression number(QStringLiteral("^[0-9]+([-.,:/][0-9]+)*$"));
    if (number.match(text.trimmed()).hasMatch())
        addValue(out, text, names, true);
}

// The first farmer of the register: district, name, address, branch office, and his farmer and
// member codes.
void registerValues(const QString& root, QList<Value>& out, QString& noukaCode)
{
    const TextFile file = TextFile::read(localPath(root, QStringLiteral("set/NameCode.ini")));
    check(file.ok(), file.errorText);
    // The first farmer is taken from the first line of the register and not looked up by
    // NoukaCode, so this also holds where the content has given him another code. That code is
    // handed back for values() to find his charts.
    const QStringList f = file.texts().value(0).split(QLatin1Char(','));
    noukaCode = f.value(2);
    addValue(out, f.value(0), {QStringLiteral("地区")});
    addValue(out, f.value(1), {QStringLiteral("氏名")});
    addValue(out, f.value(2), {QStringLiteral("農家番号")}, true);
    addValue(out, f.value(3), {QStringLiteral("住所")});
    addValue(out, f.value(5), {QStringLiteral("組合員番号")}, true);
    addValue(out, f.value(6), {QStringLiteral("出張所")});
}

// The animal of a chart: name, individual number, ear tag, coat colour and features.
void animalValues(const KarteKotaiRecord& k, QList<Value>& out)
{
    // The individual number and the ear tag are entered as numbers without the test of
    // addNumber(). Where both have the same digits, as content() gives them at the fixed levels,
    // addValue() makes one value with two names.
    addValue(out, k.meigouName(), {QStringLiteral("名号")});
    addValue(out, k.kotaiBango(), {QStringLiteral("個体番号")}, true);
    addValue(out, k.Mimiban, {QStringLiteral("耳標番号")}, true);
    addValue(out, k.Keiro, {QStringLiteral("毛色")});
    addValue(out, k.Tokutyo, {QStringLiteral("特徴")});
}

// The numbers of a treatment line (quantity, price, points, and 宮崎県's codes): numbers of their own, printed
// whole, so that a number that begins like another value ("1248" points, "12488267611" ear tag) is
// read as itself; the price also as printed, with its commas.
void lineNumbers(const TiryoLine& line, const QString& visit, QList<Value>& out)
{
    // The last column is included, as the columns are counted from 1. That offers the utiwake too,
    // which addNumber() passes over for its marks.
    for (int column = TiryoLine::Suryo; column <= TiryoLine::ColumnCount; ++column)
        addNumber(out, line.text(column), {visit});
    // A quantity with its unit after it ("871日分") or in brackets ("(136)") is its count too: a
    // column that holds no more prints the count whole and names the quantity as cut.
    static const QRegularExpression count(QStringLiteral("^[(]?([0-9]+([.][0-9]+)?)"));
    // "(136)" gives "136". Where the quantity does not begin with a number, captured(1) is empty
    // and addNumber() passes it over.
    addNumber(out, count.match(line.text(TiryoLine::Suryo).trimmed()).captured(1), {visit});
    addNumber(out, KingakuFormatProc(line.text(TiryoLine::Yakka)), {visit});
}

// The temperature, pulse and respiration of a visit's "T=38.5 P=72 R=24".
void vitalNumbers(const QString& tpr, const QString& visit, QList<Value>& out)
{
    // Takes what follows the equals sign: "T=38.5" gives "38.5". A part without the sign gives an
    // empty text and is passed over.
    for (const QString& part : tpr.split(QLatin1Char(' ')))
        addNumber(out, part.section(QLatin1Char('='), 1), {visit + QStringLiteral("のT.P.R")});
}

// The dates and codes of the disease records: disease 1's code, onset, first, last and outcome
// dates and disease 3's code; disease 2's code and dates, the last calving and insemination.
void recordNumbers(const KarteBlock& b, QList<Value>& out)
{
    // The first element spells out the pair type, and the type of the whole list follows from it.
    // The columns are those of the block, two more than the index in records(): {0, 15} is the
    // "7-11-3" written there and {1, 12} the "7.11.10".
    for (const auto& [row, column] : {std::pair{0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 15}, {1, 3}, {1, 4},
                                      {1, 5}, {1, 6}, {1, 7}, {1, 12}, {1, 13}})
        addNumber(out, b.cell(row, column), {QStringLiteral("病名")});
}

// The episode's totals (drug prices, points, the fee), as stored and as printed with commas.
void totalNumbers(const KarteData3Record& totals, QList<Value>& out)
{
    const QString all[] = {totals.YakkaGoukei, totals.YakkaTensu, totals.BGoukei, totals.AGoukei, totals.BTotal,
                           totals.ATotal, totals.Ryoukin};
    // Where the printed form equals the stored one, the second call only adds the name again.
    for (const QString& total : all) {
        addNumber(out, total, {QStringLiteral("合計")});
        addNumber(out, KingakuFormatProc(total), {QStringLiteral("合計")});
    }
}

// The visit's name in a cut notice ("第3回（7.11.13）").
QString visitName(int j, const SinsatuBlock& s)
{
    return QStringLiteral("第%1回（%2）").arg(j + 1).arg(s.SinsatuDate);
}

// The numbers of an episode: its disease codes and dates, its totals, and each dated visit's
// date, T.P.R. values and the numbers of its treatment lines.
void episodeNumbers(const KarteEpisode& e, QList<Value>& out)
{
    recordNumbers(e.block(), out);
    totalNumbers(e.data3(), out);
    for (int j = 0; j < KarteBlock::SinsatuCount; ++j) {
        const SinsatuBlock s = e.sinsatu(j);
        // A slot without a date is passed over but still counted, so the visits after a gap keep
        // the number of their slot in visitName().
        if (!s.dated())
            continue;
        addNumber(out, s.SinsatuDate, {visitName(j, s)});
        vitalNumbers(s.Tpr, visitName(j, s), out);
        for (const TiryoLine& line : s.Tiryo)
            lineNumbers(line, visitName(j, s), out);
    }
}

// An episode: its disease names, report and cause, each visit's course and treatment contents,
// named by the visit ("第3回（7.11.13）"), and its numbers.
void episodeValues(const KarteEpisode& e, QList<Value>& out)
{
    // These are the cells that records() fills: column 2 of the first two lines for diseases 1 and
    // 2, column 14 of the first for disease 3, and columns 2 and 5 of the third for report and
    // cause.
    const KarteBlock& b = e.block();
    addValue(out, b.cell(0, 2), {QStringLiteral("病名")});
    addValue(out, b.cell(1, 2), {QStringLiteral("病名")});
    addValue(out, b.cell(0, 14), {QStringLiteral("病名")});
    addValue(out, b.cell(2, 2), {QStringLiteral("稟告")});
    addValue(out, b.cell(2, 5), {QStringLiteral("原因")});
    for (int j = 0; j < KarteBlock::SinsatuCount; ++j) {
        const SinsatuBlock s = e.sinsatu(j);
        if (!s.dated())
            continue;
        addValue(out, s.Gensyo, {visitName(j, s)});
        for (const TiryoLine& line : s.Tiryo)
            addValue(out, line.text(TiryoLine::Naiyo), {visitName(j, s)});
    }
    episodeNumbers(e, out);
}

// The numbers of the installation's other farmers and episodes, which a list of every chart or
// a power of attorney prints beside the first farmer's: numbers of their own, so that a date or
// a number of theirs that begins like one of the first episode's ("7.8.2" beside "7.8.29", the
// points "980" beside "9803") is read as itself.
void otherNumbers(const QString& root, const QString& firstChart, QList<Value>& out)
{
    const TextFile file = TextFile::read(localPath(root, QStringLiteral("set/NameCode.ini")));
    check(file.ok(), file.errorText);
    // Goes through every line, the first farmer's too; his codes are in the list already and only
    // get their names once more.
    for (const QString& line : file.texts()) {
        const QStringList f = line.split(QLatin1Char(','));
        addNumber(out, f.value(2), {QStringLiteral("農家番号")});
        addNumber(out, f.value(5), {QStringLiteral("組合員番号")});
    }
    const QString folder = localPath(root, QStringLiteral("H7"));
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.sxd")}, QDir::Files, QDir::Name)) {
        const KarteFile chart = KarteFile::read(folder + QLatin1Char('/') + name);
        check(chart.ok(), chart.errorText);
        for (int i = name == firstChart ? 1 : 0; i < chart.blockCount(); ++i)
            episodeNumbers(chart.episodeAt(2 + i * KarteBlock::LineCount), out);
    }
}

} // namespace

// Read by content() and levelName() for Random. It has to keep its value from apply() to the last
// call of nouka(), karteFile() or printJob(), since each of them asks content() again.
int StressInstallation::seed_ = 1;

StressContent StressInstallation::content(Level level)
{
    // Random has to be taken out first, because registerOf() and textsOf() would answer it with
    // the stress values.
    if (level == Level::Random)
        return RandomInstallation::content(seed_);
    const Register& r = registerOf(level);
    StressContent c;
    c.farmer = {r.tiku, r.name, NoukaCode, r.jyusyo, QStringLiteral("30412587"), r.branch, QStringLiteral("12"),
                QStringLiteral("123-45")};
    c.animal = {Mimiban, Mimiban, r.meigou, r.keiro, r.tokutyo, QStringLiteral("H30.12.25")};
    c.records = records(textsOf(level));
    c.visits = visits(level);
    return c;
}

void StressInstallation::apply(const QString& root, Level level)
{
    // The sample stays as it is. For the other levels root has to be a copy of the sample not yet
    // rewritten: the farmer, the animal and the first chart are looked up by the sample's own
    // names and numbers, which this run replaces.
    if (level == Level::Sample)
        return;
    const Target target{content(level), installationKen(root), root};
    rewriteRegisters(root, target.content.farmer);
    const QString folder = localPath(root, QStringLiteral("H7"));
    // The list is complete before the first chart is rewritten, so a chart written under its new
    // name is not taken up a second time.
    const QStringList charts = QDir(folder).entryList({KarteFileName::noukaPrefix(QStringLiteral("7"), NoukaCode) + QLatin1Char('*')},
                                                      QDir::Files, QDir::Name);
    check(!charts.isEmpty(), QStringLiteral("no chart of the first farmer"));
    for (const QString& fileName : charts)
        rewriteChart(folder, fileName, target);
}

QString StressInstallation::levelName(Level level)
{
    switch (level) {
    case Level::Sample: return QStringLiteral("sample");
    case Level::Stress: return QStringLiteral("stress");
    case Level::Longer: return QStringLiteral("longer");
    // Leaves the switch for the text with the seed, "seed 1" when seed_ is 1, so that runs with
    // different seeds can be told apart.
    case Level::Random: break;
    }
    return QStringLiteral("seed %1").arg(seed_);
}

NoukaInfo StressInstallation::nouka(Level level)
{
    const StressContent::Farmer r = content(level).farmer;
    return {r.tiku, r.name, r.code, r.jyusyo};
}

// Puts together the name under which rewriteChart() writes the first chart, from the same code and
// tag. A change to the name in one place has to be made in the other.
QString StressInstallation::karteFile(Level level)
{
    const StressContent c = content(level);
    return KarteFileName(QStringLiteral("7"), c.farmer.code, c.animal.mimiban, false).text();
}

QString StressInstallation::printJob(Level level)
{
    // Entry 0 of the name record is disease 1 and entry 3 the first examination's date, so at the
    // stress level the job ends in '産褥性低カルシウム血症'7.11.11 after the chart's file name. Missing
    // entries leave their part empty.
    const QStringList name = content(level).records.value(0);
    return karteFile(level) + QLatin1Char('\'') + name.value(0) + QLatin1Char('\'') + name.value(3);
}

// Asks the files and not content(), so it needs no level and serves the unchanged sample as well.
// The register comes first because its farmer code leads to the charts.
QList<PaperCheck::Value> StressInstallation::values(const QString& root)
{
    QList<Value> out;
    QString noukaCode;
    registerValues(root, out, noukaCode);
    const QString folder = localPath(root, QStringLiteral("H7"));
    // Sorted by name, so that charts.first() is the same chart whatever order the file system
    // gives.
    const QStringList charts = QDir(folder).entryList({KarteFileName::noukaPrefix(QStringLiteral("7"), noukaCode) + QLatin1Char('*')},
                                                      QDir::Files, QDir::Name);
    // Without a chart of the first farmer the register's values are the whole answer, and the
    // other farmers' numbers are not read.
    if (charts.isEmpty())
        return out;
    const KarteFile chart = KarteFile::read(folder + QLatin1Char('/') + charts.first());
    check(chart.ok(), chart.errorText);
    animalValues(chart.kotaiHantei().kotai(), out);
    if (chart.blockCount() > 0)
        episodeValues(chart.episodeAt(2), out);
    otherNumbers(root, charts.first(), out);
    return out;
}
