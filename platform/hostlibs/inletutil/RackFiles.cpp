/*
 * Builds the paths of rack files and of the rack index, and passes reads, writes and section
 * replacements on to the profile file functions. A call goes from layout name and family key
 * through GetRackFilePath, which answers an empty path for an unusable name; callers test for that
 * before they touch a file. Deleting, counting and path building share GetRackFileExtension, so
 * they agree on which files belong to a family. The one piece of state is a process-wide flag that
 * makes a single delete fail.
 */
#include "platform/hostlibs/inletutil/RackFiles.h"

#include "platform/base/AsciiCase.h"
#include "platform/hostlibs/inletutil/DataFileName.h"
#include "platform/hostlibs/inletutil/IniFile.h"
#include "platform/storage/DataRoot.h"
#include "platform/storage/FileListing.h"

#include <atomic>
#include <filesystem>
#include <system_error>

namespace {

// Set by FailNextRackFileDelete and taken back by the next DeleteRackFile. Atomic, so that one
// setting fails one delete even when several threads delete at once.
std::atomic<bool> s_failNextDelete{false};

} // namespace

std::string GetRackDirectory() {
    // The separator is added by hand because callers append file names directly to this text.
    return (storage::DataRoot() / "Racks").string() + "/";
}

std::string GetRackIniFilePath() {
    return GetRackDirectory();
}

std::string GetRackIniFileName() {
    return "RackIndex.ini";
}

// Characters other than ASCII letters and digits are dropped, so "M-48 x" gives ".m48x". Keys that
// differ just in case or punctuation therefore share one extension, and with it the same rack
// files.
std::string GetRackFileExtension(const std::string& familyKey) {
    std::string extension = ".";
    for (const char c : familyKey) {
        const char lower = base::AsciiToLower(c);
        if ((lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9')) {
            extension.push_back(lower);
        }
    }
    // A length of 1 means that only the dot is there: the key was empty or had no usable
    // character.
    return extension.size() > 1 ? extension : ".rck";
}

std::string GetRackFilePath(const std::string& layoutName, const std::string& familyKey) {
    if (!IsUsableDataFileName(layoutName)) {
        return {};
    }
    return GetRackDirectory() + layoutName + GetRackFileExtension(familyKey);
}

int ReadRackFile(const std::string& section, const std::string& key, std::string& value,
                 const std::string& layoutName, const std::string& familyKey) {
    const std::string path = GetRackFilePath(layoutName, familyKey);
    return path.empty() ? 0 : ReadIniFileFullPath(section, key, value, path);
}

int ReadRackFile(const std::string& section, const std::string& key, std::int32_t& value,
                 const std::string& layoutName, const std::string& familyKey) {
    const std::string path = GetRackFilePath(layoutName, familyKey);
    return path.empty() ? 0 : ReadIniFileFullPath(section, key, value, path);
}

int WriteRackFile(const std::string& section, const std::string& key, const std::string& value,
                  const std::string& layoutName, const std::string& familyKey) {
    const std::string path = GetRackFilePath(layoutName, familyKey);
    return path.empty() ? 0 : WriteIniFileFullPath(section, key, value, path);
}

int WriteRackFile(const std::string& section, const std::string& key, std::int32_t value,
                  const std::string& layoutName, const std::string& familyKey) {
    const std::string path = GetRackFilePath(layoutName, familyKey);
    return path.empty() ? 0 : WriteIniFileFullPath(section, key, value, path);
}

int DeleteRackFile(const std::string& layoutName, const std::string& familyKey) {
    // The flag is taken before the name is looked at, so a call with an unusable name uses it up
    // too.
    if (s_failNextDelete.exchange(false)) {
        return 0;
    }
    const std::string path = GetRackFilePath(layoutName, familyKey);
    std::error_code error;
    // With the error code, a file system failure gives false instead of an exception. A file that
    // was not there and one that could not be removed both answer 0.
    return !path.empty() && std::filesystem::remove(path, error) ? 1 : 0;
}

void FailNextRackFileDelete() {
    s_failNextDelete.store(true);
}

int NumberOfRacks(const std::string& familyKey) {
    return static_cast<int>(
        storage::ListFiles(GetRackDirectory(), "*" + GetRackFileExtension(familyKey)).size());
}

int ReplaceRackSection(const std::string& section, const std::string& text,
                       const std::string& indexFile) {
    return ReplaceIniSection(section, text, ResolveIndexFile(GetRackIniFilePath(), indexFile));
}
