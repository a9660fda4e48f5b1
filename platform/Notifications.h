// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Desktop notifications: a short message that the desktop shows over whatever the user looks at
// and a screen reader announces. Handing one on never waits for anything; where nobody shows
// notifications, nothing happens.
#include <string>

namespace platform {

struct Notification {
    std::string summary;  // the title line
    std::string body;     // plain text
    bool urgent = false;  // stays until the user dismisses it, where the desktop can do that
    friend bool operator==(const Notification&, const Notification&) = default;
};

class Notifier {
public:
    virtual ~Notifier() = default;
    // Hands the notification on and returns at once.
    virtual void Notify(const Notification& n) = 0;
};

// The notifier in use: none, so silence, until the program or a test puts one in place.
Notifier& notifier();
// Puts a notifier in place for the whole program; nullptr restores silence. Tests put a
// NotificationRecorder in place (tests/NotificationRecorder.h).
void SetNotifier(Notifier* replacement);

// The freedesktop notification service on the session bus (org.freedesktop.Notifications). The
// call goes out without waiting for an answer; a bus without the service answers with an error
// that is dropped, and a service that never answers holds up nothing.
class DesktopNotifier final : public Notifier {
public:
    void Notify(const Notification& n) override;
};

// In a session that names no session bus (no DBUS_SESSION_BUS_ADDRESS, no bus in the runtime
// folder) tells the bus library that there is none, before anything asks for one: asked anyway,
// the library starts a bus of its own for the X display, and the toolkit's accessibility bridge
// has the accessibility helpers started on it, all of which outlive the program.
void StartNoSessionBus();

// A body for a service that reads its bodies as markup: the text with &, < and > written as
// entities, so that it shows as typed.
std::string MarkupEscaped(const std::string& text);

}  // namespace platform
