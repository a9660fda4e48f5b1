// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Autostart.h"

#include "platform/Files.h"
#include "platform/Process.h"
#include "tests/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using platform::Autostart;

// Each test gets a fresh temporary root. The fixture never creates the autostart folder, so Set
// has to make it and Remove has to cope when it is missing.
class AutostartEntry : public ::testing::Test {
protected:
    std::string Folder() const { return root_ / "config/autostart"; }

    // Gives nullopt when the entry file does not exist, which lets tests tell a deleted entry from
    // an empty one.
    std::optional<std::string> Entry(const Autostart& autostart, const char* name = "Kronavel") const {
        return platform::files::ReadAll(autostart.EntryPath(name));
    }

    testing_support::TempDir root_;
};

// Exec joins the arguments with single spaces, and TryExec carries the program path alone. The
// file is the entry name with ".desktop" appended inside the folder.
TEST_F(AutostartEntry, PlainPathIsWrittenAsIs) {
    const Autostart autostart(Folder());
    ASSERT_TRUE(autostart.Set("Kronavel", {"/opt/kronavel/kronavel", "WinStart"}));
    EXPECT_EQ(autostart.EntryPath("Kronavel"), Folder() + "/Kronavel.desktop");
    EXPECT_EQ(Entry(autostart),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=Kronavel\n"
              "Comment=\n"
              "Exec=/opt/kronavel/kronavel WinStart\n"
              "TryExec=/opt/kronavel/kronavel\n"
              "Terminal=false\n"
              "X-GNOME-Autostart-enabled=true\n");
}

// A program path containing a blank is wrapped in double quotes in Exec, and its % is doubled
// there.
TEST_F(AutostartEntry, BlanksAreQuotedAndPercentDoubled) {
    const Autostart autostart(Folder());
    ASSERT_TRUE(autostart.Set("Kronavel", {"/home/anna/Meine Uhr 100%/kronavel"}));
    EXPECT_EQ(Entry(autostart),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=Kronavel\n"
              "Comment=\n"
              "Exec=\"/home/anna/Meine Uhr 100%%/kronavel\"\n"
              // A plain string: no quotes, and a % is no field code here.
              "TryExec=/home/anna/Meine Uhr 100%/kronavel\n"
              "Terminal=false\n"
              "X-GNOME-Autostart-enabled=true\n");
}

// Runs a shell command; gives what it printed (standard output and error) and its exit status.
struct Ran {
    std::string output;
    int status = -1;
};
// Appending 2>&1 merges standard error into the captured output. If popen fails, status stays -1.
// Otherwise it is pclose's wait status, which is 0 only for a normal exit with code 0.
Ran Run(const std::string& command) {
    Ran ran;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return ran;
    char buffer[4096];
    // Reads in chunks until fread returns 0, at end of output or on error.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) ran.output.append(buffer, n);
    ran.status = pclose(pipe);
    return ran;
}

// Wraps a word in single quotes for the shell and turns each ' into '\'' (close, escaped quote,
// reopen). For example, it's becomes 'it'\''s'.
std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Decodes two hex digits per byte and silently drops a trailing odd digit, so "4142" gives "AB"
// and "414" gives "A". std::stoi throws on a pair that is not hex.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

// What users' desktops make of the entries: desktop-file-validate finds nothing wrong with any of
// them, and each one's arguments as GLib's key-file reader and argument splitter read its Exec
// value (launched_arguments.py).
std::vector<std::vector<std::string>> LaunchedArguments(const std::vector<std::string>& entries) {
    std::string files;
    // All entry files go to a single command line, each quoted so that blanks and shell characters
    // in temp paths survive.
    for (const std::string& entry : entries) files += " " + Quoted(entry);
    const Ran validated = Run("desktop-file-validate" + files);
    EXPECT_EQ(validated.status, 0) << validated.output;
    // Requiring empty output, not just status 0, makes any validator warning fail the test too.
    EXPECT_EQ(validated.output, "");

    // KV_PLATFORM_TESTS is a string literal that is joined to the script name at compile time.
    const Ran read = Run("/usr/bin/python3 " + Quoted(KV_PLATFORM_TESTS "launched_arguments.py") + files);
    EXPECT_EQ(read.status, 0) << read.output;
    std::vector<std::vector<std::string>> launched;
    std::istringstream lines(read.output);
    // Each output line must start with "ok", followed by one word per argument. Lines are matched
    // to entries by position, so the script must answer in the order the files were given.
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        EXPECT_EQ(word, "ok") << line;
        std::vector<std::string> arguments;
        while (words >> word) arguments.push_back(FromHex(std::string_view(word).substr(1)));
        launched.push_back(arguments);
    }
    // A missing or extra line would otherwise only show up as a mismatch against the commands.
    EXPECT_EQ(launched.size(), entries.size()) << read.output;
    return launched;
}

TEST_F(AutostartEntry, NastyFoldersStartTheRightProgram) {
    std::vector<std::vector<std::string>> commands;
    // Each path holds blanks, quotes, shell expansions, backslashes, field-code look-alikes,
    // non-ASCII text or an '=' that an Exec line must carry unchanged.
    for (const char* program : {
             "/home/anna/Meine Uhr/kronavel",
             "/tmp/say \"hi\"/kronavel",
             "/tmp/$HOME/kronavel",
             "/tmp/$(reboot)/kronavel",
             "/tmp/`id`/kronavel",
             "/tmp/back\\slash/kronavel",
             "/tmp/ends in backslash\\",
             "/tmp/\\\\$x\\\"/kronavel",
             "/tmp/x; rm -rf ~/kronavel",
             "/tmp/it's (mine) & yours|more>out<in*?#/kronavel",
             "/tmp/%f %u %%/kronavel",
             "/tmp/100%/kronavel",
             "/tmp/Grüße/Uhr €/kronavel",
             "/tmp/a=b/kronavel",
         })
        commands.push_back({program, "WinStart"});
    // Each character that the launcher treats specially, alone in an otherwise plain name.
    for (const char c : std::string_view("\"'\\><~|&;$*?#()`"))
        commands.push_back({std::string("/tmp/a") + c + "b/kronavel"});
    // Checks that an empty argument keeps its position between the program and the next argument.
    commands.push_back({"/opt/k/kronavel", "", "WinStart"});  // an empty argument survives

    const Autostart autostart(Folder());
    std::vector<std::string> entries;
    for (const std::vector<std::string>& argv : commands) {
        // Each command gets its own entry, named after its index, because entries.size() is read
        // before the push.
        const std::string name = "Kronavel" + std::to_string(entries.size());
        ASSERT_TRUE(autostart.Set(name, argv)) << argv.front();
        entries.push_back(autostart.EntryPath(name));
    }
    // Every entry must launch with exactly the argument vector that was passed to Set.
    EXPECT_EQ(LaunchedArguments(entries), commands);
}

TEST_F(AutostartEntry, RefusesWhatAnEntryCannotCarryAndKeepsTheOldOne) {
    const Autostart autostart(Folder());
    ASSERT_TRUE(autostart.Set("Kronavel", {"/opt/kronavel/kronavel"}));
    const std::optional<std::string> before = Entry(autostart);

    // The rows cover no arguments, an empty program, control characters (LF, CR, tab, ESC, DEL and
    // a C1 control), and byte sequences that are not valid UTF-8.
    const std::vector<std::vector<std::string>> refused = {
        {},
        {""},
        {"/tmp/new\nline/kronavel"},
        {"/tmp/kronavel", "Win\rStart"},
        {"/tmp/tab\there/kronavel"},
        {"/tmp/esc\x1b[2J/kronavel"},
        {"/tmp/del\x7f/kronavel"},
        {"/tmp/next\xc2\x85line/kronavel"},  // a C1 control in UTF-8
        {"/tmp/latin1-\xe4/kronavel"},       // not UTF-8
        {"/tmp/overlong\xc0\xaf/kronavel"},
    };
    for (const auto& argv : refused) {
        // front() on an empty vector is undefined, so the message names that case instead.
        EXPECT_FALSE(autostart.Set("Kronavel", argv)) << (argv.empty() ? "(no arguments)" : argv.front());
        // A refused Set must leave the earlier entry byte for byte as it was.
        EXPECT_EQ(Entry(autostart), before);
    }
}

TEST_F(AutostartEntry, RefusesANameThatIsNoPlainFileName) {
    const Autostart autostart(Folder());
    // An empty name, a name with a slash or a parent step, or a name with a newline is refused by
    // both Set and Remove.
    for (const char* name : {"", "../Kronavel", "sub/Kronavel", "Kron\navel"}) {
        EXPECT_FALSE(autostart.Set(name, {"/opt/kronavel/kronavel"})) << name;
        EXPECT_FALSE(autostart.Remove(name)) << name;
    }
    // Would catch "../Kronavel" having been written one level above the folder.
    EXPECT_FALSE(std::filesystem::exists(root_ / "config/Kronavel.desktop"));
    // A refused name must not even cause the folder to be created.
    EXPECT_FALSE(std::filesystem::exists(Folder()));
}

TEST_F(AutostartEntry, SetReplacesTheEntryAndRemoveDeletesIt) {
    const Autostart autostart(Folder());
    ASSERT_TRUE(autostart.Set("Kronavel", {"/opt/kronavel/kronavel", "WinStart"}));
    // The second Set overwrites the first entry instead of adding one, so the WinStart argument is
    // gone and only one file remains.
    ASSERT_TRUE(autostart.Set("Kronavel", {"/opt/kronavel/kronavel"}));
    EXPECT_EQ(LaunchedArguments({autostart.EntryPath("Kronavel")}),
              (std::vector<std::vector<std::string>>{{"/opt/kronavel/kronavel"}}));
    EXPECT_EQ(platform::files::ListDirectory(Folder()), std::vector<std::string>{"Kronavel.desktop"});

    // After Remove, the entry reads as missing and the folder is left empty but still there.
    EXPECT_TRUE(autostart.Remove("Kronavel"));
    EXPECT_FALSE(Entry(autostart).has_value());
    EXPECT_TRUE(platform::files::ListDirectory(Folder()).empty());
}

TEST_F(AutostartEntry, RemovingAMissingEntryIsSilent) {
    const Autostart autostart(Folder());
    // Removing an entry that does not exist reports success.
    EXPECT_TRUE(autostart.Remove("Kronavel"));  // not even the folder exists
    ASSERT_TRUE(autostart.Set("Andere", {"/opt/andere"}));
    EXPECT_TRUE(autostart.Remove("Kronavel"));
    // Only the named entry is touched, so other entries stay.
    EXPECT_TRUE(Entry(autostart, "Andere").has_value());
}

TEST_F(AutostartEntry, AFolderThatCannotBeMadeFailsTheSet) {
    // A regular file stands where the config folder should be, so the autostart folder below it
    // cannot be made.
    ASSERT_TRUE(platform::files::ReplaceAtomically(root_ / "config", "a file where a folder belongs"));
    const Autostart autostart(Folder());
    EXPECT_FALSE(autostart.Set("Kronavel", {"/opt/kronavel/kronavel"}));
    // An empty folder string also makes Set fail.
    EXPECT_FALSE(Autostart("").Set("Kronavel", {"/opt/kronavel/kronavel"}));
}

TEST(AutostartFolder, XdgConfigHomeCountsOnlyWhenAbsolute) {
    struct Case {
        std::optional<std::string> xdg;
        const char* home;
        const char* folder;
    };
    // XDG_CONFIG_HOME is used only when it starts with '/'. Otherwise the folder is home plus
    // "/.config/autostart". An empty or relative home with no usable XDG value gives "".
    const Case cases[] = {
        {"/srv/cfg", "/home/anna", "/srv/cfg/autostart"},
        {std::nullopt, "/home/anna", "/home/anna/.config/autostart"},
        {"cfg", "/home/anna", "/home/anna/.config/autostart"},
        {"", "/home/anna", "/home/anna/.config/autostart"},
        {"~/cfg", "/home/anna", "/home/anna/.config/autostart"},
        {std::nullopt, "", ""},
        {"rel", "home/anna", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::AutostartFolder(c.xdg, c.home), c.folder) << c.xdg.value_or("(unset)");
}

TEST(AutostartFolder, ForUserReadsTheEnvironment) {
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("XDG_CONFIG_HOME", "/srv/kv-test-config", 1);
    const std::string folder = Autostart::ForUser().Folder();
    // The variable is put back before the expectation, so a failing check cannot leave the changed
    // environment for later tests.
    if (saved) setenv("XDG_CONFIG_HOME", saved->c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(folder, "/srv/kv-test-config/autostart");
}

// The entry names the program's path; the system's link to a replaced file says "(deleted)".
TEST(RunningFilePath, TheMarkOfAReplacedFileIsNoPartOfThePath) {
    struct Case {
        const char* link;
        const char* runningFile;
        const char* path;
    };
    // One trailing " (deleted)" is dropped only when the predicate does not report the full link
    // text as the running file. The mark inside a folder name is kept, and a doubled mark loses
    // only one copy.
    const Case cases[] = {
        {"/opt/kv/kronavel (deleted)", "", "/opt/kv/kronavel"},
        {"/opt/kv/kronavel", "/opt/kv/kronavel", "/opt/kv/kronavel"},
        // A file of that very name is the running one.
        {"/opt/kv/kronavel (deleted)", "/opt/kv/kronavel (deleted)", "/opt/kv/kronavel (deleted)"},
        {"/opt/kv (deleted)/kronavel", "", "/opt/kv (deleted)/kronavel"},
        {"/opt/kv/kronavel (deleted) (deleted)", "", "/opt/kv/kronavel (deleted)"},
    };
    for (const Case& c : cases) {
        // Reports a path as running only when it equals runningFile, so an empty runningFile
        // matches none of these links.
        const auto isRunning = [&](const std::string& path) { return path == c.runningFile; };
        EXPECT_EQ(platform::RunningFilePath(c.link, isRunning), c.path) << c.link;
    }
}

}  // namespace
