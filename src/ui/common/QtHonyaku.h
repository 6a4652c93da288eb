#pragma once

// Qt's own texts in Japanese whatever the desktop's language: the menu of every text box
// (元に戻す, 切り取り, コピー, 貼り付け, ...) and the buttons and captions of Qt's standard dialogs
// speak the language of the program's own texts.
class QtHonyaku
{
public:
    // Loads Qt's Japanese translations from Qt's translations folder into the application; once,
    // at start-up, after the application object exists. False when they are not installed: Qt's
    // texts then stay English.
    static bool install();
};
