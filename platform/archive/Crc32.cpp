/*
 * Computes a CRC-32 eight bytes at a time from tables built at compile time, then finishes the
 * tail byte by byte. The register starts as all ones and is inverted at the end, so empty input
 * gives 0.
 */
#include "platform/archive/Crc32.h"

#include <array>

namespace {

// Slicing by eight: table k gives the CRC of a byte followed by k zero
// bytes, so that eight bytes are folded in with eight look-ups at once.
using Tables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr Tables MakeTables() {
    Tables tables{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1u) ? (0xEDB88320u ^ (c >> 1)) : (c >> 1);
        }
        tables[0][n] = c;
    }
    for (std::size_t k = 1; k < 8; ++k) {
        for (std::uint32_t n = 0; n < 256; ++n) {
            const std::uint32_t previous = tables[k - 1][n];
            // Appends one more zero byte to the CRC in the previous table, which is the ordinary
            // byte step with zero input.
            tables[k][n] = (previous >> 8) ^ tables[0][previous & 0xFFu];
        }
    }
    return tables;
}

constexpr Tables s_Tables = MakeTables();

std::uint32_t LittleEndian32(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
}

} // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    const auto& t = s_Tables;
    std::uint32_t crc = 0xFFFFFFFFu;
    const std::uint8_t* at = bytes.data();
    std::size_t left = bytes.size();
    for (; left >= 8; at += 8, left -= 8) {
        // The register is 32 bits wide, so it mixes into the first four bytes only. The first byte
        // has seven more after it in the block and therefore uses t[7]; the last uses t[0].
        const std::uint32_t one = LittleEndian32(at) ^ crc;
        const std::uint32_t two = LittleEndian32(at + 4);
        crc = t[7][one & 0xFFu] ^ t[6][(one >> 8) & 0xFFu] ^ t[5][(one >> 16) & 0xFFu] ^
              t[4][one >> 24] ^ t[3][two & 0xFFu] ^ t[2][(two >> 8) & 0xFFu] ^
              t[1][(two >> 16) & 0xFFu] ^ t[0][two >> 24];
    }
    for (; left > 0; ++at, --left) {
        crc = t[0][(crc ^ *at) & 0xFFu] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}
