// The multi-dimensional status block: its fields at their offsets,
// little-endian, its texts cut at their end, and nothing read or written
// past the block's 940 bytes. Also the value texts of the status pages.
#include "platform/hostlibs/status/CMulDimStatusBlock.h"
#include "plugin/status/LampColours.h"
#include "plugin/status/StatusValueText.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <string>

namespace {

using Bytes = std::array<std::uint8_t, CMulDimStatusBlock::s_nSize>;

// Writes the low byte first whatever the host's byte order: 0x01020304 becomes 04 03 02 01. The
// array access is unchecked, so offset + 4 must not exceed the block size.
void Put(Bytes& bytes, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// Stores the float's bit pattern; a plain conversion to an integer would turn 10.5 into 10.
void PutFloat(Bytes& bytes, std::size_t offset, float value) {
    Put(bytes, offset, std::bit_cast<std::uint32_t>(value));
}

// Writes no closing zero. The text ends because the array was zeroed beforehand, or runs on into
// the next field if it fills its own.
void PutText(Bytes& bytes, std::size_t offset, const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        bytes[offset + i] = static_cast<std::uint8_t>(text[i]);
    }
}

// Builds the block byte by byte and reads it through the getters, then builds it again through the
// setters and compares. An offset that is wrong in the same way in a getter and its setter is
// still caught, since the first half does not use the setters.
TEST(MulDimStatusBlock, ReadsEachFieldAtItsOffsetLittleEndian) {
    Bytes bytes{};
    Put(bytes, 0, 7);
    Put(bytes, 4, 0x01020304);
    PutFloat(bytes, 284, 10.5f);
    PutFloat(bytes, 288, 20.5f);
    PutFloat(bytes, 292, 30.5f);
    PutFloat(bytes, 296, 38.5f);
    PutFloat(bytes, 300, 1.25f);
    PutFloat(bytes, 304, 2500.0f);
    Put(bytes, 320, 2);
    Put(bytes, 324, 3);
    Put(bytes, 328, 1);
    Put(bytes, 332, 1);
    PutText(bytes, 336, "Leak");
    PutText(bytes, 592, "Not equilibrated");
    PutFloat(bytes, 848, -1.0f);
    PutFloat(bytes, 852, 65.0f);
    PutFloat(bytes, 856, 35.0f);
    PutFloat(bytes, 860, 0.75f);
    PutFloat(bytes, 864, 4000.0f);
    Put(bytes, 868, 2);
    Put(bytes, 936, 0xFFFFFFFF); // carried unread
    const CMulDimStatusBlock block = CMulDimStatusBlock::FromAddress(bytes.data());

    EXPECT_EQ(block.GetStepNumber(), 7);
    EXPECT_EQ(block.GetGradientId(), 0x01020304);
    EXPECT_EQ(block.GetPercentA(), 10.5f);
    EXPECT_EQ(block.GetPercentB(), 20.5f);
    EXPECT_EQ(block.GetPercentC(), 30.5f);
    EXPECT_EQ(block.GetPercentD(), 38.5f);
    EXPECT_EQ(block.GetFlow(), 1.25f);
    EXPECT_EQ(block.GetPressure(), 2500.0f);
    EXPECT_EQ(block.GetErrorState(), 2);
    EXPECT_EQ(block.GetReadyState(), 3);
    EXPECT_EQ(block.GetSecDimRunning(), 1);
    EXPECT_EQ(block.GetSecDimPumpOn(), 1);
    EXPECT_EQ(block.GetErrorInfo(), "Leak");
    EXPECT_EQ(block.GetNotReadyInfo(), "Not equilibrated");
    EXPECT_EQ(block.GetSecDimRunTime(), -1.0f);
    EXPECT_EQ(block.GetPercentE(), 65.0f);
    EXPECT_EQ(block.GetPercentF(), 35.0f);
    EXPECT_EQ(block.GetSecDimFlow(), 0.75f);
    EXPECT_EQ(block.GetSecDimPressure(), 4000.0f);
    EXPECT_EQ(block.GetStepKind(), 2);
    // The whole array is compared, so bytes without a getter, such as those at 936, have to be
    // carried along too.
    EXPECT_EQ(block.Bytes(), bytes);

    // The setters write the same bytes.
    CMulDimStatusBlock built;
    built.SetStepNumber(7);
    built.SetGradientId(0x01020304);
    built.SetPercentA(10.5f);
    built.SetPercentB(20.5f);
    built.SetPercentC(30.5f);
    built.SetPercentD(38.5f);
    built.SetFlow(1.25f);
    built.SetPressure(2500.0f);
    built.SetErrorState(2);
    built.SetReadyState(3);
    built.SetSecDimRunning(1);
    built.SetSecDimPumpOn(1);
    built.SetErrorInfo("Leak");
    built.SetNotReadyInfo("Not equilibrated");
    built.SetSecDimRunTime(-1.0f);
    built.SetPercentE(65.0f);
    built.SetPercentF(35.0f);
    built.SetSecDimFlow(0.75f);
    built.SetSecDimPressure(4000.0f);
    built.SetStepKind(2);
    // The last four bytes are written by offset, to match the value put there above.
    built.WriteUInt32(936, 0xFFFFFFFF);
    EXPECT_EQ(built, block);
}

TEST(MulDimStatusBlock, TextsEndAtTheirZeroOrAfter255Characters) {
    Bytes bytes{};
    // The error text fills all its 256 bytes without a zero; the not-ready
    // text follows it directly.
    PutText(bytes, 336, std::string(256, 'e'));
    // The length is given because the text contains a zero; without it the string would stop at
    // "abc" and the bytes after the zero would not be tested.
    PutText(bytes, 592, std::string("abc\0def", 7));
    const CMulDimStatusBlock block(bytes);
    // The field runs from 336 to 591 and its last byte is not taken as text, so 255 of the 256
    // characters are returned and none of the text at 592.
    EXPECT_EQ(block.GetErrorInfo(), std::string(255, 'e'));
    EXPECT_EQ(block.GetNotReadyInfo(), "abc");

    CMulDimStatusBlock built;
    // 300 characters are cut to 255, and byte 591 stays zero. Without the cut the text would run
    // into the not-ready text, which is expected to be empty below.
    built.SetErrorInfo(std::string(300, 'x'));
    EXPECT_EQ(built.GetErrorInfo(), std::string(255, 'x'));
    EXPECT_EQ(built.Bytes()[336 + 255], 0);
    EXPECT_EQ(built.GetNotReadyInfo(), "");
    // A shorter text over a longer one must not show the rest of the old one.
    built.SetErrorInfo("short");
    EXPECT_EQ(built.GetErrorInfo(), "short");
}

TEST(MulDimStatusBlock, NothingIsReadOrWrittenPastItsEnd) {
    // A null address gives the same block as the default constructor.
    CMulDimStatusBlock block = CMulDimStatusBlock::FromAddress(nullptr);
    EXPECT_EQ(block, CMulDimStatusBlock());
    // 936 is the last offset at which four bytes fit into 940.
    block.WriteUInt32(936, 0x11223344);
    EXPECT_EQ(block.ReadUInt32(936), 0x11223344u);
    // At 937 and 939 some of the four bytes would still lie inside, but the access is refused as a
    // whole. The last offset is there for overflow: adding 4 to it wraps round to 2, which a plain
    // "offset + 4 <= size" would accept.
    for (const std::size_t offset :
         {std::size_t{937}, std::size_t{939}, std::size_t{940}, std::size_t{5000},
          std::numeric_limits<std::size_t>::max() - 1}) {
        SCOPED_TRACE(offset);
        EXPECT_EQ(block.ReadUInt32(offset), 0u);
        CMulDimStatusBlock copy = block;
        copy.WriteUInt32(offset, 0xFFFFFFFF);
        EXPECT_EQ(copy, block);
    }
}

// The width is a minimum: 4.26 in width 5 becomes "  4.3", while 100.0 in width 3 keeps all its
// five characters. Unlike C's printf, -0.01 rounded to one decimal loses its minus sign, and NaN
// and infinity are written as zero.
TEST(StatusValueText, WritesAsTheCFormatsWould) {
    struct Case {
        float value;
        int width;
        int decimals;
        const char* text;
    };
    for (const Case& c :
         {Case{0.0f, 5, 3, "0.000"}, Case{1.5f, 5, 3, "1.500"}, Case{12.3456f, 5, 3, "12.346"},
          Case{0.0f, 4, 1, " 0.0"}, Case{4.26f, 5, 1, "  4.3"}, Case{-2.5f, 5, 1, " -2.5"},
          Case{-0.01f, 4, 1, " 0.0"}, Case{100.0f, 3, 1, "100.0"},
          Case{std::numeric_limits<float>::quiet_NaN(), 5, 3, "0.000"},
          Case{std::numeric_limits<float>::infinity(), 4, 1, " 0.0"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StatusFixedText(c.value, c.width, c.decimals), c.text);
    }
    // Whole numbers follow the same rule, padded on the left and not cut, and without a width
    // there is no padding.
    EXPECT_EQ(StatusIntText(7, 3), "  7");
    EXPECT_EQ(StatusIntText(-12, 3), "-12");
    EXPECT_EQ(StatusIntText(12345, 3), "12345");
    EXPECT_EQ(StatusIntText(3), "3");
}

// Values outside 16 bits are held at the nearest limit. Simply cutting 65536 to 16 bits would give
// 0 and put the lamp out, although its state is not zero.
TEST(LampColours, StatesBeyondSixteenBitsStayLitAndKeepTheirSign) {
    EXPECT_EQ(LampState(2), 2);
    EXPECT_EQ(LampState(65536), std::numeric_limits<std::int16_t>::max());
    EXPECT_EQ(LampState(-70000), std::numeric_limits<std::int16_t>::min());
    EXPECT_EQ(LampState(0), 0);
    EXPECT_EQ(kLampColourTable[3], (win::Colour{255, 255, 0}));
    EXPECT_EQ(kLampColourTable[6], (win::Colour{0, 150, 100}));
}

} // namespace
