#include "settings/Commands.h"

#include <utility>

#include "platform/Files.h"
#include "platform/Process.h"
#include "settings/IniText.h"

namespace Commands {
namespace {

MessagePresenter& Presenter() {
    static MessagePresenter presenter;
    return presenter;
}

}  // namespace

Paths ChoosePaths(const PathInputs& in) {
    Paths p;
    const size_t slash = in.executable.rfind('/');
    p.appPath = slash == std::string::npos ? std::string() : in.executable.substr(0, slash);
    AddBackslash(p.appPath);

    // An installed program lives in a bin/ folder beside other programs (/usr/bin, /usr/local/bin,
    // ~/.local/bin): its settings are each user's own, even where the folder can be written (as
    // root can write /usr/bin).
    const bool installed = p.appPath.ends_with("/bin/");
    if (in.kronavelHome) {
        p.homePath = *in.kronavelHome;
    } else if (!installed && platform::files::IsWritableDirectory(p.appPath)) {
        p.homePath = p.appPath;
    } else {
        // A relative XDG_CONFIG_HOME is invalid and must be ignored.
        const bool xdgUsable = in.xdgConfigHome && in.xdgConfigHome->starts_with('/');
        std::string config = xdgUsable ? *in.xdgConfigHome : in.home + "/.config";
        AddBackslash(config);
        p.homePath = config + "kronavel";
    }
    AddBackslash(p.homePath);
    return p;
}

void InitPaths() {
    const Paths p = ChoosePaths({
        .executable = platform::ExecutablePath(),
        .kronavelHome = platform::Environment("KRONAVEL_HOME"),
        .xdgConfigHome = platform::Environment("XDG_CONFIG_HOME"),
        .home = platform::HomeDirectory(),
    });
    AppPath = p.appPath;
    HomePath = p.homePath;
}

void AddBackslash(std::string& path) {
    if (path.empty() || path.back() != '/') path += '/';
}

std::string ReadIni(std::string_view section, std::string_view key, const std::string& file, std::string_view def) {
    const auto bytes = platform::files::ReadAll(file);
    if (!bytes) return std::string(def);
    auto value = ini::ReadValue(*bytes, section, key);
    return value ? std::move(*value) : std::string(def);
}

std::string ReadIni(std::string_view section, std::string_view key, const std::string& file, long long def) {
    return ReadIni(section, key, file, std::to_string(def));
}

void WriteIni(std::string_view section, std::string_view key, std::string_view value, const std::string& file) {
    const auto old = platform::files::ReadAll(file);
    // Something that is there but cannot be read would be overwritten by a file holding only this
    // one value.
    if (!old && platform::files::Exists(file)) return;
    const std::string bytes = ini::WriteValue(old.value_or(""), section, key, value);
    // Nothing changes, or the write was refused: a missing file is not made for it either.
    if (bytes == old.value_or("")) return;
    platform::files::ReplaceAtomically(file, bytes);
}

bool FileExists(const std::string& path) {
    return platform::files::IsReadableFile(path);
}

bool DirExists(const std::string& path) {
    std::string folder = path;
    AddBackslash(folder);
    return platform::files::IsDirectory(folder);
}

bool MakePath(std::string& path) {
    AddBackslash(path);
    if (path.front() != '/') return false;
    for (size_t pos = path.find('/', 1); pos != std::string::npos; pos = path.find('/', pos + 1)) {
        const std::string level = path.substr(0, pos);
        if (!platform::files::IsDirectory(level)) platform::files::MakeDirectory(level);
        if (!platform::files::IsDirectory(level)) return false;
    }
    return true;
}

void SetMessagePresenter(MessagePresenter presenter) {
    Presenter() = std::move(presenter);
}

void ShowMessage(std::string_view prompt, int16_t kind, std::string& title) {
    if (title.empty()) title = AppTitle;
    MessageIcon icon;
    switch (kind) {
    case 1: icon = MessageIcon::Information; break;
    case 2: icon = MessageIcon::Warning; break;
    case 3: icon = MessageIcon::Error; break;
    case 4: icon = MessageIcon::Question; break;
    default: return;
    }
    if (Presenter()) Presenter()({std::string(prompt), title, icon});
}

void ShowMessage(std::string_view prompt, int16_t kind, std::string&& title) {
    ShowMessage(prompt, kind, title);
}

}  // namespace Commands
