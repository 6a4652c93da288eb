#pragma once

#include <array>

// The options of the Saga certificate (SindansyoSagaProc), as the print dialog (PrintSagaForm) had
// them when print start was clicked.
struct SindansyoSagaOptions
{
    // DocCh(0) to (2): the veterinarians VetName1 to VetName3 of the SiteSagaClinicA row printed
    // under its clinic name.
    std::array<bool, 3> docCh{};
};
