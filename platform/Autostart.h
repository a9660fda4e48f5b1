// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting the program together with the user's session: a desktop entry in the autostart folder
// of the freedesktop conventions, created, replaced and deleted by name.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The autostart folder for the given XDG_CONFIG_HOME and home folder: $XDG_CONFIG_HOME/autostart
// when that is an absolute path, else <home>/.config/autostart; empty when the home folder is not
// an absolute path either, so that nothing gets written relative to the working folder.
std::string AutostartFolder(const std::optional<std::string>& xdgConfigHome, const std::string& home);

// The Exec value that starts exactly the given arguments: each argument quoted where it holds a
// character the launcher would otherwise read, "%" doubled, then backslashes escaped as the file
// format asks. Nothing when there is no program, or an argument holds a control character or is
// not UTF-8, since a desktop entry cannot carry those.
std::optional<std::string> DesktopExecValue(const std::vector<std::string>& argv);

// The whole desktop entry for the name and command; nothing when either cannot be carried.
std::optional<std::string> DesktopEntryText(std::string_view name, const std::vector<std::string>& argv);

class Autostart {
public:
    explicit Autostart(std::string folder) : folder_(std::move(folder)) {}

    // The user's own autostart folder, from the environment.
    static Autostart ForUser();

    const std::string& Folder() const { return folder_; }
    // <folder>/<name>.desktop
    std::string EntryPath(std::string_view name) const;

    // Creates or replaces the entry <name>.desktop that runs argv (the program, then its
    // arguments), creating the folder when missing; the file is replaced whole, never half
    // written. False, and nothing written, when the name is no plain file name, the command cannot
    // be carried or the folder cannot be written.
    bool Set(std::string_view name, const std::vector<std::string>& argv) const;

    // Deletes the entry; a missing entry is no failure. False when the name is no plain file name
    // or the entry remains.
    bool Remove(std::string_view name) const;

private:
    std::string folder_;
};

// Registers (enable) or removes the command that starts the program with the user's desktop
// session, in the user's own autostart folder.
void SetAutostart(std::string_view name, const std::vector<std::string>& command, bool enable);

}  // namespace platform
