// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/taskbar.h"

#include <QWidget>

#ifdef VEXO_HAVE_XCB
#include <xcb/xcb.h>
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#endif

namespace vexo::view {

#ifdef VEXO_HAVE_XCB

namespace {

xcb_intern_atom_cookie_t askAtom(xcb_connection_t* connection, const char* name) {
    return xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
}

xcb_atom_t atomOf(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply) return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

}  // namespace

// Qt sets no taskbar hint of its own on X11, for any kind of window.
void keepOffTaskbar(QWidget* window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return;
    xcb_connection_t* connection = x11->connection();
    const xcb_intern_atom_cookie_t stateCookie = askAtom(connection, "_NET_WM_STATE");
    const xcb_intern_atom_cookie_t skipCookie = askAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    const xcb_atom_t state = atomOf(connection, stateCookie);
    const xcb_atom_t skip = atomOf(connection, skipCookie);
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE) return;
    xcb_change_property(connection, XCB_PROP_MODE_APPEND,
                        static_cast<xcb_window_t>(window->winId()), state, XCB_ATOM_ATOM, 32, 1,
                        &skip);
}

#else

// On Windows a window that has an owner, as every window here but the main one has, stays off
// the taskbar by itself.
void keepOffTaskbar(QWidget*) {}

#endif

}  // namespace vexo::view
