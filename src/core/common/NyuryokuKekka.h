#pragma once

#include <QMetaType>
#include <QString>

// The results the treatment entry dialogs hand back (HandOver's TyusyaOut, YakujiOut, OusinOut and
// SinryoOut), read by the chart editor and the treatment book to write a treatment line. An empty
// result (the value-initialised struct) is a dialog closed without a choice; each result says
// which field tells that.

// The six point figures of a fee line as the dialog showed them.
struct TensuKekka
{
    QString baseB{};   // base points of the chosen method or code
    QString baseA{};
    QString zotenB{};  // surcharges as typed, "0" for none
    QString zotenA{};
    QString totalB{};  // base and surcharge
    QString totalA{};

    bool operator==(const TensuKekka&) const = default;
};

// What the injection and drug-treatment dialogs both hand back.
struct YakuhinKekka
{
    QString naiyo{};    // the drug's registered name, else its name; empty: nothing chosen
    QString kikaku{};   // its standard (empty with a registered name)
    QString yakka{};    // price of the drug's unit in yen
    TensuKekka tensu{};
    QString houhou{};   // the injection method, or the drug treatment's fee class word
    QString suryo{};    // quantity as typed

    bool chosen() const { return !naiyo.isEmpty(); }
    bool operator==(const YakuhinKekka&) const = default;
};

// The Miyazaki entry dialog (an injection, a drug treatment or a line of the Miyazaki fee table)
// and its code entry.
struct MiyazakiKekka
{
    QString yakuhinCode{};   // drug code; empty on a drug page: nothing chosen
    QString naiyo{};         // drug name, or the content of the fee line chosen on a code page
    QString kikaku{};        // drug's base quantity, or the application of the fee line
    // The drug's unit. In the code entry a house-call fee code writes its distance here: the
    // box that found its code last owns it.
    QString tani{};
    QString sinryoCode{};    // fee code; empty on a code page: nothing chosen
    QString kubun{};         // category of the line (column 1)
    QString sinryoNaiyo{};   // the fee line's content (code entry: content and application)
    QString suryo{};         // quantity as typed
    bool codeKisaiNasi = false;  // code entry: the fee code typed with "*", not written on the line
    bool tojiru = false;         // code entry closed with "閉る"

    bool operator==(const MiyazakiKekka&) const = default;
};

// Injection dialog; the Miyazaki entry and code dialogs write their own part.
struct TyusyaKekka
{
    YakuhinKekka yakuhin{};
    QString joken{};    // the surcharge conditions
    MiyazakiKekka miyazaki{};

    bool operator==(const TyusyaKekka&) const = default;
};

// Drug-treatment dialog.
struct YakujiKekka
{
    YakuhinKekka yakuhin{};
    QString syohoTani{};  // prescription unit as typed
    QString kijyun{};     // the drug's base quantity
    QString tani{};       // the drug's unit

    bool operator==(const YakujiKekka&) const = default;
};

// House-call dialogs. The dialog of the fee table hands back its class, distance, band and
// points; the Miyazaki dialog the class with its band as shown, the distance, the code and the
// kind of call.
struct OusinKekka
{
    QString kubun{};  // empty: nothing chosen
    QString kyori{};  // distance in km as typed
    QString band{};   // distance band of the fee row
    QString bTen{};
    QString aTen{};
    QString code{};   // 宮崎県: the fee code ("?" when no code covers the distance)
    QString kind{};   // 宮崎県: 一般, 滞在診 or 立会診

    bool chosen() const { return !kubun.isEmpty(); }
    bool operator==(const OusinKekka&) const = default;
};

// Treatment-code dialog.
struct SinryoKekka
{
    QString naiyo{};    // content of the chosen code; empty: nothing chosen
    TensuKekka tensu{};
    QString joken{};    // the surcharge conditions

    bool chosen() const { return !naiyo.isEmpty(); }
    bool operator==(const SinryoKekka&) const = default;
};

// Declared here, once for every source: a test column or a queued value of the type may come first in any batch.
Q_DECLARE_METATYPE(OusinKekka)
Q_DECLARE_METATYPE(TyusyaKekka)
Q_DECLARE_METATYPE(YakujiKekka)
Q_DECLARE_METATYPE(SinryoKekka)
