/*
 * Takes an exclusive flock on a sidecar file and ties it to an object's lifetime. Acquire opens
 * the sidecar, waits for the lock and hands the descriptor to a FileLock; moving passes the
 * descriptor on, and the destructor unlocks and closes it. AcquireAndRead locks before it reads,
 * so a cooperating writer can't change the file between that read and a write made under the same
 * lock.
 */
#include "platform/storage/FileLock.h"

#include "platform/base/AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace storage {

namespace {

base::Status NotARegularFile(const std::filesystem::path& lockPath) {
    return base::Status::Failure("cannot open lock file " + lockPath.string() +
                                 ": not a regular file");
}

} // namespace

// "conf/a.txt" gives "conf/.a.txt.lock"; a bare "a.txt" gives ".a.txt.lock" in the working
// directory.
std::filesystem::path FileLock::LockPathFor(const std::filesystem::path& target) {
    const std::string name = "." + target.filename().string() + ".lock";
    return target.has_parent_path() ? target.parent_path() / name : std::filesystem::path(name);
}

base::Result<FileLock> FileLock::Acquire(const std::filesystem::path& target) {
    const std::filesystem::path lockPath = LockPathFor(target);
    // Whatever sits at the lock's path is opened only when it is a regular
    // file, and without blocking, so that a pipe or a device there is
    // refused instead of hanging.
    struct stat before {};
    if (::stat(lockPath.c_str(), &before) == 0 && !S_ISREG(before.st_mode)) {
        return NotARegularFile(lockPath);
    }
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) {
        return base::Status::Failure("cannot open lock file " + lockPath.string() + ": " +
                                     std::error_code(errno, std::generic_category()).message());
    }
    struct stat opened {};
    // The path may have changed since the stat above, so the opened descriptor is checked again;
    // unlike a path, it can't come to mean another file.
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return NotARegularFile(lockPath);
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

base::Result<LockedRead> FileLock::AcquireAndRead(const std::filesystem::path& target,
                                                  std::size_t maxBytes) {
    base::Result<FileLock> lock = Acquire(target);
    if (!lock.IsOk()) {
        return lock.GetStatus();
    }
    base::Result<std::optional<std::string>> bytes = base::ReadFileBytes(target, maxBytes);
    if (!bytes.IsOk()) {
        // Returning here destroys lock, which lets other writers in.
        return bytes.GetStatus();
    }
    return LockedRead{std::move(lock.Value()), std::move(bytes.Value())};
}

// The source is left at -1, so that just one object closes the descriptor.
FileLock::FileLock(FileLock&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    // Without this test, assigning an object to itself would release its own lock.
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
