// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Autostart.h"

#include "platform/Files.h"
#include "platform/Process.h"

namespace platform {
namespace {

// Valid UTF-8 without control characters (C0, DEL, C1): what one line of a desktop entry can hold
// and give back unchanged.
bool IsCarriableText(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        char32_t cp = 0;
        size_t length = 0;
        char32_t smallest = 0;
        if (lead < 0x80) {
            cp = lead;
            length = 1;
        } else if ((lead & 0xE0) == 0xC0) {
            cp = lead & 0x1F;
            length = 2;
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            cp = lead & 0x0F;
            length = 3;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            cp = lead & 0x07;
            length = 4;
            smallest = 0x10000;
        } else return false;
        if (i + length > s.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (cp < smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return false;
        i += length;
    }
    return true;
}

bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && IsCarriableText(name);
}

// Characters that make the launcher split, expand or redirect unless the argument is quoted.
bool NeedsQuotes(std::string_view arg) {
    return arg.empty() || arg.find_first_of(" \t\n\"'\\><~|&;$*?#()`") != std::string_view::npos;
}

std::string QuotedArgument(std::string_view arg) {
    std::string out;
    const bool quote = NeedsQuotes(arg);
    if (quote) out += '"';
    for (const char c : arg) {
        if (c == '%') {
            out += "%%";  // a single % would start a field code
            continue;
        }
        if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) out += '\\';
        out += c;
    }
    if (quote) out += '"';
    return out;
}

// The file format's own escape for string values, applied after the quoting.
std::string EscapedStringValue(std::string_view value) {
    std::string out;
    for (const char c : value) {
        if (c == '\\') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

std::string AutostartFolder(const std::optional<std::string>& xdgConfigHome, const std::string& home) {
    if (xdgConfigHome && !xdgConfigHome->empty() && xdgConfigHome->front() == '/') return *xdgConfigHome + "/autostart";
    if (!home.empty() && home.front() == '/') return home + "/.config/autostart";
    return {};
}

std::optional<std::string> DesktopExecValue(const std::vector<std::string>& argv) {
    if (argv.empty() || argv.front().empty()) return std::nullopt;
    std::string line;
    for (const std::string& arg : argv) {
        if (!IsCarriableText(arg)) return std::nullopt;
        if (!line.empty()) line += ' ';
        line += QuotedArgument(arg);
    }
    return EscapedStringValue(line);
}

std::optional<std::string> DesktopEntryText(std::string_view name, const std::vector<std::string>& argv) {
    if (!IsCarriableText(name)) return std::nullopt;
    const std::optional<std::string> exec = DesktopExecValue(argv);
    if (!exec) return std::nullopt;
    std::string text = "[Desktop Entry]\nType=Application\nName=";
    // A leading blank would be trimmed by readers unless written as \s.
    if (!name.empty() && name.front() == ' ') text += "\\s" + EscapedStringValue(name.substr(1));
    else text += EscapedStringValue(name);
    // TryExec: once the program is gone (uninstalled, its folder deleted), the session passes the
    // entry over instead of failing to start it at every login.
    text += "\nComment=\nExec=" + *exec + "\nTryExec=" + EscapedStringValue(argv.front()) +
            "\nTerminal=false\nX-GNOME-Autostart-enabled=true\n";
    return text;
}

Autostart Autostart::ForUser() { return Autostart(AutostartFolder(Environment("XDG_CONFIG_HOME"), HomeDirectory())); }

std::string Autostart::EntryPath(std::string_view name) const { return folder_ + "/" + std::string(name) + ".desktop"; }

bool Autostart::Set(std::string_view name, const std::vector<std::string>& argv) const {
    if (!IsPlainFileName(name)) return false;
    const std::optional<std::string> text = DesktopEntryText(name, argv);
    if (!text || !files::MakeDirectories(folder_)) return false;
    return files::ReplaceAtomically(EntryPath(name), *text);
}

bool Autostart::Remove(std::string_view name) const {
    if (!IsPlainFileName(name) || folder_.empty()) return false;
    const std::string path = EntryPath(name);
    return !files::Exists(path) || files::Remove(path);
}

void SetAutostart(std::string_view name, const std::vector<std::string>& command, bool enable) {
    const Autostart entries = Autostart::ForUser();
    if (enable) entries.Set(name, command);
    else entries.Remove(name);
}

}  // namespace platform
