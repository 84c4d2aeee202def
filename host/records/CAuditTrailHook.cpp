/*
 * Records each secure save in the method's audit trail before the file is replaced and settles the
 * record afterwards. BeforeSave builds the record from the event's old and new bytes, appends it
 * under the trail's lock and leaves the path, the earlier size and the lock in m_Pending.
 * AfterSave uses these to keep the record or cut it off again. A text answered by BeforeSave is
 * the reason the save fails; an empty one lets it go on. One hook holds one pending save, so the
 * two calls belong in pairs.
 */
#include "host/records/CAuditTrailHook.h"

#include "host/records/CAuditReasonDialog.h"
#include "host/records/MethodDiff.h"
#include "host/records/MethodFile.h"
#include "host/records/Sha256.h"

#include "platform/base/AtomicFile.h"
#include "platform/hostlibs/inletutil/RegistryPath.h"

#include <chrono>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <pwd.h>
#include <unistd.h>

namespace {

// The fallback goes into value first, so it stands when the read leaves value untouched. A value
// of 2 counts as on just as 1 does.
bool ReadFlag(const char* path, bool fallback) {
    std::int32_t value = fallback ? 1 : 0;
    ReadRegistryPath(path, value);
    return value != 0;
}

// Names the effective user, then falls back to USER and last to the bare number, as in "uid 1000",
// so that the record never has an empty account.
std::string AccountName() {
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(::geteuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr &&
        found->pw_name != nullptr && *found->pw_name != '\0') {
        // The name lies in buffer, so it has to be copied into the returned string before this
        // function ends.
        return found->pw_name;
    }
    if (const char* user = std::getenv("USER"); user != nullptr && *user != '\0') {
        return user;
    }
    return "uid " + std::to_string(::geteuid());
}

std::string HostName() {
    char name[HOST_NAME_MAX + 1] = {};
    // The last byte of the zeroed array is kept back, so even a name that fills the rest ends in a
    // null.
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') {
        return "unknown";
    }
    return name;
}

std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// The changes a save makes: from the old method (a new file: from a new
// method's defaults); null when the old bytes are no method.
records::Json ChangesOf(const SecureSaveEvent& event, const CLumoraM48Method& after) {
    if (!event.m_OldBytes) {
        return records::ChangesJson(records::DiffMethods(CLumoraM48Method(), after));
    }
    const base::Result<CLumoraM48Method> before = records::MethodFromStoredBytes(*event.m_OldBytes);
    if (!before.IsOk()) {
        // A default Json is null, which keeps "no method before" apart from the array of changes.
        return records::Json();
    }
    return records::ChangesJson(records::DiffMethods(before.Value(), after));
}

} // namespace

CAuditTrailHook::CAuditTrailHook() = default;

CAuditTrailHook::~CAuditTrailHook() {
    Uninstall();
}

void CAuditTrailHook::Install() {
    // A second Install would store this hook as its own predecessor, and Uninstall would then put
    // it back instead of removing it.
    if (m_bInstalled) {
        return;
    }
    m_pPrevious = GetSecureSaveHook();
    SetSecureSaveHook(this);
    m_bInstalled = true;
}

void CAuditTrailHook::Uninstall() {
    if (!m_bInstalled) {
        return;
    }
    // The earlier hook returns only while this one is current, so a hook set later is not
    // displaced.
    if (GetSecureSaveHook() == this) {
        SetSecureSaveHook(m_pPrevious);
    }
    m_pPrevious = nullptr;
    m_bInstalled = false;
}

bool CAuditTrailHook::IsTrailOn() {
    return ReadFlag(s_szTrailPath, true);
}

bool CAuditTrailHook::IsReasonRequired() {
    return ReadFlag(s_szReasonPath, false);
}

std::optional<std::string> CAuditTrailHook::AskReason() {
    CAuditReasonDialog dialog;
    if (dialog.DoModal() != win::IDOK) {
        return std::nullopt;
    }
    return dialog.m_strReason;
}

AuditIdentity CAuditTrailHook::CurrentIdentity() {
    return {UtcNow(), AccountName(), HostName()};
}

std::string CAuditTrailHook::BeforeSave(const SecureSaveEvent& event) {
    // Nothing is pending until the append succeeds, so AfterSave has no record to take back for a
    // refused or unrecorded save.
    m_Pending.reset();
    if (!IsTrailOn()) {
        return {};
    }
    const base::Result<CLumoraM48Method> read = records::MethodFromStoredBytes(event.m_strNewBytes);
    if (!read.IsOk()) {
        return "the audit trail cannot record the save: " + read.Message();
    }
    const CLumoraM48Method& after = read.Value();
    records::AuditRecord record;
    // The prompt comes before the lock, so the trail is not held while a person types.
    if (IsReasonRequired()) {
        const std::optional<std::string> reason =
            m_ReasonPrompt ? m_ReasonPrompt() : std::optional<std::string>();
        if (!reason) {
            return "no reason for the change was given: the method was not saved";
        }
        record.m_strReason = *reason;
    }
    const std::string trail = records::AuditTrailPathFor(event.m_strPath);
    // Locked before the append and until AfterSave, because cutting the trail back to its earlier
    // size would also remove a record added in between.
    auto lock = storage::FileLock::Acquire(trail);
    if (!lock.IsOk()) {
        return "the audit trail " + trail + " cannot be locked: " + lock.Message();
    }
    const AuditIdentity who = CurrentIdentity();
    record.m_strTime = who.m_strTime;
    record.m_strAccount = who.m_strAccount;
    record.m_strHost = who.m_strHost;
    if (event.m_OldBytes) {
        record.m_strChecksumBefore = records::Sha256Hex(*event.m_OldBytes);
    }
    record.m_strChecksumAfter = records::Sha256Hex(event.m_strNewBytes);
    record.m_Changes = ChangesOf(event, after);
    const base::Result<std::uint64_t> sizeBefore = records::AppendAuditRecord(trail, record);
    if (!sizeBefore.IsOk()) {
        return sizeBefore.Message() + "; the method was not saved";
    }
    m_Pending = Pending{trail, sizeBefore.Value(), std::move(lock.Value())};
    return {};
}

void CAuditTrailHook::AfterSave(const SecureSaveEvent& event, bool written) {
    if (!m_Pending) {
        return;
    }
    // A save that failed after its file was replaced (the directory could
    // not be flushed) did write the file: its record stays.
    const auto now = base::ReadFileBytes(event.m_strPath);
    const bool replaced = written || (now.IsOk() && now.Value() == event.m_strNewBytes);
    if (!replaced) {
        // A record that cannot be taken back shows as a record of a save
        // the file does not match (history says so).
        records::RemoveLastAppend(m_Pending->m_strTrail, m_Pending->m_nSizeBefore).IsOk();
    }
    // Dropping the pending save gives up the lock, so this comes after the trail was cut back.
    m_Pending.reset();
}
