// Checks that bytes are text the storage files may hold: valid UTF-8 with no
// NUL byte. The registry and the key-value files refuse to rewrite a file
// that fails this check, so a binary file is never replaced by what little
// could be made of it.
#pragma once

#include <string>
#include <string_view>

namespace storage {

// Empty when the bytes are acceptable text; otherwise what is wrong and at
// which byte offset, e.g. "NUL byte at offset 12".
std::string FindTextProblem(std::string_view bytes);

} // namespace storage
