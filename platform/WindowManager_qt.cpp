// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowManager.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

// The xcb library hands each reply over in memory from malloc, so the unique_ptrs below give it
// back with free.
struct Freer {
    void operator()(void* p) const { std::free(p); }
};

// Null when there is no application yet or its platform is not X11; each function below returns
// early on null, which is how they do nothing off X11.
xcb_connection_t* Connection() {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Interning waits for a round trip to the server, so names that resolved are kept for the whole
// run, keyed by name alone; XCB_ATOM_NONE is not kept, and the next call for that name asks the
// server again.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    static std::map<std::string, xcb_atom_t> known;
    const auto found = known.find(name);
    if (found != known.end()) return found->second;
    const auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, Freer> reply(xcb_intern_atom_reply(c, cookie, nullptr));
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    if (atom != XCB_ATOM_NONE) known.emplace(name, atom);
    return atom;
}

// The Motif window manager hints, as window managers read them.
struct MotifHints {
    // Five 32-bit items, written below as a property of format 32 with a count of 5.
    uint32_t flags, functions, decorations;
    int32_t inputMode;
    uint32_t status;
};
constexpr uint32_t kHintsFunctions = 1, kHintsDecorations = 2;
constexpr uint32_t kFuncResize = 2, kFuncMove = 4, kFuncMinimize = 8, kFuncClose = 32;
constexpr uint32_t kDecorBorder = 2, kDecorResizeHandle = 4, kDecorTitle = 8, kDecorMenu = 16;
// The first WM_STATE item is compared against this value in Iconic.
constexpr uint32_t kIconicState = 3;

// Sees every xcb event the toolkit receives; it always returns false, so the toolkit still handles
// each event itself.
class WmStateFilter final : public QAbstractNativeEventFilter {
public:
    WmStateFilter(xcb_atom_t wmState, std::function<void(std::uintptr_t)> changed)
        : wmState_(wmState), changed_(std::move(changed)) {}
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        // The mask drops the high bit, which marks an event delivered by SendEvent, so those count
        // as property changes too.
        if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* p = static_cast<const xcb_property_notify_event_t*>(message);
        // Reported for any window whose WM_STATE changed; the callback picks out the windows it
        // cares about.
        if (p->atom == wmState_) changed_(p->window);
        return false;
    }

private:
    xcb_atom_t wmState_;
    std::function<void(std::uintptr_t)> changed_;
};

}  // namespace

// The window manager takes this request from the root window, so the root is looked up first.
void AskFrameExtents(std::uintptr_t window) {
    xcb_connection_t* c = Connection();
    if (!c || window == 0) return;
    const xcb_window_t id = static_cast<xcb_window_t>(window);
    // The root window of the window's own screen.
    const std::unique_ptr<xcb_query_tree_reply_t, Freer> tree(xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr));
    const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (!tree || request == XCB_ATOM_NONE) return;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    // Sent to the root with the substructure masks, so it reaches the client that selected
    // redirect there; the flush sends it at once rather than with the next request.
    xcb_send_event(c, 0, tree->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
}

void AskForMainWindowFrame(std::uintptr_t window) {
    xcb_connection_t* c = Connection();
    if (!c || window == 0) return;
    const xcb_atom_t hintsAtom = Atom(c, "_MOTIF_WM_HINTS");
    if (hintsAtom == XCB_ATOM_NONE) return;
    // The toolkit ties each box to its function; here the boxes go and the minimise function stays,
    // so that a window manager iconifies the window when asked (a start by the session, the task
    // bar), while no maximise turns the square clock into a screen-sized one.
    const MotifHints hints{kHintsFunctions | kHintsDecorations, kFuncResize | kFuncMove | kFuncMinimize | kFuncClose,
                           kDecorBorder | kDecorResizeHandle | kDecorTitle | kDecorMenu, 0, 0};
    // Replaces any earlier hints; the property's type is the hints atom itself.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window), hintsAtom, hintsAtom, 32, 5,
                        &hints);
    xcb_flush(c);
}

void KeepOutOfTaskBar(std::uintptr_t window) {
    xcb_connection_t* c = Connection();
    if (!c || window == 0) return;
    const xcb_atom_t state = Atom(c, "_NET_WM_STATE");
    // Both atoms are appended as two 32-bit items, after what the state property already holds.
    const xcb_atom_t skip[] = {Atom(c, "_NET_WM_STATE_SKIP_TASKBAR"), Atom(c, "_NET_WM_STATE_SKIP_PAGER")};
    if (state == XCB_ATOM_NONE) return;
    // Added to what the window's state holds: the toolkit keeps what it finds there when it maps
    // the window.
    xcb_change_property(c, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window), state, XCB_ATOM_ATOM, 32, 2, skip);
    xcb_flush(c);
}

std::optional<bool> Iconic(std::uintptr_t window) {
    xcb_connection_t* c = Connection();
    if (!c || window == 0) return std::nullopt;
    const xcb_atom_t wmState = Atom(c, "WM_STATE");
    // Asks for at most two 32-bit items and only a property of type WM_STATE; a different type
    // gives a reply without a value.
    const auto cookie = xcb_get_property(c, 0, static_cast<xcb_window_t>(window), wmState, wmState, 0, 2);
    const std::unique_ptr<xcb_get_property_reply_t, Freer> reply(xcb_get_property_reply(c, cookie, nullptr));
    // The value length is counted in bytes, so fewer than 4 means not even the state item arrived.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) return std::nullopt;
    uint32_t value = 0;
    std::memcpy(&value, xcb_get_property_value(reply.get()), sizeof value);
    return value == kIconicState;
}

bool WatchWindowManagerStates(std::function<void(std::uintptr_t window)> changed) {
    xcb_connection_t* c = Connection();
    if (!c) return false;
    // Lives as long as the application.
    static auto* filter = new WmStateFilter(Atom(c, "WM_STATE"), std::move(changed));
    qGuiApp->installNativeEventFilter(filter);
    return true;
}

}  // namespace platform
