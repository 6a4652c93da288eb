#pragma once

#include "core/chart/KarteNoukaRecord.h"

#include <QString>

// Which farmer a chart holds, as the chart's reader answers it (KarteScan, KarteFile, KarteHeader
// ::noukaHantei, through KarteNoukaCheck) for every scan and window that takes a chart's farmer. A
// chart lives under its farmer's code, the file's name H<year>_<code>_<tag>_<0|1>.sxd:
//   Here     the farmer line holds that code at its place and no more fields than its layout:
//            the line as read (nouka) and as stored (stored, for a certificate);
//   Shifted  a "’" or "'" inside a value moved the code off its place, or the line holds more
//            fields than its layout (a value after the address, as an address "東谷1'2" leaves):
//            the farmer that the farmer register holds under the file's code, every value his;
//   NotTold  such a line of a code the register does not hold (or a file name without a code):
//            the chart has no farmer; report names the chart and the road (畜主登録).
// Every caller handles each of them (a switch the compiler checks).
class KarteNoukaHantei
{
public:
    enum class Outcome { Here, Shifted, NotTold };

    Outcome outcome = Outcome::NotTold;
    KarteNoukaRecord nouka;    // Here, Shifted: the farmer
    KarteNoukaRecord stored;   // Here: the line as stored; Shifted: the register's farmer
    QString report;            // NotTold: why, the chart named, and the road on
};
