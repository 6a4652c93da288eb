#pragma once

#include "core/chart/KarteKotaiRecord.h"

#include <QList>
#include <QString>
#include <QStringView>

// A chart's animal line read from both ends. Its values are separated by "'", and every reader
// takes "’" there for "'" too; older writers let either into a value, so that a line can hold more
// fields than its layout (14 fields as the new-chart dialog writes it, 17 as the animal register
// does). Such a line has its shift in one place, the value that held the separator: the values
// before it are read from the left, those after it from the right, and the value itself is its
// pieces with the separators between them as stored ("は’な"). The chart's name is found at or
// after its place (the file's own name, else a chart file's name). The register's layout holds
// three fields after it (field 14, the start of cover and field 16); a line holding more there has
// a shift among them too, told in the same way (a shift in field 16 leaves what follows it beyond
// the layout).
//
// Where the shift lies is told by what each place may hold: the sex (雄, 雌, 去, 未確認) and the
// insurance type (包, 個) are words of their own (holding the shift only as the word and its marks), the ear tag is the one of the chart's name, the
// marks "’" stand inside the value that held them where every extra separator is one (every
// writer puts the ASCII "'" between fields), a birth date and a start of cover are dates, and fields 2, 3, 7 and 9 (14 and 16 after the
// chart's name) are empty as every writer leaves them; each rule narrows the places the shift may
// lie in, as long as some place keeps to it. Where several places remain, the values between the
// first and the last of them are not told (two values that a separator splits into three pieces,
// the coat colour and the features, cannot be told apart): they stand empty, and notTold names
// their run of places with what the line holds there as stored. Where no place keeps to the sex,
// the insurance type or the ear tag, more than one value held a separator, and no value before
// the chart's name is told.
//
// A value that held the shift is read as what its place holds: a species, a sex or an insurance
// type, a word of its own list, without the separator ("成’乳牛" is 成乳牛, "雌’" is 雌); a date whose separator stands for one of its "."
// ("H30’3.15" is H30.3.15); a birth date or start of cover that reads as no date so is not told.
class KarteKotaiYomi
{
public:
    // Places of the values that the line does not tell, from first to last, and what stands there
    // as stored (the pieces with the separators between them).
    struct Mitei
    {
        int first = 0;
        int last = 0;
        QString stored;
    };

    // Every value at its place, trimmed; a value not told empty. FieldCount is the layout that
    // the line holds once its extra separators are taken back (at most 17), its KarteName the
    // chart's name as the line stores it.
    KarteKotaiRecord values;
    // The same as stored: blanks kept, a separator inside a value kept, for a certificate, which
    // prints what the file holds.
    KarteKotaiRecord stored;
    QList<Mitei> notTold;
    // The record's tag as stored ("Main" in every line a writer made), and the fields after field
    // 16 as stored.
    QString head;
    QStringList beyond;
    // Whether the line holds more fields than its layout.
    bool shifted = false;

    // Reads an animal line (as decoded; a character that did not read stays in its value). A line
    // of fewer than 14 fields is read by places as far as it goes. fileName (the chart file the
    // line was read from) tells the ear tag where the line's chart name holds none.
    static KarteKotaiYomi read(QStringView line, QStringView fileName);

    // Whether the value at place p (1 to 16) is told.
    bool told(int p) const;
};
