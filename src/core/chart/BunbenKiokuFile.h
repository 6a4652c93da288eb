#pragma once

#include "core/common/TextFile.h"

#include <QList>
#include <QString>
#include <QStringList>

// The remembered last calving and insemination dates of every animal, "set\BunbenKioku.ini":
// one animal per line, farmer code "'" ear tag "'" calving "'" insemination. The chart editor
// holds the lines while it is open; picking a date rewrites the animal's line in place (or adds
// it), and the write applies the picks to the file as it is then, under its save lock, so that
// what another editor or machine recorded meanwhile stays. Lines that are not such records stay
// where they are, and every line the pick does not change keeps its bytes.
class BunbenKiokuFile
{
public:
    QList<TextLine> Lines;
    bool Readable = true;   // false when the file exists but cannot be read: it is never written
    QString ErrorText;
    TextFile Reading;       // the file as read or last written
    QStringList Picked;     // the records picked since, to be applied to the file

    static QString path();
    static BunbenKiokuFile read();

    QStringList texts() const;
    // The animal's line replaced by (or appended as) farmer code'ear tag'calving'insemination.
    void record(const QString& noukaCode, const QString& mimiban, const QString& bunben, const QString& jyusei);
    bool write(QString* errorText = nullptr);
    // The record replaces the line of its animal in lines, or is appended.
    static void apply(QStringList& lines, const QString& record);
};
