/*
 * Reads methods from disk in two forms, JSON text and the binary archive form, and converts a
 * method to and from the archive bytes in memory. A path is read whole first, then its extension
 * or the caller's choice of function picks the parser. Failures travel back as a Result whose
 * message names the path once, while the in-memory conversions report the bare archive error.
 */
#include "host/records/MethodFile.h"

#include "platform/archive/CArchiveS.h"
#include "platform/base/AsciiCase.h"
#include "platform/base/AtomicFile.h"

#include <filesystem>

namespace records {
namespace {

// A method file is small; anything much larger is not one.
constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

base::Result<std::string> ReadWholeFile(const std::string& path) {
    const auto read = base::ReadFileBytes(path, kMaxFileBytes);
    if (!read.IsOk()) {
        return base::Status::Failure("cannot read " + path + ": " + read.Message());
    }
    // A successful read can still hold an empty optional, which means no such file; it must be
    // ruled out before the dereference below.
    if (!read.Value().has_value()) {
        return base::Status::Failure("cannot read " + path + ": there is no such file");
    }
    return *read.Value();
}

// A failure named after the file it came from.
base::Result<CLumoraM48Method> Named(const std::string& path, base::Result<CLumoraM48Method> read) {
    if (!read.IsOk()) {
        return base::Status::Failure(path + ": " + read.Message());
    }
    return read;
}

} // namespace

// The extension's case is ignored: "a.JSON" gives ".json" and matches, but a file named just
// ".json" has no extension and does not.
bool IsJsonPath(const std::string& path) {
    return base::ToLowerAscii(std::filesystem::path(path).extension().string()) == ".json";
}

base::Result<std::string> StoredMethodBytes(const CLumoraM48Method& method) {
    CArchiveS ar;
    if (!method.Store(ar)) {
        return base::Status::Failure(ar.GetError());
    }
    const std::vector<std::uint8_t>& buffer = ar.GetBuffer();
    return std::string(buffer.begin(), buffer.end());
}

base::Result<CLumoraM48Method> MethodFromStoredBytes(const std::string& bytes) {
    CArchiveS ar(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    CLumoraM48Method read;
    if (!read.Load(ar)) {
        return base::Status::Failure(ar.GetError());
    }
    // Load can succeed on a prefix of the input, so leftover bytes are refused here.
    if (!ar.IsAtEnd()) {
        return base::Status::Failure("the file holds " + std::to_string(ar.GetRemaining()) +
                                     " bytes after its data");
    }
    return read;
}

base::Result<CLumoraM48Method> ReadMethodFile(const std::string& path,
                                              const ImportOptions& options) {
    const base::Result<std::string> bytes = ReadWholeFile(path);
    if (!bytes.IsOk()) {
        // Returned without Named, since ReadWholeFile's message already holds the path.
        return bytes.GetStatus();
    }
    return Named(path, IsJsonPath(path) ? MethodFromJsonText(bytes.Value(), options)
                                        : MethodFromStoredBytes(bytes.Value()));
}

// Parses as JSON whatever the extension, so "a.txt" works here, where ReadMethodFile would take it
// for the archive form.
base::Result<CLumoraM48Method> ReadJsonMethodFile(const std::string& path,
                                                  const ImportOptions& options) {
    const base::Result<std::string> bytes = ReadWholeFile(path);
    if (!bytes.IsOk()) {
        return bytes.GetStatus();
    }
    return Named(path, MethodFromJsonText(bytes.Value(), options));
}

} // namespace records
