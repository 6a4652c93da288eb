#pragma once

#include <QString>
#include <functional>

// Work done in a forked child process, so that what it sets up for itself (a file-size limit
// standing for a full disk, another user) stays there. The child hands back a text.
class ChildProcess
{
public:
    // Runs work in a child and returns its text. A child ended by a signal or another exit, or a
    // QtTest check that failed inside it, is told in the text, so that a caller comparing the
    // text with what it expects sees it.
    static QString run(const std::function<QString()>& work);
};
