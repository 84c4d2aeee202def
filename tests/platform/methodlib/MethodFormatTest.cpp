// The stored form and the printed text of a method, pinned: a change to
// either is a change of the file format or of what the user reads, never a
// side effect of reworking the records.
#include "MethodFixtures.h"

#include "platform/archive/CArchiveS.h"
#include "platform/archive/CGenericPrint.h"
#include "platform/archive/Crc32.h"
#include "platform/methodlib/CLumoraM48Method.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes two lowercase digits per byte in stream order, so the bytes 0x4c 0x4d give 4c4d. The pins
// are compared as text and must have the same form, lowercase and without spaces.
std::string Hex(const Bytes& bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        char pair[3];
        // The 0 in %02x keeps the leading zero, so byte 5 becomes 05. Without it the digits would
        // no longer fall into pairs and FromHex could not undo the text.
        std::snprintf(pair, sizeof pair, "%02x", byte);
        text += pair;
    }
    return text;
}

Bytes FromHex(const std::string& text) {
    Bytes bytes;
    // Testing i + 1 < size() keeps empty text out of the loop, where size() - 1 would wrap round
    // to a huge number. With an odd number of digits the last one is dropped.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(text.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// Stores one record on its own, without the header and checksum that a whole method gets, so the
// result is exactly the stretch of payload that this record contributes. Takes any type whose
// Store writes to a CArchiveS.
template <class Section> std::string HexOf(const Section& section) {
    CArchiveS ar;
    section.Store(ar);
    // The archive keeps the error of a failed write, so it is asked here. ASSERT_TRUE cannot be
    // used: on failure it returns without a value, which a function returning a string does not
    // allow.
    EXPECT_TRUE(ar.IsOk()) << ar.GetError();
    return Hex(ar.GetBuffer());
}

struct PinnedSection {
    const char* name;
    std::string stored;
    std::string pinned;
};

// The sections of the populated method in their stored order.
std::vector<PinnedSection> PinnedSections() {
    // Each section is stored separately from the same method. The order of the list matters,
    // because the test joins the pins in this order and expects the whole stream to match.
    const CLumoraM48Method m = MakePopulatedMethod();
    return {
        {"injection parameters", HexOf(m.GetAutosamplerInject()),
         "0300000000000000cdcc2c40a4704541cdcccc3d66661e419a99993e05000000323a422c37"},
        {"autosampler parameters", HexOf(m.GetAutosamplerParams()),
         "08000000030000000500000003000000cdcccc3e0100000001000000"},
        {"wash parameters", HexOf(m.GetAutosamplerWash()),
         "0200000063000000000000000a000000003c1c4602000000"},
        {"initial conditions", HexOf(m.GetPumpInitConds()),
         "0ad7233c3333333f00003642cdcc8c3fcdcc0c4033335340cdccba42a00f00003200000005000000"
         "57617465720c000000416365746f6e697472696c650b0000004d657468616e6f6c20c2b50c000000"
         "427566666572203420c2b0430100000001000000010000000200000000000243"},
        {"gradient timetable", HexOf(m.GetPumpGradient()),
         "0300000000000000010000003333333f0000000000000000333353406666c1423333a34006000000"
         "0000803f0000000000000000000020420000704285eb4541060000000000a03f0000000000000000"
         "0000bf4200009040"},
        {"event timetable", HexOf(m.GetPumpEvents()),
         "040000000000c03f01000000030000000000003f00004040040000000b0000000000204200004040"
         "040000000a0000000000004100008840080000001500000000000000"},
        {"column set-up", HexOf(m.GetPumpColumnSetup()), "05000000000020402d00000002000000"},
        {"rapid equilibration", HexOf(m.GetPumpRapidEquil()),
         "3333534079e9f6420ad7233c0000e03ffeffffff"},
        {"switch initial conditions", HexOf(m.GetPumpSwitchConds()),
         "010000000200000003000000040000000f00000014000000150000001d000000"},
        {"method type", HexOf(m.GetPumpMethodType()),
         "02000000000020400000c0409a9921419a99a1416666f2410000e143030000000000a04102000000"},
        {"multi-dimensional method", HexOf(*m.GetMultiDimMethod()),
         "01000000030000000000000001000000cdcccc3d0000000000000000000020410000b4420000803f"
         "06000000cdcc4c3e00000000000000000000a0410000a04200000040060000009a99993e00000000"
         "000000000000f04100008c429a99a140060000000300000002000000000000000100000000004040"
         "00000000000000000000a0400000be429a993940060000000000404000000000000000000000be42"
         "0000a0400200000000000000010000000000404000000000000000000000a0400000be429a993940"
         "060000000000404000000000000000000000be420000a0400100000000000000010000000000803f"
         "0000000000000000000000000000c842320000000200000003000000010000000100000001000000"
         "01000000010000000100000001000000010000000100000001000000010000000100000001000000"
         "01000000010000000100000001000000010000000100000001000000010000000100000001000000"
         "01000000010000000100000001000000010000000100000001000000010000000100000001000000"
         "01000000010000000100000001000000010000000100000001000000010000000100000001000000"
         "0100000001000000010000000100000000000000320000000000803f000000009a99193e00000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000e1fac742ac0d00000a0000000700000057617465"
         "7220450500000041434e2046320000000a0000006672616374696f6e203100000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000a0000006c61737420706c6163650000003f"
         "0000a03f200000004669727374206c696e650d0a77726170706564200d0d0a7365636f6e6420c2b5"},
    };
}

// Works in three stages: section by section, so a failure names the section that moved; then the
// whole stream; then a load of the pinned bytes. Storing and loading are both held against the
// pins, because a matching mistake in the two would survive a plain round trip.
TEST(MethodFormatTest, EverySectionStoresItsPinnedBytes) {
    std::string payload;
    for (const PinnedSection& section : PinnedSections()) {
        EXPECT_EQ(section.stored, section.pinned) << section.name;
        // Joins the pins and not the freshly stored text, so the expected stream does not follow a
        // change in the code.
        payload += section.pinned;
    }
    // Header (magic "LM48", version 1, payload length), payload, CRC-32.
    ASSERT_EQ(payload.size(), 2u * 0x591u);
    // The header numbers are written low byte first, so the payload length 0x591 = 1425 appears as
    // 91050000. With 12 bytes of header and 4 of checksum the whole stream has 1441 bytes. The
    // checksum covers the payload alone, so a changed pin needs a new checksum, and a pin of
    // another size needs a new length as well.
    const std::string whole = "4c4d3438"
                              "01000000"
                              "91050000" +
                              payload + "23b1d882";
    CArchiveS stored;
    ASSERT_TRUE(MakePopulatedMethod().Store(stored)) << stored.GetError();
    EXPECT_EQ(Hex(stored.GetBuffer()), whole);

    // The pinned bytes read back as the method they were made from.
    CArchiveS in(FromHex(whole));
    // Starts from the defaults, from which the populated method differs in every section, so a
    // section that Load left out would show in the final comparison.
    CLumoraM48Method loaded;
    ASSERT_TRUE(loaded.Load(in)) << in.GetError();
    EXPECT_TRUE(in.IsAtEnd());
    EXPECT_TRUE(loaded == MakePopulatedMethod());
}

// The populated method gives some neighbouring flags the same value; one flag
// set on its own shows that each keeps its place.
TEST(MethodFormatTest, FlagsOfEqualValueKeepTheirPlaces) {
    // In the populated method this flag and the one for the well bottom are both 1, so exchanging
    // the two would leave its bytes unchanged. On a default section only this one is 1. The pin
    // therefore also holds the defaults of the other fields.
    CAutosamplerParamsM48 checkHeight;
    checkHeight.SetCheckPlateHeight(1);
    EXPECT_EQ(HexOf(checkHeight), "140000001400000000000000020000000000803f0000000001000000");

    // What a default section stores ahead of the solvent flags. It is the same in both cases, so
    // the text appended to it begins with the flag of B.
    const std::string initHead =
        "0000803f0000803f000020410000000000000000000000000000c842881300000000000006000000"
        "50756d7020410600000050756d7020420600000050756d7020430600000050756d702044";
    CPumpInitCondsM48 lineB;
    lineB.SetSolventBInUse(1);
    // The 1 stands in the first four bytes for B and in the next four for C. D has no case of its
    // own: with these two places settled, its 1 in the populated method can only be the third.
    EXPECT_EQ(HexOf(lineB), initHead + "010000000000000000000000000000000000c842");
    CPumpInitCondsM48 lineC;
    lineC.SetSolventCInUse(1);
    EXPECT_EQ(HexOf(lineC), initHead + "000000000100000000000000000000000000c842");
}

// Compares the full text in one piece, so labels, units, rounding, spacing and the final line
// break all count. Print follows an order of its own, with the method type first, while the stored
// form starts with the injection parameters.
TEST(MethodFormatTest, PrintedTextIsPinned) {
    CGenericPrint print;
    MakePopulatedMethod().Print(print);
    // Table columns are as wide as their longest cell plus two spaces, so one longer value shifts
    // the rest: 100.0 in table 2D-3 widens E%. A and E are printed as the rest, such as 100 - 40 =
    // 60 for A at 5.10 min. Step i takes the values of place i - 1: the identifiers 2, 3 and the
    // untouched default 1 print as 2D-2, 2D-3 and 2D-1. Places beyond the last step are stored but
    // not printed.
    EXPECT_EQ(print.GetText(), R"(Lumora M48 Method
Method Type
  Type:                             Wash Needle
  Flow (mL/min):                    2.500
  Time (min; sec for Wash Needle):  6.00
  Solvent B %:                      10.1
  Solvent C %:                      20.2
  Solvent D %:                      30.3
  Replacement volume (µL):          450
  Count (strokes or wash cycles):   3
  Needle exterior wash (sec):       20
  Preparation mode:                 2
Initial Conditions
  Flow ramp (min to 10 mL/min):  0.01
  Initial flow (mL/min):         0.700
  Run time (min):                45.50
  Initial D %:                   1.1
  Initial C %:                   2.2
  Initial B %:                   3.3
  Initial A %:                   93.4
  High pressure limit (psi):     4000
  Low pressure limit (psi):      50
  Solvent A:                     "Water"
  Solvent B:                     "Acetonitrile"
  Solvent C:                     "Methanol µ"
  Solvent D:                     "Buffer 4 °C"
  Solvent B in use:              Yes
  Solvent C in use:              Yes
  Solvent D in use:              Yes
  Degasser mode:                 Continuous
  Stroke volume (µL):            130
Gradient Timetable
  Time   A     B     C    D    Flow   Curve
  0.00   96.7  3.3   0.0  0.0  0.700  1
  5.10   60.0  40.0  0.0  0.0  1.000  6
  12.37  4.5   95.5  0.0  0.0  1.250  6
Event Timetable
  Time  Event            Action              Value
  1.50  Switch 2         Pulse               0.50 min
  3.00  Set Temperature  Column Temperature  40 °C
  3.00  Set Temperature  Sample Temperature  8 °C
  4.25  Aux Valve 3      Position 2          0.00
Column Set-up
  Position:                    Column 5
  Equilibration time (min):    2.50
  Set temperature (°C):        45
  Temperature limit (+/- °C):  2
Rapid Equilibration
  Re-equilibration time (min):  3.30
  Pre-column volume (µL):       123.456
  Flow (mL/min):                0.010
  Time (min):                   1.75
  Path:                         Waste
Switch Initial Conditions
  Switch 1:       On
  Switch 2:       Off
  Switch 3:       Pulse
  Switch 4:       Toggle
  Analog output:  Conductivity
  Aux valve 1:    Position 1
  Aux valve 2:    Position 2
  Aux valve 3:    Position 10
Injection Parameters
  Injection mode:            Manual
  Fill mode:                 Full Loop
  Overfill factor:           2.7
  Injection volume (µL):     12.34
  Pre-sample air (µL):       0.1
  Post-sample air (µL):      9.9
  Loop off-line time (min):  0.30
  Vial reference:            "2:B,7"
Autosampler Parameters
  Sample temperature (°C):            8
  Sample temperature limit (+/- °C):  3
  Draw depth (mm):                    5
  Draw speed:                         Custom
  Custom draw speed (µL/s):           0.4
  Seek well bottom:                   Yes
  Check plate height:                 Yes
Wash Parameters
  Wash frequency:                 Well
  Needle exterior wash (s):       99
  Inject port wash (s):           0
  Wash cycles:                    10
  Purge replacement volume (µL):  9999.0
  Wash sequence:                  Purge - Wash - Purge
Multi-Dimensional Method
  Type:                             Comprehensive Two Dimension Step
  Transfer time (min):              5.05
  First-dimension flow curve:       Linear
  Sampling salt-divert time (min):  0.50
  Sampling delay time (min):        1.25
  Second-dimension tables:          3
First-Dimension Step Table
  Step  Flow(ml/min)  A     B     C    D    2D Table  Info        Salt Divert(min)
  1     0.100         90.0  10.0  0.0  0.0  2D-2      fraction 1  1.00
  2     0.200         80.0  20.0  0.0  0.0  2D-3                  0.00
  3     0.300         70.0  30.0  0.0  0.0  2D-1                  0.15
Second-Dimension Table 2D-1
  Time  E%    F%    Flow   Curve
  0.00  95.0  5.0   3.000  1
  2.90  5.0   95.0  3.000  6
Second-Dimension Table 2D-2
  Time  E%    F%    Flow   Curve
  0.00  95.0  5.0   3.000  1
  2.90  5.0   95.0  3.000  6
Second-Dimension Table 2D-3
  Time  E%     F%   Flow   Curve
  0.00  100.0  0.0  1.000  1
Second Dimension Initial Conditions
  High pressure limit (psi):  3500
  Low pressure limit (psi):   10
  Solvent E:                  "Water E"
  Solvent F:                  "ACN F"
Note
  First line
  wrapped second µ
)");
}

} // namespace
