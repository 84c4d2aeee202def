#include "platform/base/AtomicFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace base {

namespace {

constexpr int kNoFault = -1;

std::atomic<int> s_failStep{kNoFault};
std::atomic<unsigned> s_tempCounter{0};

// The fault armed by FailAtomicWriteStepAt: its step and how many more
// times the step runs before it fails.
std::mutex s_countedFaultMutex;
int s_countedFaultStep = kNoFault;
unsigned s_countedFaultCalls = 0;

// Whether the counted fault fires at this run of step.
bool CountedFaultFires(AtomicWriteStep step) {
    const std::lock_guard<std::mutex> lock(s_countedFaultMutex);
    if (s_countedFaultStep != static_cast<int>(step)) {
        return false;
    }
    if (--s_countedFaultCalls > 0) {
        return false;
    }
    s_countedFaultStep = kNoFault;
    return true;
}

constexpr int kMaxLinkDepth = 40;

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
bool CopyMode(int fd, const std::filesystem::path& target,
              std::optional<std::filesystem::perms> permissions) {
    mode_t wanted = 0;
    if (permissions) {
        wanted = static_cast<mode_t>(*permissions) & 07777;
    } else {
        struct stat old {};
        if (::stat(target.c_str(), &old) != 0) {
            return true; // a new file keeps 0666 less the umask
        }
        wanted = old.st_mode & 07777;
    }
    struct stat fresh {};
    if (::fstat(fd, &fresh) != 0) {
        return false;
    }
    if ((fresh.st_mode & 07777) == wanted) {
        return true;
    }
    return ::fchmod(fd, wanted) == 0;
}

// The process id in a temporary file name "<prefix><pid>-<counter>", or 0
// when the name is not one of the target's temporary files.
pid_t TemporaryFileOwner(std::string_view name, std::string_view prefix) {
    if (name.substr(0, prefix.size()) != prefix) {
        return 0;
    }
    name.remove_prefix(prefix.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == name.size()) {
        return 0;
    }
    long pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + dash, pid);
    if (error != std::errc() || end != name.data() + dash || pid <= 0) {
        return 0;
    }
    for (const char c : name.substr(dash + 1)) {
        if (c < '0' || c > '9') {
            return 0;
        }
    }
    return static_cast<pid_t>(pid);
}

// Removes the target's temporary files whose writer no longer runs: a save
// killed between creating its temporary file and renaming it. A file of a
// process that still runs (this one included) may be a write in progress
// and is left alone. Best effort: what cannot be removed stays.
void RemoveStaleTemporaryFiles(const std::filesystem::path& directory,
                               const std::string& namePrefix) {
    DIR* listing = ::opendir(directory.c_str());
    if (listing == nullptr) {
        return;
    }
    const pid_t self = ::getpid();
    while (const dirent* entry = ::readdir(listing)) {
        const pid_t owner = TemporaryFileOwner(entry->d_name, namePrefix);
        if (owner == 0 || owner == self) {
            continue;
        }
        if (::kill(owner, 0) == 0 || errno != ESRCH) {
            continue; // still running, or not ours to judge
        }
        const std::filesystem::path stale = directory / entry->d_name;
        struct stat info {};
        if (::lstat(stale.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            ::unlink(stale.c_str());
        }
    }
    ::closedir(listing);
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
    // A pipe or a device is refused before it is opened (opening some
    // devices has effects of its own). The file is opened without blocking
    // and checked again, in case it was replaced in between; for a regular
    // file the flag changes nothing.
    struct stat before {};
    if (::stat(path.c_str(), &before) == 0 && !S_ISREG(before.st_mode)) {
        return Status::Failure("cannot read " + path.string() + ": not a regular file");
    }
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

Result<std::filesystem::path> ResolveWriteTarget(const std::filesystem::path& path) {
    std::filesystem::path current = path;
    for (int depth = 0; depth <= kMaxLinkDepth; ++depth) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return current; // missing, or not a link: written as it is
        }
        std::error_code error;
        const std::filesystem::path link = std::filesystem::read_symlink(current, error);
        if (error) {
            return Status::Failure("cannot follow the link " + current.string() + ": " +
                                   error.message());
        }
        current = link.is_absolute() ? link : current.parent_path() / link;
    }
    return Failure("cannot follow the link", path, ELOOP);
}

namespace {

// The fault seam of one call: the step FailNextAtomicWrite armed (for the
// first file that reaches it) and the counted fault.
class Faults {
public:
    Faults() : m_next(s_failStep.exchange(kNoFault)) {}
    bool Injected(AtomicWriteStep step) {
        const bool counted = CountedFaultFires(step);
        if (m_next == static_cast<int>(step)) {
            m_next = kNoFault;
            return true;
        }
        return counted;
    }

private:
    int m_next;
};

// One file of a call on its way: its temporary file written but not yet
// flushed, renamed or flushed into its directory.
struct Replacement {
    std::filesystem::path target;
    std::filesystem::path directory;
    std::filesystem::path tempPath;
    std::unique_ptr<FileDescriptor> fd;
    std::unique_ptr<TempFileGuard> guard;
};

// Checks the target and writes the bytes to a new temporary file beside it.
Status Prepare(const FileReplacement& file, Faults& faults, Replacement& out) {
    const std::filesystem::path& requested = file.target;
    if (requested.filename().empty()) {
        return Status::Failure("not a file path: " + requested.string());
    }
    Result<std::filesystem::path> resolved = ResolveWriteTarget(requested);
    if (!resolved.IsOk()) {
        return resolved.GetStatus();
    }
    const std::filesystem::path& target = resolved.Value();
    if (target.filename().empty()) {
        return Status::Failure("not a file path: " + target.string());
    }
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        return Status::Failure("cannot replace " + target.string() + ": not a regular file");
    }
    const std::filesystem::path directory =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    const std::string namePrefix = "." + target.filename().string() + ".tmp-";
    const std::string prefix = namePrefix + std::to_string(static_cast<long>(::getpid())) + "-";
    RemoveStaleTemporaryFiles(directory, namePrefix);

    if (faults.Injected(AtomicWriteStep::Create)) {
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
    out.fd = std::make_unique<FileDescriptor>(opened);
    out.guard = std::make_unique<TempFileGuard>(tempPath);

    if (faults.Injected(AtomicWriteStep::Write)) {
        return InjectedFailure("cannot write", tempPath);
    }
    if (!CopyMode(out.fd->Get(), target, file.permissions)) {
        return Failure("cannot set the permissions of", tempPath, errno);
    }
    if (!WriteAll(out.fd->Get(), file.bytes)) {
        return Failure("cannot write", tempPath, errno);
    }
    out.target = target;
    out.directory = directory;
    out.tempPath = tempPath;
    return Status();
}

// Starts the write-out of a temporary file, so that the flushes that follow
// find their data on its way (and the first of them commits the others'
// metadata with its own). Only a hint: what it cannot do, the flush does.
void StartWriteOut(const Replacement& file) {
#if defined(__linux__)
    (void)::sync_file_range(file.fd->Get(), 0, 0, SYNC_FILE_RANGE_WRITE);
#else
    (void)file;
#endif
}

Status Flush(Replacement& file, Faults& faults) {
    if (faults.Injected(AtomicWriteStep::SyncFile)) {
        return InjectedFailure("cannot flush", file.tempPath);
    }
    if (::fsync(file.fd->Get()) != 0 || !file.fd->Close()) {
        return Failure("cannot flush", file.tempPath, errno);
    }
    return Status();
}

Status Rename(Replacement& file, Faults& faults) {
    if (faults.Injected(AtomicWriteStep::Rename)) {
        return InjectedFailure("cannot replace", file.target);
    }
    if (::rename(file.tempPath.c_str(), file.target.c_str()) != 0) {
        return Failure("cannot replace", file.target, errno);
    }
    file.guard->Release();
    return Status();
}

// Flushes each directory the first `renamed` files were renamed into, once;
// the first failure is answered, the other directories are flushed all the
// same.
Status SyncDirectories(const std::vector<Replacement>& files, std::size_t renamed, Faults& faults) {
    Status first;
    std::vector<std::filesystem::path> done;
    for (std::size_t i = 0; i < renamed; ++i) {
        const Replacement& file = files[i];
        if (std::find(done.begin(), done.end(), file.directory) != done.end()) {
            continue;
        }
        done.push_back(file.directory);
        Status synced = SyncDirectory(file.directory, file.target,
                                      faults.Injected(AtomicWriteStep::SyncDirectory));
        if (first.IsOk() && !synced.IsOk()) {
            first = std::move(synced);
        }
    }
    return first;
}

} // namespace

Status WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                           std::optional<std::filesystem::perms> permissions) {
    const FileReplacement file{target, bytes, permissions};
    return WriteFilesAtomically(std::span<const FileReplacement>(&file, 1));
}

Status WriteFilesAtomically(std::span<const FileReplacement> files) {
    Faults faults;
    std::vector<Replacement> pending(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (Status prepared = Prepare(files[i], faults, pending[i]); !prepared.IsOk()) {
            return prepared;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (pending[j].target == pending[i].target) {
                return Status::Failure("cannot replace " + pending[i].target.string() +
                                       " twice in one write");
            }
        }
    }
    if (pending.size() > 1) {
        for (const Replacement& file : pending) {
            StartWriteOut(file);
        }
    }
    for (Replacement& file : pending) {
        if (Status flushed = Flush(file, faults); !flushed.IsOk()) {
            return flushed;
        }
    }
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (Status renamed = Rename(pending[i], faults); !renamed.IsOk()) {
            (void)SyncDirectories(pending, i, faults);
            return renamed;
        }
    }
    return SyncDirectories(pending, pending.size(), faults);
}

void FailNextAtomicWrite(AtomicWriteStep step) {
    s_failStep.store(static_cast<int>(step));
}

void FailAtomicWriteStepAt(AtomicWriteStep step, unsigned callNumber) {
    const std::lock_guard<std::mutex> lock(s_countedFaultMutex);
    s_countedFaultStep = callNumber > 0 ? static_cast<int>(step) : kNoFault;
    s_countedFaultCalls = callNumber;
}

bool AtomicWriteFaultPending() {
    const std::lock_guard<std::mutex> lock(s_countedFaultMutex);
    return s_countedFaultStep != kNoFault;
}

void ClearAtomicWriteFault() {
    const std::lock_guard<std::mutex> lock(s_countedFaultMutex);
    s_countedFaultStep = kNoFault;
    s_countedFaultCalls = 0;
}

} // namespace base
