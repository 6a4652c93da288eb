#pragma once

#include "core/common/FileStamp.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// One line of a text file: its text and, when it was read from a file, the bytes it was read
// with (without the line end) and the line end that followed it (CR LF, LF, CR, or nothing after
// a last line). A writer puts back the bytes of a line whose text is unchanged, so duplicate codes
// of the code page survive a rewrite byte for byte, and the line end of every line read.
struct TextLine
{
    QString text;
    QByteArray bytes;
    QByteArray end;
    bool fromFile = false;   // bytes and end come from a file (the bytes count while they read as text)
    bool utf8 = false;       // read as UTF-8: its bytes are the code page's, which a write puts in the file's place
    bool unread = false;     // a line of a file read line by line whose bytes read in no encoding: its text is
                             // empty, and its bytes are written back as they are while it stays so

    TextLine() = default;
    TextLine(const QString& t) : text(t) {}
    static TextLine read(const QByteArray& raw, const QString& decoded, const QByteArray& end);

    // The bytes to write: the bytes as read while the text is unchanged, else the text encoded.
    // Returns false when the text holds a character the code page cannot hold.
    bool encoded(QByteArray& out, qsizetype* badIndex = nullptr) const;
};

// Whole-file text in the Japanese Windows code page: read as lines (CR LF, LF or CR; a last line
// without a line end is still a line), written whole through a temporary file that replaces the
// target only when complete. Each line of a settings or code file (the set and Code folders) reads
// as SetteiGyo reads it: in the code page, or in UTF-8 where its bytes make that plain (written back
// in the code page). A line that reads in neither leaves the whole file unread (DecodeError, the
// line and its byte or character named), except in a file its readers read line by line (the
// farmer register, SetteiDamage::Kind::lineByLine): there that line alone is left out (an empty
// text, its bytes kept for every rewrite) and every other line is used. A line read from a file is
// written with the line end it was read with; a new line takes the line break of the first line
// read (CR LF in a new file), so a file keeps its own line ends through every rewrite.
class TextFile
{
public:
    enum class Status { Ok, Missing, ReadError, DecodeError };
    // How a write that was to replace only what was read ended: Changed when the file no longer
    // held that (see FileStamp) and was left as it was.
    enum class WriteStatus { Written, Changed, Failed };

    Status status = Status::Missing;
    QString path;
    QList<TextLine> lines;
    FileStamp stamp;       // what the file held when it was read (or last written through this reading)
    QString errorText;     // set unless ok(): names the file (and the line and the byte in it of a bad byte)
    int errorLine = -1;    // 0-based line of a decoding error
    qsizetype errorOffset = -1;  // 0-based offset of the bad byte in the file
    bool utf8 = false;     // a line saved as UTF-8 (read as such, or not read for a character the code page lacks)
    QList<int> utf8Lines;  // the 0-based lines read as UTF-8
    QList<int> unreadLines;  // the 0-based lines left out (a file read line by line)

    bool ok() const { return status == Status::Ok; }
    // What a window that lists the file says of the lines left out: the file, the first such line
    // and the byte in it, and that the other lines are used; empty when none was.
    QString leftOutText() const;
    bool missing() const { return status == Status::Missing; }
    QStringList texts() const;

    // The file read as readBytes reads it, then split as lineViews splits it and decoded.
    static TextFile read(const QString& localPath);
    // The same from bytes read (or written) elsewhere.
    static TextFile fromBytes(const QString& localPath, const QByteArray& content);

    // The file's bytes (at most maxBytes of them when maxBytes >= 0) read into buffer, whose memory
    // is reused while nothing else shares it: scans read thousands of files through one buffer.
    // Missing when there is no file of that name (nothing at the path, or a path through a file),
    // ReadError when it cannot be read or is no file (a folder, a pipe); errorText names the file
    // in both cases.
    // Every reader of files tells a missing file by this.
    static Status readBytes(const QString& localPath, QByteArray& buffer, QString* errorText = nullptr,
                            qint64 maxBytes = -1);
    // The lines of the bytes, each a view into content without its line end (CR LF, LF or CR
    // alone); a last line without a line end is a line too.
    static QList<QByteArrayView> lineViews(const QByteArray& content);
    // The same into out, whose memory is reused; with maxLines >= 0 only the first maxLines.
    static void lineViews(QByteArrayView content, QList<QByteArrayView>& out, qsizetype maxLines = -1);

    // The lines of a file a window shows or keeps (settings, registers, candidates): none for a
    // missing file; none, with the file's error text (the file, line and byte) appended to
    // problems, for a file that exists but cannot be read or decoded; the lines that read, with
    // leftOutText() appended, for a file read line by line that left a line out.
    static QStringList readLines(const QString& localPath, QStringList& problems);
    // The same of a reading a window keeps, to write back over it later (writeBack).
    static QStringList readLines(const TextFile& reading, QStringList& problems);

    // Every line with its line end; a line without one (the last line of a file read) gets one
    // unless it is still the last.
    static bool write(const QString& localPath, const QList<TextLine>& lines, QString* errorText = nullptr);
    // The bytes that write() writes for the lines into content; false, with the text naming the
    // line and its character, when a line holds a character the code page cannot hold.
    static bool encode(const QString& localPath, const QList<TextLine>& lines, QByteArray& content,
                       QString* errorText = nullptr);
    // Writes lines of text over the file: a line whose text equals a line of the file it replaces
    // goes back with that line's bytes, so the duplicate codes of the code page (NEC and IBM rows)
    // in lines a save does not change survive byte for byte.
    static bool write(const QString& localPath, const QStringList& lines, QString* errorText = nullptr);
    // The lines to write: each text with the bytes of an equal line of previous when it has one.
    static QList<TextLine> keepingBytesOf(const TextFile& previous, const QStringList& lines);
    // Writes bytes whole through the same atomic path (used for copies): into a temporary file
    // beside the target (SaveLock::temporaryPrefix), synced, then renamed over the target, all
    // while the target's save lock (SaveLock) is held.
    static bool writeBytes(const QString& localPath, const QByteArray& content, QString* errorText = nullptr);
    // The same, only while the file still holds what the stamp says (no file: there must be
    // none); it is checked once the new bytes are on the disk, under the save lock, which is held
    // until they have replaced the file. Changed names the file as named (its path when empty);
    // a file that cannot be read for the check is Failed, with why.
    static WriteStatus writeBytesOver(const QString& localPath, const QByteArray& content, const FileStamp& asRead,
                                      QString* errorText = nullptr, const QString& named = QString());

    // Writes lines back over the file this reading read (a window's register or list, edited
    // since), keeping the bytes of unchanged lines. Refused, with the file's own error text, for a
    // file that could not be read or decoded. When the file was changed or removed elsewhere since
    // the reading, nothing is written: lines equal to unchanged (what the window would write had
    // nothing been edited; the lines as read when empty) leave the other change as it is and
    // count as saved (the reading stays as it was, so that they keep counting so); other lines are
    // refused with a message naming the file. After a write this reading holds the file as written.
    bool writeBack(const QStringList& lines, QString* errorText = nullptr, const QStringList* unchanged = nullptr);
    // Writes lines over a file that a window read earlier (asRead: the stamp of that reading, no
    // file when there was none): only while the file still holds what was read, checked under the
    // save lock; asRead then stands for what was written. When the file was changed or removed
    // elsewhere since, nothing is written and the write is refused with the text that says so (the
    // file named), so that the other change is never written over unseen.
    static bool writeOver(const QString& localPath, const QStringList& lines, FileStamp& asRead,
                          QString* errorText = nullptr);
    // Applies change to the file's lines and writes them back. The file's save lock is held from
    // a new reading to the rename: when the file was changed elsewhere since this reading, change
    // is applied to what it holds now, so that both changes stay. It fails when the file cannot
    // be read then, or the lock is not had. This reading then holds the file as written.
    bool update(const std::function<void(QStringList&)>& change, QString* errorText = nullptr);
    // The same with the lines themselves, so that a change of one line leaves every other line as
    // it was read, a line left out too; change returns false when it changed nothing, and then
    // nothing is written (the reading then holds the file as it is now).
    bool updateLines(const std::function<bool(QList<TextLine>&)>& change, QString* errorText = nullptr);
    // Removes what saves of this file killed before their end left beside it (isLeftoverName),
    // while no save of it runs; each is a whole or partial copy that no save uses any more. Every
    // save does the same for every file of its folder first (a folder at most once a minute).
    static void removeLeftoversOf(const QString& localPath);
    // Test hook: the next save into any folder clears its leftovers again.
    static void forgetSweeps();
    // The line break that starts a line end (CR LF, LF or CR), without what follows it (empty
    // lines, an end-of-file byte); empty for none.
    static QByteArrayView lineBreakOf(QByteArrayView end);
    // Whether a file name is one that a save makes beside its target and a killed save can leave
    // behind: ".<target>.nolvari-save-" or ".<target>.nolvari-lock-" and six letters or digits.
    // No other name is taken for one: a person's "<name>.backup" is a file like any other.
    // targetName receives the target's name.
    static bool isLeftoverName(const QString& name, QString* targetName = nullptr);

    // Test hook: the next write fails after this many bytes have gone to the temporary file, as
    // on a full disk.
    static void failNextWriteAfterBytes(qint64 bytes);
    // Test hook: the next count openings of a file to read fail with the system error code, as
    // on a failing drive or a FUSE folder.
    static void failNextReads(int code, int count = 1);
    // Test hook: work runs once, inside the next write, after its check of the file and before
    // its rename, where another writer's change would come in between.
    static void runBeforeNextReplace(const std::function<void()>& work);

    // Whether bytes were saved as UTF-8: they start with its byte order mark, or they are UTF-8
    // and hold a character beyond ASCII (as a chart's line is told).
    static bool savedAsUtf8(QByteArrayView bytes);
    // Whether the file is one that a person may save as UTF-8 and that is read so: a file of the
    // settings or code folder.
    static bool readsUtf8(const QString& localPath);

    // Names the file (within the data folder: DataPath::named), the line and the byte in that line
    // (both 0-based here, shown counted from 1, as a person counts them).
    static QString decodeErrorText(const QString& localPath, int line, qsizetype byteInLine);

private:
    static TextFile fromSettei(const QString& localPath, const QByteArray& content);
};
