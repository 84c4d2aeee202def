/*
 * Checks storing and loading of a whole method: an exact round trip, and refusal of streams that
 * are cut, altered or carry values outside their limits. A refused load must report an error and
 * leave its target unchanged; a refused store must leave the archive empty. Edits to the stored
 * bytes have to be caught by the header checks or the checksum. Edits to a payload that Wrap then
 * gives a matching checksum have to be caught by the checks on the contents, and LayoutOf finds
 * the places to edit.
 */
#include "MethodFixtures.h"

#include "platform/archive/CArchiveS.h"
#include "platform/archive/Crc32.h"
#include "platform/methodlib/CLumoraM48Method.h"

#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t s_nHeaderBytes = 12; // magic, version, length

Bytes Stored(const CLumoraM48Method& method) {
    CArchiveS ar;
    EXPECT_TRUE(method.Store(ar)) << ar.GetError();
    return ar.GetBuffer();
}

// Cuts off the 12 header bytes and the 4-byte checksum. The stream must have at least 16 bytes, or
// the two iterators would cross.
Bytes PayloadOf(const Bytes& stored) {
    return Bytes(stored.begin() + s_nHeaderBytes, stored.end() - 4);
}

// A stream with a good header and checksum around any payload, so that a
// load reaches the payload's own checks.
Bytes Wrap(const Bytes& payload) {
    CArchiveS ar;
    ar.WriteUInt32(CLumoraM48Method::s_nMagic);
    ar.WriteUInt32(CLumoraM48Method::s_nFormatVersion);
    ar.WriteUInt32(static_cast<std::uint32_t>(payload.size()));
    ar.WriteBytes(payload);
    ar.WriteUInt32(Crc32(payload));
    return ar.GetBuffer();
}

// Overwrites four bytes, low byte first as in the stored form: 51 becomes the hex bytes 33 00 00
// 00. An offset past the end makes at() throw, so a wrong layout shows up instead of writing
// outside the vector.
void PutUInt32(Bytes& bytes, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

template <class Record> std::size_t SizeOf(const Record& record) {
    CArchiveS ar;
    record.Store(ar);
    return ar.GetBuffer().size();
}

// Payload offsets of the fields the hostile-stream cases overwrite.
struct Layout {
    std::size_t vialLength = 0;
    std::size_t initialFlow = 0;
    std::size_t gradientCount = 0;
    std::size_t secondGradientTime = 0;
    std::size_t eventCount = 0;
    std::size_t mdType = 0;
    std::size_t stepCount = 0;
    std::size_t secDimCount = 0;
    std::size_t firstSecDimEntryCount = 0;
    std::size_t rpCount = 0;
    std::size_t firstRp = 0;
};

// Follows the stored order of the sections and adds up their sizes, with at standing behind the
// part counted so far. Sizes are measured by storing each record, so longer names or tables in the
// fixture move the offsets along; the literal 4s are single 4-byte fields. A change of order in
// Store has to be repeated here.
Layout LayoutOf(const CLumoraM48Method& m) {
    Layout l;
    l.vialLength = 7 * 4; // seven 4-byte fields before the vial reference
    std::size_t at = SizeOf(m.GetAutosamplerInject()) + SizeOf(m.GetAutosamplerParams()) +
                     SizeOf(m.GetAutosamplerWash()) + SizeOf(m.GetPumpInitConds());
    l.initialFlow = at - SizeOf(m.GetPumpInitConds()) + 4; // after the flow ramp
    l.gradientCount = at;
    // Skips the 4-byte count and the first entry. This relies on entries of one size that begin
    // with their time.
    l.secondGradientTime = at + 4 + SizeOf(CGradient());
    at += SizeOf(m.GetPumpGradient());
    l.eventCount = at;
    at += SizeOf(m.GetPumpEvents()) + SizeOf(m.GetPumpColumnSetup()) +
          SizeOf(m.GetPumpRapidEquil()) + SizeOf(m.GetPumpSwitchConds()) +
          SizeOf(m.GetPumpMethodType());
    const CLumoraMultDimMethod& md = *m.GetMultiDimMethod();
    l.mdType = at;
    l.stepCount = at + 4;
    at += 4 + SizeOf(md.GetFirstDimGradient()) + 4 + 4;
    l.secDimCount = at;
    l.firstSecDimEntryCount = at + 4;
    at += 4;
    for (int n = 1; n <= md.GetNumSecDimGradients(); ++n) {
        CGradientTable table;
        md.GetSecDimGradient(n, table);
        at += SizeOf(table);
    }
    l.rpCount = at;
    l.firstRp = at + 4;
    return l;
}

class MethodSerializeTest : public ::testing::Test {
protected:
    // Loads bytes into a default method; checks that a failed load leaves
    // the method as it was and returns the error text ("" on success).
    std::string LoadError(const Bytes& bytes) {
        CLumoraM48Method target;
        CArchiveS in(bytes);
        const bool ok = target.Load(in);
        if (ok) {
            return {};
        }
        EXPECT_TRUE(target == CLumoraM48Method()) << "a failed load changed the method";
        EXPECT_FALSE(in.GetError().empty());
        return in.GetError();
    }

    const CLumoraM48Method m_Method = MakePopulatedMethod();
    // Declared after m_Method because members are initialised in the order of declaration and this
    // one reads m_Method.
    const Bytes m_Stored = Stored(m_Method);
};

TEST_F(MethodSerializeTest, PopulatedMethodRoundTripsBitExact) {
    ASSERT_FALSE(m_Stored.empty());
    CArchiveS host;
    // Serialize both stores and loads, so it cannot be called on the const m_Method; a temporary
    // copy is stored instead.
    ASSERT_TRUE(CLumoraM48Method(m_Method).Serialize(host));
    host.WriteInt32(42); // the host may store more after the method

    CArchiveS in(host.GetBuffer());
    CLumoraM48Method loaded;
    ASSERT_TRUE(loaded.Serialize(in)) << in.GetError();
    EXPECT_TRUE(loaded == m_Method);
    EXPECT_EQ(Stored(loaded), m_Stored);
    EXPECT_EQ(in.ReadInt32(), 42);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(loaded.GetAutosamplerInject().GetPreSampleAir()),
              std::bit_cast<std::uint32_t>(0.1f));
}

TEST_F(MethodSerializeTest, EveryTruncationIsRefused) {
    for (std::size_t length = 0; length < m_Stored.size(); ++length) {
        const std::string error = LoadError(Bytes(m_Stored.begin(), m_Stored.begin() + length));
        EXPECT_FALSE(error.empty()) << "accepted a stream cut at " << length;
    }
}

TEST_F(MethodSerializeTest, EveryFlippedByteIsRefused) {
    for (std::size_t i = 0; i < m_Stored.size(); ++i) {
        Bytes corrupt = m_Stored;
        corrupt[i] ^= 0x20;
        const std::string error = LoadError(corrupt);
        EXPECT_FALSE(error.empty()) << "accepted a flip at " << i;
        // For payload bytes the error must name the checksum, which shows that it is tested before
        // the contents: a flip in a count would otherwise be reported as a bad count. Flips in the
        // header or in the checksum itself need only be refused. In a stream of 1441 bytes the
        // payload runs from 12 to 1436, and 1436 + 4 < 1441 still holds.
        if (i >= s_nHeaderBytes && i + 4 < m_Stored.size()) {
            EXPECT_NE(error.find("checksum"), std::string::npos) << error;
        }
    }
}

TEST_F(MethodSerializeTest, HostileContentsWithAGoodChecksumAreRefused) {
    const Layout at = LayoutOf(m_Method);
    const Bytes payload = PayloadOf(m_Stored);
    struct Case {
        const char* name;
        std::function<void(Bytes&)> edit;
        const char* message;
    };
    // Counts are tried one step outside their limits: 51 for at most 50, 17 for 16, 16 for 15, 0
    // and 21 for 1 to 20. An identifier of 4 fails because the populated method has three tables,
    // and 0xFFFFFFFF is read back as the signed value -1.
    const Case cases[] = {
        {"gradient count 51", [&](Bytes& p) { PutUInt32(p, at.gradientCount, 51); }, "0 to 50"},
        {"gradient count huge", [&](Bytes& p) { PutUInt32(p, at.gradientCount, 0xFFFFFFFFu); },
         "0 to 50"},
        {"gradient out of order",
         [&](Bytes& p) {
             // The third entry stays at 12.37, so a second entry at 99 breaks the order. bit_cast
             // passes the float's bits on unchanged, where a plain conversion would store the
             // integer 99.
             PutUInt32(p, at.secondGradientTime, std::bit_cast<std::uint32_t>(99.0f));
         },
         "ascending"},
        {"gradient time NaN", [&](Bytes& p) { PutUInt32(p, at.secondGradientTime, 0x7FC00000u); },
         "finite"},
        // A plain float field: the value check after the load names it.
        {"initial flow NaN", [&](Bytes& p) { PutUInt32(p, at.initialFlow, 0x7FC00000u); },
         "initial flow: not a number"},
        {"initial flow infinite", [&](Bytes& p) { PutUInt32(p, at.initialFlow, 0x7F800000u); },
         "initial flow: infinite"},
        {"event count 17", [&](Bytes& p) { PutUInt32(p, at.eventCount, 17); }, "0 to 16"},
        {"vial reference length", [&](Bytes& p) { PutUInt32(p, at.vialLength, 0x7FFFFFFFu); },
         "1024 allowed"},
        {"unknown MD type", [&](Bytes& p) { PutUInt32(p, at.mdType, 3); }, "unknown"},
        {"step count 51", [&](Bytes& p) { PutUInt32(p, at.stepCount, 51); }, "0 to 50"},
        {"no 2D tables", [&](Bytes& p) { PutUInt32(p, at.secDimCount, 0); }, "1 to 20"},
        {"21 2D tables", [&](Bytes& p) { PutUInt32(p, at.secDimCount, 21); }, "1 to 20"},
        {"2D table of 16", [&](Bytes& p) { PutUInt32(p, at.firstSecDimEntryCount, 16); },
         "0 to 15"},
        {"49 RP places", [&](Bytes& p) { PutUInt32(p, at.rpCount, 49); }, "50 to 50"},
        {"RP identifier beyond tables", [&](Bytes& p) { PutUInt32(p, at.firstRp, 4); },
         "refers to table 4"},
        {"negative RP identifier", [&](Bytes& p) { PutUInt32(p, at.firstRp, 0xFFFFFFFFu); },
         "refers to table -1"},
        {"trailing byte", [](Bytes& p) { p.push_back(0); }, "unexpected bytes"},
    };
    for (const Case& c : cases) {
        Bytes hostile = payload;
        c.edit(hostile);
        const std::string error = LoadError(Wrap(hostile));
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    }
}

TEST_F(MethodSerializeTest, OverlongNoteIsRefused) {
    CLumoraM48Method method;
    // 1024 characters and one soft break: at the limit.
    ASSERT_TRUE(method.GetMultiDimMethod()->SetNote(std::string(1024, 'a') + "\r\r\n"));
    Bytes payload = PayloadOf(Stored(method));
    // The note passes although it has 1027 bytes, since the soft break does not count towards the
    // limit. Below, the same three bytes become ordinary characters: the stored length stays
    // right, but all 1027 now count.
    EXPECT_EQ(LoadError(Wrap(payload)), "");
    // The note is the last field: turn its soft break into three characters.
    for (std::size_t i = payload.size() - 3; i < payload.size(); ++i) {
        payload[i] = 'b';
    }
    EXPECT_NE(LoadError(Wrap(payload)).find("more than 1024"), std::string::npos);
}

TEST_F(MethodSerializeTest, HeaderProblemsAreNamed) {
    Bytes wrongMagic = m_Stored;
    wrongMagic[0] = 'X';
    EXPECT_NE(LoadError(wrongMagic).find("magic"), std::string::npos);

    Bytes newerVersion = m_Stored;
    // Offset 4 holds the version and offset 8, used further down, the payload length. The checksum
    // does not cover the header, so these edits need no Wrap.
    PutUInt32(newerVersion, 4, 2);
    EXPECT_NE(LoadError(newerVersion).find("version 2"), std::string::npos);

    Bytes hugeLength = m_Stored;
    PutUInt32(hugeLength, 8, 0xFFFFFFFFu);
    EXPECT_NE(LoadError(hugeLength).find("more than the"), std::string::npos);
}

TEST_F(MethodSerializeTest, StoreRefusesAMethodThatCouldNotBeReadBack) {
    struct Case {
        const char* name;
        std::function<void(CLumoraM48Method&)> edit;
        const char* message;
    };
    const Case cases[] = {
        {"long solvent name",
         [](CLumoraM48Method& m) {
             CPumpInitCondsM48 init = m.GetPumpInitConds();
             init.SetSolventNameB(std::string(1025, 'x'));
             m.SetPumpInitConds(init);
         },
         "solvent B"},
        {"vial reference not UTF-8",
         [](CLumoraM48Method& m) {
             CAutosamplerInjectM48 inject = m.GetAutosamplerInject();
             // The byte 0xFF never occurs in UTF-8.
             inject.SetVialReference("\xFF");
             m.SetAutosamplerInject(inject);
         },
         "vial reference"},
        {"unknown MD type",
         [](CLumoraM48Method& m) {
             m.GetMultiDimMethod()->SetMDMethodType(
                 static_cast<LumoraM41MDMethodTypes::MD_METHOD_TYPE>(7));
         },
         "type 7"},
        {"long information line",
         [](CLumoraM48Method& m) {
             m.GetMultiDimMethod()->GetMDInfo().GetInfoEntry(3) = std::string(2000, 'i');
         },
         "information line 4"},
    };
    for (const Case& c : cases) {
        CLumoraM48Method method = m_Method;
        c.edit(method);
        CArchiveS ar;
        EXPECT_FALSE(method.Store(ar)) << c.name;
        // A refused method must leave no partial record behind, since the archive may belong to a
        // host that stores more data.
        EXPECT_TRUE(ar.GetBuffer().empty()) << c.name;
        EXPECT_NE(ar.GetError().find(c.message), std::string::npos)
            << c.name << ": " << ar.GetError();
    }
}

} // namespace
