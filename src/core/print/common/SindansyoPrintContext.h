#pragma once

#include "core/common/KenId.h"
#include "core/common/SharedState.h"
#include "core/common/SiteProfile.h"
#include "core/treatment/MiyazakiDataGrid.h"

#include <QString>

class NewInputView;

// Everything a certificate body reads besides its chart and its layout's options, taken once
// when print start is clicked: the dialog's chart date and year, the open chart editor's values
// that some layouts print, the current farmer, the veterinarian identity, the data year and the
// installation with its site row. Bodies read only this and their options, so a test builds them
// by hand.
class SindansyoPrintContext
{
public:
    // The dialog.
    QString PrintHiduke;   // the chart date shown in HidukeGd
    QString NenDo;         // the year shown in NenDoGd (trimmed by the readers)

    // The chart editor (NewInputView) as it stands: DateCh and BunsyoCh (1 ticked), the captions
    // of MainGd(15) and MainGd(16), the Miyazaki price tables (DataGrid). Empty and 0 without one.
    bool editorOpen = false;
    int DateCh = 0;
    int BunsyoCh = 0;
    QString MainGd15;
    QString MainGd16;
    QString SinryoKaiChGd;  // the examination-day count with one count a day (empty: as stored)
    MiyazakiDataGrid DataGrid;

    // The installation and the current selection.
    Ken ken{};  // Sonota
    QString SiteKey;
    SiteProfile Site;       // the site row; in 鳥取県 the one the veterinarian's name selects now
    SiteProfile KenSite;    // the values every site of the prefecture shares (the row keyed "*")
    QString KarteNendo;
    NoukaInfo CurrentNouka;
    QString CurrentKarteFile;
    DoctorInfoData DoctorInfo;
    int SeirekiFlag = 0;
    // The calibration of PrintSetFile, read once by the print start (the primitives read the same
    // values from the shared state, where the print start keeps them).
    PrintHoseiInfo PrintHosei;

    // Whether a job's chart file name names a file of the year folder itself: not empty, without
    // a folder part ("/" or "\\") and neither "." nor "..".
    static bool plainKarteFile(const QString& karteFileName);
    // The local path of a chart file of the data year; empty for a name that is not plain, so
    // that no job reads a file outside the year folder.
    QString kartePath(const QString& karteFileName) const;

    // The shared values and the open editor (null when none) as they are now; the dialog adds its
    // own values afterwards.
    static SindansyoPrintContext take(const SharedState& state, const NewInputView* editor);
};
