#pragma once

#include "PaperCheck.h"
#include "StressInstallation.h"

#include "core/common/KenId.h"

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
    // On the longer installation the visit boxes leave treatment lines out, which the message
    // of the cuts names (TiryoCutTest prints the layout there).
    bool tiryoCut = false;

    PaperLayout cutsTiryo() const
    {
        PaperLayout marked = *this;
        marked.tiryoCut = true;
        return marked;
    }
};

// The paper layouts of the certificates. A certificate's own test file registers its list under
// the prefecture of its row of the certificate kinds (SindansyoSyurui::table()):
//     NOLVARI_PAPER_LAYOUTS(Ken::Saga, paperLayoutsSaga)
// and the paper check prints the lists kind by kind in the table's order.
namespace PaperLayouts {

using List = QList<PaperLayout> (*)();

struct Registrar
{
    Registrar(Ken ken, List list);
};

// The layouts registered under ken, and the prefectures registered, once for every registration.
QList<PaperLayout> of(Ken ken);
QList<Ken> registered();
// The layouts of every certificate, kind by kind in the order of the table.
QList<PaperLayout> certificates();
// Every layout the paper check prints: the certificates, then the lists (paperLayoutsLists).
QList<PaperLayout> every();

} // namespace PaperLayouts

#define NOLVARI_PAPER_LAYOUTS(ken, list) static const PaperLayouts::Registrar nolvariPaperLayouts_##list(ken, list);

// The layouts of the lists, notices, powers of attorney, records, tallies, post-mortem certificate
// and treatment book, which the paper check prints after the certificates.
QList<PaperLayout> paperLayoutsLists();
