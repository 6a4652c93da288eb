/*
 * Moves a window by its banner through an event filter. A left press stores the pointer's offset
 * from the window's frame corner, each move puts the corner at the pointer less that offset, and a
 * release drops it. An empty hold means no drag is under way, and moves are then taken without
 * effect.
 */
#include "ui/common/TitlePictDrag.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

TitlePictDrag::TitlePictDrag(QWidget* banner) : QObject(banner), banner(banner)
{
    banner->installEventFilter(this);
}

void TitlePictDrag::attach(QWidget* banner)
{
    new TitlePictDrag(banner);
}

QPoint TitlePictDrag::place(QPoint global, QPoint hold, const QRect& screen)
{
    // With a screen from 0 to 1919 across, a hold of 200 and the pointer at 1950, x is kept at
    // 1919 and the corner goes to 1719.
    const QPoint kept(std::clamp(global.x(), screen.left(), screen.right()),
                      std::clamp(global.y(), screen.top(), screen.bottom()));
    return kept - hold;
}

bool TitlePictDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != banner)
        return false;
    QWidget* window = banner->window();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // Taken whatever the button, so that the banner keeps the mouse and its moves arrive here.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        hold.reset();
        if (mouse->button() == Qt::LeftButton)
            hold = mouse->globalPosition().toPoint() - window->frameGeometry().topLeft();
        return true;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!hold || !(mouse->buttons() & Qt::LeftButton))
            return true;
        if (QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) {
            // The window manager has the drag from here and the release may not arrive, so hold is
            // dropped to keep the next move from starting a second one.
            hold.reset();
            if (window->windowHandle())
                window->windowHandle()->startSystemMove();
            return true;
        }
        const QPoint global = mouse->globalPosition().toPoint();
        const QScreen* screen = QGuiApplication::screenAt(global);
        if (!screen)
            screen = window->screen();
        window->move(place(global, *hold, screen->availableGeometry()));
        return true;
    }
    case QEvent::MouseButtonRelease:
        hold.reset();
        return true;
    default: return false;
    }
}
