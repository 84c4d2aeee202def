/*
 * Checks how CEventTable keeps timed events in order and how a single event is turned into display
 * text. An added event either replaces the one it matches or is inserted by time, and the returned
 * index tells where it went. The match is on time and kind, and for temperature events on the
 * action as well. Find and delete answer -1 when there is no such entry. The text cases at the end
 * need no table.
 */
#include "platform/methodlib/CEventTable.h"

#include "tests/support/EventEntries.h"

#include <gtest/gtest.h>

namespace {

using testsupport::EventEntry;

TEST(EventTableTest, SameTimeAndKindReplacesOtherKindsAreAdded) {
    CEventTable table;
    EXPECT_EQ(table.AddTableEntry(EventEntry(1.5f, EVENT_SWITCH_2, ACTION_PULSE, 0.5f)), 0);
    // The action is not part of the match for a switch, so On replaces Pulse at index 0.
    EXPECT_EQ(table.AddTableEntry(EventEntry(1.5f, EVENT_SWITCH_2, ACTION_ON)), 0);
    EXPECT_EQ(table.GetCount(), 1);
    EXPECT_EQ(table.GetEntries()[0].Action(), ACTION_ON);
    EXPECT_EQ(table.AddTableEntry(EventEntry(1.5f, EVENT_SWITCH_3, ACTION_ON)), 1);
    EXPECT_EQ(table.GetCount(), 2);
}

TEST(EventTableTest, TemperatureEventsMatchByActionToo) {
    CEventTable table;
    table.AddTableEntry(EventEntry(3.0f, EVENT_SET_TEMPERATURE, ACTION_COLUMN_TEMPERATURE, 40.0f));
    table.AddTableEntry(EventEntry(3.0f, EVENT_SET_TEMPERATURE, ACTION_SAMPLE_TEMPERATURE, 8.0f));
    EXPECT_EQ(table.GetCount(), 2);
    EXPECT_EQ(table.AddTableEntry(
                  EventEntry(3.0f, EVENT_SET_TEMPERATURE, ACTION_COLUMN_TEMPERATURE, 50.0f)),
              0);
    EXPECT_EQ(table.GetCount(), 2);
    // Only the column entry went from 40 to 50; the sample entry at the same time is a separate
    // one.
    EXPECT_EQ(table.GetEntries()[0].Parameter(), 50.0f);

    // Without an action the first entry of that time and kind is found.
    EXPECT_EQ(table.FindTableEntry(3.0f, EVENT_SET_TEMPERATURE), 0);
    EXPECT_EQ(table.FindTableEntry(3.0f, EVENT_SET_TEMPERATURE, ACTION_SAMPLE_TEMPERATURE), 1);
    EXPECT_EQ(table.FindTableEntry(3.0f, EVENT_SWITCH_1), -1);
    EXPECT_EQ(table.FindTableEntry(3.0f, EVENT_SET_TEMPERATURE, ACTION_ON), -1);
}

TEST(EventTableTest, InsertsInTimeOrderAfterEqualTimes) {
    CEventTable table;
    table.AddTableEntry(EventEntry(5.0f, EVENT_SWITCH_1, ACTION_ON));
    // The time -1 sorts ahead of the others and is displayed as "Initial". The second event at 5.0
    // goes behind the first, at index 2, and the one at 2.0 then takes index 1, which leaves
    // switch 2 last at index 3.
    EXPECT_EQ(table.AddTableEntry(EventEntry(-1.0f, EVENT_AUX_VALVE_1, ACTION_POSITION_1)), 0);
    EXPECT_EQ(table.AddTableEntry(EventEntry(5.0f, EVENT_SWITCH_2, ACTION_OFF)), 2);
    EXPECT_EQ(table.AddTableEntry(EventEntry(2.0f, EVENT_SWITCH_3, ACTION_OFF)), 1);
    EXPECT_TRUE(table.IsOrdered());
    EXPECT_EQ(table.GetEntries()[3].Event(), EVENT_SWITCH_2);
}

TEST(EventTableTest, IndexChecksAndDeleteAll) {
    CEventTable table;
    CExternalEvent untouched = EventEntry(9.0f, EVENT_AUX_VALVE_2, ACTION_POSITION_2, 1.0f);
    const CExternalEvent before = untouched;
    EXPECT_FALSE(table.GetTableEntry(0, untouched));
    EXPECT_EQ(untouched, before);
    EXPECT_EQ(table.DeleteTableEntry(0), -1);

    table.AddTableEntry(EventEntry(0.0f, EVENT_SWITCH_1, ACTION_ON));
    table.AddTableEntry(EventEntry(1.0f, EVENT_SWITCH_1, ACTION_OFF));
    EXPECT_EQ(table.DeleteTableEntry(0), 0);
    ASSERT_TRUE(table.GetTableEntry(0, untouched));
    EXPECT_EQ(untouched.Time(), 1.0f);
    table.DeleteAll();
    EXPECT_EQ(table.GetCount(), 0);
}

TEST(ExternalEventTest, DisplayTexts) {
    struct Case {
        CExternalEvent event;
        const char* time;
        const char* kind;
        const char* action;
        const char* parameter;
    };
    // The parameter's text depends on the event: a pulse shows minutes, a temperature shows
    // degrees, and On shows nothing even though 0.01 is set.
    const Case cases[] = {
        {EventEntry(1.5f, EVENT_SWITCH_2, ACTION_PULSE, 0.5f), "1.50", "Switch 2", "Pulse",
         "0.50 min"},
        {EventEntry(2.0f, EVENT_SWITCH_4, ACTION_ON, 0.01f), "2.00", "Switch 4", "On", ""},
        {EventEntry(3.0f, EVENT_SET_TEMPERATURE, ACTION_COLUMN_TEMPERATURE, 40.0f), "3.00",
         "Set Temperature", "Column Temperature", "40 °C"},
        {EventEntry(4.0f, EVENT_COLUMN_CHANGE, ACTION_COLUMN_3), "4.00", "Column Change",
         "Column 3", "0.00"},
        {EventEntry(-1.0f, EVENT_AUX_VALVE_2, ACTION_POSITION_1), "Initial", "Aux Valve 2",
         "Position 1", "0.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.event.GetTimeString(), c.time);
        EXPECT_EQ(c.event.GetEventString(), c.kind);
        EXPECT_EQ(c.event.GetActionString(), c.action);
        EXPECT_EQ(c.event.GetParameterString(), c.parameter);
    }
}

} // namespace
