// A change of an audit record as the history words it: by the caption a
// person reads, also for the fields that have no label of their own and for
// records that named them by their keys.
#include "editor/report/ChangeWording.h"

#include <gtest/gtest.h>

namespace {

using records::Json;

Json Change(const std::string& path, const std::string& caption, Json before, Json after,
            const std::string& beforeText, const std::string& afterText) {
    return {{"path", path},   {"caption", caption},       {"before", before},
            {"after", after}, {"beforeText", beforeText}, {"afterText", afterText}};
}

TEST(ChangeWordingTest, EveryFieldIsNamedByItsCaption) {
    struct Case {
        Json change;
        const char* line;
    };
    const Case cases[] = {
        // A field with its page and label keeps the caption it was saved
        // with.
        {Change("initialConditions.highPressureLimit", "Mobile Phase / High Limit (psi)", 5000,
                4500, "5000", "4500"),
         "Mobile Phase / High Limit (psi): 5000 -> 4500"},
        // Fields the pages derive, named by their JSON path when saved.
        {Change("initialConditions.solventBInUse", "initialConditions.solventBInUse", 0, 1, "No",
                "Yes"),
         "Gradient / Solvent B in Use: No -> Yes"},
        {Change("initialConditions.initialFlow", "initialConditions.initialFlow", 0.7, 0.75, "0.7",
                "0.75"),
         "Gradient / Initial Flow (mL/min): 0.7 -> 0.75"},
        // Row fields named by their keys: the row keeps its number and time.
        {Change("eventTimetable[1].action", "Events / Row 2 (1.5 min) / action", 1, 2, "On", "Off"),
         "Events / Row 2 (1.5 min) / Action: On -> Off"},
        {Change("multiDimensional.stepTable[11].curve", "1D Gradient / Step 12 / curve", 1, 6, "1",
                "6"),
         "1D Gradient / Step 12 / Flow Curve: 1 -> 6"},
        // Whole rows and tables.
        {Change("gradientTimetable[1]", "Gradient / Row 2 (5 min)", Json(), Json::object(), "",
                "added"),
         "Gradient / Row 2 (5 min): added"},
        {Change("multiDimensional.secondDimensionTables[1]", "2D-2", Json::array(), Json(),
                "(table)", "removed"),
         "2D-2: removed"},
        // A text keeps its line breaks ("\r\n" is one).
        {Change("multiDimensional.note", "Note", "", "Approved\r\nlot 7\nok", "\"\"",
                "\"Approved\\r\\nlot 7\\nok\""),
         "Note: \"\" -> \"Approved\nlot 7\nok\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(report::ChangeLine(c.change), c.line);
    }
}

TEST(ChangeWordingTest, AChangeMissingItsMembersStillReads) {
    EXPECT_EQ(report::ChangeLine(Json::object()), ": ?");
    EXPECT_EQ(report::ChangeCaption(Json{{"path", "methodType.type"}}), "methodType.type");
}

} // namespace
