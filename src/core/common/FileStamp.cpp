/*
 * Reduces a file's content to its size and SHA-1 digest, so that two readings can be compared
 * without keeping the bytes. current reads the file through TextFile and sorts the outcome into
 * the three states that operator== compares.
 */
#include "core/common/FileStamp.h"

#include "core/common/TextFile.h"

#include <QCryptographicHash>

FileStamp FileStamp::of(QByteArrayView content)
{
    FileStamp stamp;
    stamp.state = State::File;
    stamp.size = content.size();
    stamp.digest = QCryptographicHash::hash(content, QCryptographicHash::Sha1);
    return stamp;
}

FileStamp FileStamp::unreadable()
{
    FileStamp stamp;
    stamp.state = State::Unreadable;
    return stamp;
}

FileStamp FileStamp::current(const QString& localPath)
{
    QByteArray content;
    switch (TextFile::readBytes(localPath, content)) {
    case TextFile::Status::Ok: return of(content);
    case TextFile::Status::Missing: return FileStamp();
    default: return unreadable();
    }
}

bool FileStamp::operator==(const FileStamp& other) const
{
    // Two unreadable stamps are unequal as well, and even one compared with itself, so a failed
    // reading can never pass as proof that a file is unchanged.
    if (state == State::Unreadable || other.state == State::Unreadable)
        return false;
    return state == other.state && size == other.size && digest == other.digest;
}

QString FileStamp::changedText(const QString& named, bool removed)
{
    const QString what = removed ? QStringLiteral("削除されました") : QStringLiteral("書き換えられました");
    return QStringLiteral("保存しませんでした: %1\n（読み込んだ後に、ほかの画面かほかのパソコンでこのファイルが%2。"
                          "そちらの内容はそのままにしてあります）")
        .arg(named, what);
}
