#include "platform/storage/TextCheck.h"

#include "platform/base/Utf8.h"

namespace storage {

std::string FindTextProblem(std::string_view bytes) {
    // A NUL byte is well-formed UTF-8, so one before the first invalid byte
    // is the first problem.
    const std::size_t invalid = base::FindInvalidUtf8(bytes);
    const std::size_t nul = bytes.substr(0, invalid).find('\0');
    if (nul != std::string_view::npos) {
        return "NUL byte at offset " + std::to_string(nul);
    }
    if (invalid != std::string_view::npos) {
        return "invalid UTF-8 at offset " + std::to_string(invalid);
    }
    return {};
}

} // namespace storage
