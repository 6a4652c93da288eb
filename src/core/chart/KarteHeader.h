#pragma once

#include "core/chart/KarteKotaiHantei.h"
#include "core/chart/KarteNoukaHantei.h"

#include <QString>

class KarteKotaiCheck;
class KarteNoukaCheck;

// The two header lines of a chart file, the farmer record (line 0) and the animal record (line 1),
// read without the rest of the file, as every reader of a chart takes them (KarteText::
// splitCounting: an empty line or a line of end-of-file bytes 0x1A is no line, a line ends at CR
// LF, LF or a lone CR), whatever their number of fields: the animal list and the animal page do
// not depend on the chart's episodes being sound.
class KarteHeader
{
public:
    enum class Status { Ok, Unreadable, Undecodable, Incomplete };
    // What stands in a line read as far as it reads for each byte that the code page does not
    // read: the character that no chart can hold.
    static constexpr char16_t Unread = u'\uFFFD';

    Status status = Status::Unreadable;
    QString path;
    QString errorText;        // set unless Ok: names the file and what is wrong
    // Line 0 and line 1 as read; where they do not decode, as far as they read: a line saved as
    // UTF-8 as UTF-8, any other in the code page with Unread for each byte it does not read.
    // Empty where the file holds no such line or could not be read.
    QString noukaLine;
    QString kotaiLine;

    bool ok() const { return status == Status::Ok; }

    // Which animal and which farmer the chart holds, as every reader of a chart takes them
    // (KarteKotaiHantei, KarteNoukaHantei), from the lines as read.
    KarteKotaiHantei kotaiHantei(const KarteKotaiCheck& listing) const;
    KarteNoukaHantei noukaHantei(const KarteNoukaCheck& meibo) const;

    // Reads the first two lines of the file at localPath. A file that cannot be read is
    // Unreadable, one whose header line does not decode (saved as UTF-8, say) Undecodable; one
    // whose first or second line is missing or empty, or that ends inside its animal line (no
    // line end after it), is Incomplete.
    static KarteHeader read(const QString& localPath);
};
