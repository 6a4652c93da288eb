/*
 * Keeps a pair of print offsets as text in a two-line file, yoko first and tate second, an order
 * that read() and write() must share. Missing lines give empty texts, and errorText takes the
 * first problem reported.
 */
#include "PrintOffsetFile.h"

#include "SharedUtil.h"
#include "TextFile.h"
#include "ValueReader.h"

PrintOffsetFile PrintOffsetFile::read(const QString& localPath)
{
    PrintOffsetFile set;
    QStringList problems;
    const QStringList lines = TextFile::readLines(localPath, problems);
    set.errorText = problems.value(0);
    set.yoko = SharedUtil::Trim(lines.value(0));
    set.tate = SharedUtil::Trim(lines.value(1));
    return set;
}

bool PrintOffsetFile::write(const QString& localPath, QString* errorText) const
{
    return TextFile::rewrite(localPath, QStringList{yoko, tate}, errorText);
}

float PrintOffsetFile::offset(const QString& text)
{
    return float(ValueReader::leadingNumber(text));
}
