#pragma once

#include "StressInstallation.h"

#include <QString>
#include <QStringList>
#include <functional>

class SindansyoPrintDialog;

// A certificate printed for the paper check as a person prints it: the installation at the data
// root switched to a prefecture and a site, started as the program starts, the first farmer of
// the register chosen and his first chart's first episode handed to the print dialog by the
// chart editor's print command, and the dialog driven by the mouse.
namespace PaperDialogRun {

// Writes the prefecture and site key ("大分県,OA") into info.ini and adds the site rows to the
// installation's SiteProfile.ini; then makes it the installation of the level
// (StressInstallation).
void install(const QString& root, const QString& info, const QStringList& siteRows,
             StressInstallation::Level level = StressInstallation::Level::Sample);

// Starts the installation (today 2025/9/20) and loads the code tables; the first farmer of the
// register becomes the current farmer and the first episode of his first chart of the data year
// the one print job. Empty, or what went wrong.
QString openFirstEpisode();

// Whether text is the message of a print that ended: it starts with done, or the pages went to
// the print folder's PDF file because the machine has no printer (QtPrintDevice::noPrinterText).
bool printEnded(const QString& text, const QString& done = QStringLiteral("印刷終了"));

// Opens the dialog with open (for instance the chart editor's PrintDialogOpener), picks the chart
// date R7.9.20, lets options set the dialog's own choices, clicks the print command and closes.
// Empty when the print ended with "印刷終了" (printEnded), otherwise every message the run showed.
QString print(const std::function<void()>& open, int command,
              const std::function<void(SindansyoPrintDialog&)>& options = {});

} // namespace PaperDialogRun
