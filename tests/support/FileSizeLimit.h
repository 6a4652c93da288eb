#pragma once

#include <QtGlobal>

// While it lives, files this process writes may grow to the given number of bytes at most, as
// "ulimit -f" sets it: a write beyond fails as on a full disk (the library ignores the signal such
// a write raises). Only the soft limit is lowered, so the old one comes back when it ends and the
// work runs in this process: windows shown under the limit paint as usual, where a forked child
// of a process with running threads could hang in the painter's worker threads.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    quint64 oldSoftLimit = 0;
};
