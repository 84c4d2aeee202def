/*
 * Round trips through an archive in memory: values written to a default-made CArchiveS become a
 * byte buffer, and an archive made from that buffer reads them back in the same order. The rest
 * feeds hand-made bytes to the reader and checks that bad input turns into an error held by the
 * archive, with zero or an empty string as the value. The checksum is tested against a known value
 * and against a plain bit-by-bit sum.
 */
#include "platform/archive/CArchiveS.h"
#include "platform/archive/Crc32.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// An archive made from bytes reads; one made without arguments writes.
CArchiveS Reopen(const CArchiveS& stored) {
    return CArchiveS(stored.GetBuffer());
}

TEST(CArchiveSTest, ValuesRoundTripBitExactAndLittleEndian) {
    // Built from bits because a NaN compares unequal even to itself and the payload 0x1234 could
    // be lost unnoticed; the reads below compare bits for the same reason, and because -0.0f ==
    // 0.0f.
    const float quietNaN = std::bit_cast<float>(0x7FC01234u);
    const float denormal = std::bit_cast<float>(0x00000001u);
    CArchiveS out;
    out.WriteInt32(0x01020304);
    out.WriteInt32(std::numeric_limits<std::int32_t>::min());
    out.WriteUInt32(0xFFFFFFFEu);
    out.WriteInt16(-2);
    out.WriteFloat(-0.0f);
    out.WriteFloat(quietNaN);
    out.WriteFloat(denormal);
    out.WriteFloat(0.1f);
    out.WriteDouble(-1.0e-300);
    out.WriteBool(true);
    out.WriteBool(false);
    out.WriteString("Solvent µ °C");
    out.WriteString("");
    ASSERT_TRUE(out.IsOk()) << out.GetError();

    const std::vector<std::uint8_t>& bytes = out.GetBuffer();
    ASSERT_GE(bytes.size(), 4u);
    // The low byte comes first: 0x01020304 is stored as 04 03 02 01.
    EXPECT_EQ(bytes[0], 0x04);
    EXPECT_EQ(bytes[3], 0x01);

    CArchiveS in = Reopen(out);
    EXPECT_EQ(in.ReadInt32(), 0x01020304);
    EXPECT_EQ(in.ReadInt32(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(in.ReadUInt32(), 0xFFFFFFFEu);
    EXPECT_EQ(in.ReadInt16(), -2);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(in.ReadFloat()), 0x80000000u);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(in.ReadFloat()), 0x7FC01234u);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(in.ReadFloat()), 0x00000001u);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(in.ReadFloat()), std::bit_cast<std::uint32_t>(0.1f));
    EXPECT_EQ(in.ReadDouble(), -1.0e-300);
    EXPECT_TRUE(in.ReadBool());
    EXPECT_FALSE(in.ReadBool());
    EXPECT_EQ(in.ReadString(64), "Solvent µ °C");
    // A limit of 0 still admits the empty string.
    EXPECT_EQ(in.ReadString(0), "");
    EXPECT_TRUE(in.IsOk()) << in.GetError();
    EXPECT_TRUE(in.IsAtEnd());
}

TEST(CArchiveSTest, ShortReadSetsStickyErrorAndReturnsZero) {
    // Three bytes, one fewer than an Int32 needs.
    CArchiveS in(std::vector<std::uint8_t>{1, 2, 3});
    EXPECT_EQ(in.ReadInt32(), 0);
    EXPECT_FALSE(in.IsOk());
    EXPECT_NE(in.GetError().find("truncated"), std::string::npos) << in.GetError();
    const std::string first = in.GetError();
    // Later reads fail too, even ones that would fit, and keep the first message.
    EXPECT_EQ(in.ReadInt16(), 0);
    EXPECT_EQ(in.ReadString(10), "");
    EXPECT_EQ(in.GetError(), first);
}

TEST(CArchiveSTest, HostileStringLengthIsRefusedBeforeReading) {
    CArchiveS out;
    // Reopened, these four bytes stand where ReadString expects its length, so it sees 4294967280
    // against a limit of 1024.
    out.WriteUInt32(0xFFFFFFF0u); // a length far beyond the data
    out.WriteString("abc");
    CArchiveS in = Reopen(out);
    EXPECT_EQ(in.ReadString(1024), "");
    EXPECT_FALSE(in.IsOk());
    EXPECT_NE(in.GetError().find("more than the 1024 allowed"), std::string::npos) << in.GetError();

    // Within the limit but longer than what is left: truncated.
    CArchiveS shortData(std::vector<std::uint8_t>{10, 0, 0, 0, 'a', 'b'});
    EXPECT_EQ(shortData.ReadString(100), "");
    EXPECT_NE(shortData.GetError().find("truncated"), std::string::npos);
}

TEST(CArchiveSTest, MalformedValuesAreRefused) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool readBool;
    };
    // The string cases start with a four-byte little-endian length, so the length is right and
    // only the text is bad. C0 AF would decode to '/' in two bytes where one is enough; ED A0 80
    // would be U+D800.
    const Case cases[] = {
        {"bool byte 2", {2}, true},
        {"lone continuation byte", {1, 0, 0, 0, 0x80}, false},
        {"overlong slash", {2, 0, 0, 0, 0xC0, 0xAF}, false},
        {"surrogate", {3, 0, 0, 0, 0xED, 0xA0, 0x80}, false},
        {"cut multibyte", {1, 0, 0, 0, 0xC2}, false},
    };
    for (const Case& c : cases) {
        CArchiveS in(c.bytes);
        if (c.readBool) {
            in.ReadBool();
        } else {
            EXPECT_EQ(in.ReadString(16), "") << c.name;
        }
        EXPECT_FALSE(in.IsOk()) << c.name;
    }
}

TEST(CArchiveSTest, WrongDirectionIsAnError) {
    CArchiveS out;
    out.ReadInt32();
    EXPECT_FALSE(out.IsOk());

    // Made from bytes, even from none, the archive is a reader, so the write is refused and adds
    // nothing.
    CArchiveS in(std::vector<std::uint8_t>{});
    in.WriteInt32(1);
    EXPECT_FALSE(in.IsOk());
    EXPECT_TRUE(in.GetBuffer().empty());
}

TEST(CArchiveSTest, WritingInvalidUtf8IsRefused) {
    CArchiveS out;
    // FF occurs nowhere in UTF-8. The buffer must stay empty: a length written before the check
    // would leave half a value.
    out.WriteString(std::string("\xFF", 1));
    EXPECT_FALSE(out.IsOk());
    EXPECT_TRUE(out.GetBuffer().empty());
}

TEST(CArchiveSTest, PrefixErrorNamesTheField) {
    CArchiveS in(std::vector<std::uint8_t>{});
    in.PrefixError("ignored while good");
    EXPECT_TRUE(in.IsOk());
    in.ReadFloat();
    in.PrefixError("flow");
    // rfind from position 0 matches only at the start of the text.
    EXPECT_EQ(in.GetError().rfind("flow: ", 0), 0u) << in.GetError();
}

TEST(Crc32Test, KnownCheckValue) {
    const std::string text = "123456789";
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    EXPECT_EQ(Crc32(bytes), 0xCBF43926u);
    // With no bytes the starting value of all ones meets the final inversion and gives 0.
    EXPECT_EQ(Crc32({}), 0u);
}

// Eight bytes at a time gives what one at a time gives, at every length
// and every start (the tail and the alignment), for bytes with every bit.
TEST(Crc32Test, EqualsTheBytewiseSum) {
    // The reference: the reflected CRC-32, low bit first, with no table.
    const auto bytewise = [](std::span<const std::uint8_t> bytes) {
        std::uint32_t crc = 0xFFFFFFFFu;
        for (const std::uint8_t b : bytes) {
            crc ^= b;
            for (int k = 0; k < 8; ++k) {
                crc = (crc & 1u) ? (0xEDB88320u ^ (crc >> 1)) : (crc >> 1);
            }
        }
        return crc ^ 0xFFFFFFFFu;
    };
    std::vector<std::uint8_t> bytes(300);
    std::uint32_t state = 12345;
    for (std::uint8_t& b : bytes) {
        state = state * 1103515245u + 12345u;
        // The upper bits are taken because the low bits of such a generator repeat after a few
        // steps.
        b = static_cast<std::uint8_t>(state >> 23);
    }
    // Starts 0 to 8 cover each alignment to eight bytes. Lengths grow by 7, so the remainder after
    // whole groups of eight runs through 0, 7, 6, 5 and so on to 1.
    for (std::size_t start = 0; start < 9; ++start) {
        for (std::size_t length = 0; start + length <= bytes.size(); length += 7) {
            const std::span<const std::uint8_t> part(bytes.data() + start, length);
            ASSERT_EQ(Crc32(part), bytewise(part)) << start << " " << length;
        }
    }
}

} // namespace
