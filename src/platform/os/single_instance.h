// One running copy per user: a lock file held with flock for the life of the program.
#pragma once

#include <filesystem>
#include <string>

namespace os {

// Holds the per-user lock named after `name` (the executable's file name) while it lives.
class SingleInstance {
public:
    // Tries to take the lock "<name>.lock" in the user's runtime folder (see user_runtime_folder).
    explicit SingleInstance(const std::string& name);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this is the only holder; false when another instance holds the lock. When the
    // lock file cannot be made at all the program is let run (true).
    bool is_first() const { return m_first; }

    // The lock file used for `name`; empty when no runtime folder exists.
    static std::filesystem::path lock_path(const std::string& name);

private:
    int m_fd = -1;
    bool m_first = true;
};

} // namespace os
