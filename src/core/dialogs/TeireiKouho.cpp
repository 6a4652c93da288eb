/*
 * Loads the phrases of one disease class for picking and strips course text of characters the
 * chart's records cannot hold.
 */
#include "core/dialogs/TeireiKouho.h"

#include "core/common/SetteiData.h"
#include "core/common/SharedUtil.h"
#include "core/registers/TeireiFile.h"

QStringList TeireiKouho::load(int bunrui, QString* errorText)
{
    if (bunrui < 1 || bunrui > TeireiFile::ClassCount)
        return {};
    bool ok = true;
    QString error;
    QStringList phrases;
    // Classes count from 1 and files from 0, so class 1 reads path(0).
    for (const QString& line : SetteiData::readLines(TeireiFile::path(bunrui - 1), &ok, &error)) {
        // Blank lines count towards the limit too, since they are kept.
        if (phrases.size() == MaxRows)
            break;
        phrases.append(SharedUtil::Trim(line));
    }
    if (!ok && errorText)
        *errorText = error;
    return phrases;
}

QString TeireiKouho::clean(const QString& text)
{
    QString out = SharedUtil::Trim(text);
    out.remove(QLatin1Char('\n'));
    out.remove(QLatin1Char('\r'));
    out.remove(QLatin1Char('\''));
    return out;
}
