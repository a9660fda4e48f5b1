// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A window manager with a fault seen in a real one: requests that reach it while it is still
// starting are read into its own queue, and it then waits for the display to say something more
// before it handles them. A window whose map request came in that gap stays unmapped until any
// later event arrives, however long that takes.
//
// It starts, takes the root window's redirect (so map requests come here), prints "ready", and
// collects events until the first map request has come and the display has been quiet for a
// moment. Only then does it wait on the connection, and everything collected waits with it. Once
// awake it handles what it has: maps windows (with WM_STATE Normal), grants configure requests and
// answers _NET_REQUEST_FRAME_EXTENTS with no frame.
#include <xcb/xcb.h>

#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>

namespace {

struct Freer {
    void operator()(void* p) const { std::free(p); }
};
using Event = std::unique_ptr<xcb_generic_event_t, Freer>;

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    const auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, Freer> reply(xcb_intern_atom_reply(c, cookie, nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// Events already sent by the server, without waiting for more.
void Collect(xcb_connection_t* c, std::deque<Event>& queue) {
    while (xcb_generic_event_t* e = xcb_poll_for_event(c)) queue.emplace_back(e);
}

bool ReadableWithin(xcb_connection_t* c, int ms) {
    pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
    return poll(&p, 1, ms) > 0;
}

}  // namespace

int main() {
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) return 2;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&it);
    const xcb_window_t root = it.data->root;

    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_PROPERTY_CHANGE;
    if (std::unique_ptr<xcb_generic_error_t, Freer> error(
            xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask)));
        error) {
        std::fprintf(stderr, "another window manager runs\n");
        return 2;
    }
    const xcb_atom_t wmState = Atom(c, "WM_STATE");
    const xcb_atom_t frameRequest = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t frameExtents = Atom(c, "_NET_FRAME_EXTENTS");
    std::printf("ready\n");
    std::fflush(stdout);

    // Starting: read what comes, handle nothing, until a map request is in and a quiet moment passed.
    std::deque<Event> queue;
    const auto holdsMapRequest = [&queue] {
        for (const Event& e : queue)
            if ((e->response_type & 0x7f) == XCB_MAP_REQUEST) return true;
        return false;
    };
    while (!holdsMapRequest() || ReadableWithin(c, 300)) {
        if (!holdsMapRequest() && !ReadableWithin(c, -1)) return 1;
        Collect(c, queue);
        if (xcb_connection_has_error(c)) return 1;
    }
    std::printf("asleep with %zu events\n", queue.size());
    std::fflush(stdout);

    for (;;) {
        // The fault: wait on the connection although the queue holds work.
        if (!ReadableWithin(c, -1)) return 1;
        Collect(c, queue);
        if (xcb_connection_has_error(c)) return 0;
        for (; !queue.empty(); queue.pop_front()) {
            xcb_generic_event_t* e = queue.front().get();
            switch (e->response_type & 0x7f) {
                case XCB_MAP_REQUEST: {
                    const xcb_window_t w = reinterpret_cast<xcb_map_request_event_t*>(e)->window;
                    const uint32_t normal[2] = {1, XCB_NONE};
                    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, wmState, wmState, 32, 2, normal);
                    xcb_map_window(c, w);
                    std::printf("mapped 0x%x\n", w);
                    break;
                }
                case XCB_CONFIGURE_REQUEST: {
                    const auto* r = reinterpret_cast<xcb_configure_request_event_t*>(e);
                    uint32_t values[7];
                    int n = 0;
                    const uint16_t asked = r->value_mask & (XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y |
                                                            XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT);
                    if (asked & XCB_CONFIG_WINDOW_X) values[n++] = static_cast<uint32_t>(r->x);
                    if (asked & XCB_CONFIG_WINDOW_Y) values[n++] = static_cast<uint32_t>(r->y);
                    if (asked & XCB_CONFIG_WINDOW_WIDTH) values[n++] = r->width;
                    if (asked & XCB_CONFIG_WINDOW_HEIGHT) values[n++] = r->height;
                    xcb_configure_window(c, r->window, asked, values);
                    break;
                }
                case XCB_CLIENT_MESSAGE: {
                    const auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
                    if (m->type != frameRequest) break;
                    const uint32_t none[4] = {0, 0, 0, 0};
                    xcb_change_property(c, XCB_PROP_MODE_REPLACE, m->window, frameExtents, XCB_ATOM_CARDINAL, 32, 4,
                                        none);
                    break;
                }
                default: break;
            }
            std::fflush(stdout);
        }
        xcb_flush(c);
    }
}
