// The file changes of one operation, landed together.
//
// While a WriteBatch is open, every read-modify-write of the stores
// (UpdateFileLocked: profile files, the registry) changes the batch's copy
// of the file instead of the file, and every read of the stores
// (ReadStoredBytes) sees that copy. The first change of a file takes the
// file's cross-process lock, which the batch holds until it ends, so that
// no other writer changes the file in between. Commit writes the changed
// files in one base::WriteFilesAtomically, in the order of their first
// change: each file is then replaced atomically, and a failure part way
// leaves every file either as it was or as the whole operation leaves it.
// A batch that ends without a commit writes nothing.
//
// Directory listings and plain file reads see the disk, not the batch.
// One batch at a time: a batch opened while another is open joins it (its
// Commit does nothing and answers success; the outer one writes).
#pragma once

#include "platform/base/Status.h"
#include "platform/storage/FileLock.h"
#include "platform/storage/LockedUpdate.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace storage {

class WriteBatch {
public:
    WriteBatch();
    WriteBatch(const WriteBatch&) = delete;
    WriteBatch& operator=(const WriteBatch&) = delete;
    ~WriteBatch();

    // Writes what changed and ends the batch; later changes go to the files
    // again.
    [[nodiscard]] base::Status Commit();

    // The open batch, or null.
    static WriteBatch* Current();

    // The batch's copy of the file when it has one.
    std::optional<std::optional<std::string>> Find(const std::filesystem::path& target) const;
    // UpdateFileLocked within the batch.
    [[nodiscard]] base::Status Edit(const std::filesystem::path& target, const FileEdit& edit,
                                    std::size_t maxBytes);

private:
    struct File {
        std::filesystem::path target;
        FileLock lock;
        std::optional<std::string> stored;
        std::optional<std::string> pending;
    };
    File* Lookup(const std::filesystem::path& target);
    const File* Lookup(const std::filesystem::path& target) const;
    void End();

    bool m_joined = false;
    bool m_open = true;
    std::vector<File> m_files;
};

} // namespace storage
