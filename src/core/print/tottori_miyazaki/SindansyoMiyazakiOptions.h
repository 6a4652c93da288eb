#pragma once

#include <QString>

// The options of the Miyazaki certificate (SindansyoMiyazakiProc), as the print dialog
// (PrintMiyazakiForm, its boxes PrintCh(0) to (8) and PageTx) had them when print start was
// clicked.
struct SindansyoMiyazakiOptions
{
    bool ocrCh = false;        // PrintCh(0) "OCR文字を印刷する": the read digits of the identification block, the
                               // disease codes, counts and dates, and of each examination's date and times
    bool kotaiNoCh = false;    // PrintCh(1) "個体番号を印刷する": the individual number
    bool pageCh = false;       // PrintCh(2) "印刷ページを指定する": only the page pageTx names
    bool suryoZeroCh = false;  // PrintCh(3) "使用数量の0を書かない。": quantities without their zeros
    bool goukeiCh = false;     // PrintCh(4) "薬価合計・Ｂ総点数を印刷する": the drug-price total and the B points total
    bool kakudanCh = false;    // PrintCh(5) "各段の薬価・Ｂ点を印刷する": each treatment row's drug price and B points
    bool codeZeroCh = false;   // PrintCh(6) "診療コード・薬品コードの0を書かない": codes without their zeros
    bool yakuhinMeiCh = false; // PrintCh(7) "薬品名のみ印刷": the drug name alone in the treatment rows
    bool kyuYousiCh = false;   // PrintCh(8) "旧用紙に印刷する。(コード印刷有り)": the old paper, codes printed
    QString pageTx{};          // PageTx as typed: the page printed under pageCh, counted from 1
};
