// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>
#include <string_view>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {
namespace {

// Closes the descriptor on every way out.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }
    // Closes now and tells whether that succeeded: a failed close can be the first sign of a
    // write that did not reach the disk.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// O_NONBLOCK keeps a FIFO or a device at the path from stopping the program; it changes nothing
// for regular files.
int OpenForReading(const std::string& path) { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); }

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// The user made the file read-only: no write bit at all, which counts even for a process that may
// write anything (root), or none for this process.
// A file on a file system that has gone read-only is not one the user chose to protect: that
// failure is told.
bool ForbidsWriting(const std::string& path, const struct stat& st) {
    if ((st.st_mode & 0222) == 0) return true;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno != EROFS;
}

// The link's maker could write the target anyway: the link is this user's own (dotfiles kept
// elsewhere), or belongs to the target's owner.
bool LinkMayBeFollowed(const struct stat& link, const struct stat& target) {
    return link.st_uid == ::geteuid() || link.st_uid == target.st_uid;
}

// The group of a folder that lets its group write shares what is made in it.
mode_t GroupShare(const std::string& folder, mode_t groupBits) {
    struct stat dir {};
    return ::stat(folder.c_str(), &dir) == 0 && (dir.st_mode & S_IWGRP) ? groupBits : 0;
}

constexpr std::string_view kSuffixLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr size_t kSuffixLength = 8;

std::string RandomSuffix() {
    static std::minstd_rand rng{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, kSuffixLetters.size() - 1);
    std::string s(kSuffixLength, ' ');
    for (char& c : s) c = kSuffixLetters[pick(rng)];
    return s;
}

FileStamp StampOf(const struct stat& st) {
    const auto ns = [](const timespec& t) { return static_cast<long long>(t.tv_sec) * 1'000'000'000 + t.tv_nsec; };
    return {.device = st.st_dev,
            .inode = st.st_ino,
            .size = st.st_size,
            .modifiedNs = ns(st.st_mtim),
            .changedNs = ns(st.st_ctim)};
}

constexpr size_t kRoomToGrow = size_t{64} * 1024;

// Filling a large buffer page by page costs a page fault per 4 KiB, which on a busy or virtual
// machine takes longer than the copying; in huge pages (2 MiB) it takes a few hundred times fewer.
// A hint only: where the kernel has none to give, nothing changes.
void AskForHugePages(char* data, size_t size) {
    constexpr uintptr_t kHuge = uintptr_t{2} * 1024 * 1024;
    if (size < 2 * kHuge) return;
    const auto at = reinterpret_cast<uintptr_t>(data);
    const uintptr_t begin = (at + kHuge - 1) & ~(kHuge - 1);
    const uintptr_t end = (at + size) & ~(kHuge - 1);
    // The first whole huge page, reached from the buffer's own pointer.
    if (end > begin) ::madvise(data + (begin - at), end - begin, MADV_HUGEPAGE);
}

// FAT keeps times to two seconds; every other file system in use keeps them finer.
constexpr long long kCoarsestTimestampNs = 2'000'000'000;

long long NowNs() {
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// Gives the file the owner and group of the folder that holds it, when root made it there.
void TakeFolderOwner(int fd, const std::string& folder) {
    if (::geteuid() != 0) return;
    struct stat dir {};
    if (::stat(folder.c_str(), &dir) == 0 && dir.st_uid != 0) ::fchown(fd, dir.st_uid, dir.st_gid);
}

// Opens a new, hidden file beside the target; on success `name` holds its path.
int CreateSibling(const std::string& folderPrefix, const std::string& base, mode_t mode, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name.assign(folderPrefix).append(".").append(base).append(".").append(RandomSuffix());
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

void SyncFolder(const std::string& folder) {
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.ok()) ::fsync(dir.get());
}

}  // namespace

std::optional<FileContent> ReadWithStamp(const std::string& path) {
    Fd fd(OpenForReading(path));
    if (!fd.ok()) return std::nullopt;
    for (int attempt = 0;; ++attempt) {
        const long long started = NowNs();
        struct stat before {};
        if (::fstat(fd.get(), &before) != 0 || !S_ISREG(before.st_mode)) return std::nullopt;
        FileContent content;
        // Filled from a small buffer: no pass to clear the whole size first. Room for the few
        // lines that a save adds, so that it does not move the whole text.
        content.bytes.reserve(static_cast<size_t>(before.st_size) + kRoomToGrow);
        AskForHugePages(content.bytes.data(), content.bytes.capacity());
        char buffer[64 * 1024];
        for (off_t at = 0;;) {
            const ssize_t n = ::pread(fd.get(), buffer, sizeof buffer, at);
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR) continue;
                return std::nullopt;
            }
            content.bytes.append(buffer, static_cast<size_t>(n));
            at += n;
        }
        struct stat after {};
        if (::fstat(fd.get(), &after) != 0) return std::nullopt;
        content.stamp = StampOf(before);
        // Written to while being read: what was read may be half old, half new.
        if (!(StampOf(after) == content.stamp) && attempt < 3) continue;
        content.settled = content.stamp.changedNs < started - kCoarsestTimestampNs;
        return content;
    }
}

std::optional<std::string> ReadAll(const std::string& path) {
    auto content = ReadWithStamp(path);
    if (!content) return std::nullopt;
    return std::move(content->bytes);
}

std::optional<FileStamp> StampOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return StampOf(st);
}

bool ReplaceAtomically(const std::string& path, std::string_view bytes, FileStamp* written, WriteFailure* failure) {
    const auto fail = [&](WriteFailure::Kind kind, int error = 0) {
        if (failure) *failure = {kind, error};
        return false;
    };
    std::string target = path;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // Replace what the link points at, so that the link itself stays. A dangling link gives
        // nothing to replace.
        struct stat to {};
        if (::stat(path.c_str(), &to) != 0) return fail(WriteFailure::Kind::Failed, errno);
        if (!LinkMayBeFollowed(st, to)) return fail(WriteFailure::Kind::ForeignLink);
        char* resolved = ::realpath(path.c_str(), nullptr);
        if (resolved == nullptr) return fail(WriteFailure::Kind::Failed, errno);
        target = resolved;
        std::free(resolved);
    }
    const bool hadOld = ::stat(target.c_str(), &st) == 0;
    if (hadOld && !S_ISREG(st.st_mode)) return fail(WriteFailure::Kind::Failed, EISDIR);
    // A rename needs no right to write the file itself: a file that the user made read-only would
    // be replaced all the same. Root may write anything, so for root a file without any write bit
    // counts as read-only too.
    if (hadOld && ForbidsWriting(target, st)) return fail(WriteFailure::Kind::ReadOnly);

    const size_t slash = target.rfind('/');
    const std::string folderPrefix = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string base = target.substr(folderPrefix.size());
    if (base.empty()) return fail(WriteFailure::Kind::Failed, EISDIR);
    const std::string folder = folderPrefix.empty() ? "." : folderPrefix;
    // A folder the user keeps from being written is left alone as a read-only file is.
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0 && errno == EACCES)
        return fail(WriteFailure::Kind::ReadOnly);

    std::string temp;
    // A new file is private: notes and birthdays are nobody else's. A replacement starts private
    // and then takes the old file's bits.
    Fd fd(CreateSibling(folderPrefix, base, hadOld ? 0600 : 0600 | GroupShare(folder, 0060), temp));
    if (!fd.ok()) return fail(WriteFailure::Kind::Failed, errno);
    if (hadOld) {
        // The owner first: a change of owner clears the set-id bits that the mode then restores.
        // Only root may give a file away; anyone may keep a group they belong to.
        if ((st.st_uid != ::geteuid() || st.st_gid != ::getegid()) && ::fchown(fd.get(), st.st_uid, st.st_gid) != 0)
            ::fchown(fd.get(), static_cast<uid_t>(-1), st.st_gid);
    } else {
        TakeFolderOwner(fd.get(), folder);
    }
    const bool complete =
        (!hadOld || ::fchmod(fd.get(), st.st_mode & 07777) == 0) && WriteAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    int error = complete ? 0 : errno;
    // Kept open past the rename, for the stamp of the file in place (a rename changes its change time).
    Fd kept(written ? ::dup(fd.get()) : -1);
    const bool closed = fd.Close();
    if (complete && !closed) error = errno;
    if (complete && closed && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0 || !complete || !closed) {
        ::unlink(temp.c_str());
        return fail(WriteFailure::Kind::Failed, error != 0 ? error : EIO);
    }
    // The new content is in place now; a folder that cannot be synced does not undo that.
    SyncFolder(folder);
    struct stat now {};
    if (written) *written = kept.ok() && ::fstat(kept.get(), &now) == 0 ? StampOf(now) : FileStamp{};
    return true;
}

bool IsForeignLink(const std::string& path) {
    struct stat link {
    }, target{};
    return ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode) && ::stat(path.c_str(), &target) == 0 &&
           !LinkMayBeFollowed(link, target);
}

std::optional<std::string> TemporaryCopyOf(std::string_view name) {
    // "." + name + "." + the suffix, the name not empty.
    if (name.size() < 3 + kSuffixLength || name.front() != '.' || name[name.size() - kSuffixLength - 1] != '.')
        return std::nullopt;
    const std::string_view suffix = name.substr(name.size() - kSuffixLength);
    if (suffix.find_first_not_of(kSuffixLetters) != std::string_view::npos) return std::nullopt;
    return std::string(name.substr(1, name.size() - kSuffixLength - 2));
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool IsReadableFile(const std::string& path) {
    Fd fd(OpenForReading(path));
    struct stat st {};
    return fd.ok() && ::fstat(fd.get(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool IsDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsWritableDirectory(const std::string& path) {
    return IsDirectory(path) && ::faccessat(AT_FDCWD, path.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

bool IsReadOnlyFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) && ForbidsWriting(path, st);
}

bool MakeDirectory(const std::string& path) {
    std::string parent = path;
    while (parent.size() > 1 && parent.back() == '/') parent.pop_back();
    const size_t slash = parent.rfind('/');
    parent = slash == std::string::npos ? "." : slash == 0 ? "/" : parent.substr(0, slash);
    if (::mkdir(path.c_str(), 0700 | GroupShare(parent, 0070)) != 0) return false;
    Fd made(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (made.ok()) TakeFolderOwner(made.get(), parent);
    return true;
}

bool Remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool MakeDirectories(const std::string& path) {
    if (path.empty()) return false;
    std::filesystem::path level;
    for (const std::filesystem::path& part : std::filesystem::path(path)) {
        level /= part;
        if (part.empty() || part == level.root_path()) continue;
        if (!IsDirectory(level.string())) MakeDirectory(level.string());
        if (!IsDirectory(level.string())) return false;
    }
    return true;
}

std::vector<std::string> ListDirectory(const std::string& path) {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator entry(path, ec), end; !ec && entry != end; entry.increment(ec))
        names.push_back(entry->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace platform::files
