/*
 * Carries each record command from reading its input to the exit code. Export and import read and
 * check their input in full before they write, and share the tests that keep them from replacing
 * their own input or, without force, an existing file. An import then goes through the audit trail
 * hook, which gets the old and the new bytes before the write and learns afterwards whether it
 * worked. Diff and history write no file and tell their verdict through the exit code.
 */
#include "host/records/RecordCommands.h"

#include "host/records/AuditTrail.h"
#include "host/records/CAuditTrailHook.h"
#include "host/records/MethodDiff.h"
#include "host/records/MethodFile.h"
#include "host/records/Sha256.h"

#include "platform/base/AtomicFile.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace records {
namespace {

// Returns the exit code so that a caller can print and leave in one statement. DiffCommand passes
// 2, as 1 there means that the methods differ.
int Fail(std::ostream& err, const std::string& message, int code = 1) {
    err << "lumora-host: " << message << '\n';
    return code;
}

ImportOptions Import(const CommandOptions& options) {
    ImportOptions import;
    import.m_fLoopSize = options.m_fLoopSize;
    return import;
}

// The link itself is looked at, not its target, so a dangling symbolic link counts as existing. An
// error other than a missing file does not give not_found either, so a path that cannot be looked
// up counts as existing too.
bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() !=
           std::filesystem::file_type::not_found;
}

// Why an existing file may not be replaced (as the secure save treats a
// method file), or empty.
std::string ReadOnly(const std::string& path) {
    struct stat info {};
    // A path that cannot be looked up, such as a file yet to be created, raises no objection here.
    if (::stat(path.c_str(), &info) != 0) {
        return {};
    }
    if (!S_ISREG(info.st_mode)) {
        return path + " is not a regular file";
    }
    // Both tests are needed: access() grants root a write to a file of mode 0444, while the
    // owner's write bit still shows that it is marked read-only.
    if ((info.st_mode & S_IWUSR) == 0 || ::access(path.c_str(), W_OK) != 0) {
        return path + " is read-only";
    }
    return {};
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
    // The file system compares the files behind the names, so another spelling of the path or a
    // link to the same file is found as well. When a file is missing the answer is false.
    return std::filesystem::equivalent(a, b, error) && !error;
}

} // namespace

int ExportCommand(const std::string& method, const std::optional<std::string>& output,
                  const CommandOptions& options, std::ostream& out, std::ostream& err) {
    CLumoraM48Method read;
    std::string error;
    if (!ReadMethodFile(method, Import(options), read, error)) {
        return Fail(err, error);
    }
    const std::string text = MethodToJsonText(read);
    if (!output) {
        out << text;
        return 0;
    }
    // Tested before force is looked at, so --force cannot replace the method with its own export.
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
                  std::ostream& out, std::ostream& err) {
    CLumoraM48Method read;
    std::string error;
    if (!ReadJsonMethodFile(json, Import(options), read, error)) {
        return Fail(err, error);
    }
    if (SameFile(json, method)) {
        return Fail(err, method + " is the JSON file itself; give another name");
    }
    if (!options.m_bForce && Exists(method)) {
        return Fail(err, method + " exists already; give --force to replace it");
    }
    if (const std::string refused = ReadOnly(method); !refused.empty()) {
        return Fail(err, "cannot write " + refused);
    }
    // The event carries the very bytes that are written below, so the trail and the file speak of
    // the same content.
    SecureSaveEvent event;
    event.m_strPath = method;
    if (!StoredMethodBytes(read, event.m_strNewBytes, error)) {
        return Fail(err, "cannot write " + method + ": " + error);
    }
    const auto old = base::ReadFileBytes(method);
    if (!old.IsOk()) {
        return Fail(err, "cannot read " + method + ": " + old.Message());
    }
    event.m_OldBytes = old.Value();
    // Nobody answers a reason prompt here: a trail that asks for a reason
    // takes the one given, or refuses the import.
    CAuditTrailHook trail;
    const std::optional<std::string> reason = options.m_strReason;
    trail.SetReasonPrompt([reason] { return reason; });
    // A refusal by the trail ends the import before the file is touched.
    if (const std::string refused = trail.BeforeSave(event); !refused.empty()) {
        return Fail(err, "cannot write " + method + ": " + refused);
    }
    const base::Status written = base::WriteFileAtomically(method, event.m_strNewBytes);
    // Called after a failed write too, so the hook learns the outcome of the save it was told of.
    trail.AfterSave(event, written.IsOk());
    if (!written.IsOk()) {
        return Fail(err, "cannot write " + method + ": " + written.Message());
    }
    out << "imported " << json << " into " << method << '\n';
    return 0;
}

int DiffCommand(const std::string& a, const std::string& b, const CommandOptions& options,
                std::ostream& out, std::ostream& err) {
    CLumoraM48Method before;
    CLumoraM48Method after;
    std::string error;
    // The second file is read only when the first one could be, so error speaks of the first that
    // failed.
    if (!ReadMethodFile(a, Import(options), before, error) ||
        !ReadMethodFile(b, Import(options), after, error)) {
        return Fail(err, error, 2);
    }
    const std::vector<FieldChange> changes = DiffMethods(before, after);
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
    TrailCheck check;
    std::string error;
    if (!ReadAuditTrail(trailPath, check, error)) {
        return Fail(err, error);
    }
    // Records are printed before the verdict, so those that were read show even when the trail is
    // broken.
    for (const AuditRecord& record : check.m_Records) {
        PrintRecord(record, out);
    }
    if (!check.m_bIntact) {
        out << "trail broken: " << check.m_strProblem << '\n';
        return 1;
    }
    out << "trail intact\n";
    const auto bytes = base::ReadFileBytes(method);
    // The last record's checksum stands for the content it saved, so it is compared with a hash of
    // the file as it is now. This comes after "trail intact": an intact trail can still end with
    // exit code 1.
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
