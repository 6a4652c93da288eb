#pragma once

#include "PaperCheck.h"

#include <QList>
#include <QString>
#include <functional>

// One printed layout as the paper check prints it: the installation it needs and the print run.
// The run prints through the layout's own print code (the dialog's print start where there is
// one) onto the device that PrintDeviceSource hands out, and returns an empty text, or what went
// wrong.
struct PaperLayout
{
    QString name;     // prefecture, form and variant, e.g. "三重県 A4 SiteMieVetB"
    // Prepares the installation at root (a copy of the sample, or the stress installation) for
    // this layout: prefecture, site row, settings. Runs before print, with root as the data root.
    std::function<void(const QString& root, bool stress)> prepare;
    std::function<QString(const QString& root, bool stress)> print;
    PaperCheck::Options options;
};

// The layouts of each family of printed forms; the paper check runs every one of them on the
// sample installation and on the stress installation.
QList<PaperLayout> paperLayoutsTottoriMiyazaki();
QList<PaperLayout> paperLayoutsOitaAichi();
QList<PaperLayout> paperLayoutsMieOkinawa();
QList<PaperLayout> paperLayoutsSaga();
QList<PaperLayout> paperLayoutsIbaraki();
QList<PaperLayout> paperLayoutsLists();
