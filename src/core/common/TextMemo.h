#pragma once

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
