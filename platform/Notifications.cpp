// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Notifications.h"

namespace platform {
namespace {

// The notifier in place until SetNotifier gets one: every notification handed to it is dropped.
class Silence final : public Notifier {
public:
    void Notify(const Notification&) override {}
};

Silence silence;
Notifier* current = &silence;

}  // namespace

Notifier& notifier() { return *current; }

// The current notifier is never null, so notifier() can always dereference it.
void SetNotifier(Notifier* replacement) { current = replacement ? replacement : &silence; }

// Each sign is escaped one by one, so text that already holds an entity is escaped again: "a<b"
// becomes "a&lt;b", and "&amp;" becomes "&amp;amp;". Quotes stay as they are.
std::string MarkupEscaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c; break;
        }
    }
    return out;
}

}  // namespace platform
