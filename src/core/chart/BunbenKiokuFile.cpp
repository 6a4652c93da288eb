/*
 * Loads quote-separated records, changes them in memory and replays the changes onto the file.
 * record() edits Lines and queues the same text in Picked; write() puts the queue through the same
 * apply() inside Reading.update(), so memory and file follow one replacement rule.
 */
#include "core/chart/BunbenKiokuFile.h"

#include "core/common/DataPath.h"

QString BunbenKiokuFile::path()
{
    return DataPath::file(QStringLiteral("set\\BunbenKioku.ini"));
}

BunbenKiokuFile BunbenKiokuFile::read()
{
    BunbenKiokuFile kioku;
    const TextFile file = TextFile::read(path());
    kioku.Reading = file;
    if (file.ok()) {
        kioku.Lines = file.lines;
    } else if (!file.missing()) {
        // A missing file leaves Readable true with no lines, so write() still goes on to the
        // update.
        kioku.Readable = false;
        kioku.ErrorText = file.errorText;
    }
    return kioku;
}

QStringList BunbenKiokuFile::texts() const
{
    QStringList out;
    for (const TextLine& line : Lines)
        out.append(line.text);
    return out;
}

void BunbenKiokuFile::apply(QStringList& lines, const QString& record)
{
    const QChar sep(u'\'');
    const QStringList key = record.split(sep).mid(0, 2);
    for (QString& line : lines) {
        // The first two fields are the key: 12'345'a'b replaces 12'345'c'd but not 12'346'c'd.
        // Only the first match is replaced.
        if (line.contains(sep) && line.split(sep).mid(0, 2) == key) {
            line = record;
            return;
        }
    }
    lines.append(record);
}

void BunbenKiokuFile::record(const QString& noukaCode, const QString& mimiban, const QString& bunben,
                             const QString& jyusei)
{
    const QString line = QStringList{noukaCode, mimiban, bunben, jyusei}.join(QChar(u'\''));
    Picked.append(line);
    QStringList texts = this->texts();
    apply(texts, line);
    Lines = TextFile::keepingBytesOf(Reading, texts);
}

bool BunbenKiokuFile::write(QString* errorText)
{
    if (!Readable) {
        if (errorText)
            *errorText = ErrorText;
        return false;
    }
    const QStringList picked = Picked;
    if (!Reading.update([&](QStringList& lines) {
            for (const QString& record : picked)
                apply(lines, record);
        }, errorText))
        return false;
    // Cleared only after a successful update, so that the next write tries the picks of a failed
    // one again.
    Picked.clear();
    Lines = Reading.lines;
    return true;
}
