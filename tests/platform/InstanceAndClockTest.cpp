#include "platform/Clock.h"
#include "platform/SingleInstance.h"
#include "tests/TempDir.h"

#include <filesystem>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

TEST(InstanceLock, ASecondHolderOfTheSameFolderIsRefusedUntilTheFirstGoes) {
    const std::string folder = "/tmp/kronavel-lock-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed());
    {
        auto first = platform::InstanceLock::Acquire(folder);
        ASSERT_TRUE(first.has_value());
        EXPECT_FALSE(platform::InstanceLock::Acquire(folder).has_value());
        // Another folder is another program's settings: it may run.
        EXPECT_TRUE(platform::InstanceLock::Acquire(folder + "-other").has_value());
    }
    EXPECT_TRUE(platform::InstanceLock::Acquire(folder).has_value());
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

}  // namespace
