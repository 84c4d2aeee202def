// SHA-256 of bytes, as 64 lower-case hex digits (OpenSSL's libcrypto).
#pragma once

#include <string>
#include <string_view>

namespace records {

std::string Sha256Hex(std::string_view bytes);

} // namespace records
