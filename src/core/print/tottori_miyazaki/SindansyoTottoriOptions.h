#pragma once

// The options of the Tottori certificate (SindansyoTottoriProc), as the print dialog
// (PrintTottoriForm) had them when print start was clicked.
struct SindansyoTottoriOptions
{
    bool yousiCh = false;   // YousiCh "新用紙を使用（令和）": the new paper, whose species marks differ
    bool syusinCh = false;  // SyusinCh "第1病名の終診日を印刷しない": the first disease's last examination date left out
    bool byoCh = false;     // ByoCh "第2病名の日付印刷する": the second disease's dates printed
};
