// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Files.h"

#include <csignal>
#include <filesystem>

#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/TempDir.h"

namespace files = platform::files;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

// stat follows links. Masking with 07777 keeps the permission, setuid, setgid and sticky bits and
// drops the file type. If stat fails, the zeroed struct yields 0 after the failed expectation.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// Sets the umask for one test and puts the old one back.
class ScopedUmask {
public:
    // umask returns the previous mask, which the destructor puts back.
    explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(old_); }

private:
    mode_t old_;
};

// Limits the size of any file this process writes, a full disk that stops root too.
class ScopedFileSizeLimit {
public:
    // Only the soft limit is lowered. SIGXFSZ is ignored so that a write past the limit fails with
    // an error instead of killing the test process.
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~ScopedFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int);
};

// The bytes include a NUL, CR LF and 0xFF, so any text-mode or C-string handling would change
// them.
TEST(Files, ReadAllGivesTheExactBytesOfARegularFileOnly) {
    TempDir dir;
    const std::string bytes("a\0b\r\n\xFF", 6);
    WriteFile(dir / "f", bytes);
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);

    EXPECT_EQ(files::ReadAll(dir / "f"), bytes);
    // Reading "empty" before and after it is written tells a missing file (nullopt) from an empty
    // one ("").
    EXPECT_EQ(files::ReadAll(dir / "empty"), std::nullopt);
    WriteFile(dir / "empty", "");
    EXPECT_EQ(files::ReadAll(dir / "empty"), "");
    EXPECT_EQ(files::ReadAll(dir / "missing"), std::nullopt);
    EXPECT_EQ(files::ReadAll(dir.path()), std::nullopt);
    EXPECT_EQ(files::ReadAll(dir / "fifo"), std::nullopt);  // and does not wait for a writer
}

// Exists is true for a dangling link itself but false for a path through a regular file. A
// trailing slash still names the folder, and an empty path is false for every check.
TEST(Files, KindsOfPath) {
    TempDir dir;
    WriteFile(dir / "file", "x");
    std::filesystem::create_directory(dir / "folder");
    std::filesystem::create_symlink(dir / "nowhere", dir / "dangling");

    struct Case {
        std::string path;
        bool exists, readableFile, directory, writableDirectory;
    };
    const Case cases[] = {
        {dir / "file", true, true, false, false},
        {dir / "folder", true, false, true, true},
        {dir / "folder/", true, false, true, true},
        {dir / "missing", false, false, false, false},
        {dir / "file/inner", false, false, false, false},
        {dir / "dangling", true, false, false, false},
        {"", false, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(files::Exists(c.path), c.exists) << c.path;
        EXPECT_EQ(files::IsReadableFile(c.path), c.readableFile) << c.path;
        EXPECT_EQ(files::IsDirectory(c.path), c.directory) << c.path;
        EXPECT_EQ(files::IsWritableDirectory(c.path), c.writableDirectory) << c.path;
    }
}

// Only one level is made: an existing folder returns false, and a missing parent fails without
// being created.
TEST(Files, MakeDirectoryMakesOneLevel) {
    TempDir dir;
    EXPECT_TRUE(files::MakeDirectory(dir / "a"));
    EXPECT_TRUE(files::IsDirectory(dir / "a"));
    EXPECT_FALSE(files::MakeDirectory(dir / "a"));  // already there
    EXPECT_FALSE(files::MakeDirectory(dir / "b/c"));
    EXPECT_FALSE(files::Exists(dir / "b"));
}

// Remove returns false for a missing path and for a directory, and leaves the directory in place.
TEST(Files, RemoveDeletesFilesOnly) {
    TempDir dir;
    WriteFile(dir / "f", "x");
    std::filesystem::create_directory(dir / "folder");
    EXPECT_TRUE(files::Remove(dir / "f"));
    EXPECT_FALSE(files::Exists(dir / "f"));
    EXPECT_FALSE(files::Remove(dir / "f"));
    EXPECT_FALSE(files::Remove(dir / "folder"));
    EXPECT_TRUE(files::IsDirectory(dir / "folder"));
}

// locked has no write bit for anyone, so it counts as read-only. owner keeps its owner write bit,
// so it does not. A folder never counts, whatever its bits, and neither does a missing path.
TEST(Files, ReadOnlyFileByItsPermissionBits) {
    TempDir dir;
    WriteFile(dir / "open", "x");
    WriteFile(dir / "locked", "x");
    WriteFile(dir / "owner", "x");
    std::filesystem::permissions(dir / "locked",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    std::filesystem::permissions(dir / "owner",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::filesystem::create_directory(dir / "folder");
    std::filesystem::permissions(dir / "folder",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(files::IsReadOnlyFile(dir / "open"));
    EXPECT_TRUE(files::IsReadOnlyFile(dir / "locked"));
    EXPECT_FALSE(files::IsReadOnlyFile(dir / "owner"));
    EXPECT_FALSE(files::IsReadOnlyFile(dir / "folder"));
    EXPECT_FALSE(files::IsReadOnlyFile(dir / "missing"));
}

// Names come sorted, with dotfiles kept and "." and ".." left out. A missing path or a regular
// file gives an empty list.
TEST(Files, ListDirectoryGivesSortedNamesWithoutDots) {
    TempDir dir;
    WriteFile(dir / "b.dat", "");
    WriteFile(dir / ".hidden", "");
    std::filesystem::create_directory(dir / "a");
    EXPECT_EQ(files::ListDirectory(dir.path()), (std::vector<std::string>{".hidden", "a", "b.dat"}));
    EXPECT_TRUE(files::ListDirectory(dir / "a").empty());
    EXPECT_TRUE(files::ListDirectory(dir / "missing").empty());
    EXPECT_TRUE(files::ListDirectory(dir / "b.dat").empty());
}

// Notes and birthdays are private whatever the umask: a new file and a new folder are the user's
// alone, unless the folder they are made in is shared with its group (the group may write it).
TEST(ReplaceAtomically, NewFilesAndFoldersArePrivate) {
    const struct {
        mode_t umask, folder, file, made;
    } cases[] = {{022, 0755, 0600, 0700}, {077, 0700, 0600, 0700}, {0, 0777, 0660, 0770}, {002, 02775, 0660, 02770}};
    for (const auto& c : cases) {
        TempDir dir;
        ScopedUmask umask(c.umask);
        ::chmod(dir.path().c_str(), c.folder);
        ASSERT_TRUE(files::ReplaceAtomically(dir / "new.ini", "[A]\r\n"));
        ASSERT_TRUE(files::MakeDirectory(dir / "Data"));
        EXPECT_EQ(ReadFile(dir / "new.ini"), "[A]\r\n");
        EXPECT_EQ(ModeOf(dir / "new.ini"), c.file) << std::oct << c.umask << " " << c.folder;
        EXPECT_EQ(ModeOf(dir / "Data"), c.made) << std::oct << c.umask << " " << c.folder;
        // An existing file keeps its mode.
        ::chmod((dir / "new.ini").c_str(), 0644);
        ASSERT_TRUE(files::ReplaceAtomically(dir / "new.ini", "[B]\r\n"));
        // An existing file keeps 0644 even though a new one in this folder would get a stricter
        // mode.
        EXPECT_EQ(ModeOf(dir / "new.ini"), 0644u);
    }
}

TEST(ReplaceAtomically, ReplacesContentKeepsModeAndLeavesNothingBeside) {
    for (mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0604}}) {
        TempDir dir;
        // The old content is longer than the new, so any leftover tail from an untruncated write
        // would show.
        WriteFile(dir / "k.ini", "old content that is longer than the new");
        ::chmod((dir / "k.ini").c_str(), mode);
        ASSERT_TRUE(files::ReplaceAtomically(dir / "k.ini", "new"));
        EXPECT_EQ(ReadFile(dir / "k.ini"), "new");
        EXPECT_EQ(ModeOf(dir / "k.ini"), mode);
        // The temporary copy must be gone after the rename, so only the target is listed.
        EXPECT_EQ(files::ListDirectory(dir.path()), std::vector<std::string>{"k.ini"});
    }
}

TEST(ReplaceAtomically, AFileMadeReadOnlyStaysAsItIs) {
    for (mode_t mode : {mode_t{0444}, mode_t{0400}, mode_t{0555}}) {
        TempDir dir;
        WriteFile(dir / "k.ini", "[Sound]\r\nSekunden=0\r\n");
        ::chmod((dir / "k.ini").c_str(), mode);
        std::filesystem::create_directory(dir / "real");
        std::filesystem::create_symlink(dir / "k.ini", dir / "real/link.ini");

        // A read-only file is refused both directly and through a link to it, and its content,
        // mode and folder listing stay unchanged.
        EXPECT_FALSE(files::ReplaceAtomically(dir / "k.ini", "new")) << std::oct << mode;
        EXPECT_FALSE(files::ReplaceAtomically(dir / "real/link.ini", "new")) << std::oct << mode;
        EXPECT_EQ(ReadFile(dir / "k.ini"), "[Sound]\r\nSekunden=0\r\n");
        EXPECT_EQ(ModeOf(dir / "k.ini"), mode);
        EXPECT_EQ(files::ListDirectory(dir.path()), (std::vector<std::string>{"k.ini", "real"}));
    }
}

TEST(ReplaceAtomically, EmptyBytesMakeAnEmptyFile) {
    TempDir dir;
    WriteFile(dir / "k.ini", "x");
    // Empty bytes are a valid payload and give an empty file, not a failure.
    ASSERT_TRUE(files::ReplaceAtomically(dir / "k.ini", ""));
    EXPECT_EQ(ReadFile(dir / "k.ini"), "");
}

TEST(ReplaceAtomically, ASymbolicLinkStaysAndItsTargetIsReplaced) {
    TempDir dir;
    std::filesystem::create_directory(dir / "real");
    WriteFile(dir / "real/k.ini", "old");
    std::filesystem::create_symlink(dir / "real/k.ini", dir / "link.ini");

    ASSERT_TRUE(files::ReplaceAtomically(dir / "link.ini", "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.ini"));
    EXPECT_EQ(ReadFile(dir / "real/k.ini"), "new");
    // The target folder lists only k.ini, so no temporary copy is left beside the target.
    EXPECT_EQ(files::ListDirectory(dir / "real"), std::vector<std::string>{"k.ini"});
}

TEST(ReplaceAtomically, AFullDiskLeavesTheOldFileWhole) {
    TempDir dir;
    const std::string old = "[Sound]\r\nSekunden=1\r\n";
    WriteFile(dir / "k.ini", old);
    bool replaced;
    {
        // The block ends the limit and restores the signal handler before the checks run.
        ScopedFileSizeLimit limit(8);
        replaced = files::ReplaceAtomically(dir / "k.ini", std::string(4096, 'x'));
    }
    EXPECT_FALSE(replaced);
    EXPECT_EQ(ReadFile(dir / "k.ini"), old);
    // The failed write must also leave no temporary copy behind.
    EXPECT_EQ(files::ListDirectory(dir.path()), std::vector<std::string>{"k.ini"});
}

TEST(ReplaceAtomically, FailsWithoutHarmWhereNoFileCanBe) {
    TempDir dir;
    WriteFile(dir / "file", "keep");
    std::filesystem::create_directory(dir / "folder");
    WriteFile(dir / "folder/inside", "keep");
    std::filesystem::create_symlink(dir / "nowhere", dir / "dangling");

    // The cases are a missing parent, a regular file as parent, a folder as target, and a dangling
    // link. Each must fail without creating or changing anything.
    EXPECT_FALSE(files::ReplaceAtomically(dir / "missing/k.ini", "x"));
    EXPECT_FALSE(files::ReplaceAtomically(dir / "file/k.ini", "x"));
    EXPECT_FALSE(files::ReplaceAtomically(dir / "folder", "x"));
    EXPECT_FALSE(files::ReplaceAtomically(dir / "dangling", "x"));

    EXPECT_EQ(ReadFile(dir / "file"), "keep");
    EXPECT_EQ(ReadFile(dir / "folder/inside"), "keep");
    EXPECT_EQ(files::ListDirectory(dir.path()), (std::vector<std::string>{"dangling", "file", "folder"}));
    EXPECT_EQ(files::ListDirectory(dir / "folder"), std::vector<std::string>{"inside"});
}

// Root saving into another user's folder: the file stays the user's, so that the user's own later
// saves can replace it; a file or folder that root makes there becomes the user's too.
TEST(ReplaceAtomically, KeepsTheOwnerAndGroupOfTheReplacedFile) {
    // Handing files to another user needs root, so the test is skipped otherwise.
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to give files to another user";
    // Used as both user id and group id, and the checks below compare st_gid against the same
    // value.
    constexpr uid_t kNobody = 65534;
    TempDir dir;
    std::filesystem::create_directory(dir / "theirs");
    ::chown((dir / "theirs").c_str(), kNobody, kNobody);
    WriteFile(dir / "theirs/k.ini", "old");
    ::chown((dir / "theirs/k.ini").c_str(), kNobody, kNobody);
    ::chmod((dir / "theirs/k.ini").c_str(), 0640);

    ASSERT_TRUE(files::ReplaceAtomically(dir / "theirs/k.ini", "new"));
    ASSERT_TRUE(files::ReplaceAtomically(dir / "theirs/made.ini", "made"));
    ASSERT_TRUE(files::MakeDirectory(dir / "theirs/Data"));
    ASSERT_TRUE(files::ReplaceAtomically(dir / "mine.ini", "mine"));
    // The replaced file keeps its owner and its 0640 mode. The new file and folder in the other
    // user's folder go to that folder's owner, with private modes. A file in root's own temporary
    // folder stays root's (0).
    const struct {
        std::string path;
        uid_t owner;
        mode_t mode;
    } expected[] = {
        {dir / "theirs/k.ini", kNobody, 0640},
        {dir / "theirs/made.ini", kNobody, 0600},
        {dir / "theirs/Data", kNobody, 0700},
        {dir / "mine.ini", 0, 0600},
    };
    for (const auto& e : expected) {
        struct stat st {};
        ASSERT_EQ(::stat(e.path.c_str(), &st), 0) << e.path;
        EXPECT_EQ(st.st_uid, e.owner) << e.path;
        EXPECT_EQ(st.st_gid, e.owner) << e.path;
        EXPECT_EQ(st.st_mode & 07777, e.mode) << e.path;
    }
    EXPECT_EQ(ReadFile(dir / "theirs/k.ini"), "new");
}

// A link in the settings folder is written through only where the one who made it could write
// the target anyway: it is this user's own, or belongs to the target's owner. Root running the
// clock in a user's folder never writes root's own files through the user's link; a member of a
// shared folder never writes another member's file through a third one's link.
TEST(ReplaceAtomically, ALinkIsFollowedOnlyWhereItsMakerCouldWriteTheTarget) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to make links of other users";
    constexpr uid_t kNobody = 65534, kOther = 65533;
    TempDir dir;
    const struct {
        uid_t linkOwner, targetOwner;
        bool followed;
    } cases[] = {
        {kNobody, 0, false},       // a user's link to root's file, root running
        {kNobody, kOther, false},  // one member's link to another's file
        {0, kOther, true},         // this user's own link
        {kNobody, kNobody, true},  // the target's owner made the link
    };
    for (const auto& c : cases) {
        const std::string target = dir / "target", link = dir / "Kronavel.ini";
        WriteFile(target, "[Privat]\r\nGeheim=1\r\n");
        ::chown(target.c_str(), c.targetOwner, c.targetOwner);
        ::chmod(target.c_str(), 0600);
        // create_symlink fails when the path exists, so the link from the previous case is removed
        // first.
        std::filesystem::remove(link);
        std::filesystem::create_symlink(target, link);
        // lchown changes the owner of the link itself, not of its target.
        ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);
        files::WriteFailure why;
        EXPECT_EQ(files::ReplaceAtomically(link, "new", nullptr, &why), c.followed)
            << c.linkOwner << " " << c.targetOwner;
        // IsForeignLink must agree with the refusal in every case.
        EXPECT_EQ(files::IsForeignLink(link), !c.followed);
        EXPECT_EQ(ReadFile(target), c.followed ? "new" : "[Privat]\r\nGeheim=1\r\n");
        if (!c.followed) {
            EXPECT_EQ(why.kind, files::WriteFailure::Kind::ForeignLink);
        }
        // Even when refused, the link is never swapped for a regular file.
        EXPECT_TRUE(std::filesystem::is_symlink(link));
    }
}

// The temporary copy that a replace makes is what TemporaryCopyOf names: a leftover of a replace
// cut short is recognised by the name the writer really gives it, and nothing else is.
TEST(ReplaceAtomically, ItsTemporaryCopyIsNamedAfterTheFile) {
    TempDir dir;
    // IN_NONBLOCK makes read return -1 once the queue is empty, which ends the loop below instead
    // of blocking.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(::inotify_add_watch(watch, dir.path().c_str(), IN_CREATE), 0);
    // Each target is new, so each replace writes one temporary copy in this folder.
    for (const std::string name : {"Kronavel.ini", "05-03-2026.dat", "x"})
        ASSERT_TRUE(files::ReplaceAtomically(dir / name, "v"));
    std::vector<std::string> created;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;) {
        // Events vary in length: a fixed header followed by e->len bytes of padded, NUL-terminated
        // name.
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
            created.emplace_back(e->name);
            at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        }
    }
    ::close(watch);
    // Exactly one creation per replace, since the rename onto the final name is not reported as a
    // creation.
    ASSERT_EQ(created.size(), 3u);
    // Each name the writer really used must map back to its own target.
    EXPECT_EQ(files::TemporaryCopyOf(created[0]), "Kronavel.ini") << created[0];
    EXPECT_EQ(files::TemporaryCopyOf(created[1]), "05-03-2026.dat") << created[1];
    EXPECT_EQ(files::TemporaryCopyOf(created[2]), "x") << created[2];

    // Rejected names: one without a leading dot, one without a suffix, a seven- or nine-character
    // suffix, a '-' inside the suffix or as separator, an empty base name, and an unrelated
    // dotfile.
    for (const char* other :
         {"Kronavel.ini", ".Kronavel.ini", "Kronavel.ini.Ab3dEf7h", ".Kronavel.ini.Ab3dEf7", ".Kronavel.ini.Ab3dEf7hX",
          ".Kronavel.ini.Ab3d-f7h", ".Kronavel.ini-Ab3dEf7h", "..Ab3dEf7h", ".kronavel.lock"}) {
        EXPECT_EQ(files::TemporaryCopyOf(other), std::nullopt) << other;
    }
}

}  // namespace
