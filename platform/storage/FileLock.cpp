#include "platform/storage/FileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace storage {

std::filesystem::path FileLock::LockPathFor(const std::filesystem::path& target) {
    const std::string name = "." + target.filename().string() + ".lock";
    return target.has_parent_path() ? target.parent_path() / name : std::filesystem::path(name);
}

base::Result<FileLock> FileLock::Acquire(const std::filesystem::path& target) {
    const std::filesystem::path lockPath = LockPathFor(target);
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        return base::Status::Failure("cannot open lock file " + lockPath.string() + ": " +
                                     std::error_code(errno, std::generic_category()).message());
    }
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            const int error = errno;
            ::close(fd);
            return base::Status::Failure("cannot lock " + lockPath.string() + ": " +
                                         std::error_code(error, std::generic_category()).message());
        }
    }
    return FileLock(fd);
}

FileLock::FileLock(FileLock&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        Release();
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

FileLock::~FileLock() {
    Release();
}

void FileLock::Release() {
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
        m_fd = -1;
    }
}

} // namespace storage
