#pragma once

#include "core/chart/KarteKotaiRecord.h"
#include "core/common/KenId.h"
#include "core/registers/KotaiTouroku.h"

#include <QString>
#include <QStringList>

// 登録実行 over a listed animal's chart: its animal line as the page read it (as far as it reads
// where it does not decode: KarteHeader), what the page shows of it, what the write keeps of it
// and what it cannot keep. The fields are taken at the register's places: those before the field
// that names the chart file by their places, as the old program read them; the field that names
// the file as field 13, and those after it counted from it (a "’" or "'" inside an earlier value
// shifted them on). A line that names the file nowhere is read by places alone.
class KotaiSyusei
{
public:
    KotaiSyusei(const QString& fileName, const QString& kotaiLine);

    // Whether the line names the file at field 13 itself, so that no value stands shifted.
    bool namesFile() const;

    // The grid row (columns 1 to 10) of the line: each value at its place, the chart's base name,
    // and the start of cover by prefecture from the two fields after the file's name (the
    // register's layout puts it in the second; in 茨城県 and 鳥取県 it is taken only as a date,
    // with a ".", from the first where the second holds none). A value holding a byte that did not
    // read is empty.
    QStringList row(Ken ken) const;

    // The animal record a write of the page's row puts over the chart: the row's values where the
    // page writes them (KotaiTouroku::kotaiRecord), and every other field as read. A value held in
    // field 14 that the row's start of cover now holds moved there; fields 2, 3, 7 and 9 of a line
    // shifted before its file's name hold pieces of the values before them and stay empty.
    KarteKotaiRecord record(const QStringList& row) const;

    // The values of the line that the written record does not keep, each named as "caption「value」"
    // (a field without a caption by its place in the line, "14 項目目"): a value holding a byte that
    // did not read, wherever it stands; one at a place the register's layout lacks (after the
    // features and before the file's name, after field 16); one of a field the page does not write
    // that the record holds otherwise. The fields the page's boxes write (the start of cover where
    // the page shows it) are the boxes' (unshown()).
    QStringList notKept(const KarteKotaiRecord& written, bool sekininShown, Ken ken) const;

    // The values of a row as read (columns 1 to 10) that the page's boxes did not show when they
    // took it (shown: the input just then; an option not offered, a name that does not split into
    // name and number, a tag longer than its box), each named as in notKept().
    static QStringList unshown(const QStringList& row, const KotaiTouroku::Input& shown, bool sekininShown,
                               Ken ken);

    // The question of 登録実行 over a listed chart: the damage of its header lines with what the
    // write does, the values it does not keep, and 「修正しますか？」.
    static QString question(const QString& damage, const QStringList& named);

private:
    QString base;          // the file's name without ".sxd"
    QStringList fields;    // at the register's places
    QStringList overflow;  // what stands between the features and the field that names the file
    int namePlace = 13;    // where the line names the file (13 where it does nowhere)

    QString readable(int place) const;
    // The name of the field at the register's place in questions.
    QString caption(int place, Ken ken) const;
};
