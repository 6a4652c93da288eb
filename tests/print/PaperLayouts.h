#pragma once

#include "PaperCheck.h"
#include "StressInstallation.h"

#include <QList>
#include <QString>
#include <functional>

// One printed layout as the paper check prints it: the installation it needs and the print run.
// The run prints through the layout's own print code (the dialog's print start where there is
// one) onto the device that PrintDeviceSource hands out, and returns an empty text, or what went
// wrong.
struct PaperLayout
{
    using Level = StressInstallation::Level;
    QString name;     // prefecture, form and variant, e.g. "三重県 A4 SiteMieVetB"
    // Prepares the installation at root (a copy of the sample, made the installation of the
    // level) for this layout: prefecture, site row, settings. Runs before print, with root as the
    // data root.
    std::function<void(const QString& root, Level level)> prepare;
    std::function<QString(const QString& root, Level level)> print;
    PaperCheck::Options options;
};

// The layouts of each family of printed forms; the paper check runs every one of them on the
// sample installation and on the stress and longer installations.
QList<PaperLayout> paperLayoutsTottoriMiyazaki();
QList<PaperLayout> paperLayoutsOitaAichi();
QList<PaperLayout> paperLayoutsMieOkinawa();
QList<PaperLayout> paperLayoutsSaga();
QList<PaperLayout> paperLayoutsIbaraki();
QList<PaperLayout> paperLayoutsLists();
