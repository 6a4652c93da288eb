#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// How one line of a settings, register or code file reads: every reader of those files takes
// each line's text from here (TextFile), and the start's and the backup's judge (SetteiDamage)
// tell what it found. A line reads in the code page (CP932) unless its bytes make another
// encoding plain:
// - UTF-8, where the bytes are UTF-8 and their UTF-8 reading holds Japanese text (a character
//   from U+0800 on, which no pair of half-width katakana makes: 「ﾒｽ」 is d2 bd, valid UTF-8 for
//   「ҽ」, and stays 「ﾒｽ」), or where the file starts with UTF-8's byte order mark, or where only
//   UTF-8 reads them;
// - not read (Yomenai), where neither reads them, or where their UTF-8 text holds a character the
//   code page cannot hold (no save could write it back).
class SetteiGyo
{
public:
    enum class Moji { Cp932, Utf8, Yomenai };

    Moji moji = Moji::Cp932;
    QString text;           // the line's text; empty for a line not read
    QByteArray codePage;    // the bytes the code page gives the text (a UTF-8 line written back so)
    qsizetype badByte = -1; // not read: where in the line the first byte that does not read stands
    QString badChar;        // not read, in UTF-8: the first character the code page lacks

    // The line's bytes without their line end; utf8File: the file starts with the byte order
    // mark (already taken off the first line's bytes).
    static SetteiGyo read(QByteArrayView bytes, bool utf8File = false);

    // Whether the bytes are UTF-8 (ASCII alone counts) and, when they are, their text.
    static std::optional<QString> utf8(QByteArrayView bytes);
    // The bytes read as EUC-JP, the other Japanese encoding a Linux editor offers; nothing when
    // they are not EUC-JP.
    static std::optional<QString> eucJp(QByteArrayView bytes);
    // Whether a text holds a character that a pair of half-width katakana read as UTF-8 never
    // gives (U+0800 and after): Japanese text, where the bytes were UTF-8.
    static bool beyondKanaPairs(QStringView text);
};
