/*
 * Reads and replaces whole files through POSIX calls. Writing fills a temporary file beside the
 * target, syncs it and renames it over the target, so whoever opens the path finds the old content
 * or the new, not a mix. Reading is capped by the caller's limit and hands over the bytes only on
 * success. Both answer false on failure, with the reason in error.
 */
#include "platform/archive/ArchiveFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {

std::string Describe(const char* action, const std::string& path, int err) {
    return std::string(action) + " \"" + path +
           "\" failed: " + std::generic_category().message(err);
}

std::string DirectoryOf(const std::string& path) {
    // "/a.bin" gives "/", "data/a.bin" gives "data", and a bare "a.bin" gives ".".
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than offered: if 4 of 10 are taken, the next round offers 6
        // from offset 4.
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

} // namespace

bool WriteFileAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes,
                     std::string& error) {
    if (path.empty()) {
        error = "cannot write a file without a name";
        return false;
    }
    // Keep the permission bits of the file being replaced; a new file gets
    // the usual 0666 less the umask (mkstemp itself creates 0600).
    mode_t mode = 0;
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) {
        // The mask drops the file type bits, which fchmod does not take.
        mode = existing.st_mode & 07777;
    } else {
        // The umask can be read only by setting it, so it is put back at once.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    // The temporary file lies in the target's directory because rename cannot cross file systems;
    // mkstemp replaces the X's in place.
    std::string temp = path + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = Describe("creating a temporary file for", path, errno);
        return false;
    }
    // The chain stops at the first failure, so errno still belongs to that step. The sync must
    // come before the rename, or a crash could leave the new name on incomplete data.
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int err = ok ? 0 : errno;
    // close can report a late write error, but an earlier error keeps its place as the reason.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        error = Describe("writing", path, err);
        return false;
    }
    // Syncing the directory makes the rename itself durable. The new file is already in place, so
    // a failure here does not change the answer.
    const int dir = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool ReadWholeFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes,
                   std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) {
        error = Describe("opening", path, errno);
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = Describe("reading", path, errno);
        ::close(fd);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = "\"" + path + "\" is not a regular file";
        ::close(fd);
        return false;
    }
    // An early refusal only; the file may still grow, so the loop checks again.
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        error =
            "\"" + path + "\" is larger than the " + std::to_string(maxBytes) + " bytes allowed";
        ::close(fd);
        return false;
    }
    std::vector<std::uint8_t> data;
    std::uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = Describe("reading", path, errno);
            ::close(fd);
            return false;
        }
        if (n == 0) {
            break;
        }
        data.insert(data.end(), chunk, chunk + n);
        // Checked after each chunk, so data exceeds the limit by at most 65536 bytes; a file of
        // exactly maxBytes is accepted.
        if (data.size() > maxBytes) {
            error = "\"" + path + "\" is larger than the " + std::to_string(maxBytes) +
                    " bytes allowed";
            ::close(fd);
            return false;
        }
    }
    ::close(fd);
    bytes = std::move(data);
    return true;
}
