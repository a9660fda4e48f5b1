// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowManager.h"

#include <QGuiApplication>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {
namespace {

struct Freer {
    void operator()(void* p) const { std::free(p); }
};

xcb_atom_t FrameExtentsRequest(xcb_connection_t* c) {
    static xcb_atom_t atom = XCB_ATOM_NONE;
    if (atom != XCB_ATOM_NONE) return atom;
    static constexpr char name[] = "_NET_REQUEST_FRAME_EXTENTS";
    const auto cookie = xcb_intern_atom(c, 0, std::strlen(name), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, Freer> reply(xcb_intern_atom_reply(c, cookie, nullptr));
    if (reply) atom = reply->atom;
    return atom;
}

}  // namespace

void AskFrameExtents(std::uintptr_t window) {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || window == 0) return;
    xcb_connection_t* c = x11->connection();
    const xcb_window_t id = static_cast<xcb_window_t>(window);
    // The root window of the window's own screen.
    const std::unique_ptr<xcb_query_tree_reply_t, Freer> tree(xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr));
    const xcb_atom_t request = FrameExtentsRequest(c);
    if (!tree || request == XCB_ATOM_NONE) return;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(c, 0, tree->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
}

}  // namespace platform
