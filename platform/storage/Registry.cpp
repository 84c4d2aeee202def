/*
 * Reads and writes single typed values in one registry file, each addressed by a full path whose
 * last backslash divides the key from the value name. The object holds only the file's path, and
 * no parsed document is kept between calls. Reads turn every failure into nullopt, and Check gives
 * the reason when it lies in the file. Write and Delete split the path first and then edit the
 * document inside UpdateFileLocked, with kMaxFileBytes bounding both what is read and what is
 * written.
 */
#include "platform/storage/Registry.h"

#include "platform/base/AtomicFile.h"
#include "platform/storage/DataRoot.h"
#include "platform/storage/LockedUpdate.h"
#include "platform/storage/RegistryDocument.h"
#include "platform/storage/TextCheck.h"

namespace storage {

namespace {

struct ValuePath {
    std::string keyPath; // normalized
    std::string name;
};

base::Result<ValuePath> SplitFullPath(const std::string& fullPath) {
    // The last backslash is the divider, so "A\B\C" gives the key part "A\B" and the name "C", and
    // a value name can hold no backslash.
    const std::size_t split = fullPath.rfind('\\');
    if (split == std::string::npos) {
        return base::Status::Failure("registry path without a key: \"" + fullPath + "\"");
    }
    ValuePath path{RegistryDocument::NormalizeKeyPath(std::string_view(fullPath).substr(0, split)),
                   fullPath.substr(split + 1)};
    // Tested after normalizing, so a key part that normalizes to nothing is refused as well, and
    // callers can rely on keyPath and name not being empty.
    if (path.keyPath.empty()) {
        return base::Status::Failure("registry path without a key: \"" + fullPath + "\"");
    }
    if (path.name.empty()) {
        return base::Status::Failure("registry path without a value name: \"" + fullPath + "\"");
    }
    return path;
}

base::Status CheckWritable(const ValuePath& path, const RegistryValue& value) {
    for (const char c : path.keyPath) {
        // Where char is signed, bytes of 0x80 and above are negative. Compared directly they would
        // be below 0x20, and every non-ASCII key path would be refused.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            return base::Status::Failure("registry key path holds a control character: \"" +
                                         path.keyPath + "\"");
        }
    }
    // front() and back() need a non-empty keyPath, which SplitFullPath guarantees.
    if (path.keyPath.front() == ' ' || path.keyPath.back() == ' ') {
        return base::Status::Failure("registry key path begins or ends with a blank: \"" +
                                     path.keyPath + "\"");
    }
    if (const std::string problem = FindTextProblem(path.keyPath + path.name); !problem.empty()) {
        return base::Status::Failure("registry path is not valid text: " + problem);
    }
    // get_if answers null for a number, which has no text to check.
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (const std::string problem = FindTextProblem(*text); !problem.empty()) {
            return base::Status::Failure("registry text value is not valid text: " + problem);
        }
    }
    return base::Status();
}

// The file's document; an empty document when the file is missing.
base::Result<RegistryDocument> Load(const std::filesystem::path& file,
                                    const std::optional<std::string>& bytes) {
    if (!bytes) {
        return RegistryDocument();
    }
    return RegistryDocument::Parse(*bytes, file.string());
}

base::Result<RegistryDocument> LoadFile(const std::filesystem::path& file) {
    base::Result<std::optional<std::string>> bytes = ReadStoredBytes(file, Registry::kMaxFileBytes);
    if (!bytes.IsOk()) {
        return bytes.GetStatus();
    }
    return Load(file, bytes.Value());
}

// The bytes of a changed document, refused past the size limit.
base::Result<std::optional<std::string>> Bytes(const std::filesystem::path& file,
                                               const RegistryDocument& document) {
    std::string bytes = document.Serialize();
    // Reads pass the same limit, so a larger file, once written, could no longer be read or
    // changed. Exactly kMaxFileBytes passes; one byte more is refused.
    if (bytes.size() > Registry::kMaxFileBytes) {
        return base::Status::Failure("registry file " + file.string() +
                                     " would grow past its limit of 4 MiB (" +
                                     std::to_string(Registry::kMaxFileBytes) + " bytes)");
    }
    return std::optional<std::string>(std::move(bytes));
}

} // namespace

Registry::Registry() : m_file(MachineRegistryPath()) {}

Registry::Registry(std::filesystem::path file) : m_file(std::move(file)) {}

std::filesystem::path Registry::MachineRegistryPath() {
    return DataRoot() / "registry" / "machine.reg";
}

std::optional<RegistryValue> Registry::Read(const std::string& fullPath) const {
    base::Result<ValuePath> path = SplitFullPath(fullPath);
    if (!path.IsOk()) {
        return std::nullopt;
    }
    base::Result<RegistryDocument> document = LoadFile(m_file);
    if (!document.IsOk()) {
        return std::nullopt;
    }
    return document.Value().Find(path.Value().keyPath, path.Value().name);
}

std::optional<std::int32_t> Registry::ReadInt(const std::string& fullPath) const {
    std::optional<RegistryValue> value = Read(fullPath);
    // The stored type has to match and nothing is converted, so a text value "5" answers nullopt
    // here.
    if (value && std::holds_alternative<std::int32_t>(*value)) {
        return std::get<std::int32_t>(*value);
    }
    return std::nullopt;
}

std::optional<std::string> Registry::ReadText(const std::string& fullPath) const {
    std::optional<RegistryValue> value = Read(fullPath);
    if (value && std::holds_alternative<std::string>(*value)) {
        return std::get<std::string>(std::move(*value));
    }
    return std::nullopt;
}

base::Status Registry::Write(const std::string& fullPath, const RegistryValue& value) {
    base::Result<ValuePath> path = SplitFullPath(fullPath);
    if (!path.IsOk()) {
        return path.GetStatus();
    }
    if (base::Status writable = CheckWritable(path.Value(), value); !writable.IsOk()) {
        return writable;
    }
    return UpdateFileLocked(
        m_file,
        [&](const std::optional<std::string>& current) -> base::Result<std::optional<std::string>> {
            // A missing file starts from Fresh() here, where Load would give a default-constructed
            // document, as it does for reads and Delete. Naming the Result type gives both
            // branches of the conditional the same type.
            base::Result<RegistryDocument> document =
                current ? Load(m_file, current)
                        : base::Result<RegistryDocument>(RegistryDocument::Fresh());
            if (!document.IsOk()) {
                return document.GetStatus();
            }
            document.Value().Set(path.Value().keyPath, path.Value().name, value);
            return Bytes(m_file, document.Value());
        },
        kMaxFileBytes);
}

base::Status Registry::Delete(const std::string& fullPath) {
    base::Result<ValuePath> path = SplitFullPath(fullPath);
    if (!path.IsOk()) {
        return path.GetStatus();
    }
    return UpdateFileLocked(
        m_file,
        [&](const std::optional<std::string>& current) -> base::Result<std::optional<std::string>> {
            base::Result<RegistryDocument> document = Load(m_file, current);
            if (!document.IsOk()) {
                return document.GetStatus();
            }
            // When Remove finds nothing, nullopt leaves the file alone instead of putting a
            // re-serialized copy in its place.
            if (!document.Value().Remove(path.Value().keyPath, path.Value().name)) {
                return std::optional<std::string>();
            }
            return Bytes(m_file, document.Value());
        },
        kMaxFileBytes);
}

base::Status Registry::Check() const {
    // A missing file counts as success, since Load makes an empty document of it; a failed read,
    // an oversized file or a parse failure is passed on.
    base::Result<RegistryDocument> document = LoadFile(m_file);
    return document.IsOk() ? base::Status() : document.GetStatus();
}

} // namespace storage
