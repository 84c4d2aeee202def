/*
 * Judges a method's audit trail and turns its records into text. ReadTrailStatus goes from the
 * trail's presence through reading and intactness to the match with the method file, and returns
 * at the first check that fails. The summary is set on each path, while m_bGood turns true only at
 * the two successful ends. RecordWho and RecordChangeLines each format one record and share no
 * state with it.
 */
#include "editor/report/TrailStatus.h"

#include "editor/report/ChangeWording.h"

#include "host/records/MethodDiff.h"
#include "host/records/Sha256.h"

#include "platform/base/AtomicFile.h"

#include <filesystem>

namespace report {

TrailStatus ReadTrailStatus(const std::string& methodPath,
                            const std::optional<std::string>& methodBytes) {
    TrailStatus status;
    const std::string trailPath = records::AuditTrailPathFor(methodPath);
    std::error_code error;
    // With an error_code, exists does not throw; a failed lookup returns false and so reads as no
    // trail.
    if (!std::filesystem::exists(trailPath, error)) {
        status.m_strSummary = "no audit trail";
        return status;
    }
    status.m_bPresent = true;
    base::Result<records::TrailCheck> trail = records::ReadAuditTrail(trailPath);
    if (!trail.IsOk()) {
        status.m_strSummary = "the trail cannot be read: " + trail.Message();
        return status;
    }
    status.m_Check = std::move(trail).Value();
    if (!status.m_Check.m_bIntact) {
        status.m_strSummary = "trail broken: " + status.m_Check.m_strProblem;
        return status;
    }
    status.m_strSummary = "trail intact";
    // No last record means no checksum to compare, so an intact empty trail is good without
    // reading the method file.
    if (status.m_Check.m_Records.empty()) {
        status.m_bGood = true;
        return status;
    }
    std::optional<std::string> bytes = methodBytes;
    if (!bytes) {
        auto read = base::ReadFileBytes(methodPath);
        if (read.IsOk()) {
            bytes = std::move(read.Value());
        }
    }
    // Bytes that could not be read count as a mismatch; testing them first keeps the dereference
    // valid.
    if (!bytes ||
        records::Sha256Hex(*bytes) != status.m_Check.m_Records.back().m_strChecksumAfter) {
        status.m_strSummary += ", but the method file does not match the last record (changed or "
                               "saved without its record)";
        return status;
    }
    status.m_bGood = true;
    return status;
}

std::string RecordWho(const records::AuditRecord& record) {
    return record.m_strTime + ", " + record.m_strAccount + " on " + record.m_strHost;
}

std::vector<std::string> RecordChangeLines(const records::AuditRecord& record) {
    std::vector<std::string> lines;
    // No return here: a creation with two listed changes gives three lines.
    if (!record.m_strChecksumBefore) {
        lines.emplace_back("created the file");
    }
    if (!record.m_Changes.is_array()) {
        lines.emplace_back("changes: not known (the file before was no method)");
        return lines;
    }
    for (const records::Json& change : record.m_Changes) {
        lines.push_back(ChangeLine(change));
    }
    return lines;
}

} // namespace report
