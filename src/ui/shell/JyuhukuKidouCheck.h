#pragma once

class QString;
class SingleInstance;

// The first step of the start-up: the lock of the data folder. A running program's lock ends the
// start with "重複起動はできません。" and names that program, when it started (a line of its own, so
// that the box never breaks the date) and the lock file; a lock whose holder
// cannot be shown to have ended (another machine's) is named and offered for removal with a
// warning, its "No" the default. A folder that cannot be written (read-only, not this user's to
// write, a full disk) is named with the reason and opened for looking and printing only; one where
// the lock cannot be made for another reason is named and the start ends.
class JyuhukuKidouCheck
{
public:
    // True when the start goes on: this process holds the lock, or the folder is opened to be
    // looked at only.
    static bool pass(SingleInstance& instance, const QString& root);
    // "コンピュータ「host」のプログラム（プロセス 1234）" for the holder named by the lock file; empty
    // where the file names none.
    static QString holderText(const SingleInstance& instance);
    // "（起動: 2025/06/20 10:15）", when that holder started; empty where the file names none.
    static QString sinceText(const SingleInstance& instance);
};
