/*
 * Turns comma-separated lines into registration input and joins such input with a row the grid
 * already holds. parse stops at the first check that fails and leaves a single reason; lineRefusal
 * puts the line number before a reason, and closingText gathers such texts into the closing
 * message. merge has to know the "-" that parse stores for an empty date, or it would take it for
 * a value. Nothing is kept between calls.
 */
#include "core/registers/CsvTouroku.h"

#include "core/common/DataPath.h"
#include "core/common/SharedUtil.h"
#include "core/registers/KotaiTable.h"

namespace {
const QString Unset = QStringLiteral("-");

// "-" counts as no value here, since parse stores it for an empty start of cover; taken as a value
// it would overwrite the date the row holds.
QString orKept(const QString& value, const QString& kept)
{
    return value.isEmpty() || value == Unset ? kept : value;
}
} // namespace

QString CsvTouroku::folder()
{
    return DataPath::file(QStringLiteral("exceldata"));
}

std::optional<KotaiTouroku::Input> CsvTouroku::parse(const QString& line, const QString& firstSyurui, QString* refusal)
{
    const auto refused = [refusal](const QString& reason) {
        if (refusal)
            *refusal = reason;
        return std::nullopt;
    };
    const QStringList f = line.split(QLatin1Char(','));
    // split keeps empty parts, so "a,b,,,," passes with six fields. Fields after the sixth are
    // ignored.
    if (f.size() < 6)
        return refused(QStringLiteral("項目が6つありません。"));
    for (int i = 0; i < 6; ++i)
        if (const QString quote = TourokuCheck::quoteIn(f.at(i)); !quote.isEmpty())
            return refused(QStringLiteral(" %1 は使用できません。").arg(quote));
    KotaiTouroku::Input in;
    in.Syurui = firstSyurui;
    in.Seibetu = QStringLiteral("雌");
    in.Hoken = QStringLiteral("包");
    in.BirthDay = f.at(2).isEmpty() ? Unset : f.at(2);
    in.Sekinin = f.at(4).isEmpty() ? Unset : f.at(4);
    in.Meigou = f.at(0);
    // "123456789" becomes "0123456789"; a tag of any other length goes on unchanged to the length
    // check below.
    in.Mimi = f.at(1).size() == 9 ? QLatin1Char('0') + f.at(1) : f.at(1);
    in.KotaiNo = f.at(3);
    in.Keiro = f.at(5);
    QString bad;
    // Taken from the raw field, not from BirthDay, so an empty birth date gives an empty era and
    // is refused below although BirthDay already holds "-".
    const QString era = f.at(2).left(1);
    if (in.Mimi.size() != 10)
        return refused(QStringLiteral("耳標番号が10桁ではありません。"));
    if (!SharedUtil::FileNameCheckProc(in.Mimi, bad))
        return refused(QStringLiteral("使用できない文字 %1 が入力されています。").arg(bad));
    if (in.Meigou.isEmpty() && in.KotaiNo.isEmpty())
        return refused(QStringLiteral("名号も個体番号もありません。"));
    if (const TourokuCheck meigou = KotaiTouroku::meigouCheck(in); !meigou.ok())
        return refused(meigou.text);
    if (era != QStringLiteral("R") && era != QStringLiteral("H") && era != QStringLiteral("S"))
        return refused(QStringLiteral("生年月日が R, H, S で始まっていません。"));
    return in;
}

QString CsvTouroku::lineRefusal(int lineNumber, const QString& refusal)
{
    return QStringLiteral("%1 行目: %2").arg(lineNumber).arg(refusal.trimmed());
}

QString CsvTouroku::closingText(const QStringList& refusals)
{
    if (refusals.isEmpty())
        return QStringLiteral("終了しました。");
    QStringList text{QStringLiteral("一部登録できないデータがありました。")};
    // With 23 refusals the first 20 are listed and the last line reads "ほか 3 行".
    text += refusals.mid(0, MaxNamed);
    if (refusals.size() > MaxNamed)
        text.append(QStringLiteral("ほか %1 行").arg(refusals.size() - MaxNamed));
    return text.join(QLatin1Char('\n'));
}

KotaiTouroku::Input CsvTouroku::merge(const QStringList& row, const KotaiTouroku::Input& csv)
{
    using C = KotaiTable::Col;
    // Columns count from 1 and the list from 0; value() gives an empty string where the row is too
    // short.
    auto col = [&row](int c) { return row.value(c - 1); };
    const QString meigou = col(C::Meigou);
    KotaiTouroku::Input in = csv;
    in.Syurui = col(C::Syurui);
    in.Seibetu = col(C::Seibetu);
    in.Hoken = col(C::Hoken);
    in.Tokutyo = col(C::Tokutyo);
    // A cell "A:12" gives name "A" and number "12". Each half is kept on its own, so a CSV line
    // with only a name leaves the number as it was.
    in.Meigou = orKept(csv.Meigou, meigou.section(QLatin1Char(':'), 0, 0));
    in.KotaiNo = orKept(csv.KotaiNo, meigou.section(QLatin1Char(':'), 1, 1));
    in.Sekinin = orKept(csv.Sekinin, col(C::Sekinin));
    in.Keiro = orKept(csv.Keiro, col(C::Keiro));
    return in;
}
