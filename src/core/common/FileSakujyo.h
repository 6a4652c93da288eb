#pragma once

#include "core/common/TextFile.h"

#include <QString>
#include <functional>

class FileStamp;

// The removal of a file that a person was asked about: it goes only while it still holds what the
// question was asked about (the stamp of that reading), compared under its save lock (SaveLock),
// which is held until the file is gone, so that a change another window, program or machine made
// after the question is never removed unseen.
class FileSakujyo
{
public:
    // Written when the file was removed (or there was none, as when asked); Changed, with the text
    // naming the file as named (its path when empty), when it was written, made or removed since;
    // Failed, with why, when it cannot be read for the check, the lock is not had or it cannot be
    // removed.
    static TextFile::WriteStatus removeOver(const QString& localPath, const FileStamp& asked,
                                            QString* errorText = nullptr, const QString& named = QString());
    // The same where the question relied on another file too (a copy asked about as the copy of
    // its original): that file's save lock is held as well, and still tells, under both locks,
    // whether what the question said holds; where it does not, Changed with the text it gives.
    static TextFile::WriteStatus removeOver(const QString& localPath, const FileStamp& asked, const QString& heldPath,
                                            const std::function<QString()>& still, QString* errorText = nullptr,
                                            const QString& named = QString());
};
