#include "ui/common/KeyboardFocus.h"

#include <QGuiApplication>
#include <QSet>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

// The X windows of the application that exist on the server (a window not yet shown has none).
QSet<xcb_window_t> applicationWindows()
{
    QSet<xcb_window_t> windows;
    for (const QWindow* window : QGuiApplication::allWindows()) {
        if (window->handle())
            windows.insert(xcb_window_t(window->winId()));
    }
    return windows;
}

// The window and its parents up to the root; empty when the server does not answer.
QList<xcb_window_t> withParents(xcb_connection_t* connection, xcb_window_t window)
{
    QList<xcb_window_t> chain;
    while (window != XCB_NONE) {
        chain.append(window);
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
        if (!tree)
            return {};
        const xcb_window_t parent = tree->root == window ? xcb_window_t(XCB_NONE) : tree->parent;
        std::free(tree);
        window = parent;
    }
    return chain;
}

} // namespace

KeyboardFocus::Holder KeyboardFocus::holder()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return Holder::Unknown;
    xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    if (!reply)
        return Holder::Unknown;
    const xcb_window_t focus = reply->focus;
    std::free(reply);
    if (focus == XCB_INPUT_FOCUS_POINTER_ROOT)
        return Holder::Unknown;
    if (focus == XCB_NONE)
        return Holder::Nobody;
    const QSet<xcb_window_t> own = applicationWindows();
    const QList<xcb_window_t> chain = withParents(connection, focus);
    if (chain.isEmpty())
        return Holder::Unknown;
    if (std::any_of(chain.begin(), chain.end(), [&](xcb_window_t w) { return own.contains(w); }))
        return Holder::Application;
    // The chain of the root window is the root window alone.
    return chain.size() == 1 ? Holder::Nobody : Holder::Other;
}

bool KeyboardFocus::leftApplication()
{
    const Holder now = holder();
    return now == Holder::Nobody || now == Holder::Other;
}

bool KeyboardFocus::withAnotherProgram()
{
    return holder() == Holder::Other;
}
