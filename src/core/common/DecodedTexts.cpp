/*
 * Gives the memo Cp932::decode as the way to make a text.
 */
#include "DecodedTexts.h"

#include "Cp932.h"

QString DecodedTexts::operator()(QByteArrayView bytes)
{
    return texts.of(bytes, [](QByteArrayView b) { return Cp932::decode(b).value_or(QString()); });
}
