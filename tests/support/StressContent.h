#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What an installation level writes over the sample: its first farmer (every column of his
// register line), his first animal, and the first episode of that animal's first chart (its
// records and dated visits). StressInstallation writes it into the files; each level fills it
// with its own values.
struct StressContent
{
    struct Farmer
    {
        QString tiku, name, code, jyusyo, kumiai, branch, area, district;
    };
    struct Animal
    {
        QString mimiban, kotaiBango, meigou, keiro, tokutyo, birthDay;
    };
    // One treatment line in the columns of common installations, with the fee code and the drug
    // code that the same line carries in a 宮崎県 chart.
    struct Line
    {
        QString bunrui, naiyo, kikaku, suryo, yakka, bTen, aTen, utiwake, sinryoCode, yakuhinCode;
    };
    struct Visit
    {
        QString date, tpr, start, end, course;
        QList<Line> lines;
        QStringList syoken;
    };

    Farmer farmer;
    Animal animal;
    // The cells of the episode's name record and its first two data records, from field 2 on:
    // the name record's first cell is disease 1, its fourth the first examination's date.
    QList<QStringList> records;
    QList<Visit> visits;
};
