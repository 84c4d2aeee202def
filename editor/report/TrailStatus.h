// What the readers of a method's audit trail show of it (the printed report
// and the history dialog): its records, whether it is intact, and whether
// the method file is the one its last record saved.
#pragma once

#include "host/records/AuditTrail.h"

#include <optional>
#include <string>
#include <vector>

namespace report {

struct TrailStatus {
    // False when the method has no trail file.
    bool m_bPresent = false;
    // True when the trail is there, intact and names the file's bytes last.
    bool m_bGood = false;
    records::TrailCheck m_Check;
    // "trail intact", "no audit trail", "trail broken: record 3 was
    // changed", "the trail cannot be read: ...", or "trail intact, but the
    // method file does not match the last record ...".
    std::string m_strSummary;
};

// The trail of the method at methodPath, checked against methodBytes (the
// file's bytes as the caller read them) or, without them, against the file.
TrailStatus ReadTrailStatus(const std::string& methodPath,
                            const std::optional<std::string>& methodBytes = std::nullopt);

// Who, when and where of a record: "2026-12-25T09:30:00Z, alice on lab-7".
std::string RecordWho(const records::AuditRecord& record);
// What a record changed, one entry a change as ChangeLine words it (a
// text's line breaks kept); a save that created the file or whose file held
// no method says so first.
std::vector<std::string> RecordChangeLines(const records::AuditRecord& record);

} // namespace report
