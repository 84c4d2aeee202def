// The inlet utility library: configuration values by registry path, vial
// references, and the plate and rack files.
#include "HostLibsTestSupport.h"

#include "platform/hostlibs/inletutil/IniFile.h"
#include "platform/hostlibs/inletutil/PlateFiles.h"
#include "platform/hostlibs/inletutil/RackFiles.h"
#include "platform/hostlibs/inletutil/RegistryPath.h"
#include "platform/hostlibs/inletutil/VialReference.h"
#include "platform/storage/Registry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace hostlibs::test {
namespace {

// Tests append a backslash and a value name to this key path. The doubled backslashes are C++
// escapes for single separators.
const std::string kConfig = "Inlets\\InletKernel\\LumoraM48Control\\Configuration";

TEST(RegistryPathTest, ValuesRoundTripAndAMissingOneLeavesTheTargetAlone) {
    // Declared ahead of the first library call, because LUMORA_ROOT points at the scratch
    // directory only while this object lives.
    ScratchRoot root;
    ASSERT_EQ(WriteRegistryPath(kConfig + "\\Loop Size", std::int32_t{50}), 1);
    ASSERT_EQ(WriteRegistryPath(kConfig + "\\Column 3", std::string("Säule 3 µL")), 1);
    // The lowest value has a magnitude of 2147483648, one more than the largest std::int32_t, so a
    // conversion that reads the digits first and negates afterwards would overflow on it.
    ASSERT_EQ(WriteRegistryPath(kConfig + "\\Lowest", std::numeric_limits<std::int32_t>::min()), 1);

    // Both start with values that were never stored, so a read that returns 1 without assigning
    // its target is noticed.
    std::int32_t number = -7;
    std::string text = "kept";
    EXPECT_EQ(ReadRegistryPath(kConfig + "\\Loop Size", number), 1);
    EXPECT_EQ(number, 50);
    EXPECT_EQ(ReadRegistryPath(kConfig + "\\Lowest", number), 1);
    EXPECT_EQ(number, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(ReadRegistryPath(kConfig + "\\Column 3", text), 1);
    EXPECT_EQ(text, "Säule 3 µL");

    // Missing, of the other kind, or not a value path: nothing is read.
    number = -7;
    // Set again because the reads above overwrote them. The two checks after the failing reads
    // then cover all of those reads at once.
    text = "kept";
    EXPECT_EQ(ReadRegistryPath(kConfig + "\\Syringe Size", number), 0);
    // The value was written as a number and is not converted to the text "50"; the kind has to
    // match in both directions.
    EXPECT_EQ(ReadRegistryPath(kConfig + "\\Loop Size", text), 0);
    EXPECT_EQ(ReadRegistryPath(kConfig + "\\Column 3", number), 0);
    EXPECT_EQ(ReadRegistryPath("", number), 0);
    EXPECT_EQ(number, -7);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(WriteRegistryPath("no key path", std::int32_t{1}), 0);
}

TEST(RegistryPathTest, AnUnreadableRegistryReadsAsMissingAndRefusesWrites) {
    ScratchRoot root;
    const auto file = storage::Registry::MachineRegistryPath();
    // The explicit length keeps the bytes after the embedded zero, where construction from a plain
    // C string would stop. It counts 2 control bytes, 16 of text, the zero and 5 more, 24 in all.
    const std::string garbage("\x01\x02 not a registry \0 file", 24);
    WriteBytes(file, garbage);

    std::int32_t number = 5;
    EXPECT_EQ(ReadRegistryPath(kConfig + "\\Loop Size", number), 0);
    EXPECT_EQ(number, 5);
    EXPECT_EQ(WriteRegistryPath(kConfig + "\\Loop Size", std::int32_t{50}), 0);
    // The refused write must leave the damaged file byte for byte as it was, not put a fresh
    // registry with one value in its place.
    EXPECT_EQ(ReadBytes(file), garbage);
}

TEST(VialReferenceTest, AcceptsPlateRowColumnAndSaysWhatIsWrong) {
    // The form is judged before the ranges: "1:3,1" has no row letter and is a syntax error, while
    // "1:Q,1" has one that lies past P and is a row error. Plates run from 1 to 4, rows from A to
    // P in either case, and columns from 1 to 24. Blanks around the parts and leading zeros are
    // accepted. The eleven-digit plate number does not fit 32 bits and still has to be reported as
    // a wrong plate, not as bad syntax.
    const struct {
        const char* text;
        int reason;
    } cases[] = {
        {"1:A,1", kVialReferenceValid},
        {" 4 : p , 24 ", kVialReferenceValid},
        {"2:h,012", kVialReferenceValid},
        {"", kVialReferenceEmpty},
        {"   ", kVialReferenceEmpty},
        {"1A1", kVialReferenceSyntax},
        {"1:A", kVialReferenceSyntax},
        {"1,A:1", kVialReferenceSyntax},
        {"1:AB,1", kVialReferenceSyntax},
        {"1:A,1,2", kVialReferenceSyntax},
        {"1::A,1", kVialReferenceSyntax},
        {"x:A,1", kVialReferenceSyntax},
        {"1:3,1", kVialReferenceSyntax},
        {"-1:A,1", kVialReferenceSyntax},
        {"1:A,1.5", kVialReferenceSyntax},
        {"1:µ,1", kVialReferenceSyntax},
        {"0:A,1", kVialReferencePlate},
        {"5:A,1", kVialReferencePlate},
        {"99999999999:A,1", kVialReferencePlate},
        {"1:Q,1", kVialReferenceRow},
        {"1:A,0", kVialReferenceColumn},
        {"1:A,25", kVialReferenceColumn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The old contents show that both outputs are set on success too: a valid reference has to
        // replace the reason and empty the message.
        int reason = -1;
        std::string message = "old";
        const int valid = IsValidVialReference(c.text, reason, message);
        EXPECT_EQ(valid != 0, c.reason == kVialReferenceValid);
        EXPECT_EQ(reason, c.reason);
        EXPECT_EQ(message.empty(), c.reason == kVialReferenceValid) << message;
    }
    int reason = 0;
    std::string message;
    IsValidVialReference("1:A,25", reason, message);
    EXPECT_EQ(message, "The column of a vial reference must be 1 to 24.");
}

TEST(DataFilesTest, PlateValuesReadBackExactlyAndNamesStayInTheirDirectory) {
    ScratchRoot root;
    // These are compared for exact equality. Neither 0.1 nor 1/3 is exact in binary, and a form
    // with six decimals would turn -3.5e-7 into zero, so the stored form has to carry enough
    // digits to give back the same double.
    const double values[] = {0.1, 1265.0, -3.5e-7, 1.0 / 3.0};
    for (const double value : values) {
        ASSERT_EQ(WritePlateFile("Parameters", "Rows", value, "96 Well 700uL Plate"), 1);
        double read = 0.0;
        ASSERT_EQ(ReadPlateFile("Parameters", "Rows", read, "96 Well 700uL Plate"), 1);
        EXPECT_EQ(read, value);
    }
    // Relies on the file that the loop above wrote under this plate name.
    EXPECT_EQ(PlatePresent("96 Well 700uL Plate"), 1);
    EXPECT_EQ(PlatePresent("24 Well 2mL Plate"), 0);
    double read = 7.0;
    EXPECT_EQ(ReadPlateFile("Parameters", "Origin", read, "96 Well 700uL Plate"), 0);
    EXPECT_EQ(read, 7.0);
    // Infinity is refused with 0, so a caller has to check the result even when the names are
    // good.
    EXPECT_EQ(WritePlateFile("Parameters", "Rows", std::numeric_limits<double>::infinity(),
                             "96 Well 700uL Plate"),
              0);

    // The name becomes part of a file name, so an empty one, a parent directory, a separator, a
    // leading dot and a control character are each refused. In the last one "\t" is a tab, which
    // makes the name "tab", a tab and "here".
    for (const char* name : {"", "../escape", "a/b", ".hidden", "tab\there"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(WritePlateFile("Parameters", "Rows", 1.0, name), 0);
        EXPECT_EQ(WriteRackFile("Parameters", "Columns", std::int32_t{4}, name, "LUMORAM41"), 0);
    }
    EXPECT_FALSE(std::filesystem::exists(root.Path() / "escape.plt"));

    // Rack files of a family, counted by their extension.
    ASSERT_EQ(WriteRackFile("Parameters", "Columns", std::int32_t{4}, "Layout A", "LUMORAM41"), 1);
    ASSERT_EQ(WriteRackFile("Parameters", "Column1", std::string("96 Well 700uL Plate,"),
                            "Layout B", "LUMORAM41"),
              1);
    // Only Layout A and Layout B count; the refused names above must have left no file in this
    // family.
    EXPECT_EQ(NumberOfRacks("LUMORAM41"), 2);
    EXPECT_EQ(NumberOfRacks("OTHER"), 0);
    std::int32_t columns = 0;
    EXPECT_EQ(ReadRackFile("Parameters", "Columns", columns, "Layout A", "LUMORAM41"), 1);
    EXPECT_EQ(columns, 4);
    EXPECT_EQ(DeleteRackFile("Layout A", "LUMORAM41"), 1);
    // The file went with the first call, so deleting it again reports 0.
    EXPECT_EQ(DeleteRackFile("Layout A", "LUMORAM41"), 0);
    EXPECT_EQ(NumberOfRacks("LUMORAM41"), 1);
}

TEST(DataFilesTest, ReplacingASectionLeavesOnlyTheGivenEntries) {
    ScratchRoot root;
    // The two parts are joined without a separator, so the path part has to end with its own.
    const std::string index = GetRackIniFilePath() + GetRackIniFileName();
    // Two entries go into the section to be replaced and one into another section, which has to
    // survive.
    ASSERT_EQ(WriteIniFileFullPath("Current Bed Layouts", "Total", std::int32_t{3}, index), 1);
    ASSERT_EQ(WriteIniFileFullPath("Current Bed Layouts", "3", std::string("Old"), index), 1);
    ASSERT_EQ(WriteIniFileFullPath("Other", "Kept", std::string("yes"), index), 1);

    ASSERT_EQ(
        ReplaceRackSection("Current Bed Layouts", "Total=1\n1=Four Position", GetRackIniFileName()),
        1);
    std::int32_t total = 0;
    std::string text;
    EXPECT_EQ(ReadIniFileFullPath("Current Bed Layouts", "Total", total, index), 1);
    EXPECT_EQ(total, 1);
    EXPECT_EQ(ReadIniFileFullPath("Current Bed Layouts", "1", text, index), 1);
    EXPECT_EQ(text, "Four Position");
    // The new text has no entry "3", so the old one must be gone. Merging the new entries into the
    // section would have kept it.
    EXPECT_EQ(ReadIniFileFullPath("Current Bed Layouts", "3", text, index), 0);
    EXPECT_EQ(ReadIniFileFullPath("Other", "Kept", text, index), 1);

    // A line without a key changes nothing.
    EXPECT_EQ(ReplaceRackSection("Current Bed Layouts", "Total=0\njunk", index), 0);
    EXPECT_EQ(ReadIniFileFullPath("Current Bed Layouts", "Total", total, index), 1);
    EXPECT_EQ(total, 1);
}

} // namespace
} // namespace hostlibs::test
