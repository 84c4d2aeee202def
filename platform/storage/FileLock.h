// A cross-process advisory lock guarding one file's read-modify-write.
//
// The lock is an exclusive flock() on a sidecar file next to the target,
// named "." + target name + ".lock" (e.g. ".machine.reg.lock"). The sidecar
// is created on first use and never removed, since removing it would let two
// processes lock different files of the same name. Cooperating writers (this
// library in any process) exclude each other; readers need no lock because
// writes replace the target atomically.
#pragma once

#include "platform/base/Status.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace storage {

class FileLock;

// A file read under its lock: the lock, held for as long as this lives, and
// the bytes (nullopt when there is no file), read as base::ReadFileBytes
// reads them.
struct LockedRead;

class FileLock {
public:
    // Blocks until the lock for target is held. The target's directory must
    // exist.
    static base::Result<FileLock> Acquire(const std::filesystem::path& target);

    static std::filesystem::path LockPathFor(const std::filesystem::path& target);
    // Takes the lock, then reads target.
    static base::Result<LockedRead> AcquireAndRead(const std::filesystem::path& target,
                                                   std::size_t maxBytes);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    // Releases the lock.
    ~FileLock();

private:
    explicit FileLock(int fd) : m_fd(fd) {}
    void Release();

    int m_fd = -1;
};

struct LockedRead {
    FileLock lock;
    std::optional<std::string> bytes;
};

} // namespace storage
