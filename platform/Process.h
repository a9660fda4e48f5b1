// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the running process knows about itself and its user.
#include <functional>
#include <optional>
#include <string>

namespace platform {

// The full path of the running executable; empty when it cannot be found out. After the file has
// been replaced (a package upgrade) or removed, the path it was started from.
std::string ExecutablePath();

// The path of the running file from the system's link to it, which gains " (deleted)" once the
// file is replaced or removed: without that mark, unless a file of that very name is the running
// one (`isRunningFile`).
std::string RunningFilePath(std::string link, const std::function<bool(const std::string& path)>& isRunningFile);

// The value of an environment variable; nothing when it is unset or empty.
std::optional<std::string> Environment(const char* name);

// A relative path in the environment variable becomes absolute, against the working folder of this
// moment, normalised ("./x", "a/../x"); an absolute, empty or unset one stays.
void MakeEnvironmentPathAbsolute(const char* name);

// The user's home folder: $HOME, else the password database's entry; empty when neither knows it.
std::string HomeDirectory();

}  // namespace platform
