#pragma once

// The options of the Miyazaki power of attorney as its options window hands them to the layout
// (and keeps them for the run of the program, 0 at its start).
struct IninjyoMiyazakiOptions
{
    int IninjyoBunruiOpOut = 0;   // 0 title only, 1 breakdown only, 2 both
    int IninjyoKyosaiOpOut = 0;   // 0 宮崎県, 1 都城
    int IninjyoNbPrintOut = 0;    // 0 ear tag, 1 name and individual number
    int IninjyoSinryoChOut = 0;   // 1: no fees printed
    int IninjyoNameChOut = 0;     // 1: no member name printed
    int IninjyoPrintOut = 0;      // -1 closed with "閉る", 0 "印刷開始"
};
