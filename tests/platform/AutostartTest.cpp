// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Autostart.h"

#include "platform/Files.h"
#include "platform/Process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

using platform::Autostart;

class AutostartEntry : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "kv-autostart-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    std::string Folder() const { return root_ + "/config/autostart"; }

    std::optional<std::string> Entry(const Autostart& autostart, const char* name = "Kronavel") const {
        return platform::files::ReadAll(autostart.EntryPath(name));
    }

    std::string root_;
};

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

// Reads an Exec value back the way a launcher must: the file format's string escapes first, then
// the quoting into arguments, then %% into %. A reserved character outside quotes, or a % that
// would start a field code, is a fault of the writer.
std::vector<std::string> LaunchedArguments(std::string_view value) {
    std::string unescaped;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            const char c = value[++i];
            unescaped += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
            if (std::strchr("sntr\\", c) == nullptr) ADD_FAILURE() << "unknown string escape \\" << c;
        } else {
            unescaped += value[i];
        }
    }

    std::vector<std::string> args;
    std::string current;
    bool inArgument = false;
    bool inQuotes = false;
    for (size_t i = 0; i < unescaped.size(); ++i) {
        const char c = unescaped[i];
        if (inQuotes) {
            if (c == '\\' && i + 1 < unescaped.size() && std::strchr("\"`$\\", unescaped[i + 1]) != nullptr) {
                current += unescaped[++i];
            } else if (c == '"') {
                inQuotes = false;
            } else {
                if (std::strchr("\"`$\\", c) != nullptr) ADD_FAILURE() << "unescaped " << c << " inside quotes";
                current += c;
            }
        } else if (c == ' ') {
            if (inArgument) args.push_back(current);
            current.clear();
            inArgument = false;
        } else if (c == '"') {
            inQuotes = inArgument = true;
        } else {
            if (std::strchr("\t\n'\\><~|&;$*?#()`", c) != nullptr)
                ADD_FAILURE() << "reserved " << c << " outside quotes";
            current += c;
            inArgument = true;
        }
    }
    EXPECT_FALSE(inQuotes) << "unclosed quotes in " << value;
    if (inArgument) args.push_back(current);

    for (std::string& arg : args) {
        std::string literal;
        for (size_t i = 0; i < arg.size(); ++i) {
            if (arg[i] == '%') {
                if (i + 1 < arg.size() && arg[i + 1] == '%') ++i;
                else ADD_FAILURE() << "field code in " << arg;
            }
            literal += arg[i];
        }
        arg = literal;
    }
    return args;
}

std::string ExecValueOf(const std::string& entry) {
    const size_t start = entry.find("\nExec=");
    if (start == std::string::npos) return {};
    const size_t from = start + 6;
    return entry.substr(from, entry.find('\n', from) - from);
}

TEST_F(AutostartEntry, NastyFoldersStartTheRightProgram) {
    std::vector<std::string> programs = {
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
    };
    // Each character that the launcher treats specially, alone in an otherwise plain name.
    for (const char c : std::string_view("\"'\\><~|&;$*?#()`")) {
        programs.push_back(std::string("/tmp/a") + c + "b/kronavel");
    }
    const Autostart autostart(Folder());
    for (const std::string& program : programs) {
        const std::vector<std::string> argv = {program, "WinStart"};
        ASSERT_TRUE(autostart.Set("Kronavel", argv)) << program;
        const std::optional<std::string> entry = Entry(autostart);
        ASSERT_TRUE(entry.has_value()) << program;
        EXPECT_EQ(LaunchedArguments(ExecValueOf(*entry)), argv) << ExecValueOf(*entry);
    }
}

TEST(DesktopExecValue, EmptyArgumentsSurvive) {
    const std::optional<std::string> exec = platform::DesktopExecValue({"/opt/k/kronavel", "", "WinStart"});
    ASSERT_TRUE(exec.has_value());
    EXPECT_EQ(LaunchedArguments(*exec), (std::vector<std::string>{"/opt/k/kronavel", "", "WinStart"}));
}

TEST_F(AutostartEntry, RefusesWhatAnEntryCannotCarryAndKeepsTheOldOne) {
    const Autostart autostart(Folder());
    ASSERT_TRUE(autostart.Set("Kronavel", {"/opt/kronavel/kronavel"}));
    const std::optional<std::string> before = Entry(autostart);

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
        EXPECT_FALSE(autostart.Set("Kronavel", argv)) << (argv.empty() ? "(no arguments)" : argv.front());
        EXPECT_EQ(Entry(autostart), before);
    }
}

TEST_F(AutostartEntry, RefusesANameThatIsNoPlainFileName) {
    const Autostart autostart(Folder());
    for (const char* name : {"", "../Kronavel", "sub/Kronavel", "Kron\navel"}) {
        EXPECT_FALSE(autostart.Set(name, {"/opt/kronavel/kronavel"})) << name;
        EXPECT_FALSE(autostart.Remove(name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(root_ + "/config/Kronavel.desktop"));
    EXPECT_FALSE(std::filesystem::exists(Folder()));
}

TEST_F(AutostartEntry, SetReplacesTheEntryAndRemoveDeletesIt) {
    const Autostart autostart(Folder());
    ASSERT_TRUE(autostart.Set("Kronavel", {"/opt/kronavel/kronavel", "WinStart"}));
    ASSERT_TRUE(autostart.Set("Kronavel", {"/opt/kronavel/kronavel"}));
    const std::optional<std::string> entry = Entry(autostart);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(ExecValueOf(*entry), "/opt/kronavel/kronavel");
    EXPECT_EQ(entry->find("WinStart"), std::string::npos);
    EXPECT_EQ(platform::files::ListDirectory(Folder()), std::vector<std::string>{"Kronavel.desktop"});

    EXPECT_TRUE(autostart.Remove("Kronavel"));
    EXPECT_FALSE(Entry(autostart).has_value());
    EXPECT_TRUE(platform::files::ListDirectory(Folder()).empty());
}

TEST_F(AutostartEntry, RemovingAMissingEntryIsSilent) {
    const Autostart autostart(Folder());
    EXPECT_TRUE(autostart.Remove("Kronavel"));  // not even the folder exists
    ASSERT_TRUE(autostart.Set("Andere", {"/opt/andere"}));
    EXPECT_TRUE(autostart.Remove("Kronavel"));
    EXPECT_TRUE(Entry(autostart, "Andere").has_value());
}

TEST_F(AutostartEntry, AFolderThatCannotBeMadeFailsTheSet) {
    ASSERT_TRUE(platform::files::ReplaceAtomically(root_ + "/config", "a file where a folder belongs"));
    const Autostart autostart(Folder());
    EXPECT_FALSE(autostart.Set("Kronavel", {"/opt/kronavel/kronavel"}));
    EXPECT_FALSE(Autostart("").Set("Kronavel", {"/opt/kronavel/kronavel"}));
}

TEST(AutostartFolder, XdgConfigHomeCountsOnlyWhenAbsolute) {
    struct Case {
        std::optional<std::string> xdg;
        const char* home;
        const char* folder;
    };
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
    const Case cases[] = {
        {"/opt/kv/kronavel (deleted)", "", "/opt/kv/kronavel"},
        {"/opt/kv/kronavel", "/opt/kv/kronavel", "/opt/kv/kronavel"},
        // A file of that very name is the running one.
        {"/opt/kv/kronavel (deleted)", "/opt/kv/kronavel (deleted)", "/opt/kv/kronavel (deleted)"},
        {"/opt/kv (deleted)/kronavel", "", "/opt/kv (deleted)/kronavel"},
        {"/opt/kv/kronavel (deleted) (deleted)", "", "/opt/kv/kronavel (deleted)"},
    };
    for (const Case& c : cases) {
        const auto isRunning = [&](const std::string& path) { return path == c.runningFile; };
        EXPECT_EQ(platform::RunningFilePath(c.link, isRunning), c.path) << c.link;
    }
}

}  // namespace
