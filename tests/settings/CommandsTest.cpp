// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Commands.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/Process.h"
#include "tests/Replacements.h"
#include "tests/TempDir.h"

namespace {

using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // Keeps the variable's name as a pointer, not a copy, so the name must outlive the object;
    // every caller here passes a string literal. A null value unsets the variable, while an empty
    // string sets it to empty.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // A variable that was unset before the test ends unset again, even when the test gave it a
    // value.
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    // Empty when the variable was unset; a variable set to the empty string is kept as set, so it
    // comes back as empty rather than unset.
    std::optional<std::string> old_;
};

// Takes away this process's right to read a file in its own folder. Root reads everything, so as
// root the process acts as another user for file access, which drops root's file rights.
class ScopedUnreadable {
public:
    // Leaves the owner only the right to write (0200), so the file cannot be opened for reading.
    // The root check is made once and stored, so the destructor undoes the file-uid switch only
    // when it was made.
    ScopedUnreadable(const std::string& folder, const std::string& file) : root_(::geteuid() == 0) {
        ::chmod(file.c_str(), 0200);
        if (root_) {
            constexpr uid_t kNobody = 65534;
            // The folder goes to the same user as the file, so the process still owns the folder
            // it works in; only the file's missing read right stands in its way.
            EXPECT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
            EXPECT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
            ::setfsuid(kNobody);
        }
    }
    // Puts back only the file-access uid; the file's mode and owner stay changed, so the caller
    // restores the mode itself.
    ~ScopedUnreadable() {
        if (root_) ::setfsuid(0);
    }

private:
    bool root_;
};

// The inode number shows whether a write rewrote the file in place or put a new file in its place
// by rename, which gives a new inode. When stat fails, the failed expectation is reported and the
// zeroed struct yields 0.
ino_t InodeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    return st.st_ino;
}

// A missing file, a folder at the path and an empty value all give the default. A numeric default
// comes back as its decimal text, and no default gives "". "Left=0" shows that "0" counts as a
// value, not as empty.
TEST(ReadIni, MissingOrEmptyGivesTheDefault) {
    TempDir dir;
    const std::string missing = dir / "missing.ini";
    EXPECT_EQ(Commands::ReadIni("Position", "Top", missing), "");
    EXPECT_EQ(Commands::ReadIni("Position", "Top", missing, "x"), "x");
    EXPECT_EQ(Commands::ReadIni("Position", "Top", missing, 4455), "4455");
    EXPECT_EQ(Commands::ReadIni("Position", "Top", dir.path(), "x"), "x");  // a folder

    const std::string file = dir / "k.ini";
    WriteFile(file, "[Position]\r\nTop=\r\nLeft=0\r\n");
    EXPECT_EQ(Commands::ReadIni("Position", "Top", file, "x"), "x");
    EXPECT_EQ(Commands::ReadIni("Position", "Top", file, 0), "0");
    EXPECT_EQ(Commands::ReadIni("Position", "Left", file, "x"), "0");
}

// Only the written section and key appear, with CRLF line ends.
TEST(WriteIni, AMissingFileGetsJustThatSectionAndKey) {
    TempDir dir;
    Commands::WriteIni("Sound", "Sekunden", "1", dir / "k.ini");
    EXPECT_EQ(ReadFile(dir / "k.ini"), "[Sound]\r\nSekunden=1\r\n");
}

// Section and key names match regardless of case. "ANNA"/"DAY" finds the existing "Day=07" under
// "[Anna]" and changes it to 08, keeping the first spelling. "anna"/"Month" joins that same
// section, and the empty value is stored as "Top=" but reads as the default.
TEST(WriteIni, ReadsBackAndKeepsTheCaseOfTheFirstWrite) {
    TempDir dir;
    const std::string file = dir / "k.ini";
    Commands::WriteIni("Anna", "Day", "07", file);
    Commands::WriteIni("Position", "Top", "120", file);
    Commands::WriteIni("ANNA", "DAY", "08", file);
    Commands::WriteIni("anna", "Month", "10", file);
    Commands::WriteIni("Position", "Top", "", file);

    EXPECT_EQ(ReadFile(file), "[Anna]\r\nDay=08\r\nMonth=10\r\n[Position]\r\nTop=\r\n");
    EXPECT_EQ(Commands::ReadIni("anna", "day", file), "08");
    EXPECT_EQ(Commands::ReadIni("ANNA", "MONTH", file), "10");
    EXPECT_EQ(Commands::ReadIni("Position", "Top", file, "none"), "none");
}

// A value of 3000 characters is written in full, but reading gives back only its first 2047.
TEST(WriteIni, LongValuesReadBackCut) {
    TempDir dir;
    Commands::WriteIni("A", "K", std::string(3000, 'n'), dir / "k.ini");
    EXPECT_EQ(Commands::ReadIni("A", "K", dir / "k.ini"), std::string(2047, 'n'));
}

// Three places where no file can be made: a missing parent folder, a parent that is a file, and a
// path that is itself a folder. WriteIni reports nothing, and each place reads back the default.
TEST(WriteIni, UnwritablePlacesAreSilentAndReadAsDefault) {
    TempDir dir;
    WriteFile(dir / "file", "keep");
    std::filesystem::create_directory(dir / "folder");
    const std::string places[] = {dir / "missing/k.ini", dir / "file/k.ini", dir / "folder"};
    for (const auto& path : places) {
        Commands::WriteIni("A", "K", "1", path);
        EXPECT_EQ(Commands::ReadIni("A", "K", path, "default"), "default") << path;
    }
    EXPECT_EQ(ReadFile(dir / "file"), "keep");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
    // A default-made directory_iterator is the end iterator, so equality means the folder is still
    // empty.
    EXPECT_EQ(std::filesystem::directory_iterator(dir / "folder"), std::filesystem::directory_iterator());
}

// A FIFO must not be opened or replaced by a regular file. A dangling link must not be followed,
// which would create the "gone" folder it points into.
TEST(WriteIni, SomethingUnreadableAtThePathIsLeftAlone) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo.ini").c_str(), 0644), 0);
    std::filesystem::create_symlink(dir / "gone/k.ini", dir / "dangling.ini");
    Commands::WriteIni("A", "K", "1", dir / "fifo.ini");
    Commands::WriteIni("A", "K", "1", dir / "dangling.ini");
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "fifo.ini"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "dangling.ini"));
    EXPECT_FALSE(std::filesystem::exists(dir / "gone"));
}

// A file that cannot be read must not be replaced by one holding only the new key, which would
// lose the other sections.
TEST(WriteIni, AFileThatCannotBeReadIsLeftAlone) {
    TempDir dir;
    const std::string file = dir / "k.ini";
    const std::string content = "[Position]\r\nTop=120\r\n[Sound]\r\nSekunden=0\r\n";
    WriteFile(file, content);
    {
        ScopedUnreadable unreadable(dir.path(), file);
        ASSERT_FALSE(Commands::FileExists(file));  // the setup took hold
        Commands::WriteIni("Position", "Top", "200", file);
    }
    ::chmod(file.c_str(), 0644);
    EXPECT_EQ(ReadFile(file), content);
}

// The folder is writable, so a replace by rename could succeed; the file's own missing write right
// must still stop both changing a key and adding a new one. The LF line ends and the spaces around
// '=' show that nothing was rewritten.
TEST(WriteIni, AReadOnlyFileIsLeftByteForByte) {
    TempDir dir;
    const std::string file = dir / "k.ini";
    const std::string content = "[Position]\nTop = 120\n";
    WriteFile(file, content);
    ::chmod(file.c_str(), 0444);
    Commands::WriteIni("Position", "Top", "200", file);
    Commands::WriteIni("Position", "Left", "200", file);
    EXPECT_EQ(ReadFile(file), content);
    EXPECT_EQ(Commands::ReadIni("Position", "Left", file, "default"), "default");
}

// "[B]" would read back as a section header, and "x=y" would be split at '='. Such keys write
// nothing and do not even create a missing file.
TEST(WriteIni, AKeyThatWouldNotReadBackWritesNothing) {
    TempDir dir;
    const std::string file = dir / "k.ini";
    Commands::WriteIni("A", "[B]", "v", file);
    EXPECT_FALSE(std::filesystem::exists(file));
    WriteFile(file, "[A]\r\nk=1\r\n[B]\r\nx=2\r\n");
    Commands::WriteIni("A", "[B]", "v", file);
    Commands::WriteIni("A", "x=y", "v", file);
    EXPECT_EQ(ReadFile(file), "[A]\r\nk=1\r\n[B]\r\nx=2\r\n");
}

// Writing "120" under other cases of the names matches "Top = 120" despite its spaces, so the file
// is not rewritten and keeps its inode. A changed value gives a new inode, yet the line keeps its
// " = " spacing and its LF line end.
TEST(WriteIni, TheSameValueLeavesTheFileUntouched) {
    TempDir dir;
    const std::string file = dir / "k.ini";
    WriteFile(file, "[Position]\nTop = 120\n");
    const ino_t before = InodeOf(file);
    Commands::WriteIni("POSITION", "top", "120", file);
    EXPECT_EQ(InodeOf(file), before);
    Commands::WriteIni("Position", "Top", "121", file);
    EXPECT_NE(InodeOf(file), before);
    EXPECT_EQ(ReadFile(file), "[Position]\nTop = 121\n");
}

// Storing a person: a group of writes reaches the file in one replace, with the bytes that the
// same writes made one at a time give, and nothing before Commit.
TEST(WriteGroup, ReachesTheFileInOneReplaceOnCommit) {
    TempDir dir;
    const std::string file = dir / "Kronavel.ini";
    const std::string before = "[AgeCalc]\r\nUsers=1\r\nUser1=Anna\r\nLastUser=Anna\r\n[Anna]\r\nDay=07\r\n";
    WriteFile(file, before);
    // The refused key "k=v" is in the list on purpose: ini::WriteValue must skip it too, so the
    // expected bytes include that refusal.
    const std::vector<std::array<std::string, 3>> writes = {
        {"AgeCalc", "LastUser", "Bert"}, {"AgeCalc", "Users", "2"}, {"AgeCalc", "User2", "Bert"},
        {"Bert", "k=v", "refused"},      {"Bert", "Day", "01"},     {"Bert", "Month", "02"},
        {"Bert", "Year", "1990"},        {"Bert", "Hour", "12"},    {"Bert", "Min", "30"},
    };
    std::string oneAtATime = before;
    // Applies each write to the text alone, giving the bytes that nine separate WriteIni calls
    // would leave.
    for (const auto& [section, key, value] : writes) oneAtATime = ini::WriteValue(oneAtATime, section, key, value);

    // Counts how often a file in this folder is replaced, so the single replace on Commit can be
    // checked.
    testing_support::ReplacementCounter replacements(dir.path());
    Commands::WriteGroup group(file);
    for (const auto& [section, key, value] : writes) group.Write(section, key, value);
    // Before Commit the writes exist only in the group.
    EXPECT_EQ(ReadFile(file), before);
    group.Commit();
    EXPECT_EQ(replacements.Count("Kronavel.ini"), 1);
    EXPECT_EQ(ReadFile(file), oneAtATime);
    EXPECT_EQ(Commands::ReadIni("Bert", "Min", file), "30");
    EXPECT_EQ(Commands::ReadIni("AgeCalc", "User2", file), "Bert");
}

// What a single write leaves alone, a group leaves alone.
TEST(WriteGroup, LeavesAloneWhatWriteIniLeavesAlone) {
    TempDir dir;
    const std::string readOnly = dir / "read-only.ini", same = dir / "same.ini", missing = dir / "missing.ini";
    WriteFile(readOnly, "[Position]\nTop=120\n");
    ::chmod(readOnly.c_str(), 0444);
    WriteFile(same, "[Position]\nTop = 120\nLeft=5\n");
    ASSERT_EQ(::mkfifo((dir / "fifo.ini").c_str(), 0644), 0);
    const ino_t sameInode = InodeOf(same);

    // The same four writes go to each file: read-only, all values already there, missing, and a
    // FIFO.
    for (const std::string& file : {readOnly, same, missing, dir / "fifo.ini"}) {
        Commands::WriteGroup group(file);
        // For "same" the 200 write is left out, so every write there repeats a value the file
        // already holds.
        if (file != same) group.Write("Position", "Top", "200");
        group.Write("Position", "top", "120");
        group.Write("position", "LEFT", "5");
        group.Write("Position", "[x]", "refused");
        group.Commit();
    }
    EXPECT_EQ(ReadFile(readOnly), "[Position]\nTop=120\n");
    EXPECT_EQ(Commands::ReadIni("Position", "Left", readOnly, "none"), "none");
    EXPECT_EQ(InodeOf(same), sameInode);
    EXPECT_EQ(ReadFile(same), "[Position]\nTop = 120\nLeft=5\n");
    // Traced: Top=200 is written first, then "top"=120 changes it in place and keeps the spelling
    // "Top". "LEFT" is added with its own spelling, and "[x]" is refused.
    EXPECT_EQ(ReadFile(missing), "[Position]\r\nTop=120\r\nLEFT=5\r\n");
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "fifo.ini"));

    // Only writes that change nothing: a missing file is not made for them.
    Commands::WriteGroup nothing(dir / "none.ini");
    nothing.Write("A", "=", "x");
    nothing.Commit();
    EXPECT_FALSE(std::filesystem::exists(dir / "none.ini"));
}

// A file read once is not read from a stale copy: however another program changes it, the next
// read gives what is on disk, also when the change keeps the size and sets the modification time
// back at once after the read.
TEST(ReadIni, GivesWhatIsOnDiskAfterAnyChange) {
    TempDir dir;
    const std::string file = dir / "k.ini";
    // Rewrites the same inode and puts back the old times. The values are one digit, so the size
    // stays too, and a reader that trusted size and time would see stale data.
    const auto inPlace = [&](const std::string& bytes) {
        struct stat st {};
        ::stat(file.c_str(), &st);
        WriteFile(file, bytes);  // truncates and writes the same inode
        // The first entry restores the access time, the second the modification time.
        const timespec times[2] = {st.st_atim, st.st_mtim};
        ::utimensat(AT_FDCWD, file.c_str(), times, 0);
    };
    const auto replaced = [&](const std::string& bytes) {
        WriteFile(dir / "new", bytes);
        std::filesystem::rename(dir / "new", file);
    };
    WriteFile(file, "[A]\r\nK=0\r\n");
    for (int round = 1; round <= 50; ++round) {
        // Round r reads the value (r - 1) % 10 that the previous round wrote, for example round 6
        // reads 5.
        ASSERT_EQ(Commands::ReadIni("A", "K", file), std::to_string((round - 1) % 10)) << round;
        const std::string next = "[A]\r\nK=" + std::to_string(round % 10) + "\r\n";
        // Every fifth round the file is replaced by rename, which gives a new inode, instead of
        // being rewritten in place.
        if (round % 5 == 0) replaced(next);
        else inPlace(next);
    }
    WriteFile(file, "[A]\r\nK=0\r\nL=appended\r\n");
    EXPECT_EQ(Commands::ReadIni("A", "L", file), "appended");
    std::filesystem::remove(file);
    EXPECT_EQ(Commands::ReadIni("A", "K", file, "gone"), "gone");
}

// A '/' is added only when missing, and an empty path becomes "/".
TEST(Paths, AddBackslash) {
    const std::pair<std::string, std::string> cases[] = {
        {"/opt/Clock", "/opt/Clock/"}, {"/opt/Clock/", "/opt/Clock/"}, {"", "/"}, {"/", "/"}, {"rel", "rel/"},
    };
    for (auto [path, expected] : cases) {
        Commands::AddBackslash(path);
        EXPECT_EQ(path, expected);
    }
}

// A closing '/' turns a file into neither a file nor a folder, but a folder stays a folder.
TEST(Paths, FileAndDirExists) {
    TempDir dir;
    WriteFile(dir / "file", "x");
    std::filesystem::create_directory(dir / "Data");
    struct Case {
        std::string path;
        bool file, folder;
    };
    const Case cases[] = {
        {dir / "file", true, false},  {dir / "file/", false, false},   {dir / "Data", false, true},
        {dir / "Data/", false, true}, {dir / "missing", false, false}, {dir / "missing/", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Commands::FileExists(c.path), c.file) << c.path;
        EXPECT_EQ(Commands::DirExists(c.path), c.folder) << c.path;
    }
}

// MakePath changes its argument, adding the closing '/', and still returns true when every level
// already exists.
TEST(Paths, MakePathCreatesTheMissingLevels) {
    TempDir dir;
    std::filesystem::create_directory(dir / "Clock");
    std::string path = dir / "Clock/Data";
    EXPECT_TRUE(Commands::MakePath(path));
    EXPECT_EQ(path, dir / "Clock/Data/");
    EXPECT_TRUE(std::filesystem::is_directory(path));

    std::string deep = dir / "a/b/c/";
    EXPECT_TRUE(Commands::MakePath(deep));
    EXPECT_TRUE(std::filesystem::is_directory(deep));
    EXPECT_TRUE(Commands::MakePath(deep));  // all there already
}

// A file at any level makes MakePath return false and leaves that file as it is.
TEST(Paths, MakePathStopsAtAFileInTheWay) {
    TempDir dir;
    std::filesystem::create_directory(dir / "Clock");
    WriteFile(dir / "Clock/Data", "not a folder");
    std::string blocked = dir / "Clock/Data/";
    EXPECT_FALSE(Commands::MakePath(blocked));
    EXPECT_EQ(ReadFile(dir / "Clock/Data"), "not a folder");

    std::string below = dir / "New/Data/Sub";
    // A file with the same name at the top level must not matter; only "New/Data", which lies on
    // the path, blocks it.
    WriteFile(dir / "Data", "");
    std::filesystem::create_directory(dir / "New");
    WriteFile(dir / "New/Data", "");
    EXPECT_FALSE(Commands::MakePath(below));

    std::string partly = dir / "Made/File/Sub/";
    std::filesystem::create_directory(dir / "Made");
    WriteFile(dir / "Made/File", "");
    EXPECT_FALSE(Commands::MakePath(partly));
    // A level made before the block is reached stays in place.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "Made"));
}

TEST(Paths, MakePathWantsAnAbsolutePath) {
    for (std::string path : {"relative/Data", "./x", "Data/"}) EXPECT_FALSE(Commands::MakePath(path)) << path;
}

// Traced: a program in a writable folder keeps its settings beside itself. A named folder wins
// over the config folder and gets a closing '/'. Otherwise the settings go in the config folder
// plus "kronavel/", and a relative config folder is ignored in favour of the home folder's
// ".config". A writable folder named "bin" still counts as installed.
TEST(Paths, ChooseWhereTheSettingsLive) {
    TempDir dir;  // the writable folder of a copy unpacked by the user
    const std::string unpacked = dir / "kronavel";
    const std::string installed = "/nonexistent-kronavel/bin/kronavel";
    // An installed program whose bin/ folder this user can write, as root can /usr/bin.
    std::filesystem::create_directory(dir / "bin");
    const std::string installedWritable = dir / "bin/kronavel";
    struct Case {
        const char* what;
        Commands::PathInputs in;
        std::string appPath, homePath;
    };
    const Case cases[] = {
        {"beside a writable program", {unpacked, {}, "/xdg", "/home/u"}, dir.path(), dir.path()},
        {"named outright", {unpacked, "/srv/kv", "/xdg", "/home/u"}, dir.path(), "/srv/kv/"},
        {"named outright, closing / kept",
         {installed, "/srv/kv/", {}, "/home/u"},
         "/nonexistent-kronavel/bin/",
         "/srv/kv/"},
        {"config folder", {installed, {}, "/xdg", "/home/u"}, "/nonexistent-kronavel/bin/", "/xdg/kronavel/"},
        {"config folder with /", {installed, {}, "/xdg/", "/home/u"}, "/nonexistent-kronavel/bin/", "/xdg/kronavel/"},
        {"relative config folder ignored",
         {installed, {}, "xdg", "/home/u"},
         "/nonexistent-kronavel/bin/",
         "/home/u/.config/kronavel/"},
        {"default config folder",
         {installed, {}, {}, "/home/u"},
         "/nonexistent-kronavel/bin/",
         "/home/u/.config/kronavel/"},
        {"installed in a writable bin folder",
         {installedWritable, {}, "/xdg", "/home/u"},
         dir / "bin/",
         "/xdg/kronavel/"},
    };
    for (const auto& c : cases) {
        const Commands::Paths p = Commands::ChoosePaths(c.in);
        EXPECT_EQ(p.appPath, c.appPath) << c.what;
        EXPECT_EQ(p.homePath, c.homePath) << c.what;
    }
}

// The program folder comes from the link /proc/self/exe, and a second call gives the same two
// paths.
TEST(Paths, InitPathsUsesTheRunningProgramAndItsEnvironment) {
    ScopedEnv home("KRONAVEL_HOME", "/srv/kronavel-test");
    Commands::InitPaths();
    const std::string appPath = Commands::AppPath;
    EXPECT_EQ(appPath, std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/");
    EXPECT_EQ(Commands::HomePath, "/srv/kronavel-test/");
    Commands::InitPaths();
    EXPECT_EQ(Commands::AppPath, appPath);
    EXPECT_EQ(Commands::HomePath, "/srv/kronavel-test/");
}

// An empty value counts the same as an unset one.
TEST(Process, EnvironmentTreatsEmptyAsUnset) {
    {
        ScopedEnv v("KRONAVEL_TEST_VALUE", "x y");
        EXPECT_EQ(platform::Environment("KRONAVEL_TEST_VALUE"), "x y");
    }
    {
        ScopedEnv v("KRONAVEL_TEST_VALUE", "");
        EXPECT_EQ(platform::Environment("KRONAVEL_TEST_VALUE"), std::nullopt);
    }
    ScopedEnv v("KRONAVEL_TEST_VALUE", nullptr);
    EXPECT_EQ(platform::Environment("KRONAVEL_TEST_VALUE"), std::nullopt);
}

// A relative value is resolved against the current folder and normalised, so "./a/../home/"
// becomes cwd + "/home/" with its closing '/' kept. Absolute and empty values stay as they are.
TEST(Process, ARelativePathInTheEnvironmentBecomesAbsoluteOnce) {
    TempDir dir;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    // Read after the change of folder, so the expected text matches however that path is written
    // back.
    const std::string cwd = std::filesystem::current_path().string();
    const std::pair<const char*, std::string> cases[] = {
        {"home", cwd + "/home"},
        {"./a/../home/", cwd + "/home/"},
        {"/srv/kv", "/srv/kv"},
        {"", ""},
    };
    for (const auto& [value, expected] : cases) {
        ScopedEnv v("KRONAVEL_TEST_VALUE", value);
        platform::MakeEnvironmentPathAbsolute("KRONAVEL_TEST_VALUE");
        EXPECT_EQ(platform::Environment("KRONAVEL_TEST_VALUE").value_or(""), expected) << value;
    }
    std::filesystem::current_path(before);
}

// HOME is used when set; unset, the user's entry in the password database gives the folder.
TEST(Process, HomeDirectoryFallsBackToThePasswordDatabase) {
    {
        ScopedEnv home("HOME", "/home/somebody");
        EXPECT_EQ(platform::HomeDirectory(), "/home/somebody");
    }
    ScopedEnv home("HOME", nullptr);
    const passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(platform::HomeDirectory(), entry->pw_dir);
}

class ShowMessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each box that would be shown is kept, so the tests can check its prompt, title and icon.
        Commands::SetMessagePresenter([this](const Commands::MessageBox& box) { shown.push_back(box); });
    }
    // Clears the presenter, so no later test pushes into this fixture's vector after it is gone.
    void TearDown() override { Commands::SetMessagePresenter(nullptr); }

    std::vector<Commands::MessageBox> shown;
};

TEST_F(ShowMessageTest, KindsOneToFourShowTheirIcon) {
    const std::pair<int16_t, Commands::MessageIcon> cases[] = {
        {1, Commands::MessageIcon::Information},
        {2, Commands::MessageIcon::Warning},
        {3, Commands::MessageIcon::Error},
        {4, Commands::MessageIcon::Question},
    };
    for (auto [kind, icon] : cases) {
        shown.clear();
        std::string title = "Kalender";
        Commands::ShowMessage("Kein Eintrag", kind, title);
        ASSERT_EQ(shown.size(), 1u) << kind;
        EXPECT_EQ(shown[0].prompt, "Kein Eintrag");
        EXPECT_EQ(shown[0].title, "Kalender");
        EXPECT_EQ(shown[0].icon, icon) << kind;
    }
}

// Kinds outside 1 to 4 show no box, yet an empty title passed in is still filled with the app
// title.
TEST_F(ShowMessageTest, OtherKindsShowNothing) {
    for (int16_t kind : {0, 5, -1, 16}) {
        std::string title;
        Commands::ShowMessage("x", kind, title);
        EXPECT_EQ(title, "Orlo's Kronavel") << kind;  // the title is filled in all the same
    }
    EXPECT_TRUE(shown.empty());
}

// The call without a title also shows the app title.
TEST_F(ShowMessageTest, AnEmptyTitleBecomesTheAppTitle) {
    std::string title;
    Commands::ShowMessage("Hallo", 1, title);
    EXPECT_EQ(title, "Orlo's Kronavel");
    Commands::ShowMessage("Hallo", 2);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "Orlo's Kronavel");
    EXPECT_EQ(shown[1].title, "Orlo's Kronavel");
}

TEST(ShowMessage, NothingShowsWithoutAPresenter) {
    std::vector<std::string> shown;
    Commands::SetMessagePresenter([&](const Commands::MessageBox& box) { shown.push_back(box.prompt); });
    // Setting nullptr removes the presenter set before it, so the first lambda is never called.
    Commands::SetMessagePresenter(nullptr);
    std::string title;
    Commands::ShowMessage("x", 1, title);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(title, "Orlo's Kronavel");
}

}  // namespace
