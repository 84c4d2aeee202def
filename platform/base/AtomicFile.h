// Whole-file reads and atomic whole-file replacement.
//
// WriteFileAtomically writes the new bytes to a temporary file in the
// target's directory (named "." + target name + ".tmp-" + a unique suffix,
// hidden from directory listings), flushes it to disk, renames it over the
// target and flushes the directory, so that a reader sees either the old
// file or the new one, never a part of either. Every step is checked:
// - a failure before the rename leaves the old file as it was and removes
//   the temporary file;
// - a failure to flush the directory after the rename is reported as well:
//   the new bytes are in place but might not survive a power loss. A file
//   system that cannot flush directories at all (EINVAL) counts as flushed.
// An existing target's permission bits are kept (or the given ones are
// used); a new file gets 0666 less the umask. The target's directory must
// exist.
//
// A target that is a symbolic link is not replaced: the write goes through
// to the file the link names (following a chain of links), so the link
// stays. An existing target that is not a regular file (a directory, a
// pipe, a device) is refused. Temporary files of the target left behind by
// a process that no longer runs (a killed save) are removed first.
#pragma once

#include "platform/base/Status.h"

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace base {

inline constexpr std::size_t kNoFileSizeLimit = std::numeric_limits<std::size_t>::max();

// The bytes of the regular file at path; nullopt when there is no file
// there; a failure when it exists but cannot be read, is not a regular file
// (a directory, a pipe: nothing that could block) or holds more than
// maxBytes.
Result<std::optional<std::string>> ReadFileBytes(const std::filesystem::path& path,
                                                 std::size_t maxBytes = kNoFileSizeLimit);

// permissions, when given, are the new file's permission bits in place of
// the existing target's or the default ones.
Status WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                           std::optional<std::filesystem::perms> permissions = std::nullopt);

struct FileReplacement {
    std::filesystem::path target;
    std::string_view bytes;
    std::optional<std::filesystem::perms> permissions;
};

// Several files replaced as WriteFileAtomically replaces one, with the cost
// of about one: every temporary file is written first, then all are flushed
// (the flushes of a batch share their disk commits), renamed in the order
// given, and each directory is flushed once. Each file is replaced
// atomically, not the set: a failure before the first rename leaves every
// file as it was; a failed rename leaves the files before it replaced and
// those from it on as they were (so order the files so that the one whose
// presence says the others are complete comes last). A target may appear
// once.
Status WriteFilesAtomically(std::span<const FileReplacement> files);

// The file a write to path replaces: path itself, or for a symbolic link
// the file at the end of its chain of links (which need not exist yet).
// Fails for a chain of links that loops or is too long.
Result<std::filesystem::path> ResolveWriteTarget(const std::filesystem::path& path);

// The steps of WriteFileAtomically a test can make fail.
enum class AtomicWriteStep {
    Create,        // creating the temporary file
    Write,         // writing its bytes
    SyncFile,      // flushing it to disk and closing it
    Rename,        // renaming it over the target
    SyncDirectory, // flushing the directory after the rename
};

// Test seam: the next WriteFileAtomically (or WriteFilesAtomically: its
// first file to reach the step) in this process fails at `step` as if the
// system call had failed there, and then does what a real failure at that
// step does. Process-wide; cleared by the call it affects.
void FailNextAtomicWrite(AtomicWriteStep step = AtomicWriteStep::Rename);

// Test seam: counting from now, the callNumber-th time (1 for the next)
// any WriteFileAtomically in this process reaches `step`, that step fails
// as FailNextAtomicWrite makes it fail. Writes before it are done as usual.
// Process-wide; cleared by the failure it injects or by
// ClearAtomicWriteFault. A crash-consistency test arms it for k = 1, 2, ...
// until AtomicWriteFaultPending says an operation no longer reached it.
void FailAtomicWriteStepAt(AtomicWriteStep step, unsigned callNumber);
// Whether the fault armed by FailAtomicWriteStepAt has not fired yet.
bool AtomicWriteFaultPending();
void ClearAtomicWriteFault();

} // namespace base
