/*
 * Carries out the export, import, diff and history commands on method files and turns each outcome
 * into an exit code. A command first reads and checks its input, then refuses an output that is
 * the input or exists already, and only then writes, so a refusal leaves the disk as it was.
 * Results go to out and failures through Fail to err. Import writes through the save function it
 * is given, while export writes its text atomically itself.
 */
#include "host/records/RecordCommands.h"

#include "host/records/AuditTrail.h"
#include "host/records/MethodDiff.h"
#include "host/records/MethodFile.h"
#include "host/records/Sha256.h"

#include "platform/base/AtomicFile.h"

#include <filesystem>

namespace records {
namespace {

// Returns the code it was given, so a command can print its failure and leave in one statement;
// DiffCommand passes 2 because 1 already means "they differ" there.
int Fail(std::ostream& err, const std::string& message, int code = 1) {
    err << "lumora-host: " << message << '\n';
    return code;
}

ImportOptions Import(const CommandOptions& options) {
    ImportOptions import;
    import.m_fLoopSize = options.m_fLoopSize;
    return import;
}

// symlink_status does not follow a link, so a link whose target is gone still counts as existing
// and needs --force. A lookup that fails for a reason other than "not found" counts as existing
// too.
bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() !=
           std::filesystem::file_type::not_found;
}

void PrintRecord(const AuditRecord& record, std::ostream& out) {
    out << "record " << record.m_nSequence << "  " << record.m_strTime << "  "
        << record.m_strAccount << " on " << record.m_strHost << '\n';
    if (!record.m_strChecksumBefore) {
        out << "  created the file\n";
    }
    if (record.m_strReason) {
        out << "  reason: " << *record.m_strReason << '\n';
    }
    // Changes that are no array mean there was nothing to compare with; an empty array prints no
    // line at all.
    if (!record.m_Changes.is_array()) {
        out << "  changes: not known (the file before was no method)\n";
        return;
    }
    for (const Json& change : record.m_Changes) {
        out << "  " << ChangeJsonText(change) << '\n';
    }
}

// True when both paths name one existing file.
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    // The file system decides, so a link or another spelling of the path is recognised. An output
    // that does not exist yet sets the error and counts as different.
    return std::filesystem::equivalent(a, b, error) && !error;
}

} // namespace

int ExportCommand(const std::string& method, const std::optional<std::string>& output,
                  const CommandOptions& options, std::ostream& out, std::ostream& err) {
    const base::Result<CLumoraM48Method> read = ReadMethodFile(method, Import(options));
    if (!read.IsOk()) {
        return Fail(err, read.Message());
    }
    const std::string text = MethodToJsonText(read.Value());
    if (!output) {
        out << text;
        return 0;
    }
    // Tested before --force is looked at, so even a forced export cannot replace the method with
    // its own JSON.
    if (SameFile(method, *output)) {
        return Fail(err, *output + " is the method itself; give another name");
    }
    if (!options.m_bForce && Exists(*output)) {
        return Fail(err, *output + " exists already; give --force to replace it");
    }
    if (const base::Status written = base::WriteFileAtomically(*output, text); !written.IsOk()) {
        return Fail(err, "cannot write " + *output + ": " + written.Message());
    }
    out << "exported " << method << " to " << *output << '\n';
    return 0;
}

int ImportCommand(const std::string& json, const std::string& method, const CommandOptions& options,
                  const SaveMethod& save, std::ostream& out, std::ostream& err) {
    const base::Result<CLumoraM48Method> read = ReadJsonMethodFile(json, Import(options));
    if (!read.IsOk()) {
        return Fail(err, read.Message());
    }
    // As in ExportCommand, --force does not lift this check. It runs after the JSON was read in
    // full, so save only receives a method that passed the field checks.
    if (SameFile(json, method)) {
        return Fail(err, method + " is the JSON file itself; give another name");
    }
    if (!options.m_bForce && Exists(method)) {
        return Fail(err, method + " exists already; give --force to replace it");
    }
    if (const base::Status saved = save(read.Value(), method); !saved.IsOk()) {
        return Fail(err, saved.Message());
    }
    out << "imported " << json << " into " << method << '\n';
    return 0;
}

int DiffCommand(const std::string& a, const std::string& b, const CommandOptions& options,
                std::ostream& out, std::ostream& err) {
    const base::Result<CLumoraM48Method> before = ReadMethodFile(a, Import(options));
    if (!before.IsOk()) {
        return Fail(err, before.Message(), 2);
    }
    const base::Result<CLumoraM48Method> after = ReadMethodFile(b, Import(options));
    if (!after.IsOk()) {
        return Fail(err, after.Message(), 2);
    }
    const std::vector<FieldChange> changes = DiffMethods(before.Value(), after.Value());
    if (options.m_bJson) {
        out << JsonText(ChangesJson(changes));
    } else {
        out << ChangesText(changes);
    }
    return changes.empty() ? 0 : 1;
}

int HistoryCommand(const std::string& method, std::ostream& out, std::ostream& err) {
    const std::string trailPath = AuditTrailPathFor(method);
    if (!Exists(trailPath)) {
        return Fail(err, method + " has no audit trail (" + trailPath + " does not exist)");
    }
    const base::Result<TrailCheck> read = ReadAuditTrail(trailPath);
    if (!read.IsOk()) {
        return Fail(err, read.Message());
    }
    const TrailCheck& check = read.Value();
    for (const AuditRecord& record : check.m_Records) {
        PrintRecord(record, out);
    }
    // The records are printed before this verdict, so a broken trail still shows what could be
    // read. The comparison with the method file is then skipped.
    if (!check.m_bIntact) {
        out << "trail broken: " << check.m_strProblem << '\n';
        return 1;
    }
    out << "trail intact\n";
    const auto bytes = base::ReadFileBytes(method);
    // The order of the tests matters: back() needs a record, and the bytes are hashed only after
    // the read succeeded and gave some. A successful read without bytes counts as a mismatch.
    if (!check.m_Records.empty() && bytes.IsOk() &&
        (!bytes.Value() ||
         Sha256Hex(*bytes.Value()) != check.m_Records.back().m_strChecksumAfter)) {
        out << "the method file does not match the last record (changed or saved without its "
               "record)\n";
        return 1;
    }
    return 0;
}

} // namespace records
