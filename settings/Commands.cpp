// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Commands.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <list>
#include <set>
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

namespace files = platform::files;

// One INI file as last read or written, parsed.
struct Cached {
    std::string path;
    files::FileStamp stamp;
    bool settled = false;  // the stamp alone shows the file unchanged
    ini::Document document;
    unsigned long long used = 0;
};

// The settings file and the few day files last used; a day is read once or twice when shown.
constexpr size_t kCachedFiles = 4;

std::list<Cached>& Cache() {
    // Never destroyed: at the program's end the system takes back a large file's parse at once,
    // where freeing it piece by piece would hold up the end.
    static auto* cache = new std::list<Cached>;
    return *cache;
}

// The file as it is on disk now; nullptr when something is there that cannot be read. A missing
// file is an empty document.
Cached* Current(const std::string& file) {
    static unsigned long long uses = 0;
    auto& cache = Cache();
    auto it = std::find_if(cache.begin(), cache.end(), [&](const Cached& c) { return c.path == file; });
    if (it != cache.end()) {
        it->used = ++uses;
        const auto stamp = files::StampOf(file);
        if (stamp && *stamp == it->stamp && it->settled) return &*it;
    }
    auto content = files::ReadWithStamp(file);
    if (content && it != cache.end() && content->bytes == it->document.Bytes()) {
        // Unchanged after all: no new parse.
        it->stamp = content->stamp;
        it->settled = content->settled;
        return &*it;
    }
    if (it != cache.end()) cache.erase(it);
    if (!content && files::Exists(file)) return nullptr;
    if (cache.size() >= kCachedFiles)
        cache.erase(std::min_element(cache.begin(), cache.end(),
                                     [](const Cached& a, const Cached& b) { return a.used < b.used; }));
    Cached& c = cache.emplace_back();
    c.path = file;
    c.used = ++uses;
    if (content) {
        c.stamp = content->stamp;
        c.settled = content->settled;
        c.document = ini::Document(std::move(content->bytes));
    }
    return &c;
}

void Forget(const std::string& file) {
    Cache().remove_if([&](const Cached& c) { return c.path == file; });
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
    const Cached* c = Current(file);
    if (!c) return std::string(def);
    auto value = c->document.Read(section, key);
    return value ? std::move(*value) : std::string(def);
}

const ini::Document& ReadIniFile(const std::string& file) {
    static const ini::Document none;
    const Cached* c = Current(file);
    return c ? c->document : none;
}

std::string ReadIni(std::string_view section, std::string_view key, const std::string& file, long long def) {
    return ReadIni(section, key, file, std::to_string(def));
}

bool WriteIni(std::string_view section, std::string_view key, std::string_view value, const std::string& file,
              SaveKind kind) {
    WriteGroup group(file, kind);
    group.Write(section, key, value);
    return group.Commit();
}

void WriteGroup::Write(std::string_view section, std::string_view key, std::string_view value) {
    writes_.push_back({std::string(section), std::string(key), std::string(value)});
}

std::string SaveFailureText(SaveKind kind, int error) {
    std::string what;
    switch (kind) {
        case SaveKind::Person: what = "Die Person konnte nicht gespeichert werden: "; break;
        case SaveKind::Note: what = "Die Notiz konnte nicht gespeichert werden: "; break;
        case SaveKind::Settings:
        case SaveKind::Shutdown: what = "Die Einstellungen konnten nicht gespeichert werden: "; break;
    }
    switch (error) {
        case ENOSPC:
        case EDQUOT: return what + "kein Platz auf dem Datenträger.";
        case EROFS: return what + "der Datenträger ist schreibgeschützt.";
        case EACCES:
        case EPERM: return what + "keine Berechtigung.";
        default: return what + "Fehler beim Schreiben (" + std::to_string(error) + ").";
    }
}

namespace {

// Told once until a save works again.
bool& FailureTold() {
    static bool told = false;
    return told;
}

void TellFailure(SaveKind kind, int error) {
    const std::string text = SaveFailureText(kind, error);
    if (kind == SaveKind::Shutdown) {
        std::fprintf(stderr, "kronavel: %s\n", text.c_str());
        return;
    }
    if (FailureTold()) return;
    FailureTold() = true;
    ShowMessage(text, 3);
}

void TellForeignLink(const std::string& file, SaveKind kind) {
    static std::set<std::string> told;
    if (!told.insert(file).second) return;
    std::fprintf(stderr,
                 "kronavel: %s is a link to a file its maker could not write; it is read, and nothing is "
                 "stored into it\n",
                 file.c_str());
    if (kind == SaveKind::Shutdown) return;
    const size_t slash = file.rfind('/');
    ShowMessage(file.substr(slash == std::string::npos ? 0 : slash + 1) +
                    " ist ein Verweis auf eine Datei, die sein Urheber nicht ändern darf. Sie wird gelesen, "
                    "aber nichts wird hineingeschrieben.",
                2);
}

}  // namespace

bool WriteGroup::Commit() {
    std::vector<Value> writes = std::move(writes_);
    writes_.clear();
    // The file as it is on disk now (Current looks at its stamp): the writes change only their
    // keys, and whatever another program stored meanwhile stays.
    Cached* c = Current(file_);
    // Something that is there but cannot be read would be overwritten by a file holding only these
    // values.
    if (!c) return false;
    // A file the user made read-only is left as it is; its document stays as the file is.
    if (files::IsReadOnlyFile(file_)) return false;
    bool changed = false;
    for (const Value& w : writes) changed = c->document.Write(w.section, w.key, w.value) || changed;
    // Nothing changes, or the writes were refused: a missing file is not made for them either.
    if (!changed) return true;
    files::FileStamp stamp;
    files::WriteFailure failure;
    if (files::ReplaceAtomically(file_, c->document.Bytes(), &stamp, &failure)) {
        // Just written: a change by someone else within the same timestamp would keep this stamp.
        c->stamp = stamp;
        c->settled = false;
        FailureTold() = false;
        return true;
    }
    // The file on disk is not what the document now holds.
    Forget(file_);
    switch (failure.kind) {
        case files::WriteFailure::Kind::ReadOnly: break;
        case files::WriteFailure::Kind::ForeignLink: TellForeignLink(file_, kind_); break;
        case files::WriteFailure::Kind::Failed: TellFailure(kind_, failure.error); break;
    }
    return false;
}

bool FileExists(const std::string& path) { return platform::files::IsReadableFile(path); }

bool DirExists(const std::string& path) {
    std::string folder = path;
    AddBackslash(folder);
    return platform::files::IsDirectory(folder);
}

bool MakePath(std::string& path) {
    AddBackslash(path);
    return path.front() == '/' && platform::files::MakeDirectories(path);
}

void SetMessagePresenter(MessagePresenter presenter) { Presenter() = std::move(presenter); }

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

void ShowMessage(std::string_view prompt, int16_t kind, std::string&& title) { ShowMessage(prompt, kind, title); }

}  // namespace Commands
