// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the X server sees of a program, for the start-up and idle scripts:
//
//   kv_bench_xprobe map PROGRAM [ARGS...]
//     starts the program and prints "<pid> <window> <ms>" as soon as a top-level window of that
//     process is viewable (mapped, and its window manager frame too), <ms> counted from just before
//     the program was started; then waits for the program to end, prints "<cpu ms>", the time its
//     threads ran on a core over its whole life (user and system), and exits with its status. It
//     gives up waiting for the window after 10 s, or after $KV_PROBE_MAP_SECONDS.
//   kv_bench_xprobe paints WINDOW SECONDS
//     prints "<repaints> <shortest pause in ms>" for the window and its subwindows over SECONDS:
//     every drawing into them that the server reports, drawing less than 10 ms apart counted as one
//     repaint; "-" for the pause when there were fewer than two.
//   kv_bench_xprobe title WINDOW SECONDS
//     prints "<changes> <median> <p90> <p99> <max>" over SECONDS: for every change of the window's
//     title (_NET_WM_NAME) that shows a new second, how many milliseconds after the wall-clock
//     second the server reported it, read from the system clock when the event arrives.
//
// The probe learns of each step from the server's own events instead of polling, so the figures
// carry no polling interval.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Milliseconds into the present wall-clock second, with the fraction.
double MsIntoSecond() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<double>(ts.tv_nsec) / 1e6;
}

double NowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

[[noreturn]] void Die(const std::string& why) {
    std::fprintf(stderr, "kv_bench_xprobe: %s\n", why.c_str());
    std::exit(2);
}

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Own(T* reply) {
    return Reply<T>(reply, &std::free);
}

class Display {
public:
    Display() : c_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(c_)) Die("cannot connect to the X display");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    }
    ~Display() { xcb_disconnect(c_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    xcb_connection_t* c() const { return c_; }
    xcb_window_t Root() const { return root_; }

    void Listen(xcb_window_t w, uint32_t mask) { xcb_change_window_attributes(c_, w, XCB_CW_EVENT_MASK, &mask); }

    // A round trip: every request sent before has been carried out when it returns.
    void Sync() { Own(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

    xcb_atom_t Atom(const char* name) {
        auto reply = Own(xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, std::strlen(name), name), nullptr));
        if (!reply) Die(std::string("no atom ") + name);
        return reply->atom;
    }

    bool Viewable(xcb_window_t w) {
        auto reply = Own(xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr));
        return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    std::string Utf8(xcb_window_t w, xcb_atom_t property) {
        auto reply = Own(xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr));
        if (!reply) return {};
        return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                           static_cast<size_t>(xcb_get_property_value_length(reply.get())));
    }

    std::optional<uint32_t> Cardinal(xcb_window_t w, xcb_atom_t property) {
        auto reply =
            Own(xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, property, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4) return std::nullopt;
        return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    }

    void WithSubwindows(xcb_window_t w, std::vector<xcb_window_t>& out) {
        out.push_back(w);
        auto reply = Own(xcb_query_tree_reply(c_, xcb_query_tree(c_, w), nullptr));
        if (!reply) return;
        const xcb_window_t* children = xcb_query_tree_children(reply.get());
        for (int i = 0; i < xcb_query_tree_children_length(reply.get()); ++i) WithSubwindows(children[i], out);
    }

    // Waits up to timeoutMs for the connection to have something to read.
    void Wait(int timeoutMs) {
        pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
        poll(&p, 1, timeoutMs);
        if (xcb_connection_has_error(c_)) Die("the X connection broke");
    }

private:
    xcb_connection_t* c_;
    xcb_window_t root_ = 0;
};

pid_t Spawn(char** argv) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Its output must not hold the caller's pipe open; its messages still reach the terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) Die(std::string("cannot start ") + argv[0] + ": " + std::strerror(error));
    return pid;
}

int ExitStatusOf(pid_t pid) {
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) < 0) return 2;
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    std::printf("%.1f\n", ms(usage.ru_utime) + ms(usage.ru_stime));
    std::fflush(stdout);
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // Ended by the caller's signal, as the scripts end it: that is the expected way out.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM ? 0 : 1;
}

int Map(char** argv) {
    Display x;
    const xcb_atom_t pidAtom = x.Atom("_NET_WM_PID");
    // Every window made on the root from now on is announced to us.
    x.Listen(x.Root(), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    x.Sync();

    const double start = NowMs();
    const pid_t pid = Spawn(argv);

    struct Candidate {
        xcb_window_t window;
        std::optional<double> viewableAt;
    };
    std::vector<Candidate> candidates;
    // Notes when candidates become viewable and returns the program's; drops windows that turn out
    // to be someone else's (the window manager's frames). A program may name its process only after
    // mapping the window, so the time counted is when that window became viewable.
    const auto find = [&](double at) -> std::optional<Candidate> {
        for (auto it = candidates.begin(); it != candidates.end();) {
            if (!it->viewableAt && x.Viewable(it->window)) it->viewableAt = at;
            if (!it->viewableAt) {
                ++it;
                continue;
            }
            const std::optional<uint32_t> owner = x.Cardinal(it->window, pidAtom);
            if (owner && *owner == static_cast<uint32_t>(pid)) return *it;
            if (owner) it = candidates.erase(it);
            else ++it;
        }
        return std::nullopt;
    };

    // A program under a profiler takes far longer to come up: KV_PROBE_MAP_SECONDS gives it longer.
    const char* limit = std::getenv("KV_PROBE_MAP_SECONDS");
    const int limitSeconds = limit && std::atoi(limit) > 0 ? std::atoi(limit) : 10;
    const double deadline = start + limitSeconds * 1000.0;
    std::optional<Candidate> found;
    while (!found) {
        while (xcb_generic_event_t* raw = xcb_poll_for_event(x.c())) {
            const auto event = Own(raw);
            const double at = NowMs();
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* create = reinterpret_cast<const xcb_create_notify_event_t*>(event.get());
                if (create->parent != x.Root() || create->override_redirect) continue;
                candidates.push_back({create->window, std::nullopt});
                // Its own map, the reparenting around it and its properties are announced to us too.
                x.Listen(create->window, XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE);
            } else if (type != XCB_MAP_NOTIFY && type != XCB_PROPERTY_NOTIFY) {
                continue;
            }
            if ((found = find(at))) break;
        }
        if (found) break;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) Die(std::string(argv[0]) + " ended before showing a window");
        if (NowMs() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            Die(std::string(argv[0]) + " showed no window within " + std::to_string(limitSeconds) + " s");
        }
        x.Wait(50);
    }
    std::printf("%d %u %.1f\n", static_cast<int>(pid), found->window, *found->viewableAt - start);
    std::fflush(stdout);
    return ExitStatusOf(pid);
}

int Paints(xcb_window_t window, double seconds) {
    Display x;
    auto version = Own(xcb_damage_query_version_reply(
        x.c(), xcb_damage_query_version(x.c(), XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
    if (!version) Die("the X server has no damage extension");
    const uint8_t damageNotify = xcb_get_extension_data(x.c(), &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY;

    std::vector<xcb_window_t> windows;
    x.WithSubwindows(window, windows);
    for (xcb_window_t w : windows) {
        const xcb_damage_damage_t damage = xcb_generate_id(x.c());
        xcb_damage_create(x.c(), damage, w, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    }
    x.Sync();
    // A new damage object reports the whole window once: that is no repaint.
    while (xcb_generic_event_t* initial = xcb_poll_for_event(x.c())) std::free(initial);

    const double deadline = NowMs() + seconds * 1000;
    long repaints = 0;
    std::optional<uint32_t> last;
    uint32_t shortestGap = std::numeric_limits<uint32_t>::max();
    for (double now = NowMs(); now < deadline; now = NowMs()) {
        x.Wait(static_cast<int>(deadline - now) + 1);
        while (xcb_generic_event_t* raw = xcb_poll_for_event(x.c())) {
            const auto event = Own(raw);
            if ((event->response_type & 0x7f) != damageNotify) continue;
            const auto* notify = reinterpret_cast<const xcb_damage_notify_event_t*>(event.get());
            // The server's timestamps are milliseconds; one repaint arrives as a few requests.
            if (!last || notify->timestamp - *last >= 10) {
                if (last) shortestGap = std::min(shortestGap, notify->timestamp - *last);
                ++repaints;
            }
            last = notify->timestamp;
        }
    }
    if (shortestGap == std::numeric_limits<uint32_t>::max()) std::printf("%ld -\n", repaints);
    else std::printf("%ld %u\n", repaints, shortestGap);
    return 0;
}

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

int Title(xcb_window_t window, double seconds) {
    Display x;
    const xcb_atom_t name = x.Atom("_NET_WM_NAME");
    x.Listen(window, XCB_EVENT_MASK_PROPERTY_CHANGE);
    x.Sync();
    std::vector<double> offsets;
    std::string lastSecond;
    const double deadline = NowMs() + seconds * 1000;
    for (double now = NowMs(); now < deadline; now = NowMs()) {
        x.Wait(static_cast<int>(deadline - now) + 1);
        while (xcb_generic_event_t* raw = xcb_poll_for_event(x.c())) {
            const auto event = Own(raw);
            if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) continue;
            const double at = MsIntoSecond();
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
            if (notify->atom != name) continue;
            // The title starts with HH:MM:SS; only a new second counts.
            const std::string second = x.Utf8(window, name).substr(0, 8);
            if (second == lastSecond) continue;
            if (!lastSecond.empty()) offsets.push_back(at);
            lastSecond = second;
        }
    }
    if (offsets.empty()) Die("the title never changed");
    std::printf("%zu %.2f %.2f %.2f %.2f\n", offsets.size(), Percentile(offsets, 0.5), Percentile(offsets, 0.9),
                Percentile(offsets, 0.99), Percentile(offsets, 1.0));
    return 0;
}

[[noreturn]] void Usage() {
    std::fprintf(stderr,
                 "usage: kv_bench_xprobe map PROGRAM [ARGS...]\n"
                 "       kv_bench_xprobe paints WINDOW SECONDS\n"
                 "       kv_bench_xprobe title WINDOW SECONDS\n");
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "map") == 0) return Map(argv + 2);
    if (argc == 4 && (std::strcmp(argv[1], "paints") == 0 || std::strcmp(argv[1], "title") == 0)) {
        char* end = nullptr;
        const unsigned long window = std::strtoul(argv[2], &end, 0);
        if (*end != '\0' || window == 0) Usage();
        const double seconds = std::strtod(argv[3], &end);
        if (*end != '\0' || seconds <= 0) Usage();
        if (argv[1][0] == 't') return Title(static_cast<xcb_window_t>(window), seconds);
        return Paints(static_cast<xcb_window_t>(window), seconds);
    }
    Usage();
}
