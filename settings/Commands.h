// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The services every window uses: where the program and its files live, one value of an INI file,
// file and folder tests, creating the data folder, and the message box.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/IniText.h"

namespace Commands {

// Fixed during start-up and not changed afterwards. Folders always end in "/".
inline std::string AppPath;                       // the folder of the executable
inline std::string HomePath;                      // the folder of the settings file and the data folder
inline std::string AppTitle = "Orlo's Kronavel";  // message-box title and a settings section's name
inline std::string IniFile;                       // HomePath + "Kronavel.ini"
inline std::string DataPath;                      // HomePath + "Data/"

// What the choice of the program's folders depends on.
struct PathInputs {
    std::string executable;                    // the running program's full path
    std::optional<std::string> kronavelHome;   // $KRONAVEL_HOME
    std::optional<std::string> xdgConfigHome;  // $XDG_CONFIG_HOME
    std::string home;                          // the user's home folder
};

struct Paths {
    std::string appPath;
    std::string homePath;
};

// AppPath is the executable's folder. HomePath is $KRONAVEL_HOME when set; else AppPath when that
// folder can be written and is no bin/ folder (a copy unpacked into a folder of its own keeps its
// settings beside it; an installed one does not); else $XDG_CONFIG_HOME/kronavel/ (an absolute
// XDG_CONFIG_HOME only), by default ~/.config/kronavel/.
Paths ChoosePaths(const PathInputs& in);

// Sets AppPath and HomePath from the running process. Running it again gives the same values.
void InitPaths();

// Appends "/", not a backslash whatever its name says: the name is the windows' design's, the
// separator this system's. Nothing is added to a path that ends in "/"; an empty path becomes "/".
void AddBackslash(std::string& path);

// What a save stores, for the message when it fails.
enum class SaveKind {
    Settings,  // a setting while the program runs (the autostart box, the chart's place)
    Person,    // "Speichern" in the age calculator
    Note,      // a day's note or alarm time
    Shutdown,  // what the end of the program stores: a failure is only written to stderr
};

// A save that fails (no space left, no permission, a file system gone read-only) is told once, in
// a message box ("Die Notiz konnte nicht gespeichert werden: kein Platz auf dem Datenträger."),
// and told again only after a save has worked in between. A file or folder the user made
// read-only is left alone without a word. A symbolic link that the program does not write through
// (its maker could not have written the file it points at) is told once a run, on stderr and in a
// message box.
std::string SaveFailureText(SaveKind kind, int error);

// The value of key in section of the INI file; `def` when the file, section or key is missing or
// the stored value is empty.
//
// A file is parsed once for as long as it has not changed on disk: each read looks at the file's
// stamp (platform::files::FileStamp) and parses it again only when that differs, or reads it again
// and compares its bytes while a change could still have left the stamp as it was.
std::string ReadIni(std::string_view section, std::string_view key, const std::string& file, std::string_view def = "");
std::string ReadIni(std::string_view section, std::string_view key, const std::string& file, long long def);

// The whole INI file as it is on disk now, for many reads (an empty one for a missing file or one
// that cannot be read). Valid until the next call that reads or writes an INI file.
const ini::Document& ReadIniFile(const std::string& file);

// Sets key in section of the INI file, creating the file, the section and the key as needed.
// Silent when the file cannot be written; the file is replaced whole, never left half written, and
// a file that exists but cannot be read is left alone. A write group of one value; true when the
// file holds the value afterwards.
bool WriteIni(std::string_view section, std::string_view key, std::string_view value, const std::string& file,
              SaveKind kind = SaveKind::Settings);

// Writes that belong together (a person's name, count and birth fields; everything shutdown
// stores): each made as WriteIni makes it, all reaching the file in one replace on Commit, so that
// a crash leaves the file with all of them or with none. The writes are made on the file as it is
// on disk at the moment of Commit: what another program changed in it meanwhile stays.
class WriteGroup {
public:
    explicit WriteGroup(std::string file, SaveKind kind = SaveKind::Settings) : file_(std::move(file)), kind_(kind) {}
    void Write(std::string_view section, std::string_view key, std::string_view value);
    // Replaces the file once when the writes change it; what WriteIni leaves alone stays alone.
    // Nothing reaches the file without it. True when the file holds the writes afterwards.
    bool Commit();

private:
    struct Value {
        std::string section, key, value;
    };
    std::string file_;
    SaveKind kind_;
    std::vector<Value> writes_;
};

// Opening the path for reading as a file succeeds (false for a folder).
bool FileExists(const std::string& path);
// The path names a folder, with or without the closing "/".
bool DirExists(const std::string& path);

// Creates an absolute folder path and every missing folder above it; the caller's path gets its
// closing "/". False for a relative path and at the first level that cannot be made (for instance
// when a file of that name is in the way); the levels made before stay.
bool MakePath(std::string& path);

enum class MessageIcon { Information, Warning, Error, Question };

// One message box with a single OK button.
struct MessageBox {
    std::string prompt;
    std::string title;
    MessageIcon icon = MessageIcon::Information;
};

// Shows a message box and returns when it is closed. The forms kit installs the real one.
using MessagePresenter = std::function<void(const MessageBox&)>;
// Installs the presenter; an empty one shows nothing.
void SetMessagePresenter(MessagePresenter presenter);

// Kinds 1 to 4 show the prompt with the information, warning, error or question icon; any other
// kind shows nothing. An empty title becomes AppTitle, also in the caller's variable.
void ShowMessage(std::string_view prompt, int16_t kind, std::string& title);
void ShowMessage(std::string_view prompt, int16_t kind, std::string&& title = {});

}  // namespace Commands
