#pragma once

#include "core/common/CountProgress.h"
#include "core/common/SharedState.h"

#include <QString>
#include <QStringList>

// Renumbering an animal: its chart moves to the key of the new ear tag (the last part, own or
// calf chart, kept), and at the farm sites its treatment book and its lines of the dead and
// shipped list follow the chart.
class KotaiRename
{
public:
    static QString newKey(const QString& nendo, const QString& noukaCode, const QString& newMimi,
                          const QString& oldKey);

    // Whether the new key is taken: its chart, or its treatment book, already exists.
    static bool used(const QString& karteFolder, const QString& newKey);

    // The chart of oldKey written as newKey with the new header lines and all its episodes; the
    // old chart is removed once the new one is written. With shown, the old chart's animal line
    // as the page knows it: one changed elsewhere since is refused (KotaiTouroku::KarteHeaderSaveProc).
    // oldFile is the chart file the row stands for (of two files of one key, the row's own); empty,
    // the file of oldKey as the folder holds it.
    static bool renameKarte(const QString& karteFolder, const QString& oldKey, const QString& newKey,
                            const NoukaInfo& nouka, const QStringList& row, QString* errorText,
                            const QString* shown = nullptr, const QString& oldFile = QString());

    // The charts among names (the data year's charts of the folder) whose animal lines name the
    // chart fileName, another chart than their own (its copies, charts copied from it), as every
    // reader of a chart reads the name its line holds.
    // progress is told after each chart read.
    static QStringList namers(const QString& karteFolder, const QStringList& names, const QString& fileName,
                              const CountProgress& progress = {});
    // Why a chart of namers cannot take a new name into its animal line (a chart that does not
    // read soundly is written by its mend alone); empty when each can.
    static QString namersRefusal(const QString& karteFolder, const QStringList& namers);
    // Writes the base name newKey into the animal line of each chart of namers in place of oldKey,
    // every other byte of the chart as it was, each only while it holds what was read for the
    // write: so that a chart naming a chart renumbered names it still. The charts not written,
    // each with why.
    static QStringList renameNamers(const QString& karteFolder, const QStringList& namers, const QString& oldKey,
                                    const QString& newKey);

    // The treatment book "cb\<old key>.txb" copied to the new key and removed (nothing to do when
    // the animal has none).
    static bool renameTiryobo(const QString& oldKey, const QString& newKey, QString* errorText);

    // The dead and shipped list's lines of the old key given the new key, in memory and in
    // "set\DellInfo.ini".
    static bool renameDellInfo(QStringList& dellInfoList, const QString& oldKey, const QString& newKey,
                               QString* errorText);

    static QString tiryoboPath(const QString& key);
    static QString dellInfoPath();
};
