#pragma once

#include "core/common/TextFile.h"

#include <QString>

// A file of print offsets that a window keeps beside its 横= and 縦= boxes: line 1 the
// horizontal offset (millimetres to the right), line 2 the vertical one (downward), each as
// typed. Read by lines, so that a "," typed into a box stays in that box ("1,5" comes back as
// "1,5"); written whole through a temporary file. A file that exists but cannot be read is never
// written over: the offsets it holds are not lost to the empty boxes a window showed for it.
class PrintOffsetFile
{
public:
    QString yoko;
    QString tate;
    QString errorText;   // set by read() when the file exists but cannot be read (file, line, byte)
    TextFile reading;    // the file as read (or last written): a write goes only over that

    PrintOffsetFile() = default;
    PrintOffsetFile(const QString& yokoText, const QString& tateText) : yoko(yokoText), tate(tateText) {}

    // The offsets as stored, trimmed; both empty when the file is missing or unreadable.
    static PrintOffsetFile read(const QString& localPath);
    // Writes the offsets over the reading (see TextFile::writeBack: offsets changed elsewhere
    // meanwhile stay when these are the ones read, and refuse a change of these). False, with the
    // reason naming the file, when it cannot be written or when the file there cannot be read.
    bool write(QString* errorText = nullptr);

    // The offset a box's text stands for: its leading number, 0 for a text that is none.
    static float offset(const QString& text);

    // An offset moves the whole print on the paper: beyond MaxOffsetMm either way the page runs
    // off the paper (and far beyond, past what the printer addresses). A refusal names where the
    // value was typed (a box "横=", or a file and its item) and the value; empty when it is fine.
    static constexpr double MaxOffsetMm = 50;
    static QString valueRefusal(const QString& text, const QString& where);
    // The message for a value typed at where that puts the print off the paper, with the range
    // the value must keep to.
    static QString outsideText(const QString& where, const QString& text, const QString& range);
    // The refusal of the first of the two offsets that is beyond the limit, named by the captions
    // of their boxes.
    QString refusal(const QString& yokoCaption = QStringLiteral("横="),
                    const QString& tateCaption = QStringLiteral("縦=")) const;
};
