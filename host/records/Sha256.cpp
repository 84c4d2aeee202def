/*
 * Hashes bytes in one pass through OpenSSL's EVP interface and spells the digest in hex, or
 * returns an empty string when a step fails.
 */
#include "host/records/Sha256.h"

#include <openssl/evp.h>

#include <memory>

namespace records {

std::string Sha256Hex(std::string_view bytes) {
    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(),
                                                                     &EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest, &length) != 1) {
        return {};
    }
    static constexpr char s_Hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        // The high half comes first: byte 0xA3 gives "a3", and the 32 bytes of the digest give 64
        // digits.
        text += s_Hex[digest[i] >> 4];
        text += s_Hex[digest[i] & 0x0F];
    }
    return text;
}

} // namespace records
