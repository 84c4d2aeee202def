/*
 * Runs an edit callback on a file's current bytes and stores the result. UpdateFileLocked first
 * makes sure that the directory exists, then hands the edit to the current WriteBatch if there is
 * one, else reads, edits and writes under the file's lock. ReadStoredBytes likewise prefers what
 * the current batch holds for a path over the file on disk.
 */
#include "platform/storage/LockedUpdate.h"

#include "platform/base/AtomicFile.h"
#include "platform/storage/FileLock.h"
#include "platform/storage/WriteBatch.h"

#include <system_error>

namespace storage {

namespace {

base::Status EditLockedFile(const std::filesystem::path& target, const FileEdit& edit,
                            std::size_t maxBytes) {
    // current lives until the function returns, so the lock covers the read, the edit and the
    // write.
    base::Result<LockedRead> current = FileLock::AcquireAndRead(target, maxBytes);
    if (!current.IsOk()) {
        return current.GetStatus();
    }
    base::Result<std::optional<std::string>> next = edit(current.Value().bytes);
    if (!next.IsOk()) {
        return next.GetStatus();
    }
    // No value means that there is nothing to write. An empty string is a value: with no file yet
    // it differs from nullopt, so an empty file is created.
    if (!next.Value().has_value() || next.Value() == current.Value().bytes) {
        return base::Status();
    }
    return base::WriteFileAtomically(target, *next.Value());
}

} // namespace

base::Status UpdateFileLocked(const std::filesystem::path& target, const FileEdit& edit,
                              std::size_t maxBytes) {
    const std::filesystem::path directory = target.parent_path();
    if (!directory.empty()) {
        std::error_code error;
        if (!std::filesystem::is_directory(directory, error)) {
            // Without the directory there is no file yet: only create the
            // directories when the edit has something to write.
            base::Result<std::optional<std::string>> fresh = edit(std::nullopt);
            if (!fresh.IsOk()) {
                return fresh.GetStatus();
            }
            if (!fresh.Value().has_value()) {
                return base::Status();
            }
            // The result in fresh only decides whether to create the directory. The edit is passed
            // on below, and EditLockedFile runs it again on the bytes read under the lock, so an
            // edit must bear being called twice.
            std::filesystem::create_directories(directory, error);
            if (error) {
                return base::Status::Failure("cannot create directory " + directory.string() +
                                             ": " + error.message());
            }
        }
    }
    if (WriteBatch* batch = WriteBatch::Current()) {
        return batch->Edit(target, edit, maxBytes);
    }
    return EditLockedFile(target, edit, maxBytes);
}

base::Result<std::optional<std::string>> ReadStoredBytes(const std::filesystem::path& path,
                                                         std::size_t maxBytes) {
    if (const WriteBatch* batch = WriteBatch::Current()) {
        if (auto pending = batch->Find(path)) {
            return std::move(*pending);
        }
    }
    return base::ReadFileBytes(path, maxBytes);
}

} // namespace storage
