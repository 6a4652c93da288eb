#pragma once

#include "core/common/FileStamp.h"

#include "core/postmortem/KenanData.h"

#include <QString>

// The saved post-mortem certificate of a chart: "\Nolvari\kdata\" + the chart's base name (the
// chart file name without ".sxd", so that an ear tag holding "." keeps its whole name) + ".kdt".
// Written whole through the atomic writer; the kdata folder is made on the first save.
class KenanFile
{
public:
    static QString folder();
    static QString path(const QString& karteFile);
    static bool exists(const QString& karteFile);

    // Writes the certificate only while its file holds what asRead says (the stamp of the window's
    // load, none for a new one; then the stamp of this save): one saved elsewhere since is not
    // written over, and the save is refused naming the file.
    static bool save(const QString& karteFile, const KenanData& data, FileStamp& asRead, QString* errorText);
    // The saved values; false with the reason when the file cannot be read or decoded. stamp,
    // when given, receives what the file held.
    static bool load(const QString& karteFile, KenanData& data, QString* errorText, FileStamp* stamp = nullptr);
};
