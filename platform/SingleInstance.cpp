// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SingleInstance.h"

#include "platform/Process.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace platform {
namespace {

enum class Outcome { Held, Taken, Unusable };

bool IsWritableFolder(int dirFd) { return ::faccessat(dirFd, ".", W_OK | X_OK, AT_EACCESS) == 0; }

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

// Opens what stands at the lock file's name without waiting (a FIFO planted there would stop an
// open that waits for its other end), without following a link, for reading and writing where the
// file allows it and else for reading, which can hold a lock as well.
int OpenExisting(int dirFd) {
    constexpr int kFlags = O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
    const int fd = ::openat(dirFd, InstanceLock::kFileName, O_RDWR | kFlags);
    if (fd >= 0 || (errno != EACCES && errno != EROFS && errno != EISDIR)) return fd;
    return ::openat(dirFd, InstanceLock::kFileName, O_RDONLY | kFlags);
}

// The lock file in the folder. Rights for the owner, and for the group where the folder lets its
// group write; none for others.
Outcome LockInFolder(int dirFd, const struct stat& dir, int& fd) {
    const mode_t mode = 0600 | ((dir.st_mode & S_IWGRP) ? 0060 : 0);
    int opened = OpenExisting(dirFd);
    if (opened < 0 && errno == ENOENT) {
        opened = ::openat(dirFd, InstanceLock::kFileName, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (opened >= 0) {
            // Whoever makes it, the folder's owner and group can open it: root running in another
            // user's folder must not lock the owner out. The umask does not decide the rights.
            if (::geteuid() == 0) ::fchown(opened, dir.st_uid, dir.st_gid);
            else ::fchown(opened, static_cast<uid_t>(-1), dir.st_gid);
            ::fchmod(opened, mode);
        } else if (errno == EEXIST) {
            opened = OpenExisting(dirFd);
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

// The holders of a lock on the folder itself (from /proc/locks): their process ids; nothing when
// the kernel's list cannot be read.
std::optional<std::vector<long>> FolderLockHolders(const struct stat& dir) {
    std::ifstream locks("/proc/locks");
    if (!locks) return std::nullopt;
    char wanted[64];
    std::snprintf(wanted, sizeof wanted, "%02x:%02x:%llu", major(dir.st_dev), minor(dir.st_dev),
                  static_cast<unsigned long long>(dir.st_ino));
    std::vector<long> pids;
    for (std::string line; std::getline(locks, line);) {
        std::istringstream in(line);
        std::string number, kind, mode, access, pid, file;
        in >> number >> kind;
        if (kind == "->") continue;  // a waiter, not a holder
        in >> mode >> access >> pid >> file;
        if (kind == "FLOCK" && file == wanted) pids.push_back(std::strtol(pid.c_str(), nullptr, 10));
    }
    return pids;
}

// Whether the process may change the folder's settings as this user may: it runs as this user, as
// root, as the folder's owner, or in the folder's group where that group may write the folder.
bool HolderCounts(long pid, const struct stat& dir) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    if (!status) return true;  // gone, or out of sight: better no second clock
    long euid = -1;
    std::vector<long> groups;
    for (std::string line; std::getline(status, line);) {
        std::istringstream in(line);
        std::string key;
        in >> key;
        if (key == "Uid:") {
            long real = -1;
            in >> real >> euid;
        } else if (key == "Gid:") {
            long real = -1, effective = -1;
            in >> real >> effective;
            groups.push_back(effective);
        } else if (key == "Groups:") {
            for (long g; in >> g;) groups.push_back(g);
        }
    }
    if (euid < 0) return true;
    const auto uid = static_cast<uid_t>(euid);
    if (uid == ::geteuid() || uid == 0 || uid == dir.st_uid) return true;
    return (dir.st_mode & S_IWGRP) &&
           std::find(groups.begin(), groups.end(), static_cast<long>(dir.st_gid)) != groups.end();
}

// The folder itself locked: every path to the folder meets this lock, and neither a lock file
// deleted nor one that cannot be opened lets a second clock in. Someone who may not change the
// settings (who could lock any folder they can read) holds no lock that counts.
Outcome LockFolder(int dirFd, const struct stat& dir) {
    if (::flock(dirFd, LOCK_EX | LOCK_NB) == 0) return Outcome::Held;
    if (errno != EWOULDBLOCK) return Outcome::Unusable;
    const auto holders = FolderLockHolders(dir);
    if (!holders || holders->empty()) return Outcome::Taken;
    for (const long pid : *holders) {
        if (HolderCounts(pid, dir)) return Outcome::Taken;
    }
    return Outcome::Unusable;
}

// A lock file that is no usable lock (a FIFO, a folder, a file of the wrong rights) is replaced by
// a proper one, where this user may: only while the folder's own lock is held, so that no other
// clock is using it.
Outcome ReplaceLockFile(int dirFd, const struct stat& dir, int& fd) {
    struct stat st {};
    if (::fstatat(dirFd, InstanceLock::kFileName, &st, AT_SYMLINK_NOFOLLOW) != 0) return Outcome::Unusable;
    const int removed = S_ISDIR(st.st_mode) ? ::unlinkat(dirFd, InstanceLock::kFileName, AT_REMOVEDIR)
                                            : ::unlinkat(dirFd, InstanceLock::kFileName, 0);
    if (removed != 0) return Outcome::Unusable;
    return LockInFolder(dirFd, dir, fd);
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
    const Outcome folderLock = LockFolder(dirFd, dir);
    if (folderLock == Outcome::Taken) {
        ::close(dirFd);
        return std::nullopt;
    }
    const bool folderHeld = folderLock == Outcome::Held;
    int fd = -1;
    Outcome outcome = LockInFolder(dirFd, dir, fd);
    // A planted or damaged lock file: replaced where the folder's lock shows that no clock uses it.
    const bool lockFileThere = ::faccessat(dirFd, kFileName, F_OK, AT_SYMLINK_NOFOLLOW) == 0;
    if (outcome == Outcome::Unusable && folderHeld && lockFileThere && IsWritableFolder(dirFd))
        outcome = ReplaceLockFile(dirFd, dir, fd);
    if (outcome == Outcome::Unusable) outcome = LockInRuntimeFolder(dir, fd);
    if (outcome == Outcome::Taken) {
        ::close(dirFd);
        return std::nullopt;
    }
    if (outcome == Outcome::Held) {
        // Both are held for the program's life: the folder's for every clock of this version, the
        // file's for earlier ones.
        if (folderHeld) return InstanceLock(fd, dirFd);
        ::close(dirFd);
        return InstanceLock(fd);
    }
    const std::string lockFile = folder + (folder.ends_with('/') ? "" : "/") + kFileName;
    if (folderHeld) {
        if (lockFileThere)
            std::fprintf(stderr,
                         "kronavel: %s is no usable lock and cannot be replaced; the folder's own lock keeps a second "
                         "clock out\n",
                         lockFile.c_str());
        return InstanceLock(-1, dirFd);
    }
    ::close(dirFd);
    if (lockFileThere) {
        // Nothing to keep a second clock out, and something in the way that cannot be mended here.
        std::fprintf(stderr, "kronavel: not started: %s is no usable lock and cannot be replaced\n", lockFile.c_str());
        std::exit(1);
    }
    // Cannot tell: run rather than refuse to start.
    return InstanceLock(-1);
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
    if (folderFd_ >= 0) ::close(folderFd_);
}

}  // namespace platform
