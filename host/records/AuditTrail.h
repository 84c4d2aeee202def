// The audit trail of a method file: "FILE.l48.audit" beside it, one JSON
// record a line, appended by every secure save of the file and never
// rewritten. A record holds, in this order:
//   "sequence"        1 for the first record, one more for each next
//   "time"            UTC, ISO 8601 ("2026-12-25T09:30:00Z")
//   "account", "host" who saved, on which machine
//   "checksumBefore"  SHA-256 (hex) of the file's bytes before the save,
//                     null when the save created the file
//   "checksumAfter"   SHA-256 of the bytes the save wrote
//   "changes"         the field differences (MethodDiff.h, ChangesJson):
//                     from the file's method before, or for a save that
//                     creates the file from a new method's defaults; null
//                     when the file before held no method
//   "reason"          the reason given, only when one was asked for
//   "previous"        the "hash" of the record before (64 zeros for the
//                     first)
//   "hash"            SHA-256 of the record without its "hash" member,
//                     written as one line of compact JSON in this order
// So a record changed in place, removed or moved breaks the chain, and
// CheckAuditTrail names the first such record. This is the interface the
// readers of a trail use (the history command, the editor's dialog, the
// printed report).
#pragma once

#include "platform/base/Status.h"

#include "host/records/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace records {

// The trail of a method file: its path with ".audit" appended.
std::string AuditTrailPathFor(const std::string& methodPath);

struct AuditRecord {
    int m_nSequence = 0;
    std::string m_strTime;
    std::string m_strAccount;
    std::string m_strHost;
    std::optional<std::string> m_strChecksumBefore;
    std::string m_strChecksumAfter;
    Json m_Changes = Json::array();
    std::optional<std::string> m_strReason;
    std::string m_strPrevious;
    std::string m_strHash;
};

// The line of a record (without its newline), with its "hash" computed;
// record's own m_strHash is ignored.
std::string AuditRecordLine(const AuditRecord& record);

struct TrailCheck {
    // The records that could be read, in the file's order.
    std::vector<AuditRecord> m_Records;
    bool m_bIntact = true;
    // Why not: "record 3 was changed", "record 3 was removed", "record 3 is
    // out of order", "record 4 is incomplete (the trail ends inside it)".
    std::string m_strProblem;
};

// Checks the text of a whole trail (an empty text is an intact trail of no
// records).
TrailCheck CheckAuditTrail(const std::string& text);

// Reads and checks the trail at trailPath; a failure when it cannot be read
// (a missing trail is an intact one of no records).
base::Result<TrailCheck> ReadAuditTrail(const std::string& trailPath);

// The hash a first record names as its previous one.
std::string FirstPreviousHash();

// Appends one record as the next of the trail at trailPath (created when
// missing): its sequence and previous hash follow the trail's last record.
// The trail's last line must be a whole record; a trail that is read-only,
// not a regular file or cannot be written is refused. Answers the trail's
// size before, for RemoveLastAppend. Nothing is written on failure.
base::Result<std::uint64_t> AppendAuditRecord(const std::string& trailPath, AuditRecord record);

// Takes back the record AppendAuditRecord wrote (the save it recorded did
// not happen): the trail is cut back to sizeBefore.
base::Status RemoveLastAppend(const std::string& trailPath, std::uint64_t sizeBefore);

} // namespace records
