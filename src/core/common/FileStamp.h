#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// What a file held when it was read: no file, a file of these bytes (its size and a digest of
// them), or a file that could not be read. A writer that writes back what it read passes the
// stamp of that reading, and the file is replaced only while it still holds what was read: when
// another program, another machine on a shared folder or another window of this one wrote or
// removed it in between, the write stops and that change stays. The bytes count, not the time: a
// file written again with the same bytes has not changed.
class FileStamp
{
public:
    FileStamp() = default;   // no file

    static FileStamp of(QByteArrayView content);
    static FileStamp unreadable();
    // The file as it is now: no file (nothing there, or a path through a file), its bytes, or
    // unreadable (a folder or a file that cannot be read), which matches no reading.
    static FileStamp current(const QString& localPath);

    bool exists() const { return state != State::None; }
    bool operator==(const FileStamp& other) const;
    bool operator!=(const FileStamp& other) const { return !(*this == other); }

    // Why a write stopped: the file (shown as named) was changed or removed since it was read,
    // and that change was kept.
    static QString changedText(const QString& named, bool removed);

private:
    enum class State : quint8 { None, File, Unreadable };
    State state = State::None;
    qint64 size = 0;
    QByteArray digest;
};
