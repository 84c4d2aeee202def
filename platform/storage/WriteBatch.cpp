/*
 * Collects file changes in memory and writes them together. The outermost batch registers itself
 * in s_current, where Current finds it. Edit locks and reads a file on its first change and later
 * works on the pending copy, which Find answers; Commit writes the copies that differ from what
 * was read, then ends the batch.
 */
#include "platform/storage/WriteBatch.h"

#include "platform/base/AtomicFile.h"

#include <algorithm>
#include <utility>

namespace storage {

namespace {

WriteBatch* s_current = nullptr;

// Compares by spelling without touching the disk: "a/./b" and "a/x/../b" both become "a/b".
std::filesystem::path Key(const std::filesystem::path& target) {
    return target.lexically_normal();
}

} // namespace

WriteBatch::WriteBatch() {
    if (s_current != nullptr) {
        m_joined = true;
        m_open = false;
        return;
    }
    s_current = this;
}

WriteBatch::~WriteBatch() {
    End();
}

void WriteBatch::End() {
    // A joined batch was never open, so its end leaves the outer batch registered.
    if (m_open) {
        m_open = false;
        s_current = nullptr;
    }
    m_files.clear(); // releases the locks
}

WriteBatch* WriteBatch::Current() {
    return s_current;
}

WriteBatch::File* WriteBatch::Lookup(const std::filesystem::path& target) {
    const std::filesystem::path key = Key(target);
    const auto found = std::find_if(m_files.begin(), m_files.end(),
                                    [&](const File& f) { return f.target == key; });
    return found == m_files.end() ? nullptr : &*found;
}

const WriteBatch::File* WriteBatch::Lookup(const std::filesystem::path& target) const {
    return const_cast<WriteBatch*>(this)->Lookup(target);
}

// An empty outer optional means the batch has no copy; an empty inner one means it has the file,
// but without contents.
std::optional<std::optional<std::string>>
WriteBatch::Find(const std::filesystem::path& target) const {
    if (const File* file = Lookup(target)) {
        return file->pending;
    }
    return std::nullopt;
}

base::Status WriteBatch::Edit(const std::filesystem::path& target, const FileEdit& edit,
                              std::size_t maxBytes) {
    File* file = Lookup(target);
    if (file == nullptr) {
        base::Result<LockedRead> read = FileLock::AcquireAndRead(target, maxBytes);
        if (!read.IsOk()) {
            return read.GetStatus();
        }
        LockedRead& current = read.Value();
        m_files.push_back(File{Key(target), std::move(current.lock), current.bytes, current.bytes});
        file = &m_files.back();
    }
    // A failed edit leaves pending as it was, and the lock stays held.
    base::Result<std::optional<std::string>> next = edit(file->pending);
    if (!next.IsOk()) {
        return next.GetStatus();
    }
    if (next.Value().has_value()) {
        file->pending = std::move(*next.Value());
    }
    return base::Status();
}

base::Status WriteBatch::Commit() {
    if (!m_open) {
        return base::Status();
    }
    std::vector<base::FileReplacement> changed;
    for (const File& file : m_files) {
        if (file.pending.has_value() && file.pending != file.stored) {
            changed.push_back({file.target, *file.pending, std::nullopt});
        }
    }
    base::Status written = base::WriteFilesAtomically(changed);
    // Only after the write, because End releases the locks; it runs after a failed write too.
    End();
    return written;
}

} // namespace storage
