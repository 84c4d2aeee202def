/*
 * Turns the optional and status results of the storage registry into the nonzero-or-0 answers of
 * this interface, with one overload for integers and one for texts.
 */
#include "platform/hostlibs/inletutil/RegistryPath.h"

#include "platform/storage/Registry.h"

int ReadRegistryPath(const std::string& path, std::int32_t& value) {
    const std::optional<std::int32_t> read = storage::Registry().ReadInt(path);
    if (!read) {
        return 0;
    }
    // Assigned only once the read has succeeded, so a caller can put a default in value beforehand
    // and ignore the answer.
    value = *read;
    return 1;
}

int ReadRegistryPath(const std::string& path, std::string& value) {
    std::optional<std::string> read = storage::Registry().ReadText(path);
    if (!read) {
        return 0;
    }
    value = std::move(*read);
    return 1;
}

int WriteRegistryPath(const std::string& path, std::int32_t value) {
    return storage::Registry().Write(path, value).IsOk() ? 1 : 0;
}

int WriteRegistryPath(const std::string& path, const std::string& value) {
    return storage::Registry().Write(path, value).IsOk() ? 1 : 0;
}
