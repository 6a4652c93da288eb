#pragma once

#include "core/common/Ken.h"

// How a treatment line is written in a prefecture: whether the 宮崎県 tables price it, whether an
// out-call names the place it started from, and what an injection's and a fee's condition adds to
// the 規格 (Kikaku) column. Every prefecture decides each of them in of().
class TiryoLineVariant
{
public:
    // The place an out-call started from ("…宅より"): never, always, or where the site is a clinic.
    enum class Takukara { None, Always, ClinicSite };
    // An injection's 規格 (Kikaku) column: as chosen, with the surcharges and the condition (鳥取県), with
    // ":condition" (群馬県), or the kind "動脈内注射" where the condition names it (沖縄県).
    enum class TyusyaKikaku { Plain, Zoten, Joken, Doumyaku };

    bool Miyazaki = false;     // the 宮崎県 drug and fee tables price the lines, in their columns
    Takukara TakukaraPlace = Takukara::None;
    TyusyaKikaku Tyusya = TyusyaKikaku::Plain;
    bool SinryoJoken = false;  // a fee's 規格 (Kikaku) column holds its condition, not its surcharges

    static TiryoLineVariant of(Ken ken);
};
