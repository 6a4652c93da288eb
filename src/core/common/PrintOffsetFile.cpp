/*
 * Loads two offset texts from the first two lines of a file, checks them against the paper limit
 * and writes them back over the reading they came from. The texts are kept as text, and numbers
 * are taken from them only for the check or in offset().
 */
#include "core/common/PrintOffsetFile.h"

#include "core/common/SharedUtil.h"
#include "core/common/TextFile.h"
#include "core/common/ValueReader.h"

#include <cmath>

PrintOffsetFile PrintOffsetFile::read(const QString& localPath)
{
    PrintOffsetFile set;
    QStringList problems;
    set.reading = TextFile::read(localPath);
    const QStringList lines = TextFile::readLines(set.reading, problems);
    set.errorText = problems.value(0);
    set.yoko = SharedUtil::Trim(lines.value(0));
    set.tate = SharedUtil::Trim(lines.value(1));
    return set;
}

bool PrintOffsetFile::write(QString* errorText)
{
    return reading.writeBack(QStringList{yoko, tate}, errorText);
}

float PrintOffsetFile::offset(const QString& text)
{
    return float(ValueReader::leadingNumber(text));
}

QString PrintOffsetFile::outsideText(const QString& where, const QString& text, const QString& range)
{
    return QStringLiteral("%1の値「%2」では用紙の外に印刷されるため、印刷できません。\n%3の範囲にしてください。")
        .arg(where, text, range);
}

QString PrintOffsetFile::valueRefusal(const QString& text, const QString& where)
{
    if (std::fabs(ValueReader::leadingNumberUnlimited(text)) <= MaxOffsetMm)
        return QString();
    // With MaxOffsetMm at 50, a value of exactly 50 or -50 passes and 50.1 is refused.
    return outsideText(where, text, QStringLiteral("-%1～%1").arg(MaxOffsetMm));
}

QString PrintOffsetFile::refusal(const QString& yokoCaption, const QString& tateCaption) const
{
    const QString across = valueRefusal(yoko, yokoCaption);
    // The vertical offset is checked only once the horizontal one passes.
    return across.isEmpty() ? valueRefusal(tate, tateCaption) : across;
}
