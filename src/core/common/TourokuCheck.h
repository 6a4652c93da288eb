#pragma once

#include "core/common/Cp932.h"

#include <QString>

// The outcome of an entry check: empty when the entry passes, else the message and its title as
// the window shows them, and the input box that should take the focus (-1: none).
struct TourokuCheck
{
    QString text;
    QString title;
    int box = -1;

    // The title of a refusal that asks the user to check an entry.
    static inline const QString Kakunin = QStringLiteral("確認");

    bool ok() const { return text.isEmpty(); }
    static TourokuCheck pass() { return {}; }
    static TourokuCheck refuse(const QString& text, const QString& title, int box = -1)
    {
        return {text, title, box};
    }

    // A box whose text holds a character that the code page of the files cannot hold (𠮷, an
    // emoji): refused before anything is applied, naming the box by its caption and the character
    // whole, 「氏名の「𠮷」は保存できない文字です。」.
    static TourokuCheck moji(const QString& caption, const QString& text, int box = -1)
    {
        const QString bad = Cp932::unencodable(text);
        if (bad.isEmpty())
            return pass();
        return refuse(QStringLiteral("%1の「%2」は保存できない文字です。").arg(caption, bad), Kakunin, box);
    }

    // The separator of the chart records found in a text: "'", or "’", which the readers of the
    // chart header lines also split at; empty when the text holds neither.
    static QString quoteIn(const QString& text)
    {
        for (const QChar c : {QChar(u'\''), QChar(u'\u2019')})
            if (text.contains(c))
                return QString(c);
        return QString();
    }
};
