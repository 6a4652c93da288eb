/*
 * Keeps one list file in memory and edits the file through change functions instead of saving that
 * copy. touroku and sakujyo search items in normalised form with indexOf, then hand a change to
 * write, which applies it to the file's lines and refills items from the outcome. A failed read
 * leaves readOk false, which blocks writing, and error carries the reason on to message.
 */
#include "core/treatment/JyoYakuList.h"

#include "core/common/DataPath.h"
#include "core/common/FileAccess.h"
#include "core/common/SharedUtil.h"
#include "core/common/TextFile.h"
#include "core/common/TourokuNameFile.h"

#include <QDir>
#include <QFileInfo>

namespace {
using SharedChar::Sep;
}

JyoYakuList::JyoYakuList(int number) : file(path(number))
{
    reading = TextFile::read(file);
    // A missing file counts as read, so the first registration is not refused by the readOk check
    // in write.
    readOk = reading.ok() || reading.missing();
    if (!readOk)
        error = reading.errorText;
    items = reading.texts();
}

QString JyoYakuList::path(int number)
{
    return DataPath::file(QStringLiteral("code\\Record%1.ini").arg(number));
}

QString JyoYakuList::normalize(const QString& line, bool withSyringe)
{
    QString text = line;
    text.replace(QStringLiteral("KMK"), QStringLiteral("KSK"));
    if (withSyringe)
        return TourokuNameFile::shorten(text);
    // The drug-treatment lists keep "シリンジ": the other unit words are shortened around it.
    QStringList parts = text.split(QStringLiteral("シリンジ"));
    // Each piece is shortened apart from the word, so "AシリンジB" is handled as "A" and "B" and
    // joined again with "シリンジ" untouched.
    for (QString& part : parts)
        part = TourokuNameFile::shorten(part);
    return parts.join(QStringLiteral("シリンジ"));
}

QString JyoYakuList::line(const QString& mark, const QString& name, const QString& kikaku)
{
    return mark + Sep + name.trimmed() + Sep + kikaku.trimmed();
}

QString JyoYakuList::line(const QString& mark, const QString& name, const QString& kikaku, const QString& tani)
{
    return line(mark, name, kikaku) + Sep + tani.trimmed();
}

int JyoYakuList::indexOf(const QString& newLine, bool withSyringe) const
{
    const QString key = normalize(newLine, withSyringe);
    for (int i = 0; i < items.size(); ++i) {
        // Empty lines never match but still count, so the index returned fits items as it stands.
        if (!items.at(i).isEmpty() && normalize(items.at(i), withSyringe) == key)
            return i;
    }
    return -1;
}

bool JyoYakuList::write(const std::function<void(QStringList&)>& change)
{
    // A file that could not be read is never replaced: its lines would be lost.
    if (!readOk)
        return false;
    FileAccess::makeFolders(QFileInfo(file).absolutePath());
    if (!reading.update(change, &error))
        return false;
    // Reached only after a successful update; after a failure items keeps its earlier content.
    items = reading.texts();
    return true;
}

JyoYakuList::Result JyoYakuList::touroku(const QString& newLine, bool withSyringe)
{
    if (indexOf(newLine, withSyringe) >= 0)
        return AlreadyRegistered;
    if (!readOk)
        return WriteFailed;
    if (!write([&](QStringList& lines) {
            // These are the file's current lines, which may already hold this one although items
            // did not; here the comparison is exact, not normalised.
            if (!lines.contains(newLine))
                lines.append(newLine);
        }))
        return WriteFailed;
    return Registered;
}

JyoYakuList::Result JyoYakuList::sakujyo(const QString& newLine, bool withSyringe)
{
    const int at = indexOf(newLine, withSyringe);
    if (at < 0)
        return NotFound;
    // The stored text is what must be removed: newLine may differ from it in unit words or "KMK",
    // and removeOne compares exactly.
    const QString removed = items.at(at);
    if (!write([&](QStringList& lines) { lines.removeOne(removed); }))
        return WriteFailed;
    return Removed;
}

QString JyoYakuList::message(Result result) const
{
    switch (result) {
    case Registered:
        return QStringLiteral("選択された薬を登録しました。");
    case AlreadyRegistered:
        return QStringLiteral("既に登録されています。");
    case Removed:
        return QStringLiteral("選択された薬を「常」から削除しました。");
    case NotFound:
        return QString();
    case WriteFailed:
        break;
    }
    return error.isEmpty() ? file + QStringLiteral(" に書き込めません。") : error;
}
