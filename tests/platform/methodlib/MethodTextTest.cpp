/*
 * Pins down the names that method types, events, actions and multi-dimensional types are shown by,
 * and the printed form of a whole method. The name tests turn codes into text and, for method
 * types and events, back again, then try values outside the known set. The print test renders the
 * populated fixture method into a CGenericPrint and examines the resulting lines, with LineIndex
 * finding the headings.
 */
#include "MethodFixtures.h"

#include "platform/archive/CGenericPrint.h"
#include "platform/base/Utf8.h"
#include "platform/methodlib/CLumoraM48Method.h"
#include "platform/methodlib/EventTypes.h"
#include "platform/methodlib/MDMethodTypes.h"
#include "platform/methodlib/MethodType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

TEST(MethodTextTest, MethodTypeNamesBothWays) {
    const char* names[] = {"Normal",          "Wet Prime",          "Wash Needle",
                           "Refresh Syringe", "System Preparation", "Equilibrate",
                           "Condition Column"};
    // The array index doubles as the enum value, so reordering either the names or the enumerators
    // breaks the match.
    for (int value = 0; value < 7; ++value) {
        EXPECT_EQ(MethodTypeToString(static_cast<MethodType>(value)), names[value]);
        MethodType parsed = METHOD_NORMAL;
        EXPECT_NE(StringToMethodType(names[value], parsed), 0);
        EXPECT_EQ(parsed, value);
    }
    // 7 is one past the last type; an unknown code gives an empty string.
    EXPECT_EQ(MethodTypeToString(static_cast<MethodType>(7)), "");
    // The parser matches case exactly. Starting from a value other than METHOD_NORMAL makes it
    // visible if "normal" were accepted or the output were written on failure.
    MethodType unchanged = METHOD_WET_PRIME;
    EXPECT_EQ(StringToMethodType("normal", unchanged), 0);
    EXPECT_EQ(unchanged, METHOD_WET_PRIME);

    CPumpMethodType section;
    EXPECT_EQ(section.GetTypeString(), "Normal");
    EXPECT_NE(section.SetTypeString("Condition Column"), 0);
    EXPECT_EQ(section.GetType(), METHOD_CONDITION_COLUMN);
}

TEST(MethodTextTest, EventAndActionNames) {
    const char* events[] = {"Switch 1",    "Switch 2",        "Switch 3",
                            "Switch 4",    "Set Temperature", "Column Change",
                            "Aux Valve 1", "Aux Valve 2",     "Aux Valve 3"};
    for (int value = 0; value < 9; ++value) {
        EXPECT_EQ(EventTypeToString(static_cast<EventType>(value)), events[value]);
        EventType parsed = EVENT_SWITCH_1;
        EXPECT_NE(StringToEventType(events[value], parsed), 0);
        EXPECT_EQ(parsed, value);
    }
    EventType unchanged = EVENT_AUX_VALVE_3;
    EXPECT_EQ(StringToEventType("Aux Valve 4", unchanged), 0);
    EXPECT_EQ(unchanged, EVENT_AUX_VALVE_3);

    // Action codes are not contiguous: 5, 19 and 30 sit in or after the gaps and give an empty
    // name. Codes 4 and 18 share "No Change", so that name alone does not identify one code.
    const std::pair<int, const char*> actions[] = {
        {0, "On"},
        {1, "Off"},
        {2, "Toggle"},
        {3, "Pulse"},
        {4, "No Change"},
        {10, "Sample Temperature"},
        {11, "Column Temperature"},
        {12, "Column 1"},
        {17, "Column 6"},
        {18, "No Change"},
        {20, "Position 1"},
        {29, "Position 10"},
        {5, ""},
        {19, ""},
        {30, ""},
    };
    for (const auto& [value, name] : actions) {
        EXPECT_EQ(ActionToString(static_cast<ActionType>(value)), name) << value;
    }
}

TEST(MethodTextTest, MultiDimensionalTypeNames) {
    using namespace LumoraM41MDMethodTypes;
    EXPECT_EQ(MDMethodTypeToString(MD_SINGLE_OR_CUSTOM), "Single Dimension/Custom Two Dimension");
    EXPECT_EQ(MDMethodTypeToString(MD_COMPREHENSIVE_STEP), "Comprehensive Two Dimension Step");
    EXPECT_EQ(MDMethodTypeToString(MD_COMPREHENSIVE_SAMPLING),
              "Comprehensive Two Dimension Sampling");
    EXPECT_EQ(MDMethodTypeToString(static_cast<MD_METHOD_TYPE>(3)), "");
}

// Index of the line equal to text, or -1.
int LineIndex(const std::vector<std::string>& lines, const std::string& text) {
    // Compares whole lines, so a heading with added indentation or trailing text counts as
    // missing.
    const auto it = std::find(lines.begin(), lines.end(), text);
    return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

TEST(MethodTextTest, PrintShowsEverySectionWithAlignedTables) {
    CGenericPrint print;
    MakePopulatedMethod().Print(print);
    const std::vector<std::string>& lines = print.GetLines();
    for (const char* heading :
         {"Lumora M48 Method", "Method Type", "Initial Conditions", "Gradient Timetable",
          "Event Timetable", "Column Set-up", "Rapid Equilibration", "Switch Initial Conditions",
          "Injection Parameters", "Autosampler Parameters", "Wash Parameters",
          "Multi-Dimensional Method", "First-Dimension Step Table", "Second-Dimension Table 2D-1",
          "Second-Dimension Table 2D-3", "Second Dimension Initial Conditions", "Note"}) {
        EXPECT_GE(LineIndex(lines, heading), 0) << heading;
    }
    const std::string text = print.GetText();
    EXPECT_NE(text.find("Wash Needle"), std::string::npos);
    // The non-ASCII degree sign has to reach the output intact, inside the quotes.
    EXPECT_NE(text.find("\"Buffer 4 °C\""), std::string::npos);
    EXPECT_NE(text.find("Conductivity"), std::string::npos);
    // The note's line break is kept, and each of its lines is indented by two spaces.
    EXPECT_NE(text.find("  First line\n  wrapped second µ\n"), std::string::npos) << text;

    // Gradient rows: every cell of a column starts at the same character.
    const int header = LineIndex(lines, "Gradient Timetable") + 1;
    ASSERT_GT(header, 0);
    const std::string& head = lines[static_cast<std::size_t>(header)];
    // The offset is counted in characters, while the rows below are indexed by byte. The two agree
    // only as long as the row cells left of Flow are plain ASCII.
    const std::size_t flowColumn = base::Utf8Length(head.substr(0, head.find("Flow")));
    for (int row = 1; row <= 3; ++row) {
        const std::string& line = lines[static_cast<std::size_t>(header + row)];
        ASSERT_GT(line.size(), flowColumn) << line;
        // A space just before the column and a non-space at it together prove that the cell starts
        // exactly there.
        EXPECT_EQ(line[flowColumn - 1], ' ') << line;
        EXPECT_NE(line[flowColumn], ' ') << line;
    }
    // In the second data row the first cell begins after the two-space indent and keeps its
    // trailing zero.
    EXPECT_EQ(lines[static_cast<std::size_t>(header + 2)].find("5.10"), 2u);
}

} // namespace
