#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

#include <optional>

class QWidget;

// The drag of a window without a caption bar by its banner (TitlePict): while the left button is
// held on the banner the window follows the pointer, the point of the banner that was pressed
// staying under it, and the drag ends when the button is let go. That point never leaves the
// screen the pointer is on (its area clear of the desktop's panels), so the banner can always be
// taken again. Where the platform does not let a program place its own windows (Wayland), the
// window manager moves the window instead.
class TitlePictDrag : public QObject
{
public:
    // Watches the banner's mouse; it lives as long as the banner.
    static void attach(QWidget* banner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TitlePictDrag(QWidget* banner);
    // Where the window's corner goes for the pointer at global, the banner held at hold from the
    // corner: the held point at the pointer, kept inside screen.
    static QPoint place(QPoint global, QPoint hold, const QRect& screen);

    QWidget* banner;
    std::optional<QPoint> hold;  // the pressed point from the window's corner, while the button is held
};
