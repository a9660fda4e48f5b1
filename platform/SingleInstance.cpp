#include "platform/SingleInstance.h"

#include "platform/Files.h"

#include <cstddef>
#include <cstdint>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

// A stable hash, so that two builds of the program agree on the name for one folder.
uint64_t Fnv1a(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace

std::optional<InstanceLock> InstanceLock::Acquire(const std::string& folder) {
    // The folder as the file system knows it: reached through a symbolic link or a relative path,
    // the same folder gives the same name.
    const std::string real = files::RealPath(folder);
    const std::string key = real.empty() ? folder : real;
    // A socket in the abstract namespace: no file to create, clean up or have taken over, and the
    // kernel frees the name when the process ends.
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return InstanceLock(-1);  // cannot tell: run rather than refuse to start
    char name[64];
    const int n = std::snprintf(name, sizeof name, "kronavel-%u-%016llx", static_cast<unsigned>(getuid()),
                                static_cast<unsigned long long>(Fnv1a(key)));
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path + 1, name, static_cast<size_t>(n));
    const socklen_t len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + static_cast<size_t>(n));
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0) {
        close(fd);
        if (errno == EADDRINUSE) return std::nullopt;
        return InstanceLock(-1);
    }
    return InstanceLock(fd);
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace platform
