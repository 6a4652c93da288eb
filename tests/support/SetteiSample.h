#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The settings files the windows keep (the master register's candidate lists, the print offsets
// and widths, the remembered dates and texts, the hand-over to the chart editor), each with sound
// lines as the program writes them, for the tests that damage them.
struct SetteiSample
{
    // What 0 bytes in the file tell.
    enum class Empty {
        Always,          // damage wherever it is met: the file always holds its lines
        WhenDriveHeld,   // damage where the drive's copy holds lines (the backup), else none
        Never,           // a list the person emptied: never damage
    };

    QString file;        // by its place in the data folder, "set/Keiro.ini"
    QStringList lines;
    Empty empty;
    int cut;             // the bytes a cut inside the last line takes off the end
    bool cutTold = false;  // the start tells that cut: the last line then lacks fields its reader takes

    static QList<SetteiSample> windowFiles();
};
