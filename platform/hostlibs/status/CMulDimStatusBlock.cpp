/*
 * Turns byte offsets in the block into integers, floats and texts, and back. The four-byte fields
 * all go through ReadUInt32 and WriteUInt32, which hold the bounds check and the byte order; the
 * signed and float versions only reinterpret the bits. Texts have their own check, on the full 256
 * bytes of the field.
 */
#include "platform/hostlibs/status/CMulDimStatusBlock.h"

#include <algorithm>
#include <bit>
#include <cstring>

CMulDimStatusBlock CMulDimStatusBlock::FromAddress(const void* address) {
    CMulDimStatusBlock block;
    if (address != nullptr) {
        // The address must have 940 readable bytes behind it; the size is not checked here.
        std::memcpy(block.m_bytes.data(), address, s_nSize);
    }
    return block;
}

std::uint32_t CMulDimStatusBlock::ReadUInt32(std::size_t offset) const {
    // Comparing the offset first keeps the unsigned subtraction from wrapping. Offset 936 leaves 4
    // bytes and is read; 937 leaves 3 and gives 0.
    if (offset > s_nSize || s_nSize - offset < 4) {
        return 0;
    }
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // Shifting gives the same value whatever the machine's own byte order: the bytes 2C 01 00
        // 00 give 44 + 1 * 256 = 300.
        value |= static_cast<std::uint32_t>(m_bytes[offset + i]) << (8 * i);
    }
    return value;
}

void CMulDimStatusBlock::WriteUInt32(std::size_t offset, std::uint32_t value) {
    if (offset > s_nSize || s_nSize - offset < 4) {
        return;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        m_bytes[offset + i] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFFu);
    }
}

std::int32_t CMulDimStatusBlock::ReadInt32(std::size_t offset) const {
    return std::bit_cast<std::int32_t>(ReadUInt32(offset));
}

float CMulDimStatusBlock::ReadFloat(std::size_t offset) const {
    return std::bit_cast<float>(ReadUInt32(offset));
}

void CMulDimStatusBlock::WriteInt32(std::size_t offset, std::int32_t value) {
    WriteUInt32(offset, std::bit_cast<std::uint32_t>(value));
}

void CMulDimStatusBlock::WriteFloat(std::size_t offset, float value) {
    WriteUInt32(offset, std::bit_cast<std::uint32_t>(value));
}

std::string CMulDimStatusBlock::ReadText(std::size_t offset) const {
    if (offset > s_nSize || s_nSize - offset < s_nTextSize) {
        return {};
    }
    const auto first = m_bytes.begin() + static_cast<std::ptrdiff_t>(offset);
    // At most 255 characters: the last byte is the terminating zero's place
    // even when the kernel filled it.
    const auto last = first + static_cast<std::ptrdiff_t>(s_nTextSize - 1);
    // Without a zero in the range, find answers last and the text has 255 characters.
    const auto end = std::find(first, last, std::uint8_t{0});
    return std::string(first, end);
}

void CMulDimStatusBlock::WriteText(std::size_t offset, const std::string& text) {
    if (offset > s_nSize || s_nSize - offset < s_nTextSize) {
        return;
    }
    const auto first = m_bytes.begin() + static_cast<std::ptrdiff_t>(offset);
    // Clearing the whole field first removes the tail of a longer earlier text and supplies the
    // terminating zero, as at most 255 bytes are copied over it.
    std::fill(first, first + static_cast<std::ptrdiff_t>(s_nTextSize), std::uint8_t{0});
    const std::size_t count = std::min(text.size(), s_nTextSize - 1);
    std::copy_n(text.begin(), count, first);
}
