/*
 * Turns the farmer line of a chart into a record and back. parse goes through the header checks of
 * KarteText and can refuse a line, while stored splits the raw text and accepts whatever it gets.
 * line pads the record out to the wanted field count, and kugiriCheck tells beforehand whether its
 * values can be written.
 */
#include "core/chart/KarteNoukaRecord.h"

#include "core/chart/KarteText.h"
#include "core/common/SharedState.h"

#include <QStringList>

std::optional<KarteNoukaRecord> KarteNoukaRecord::parse(const QString& line, QString* reason)
{
    KarteNoukaRecord r;
    const std::optional<QStringList> fields = KarteText::headerRecord(line, NewKarteFields, RegisterFields,
                                                                      QStringLiteral("農家"), &r.FieldCount, reason);
    if (!fields)
        return std::nullopt;
    const QStringList& f = *fields;
    r.NoukaTiku = f.at(1);
    r.NoukaName = f.at(2);
    r.NoukaCode = f.at(3);
    r.NoukaJyusyo = f.at(4);
    return r;
}

KarteNoukaRecord KarteNoukaRecord::stored(const QString& line)
{
    const QStringList f = line.split(QLatin1Char('\''));
    KarteNoukaRecord r;
    // value() gives an empty string past the end, so a short line leaves its last values empty.
    r.NoukaTiku = f.value(1);
    r.NoukaName = f.value(2);
    r.NoukaCode = f.value(3);
    r.NoukaJyusyo = f.value(4);
    r.FieldCount = KarteText::fieldCount(line);
    return r;
}

QString KarteNoukaRecord::line(int fieldCount) const
{
    QStringList values{QStringLiteral("Main"), NoukaTiku, NoukaName, NoukaCode, NoukaJyusyo};
    // For 14 fields, nine empty ones follow the five values; a fieldCount under 5 still gives
    // five.
    while (values.size() < fieldCount)
        values.append(QString());
    return KarteText::makeHeaderLine(values);
}

TourokuCheck KarteNoukaRecord::kugiriCheck() const
{
    return KarteText::headerCheck({{QStringLiteral("地区名"), NoukaTiku}, {QStringLiteral("氏名"), NoukaName},
                                   {QStringLiteral("農家番号"), NoukaCode}, {QStringLiteral("住所"), NoukaJyusyo}});
}

KarteNoukaRecord KarteNoukaRecord::of(const NoukaInfo& nouka)
{
    // FieldCount is not set here and stays at its default of 14.
    KarteNoukaRecord r;
    r.NoukaTiku = nouka.NoukaTiku;
    r.NoukaName = nouka.NoukaName;
    r.NoukaCode = nouka.NoukaCode;
    r.NoukaJyusyo = nouka.NoukaJyusyo;
    return r;
}
