/*
 * Keeps each numbered candidate in a text file of its own. path() and save() use the number as
 * given, so typed text has to pass through number() first.
 */
#include "core/postmortem/GensyoKouhoFile.h"

#include "core/common/DataPath.h"
#include "core/common/FileAccess.h"
#include "core/common/SharedUtil.h"
#include "core/common/TextFile.h"
#include "core/postmortem/KenanFile.h"

#include <QDir>
#include <QRegularExpression>

QString GensyoKouhoFile::path(int number)
{
    return DataPath::resolve(KenanFile::folder() + QStringLiteral("/gensyo-%1.ini").arg(number));
}

std::optional<int> GensyoKouhoFile::number(const QString& typed)
{
    // At most two digits get through, so toInt() cannot overflow; 51 to 99 match and are turned
    // down by the range test.
    static const QRegularExpression digits(QStringLiteral("^[1-9][0-9]?$"));
    const QString t = SharedUtil::Trim(typed);
    if (!digits.match(t).hasMatch())
        return std::nullopt;
    const int n = t.toInt();
    if (n < 1 || n > Count)
        return std::nullopt;
    return n;
}

QStringList GensyoKouhoFile::loadAll(QStringList* errors)
{
    QStringList texts;
    for (int n = 1; n <= Count; ++n) {
        const TextFile file = TextFile::read(path(n));
        // A missing file is not reported. One text is appended in any case, so candidate n stays
        // at index n - 1.
        if (!file.ok() && !file.missing() && errors)
            errors->append(file.errorText);
        texts.append(file.ok() ? file.texts().join(QString()) : QString());
    }
    return texts;
}

bool GensyoKouhoFile::save(int number, const QString& text, QString* errorText)
{
    // errorText is written without a null test, so it must point to a string.
    if (!FileAccess::makeFolders(KenanFile::folder())) {
        *errorText = QStringLiteral("フォルダを作れません: %1").arg(KenanFile::folder());
        return false;
    }
    return TextFile::write(path(number), QStringList{SharedUtil::KaigyoDelProc(text)}, errorText);
}
