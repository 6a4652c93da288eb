#pragma once

#include <QString>
#include <functional>

// Work done in a forked child process, so that what it sets up for itself (a file-size limit
// standing for a full disk, another user) stays there. The child hands back a text.
class ChildProcess
{
public:
    struct Result
    {
        bool ok = false;
        QString text;
    };

    // Runs body in a child and returns what it returned. A child that could not be made, or that
    // ended another way than through body, counts as ok with an empty text unless it ended with
    // the exit status of a body that failed.
    static Result run(const std::function<Result()>& body);

    // In the calling process: files may grow to bytes at most, and a write beyond fails as on a
    // full disk instead of ending the process (SIGXFSZ ignored).
    static void limitFileSize(long bytes);
};
