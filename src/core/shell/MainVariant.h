#pragma once

#include "core/common/Ken.h"

// What the main window shows and does in a prefecture: its menu entries, the headings of the
// animal grid, how the current farmer is chosen and which sample the hidden entry opens. Every
// prefecture decides each of them in of().
class MainVariant
{
public:
    // The sample chart the hidden entry on the title opens; none keeps the current one.
    enum class Sample { Common, Gunma, Miyazaki, None };
    // What the animal search matches the typed text with: the ear tag; the name before its ":";
    // or either of those, or the whole name.
    enum class Kensaku { Mimiban, Meigou, MeigouMimiban };

    bool TuchiboMenu = false;      // "通知簿" shown unless the site hides it (a site can show it anywhere)
    bool KenanCheck = false;       // the 検案 check box
    bool YakkaKakuninMenu = false; // "薬価確認"
    bool SinryoKirokuMenu = true;  // "診療記録印刷" opens the treatment records
    Kensaku KotaiKensaku = Kensaku::Mimiban;
    bool MeigouKotaiBango = false; // the name column is headed "名号:個体番号"
    bool LatestOutcome = false;    // the history shows the latest outcome where the site asks for it
    bool AutoNouka = false;        // a site may take the farmer from the register by its match texts
    bool FixedNouka = false;       // a site may fix the farmer
    Sample SampleKarte = Sample::Common;

    // The search takes the animal's name too: its box is not a code box.
    bool kensakuByName() const { return KotaiKensaku != Kensaku::Mimiban; }

    static MainVariant of(Ken ken);
};
