/*
 * Reads whole files and replaces them through a temporary file and a rename. The write path has a
 * fixed order: create the temporary file, copy the old mode, write, fsync, close, rename, sync the
 * directory. The rename comes only after the data is flushed, so that a crash doesn't leave the
 * target's name on half-written bytes. TempFileGuard deletes the temporary file on each early
 * return after its creation. Two process-wide atomics serve all calls: a counter for temporary
 * names and a one-shot fault switch.
 */
#include "platform/storage/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace storage {

namespace {

std::atomic<bool> s_failNextWrite{false};
std::atomic<unsigned> s_tempCounter{0};

std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

Status Failure(const std::string& what, const std::filesystem::path& path, int error) {
    return Status::Failure(what + " " + path.string() + ": " + ErrnoText(error));
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than asked, so done moves on by what it accepted and the next
        // call starts there; an interrupted call is retried from the same place.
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

void SyncDirectory(const std::filesystem::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd); // best effort: the rename itself has already happened
        ::close(fd);
    }
}

} // namespace

Result<std::optional<std::string>> ReadFileBytes(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR means that a part of the path before the last is not a directory, so the file
        // can't exist either; both errors count as no file.
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::optional<std::string>();
        }
        return Failure("cannot open", path, errno);
    }
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            // close may change errno, so the read's error is saved first.
            const int error = errno;
            ::close(fd);
            return Failure("cannot read", path, error);
        }
        if (n == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return std::optional<std::string>(std::move(bytes));
}

Status WriteFileAtomically(const std::filesystem::path& target, const std::string& bytes) {
    if (target.filename().empty()) {
        return Status::Failure("not a file path: " + target.string());
    }
    const std::filesystem::path directory =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    const std::string prefix = "." + target.filename().string() + ".tmp-" +
                               std::to_string(static_cast<long>(::getpid())) + "-";

    std::filesystem::path tempPath;
    int fd = -1;
    // O_EXCL makes open fail on a name already taken, for example one left by an earlier process
    // with the same pid; the next attempt then draws a new counter value. Any other error ends the
    // attempts at once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tempPath = directory / (prefix + std::to_string(s_tempCounter.fetch_add(1)));
        fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            return Failure("cannot create temporary file", tempPath, errno);
        }
    }
    if (fd < 0) {
        return Status::Failure("cannot create a temporary file in " + directory.string());
    }
    // The guard starts only once this call has created the file; earlier it could delete one that
    // belongs to another writer.
    TempFileGuard guard(tempPath);

    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777); // best effort; the content matters more
    }
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return Failure("cannot write", tempPath, error);
    }
    if (::close(fd) != 0) {
        return Failure("cannot write", tempPath, errno);
    }
    // exchange reads and clears the switch in one step, so of several threads writing at once only
    // one takes the fault. A write that failed before this point leaves it set.
    if (s_failNextWrite.exchange(false)) {
        return Status::Failure("cannot replace " + target.string() + ": injected write fault");
    }
    if (::rename(tempPath.c_str(), target.c_str()) != 0) {
        return Failure("cannot replace", target, errno);
    }
    guard.Release();
    SyncDirectory(directory);
    return Status();
}

void FailNextAtomicWrite() {
    s_failNextWrite.store(true);
}

} // namespace storage
