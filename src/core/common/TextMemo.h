#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <utility>

// A value worked out from a text, kept for each distinct text: a whole-year tally meets a few
// dozen months, days, dates and quantities, each thousands of times.
template <typename T, T (*work)(const QString&)>
class TextMemo
{
public:
    const T& of(const QString& text)
    {
        const auto it = values.constFind(text);
        if (it != values.cend())
            return it.value();
        return values.insert(text, work(text)).value();
    }

private:
    QHash<QString, T> values;
};

// A value worked out from bytes (a field of a chart line), kept for each distinct bytes, which are
// looked up without a copy: a whole-year tally meets a few hundred dates, drugs and quantities,
// each thousands of times, and its rows share the one text of each.
template <typename T>
class BytesMemo
{
public:
    template <typename Work>
    const T& of(QByteArrayView bytes, Work&& work)
    {
        const auto it = values.constFind(QByteArray::fromRawData(bytes.data(), bytes.size()));
        if (it != values.cend())
            return it.value();
        return values.insert(bytes.toByteArray(), work(bytes)).value();
    }

private:
    QHash<QByteArray, T> values;
};
