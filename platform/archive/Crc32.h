// CRC-32 (IEEE 802.3, reflected polynomial 0xEDB88320), as used by zip and
// PNG, for checking that stored bytes come back unchanged.
#pragma once

#include <cstdint>
#include <span>

std::uint32_t Crc32(std::span<const std::uint8_t> bytes);
