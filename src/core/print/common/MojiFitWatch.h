#pragma once

class MojiFit;
class QString;

// What a print asks of the fits, seen from outside: the rows PrintRowProc prints, each begun and
// ended (a row's draw may print a table of its own inside it), and every fit MojiFitProc is given
// to print. Nobody watches unless a test sets a watcher (the program never does), so that a test
// can hold a row's stated fit against what its print asked.
class MojiFitWatch
{
public:
    virtual ~MojiFitWatch() = default;

    // A row of a table about to print: its name, its text, its fit as the table states it, and
    // whether its own draw prints it.
    virtual void rowBegun(const QString& what, const QString& text, const MojiFit& fit, bool drawn) = 0;
    virtual void rowEnded() = 0;
    // A fit given to MojiFitProc to print text (a measure is no print and is not seen).
    virtual void asked(const QString& text, const MojiFit& fit) = 0;

    // The watcher (none: nothing is told), and the one told now.
    static void watch(MojiFitWatch* watcher);
    static MojiFitWatch* watcher();
};
