// The audit trail of secure saves: once installed as the process's
// secure-save hook (SecureSaveHook.h, Install), it appends one record (AuditTrail.h) to the
// trail beside the method before the file is replaced, and takes it back
// when the file could not be written. A trail that cannot be appended to
// fails the save with the reason: a method is never saved without its
// record while the trail is on.
//
// Configuration (machine registry, read at each save):
//   ...\LumoraM48Control\Configuration\Audit Trail           0 turns the
//       trail off (default 1, on)
//   ...\LumoraM48Control\Configuration\Audit Reason Required nonzero asks
//       for a reason before each save (default 0)
// The appending holds the trail's cross-process lock until the save ends.
#pragma once

#include "host/records/AuditTrail.h"

#include "platform/hostlibs/inletutil/SecureSaveHook.h"
#include "platform/storage/FileLock.h"

#include <functional>
#include <optional>
#include <string>

struct AuditIdentity {
    std::string m_strTime; // UTC, ISO 8601
    std::string m_strAccount;
    std::string m_strHost;
};

class CAuditTrailHook : public ISecureSaveHook {
public:
    static constexpr const char* s_szTrailPath =
        "Inlets\\InletKernel\\LumoraM48Control\\Configuration\\Audit Trail";
    static constexpr const char* s_szReasonPath =
        "Inlets\\InletKernel\\LumoraM48Control\\Configuration\\Audit Reason Required";

    // Asks the reason; nullopt when the person gave none (cancelled).
    using ReasonPrompt = std::function<std::optional<std::string>()>;

    // Constructing one installs nothing; the destructor uninstalls it.
    CAuditTrailHook();
    ~CAuditTrailHook() override;
    CAuditTrailHook(const CAuditTrailHook&) = delete;
    CAuditTrailHook& operator=(const CAuditTrailHook&) = delete;

    // From Install on, every secure save of the process goes through this
    // trail, until Uninstall (or the destructor) puts the hook back that
    // was installed before.
    void Install();
    void Uninstall();
    bool IsInstalled() const { return m_bInstalled; }

    // Without a prompt a save that needs a reason fails.
    void SetReasonPrompt(ReasonPrompt prompt) { m_ReasonPrompt = std::move(prompt); }
    static bool IsTrailOn();
    static bool IsReasonRequired();
    // The reason prompt as a modal dialog (CAuditReasonDialog).
    static std::optional<std::string> AskReason();
    // Who saves when: the clock, the account and the host name.
    static AuditIdentity CurrentIdentity();

    std::string BeforeSave(const SecureSaveEvent& event) override;
    void AfterSave(const SecureSaveEvent& event, bool written) override;

private:
    ReasonPrompt m_ReasonPrompt;
    bool m_bInstalled = false;
    ISecureSaveHook* m_pPrevious = nullptr;
    // The record appended for the save under way.
    struct Pending {
        std::string m_strTrail;
        std::uint64_t m_nSizeBefore = 0;
        storage::FileLock m_Lock;
    };
    std::optional<Pending> m_Pending;
};
