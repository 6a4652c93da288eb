/*
 * Converts a chart's animal line between its text and named values, with a value's index in the
 * field list as the one link between them. Reading goes through KarteText::headerRecord and then
 * fromFields; writing lists the same values in the same order and hands them to
 * KarteText::makeHeaderLine. The index order is repeated in fromFields, value and line, so a
 * change to the layout must be made in all three alike.
 */
#include "core/chart/KarteKotaiRecord.h"

#include "core/chart/KarteText.h"

#include <QStringList>

std::optional<KarteKotaiRecord> KarteKotaiRecord::parse(const QString& line, QString* reason)
{
    int count = 0;
    const std::optional<QStringList> fields =
        KarteText::headerRecord(line, NewKarteFields, RegisterFields, QStringLiteral("個体"), &count, reason);
    if (!fields)
        return std::nullopt;
    KarteKotaiRecord r = fromFields(*fields);
    // fromFields leaves FieldCount at its default of 14, so the count from headerRecord has to be
    // set after it.
    r.FieldCount = count;
    return r;
}

// Index 0, the line's head, is not kept; line() writes "Main" there. Indexes up to 16 are read
// unchecked, so a shorter list must be padded first.
KarteKotaiRecord KarteKotaiRecord::fromFields(const QStringList& f)
{
    KarteKotaiRecord r;
    r.Syurui = f.at(1);
    r.Field2 = f.at(2);
    r.Field3 = f.at(3);
    r.BirthDay = f.at(4);
    r.Seibetu = f.at(5);
    r.Meigou = f.at(6);
    r.Field7 = f.at(7);
    r.Kyosai = f.at(8);
    r.Field9 = f.at(9);
    r.Mimiban = f.at(10);
    r.Keiro = f.at(11);
    r.Tokutyo = f.at(12);
    r.KarteName = f.at(13);
    r.Field14 = f.at(14);
    r.SekininDay = f.at(15);
    r.Field16 = f.at(16);
    return r;
}

QString KarteKotaiRecord::value(int p) const
{
    // The null entry keeps place numbers equal to indexes; the p > 0 test below keeps it from
    // being dereferenced.
    const QString* const at[] = {nullptr, &Syurui, &Field2,  &Field3,    &BirthDay, &Seibetu,    &Meigou,  &Field7, &Kyosai,
                                 &Field9, &Mimiban, &Keiro, &Tokutyo, &KarteName, &Field14, &SekininDay, &Field16};
    return p > 0 && p < RegisterFields ? *at[p] : QString();
}

QString KarteKotaiRecord::line(int fieldCount) const
{
    QStringList values{QStringLiteral("Main"), Syurui, Field2, Field3, BirthDay, Seibetu, Meigou, Field7, Kyosai,
                       Field9, Mimiban, Keiro, Tokutyo, KarteName, Field14, SekininDay, Field16};
    // Cuts from the end: at 14 fields the last one left is KarteName, and Field14, SekininDay and
    // Field16 are not written even when they hold values.
    while (values.size() > fieldCount)
        values.removeLast();
    while (values.size() < fieldCount)
        values.append(QString());
    return KarteText::makeHeaderLine(values);
}

QString KarteKotaiRecord::meigouName() const
{
    return Meigou.section(QLatin1Char(':'), 0, 0);
}

QString KarteKotaiRecord::kotaiBango() const
{
    // Everything after the first ":" belongs to the number: "A:12:3" gives "12:3", and a name
    // without ":" gives an empty string.
    return Meigou.section(QLatin1Char(':'), 1);
}

QString KarteKotaiRecord::joinMeigou(const QString& name, const QString& kotaiBango)
{
    // Trimmed before the test, so a number of blanks alone counts as none and leaves no trailing
    // ":".
    const QString number = KarteText::trim(kotaiBango);
    return number.isEmpty() ? KarteText::trim(name) : KarteText::trim(name) + QLatin1Char(':') + number;
}

TourokuCheck KarteKotaiRecord::kugiriCheck() const
{
    return KarteText::headerCheck({{QStringLiteral("畜種"), Syurui}, {QStringLiteral("生年月日"), BirthDay},
                                   {QStringLiteral("性別"), Seibetu}, {QStringLiteral("名号"), Meigou},
                                   {QStringLiteral("保険種類"), Kyosai}, {QStringLiteral("耳標番号"), Mimiban},
                                   {QStringLiteral("毛色"), Keiro}, {QStringLiteral("特徴"), Tokutyo},
                                   {QStringLiteral("カルテ名"), KarteName}, {QStringLiteral("個体の欄"), Field2},
                                   {QStringLiteral("個体の欄"), Field3}, {QStringLiteral("個体の欄"), Field7},
                                   {QStringLiteral("個体の欄"), Field9}, {QStringLiteral("個体の欄"), Field14},
                                   {QStringLiteral("責任開始日"), SekininDay}, {QStringLiteral("個体の欄"), Field16}});
}
