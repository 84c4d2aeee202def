// The machine-wide configuration registry: values by key path and name,
// shared by every process of the installation.
//
// The registry is one UTF-8 text file, by default
//   <data root>/registry/machine.reg      (data root: see DataRoot.h)
// in the format described in RegistryDocument.h. A full path is a key path
// and a value name joined by "\", split at the last "\":
//   Inlets\InletKernel\LumoraM48Control\Configuration\Loop Size
// names the value "Loop Size" of the key
// "Inlets\InletKernel\LumoraM48Control\Configuration". Names match ignoring
// ASCII case.
//
// Nothing is cached: every read parses the file afresh, and every change is
// a read-modify-write under the registry's cross-process lock (FileLock.h)
// that replaces the file atomically (platform/base/AtomicFile.h). A read
// never creates the file or its directory.
//
// The file may hold at most kMaxFileBytes (4 MiB): a larger file reads as
// holding no values and Check() says so; a change that would make it
// larger is refused.
//
// A file that is malformed or not text (NUL bytes, invalid UTF-8) reads as
// holding no values; Check() says what is wrong with it. Changes to such a
// file are refused with that message and the file is left byte for byte as
// it was.
#pragma once

#include "platform/base/Status.h"
#include "platform/storage/RegistryValue.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace storage {

class Registry {
public:
    static constexpr std::size_t kMaxFileBytes = std::size_t{4} * 1024 * 1024;

    // The registry at MachineRegistryPath(), resolved now.
    Registry();
    explicit Registry(std::filesystem::path file);

    // <data root>/registry/machine.reg
    static std::filesystem::path MachineRegistryPath();

    const std::filesystem::path& GetFilePath() const { return m_file; }

    // nullopt when the value is missing, the path is not valid or the file
    // cannot be read.
    std::optional<RegistryValue> Read(const std::string& fullPath) const;
    // nullopt also when the value is of the other kind.
    std::optional<std::int32_t> ReadInt(const std::string& fullPath) const;
    std::optional<std::string> ReadText(const std::string& fullPath) const;

    // Creates the key and value as needed. Refused for a path without a key
    // path or value name, for names or text that are not valid UTF-8 or hold
    // a NUL, for key path components with control characters, and for a file
    // that cannot be read.
    base::Status Write(const std::string& fullPath, const RegistryValue& value);
    // Removing a missing value succeeds and changes nothing.
    base::Status Delete(const std::string& fullPath);

    // Success when the file is missing or well-formed; otherwise why reads
    // answer nothing.
    base::Status Check() const;

private:
    std::filesystem::path m_file;
};

} // namespace storage
