// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SingleInstance.h"

#include "platform/Process.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

enum class Outcome { Held, Taken, Unusable };

// Locks an open file without waiting. Held keeps the descriptor in `fd`; Taken means another
// process holds it.
Outcome Lock(int opened, int& fd) {
    if (::flock(opened, LOCK_EX | LOCK_NB) == 0) {
        fd = opened;
        return Outcome::Held;
    }
    const int error = errno;
    ::close(opened);
    return error == EWOULDBLOCK ? Outcome::Taken : Outcome::Unusable;
}

// The lock file in the folder. Rights for the owner, and for the group where the folder lets its
// group write; none for others.
Outcome LockInFolder(int dirFd, const struct stat& dir, int& fd) {
    const mode_t mode = 0600 | ((dir.st_mode & S_IWGRP) ? 0060 : 0);
    int opened = ::openat(dirFd, InstanceLock::kFileName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (opened < 0 && errno == ENOENT) {
        opened = ::openat(dirFd, InstanceLock::kFileName, O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (opened >= 0) {
            // Whoever makes it, the folder's owner and group can open it: root running in another
            // user's folder must not lock the owner out. The umask does not decide the rights.
            if (::geteuid() == 0) ::fchown(opened, dir.st_uid, dir.st_gid);
            else ::fchown(opened, static_cast<uid_t>(-1), dir.st_gid);
            ::fchmod(opened, mode);
        } else if (errno == EEXIST) {
            opened = ::openat(dirFd, InstanceLock::kFileName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        }
    }
    if (opened < 0) return Outcome::Unusable;
    struct stat st {};
    // A file that someone without the right to change the settings could have made or opened is
    // not the folder's lock: others have no rights on it, and it belongs to this user, root, the
    // folder's owner, or the folder's group where that group may write the folder.
    const bool counts = ::fstat(opened, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0007) == 0 &&
                        (st.st_uid == ::geteuid() || st.st_uid == 0 || st.st_uid == dir.st_uid ||
                         ((dir.st_mode & S_IWGRP) && st.st_gid == dir.st_gid));
    if (!counts) {
        ::close(opened);
        return Outcome::Unusable;
    }
    return Lock(opened, fd);
}

// The lock in the user's runtime folder, for a folder without a usable lock file of its own.
Outcome LockInRuntimeFolder(const struct stat& dir, int& fd) {
    const std::optional<std::string> runtime = Environment("XDG_RUNTIME_DIR");
    struct stat st {};
    // Only a folder of this user's that nobody else may enter keeps others from the name.
    if (!runtime || !runtime->starts_with('/') || ::stat(runtime->c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
        st.st_uid != ::geteuid() || (st.st_mode & 0077) != 0)
        return Outcome::Unusable;
    const std::string path = *runtime + "/kronavel-" + std::to_string(static_cast<unsigned long long>(dir.st_dev)) +
                             "-" + std::to_string(static_cast<unsigned long long>(dir.st_ino)) + ".lock";
    const int opened = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (opened < 0) return Outcome::Unusable;
    return Lock(opened, fd);
}

}  // namespace

std::optional<InstanceLock> InstanceLock::Acquire(const std::string& folder) {
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat dir {};
    if (dirFd < 0) return InstanceLock(-1);
    if (::fstat(dirFd, &dir) != 0) {
        ::close(dirFd);
        return InstanceLock(-1);
    }
    int fd = -1;
    Outcome outcome = LockInFolder(dirFd, dir, fd);
    ::close(dirFd);
    if (outcome == Outcome::Unusable) outcome = LockInRuntimeFolder(dir, fd);
    switch (outcome) {
        case Outcome::Held: return InstanceLock(fd);
        case Outcome::Taken: return std::nullopt;
        case Outcome::Unusable: break;
    }
    // Cannot tell: run rather than refuse to start.
    return InstanceLock(-1);
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
