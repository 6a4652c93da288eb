#pragma once

#include "core/common/TextFile.h"

#include <QList>
#include <QString>

// Writes a large synthetic installation: the sample's settings and code tables, a farmer register
// of `farmers` farmers and `animals` charts per farmer in the data year's folder, each chart a
// copy of a sample chart (three episodes) under its own farmer and ear tag.
class InstallationGenerator
{
public:
    InstallationGenerator(const QString& sampleRoot, const QString& targetRoot);
    bool generate(int farmers, int animals, QString* errorText);
    // Makes percent of the charts (rounded to pairs) copies in pairs, spread evenly over the
    // farmers: of each pair of a farmer's charts (his animals 1 and 2, 3 and 4, ...) chosen, one is
    // written as it was, the other as its copy (its animal line naming the first and holding its
    // tag, its episodes the first's), the copy named after its original in one pair and before it
    // in the next, and every second copy given one more examination in its last episode; the
    // charts of the pairs not chosen are written as generate() writes them.
    bool writeCopyPairs(int farmers, int animals, int percent, QString* errorText);
    // The member code of farmer f (0, 1, ...) in the register and in his charts' file names.
    static QString farmerCode(int f);

private:
    bool copySettings(QString* errorText);
    bool writeRegister(int farmers, QString* errorText);
    bool writeCharts(int farmers, int animals, QString* errorText);
    // The lines of animal a's chart of farmer f, its animal line naming the chart of animal named.
    QList<TextLine> chartLines(int f, int a, int named, bool examinedSince) const;
    static QString baseName(int f, int a);

    QString sample;
    QString target;
    QList<TextLine> model;   // the sample chart every chart is made of
};
