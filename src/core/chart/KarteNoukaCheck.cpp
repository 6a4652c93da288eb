/*
 * Settles whose chart a file is by weighing the farmer line's code against the one in the file
 * name. hantei tries the line first, then looks the file name's code up in the farmer register,
 * and failing both returns a report. The register is loaded at the first such lookup and kept,
 * with its read error, for later calls.
 */
#include "core/chart/KarteNoukaCheck.h"

#include "core/chart/KarteFileName.h"
#include "core/chart/KarteText.h"
#include "core/common/TextFile.h"

#include <QStringList>

namespace {
constexpr int NoukaAddressPlace = 4;

// Whether the farmer line holds more fields than its layout: more than the register writes, or a
// value after the address, where every writer leaves the fields empty.
bool overLayout(const QString& normal)
{
    const int count = KarteText::fieldCount(normal);
    if (count > KarteNoukaRecord::RegisterFields)
        return true;
    const QStringList f = KarteText::fields(normal, count);
    // With the address 東谷1'2 a 14-field line has 15 fields, which the count lets through, but
    // field 5 then holds 2.
    for (int i = NoukaAddressPlace + 1; i < count; ++i)
        if (!f.at(i).isEmpty())
            return true;
    return false;
}
} // namespace

KarteNoukaHantei KarteNoukaCheck::hantei(QStringView noukaLine, const QString& fileName) const
{
    KarteNoukaHantei h;
    const QString normal = KarteText::normaliseHeader(noukaLine.toString());
    const KarteNoukaRecord line = KarteNoukaRecord::parse(normal).value_or(KarteNoukaRecord());
    const QStringView code = KarteFileName::noukaCodeOf(fileName);
    // A line that does not parse leaves NoukaCode empty, which would match a file name without a
    // code, so an empty code is ruled out first.
    if (!code.isEmpty() && line.NoukaCode == code && !overLayout(normal)) {
        h.outcome = KarteNoukaHantei::Outcome::Here;
        h.nouka = line;
        h.stored = KarteNoukaRecord::stored(noukaLine.toString());
        return h;
    }
    const NoukaFileSearch::Row row = code.isEmpty() ? NoukaFileSearch::Row() : noukaFile().byCode(code.toString());
    if (!row.found) {
        h.report = noFarmerText(fileName, line.NoukaCode, meiboError);
        return h;
    }
    h.outcome = KarteNoukaHantei::Outcome::Shifted;
    // FieldCount stays that of the line, or 14 where it did not parse; the register replaces the
    // four values.
    h.nouka = line;
    h.nouka.NoukaTiku = row.Tiku;
    h.nouka.NoukaName = row.Name;
    h.nouka.NoukaCode = row.Code;
    h.nouka.NoukaJyusyo = row.Jyusyo;
    h.stored = h.nouka;
    return h;
}

const NoukaFileSearch& KarteNoukaCheck::noukaFile() const
{
    if (!meibo) {
        const TextFile file = TextFile::read(NoukaFileSearch::filePath());
        meibo = file.ok() ? NoukaFileSearch::fromLines(file.texts()) : NoukaFileSearch();
        // A missing register leaves no error, so the report calls the farmer unregistered. A
        // failed read is kept too and not tried again.
        meiboError = file.ok() || file.missing() ? QString() : file.errorText;
    }
    return *meibo;
}

QString KarteNoukaCheck::noFarmerText(const QString& fileName, const QString& lineCode, const QString& registerError)
{
    const QString code = KarteFileName::noukaCodeOf(fileName).toString();
    if (code.isEmpty())
        return QStringLiteral("カルテのファイル名に農家番号がありません: %1（カルテのファイル名は"
                              "「H7_00010001_1234_0.sxd」のように、年度、農家番号、耳標番号の順です）")
            .arg(fileName);
    const QString why = registerError.isEmpty()
        ? QStringLiteral("農家番号「%1」の農家は畜主登録にありません").arg(code)
        : QStringLiteral("畜主登録が読めません: %1").arg(registerError);
    return QStringLiteral("カルテの農家の行がこのファイルの農家を指していません: %1（1 行目の農家番号が「%2」です。%3。"
                          "項目の中の「’」か「'」で項目がずれたカルテは、マスター登録の「畜主登録」で農家番号「%4」の"
                          "農家を登録すると、その農家のカルテとして抽出・集計・印刷されます）")
        .arg(fileName, lineCode, why, code);
}
