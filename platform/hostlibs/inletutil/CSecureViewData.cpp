#include "platform/hostlibs/inletutil/CSecureViewData.h"

#include "platform/archive/CArchiveS.h"
#include "platform/base/AtomicFile.h"
#include "platform/hostlibs/document/CGenericDoc.h"
#include "platform/hostlibs/inletutil/SecureSaveHook.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

// The permission bits of the existing file at path (through a link), or
// nullopt when there is none.
std::optional<mode_t> ExistingMode(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return info.st_mode & 07777;
}

// Why the existing file at path may not be replaced; empty when it may. A
// file without write permission for its owner is read-only, as an editor
// treats it, even for a user (root) the system would let write it.
std::string ReadOnlyReason(const std::string& path, mode_t mode) {
    int error = 0;
    if ((mode & S_IWUSR) == 0) {
        error = EACCES;
    } else if (::access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS)) {
        error = errno;
    }
    if (error == 0) {
        return {};
    }
    return "the method file \"" + path +
           "\" is read-only: " + std::error_code(error, std::generic_category()).message();
}

// Steps 3 and 4: the backup of the old bytes, then the file; empty on
// success, else why it failed.
std::string WriteWithBackup(const std::string& path, const std::optional<std::string>& old,
                            std::optional<mode_t> mode, const std::string& bytes) {
    // One write of both files, the backup first: their flushes share the
    // disk's commits, and the backup is in place before the method is
    // replaced.
    std::vector<base::FileReplacement> files;
    const std::string backupPath = CSecureViewData::BackupPathFor(path);
    if (old.has_value()) {
        // The backup is no more open to others than the method itself.
        const auto permissions =
            mode ? std::optional<std::filesystem::perms>(std::filesystem::perms(*mode))
                 : std::nullopt;
        files.push_back({backupPath, *old, permissions});
    }
    files.push_back({path, bytes, std::nullopt});
    if (const base::Status written = base::WriteFilesAtomically(files); !written.IsOk()) {
        if (old.has_value() && written.Message().find(backupPath) != std::string::npos) {
            return "the backup of \"" + path + "\" could not be written: " + written.Message();
        }
        return written.Message();
    }
    return {};
}

} // namespace

LUMORA_IMPLEMENT_DYNAMIC(CSecureViewData, CGenericData)

CSecureViewData::CSecureViewData(std::string dataId) : CGenericData(std::move(dataId)) {}

std::string CSecureViewData::BackupPathFor(const std::string& path) {
    return path + ".bak";
}

int CSecureViewData::SecureSave() {
    CGenericDoc* document = GetDocument();
    std::string path = document != nullptr ? document->GetPathName() : std::string();
    if (path.empty()) {
        SetLastError("the method has no file name to be saved under");
        return 0;
    }
    const std::filesystem::path file(path);
    if (!file.has_filename()) {
        SetLastError("\"" + path + "\" names a directory, not a method file");
        return 0;
    }
    if (!file.has_extension() && !m_strMethodExtension.empty()) {
        path += m_strMethodExtension;
    }

    const std::optional<mode_t> mode = ExistingMode(path);
    if (mode) {
        if (const std::string readOnly = ReadOnlyReason(path, *mode); !readOnly.empty()) {
            SetLastError(readOnly);
            return 0;
        }
    }

    CArchiveS ar;
    const bool stored = document->Serialize(ar);
    if (!stored || !ar.IsOk()) {
        SetLastError(ar.IsOk() ? "the method could not be stored" : ar.GetError());
        return 0;
    }
    const std::vector<std::uint8_t>& buffer = ar.GetBuffer();
    const std::string bytes(buffer.begin(), buffer.end());

    const auto old = base::ReadFileBytes(path);
    if (!old.IsOk()) {
        SetLastError(old.Message());
        return 0;
    }
    ISecureSaveHook* hook = GetSecureSaveHook();
    const SecureSaveEvent event{path, old.Value(), bytes};
    if (hook != nullptr) {
        if (const std::string refused = hook->BeforeSave(event); !refused.empty()) {
            SetLastError(refused);
            return 0;
        }
    }
    const std::string failure = WriteWithBackup(path, old.Value(), mode, bytes);
    if (hook != nullptr) {
        hook->AfterSave(event, failure.empty());
    }
    if (!failure.empty()) {
        SetLastError(failure);
        return 0;
    }
    if (path != document->GetPathName()) {
        document->SetPathName(path);
    }
    SetLastError({});
    return 1;
}
