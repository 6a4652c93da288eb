#pragma once

#include <QList>
#include <QString>

class QWidget;

// The boxes of a window whose texts go into a chart, a treatment book or a certificate file,
// checked before anything is written: a character the code page of the files cannot hold (𠮷,
// an emoji) is named with the box, as the registers name it.
class HozonMojiCheck
{
public:
    // A box (one-line or multi-line) and the caption the window shows for it.
    struct Box
    {
        QString caption;
        QWidget* box = nullptr;
    };

    // True when every box can be stored. Otherwise the first box that cannot is named with the
    // character whole (「稟告の「𠮷」は保存できない文字です。」), takes the focus and keeps its
    // text to be corrected; false.
    static bool passes(const QList<Box>& boxes);
    // The text of a one-line or multi-line box.
    static QString text(const QWidget* box);
};
