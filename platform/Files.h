// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files and folders, reached only through here. Every operation opens, works and closes within the
// call; nothing stays open.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::files {

// The bytes of a regular file; nothing for a missing file, a folder, a device or no access.
std::optional<std::string> ReadAll(const std::string& path);

// What tells one state of a file from another without reading it. Writing the file, replacing it
// or changing its permissions gives another stamp: the change time is set by the kernel at every
// change and cannot be set back, unlike the modification time. Only a change within the
// timestamps' granularity of the moment the stamp was taken can leave the same stamp.
struct FileStamp {
    unsigned long long device = 0, inode = 0;
    long long size = 0, modifiedNs = 0, changedNs = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

struct FileContent {
    std::string bytes;
    FileStamp stamp;
    // The file had last changed more than two seconds (the coarsest timestamps, FAT's) before it
    // was read: any later change gives another stamp. A file read sooner may change again without
    // changing its stamp, so its stamp alone does not show that it is unchanged.
    bool settled = false;
};

// As ReadAll, with the stamp of what was read. A file changed while it was being read is read again.
std::optional<FileContent> ReadWithStamp(const std::string& path);
// The stamp of the regular file at the path; nothing when there is none.
std::optional<FileStamp> StampOf(const std::string& path);

// Why a replace did not happen.
struct WriteFailure {
    enum class Kind {
        ReadOnly,     // a file or folder that the user made read-only, left alone on purpose
        ForeignLink,  // a symbolic link whose maker could not have written its target
        Failed,       // a step failed: `error` holds its errno (no space, no permission, ...)
    };
    Kind kind = Kind::Failed;
    int error = 0;
};

// Replaces the file with the given bytes so that a crash or a full disk never leaves half a file:
// writes a temporary file beside it (named as TemporaryCopyOf reads), syncs it, renames it over the
// target and syncs the folder. The new file keeps the old one's owner, group and permission bits,
// so that root saving into another user's folder leaves the file theirs; a new file is private
// (0600, with the group's read and write where the folder's group may write it, under the umask),
// with the folder's owner and group when root makes it. A symbolic link stays and its target is
// replaced, but only where the link's maker could have written the target anyway: the link
// belongs to this user or to the target's owner. Otherwise someone else's link would make this
// process write a file of a third one's (root writing root's files through a user's link). A file
// that may not be written (no write bit at all, or none for this process) or a folder in which
// this process may not make files is left as it is. On failure the old file is left whole, the
// temporary file is removed and the result is false, with the reason in `failure` when given.
// `written`, when given, receives the new file's stamp.
bool ReplaceAtomically(const std::string& path, std::string_view bytes, FileStamp* written = nullptr,
                       WriteFailure* failure = nullptr);

// A symbolic link at the path that ReplaceAtomically will not write through.
bool IsForeignLink(const std::string& path);

// The file name that a temporary copy's name stands for: ".Kronavel.ini.x7Gq02Ab" for
// "Kronavel.ini"; nothing for a name of any other shape. What ReplaceAtomically leaves behind when
// the program dies inside it has such a name.
std::optional<std::string> TemporaryCopyOf(std::string_view name);

// Something of any kind stands at the path (a dangling symbolic link counts).
bool Exists(const std::string& path);
// Opening the path for reading succeeds and it is not a folder.
bool IsReadableFile(const std::string& path);
bool IsDirectory(const std::string& path);
// A folder in which this process may create files.
bool IsWritableDirectory(const std::string& path);
// Creates one folder level, private to the user (0700; the group's rights too where the folder
// that holds it lets its group write); true when it was made. Made by root, it takes the owner and
// group of the folder that holds it.
bool MakeDirectory(const std::string& path);
// A file the user protected from writing: no write permission for anyone, or none for this
// process. False for a missing path and for a folder.
bool IsReadOnlyFile(const std::string& path);
// Deletes a file (not a folder); true when it was deleted.
bool Remove(const std::string& path);
// Creates the folder and every missing folder above it, each as MakeDirectory makes it; true when
// the folder is there afterwards. A new folder is made with mkdir and its mode rather than through
// std::filesystem, which can only set the mode after the folder is there, for others to see first.
bool MakeDirectories(const std::string& path);
// The names in a folder without "." and "..", sorted by bytes; empty when it cannot be listed.
std::vector<std::string> ListDirectory(const std::string& path);

}  // namespace platform::files
