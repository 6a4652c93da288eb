#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The Japanese Windows code page of the data files, as glibc's iconv converts it ("CP932"), which
// maps the NEC/IBM rows and the wave dash family the way Windows does; decoding goes through a
// table of the code page read from iconv once.
class Cp932
{
public:
    // Decodes bytes; on a byte sequence the code page leaves undefined returns nothing and puts
    // the offset of the first bad byte into errorOffset.
    static std::optional<QString> decode(QByteArrayView bytes, qsizetype* errorOffset = nullptr);
    // Whether the bytes decode, without building their text.
    static bool decodes(QByteArrayView bytes);
    // The bytes of the character that byte lead starts where byte next follows it, as a mask (first
    // byte lowest): 0b1 where lead is a character alone (every ASCII byte is), 0b11 where the two
    // bytes make one, 0 where no character starts there (a byte the code page leaves undefined, a
    // lead byte before a byte that is no trail byte, such as a line end or the 0 after the last
    // byte). Indexed lead << 8 | next. A check that walks the bytes of many lines itself (a chart's
    // split) decides as decodes() with one look-up a character beyond ASCII, no call and no text.
    static const quint8* characterSpans();

    // Encodes text; on a character the code page cannot hold returns nothing and puts the
    // character's index into errorIndex.
    static std::optional<QByteArray> encode(QStringView text, qsizetype* errorIndex = nullptr);
    // The first character of text that the code page cannot hold, whole (both halves of a
    // character outside the BMP, such as 𠮷 or an emoji); empty when it holds them all.
    static QString unencodable(QStringView text);
    // The character that starts at index, whole: two code units for a surrogate pair.
    static QString characterAt(QStringView text, qsizetype index);

    // The number of bytes the text takes in the code page; a character it cannot hold counts one.
    static int byteLength(QStringView text);
};
