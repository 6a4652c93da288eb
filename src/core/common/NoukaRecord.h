#pragma once

#include <QString>
#include <QStringList>

// One line of the farmer register (NameCode.ini): eleven fields separated by ",", each by its
// name. Every reader of a register line splits it here (parse) and the farmer page makes its
// lines here (line): a new field, or a rule of how one is read, is changed in this one place.
class NoukaRecord
{
public:
    static constexpr int Fields = 11;

    QString Tiku;     // 0 district
    QString Name;     // 1 farmer's name
    QString Code;     // 2 member code
    QString Jyusyo;   // 3 address
    QString Yobi;     // 4 call-up kana initial
    QString Kumiai;   // 5 association (in 宮崎県 the member class)
    QString Syuttyo;  // 6 branch office
    QString Tiiki;    // 7 area
    QString TikuCode; // 8 district code, two parts joined by "-"
    QString Aki1;     // 9 kept empty
    QString Aki2;     // 10 kept empty
    QStringList Ato;  // 11 and after: what a line of more fields held (a "," inside a value), as stored
    // The fields the line held: Fields for a whole line, fewer for a cut line (whose missing
    // fields are empty), more when a value held a ",".
    int FieldCount = Fields;
    // The fields of every line the old program wrote: the register's format, whatever this record
    // counts.
    static constexpr int OldFields = 11;

    // The line split at "," alone, every value as stored (nothing trimmed).
    static NoukaRecord parse(const QString& line);
    // The values joined by ",": the eleven, then those after them.
    QString line() const;
    // Whether two records hold the same values (a field a line lacks counts as empty).
    bool sameValues(const NoukaRecord& other) const;
};
