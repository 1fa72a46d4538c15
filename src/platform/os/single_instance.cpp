// The single-instance lock file.
#include "platform/os/single_instance.h"

#include "platform/os/paths.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace os {

std::filesystem::path SingleInstance::lock_path(const std::string& name)
{
    const std::filesystem::path folder = user_runtime_folder();
    return folder.empty() ? folder : folder / (name + ".lock");
}

SingleInstance::SingleInstance(const std::string& name)
{
    const std::filesystem::path path = lock_path(name);
    if (path.empty()) {
        return;
    }
    // O_NOFOLLOW: a link planted under the lock's name is not followed.
    m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_fd < 0) {
        return;
    }
    int rc = -1;
    do {
        rc = ::flock(m_fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        m_first = errno != EWOULDBLOCK;
        ::close(m_fd);
        m_fd = -1;
    }
}

SingleInstance::~SingleInstance()
{
    if (m_fd >= 0) {
        ::close(m_fd); // releases the lock; the file stays for the next start
    }
}

} // namespace os
