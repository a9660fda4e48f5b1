// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SingleInstance.h"
#include "tests/FakeClock.h"
#include "tests/TempDir.h"

#include <filesystem>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;

TEST(InstanceLock, ASecondHolderOfTheSameFolderIsRefusedUntilTheFirstGoes) {
    testing_support::TempDir dir;
    std::filesystem::create_directory(dir / "home");
    std::filesystem::create_directory(dir / "other");
    {
        auto first = platform::InstanceLock::Acquire(dir / "home");
        ASSERT_TRUE(first.has_value());
        EXPECT_TRUE(first->Held());
        EXPECT_FALSE(platform::InstanceLock::Acquire(dir / "home").has_value());
        // Another folder is another program's settings: it may run.
        EXPECT_TRUE(platform::InstanceLock::Acquire(dir / "other").has_value());
    }
    EXPECT_TRUE(platform::InstanceLock::Acquire(dir / "home").has_value());
}

TEST(InstanceLock, TheSameFolderThroughALinkOrARelativePathIsTheSameCopy) {
    testing_support::TempDir dir;
    std::filesystem::create_directory(dir / "home");
    std::filesystem::create_symlink(dir / "home", dir / "link");
    auto first = platform::InstanceLock::Acquire(dir / "home/");
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(platform::InstanceLock::Acquire(dir / "link/").has_value());
    EXPECT_FALSE(platform::InstanceLock::Acquire(dir / "home").has_value());

    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    const bool relative = platform::InstanceLock::Acquire("link/").has_value();
    std::filesystem::current_path(before);
    EXPECT_FALSE(relative);
}

// The folder mounted at a second place (as root can): the same folder, the same copy.
TEST(InstanceLock, TheSameFolderThroughABindMountIsTheSameCopy) {
    testing_support::TempDir dir;
    std::filesystem::create_directory(dir / "home");
    std::filesystem::create_directory(dir / "mounted");
    if (::mount((dir / "home").c_str(), (dir / "mounted").c_str(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "no bind mount here: " << std::strerror(errno);
    {
        auto first = platform::InstanceLock::Acquire(dir / "home");
        ASSERT_TRUE(first.has_value());
        EXPECT_FALSE(platform::InstanceLock::Acquire(dir / "mounted").has_value());
    }
    auto throughMount = platform::InstanceLock::Acquire(dir / "mounted/");
    EXPECT_TRUE(throughMount.has_value());
    EXPECT_FALSE(platform::InstanceLock::Acquire(dir / "home").has_value());
    ::umount((dir / "mounted").c_str());
}

// A child as nobody that takes something and holds it until told to go: `take` says what it got
// in one character.
class NobodyHolding {
public:
    explicit NobodyHolding(const std::function<char()>& take, uid_t uid = kNobody, gid_t group = kNobody) {
        int ready[2], go[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(go), 0);
        child_ = ::fork();
        if (child_ == 0) {
            ::close(ready[0]);
            ::close(go[1]);
            if (::setgroups(1, &group) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0) ::_exit(99);
            const char got = take();
            [[maybe_unused]] auto w = ::write(ready[1], &got, 1);
            char c;
            [[maybe_unused]] auto r = ::read(go[0], &c, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(go[0]);
        go_ = go[1];
        if (::read(ready[0], &got_, 1) != 1) got_ = '?';
        ::close(ready[0]);
    }
    // Takes the folder's lock as the program does, with the given runtime folder (none when empty):
    // 'h' when it holds one, 'n' when it runs without one, 'r' when it was refused.
    NobodyHolding(const std::string& folder, const std::string& runtime, uid_t uid = kNobody, gid_t group = kNobody)
        : NobodyHolding(
              [folder, runtime] {
                  if (runtime.empty()) ::unsetenv("XDG_RUNTIME_DIR");
                  else ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
                  // Held until the child ends.
                  auto* lock = new std::optional<platform::InstanceLock>(platform::InstanceLock::Acquire(folder));
                  return *lock && (*lock)->Held() ? 'h' : *lock ? 'n' : 'r';
              },
              uid, group) {}
    ~NobodyHolding() {
        ::close(go_);
        ::waitpid(child_, nullptr, 0);
    }
    char got() const { return got_; }

private:
    pid_t child_ = -1;
    int go_ = -1;
    char got_ = '?';
};

// Another user who may not write the settings folder can neither take its lock first nor keep the
// clock from starting; root, who may write it, shares the lock with the folder's owner, whichever
// of them comes first.
TEST(InstanceLock, AnotherUserCannotStopTheClock) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to act as another user";
    testing_support::TempDir dir;
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);  // nobody may pass through
    const std::string mine = dir / "mine", world = dir / "world", theirs = dir / "theirs";
    std::filesystem::create_directory(mine);
    std::filesystem::create_directory(world);
    std::filesystem::create_directory(theirs);
    ::chmod(world.c_str(), 01777);  // like /tmp: anyone may put files there
    ::chown(theirs.c_str(), kNobody, kNobody);

    {
        // Nobody is first on a folder of mine, through a runtime folder of its own.
        const std::string runtime = dir / "nobody-runtime";
        std::filesystem::create_directory(runtime);
        ::chown(runtime.c_str(), kNobody, kNobody);
        ::chmod(runtime.c_str(), 0700);
        NobodyHolding other(mine, runtime);
        EXPECT_EQ(other.got(), 'h');
        EXPECT_TRUE(platform::InstanceLock::Acquire(mine).has_value());
    }
    {
        // A lock file that nobody put into a folder where anyone may make files, and holds.
        NobodyHolding other([&] {
            const int fd = ::open((world + "/" + platform::InstanceLock::kFileName).c_str(), O_RDONLY | O_CREAT, 0666);
            return fd >= 0 && ::fchmod(fd, 0666) == 0 && ::flock(fd, LOCK_EX) == 0 ? 'h' : '-';
        });
        EXPECT_EQ(other.got(), 'h');
        EXPECT_TRUE(platform::InstanceLock::Acquire(world).has_value());
    }
    {
        // Root in nobody's folder and nobody's own clock there: one of the two.
        NobodyHolding owner(theirs, "");
        EXPECT_EQ(owner.got(), 'h');
        EXPECT_FALSE(platform::InstanceLock::Acquire(theirs).has_value());
    }
    {
        auto root = platform::InstanceLock::Acquire(theirs);
        ASSERT_TRUE(root.has_value());
        NobodyHolding owner(theirs, "");
        EXPECT_EQ(owner.got(), 'r');
    }
}

// A folder that the user may not write keeps no lock file: two copies of the user's on it still
// find each other, through the user's runtime folder.
TEST(InstanceLock, AFolderThatCannotBeWrittenIsLockedInTheRuntimeFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to act as a user who may not write a folder";
    testing_support::TempDir dir;
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    const std::string readOnly = dir / "read-only", runtime = dir / "runtime";
    std::filesystem::create_directory(readOnly);
    std::filesystem::create_directory(runtime);
    ::chown(runtime.c_str(), kNobody, kNobody);
    ::chmod(runtime.c_str(), 0700);
    NobodyHolding first(readOnly, runtime);
    EXPECT_EQ(first.got(), 'h');
    NobodyHolding second(readOnly, runtime);
    EXPECT_EQ(second.got(), 'r');
    EXPECT_FALSE(std::filesystem::exists(readOnly + "/" + platform::InstanceLock::kFileName));
}

TEST(FakeClock, AdvanceCrossesMidnightMonthAndYearAndWrapsTheTickCount) {
    platform::FakeClock clock({2026, 12, 31, 23, 59, 59, 900});
    clock.SetTickCount(2147483600);
    clock.Advance(150);
    EXPECT_EQ(clock.Now(), (platform::LocalTime{2027, 1, 1, 0, 0, 0, 50}));
    EXPECT_EQ(clock.TickCount(), -2147483546);  // wrapped past the largest signed value

    platform::FakeClock leap({2024, 2, 28, 12, 0, 0, 0});
    leap.Advance(24LL * 3600 * 1000);
    EXPECT_EQ(leap.Now().day, 29);
    leap.Advance(-2LL * 24 * 3600 * 1000);
    EXPECT_EQ(leap.Now(), (platform::LocalTime{2024, 2, 27, 12, 0, 0, 0}));
}

// The system's time zone rules, for Central Europe in 2027: forward on 28 March at 02:00, back on
// 31 October at 03:00.
TEST(LocalTimeExists, FollowsTheTimeZoneRules) {
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    EXPECT_TRUE(platform::LocalTimeExists(2027, 3, 28, 1, 59));
    EXPECT_FALSE(platform::LocalTimeExists(2027, 3, 28, 2, 0));
    EXPECT_FALSE(platform::LocalTimeExists(2027, 3, 28, 2, 30));
    EXPECT_TRUE(platform::LocalTimeExists(2027, 3, 28, 3, 0));
    EXPECT_TRUE(platform::LocalTimeExists(2027, 3, 27, 2, 30)) << "the day before";
    EXPECT_TRUE(platform::LocalTimeExists(2027, 10, 31, 2, 30)) << "the repeated hour shows twice";
    if (old) setenv("TZ", saved.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

TEST(FakeClock, ScopedClockPutsTheSystemClockBack) {
    platform::FakeClock fake({1999, 5, 6, 7, 8, 9, 0});
    {
        platform::ScopedClock use(fake);
        EXPECT_EQ(platform::clock().Now().year, 1999);
    }
    EXPECT_GE(platform::clock().Now().year, 2024);
}

// A FIFO planted as the lock file neither stops the clock in open() nor keeps it out: it is
// replaced by a proper lock. Deleting the lock file while a clock runs lets no second one in.
TEST(InstanceLock, APlantedOrDeletedLockFileNeitherHangsNorDoublesTheClock) {
    testing_support::TempDir dir;
    const std::string home = dir / "home", lock = home + "/" + platform::InstanceLock::kFileName;
    std::filesystem::create_directory(home);
    ASSERT_EQ(::mkfifo(lock.c_str(), 0666), 0);
    auto first = platform::InstanceLock::Acquire(home);
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(first->Held());
    EXPECT_TRUE(std::filesystem::is_regular_file(lock));
    EXPECT_FALSE(platform::InstanceLock::Acquire(home).has_value());
    std::filesystem::remove(lock);
    EXPECT_FALSE(platform::InstanceLock::Acquire(home).has_value());
    EXPECT_FALSE(platform::InstanceLock::Acquire(dir / "home/.").has_value());
}

// A folder shared by a group: a member whose lock file lacks the group's rights (made by hand with
// 600, 644 or 000) keeps the next member out all the same, and a folder the user may not write
// has one clock without a runtime folder.
TEST(InstanceLock, OneClockPerFolderForEveryoneWhoMayUseIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to act as two members of a group";
    constexpr uid_t kMember = 65533;
    constexpr gid_t kShared = 65532;
    testing_support::TempDir dir;
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    const std::string shared = dir / "shared", lock = shared + "/" + platform::InstanceLock::kFileName;
    std::filesystem::create_directory(shared);
    ::chown(shared.c_str(), kMember, kShared);
    ::chmod(shared.c_str(), 02770);
    for (const mode_t mode : {mode_t{0600}, mode_t{0644}, mode_t{0000}}) {
        std::filesystem::remove(lock);
        const int made = ::open(lock.c_str(), O_RDONLY | O_CREAT, 0600);
        ASSERT_GE(made, 0);
        ::fchown(made, kMember, kShared);
        ::fchmod(made, mode);
        ::close(made);
        NobodyHolding first(shared, "", kMember, kShared);
        EXPECT_EQ(first.got(), 'h') << std::oct << mode;
        NobodyHolding second(shared, "", kNobody, kShared);
        EXPECT_EQ(second.got(), 'r') << std::oct << mode;
    }
    // Read-only to the user, and no runtime folder: the folder's own lock still counts.
    const std::string readOnly = dir / "read-only";
    std::filesystem::create_directory(readOnly);
    NobodyHolding first(readOnly, "");
    EXPECT_EQ(first.got(), 'h');
    NobodyHolding second(readOnly, "");
    EXPECT_EQ(second.got(), 'r');
}

}  // namespace
