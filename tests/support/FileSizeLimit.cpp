/*
 * Saves and swaps the soft limit of the whole process, so overlapping objects must end in reverse
 * order.
 */
#include "FileSizeLimit.h"

#include <sys/resource.h>

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    oldSoftLimit = limit.rlim_cur;
    limit.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    // Read again so that setrlimit passes the current hard limit back unchanged.
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(oldSoftLimit);
    setrlimit(RLIMIT_FSIZE, &limit);
}
