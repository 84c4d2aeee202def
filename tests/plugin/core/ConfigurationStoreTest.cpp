/*
 * Checks the getters and setters that keep the plug-in's settings in the registry, and the
 * conversion between column position codes and names. A getter that finds its value missing or of
 * the wrong kind answers a default and also tries to store it, so reading a setting can change the
 * registry. The fixture therefore reads the same keys directly, to compare what was answered with
 * what was written, and the order of these reads matters. The column position test touches no
 * stored state and needs no fixture.
 */
#include "plugin/core/ConfigurationStore.h"
#include "plugin/core/ColumnPosition.h"

#include "tests/support/Scratch.h"

#include "platform/storage/Registry.h"

#include <gtest/gtest.h>

namespace {

const std::string kConfig = "Inlets\\InletKernel\\LumoraM48Control\\Configuration\\";

class ConfigurationStoreTest : public ::testing::Test {
protected:
    testsupport::ScratchRoot root;
    storage::Registry registry;
};

TEST_F(ConfigurationStoreTest, AFreshConfigurationAnswersAndWritesTheDefaults) {
    // This has to come before GetLoopSize, which writes the default of 50 and would end the
    // missing state.
    EXPECT_EQ(registry.Read(kConfig + "Loop Size"), std::nullopt);
    EXPECT_EQ(GetLoopSize(), 50);
    EXPECT_EQ(registry.ReadInt(kConfig + "Loop Size"), 50);
    EXPECT_EQ(GetSyringeSize(), 500);
    EXPECT_EQ(GetColumnType(), 0);
    EXPECT_EQ(GetLastMethodTypeInEditor(), 0);
    EXPECT_EQ(registry.ReadInt(kConfig + "temp\\Last Method Type in Editor"), 0);
    EXPECT_FALSE(IsMDP84Present());
    EXPECT_FALSE(IsAuxValvePresent(2));
    EXPECT_EQ(registry.ReadInt(kConfig + "Auxiliary Valve 2 Present"), 0);
}

TEST_F(ConfigurationStoreTest, P84FlowPrimaryAnswersWhatItStores) {
    EXPECT_FALSE(IsP84FlowPrimary());
    EXPECT_EQ(registry.ReadInt(kConfig + "P84 Flow Primary"), 0);
    EXPECT_FALSE(IsP84FlowPrimary());
    SetP84FlowPrimary(true);
    EXPECT_TRUE(IsP84FlowPrimary());
}

TEST_F(ConfigurationStoreTest, StoredValuesWinAndAreReadAfreshEachTime) {
    // The write goes past the setters, so a getter that kept its first answer would still say 100
    // after 20 has been stored.
    ASSERT_TRUE(registry.Write(kConfig + "Loop Size", 100).IsOk());
    EXPECT_EQ(GetLoopSize(), 100);
    ASSERT_TRUE(registry.Write(kConfig + "Loop Size", 20).IsOk()); // another process
    EXPECT_EQ(GetLoopSize(), 20);
    ASSERT_TRUE(registry.Write(kConfig + "MD P84 Present", 7).IsOk());
    EXPECT_TRUE(IsMDP84Present()); // any nonzero value
    SetMDP84Present(false);
    EXPECT_EQ(registry.ReadInt(kConfig + "MD P84 Present"), 0);
    SetLastMethodTypeInEditor(2);
    EXPECT_EQ(GetLastMethodTypeInEditor(), 2);
}

TEST_F(ConfigurationStoreTest, AValueOfTheWrongKindReadsAsMissing) {
    ASSERT_TRUE(registry.Write(kConfig + "Syringe Size", std::string("big")).IsOk());
    EXPECT_EQ(GetSyringeSize(), 500);
    // The text "big" is gone: the default replaced it, now as an integer.
    EXPECT_EQ(registry.ReadInt(kConfig + "Syringe Size"), 500);
}

TEST_F(ConfigurationStoreTest, ColumnNamesDefaultWhenMissingOrEmpty) {
    // For a column name an empty text counts as missing, so the default is built from the number,
    // "Column 3", and stored over it.
    ASSERT_TRUE(registry.Write(kConfig + "Column 3", std::string()).IsOk());
    std::string name;
    GetColumnName(3, name);
    EXPECT_EQ(name, "Column 3");
    EXPECT_EQ(registry.ReadText(kConfig + "Column 3"), "Column 3");
    SetColumnName(3, "C18 guard");
    GetColumnName(3, name);
    EXPECT_EQ(name, "C18 guard");
    GetColumnName(6, name);
    EXPECT_EQ(name, "Column 6");
}

TEST_F(ConfigurationStoreTest, DegasserTypeIsConfiguredOnlyOnceItExists) {
    // The two calls are the same but differ in their answer: the first finds no value and leaves
    // one behind. A caller can see false only once, and it must ask before anything else creates
    // the value.
    EXPECT_FALSE(IsDegasserTypeConfigured());
    EXPECT_TRUE(IsDegasserTypeConfigured());
    EXPECT_EQ(GetDegasserType(), 0);
    SetDegasserType(2);
    EXPECT_EQ(GetDegasserType(), 2);
}

TEST_F(ConfigurationStoreTest, AMalformedRegistryIsNeitherRewrittenNorFatal) {
    const auto file = storage::Registry::MachineRegistryPath();
    // Nothing has been written under the fresh root yet, so the folder may not exist, and the file
    // could not be created without it.
    std::filesystem::create_directories(file.parent_path());
    const std::string garbage = "[Inlets\\InletKernel\n\"Loop Size\"=int:\x01\x02 not a value\n";
    testsupport::WriteBytes(file, garbage);
    EXPECT_EQ(GetLoopSize(), 50);                     // behaves as missing
    EXPECT_EQ(testsupport::ReadBytes(file), garbage); // the failed write left it alone
}

TEST(ColumnPosition, NamesAndCodes) {
    // Each row is checked in both directions, so no two codes may share a name.
    const std::pair<int, const char*> table[] = {
        {-3, "Off"},     {-2, "Waste"},   {-1, "No Change"},
        {1, "Column 1"}, {6, "Column 6"}, {7, "Auto regeneration"},
        {8, "Toggle"},
    };
    for (const auto& [code, name] : table) {
        EXPECT_EQ(ColumnPositionToString(code), name);
        EXPECT_EQ(StringToColumnPosition(name), code);
    }
    // 0 lies in the gap between -1 and 1, while -4 and 9 lie just outside the table. All answer
    // "Off", so converting back gives -3 and not the original code.
    for (int code : {0, -4, 9, 1000}) {
        EXPECT_EQ(ColumnPositionToString(code), "Off") << code;
    }
    EXPECT_EQ(StringToColumnPosition("column 1"), -3); // case-sensitive
    EXPECT_EQ(StringToColumnPosition(""), -3);
}

} // namespace
