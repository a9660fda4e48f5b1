// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Another running copy of the program: a lock held for the program's life on the folder that holds
// its settings, so that two copies never share one settings file and data folder, whatever path
// (a symbolic link, a bind mount, a relative path) reaches the folder.
//
// The lock is the file ".kronavel.lock" in the folder itself, taken with flock: every path to the
// folder reaches the same file, and the kernel lets the lock go when the process ends, however it
// ends. Only those who may write the folder can open that file (it has no rights for others, and
// the folder's owner and group), so one who could not change the settings anyway can neither take
// the lock first nor keep the clock from starting; a lock file that such a user could have put
// there does not count. Root, who may write any folder, shares the lock of the folder it runs in.
// In a folder that this process may not write (a read-only one) and without a lock file there,
// the lock is a file in the user's own runtime folder ($XDG_RUNTIME_DIR, which only the user can
// reach), named by the folder's device and inode.
//
// Beside the file, the folder itself is locked (flock on the folder): so a lock file deleted while
// a clock runs, or one that someone made with rights the next user lacks, never lets a second
// clock in. A lock on the folder counts only when its holder may change the settings (this user,
// root, the folder's owner, or a member of the group that may write it; /proc/locks names the
// holder), since anyone who can read a folder can lock it. The file is opened without waiting and
// without following a link, and only a regular file counts: a FIFO planted there neither hangs the
// clock nor keeps it out. A lock file that is no usable lock is replaced while the folder's lock is
// held; one that can be neither used nor replaced, with no other lock to be had, ends the program
// with one line on stderr.
#include <optional>
#include <string>

namespace platform {

class InstanceLock {
public:
    // The lock file's name in the folder.
    static constexpr const char* kFileName = ".kronavel.lock";

    // Takes the lock of an existing folder; nothing when another live process holds it. When no
    // lock can be had at all (the folder is missing, no runtime folder), the program runs rather
    // than refuse to start, with a lock that holds nothing.
    static std::optional<InstanceLock> Acquire(const std::string& folder);

    InstanceLock(InstanceLock&& other) noexcept : fd_(other.fd_), folderFd_(other.folderFd_) {
        other.fd_ = -1;
        other.folderFd_ = -1;
    }
    InstanceLock& operator=(InstanceLock&&) = delete;
    InstanceLock(const InstanceLock&) = delete;
    ~InstanceLock();

    // Whether a lock is held (false for the lock that holds nothing).
    bool Held() const { return fd_ >= 0 || folderFd_ >= 0; }

private:
    explicit InstanceLock(int fd, int folderFd = -1) : fd_(fd), folderFd_(folderFd) {}
    int fd_;
    int folderFd_;
};

}  // namespace platform
