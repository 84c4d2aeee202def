#include "platform/base/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace base {

namespace {

constexpr int kNoFault = -1;

std::atomic<int> s_failStep{kNoFault};
std::atomic<unsigned> s_tempCounter{0};

std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

Status Failure(const std::string& what, const std::filesystem::path& path, int error) {
    return Status::Failure(what + " " + path.string() + ": " + ErrnoText(error));
}

Status InjectedFailure(const std::string& what, const std::filesystem::path& path) {
    return Status::Failure(what + " " + path.string() + ": injected write fault");
}

Status TooLarge(const std::filesystem::path& path, std::size_t maxBytes) {
    return Status::Failure("cannot read " + path.string() + ": larger than the " +
                           std::to_string(maxBytes) + " bytes allowed");
}

// An open file descriptor, closed when it goes unless Close() closed it
// first and said how that went.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }

    int Get() const { return m_fd; }
    // False, with errno set, when closing reports an error (for a file just
    // written: its bytes may not all have reached the disk).
    bool Close() { return ::close(std::exchange(m_fd, -1)) == 0; }

private:
    int m_fd;
};

// Removes the temporary file unless the write got as far as renaming it.
class TempFileGuard {
public:
    explicit TempFileGuard(std::filesystem::path path) : m_path(std::move(path)) {}
    TempFileGuard(const TempFileGuard&) = delete;
    TempFileGuard& operator=(const TempFileGuard&) = delete;
    ~TempFileGuard() {
        if (!m_released) {
            ::unlink(m_path.c_str());
        }
    }
    void Release() { m_released = true; }

private:
    std::filesystem::path m_path;
    bool m_released = false;
};

bool WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Gives the temporary file the permission bits of the file it replaces.
// Nothing to do when they are already the same, so that a file system
// without permission bits (which answers every file with one mode) never
// refuses the write.
bool CopyMode(int fd, const std::filesystem::path& target) {
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0) {
        return true; // a new file keeps 0666 less the umask
    }
    struct stat fresh {};
    if (::fstat(fd, &fresh) != 0) {
        return false;
    }
    if ((fresh.st_mode & 07777) == (old.st_mode & 07777)) {
        return true;
    }
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// Flushes the directory entry of a rename that has already happened.
Status SyncDirectory(const std::filesystem::path& directory, const std::filesystem::path& target,
                     bool injected) {
    const std::string what = "replaced " + target.string() + " but cannot flush directory";
    if (injected) {
        return InjectedFailure(what, directory);
    }
    const int opened = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0) {
        return Failure(what, directory, errno);
    }
    FileDescriptor fd(opened);
    if (::fsync(fd.Get()) != 0 && errno != EINVAL) {
        return Failure(what, directory, errno);
    }
    if (!fd.Close()) {
        return Failure(what, directory, errno);
    }
    return Status();
}

} // namespace

Result<std::optional<std::string>> ReadFileBytes(const std::filesystem::path& path,
                                                 std::size_t maxBytes) {
    // Not blocking, so that opening a pipe cannot hang before it is refused
    // as not a regular file; for a regular file the flag changes nothing.
    const int opened = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (opened < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::optional<std::string>();
        }
        return Failure("cannot open", path, errno);
    }
    FileDescriptor fd(opened);
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        return Failure("cannot read", path, errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return Status::Failure("cannot read " + path.string() + ": not a regular file");
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        return TooLarge(path, maxBytes);
    }
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Failure("cannot read", path, errno);
        }
        if (n == 0) {
            break;
        }
        // The file may have grown since it was measured.
        if (static_cast<std::size_t>(n) > maxBytes - bytes.size()) {
            return TooLarge(path, maxBytes);
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return std::optional<std::string>(std::move(bytes));
}

Status WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    const int fault = s_failStep.exchange(kNoFault);
    const auto injected = [fault](AtomicWriteStep step) { return fault == static_cast<int>(step); };
    if (target.filename().empty()) {
        return Status::Failure("not a file path: " + target.string());
    }
    const std::filesystem::path directory =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    const std::string prefix = "." + target.filename().string() + ".tmp-" +
                               std::to_string(static_cast<long>(::getpid())) + "-";

    if (injected(AtomicWriteStep::Create)) {
        return InjectedFailure("cannot create a temporary file in", directory);
    }
    std::filesystem::path tempPath;
    int opened = -1;
    for (int attempt = 0; attempt < 100 && opened < 0; ++attempt) {
        tempPath = directory / (prefix + std::to_string(s_tempCounter.fetch_add(1)));
        opened = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (opened < 0 && errno != EEXIST) {
            return Failure("cannot create temporary file", tempPath, errno);
        }
    }
    if (opened < 0) {
        return Status::Failure("cannot create a temporary file in " + directory.string());
    }
    FileDescriptor fd(opened);
    TempFileGuard guard(tempPath);

    if (injected(AtomicWriteStep::Write)) {
        return InjectedFailure("cannot write", tempPath);
    }
    if (!CopyMode(fd.Get(), target)) {
        return Failure("cannot set the permissions of", tempPath, errno);
    }
    if (!WriteAll(fd.Get(), bytes) || ::fsync(fd.Get()) != 0 || !fd.Close()) {
        return Failure("cannot write", tempPath, errno);
    }
    if (injected(AtomicWriteStep::Rename)) {
        return InjectedFailure("cannot replace", target);
    }
    if (::rename(tempPath.c_str(), target.c_str()) != 0) {
        return Failure("cannot replace", target, errno);
    }
    guard.Release();
    return SyncDirectory(directory, target, injected(AtomicWriteStep::SyncDirectory));
}

void FailNextAtomicWrite(AtomicWriteStep step) {
    s_failStep.store(static_cast<int>(step));
}

} // namespace base
