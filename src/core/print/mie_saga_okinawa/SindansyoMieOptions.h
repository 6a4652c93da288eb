#pragma once

// The options of the Mie certificate (SindansyoMieProc), as the print dialog (PrintMieForm) had
// them when print start was clicked.
struct SindansyoMieOptions
{
    bool sizeA4 = false;   // SizeOp(0) "A4": plain A4 paper with the form drawn, else (SizeOp(1) "B4") the pre-printed form
    int hinsyuOp = 4;      // HinsyuOp ticked: the breed printed on A4, 0 to 3 (ホルスタイン種 ... 交雑種), 4 "空欄" none
    bool yousiCh = false;  // YousiCh "新用紙を使用する": the new edition of the B4 form
    bool kaiCh = false;    // KaiCh "同一診療日を診療回数にカウントしない。": an examination day counted once
    bool docCh = false;    // DocCh "獣医師番号を印刷しない": no veterinarian number
};
