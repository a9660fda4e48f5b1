// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A notifier of a test's own: it keeps what it was asked to show and shows nothing.
#include "platform/Notifications.h"

#include <vector>

namespace platform {

// Keeps, in order, everything it was asked to show.
class NotificationRecorder final : public Notifier {
public:
    void Notify(const Notification& n) override { shown_.push_back(n); }
    const std::vector<Notification>& Shown() const { return shown_; }
    void Clear() { shown_.clear(); }

private:
    std::vector<Notification> shown_;
};

// Installs a notifier for the lifetime of the guard.
class ScopedNotifier {
public:
    explicit ScopedNotifier(Notifier& n) { SetNotifier(&n); }
    ~ScopedNotifier() { SetNotifier(nullptr); }
    ScopedNotifier(const ScopedNotifier&) = delete;
    ScopedNotifier& operator=(const ScopedNotifier&) = delete;
};

}  // namespace platform
