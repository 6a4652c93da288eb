#include "KarteRecordSample.h"

namespace KarteRecordSample {

KarteNoukaRecord nouka()
{
    KarteNoukaRecord nouka;
    nouka.NoukaTiku = QStringLiteral("東谷");
    nouka.NoukaName = QStringLiteral("山本 一郎");
    nouka.NoukaCode = QStringLiteral("00010001");
    return nouka;
}

KarteKotaiRecord kotai(const QString& meigou, const QString& mimiban)
{
    KarteKotaiRecord kotai;
    kotai.Syurui = QStringLiteral("乳用牛");
    kotai.BirthDay = QStringLiteral("H30.4.1");
    kotai.Seibetu = QStringLiteral("雌");
    kotai.Meigou = meigou;
    kotai.Kyosai = QStringLiteral("包");
    kotai.Mimiban = mimiban;
    return kotai;
}

}
