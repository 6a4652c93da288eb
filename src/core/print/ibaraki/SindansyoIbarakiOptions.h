#pragma once

#include <QString>

#include <array>

// The options of the Ibaraki certificate (SindansyoIbarakiProc), as the print dialog
// (PrintIbarakiForm) had them when print start was clicked. The paper boxes choose the layout
// (SindansyoIbarakiProc::chosen) and are not among them.
struct SindansyoIbarakiOptions
{
    // The farm group's veterinarian frame WakuFrame:
    bool nameCh = false;   // nNameCh "新診療所名を使用": the clinic line NewClinicLine of the site row, else ClinicLine
    int option1 = 0;       // Option1 ticked (0 to 2; 0 when none): the site row's veterinarian printed
    // The premium-expiry frame ManryoFrame of SiteOkayamaFarm: kText(0) to (2) "掛金満了日" as
    // typed, year, month and day; printed on blank paper.
    std::array<QString, 3> kText{};
};
