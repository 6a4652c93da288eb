#pragma once

#include "core/chart/KarteKotaiRecord.h"
#include "core/chart/KarteKotaiYomi.h"
#include "core/common/KenId.h"
#include "core/registers/KotaiTouroku.h"

#include <QString>
#include <QStringList>

// 登録実行 over a listed animal's chart: its animal line as the page read it (as far as it reads
// where it does not decode: KarteHeader), what the page shows of it, what the write keeps of it
// and what it cannot keep. The line is read as every reader of a chart reads it, from both ends
// (KarteKotaiYomi): a "’" or "'" inside a value shifts no other value off its box, the value that
// held it shows whole (and is refused until corrected, a header line holding no separator), and
// the values the line does not tell apart stand empty.
class KotaiSyusei
{
public:
    KotaiSyusei(const QString& fileName, const QString& kotaiLine);

    // Whether the line names the file (its chart's name, letter case aside: KarteFileName::names)
    // and holds no more fields than its layout, so that every value stands where it was written.
    bool namesFile() const;
    // The chart's name that the line holds, read from both ends.
    QString karteName() const { return yomi.values.KarteName; }

    // The grid row (columns 1 to 10) of the line: each value at its box, the ear tag of the file's
    // name where the line gives none, the chart's base name, and the start of cover (field 15 as
    // it stands; in 茨城県 and 鳥取県, where an older layout kept the date in field 14, that one
    // where field 15 holds no date and field 14 does). A value holding a byte that did not read is
    // empty.
    QStringList row(Ken ken) const;

    // The animal record a write of the page's row puts over the chart: the row's values where the
    // page writes them (KotaiTouroku::kotaiRecord), and every other field as read where a header
    // line can hold it. A value held in field 14 that the row's start of cover now holds moved
    // there.
    KarteKotaiRecord record(const QStringList& row) const;

    // The values of the line that the written record does not keep, each named as "caption「value」"
    // (a field without a caption by its place in the line, "14 項目目"): a value holding a byte that
    // did not read, wherever it stands; one of a field the page does not write that the record
    // holds otherwise (a value holding "’" or "'", which no header line holds); the values the line
    // does not tell apart, unless the boxes write every one of them anew. The fields the page's
    // boxes write (the start of cover where the page shows it) are the boxes' (unshown()).
    QStringList notKept(const KarteKotaiRecord& written, bool sekininShown, Ken ken) const;

    // The values of a row as read (columns 1 to 10) that the page's boxes did not show when they
    // took it (shown: the input just then; an option not offered, a name that does not split into
    // name and number, a tag longer than its box) and that stand so still (now: the input as the
    // write takes it; a box the person changed since writes what they typed), each named as in
    // notKept().
    static QStringList unshown(const QStringList& row, const KotaiTouroku::Input& shown,
                               const KotaiTouroku::Input& now, bool sekininShown, Ken ken);

    // The question of 登録実行 over a listed chart: the damage of its header lines with what the
    // write does, the values it does not keep, and 「修正しますか？」. Of a chart cut short inside
    // its header lines (cutPath: its path), the episodes that followed are lost: the question
    // then tells the copy of its bytes kept beside it and the backup drive's copy that may hold
    // them, as the mend of damaged episodes does.
    static QString question(const QString& damage, const QStringList& named, const QString& cutPath = QString());

private:
    QString base;          // the file's name without ".sxd"
    QString fileName;
    KarteKotaiYomi yomi;   // the line read from both ends

    // The value at place p as read, trimmed; empty where it holds a byte that did not read or the
    // line does not tell it.
    QString readable(int place) const;
    // The value at place p as read, trimmed ("" where not told).
    QString valueAt(int place) const;
    // The name of the field at place p in questions.
    static QString caption(int place, Ken ken);
};
