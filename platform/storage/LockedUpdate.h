// Read-modify-write of one file: under the file's cross-process lock, read
// the current bytes, let the caller compute the new bytes, and replace the
// file atomically. Missing directories on the way to the file are created
// only when there is something to write.
#pragma once

#include "platform/base/AtomicFile.h"
#include "platform/base/Status.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace storage {

// Receives the current bytes (nullopt when the file does not exist) and
// answers the new bytes, nullopt to leave the file as it is, or a failure,
// which is passed on and leaves the file untouched.
using FileEdit = std::function<base::Result<std::optional<std::string>>(
    const std::optional<std::string>& current)>;

// New bytes equal to the current ones are not written again. A current file
// of more than maxBytes, or one that is not a regular file, is refused
// without waiting (see base::ReadFileBytes).
// Within an open WriteBatch (WriteBatch.h) the change goes to the batch.
base::Status UpdateFileLocked(const std::filesystem::path& target, const FileEdit& edit,
                              std::size_t maxBytes = base::kNoFileSizeLimit);

// The file's bytes as the stores see them (base::ReadFileBytes), or, within
// an open WriteBatch that changed the file, the batch's copy.
base::Result<std::optional<std::string>>
ReadStoredBytes(const std::filesystem::path& path, std::size_t maxBytes = base::kNoFileSizeLimit);

} // namespace storage
