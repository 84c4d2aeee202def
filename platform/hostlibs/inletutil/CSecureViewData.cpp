#include "platform/hostlibs/inletutil/CSecureViewData.h"

#include "platform/archive/CArchiveS.h"
#include "platform/base/AtomicFile.h"
#include "platform/hostlibs/document/CGenericDoc.h"

#include <filesystem>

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
    if (old.Value().has_value()) {
        if (const base::Status backup =
                base::WriteFileAtomically(BackupPathFor(path), *old.Value());
            !backup.IsOk()) {
            SetLastError("the backup of \"" + path +
                         "\" could not be written: " + backup.Message());
            return 0;
        }
    }
    if (const base::Status written = base::WriteFileAtomically(path, bytes); !written.IsOk()) {
        SetLastError(written.Message());
        return 0;
    }
    if (path != document->GetPathName()) {
        document->SetPathName(path);
    }
    SetLastError({});
    return 1;
}
