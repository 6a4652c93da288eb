#pragma once

#include <QString>

// The options of the second Oita layout (KarteKenanOitaProc and its chart sheets
// KarteSheetOitaProc), as the print dialog (PrintOitaForm) had them when print start was clicked.
// The boxes are as typed; the layout reads their leading number.
struct KarteKenanOitaOptions
{
    int docOp = 0;         // DocOp ticked: the veterinarian printed, 0 "医師1", 1 "医師2"
    bool byoCh = false;    // ByoCh "病名2を主病名とする。": disease 2 in the first disease row
    QString wakuTx{};      // inpTx(0) "外枠太さ": the sheets' frame width
    QString keisenTx{};    // inpTx(1) "罫線太さ": the sheets' rule width
    QString yokoHoseiTx{}; // inpTx(2) "横位置調整値": mm across, in place of the calibration's, on the prescribed sheet
    QString tateHoseiTx{}; // inpTx(3) "縦位置調整値": mm down, in place of the calibration's, on the prescribed sheet
};
