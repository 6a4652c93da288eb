#pragma once

#include <QString>
#include <QStringList>

// The two header lines of a chart file, the farmer record (line 0) and the animal record (line 1),
// read without the rest of the file and split as the chart's header lines are ("’" counts as "'",
// values trimmed), whatever their number of fields: the animal list takes a chart with at least
// 11 fields and does not depend on its episodes being sound.
class KarteHeader
{
public:
    enum class Status { Ok, Unreadable, Undecodable, Incomplete };
    // What stands in a line read as far as it reads for each byte that the code page does not
    // read: the character that no chart can hold.
    static constexpr char16_t Unread = u'\uFFFD';

    Status status = Status::Unreadable;
    QString errorText;        // set unless Ok: names the file and what is wrong
    // Line 0 and line 1 as read; where they do not decode, as far as they read: a line saved as
    // UTF-8 as UTF-8, any other in the code page with Unread for each byte it does not read.
    // Empty where the file holds no such line or could not be read.
    QString noukaLine;
    QString kotaiLine;
    QStringList noukaFields;  // line 0 split into its fields (Ok only)
    QStringList kotaiFields;  // line 1 split into its fields (Ok only)

    bool ok() const { return status == Status::Ok; }

    // Reads the first two lines of the file at localPath. A file that cannot be read is
    // Unreadable, one whose header line does not decode (saved as UTF-8, say) Undecodable; one
    // whose first or second line is missing or empty is Incomplete.
    static KarteHeader read(const QString& localPath);
};
