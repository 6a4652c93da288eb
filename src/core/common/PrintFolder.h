#pragma once

#include <QByteArray>
#include <QString>

// The data root's "print" folder, where the pages of a print are kept as a PDF file when no
// printer takes them. A document is written under a hidden temporary name (".<name>.printing"),
// flushed to the disk, and only then given its name: a print killed in between leaves only the
// hidden file, which the next print removes. A new print's file gets a name that no other file
// of the folder has, so that two prints of the same moment keep both. The folder and the files
// take the group and bits that every file of the program takes (FileAccess).
class PrintFolder
{
public:
    static QString path();
    // The file a print named jobName keeps its pages in: the job's name and the time to the
    // millisecond ("診断書-20250520-101502-123.pdf") in the print folder.
    static QString newFile(const QString& jobName);

    // Removes the hidden temporary files that prints killed before their end left in the folder.
    static void removeLeftovers(const QString& localFolder);

    // Writes the document to localPath, creating its folder; with unique, under the first of
    // "<name>.pdf", "<name>-2.pdf", ... that no file takes, else over localPath. written
    // receives the file's path. On failure nothing is left and the message says why (a full disk,
    // a read-only drive, no permission, a file where the folder should be, a folder of the name)
    // and names the folder; a file written over that a save would not replace (read-only, or
    // whose group would lose it) is refused with the save's message.
    static bool write(const QString& localPath, const QByteArray& content, bool unique, QString* written,
                      QString* errorText);

private:
    static QString failureText(const QString& reason, const QString& localFolder);
    static QString placed(const QByteArray& temporary, const QString& localPath, bool unique, int* code);
};
