// Whole-file reads and atomic whole-file replacement.
//
// WriteFileAtomically writes the new bytes to a temporary file in the
// target's directory (named "." + target name + ".tmp-" + a unique suffix),
// flushes it to disk, and renames it over the target, so that a reader sees
// either the old file or the new one, never a part of either. On any failure
// the old file is left as it was and the temporary file is removed.
// An existing target's permission bits are kept; a new file gets 0666 less
// the umask. The target's directory must exist.
#pragma once

#include "platform/storage/Status.h"

#include <filesystem>
#include <optional>
#include <string>

namespace storage {

// The file's bytes; nullopt when the file does not exist; a failure when it
// exists but cannot be read (e.g. it is a directory).
Result<std::optional<std::string>> ReadFileBytes(const std::filesystem::path& path);

Status WriteFileAtomically(const std::filesystem::path& target, const std::string& bytes);

// Test seam: the next WriteFileAtomically in this process writes and flushes
// its temporary file and then fails as if the rename had failed. Process-wide;
// cleared by the write it affects.
void FailNextAtomicWrite();

} // namespace storage
