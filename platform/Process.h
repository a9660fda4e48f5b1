#pragma once
// What the running process knows about itself and its user.
#include <optional>
#include <string>

namespace platform {

// The full path of the running executable; empty when it cannot be found out.
std::string ExecutablePath();

// The value of an environment variable; nothing when it is unset or empty.
std::optional<std::string> Environment(const char* name);

// A relative path in the environment variable becomes absolute, against the working folder of this
// moment, normalised ("./x", "a/../x"); an absolute, empty or unset one stays.
void MakeEnvironmentPathAbsolute(const char* name);

// The user's home folder: $HOME, else the password database's entry; empty when neither knows it.
std::string HomeDirectory();

}  // namespace platform
