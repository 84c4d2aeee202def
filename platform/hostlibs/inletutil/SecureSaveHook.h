// The host's say in a secure save (CSecureViewData::SecureSave): a hook the
// host installs for the process is told of every save once the new bytes
// are ready and before anything is written, and may refuse it; it is told
// again when the save has ended, written or not. The host keeps its audit
// trail through it; this library knows nothing of what the hook does.
#pragma once

#include <optional>
#include <string>

struct SecureSaveEvent {
    // The method file, with its extension.
    std::string m_strPath;
    // The file's bytes before the save; nullopt when the save creates it.
    std::optional<std::string> m_OldBytes;
    std::string m_strNewBytes;
};

class ISecureSaveHook {
public:
    virtual ~ISecureSaveHook() = default;
    // Empty: the save goes on. Anything else fails the save with that
    // message, and nothing is written.
    virtual std::string BeforeSave(const SecureSaveEvent& event) = 0;
    // After a save BeforeSave let go on: written tells whether the file
    // now holds the new bytes.
    virtual void AfterSave(const SecureSaveEvent& event, bool written) = 0;
};

// The hook of this process, or nullptr (the default: saves go on alone).
// The caller keeps the hook alive while it is installed.
void SetSecureSaveHook(ISecureSaveHook* hook);
ISecureSaveHook* GetSecureSaveHook();
