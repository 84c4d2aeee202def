/*
 * Moves a method between files and memory in two forms, stored bytes through CArchiveS and JSON
 * text through the MethodJson functions. Reading first loads the whole file into a string, then
 * hands it to the decoder for its form. Failures come back as false with a text in error.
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

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error) {
    const auto read = base::ReadFileBytes(path, kMaxFileBytes);
    if (!read.IsOk()) {
        error = "cannot read " + path + ": " + read.Message();
        return false;
    }
    // A missing file is not a failed read: the result is OK but holds no value, so it needs its
    // own test before the value is used.
    if (!read.Value().has_value()) {
        error = "cannot read " + path + ": there is no such file";
        return false;
    }
    bytes = *read.Value();
    return true;
}

} // namespace

bool IsJsonPath(const std::string& path) {
    return base::ToLowerAscii(std::filesystem::path(path).extension().string()) == ".json";
}

bool StoredMethodBytes(const CLumoraM48Method& method, std::string& bytes, std::string& error) {
    CArchiveS ar;
    if (!method.Store(ar)) {
        error = ar.GetError();
        return false;
    }
    const std::vector<std::uint8_t>& buffer = ar.GetBuffer();
    bytes.assign(buffer.begin(), buffer.end());
    return true;
}

bool MethodFromStoredBytes(const std::string& bytes, CLumoraM48Method& method, std::string& error) {
    CArchiveS ar(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    CLumoraM48Method read;
    if (!read.Load(ar)) {
        error = ar.GetError();
        return false;
    }
    // Load stops when it has what it needs, so bytes left over show up just here. The method is
    // decoded into a local and assigned after this test, which keeps the caller's object whole on
    // failure.
    if (!ar.IsAtEnd()) {
        error = "the file holds " + std::to_string(ar.GetRemaining()) + " bytes after its data";
        return false;
    }
    method = read;
    return true;
}

bool ReadMethodFile(const std::string& path, const ImportOptions& options, CLumoraM48Method& method,
                    std::string& error) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes, error)) {
        return false;
    }
    const bool ok = IsJsonPath(path) ? MethodFromJsonText(bytes, options, method, error)
                                     : MethodFromStoredBytes(bytes, method, error);
    if (!ok) {
        // Decoder errors do not know the file, so the path goes in front here; ReadWholeFile's
        // errors already contain it.
        error = path + ": " + error;
    }
    return ok;
}

bool ReadJsonMethodFile(const std::string& path, const ImportOptions& options,
                        CLumoraM48Method& method, std::string& error) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes, error)) {
        return false;
    }
    if (!MethodFromJsonText(bytes, options, method, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

} // namespace records
