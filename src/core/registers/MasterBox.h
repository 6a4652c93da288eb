#pragma once

// The line edits the register pages share, by name, in the order the master register window makes
// them: the animal page's, then the farmer page's. The order gives their object names (inpTx0 to
// inpTx14) and the order of the texts the register checks are given, which name the box of a
// refusal by it.
enum class MasterBox : int {
    Tokutyo,   // [特徴]
    KotaiNo,   // [個体番号]
    Meigou,    // [名号]
    Mimi,      // [耳標番号]
    Keiro,     // [毛色]
    Biko,      // [備考], kept hidden
    Name,      // [氏名]
    Code,      // [農家番号]
    Jyusyo,    // [住所]
    Yobi,      // [呼出名]
    Syuttyo,   // [出張所]
    Tiiki,     // [地域番号]
    Kumiai,    // [組合番号] / [区分]
    TikuCode1, // [地区コード], the part before "-"
    TikuCode2, // the part after "-"
    Count
};

// A box's place among the texts the register checks are given.
constexpr int boxIndex(MasterBox box)
{
    return static_cast<int>(box);
}
