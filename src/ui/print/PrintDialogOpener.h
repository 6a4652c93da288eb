#pragma once

class QWidget;

// Opens the certificate print dialog of the installation's prefecture on the jobs of
// SharedState::PrintJobList (the chart editor's print command), as the prefecture's row of the
// certificate kinds (SindansyoSyurui) says: its dialog, the refusal (栃木県 and 沖縄県), or
// nothing (a prefecture without a row, or whose dialog no window opens).
class PrintDialogOpener
{
public:
    static void open(QWidget* parent);
};
