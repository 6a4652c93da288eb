/*
 * Each function fills a fresh record by value and leaves the fields it doesn't name at their
 * defaults, so callers can alter their copy freely.
 */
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
    // Stored unchecked, like the ear tag below: an empty argument gives an empty field.
    kotai.Meigou = meigou;
    kotai.Kyosai = QStringLiteral("包");
    kotai.Mimiban = mimiban;
    return kotai;
}

KarteNameRecord name()
{
    KarteNameRecord name;
    name.ByoName = QStringLiteral("乳房炎");
    // Written without an era letter, unlike the birth date H30.4.1.
    name.SyosinDate = QStringLiteral("5.3.1");
    name.Tenki = QStringLiteral("治癒");
    name.TeisyutuTuki = QStringLiteral("5･3");
    return name;
}

KarteData3Record data3()
{
    KarteData3Record data3;
    // Text with its thousands comma, which a plain QString::toInt() rejects.
    data3.YakkaGoukei = QStringLiteral("1,200");
    data3.BTotal = QStringLiteral("420");
    return data3;
}

}
