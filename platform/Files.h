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

// Replaces the file with the given bytes so that a crash or a full disk never leaves half a file:
// writes a temporary file beside it, syncs it, renames it over the target and syncs the folder.
// The new file keeps the old one's permission bits (a new one gets 0644 under the umask); a
// symbolic link stays and its target is replaced. A file that may not be written (no write bit at
// all, or none for this process) is left as it is. On failure the old file is left whole, the
// temporary file is removed and the result is false.
bool ReplaceAtomically(const std::string& path, std::string_view bytes);

// Something of any kind stands at the path (a dangling symbolic link counts).
bool Exists(const std::string& path);
// Opening the path for reading succeeds and it is not a folder.
bool IsReadableFile(const std::string& path);
bool IsDirectory(const std::string& path);
// A folder in which this process may create files.
bool IsWritableDirectory(const std::string& path);
// Creates one folder level (0755 under the umask); true when it was made.
bool MakeDirectory(const std::string& path);
// A file the user protected from writing: no write permission for anyone, or none for this
// process. False for a missing path and for a folder.
bool IsReadOnlyFile(const std::string& path);
// Deletes a file (not a folder); true when it was deleted.
bool Remove(const std::string& path);
// The path made absolute with every symbolic link, "." and ".." of its existing part resolved; the
// part that does not exist yet is appended as written (normalised). Empty when it cannot be worked
// out.
std::string RealPath(const std::string& path);
// The names in a folder without "." and "..", sorted by bytes; empty when it cannot be listed.
std::vector<std::string> ListDirectory(const std::string& path);

}  // namespace platform::files
