#pragma once

#include "core/common/FileStamp.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The saved result of a treatment-record tally, "C:\Nolvari\Kaihatu.ini" (under the data root):
// line 1 the six period boxes (year, from-month, from-day, to-month, to-day, submission month),
// then one line per row of the result grid, the cells of its 15 columns; fields separated by "'".
// Written whole through a temporary file. Reading gives the period and the rows (each padded or
// cut to the grid's columns), or nothing with the reason when the file is missing or damaged.
class SinryoKaihatuFile
{
public:
    QStringList period;          // six texts
    QList<QStringList> rows;     // grid columns 0 to 14

    static QString filePath();
    // Writes the file only while it holds what asRead says (the window's reading, then this
    // write): a result saved elsewhere meanwhile is not written over, and the save is refused
    // naming the file.
    bool write(FileStamp& asRead, QString* errorText = nullptr) const;
    static std::optional<SinryoKaihatuFile> read(QString* errorText = nullptr);
};
