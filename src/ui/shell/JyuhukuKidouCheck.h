#pragma once

class QString;
class SingleInstance;

// The first step of the start-up: the lock of the data folder. A running program's lock ends the
// start with "重複起動はできません。" and names that program and the lock file; a lock whose holder
// cannot be shown to have ended (another machine's) is named and offered for removal with a
// warning, its "No" the default; a folder where the lock cannot be made is named.
class JyuhukuKidouCheck
{
public:
    // True when this process holds the lock and the start goes on.
    static bool pass(SingleInstance& instance, const QString& root);
    // "コンピュータ「host」で 2025/06/20 10:15 から起動したプログラム（プロセス 1234）" for the holder
    // named by the lock file; empty where the file names none.
    static QString holderText(const SingleInstance& instance);
};
