#pragma once

#include <QString>
#include <QStringList>

class SindansyoPrintDialog;

// The steps every certificate layout of the paper check takes: the prefecture and site rows
// written into the installation, the installation loaded as the program starts with the first
// farmer's first chart handed to the print dialog as the chart editor hands it, and print start
// clicked as a person clicks it.
namespace PaperLayoutRun {

// Writes info ("鳥取県,0") into set/info.ini of the installation at root and puts siteRows before
// the rows it has, so that they are the ones found first.
void install(const QString& root, const QString& info, const QStringList& siteRows = {});

// Loads the installation at the data root as the program starts, and selects what the chart
// editor's print command selects: the first farmer, his first chart and its first episode as the
// one print job, the chart date R7.5.20. Returns the start-up error, or an empty text.
QString startInstallation();

// The chart file of the print job startInstallation() selects: the first farmer's first chart of the
// data year.
QString karteFile();

// Clicks print start and returns an empty text when the dialog ended with "印刷終了", otherwise
// what it said instead.
QString printStart(SindansyoPrintDialog& dialog);

} // namespace PaperLayoutRun
