// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Process.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The kernel's link to the running executable. readlink reads its target, while stat follows it to
// the file being run, even after that file was removed.
constexpr const char* kSelf = "/proc/self/exe";

// The same device and inode as the running file; a failed stat on either side gives false.
bool IsRunningFile(const std::string& path) {
    struct stat file {
    }, self{};
    return ::stat(path.c_str(), &file) == 0 && ::stat(kSelf, &self) == 0 && file.st_dev == self.st_dev &&
           file.st_ino == self.st_ino;
}

}  // namespace

std::string RunningFilePath(std::string link, const std::function<bool(const std::string& path)>& isRunningFile) {
    static constexpr std::string_view kDeleted = " (deleted)";
    // "/usr/bin/kronavel (deleted)" becomes "/usr/bin/kronavel", unless the name with the mark is
    // itself the running file.
    if (link.ends_with(kDeleted) && !isRunningFile(link)) link.resize(link.size() - kDeleted.size());
    return link;
}

std::string ExecutablePath() {
    // readlink writes no terminating NUL, so only the returned length n is used. The buffer grows
    // 256, 512, 1024 and so on until the result is shorter than the room.
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = ::readlink(kSelf, buffer.data(), buffer.size());
        // A failed readlink gives the empty path.
        if (n < 0) return {};
        // A result that fills the buffer may have been cut: try again with more room.
        if (static_cast<size_t>(n) < buffer.size())
            return RunningFilePath(std::string(buffer.data(), static_cast<size_t>(n)), IsRunningFile);
        buffer.resize(buffer.size() * 2);
    }
}

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

void MakeEnvironmentPathAbsolute(const char* name) {
    const std::optional<std::string> value = Environment(name);
    // Environment never gives an empty value, so front() always has a character to read.
    if (!value || value->front() == '/') return;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(*value, error);
    // On failure, for instance when the working folder is gone, the variable keeps its relative
    // value.
    if (error) return;
    ::setenv(name, absolute.lexically_normal().c_str(), 1);
}

std::string HomeDirectory() {
    if (auto home = Environment("HOME")) return *home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it knows no limit; 16384 bytes are used then.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // Any failure, no entry for the user, or an entry without a home folder gives the empty path.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr) {
        return {};
    }
    return found->pw_dir;
}

}  // namespace platform
