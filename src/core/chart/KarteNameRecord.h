#pragma once

#include "core/common/KenId.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <initializer_list>

class KarteBlock;

// Block line 0: the main disease, the episode's dates and outcome. Disease-1 name (field 2) and
// first-examination date (field 5) are the episode's key.
class KarteNameRecord
{
public:
    QString ByoName;          // 2 disease 1
    QString ByoCode;          // 3
    QString HatubyoDate;      // 4 onset
    QString SyosinDate;       // 5 first examination
    QString SyusinDate;       // 6 last examination
    QString TenkiDate;        // 7 outcome date
    QString Tenki;            // 8 outcome, "未" for none
    QString SinryoKaisu;      // 9 number of examinations
    QString IbaragiDocName;   // 10 veterinarian printed on the Ibaraki certificate
    QString SinryoSyurui;     // 12 "繁殖" or "へい病"
    QString TeisyutuTuki;     // 13 submission month
    QString ByoName3;         // 14 disease 3
    QString ByoCode3;         // 15

    static KarteNameRecord read(const KarteBlock& block);
    // From the fields of a name line (split and trimmed), as a scan reads them.
    static KarteNameRecord fromFields(const QStringList& fields);
    // The same from field(i), the text of field i, for a reader that decodes the fields one by one.
    template <typename Field>
    static KarteNameRecord fromField(Field&& field)
    {
        KarteNameRecord r;
        for (const Place& place : places())
            r.*place.member = field(place.field);
        return r;
    }
    // The same with only the members named read, the others left empty: for a scan that picks
    // episodes by a few of their fields before it reads the rest.
    using Member = QString KarteNameRecord::*;
    template <typename Field>
    static KarteNameRecord fromField(Field&& field, std::initializer_list<Member> only)
    {
        KarteNameRecord r;
        for (const Place& place : places())
            if (std::find(only.begin(), only.end(), place.member) != only.end())
                r.*place.member = field(place.field);
        return r;
    }
    // Writes the named fields; field 10 only in 茨城県 and only when it is not empty.
    void write(KarteBlock& block, Ken ken) const;

    // Whether this is the episode with that key: the disease-1 name and the first-examination
    // date, each compared exactly and apart (joined texts would take "乳房炎1" of "5.2.3" for
    // "乳房炎" of "15.2.3").
    bool isEpisode(const QString& byoName, const QString& syosinDate) const;

private:
    // The field of the name line that each member reads and writes.
    struct Place
    {
        int field;
        QString KarteNameRecord::*member;
    };
    static const std::array<Place, 13>& places();
};
