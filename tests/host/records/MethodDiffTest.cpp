/*
 * Compares two methods and checks the resulting list of changes in both of its renderings. The
 * second method is a copy of the first, edited through its own setters, so each expected line
 * answers to one edit. Text and JSON come from the same list in the same order: the JSON element
 * at index 4 is the fifth line of the text.
 */
#include "host/records/MethodDiff.h"

#include "tests/platform/methodlib/MethodFixtures.h"
#include "tests/support/GradientEntries.h"

#include <gtest/gtest.h>

namespace {

using testsupport::GradientEntry;

TEST(MethodDiff, EqualMethodsHaveNoDifferences) {
    EXPECT_TRUE(records::DiffMethods(MakePopulatedMethod(), MakePopulatedMethod()).empty());
}

TEST(MethodDiff, NamesEachChangedFieldByPageAndLabel) {
    const CLumoraM48Method before = MakePopulatedMethod();
    CLumoraM48Method after = before;
    CPumpInitCondsM48 init = after.GetPumpInitConds();
    init.SetHighPressureLimit(4500);
    init.SetDegasserMode(1);
    init.SetInitialFlow(0.75f);
    after.SetPumpInitConds(init);
    CGradientTable gradient = after.GetPumpGradient().GetGradientTable();
    CGradient row;
    // Index 2 is the row shown as Row 3. It keeps its time of 12.37, so adding it back replaces
    // the row, while the row at 20 below is a new one.
    gradient.GetTableEntry(2, row);
    row.SetFlow(1.5f);
    gradient.AddTableEntry(row);
    gradient.AddTableEntry(GradientEntry(20.0f, 0.0f));
    CPumpGradient pump;
    pump.SetGradientTable(gradient);
    after.SetPumpGradient(pump);
    after.GetMultiDimMethod()->SetSaltDivertTime(2, 0.25f);
    // The first 1 is an index and means step 2; the second is a table number and means 2D-1.
    after.GetMultiDimMethod()->SetRPIdentifier(1, 1);
    after.GetMultiDimMethod()->DeleteSecDimGradient(3);
    after.GetMultiDimMethod()->SetNote("changed");

    const std::vector<records::FieldChange> changes = records::DiffMethods(before, after);
    EXPECT_EQ(records::ChangesText(changes),
              "initialConditions.initialFlow: 0.7 -> 0.75\n"
              "Mobile Phase / High Limit (psi): 4000 -> 4500\n"
              "Mobile Phase / Degasser: Continuous -> Normal\n"
              "Gradient / Row 3 (12.37 min) / Flow (mL/min): 1.25 -> 1.5\n"
              "Gradient / Row 4 (20 min): added\n"
              "2D-3: removed\n"
              "1D Gradient / Step 2 / 2D Table: 2D-3 -> 2D-1\n"
              "1D Gradient / Step 3 / Salt Divert (min): 0.15 -> 0.25\n"
              "Note: \"First line\\r\\nwrapped \\r\\r\\nsecond µ\" -> \"changed\"\n");

    const records::Json json = records::ChangesJson(changes);
    ASSERT_EQ(json.size(), changes.size());
    EXPECT_EQ(json[1].dump(), "{\"path\":\"initialConditions.highPressureLimit\","
                              "\"caption\":\"Mobile Phase / High Limit (psi)\","
                              "\"before\":4000,\"after\":4500,"
                              "\"beforeText\":\"4000\",\"afterText\":\"4500\"}");
    // An added row has no earlier value: before is null and after holds the whole row.
    EXPECT_EQ(json[4]["path"], "gradientTimetable[3]");
    EXPECT_TRUE(json[4]["before"].is_null());
    EXPECT_EQ(json[4]["after"]["time"], 20.0f);
}

} // namespace
