#pragma once

#include "core/common/Cp932.h"
#include "core/common/TextMemo.h"

#include <QByteArrayView>
#include <QString>

// The texts of chart fields from their bytes, each distinct bytes decoded once and the text shared
// by every row that holds it (bytes that do not decode give an empty text): a whole-year tally
// meets a few hundred dates, names and quantities, each thousands of times.
class DecodedTexts
{
public:
    QString operator()(QByteArrayView bytes)
    {
        return texts.of(bytes, [](QByteArrayView b) { return Cp932::decode(b).value_or(QString()); });
    }

private:
    BytesMemo<QString> texts;
};
