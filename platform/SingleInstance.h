#pragma once
// Another running copy of the program: a name held for the program's life, keyed on the real
// absolute path of the folder that holds its settings, so that two copies never share one settings
// file and data folder, whatever path reaches it.
#include <optional>
#include <string>

namespace platform {

class InstanceLock {
public:
    // Takes the name for the given folder; nothing when another live process holds it. The name
    // goes away with the process, however it ends, so a crash leaves nothing behind.
    static std::optional<InstanceLock> Acquire(const std::string& folder);

    InstanceLock(InstanceLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    InstanceLock& operator=(InstanceLock&&) = delete;
    InstanceLock(const InstanceLock&) = delete;
    ~InstanceLock();

private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace platform
