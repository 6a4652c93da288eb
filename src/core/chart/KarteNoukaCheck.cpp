#include "core/chart/KarteNoukaCheck.h"

#include "core/chart/KarteFileName.h"
#include "core/common/TextFile.h"

std::optional<KarteNoukaRecord> KarteNoukaCheck::nouka(const KarteNoukaRecord& line, const QString& fileName,
                                                       QString* report) const
{
    const QStringView code = KarteFileName::noukaCodeOf(fileName);
    if (!code.isEmpty() && line.NoukaCode == code)
        return line;
    const NoukaFileSearch::Row row = code.isEmpty() ? NoukaFileSearch::Row() : noukaFile().byCode(code.toString());
    if (!row.found) {
        if (report)
            *report = noFarmerText(fileName, line.NoukaCode, meiboError);
        return std::nullopt;
    }
    KarteNoukaRecord registered = line;
    registered.NoukaTiku = row.Tiku;
    registered.NoukaName = row.Name;
    registered.NoukaCode = row.Code;
    registered.NoukaJyusyo = row.Jyusyo;
    return registered;
}

const NoukaFileSearch& KarteNoukaCheck::noukaFile() const
{
    if (!meibo) {
        const TextFile file = TextFile::read(NoukaFileSearch::filePath());
        meibo = file.ok() ? NoukaFileSearch::fromLines(file.texts()) : NoukaFileSearch();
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
