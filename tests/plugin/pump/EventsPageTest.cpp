// The external events page, driven as a person would: choosing the event
// kind, typing the time, working in the event panel below the form,
// clicking ADD, DELETE and CLEAR and selecting rows, then looking at the
// list, the panel and the method. Configuration values (column type, the
// editor's method type, the heaters) are set in the registry first.
#include "plugin/pump/CColumnEventsDialog.h"
#include "plugin/pump/CLumoraM41PumpViewEvents.h"
#include "plugin/pump/CRS232ValveEventsDialog.h"
#include "plugin/pump/CSwitchEventsDialog.h"
#include "plugin/pump/CTempEventsDialog.h"
#include "plugin/pump/EventsResource.h"
#include "plugin/pump/SharedValidators.h"

#include "plugin/core/ConfigurationStore.h"

#include "tests/plugin/support/PageHarness.h"
#include "tests/support/EventEntries.h"
#include "tests/support/ExpectAllDone.h"
#include "tests/support/ReportList.h"

#include "platform/afx/DataExchange.h"
#include "platform/hostlibs/inletutil/InstrumentSettings.h"
#include "platform/methodlib/CPumpEvents.h"
#include "platform/storage/Registry.h"
#include "platform/win/controls/ListView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// The simulated user finds controls by these labels, so they must match the page's texts, colons
// included.
constexpr const char* kList = "Event Table";
constexpr const char* kTime = "Time:";
constexpr const char* kKind = "Event:";

const std::string kColumnType = "Inlets\\InletKernel\\LumoraM48Control\\Configuration\\Column Type";

// In the order of the page's list, since the tests compare the whole list and not just its
// contents.
const Strings kAllKinds{"Switch 1",    "Switch 2",        "Switch 3",
                        "Switch 4",    "Set Temperature", "Column Change",
                        "Aux Valve 1", "Aux Valve 2",     "Aux Valve 3"};

using testsupport::EventEntry;

void Configure(const std::string& path, const storage::RegistryValue& value) {
    ASSERT_TRUE(storage::Registry().Write(path, value).IsOk());
}

// Puts the entries into the method's event table, then shows the page.
CLumoraM41PumpViewEvents* ShowEvents(pagetest::PageHarness& harness,
                                     const std::vector<CExternalEvent>& entries) {
    CEventTable table;
    for (const CExternalEvent& entry : entries) {
        // A negative result means the table refused the entry. EXPECT is used because ASSERT would
        // return without a value, which a function returning a pointer cannot do.
        EXPECT_GE(table.AddTableEntry(entry), 0);
    }
    CPumpEvents section;
    EXPECT_TRUE(section.SetEventTable(table));
    // The table must be in the method before the page is shown, because showing the page loads it
    // from there.
    harness.Method().SetPumpEvents(section);
    auto* page = new CLumoraM41PumpViewEvents;
    harness.Show({page});
    return page;
}

// The tests look at three places: the rows of the list, the page's working table and the table in
// the method. ADD, DELETE and CLEAR change the first two together; the third follows only when the
// harness stores the page.
class EventsPageTest : public ::testing::Test {
protected:
    ~EventsPageTest() override { testsupport::ExpectAllDone(user); }

    // Sets `page`, so it has to run before a test uses that pointer. Registry values that shape
    // the page are written before this call.
    void Show(const std::vector<CExternalEvent>& entries = {}) {
        page = ShowEvents(harness, entries);
    }

    // Chooses the kind, types the time, then clicks ADD; the panel's fields
    // are set by the caller in between (before ADD) through `panel`.
    template <class Panel> void Add(const std::string& kind, const std::string& time, Panel panel) {
        // The kind comes first because choosing it may replace the panel, and the controls that
        // `panel` works on exist only afterwards.
        user.Choose(kKind, kind);
        user.Type(kTime, time);
        panel();
        user.Click("ADD");
    }
    // Leave `width` empty for actions other than Pulse: the width field is disabled for them and
    // must not be typed into.
    void AddSwitch(const std::string& kind, const std::string& time, const std::string& action,
                   const std::string& width = {}) {
        Add(kind, time, [&] {
            user.Click(action);
            if (!width.empty()) {
                user.Type("Width (min)", width);
            }
        });
    }
    void AddTemperature(const std::string& time, const std::string& which,
                        const std::string& degrees) {
        // The choice of column or sample comes before the degrees, since it decides which range
        // the number is checked against.
        Add("Set Temperature", time, [&] {
            user.Click(which);
            user.Type("Temperature", degrees);
        });
    }

    // The cells are Time, Event, Action and Value, in that order.
    Strings Row(int row) {
        Strings cells;
        for (int column = 0; column < 4; ++column) {
            cells.push_back(user.Cell(kList, row, column));
        }
        return cells;
    }
    // The tests expect each row's item data to be the index of its entry in the working table,
    // also after entries were inserted or deleted.
    std::vector<win::LPARAM> ItemData() { return testsupport::ListItemData(user, kList); }
    // Returns a copy, so a test has to call it again after a store to see the new table.
    CEventTable MethodTable() { return harness.Method().GetPumpEvents().GetEventTable(); }
    const std::vector<simuser::ShownBox>& Boxes() { return user.Boxes(); }

    pagetest::PageHarness harness;
    // Bound to the harness, which must therefore stay declared above it: members are initialised
    // in the order of declaration.
    simuser::SimulatedUser& user = harness.User();
    CLumoraM41PumpViewEvents* page = nullptr;
};

TEST_F(EventsPageTest, LoadShowsTheTableAndTheFirstEntryInFormAndPanel) {
    Show({EventEntry(1.0f, EVENT_SWITCH_2, ACTION_PULSE, 0.5f),
          EventEntry(2.0f, EVENT_SET_TEMPERATURE, ACTION_COLUMN_TEMPERATURE, 30.0f),
          EventEntry(2.5f, EVENT_AUX_VALVE_3, ACTION_POSITION_2)});

    EXPECT_EQ(harness.View().GetTabControl().GetItemText(0), "Events");
    EXPECT_EQ(user.Columns(kList), (Strings{"Time", "Event", "Action", "Value"}));
    ASSERT_EQ(user.RowCount(kList), 3);
    EXPECT_EQ(Row(0), (Strings{"1.00", "Switch 2", "Pulse", "0.50 min"}));
    EXPECT_EQ(Row(1), (Strings{"2.00", "Set Temperature", "Column Temperature", "30 °C"}));
    // A valve event shows its unused parameter as 0.00, whereas a switch event other than Pulse
    // leaves the value cell empty.
    EXPECT_EQ(Row(2), (Strings{"2.50", "Aux Valve 3", "Position 2", "0.00"}));
    EXPECT_EQ(ItemData(), (std::vector<win::LPARAM>{0, 1, 2}));

    EXPECT_EQ(user.Items(kKind), kAllKinds);
    EXPECT_EQ(user.Text(kKind), "Switch 2");
    EXPECT_EQ(user.Text(kTime), "1.00");
    EXPECT_TRUE(user.IsChecked("Pulse"));
    EXPECT_EQ(user.Text("Width (min)"), "0.50");
    EXPECT_TRUE(user.IsEnabled("Width (min)"));
    ASSERT_NE(page->GetEventDialog(), nullptr);
    const win::Rect rect = page->GetEventDialog()->GetWindowRect();
    EXPECT_EQ(rect.left, 2);
    EXPECT_EQ(rect.top, 50);

    // CLEAR needs only a table with entries, DELETE a selected row. Loading puts the first entry
    // into the form without selecting its row, so DELETE is still off.
    EXPECT_TRUE(user.IsEnabled("CLEAR"));
    EXPECT_FALSE(user.IsEnabled("DELETE"));
    EXPECT_TRUE(user.IsEnabled("ADD"));

    // A stored page that nobody changed leaves the method and the flags.
    const CLumoraM48Method before = harness.Method();
    // Selecting a row loads its entry into the form and the panel, which by itself must not count
    // as an edit.
    user.SelectRow(kList, 1);
    ASSERT_TRUE(harness.Store());
    EXPECT_FALSE(harness.Method() != before);
    EXPECT_FALSE(page->IsModified());
    EXPECT_FALSE(harness.Document().IsModified());
}

TEST_F(EventsPageTest, AnEventReplacesTheEntryOfTheSameTimeAndKind) {
    Show();
    EXPECT_EQ(user.RowCount(kList), 0);
    EXPECT_EQ(user.Text(kKind), "Switch 1");

    AddSwitch("Switch 2", "1.5", "Pulse", "0.5");
    ASSERT_EQ(user.RowCount(kList), 1);
    EXPECT_EQ(Row(0), (Strings{"1.50", "Switch 2", "Pulse", "0.50 min"}));

    // The action is not part of the match for switches: On at 1.50 takes the place of Pulse at
    // 1.50 and the pulse width disappears from the row.
    AddSwitch("Switch 2", "1.5", "On");
    ASSERT_EQ(user.RowCount(kList), 1);
    EXPECT_EQ(Row(0), (Strings{"1.50", "Switch 2", "On", ""}));

    // Another kind at the same time is a new entry, and an earlier time goes in front: 0.25
    // becomes row 0 and moves the two entries at 1.50 down.
    AddSwitch("Switch 3", "1.5", "Toggle");
    AddSwitch("Switch 1", "0.25", "No Change");
    ASSERT_EQ(user.RowCount(kList), 3);
    EXPECT_EQ(Row(0), (Strings{"0.25", "Switch 1", "No Change", ""}));
    EXPECT_EQ(Row(1), (Strings{"1.50", "Switch 2", "On", ""}));
    EXPECT_EQ(Row(2), (Strings{"1.50", "Switch 3", "Toggle", ""}));
    EXPECT_EQ(ItemData(), (std::vector<win::LPARAM>{0, 1, 2}));

    // The working table reaches the method only when the page is stored.
    EXPECT_TRUE(MethodTable().IsEmpty());
    EXPECT_FALSE(harness.Document().IsModified());
    ASSERT_TRUE(harness.Store());
    EXPECT_TRUE(MethodTable() == page->GetEventTable());
    ASSERT_EQ(MethodTable().GetCount(), 3);
    EXPECT_TRUE(page->IsModified());
    EXPECT_TRUE(harness.Document().IsModified());
}

// For temperatures the action does take part in the match. Column and Sample at 3.00 stay side by
// side, while Column at 45 degrees replaces Column at 30.
TEST_F(EventsPageTest, ColumnAndSampleTemperaturesAtOneTimeAreTwoEntries) {
    // Without this value the sample temperature would be refused for want of a heater.
    Configure(TempControlledAutosamplerPath(), 1);
    Show();
    AddTemperature("3", "Column", "30");
    AddTemperature("3", "Sample", "10");
    ASSERT_EQ(user.RowCount(kList), 2);
    AddTemperature("3", "Column", "45");
    ASSERT_EQ(user.RowCount(kList), 2);

    const CEventTable& table = page->GetEventTable();
    // The entries are looked up so that the test does not depend on the order of two entries with
    // the same time. The index serves as the row too, because list and table run in step.
    const int column = table.FindTableEntry(3.0f, EVENT_SET_TEMPERATURE, ACTION_COLUMN_TEMPERATURE);
    const int sample = table.FindTableEntry(3.0f, EVENT_SET_TEMPERATURE, ACTION_SAMPLE_TEMPERATURE);
    ASSERT_GE(column, 0);
    ASSERT_GE(sample, 0);
    EXPECT_EQ(Row(column), (Strings{"3.00", "Set Temperature", "Column Temperature", "45 °C"}));
    EXPECT_EQ(Row(sample), (Strings{"3.00", "Set Temperature", "Sample Temperature", "10 °C"}));
}

TEST(EventsPage, TemperaturesNeedTheirHeater) {
    struct Case {
        int tempControlledSampler; // -1: not configured
        std::string ovenMake;      // empty: not configured
        std::string which;
        std::string refusal; // empty: accepted
    };
    // A sampler value of 0 refuses the sample temperature just as a missing one does. The column
    // temperature is refused only when an oven of another make is configured.
    const Case cases[] = {
        {-1, "", "Sample", "Sample heater not installed."},
        {0, "", "Sample", "Sample heater not installed."},
        {1, "", "Sample", ""},
        {-1, "OtherOven", "Column", "Column heater not installed."},
        {-1, "LumoraM48", "Column", ""},
        {-1, "", "Column", ""}, // no separate oven: the module's own heater
        {0, "OtherOven", "Sample", "Sample heater not installed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.which + " with oven make '" + c.ovenMake + "'");
        pagetest::PageHarness fresh;
        auto& person = fresh.User();
        // With -1 nothing is written, so the page meets a value that is absent rather than one
        // that is zero.
        if (c.tempControlledSampler >= 0) {
            Configure(TempControlledAutosamplerPath(), c.tempControlledSampler);
        }
        if (!c.ovenMake.empty()) {
            Configure(InstrumentMakePath("OVEN"), c.ovenMake);
        }
        ShowEvents(fresh, {});
        person.Choose(kKind, "Set Temperature");
        person.Type(kTime, "2");
        person.Click(c.which);
        // 30 degrees lies within the sample range, 4 to 40, and the column range, 4 to 65, so a
        // refusal can come only from the heater.
        person.Type("Temperature", "30");
        if (!c.refusal.empty()) {
            person.ExpectBox(c.refusal);
        }
        person.Click("ADD");
        EXPECT_EQ(person.RowCount(kList), c.refusal.empty() ? 1 : 0);
        if (!c.refusal.empty()) {
            ASSERT_FALSE(person.Boxes().empty());
            EXPECT_EQ(person.Boxes().back().caption, "Event Table");
            EXPECT_EQ(person.Boxes().back().icon, win::MessageBoxIcon::Warning);
        }
        // There is no fixture here to check the user at the end, so each round does it for its own
        // harness.
        EXPECT_TRUE(person.VerifyAllDone());
        EXPECT_EQ(person.Failures(), Strings{});
    }
}

// The entries are Switch 1 at the times 0 to 15. Switch 2 at 3 would be a seventeenth entry and is
// refused; Switch 1 at 3 matches row 3 and is replaced, because that does not make the table grow.
TEST_F(EventsPageTest, SixteenEntriesAreTheLimitButAMatchingEventStillReplaces) {
    std::vector<CExternalEvent> entries;
    for (int i = 0; i < 16; ++i) {
        entries.push_back(EventEntry(static_cast<float>(i), EVENT_SWITCH_1, ACTION_ON));
    }
    Show(entries);
    ASSERT_EQ(user.RowCount(kList), 16);

    user.ExpectBox("Maximum table entries reached.");
    AddSwitch("Switch 2", "3", "Off");
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().caption, "Event Table");
    EXPECT_EQ(user.RowCount(kList), 16);

    AddSwitch("Switch 1", "3", "Off");
    EXPECT_EQ(user.RowCount(kList), 16);
    EXPECT_EQ(Row(3), (Strings{"3.00", "Switch 1", "Off", ""}));
}

// The two ends of the range give different messages: a time that is too late gets the text about
// the run time, a negative one the general range message. The limit itself, 999.99, is accepted.
TEST_F(EventsPageTest, TheEventTimeMayNotPassTheLimit) {
    Show();
    EXPECT_FLOAT_EQ(page->GetEventTimeLimit(), 999.99f);

    user.ExpectBox("The time requested has exceeded the method run time.\n\nPlease enter a number "
                   "between 0.00 and 999.99");
    AddSwitch("Switch 1", "1000", "On");
    EXPECT_EQ(user.RowCount(kList), 0);

    user.ExpectBox(afx::NumberRangeMessage("0", "999.99"));
    AddSwitch("Switch 1", "-1", "On");
    EXPECT_EQ(user.RowCount(kList), 0);

    AddSwitch("Switch 1", "999.99", "On");
    ASSERT_EQ(user.RowCount(kList), 1);
    EXPECT_EQ(Row(0)[0], "999.99");

    // Leaving the field reads it with two decimals, without a range check.
    user.Type(kTime, "1234.567");
    user.Leave(kTime);
    EXPECT_EQ(user.Text(kTime), "1234.57");
}

TEST_F(EventsPageTest, ThePanelFollowsTheKindsGroup) {
    Show();
    // Kept to compare pointers: within one group the page must go on using the same panel object
    // instead of making another.
    CEventDialog* switches = page->GetEventDialog();
    ASSERT_NE(dynamic_cast<CSwitchEventsDialog*>(switches), nullptr);

    user.Choose(kKind, "Switch 4");
    EXPECT_EQ(page->GetEventDialog(), switches); // the same panel stays
    EXPECT_EQ(page->GetCurrentEvent().Event(), EVENT_SWITCH_4);
    EXPECT_EQ(user.Text(kKind), "Switch 4");

    struct Case {
        std::string kind;
        std::string field; // a control only that panel has
    };
    // The order matters: each kind belongs to another group than the one before it, starting from
    // Switch 4, so every round has to replace the panel.
    const Case cases[] = {
        {"Aux Valve 3", "Valve Position"}, {"Set Temperature", "Temperature"},
        {"Column Change", "Position"},     {"Aux Valve 1", "Valve Position"},
        {"Switch 3", "Width (min)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        user.Choose(kKind, c.kind);
        EXPECT_TRUE(user.IsVisible(c.field));
        EXPECT_EQ(page->GetCurrentEvent().GetEventString(), c.kind);
        EXPECT_EQ(page->GetEventDialog()->GetWindowRect().left, 2);
    }
    CEventDialog* valves = nullptr;
    user.Choose(kKind, "Aux Valve 2");
    valves = page->GetEventDialog();
    user.Choose(kKind, "Aux Valve 3");
    EXPECT_EQ(page->GetEventDialog(), valves);
    // The old panel is gone, not merely hidden; its controls can no longer be found.
    EXPECT_FALSE(user.Exists("Width (min)"));

    // The current kind is Aux Valve 3, so another valve needs no new panel and a switch does. An
    // unknown kind also asks for a change, but creating a panel for it returns 0.
    EXPECT_FALSE(page->EventDialogChangeRequired("Aux Valve 1"));
    EXPECT_TRUE(page->EventDialogChangeRequired("Switch 1"));
    EXPECT_TRUE(page->EventDialogChangeRequired("Something Else"));
    EXPECT_EQ(page->CreateEventDialog("Something Else"), 0);
}

TEST_F(EventsPageTest, KeysInsideAPanelNeitherCloseItNorAct) {
    Show();
    // A half-entered event makes any effect of the keys visible: ADD would give a row, and closing
    // the panel would take the width field away.
    user.Click("Pulse");
    user.Type("Width (min)", "0.5");
    EXPECT_TRUE(user.PressEnter());
    EXPECT_TRUE(user.PressEscape());
    // The same keys taken by the panel itself.
    ASSERT_NE(page->GetEventDialog(), nullptr);
    for (const win::WPARAM key : {win::VK_RETURN, win::VK_ESCAPE}) {
        // Sent straight to the panel's window, past the simulated user's own key handling.
        win::SendMessage(page->GetEventDialog()->m_hWnd, win::WM_KEYDOWN, key);
    }
    EXPECT_TRUE(user.IsVisible("Width (min)"));
    // The text is still as typed, not "0.50", so the keys did not make the panel read and reformat
    // its field either.
    EXPECT_EQ(user.Text("Width (min)"), "0.5");
    EXPECT_EQ(user.RowCount(kList), 0);
}

TEST_F(EventsPageTest, ATypedTimeSurvivesChoosingTheKind) {
    Show();
    user.Type(kTime, "4.5");
    user.Choose(kKind, "Switch 2");
    // Choosing a kind reads the form first and writes it back, which keeps the time but shows it
    // with two decimals.
    EXPECT_EQ(user.Text(kTime), "4.50");
    // This choice also replaces the switch panel with the valve panel, and the time must survive
    // that too.
    user.Choose(kKind, "Aux Valve 3");
    EXPECT_EQ(user.Text(kTime), "4.50");
    user.Click("ADD");
    ASSERT_EQ(user.RowCount(kList), 1);
    // No position was chosen, so the event takes the valve panel's initial "No Change".
    EXPECT_EQ(Row(0), (Strings{"4.50", "Aux Valve 3", "No Change", "0.00"}));
}

TEST_F(EventsPageTest, ComprehensiveMethodsOfferNoFirstTwoAuxValves) {
    // Set before the page is shown, because the kinds are cut down from nine to seven according to
    // this value.
    SetLastMethodTypeInEditor(1);
    Show();
    EXPECT_EQ(user.Items(kKind), (Strings{"Switch 1", "Switch 2", "Switch 3", "Switch 4",
                                          "Set Temperature", "Column Change", "Aux Valve 3"}));
    page->OnUpdate(); // a second update removes nothing more
    EXPECT_EQ(user.Items(kKind).size(), 7u);

    SetLastMethodTypeInEditor(0);
    // Changing the method type does not touch a list already on screen; loading the page again
    // brings the two kinds back.
    harness.Load();
    EXPECT_EQ(user.Items(kKind), kAllKinds);
    page->OnUpdate();
    EXPECT_EQ(user.Items(kKind), kAllKinds);
}

TEST_F(EventsPageTest, SwitchPanelKeepsTheWidthInRangeAndEditsItOnlyForPulse) {
    // A temperature comes first so that loading makes the temperature panel. Selecting row 1 then
    // has to create the switch panel, and its creation is what corrects the width.
    Show({EventEntry(0.0f, EVENT_SET_TEMPERATURE, ACTION_COLUMN_TEMPERATURE, 30.0f),
          EventEntry(1.0f, EVENT_SWITCH_1, ACTION_PULSE, 25.0f),
          EventEntry(2.0f, EVENT_SWITCH_2, ACTION_PULSE, 2.0f),
          EventEntry(3.0f, EVENT_SWITCH_3, ACTION_ON, 0.5f)});
    ASSERT_NE(dynamic_cast<CTempEventsDialog*>(page->GetEventDialog()), nullptr);

    // The switch panel made for a width of 25 puts it into range.
    user.SelectRow(kList, 1);
    EXPECT_EQ(user.Text(kKind), "Switch 1");
    EXPECT_EQ(user.Text(kTime), "1.00");
    EXPECT_TRUE(user.IsChecked("Pulse"));
    // A width of 25 is outside 0.01 to 10 and is set to the lower limit, not to the nearer upper
    // one.
    EXPECT_EQ(user.Text("Width (min)"), "0.01");
    EXPECT_TRUE(user.IsEnabled("DELETE"));

    // Rows 1 and 2 are both switches, so the existing panel stays and takes over the width of the
    // newly selected entry.
    user.SelectRow(kList, 2);
    EXPECT_EQ(user.Text("Width (min)"), "2.00");
    EXPECT_TRUE(user.IsEnabled("Width (min)"));

    user.SelectRow(kList, 3);
    EXPECT_TRUE(user.IsChecked("On"));
    EXPECT_FALSE(user.IsEnabled("Width (min)"));
    user.Click("Pulse"); // stores at once: the width is editable now
    EXPECT_TRUE(user.IsEnabled("Width (min)"));
    EXPECT_EQ(page->GetCurrentEvent().Action(), ACTION_PULSE);
    user.Type("Width (min)", "11");
    // Pulse makes the width count, so 11 is refused and the entry in the table stays as it was.
    user.ExpectBox(afx::NumberRangeMessage("0.01", "10"));
    user.Click("ADD");
    EXPECT_EQ(Row(3), (Strings{"3.00", "Switch 3", "On", ""}));

    user.Click("Off"); // a width that is not checked for Off is still stored
    EXPECT_FALSE(user.IsEnabled("Width (min)"));
    user.Click("ADD");
    EXPECT_EQ(Row(3), (Strings{"3.00", "Switch 3", "Off", ""}));
    // The list shows no width for Off, so the entry itself has to be looked at to see that 11 was
    // kept as its parameter.
    EXPECT_FLOAT_EQ(page->GetEventTable().GetEntries()[3].Parameter(), 11.0f);

    user.Click("Pulse");
    // The upper limit belongs to the range. The event still has time 3.00 and kind Switch 3, so it
    // replaces row 3 again.
    user.Type("Width (min)", "10");
    user.Click("ADD");
    EXPECT_EQ(Row(3), (Strings{"3.00", "Switch 3", "Pulse", "10.00 min"}));
}

TEST_F(EventsPageTest, ANewPulseAsksForItsWidthWhenAdded) {
    Show(); // the new event of an empty table has width 0.00
    // Unlike the stored pulse of 25, this width is not moved into range when the panel appears, as
    // the new event is not a pulse yet.
    EXPECT_EQ(user.Text("Width (min)"), "0.00");
    user.Type(kTime, "1");
    user.Click("Pulse"); // no message yet: the width could not be typed before
    EXPECT_TRUE(user.IsEnabled("Width (min)"));
    user.ExpectBox(afx::NumberRangeMessage("0.01", "10"));
    user.Click("ADD");
    EXPECT_EQ(user.RowCount(kList), 0);
    // The lowest width allowed. The refused ADD left the event in the form, so correcting this one
    // field is enough.
    user.Type("Width (min)", "0.01");
    user.Click("ADD");
    ASSERT_EQ(user.RowCount(kList), 1);
    EXPECT_EQ(Row(0), (Strings{"1.00", "Switch 1", "Pulse", "0.01 min"}));
}

// Each range has its own replacement value: a sample temperature of 50 is above 40 and becomes 4,
// a column temperature of 70 is above 65 and becomes 20.
TEST_F(EventsPageTest, TemperaturePanelKeepsTheTemperatureInTheChosenRange) {
    Configure(TempControlledAutosamplerPath(), 1);
    Show({EventEntry(1.0f, EVENT_SET_TEMPERATURE, ACTION_SAMPLE_TEMPERATURE, 50.0f),
          EventEntry(2.0f, EVENT_SET_TEMPERATURE, ACTION_COLUMN_TEMPERATURE, 70.0f)});
    EXPECT_TRUE(user.IsChecked("Sample"));
    EXPECT_EQ(user.Text("Temperature"), "4");

    user.SelectRow(kList, 1);
    EXPECT_TRUE(user.IsChecked("Column"));
    EXPECT_FALSE(user.IsChecked("Sample"));
    EXPECT_EQ(user.Text("Temperature"), "20");

    user.Click("Sample");
    // 41 would be fine for the column; the click on "Sample" has narrowed the range to 4 to 40,
    // and 40 itself is accepted.
    user.Type("Temperature", "41");
    user.ExpectBox(afx::IntegerRangeMessage(4, 40));
    user.Click("ADD");
    user.Type("Temperature", "40");
    user.Click("ADD");
    // The new sample entry shares the time 2.00 with the column entry but differs in its action,
    // so it is added and replaces nothing.
    ASSERT_EQ(user.RowCount(kList), 3);
    const int added = page->GetEventTable().FindTableEntry(2.0f, EVENT_SET_TEMPERATURE,
                                                           ACTION_SAMPLE_TEMPERATURE);
    ASSERT_GE(added, 0);
    EXPECT_EQ(Row(added), (Strings{"2.00", "Set Temperature", "Sample Temperature", "40 °C"}));

    // The column range reaches 65; only digits are typed.
    user.Click("Column");
    user.Type("Temperature", "66");
    user.ExpectBox(afx::IntegerRangeMessage(4, 65));
    user.Click("ADD");
    // The letter is dropped while typing, which leaves 65, the top of the column range.
    user.Type("Temperature", "6a5");
    EXPECT_EQ(user.Text("Temperature"), "65");
}

// Only the regeneration type has a Toggle item. For the other types a stored Toggle matches
// nothing in the list, and the panel falls back to "Column 1".
TEST(EventsPage, ColumnPanelOffersThePositionsOfTheColumnType) {
    struct Case {
        int type;
        Strings items;
        std::string toggleShows; // what a stored Toggle column event selects
    };
    const Case cases[] = {
        {0, {"Column 1"}, "Column 1"},
        {1, {"Column 1"}, "Column 1"},
        {2, {"Column 1", "Column 2", "Column 3", "No Change"}, "Column 1"},
        {3,
         {"Column 1", "Column 2", "Column 3", "Column 4", "Column 5", "Column 6", "No Change"},
         "Column 1"},
        {4, {"Column 1", "Column 2", "Toggle", "No Change"}, "Toggle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("column type " + std::to_string(c.type));
        pagetest::PageHarness fresh;
        auto& person = fresh.User();
        Configure(kColumnType, c.type);
        auto* events = ShowEvents(fresh, {EventEntry(1.0f, EVENT_COLUMN_CHANGE, ACTION_TOGGLE)});
        EXPECT_EQ(person.Items("Position"), c.items);
        EXPECT_EQ(person.Text("Position"), c.toggleShows);

        // The last item is stored as its action.
        person.Choose("Position", c.items.back());
        person.Click("ADD");
        // Items and actions are parallel lists: the action at an item's index is what ADD stores,
        // so the last item must give the last action. For types 0 and 1 the last item is also the
        // only one.
        const std::vector<ActionType> actions = CColumnEventsDialog::ActionsForColumnType(c.type);
        EXPECT_EQ(events->GetEventTable().GetEntries().at(0).Action(), actions.back());
        EXPECT_EQ(person.Failures(), Strings{});
    }
    EXPECT_EQ(CColumnEventsDialog::ActionsForColumnType(2).back(), ACTION_COLUMN_NO_CHANGE);
    // Index 2 is "Toggle", the third item of the regeneration list.
    EXPECT_EQ(CColumnEventsDialog::ActionsForColumnType(4)[2], ACTION_TOGGLE);
}

// The list has three items, with "No Change" at index 0 and a position at the index of its number.
// Position 6 would be index 6, so nothing is selected; Off is no valve action and shows as "No
// Change".
TEST_F(EventsPageTest, ValvePanelStoresPositionsAndNoChange) {
    Show({EventEntry(1.0f, EVENT_AUX_VALVE_1, ACTION_POSITION_2),
          EventEntry(2.0f, EVENT_AUX_VALVE_2, ACTION_POSITION_6),
          EventEntry(3.0f, EVENT_AUX_VALVE_3, ACTION_OFF)});
    EXPECT_EQ(user.Items("Valve Position"), (Strings{"No Change", "Position 1", "Position 2"}));
    EXPECT_EQ(user.Text("Valve Position"), "Position 2");
    user.SelectRow(kList, 1);
    EXPECT_EQ(user.Selection("Valve Position"), ""); // a position the list does not offer
    user.SelectRow(kList, 2);
    EXPECT_EQ(user.Text("Valve Position"), "No Change");

    // Time and kind are unchanged since the row was selected, so each ADD replaces entry 2 and its
    // index stays valid.
    user.Choose("Valve Position", "Position 1");
    user.Click("ADD");
    EXPECT_EQ(page->GetEventTable().GetEntries()[2].Action(), ACTION_POSITION_1);
    user.Choose("Valve Position", "No Change");
    user.Click("ADD");
    EXPECT_EQ(page->GetEventTable().GetEntries()[2].Action(), ACTION_NO_CHANGE);

    // The conversions reach further than the list on screen, up to position 10. Both fall back to
    // "No Change": for an action of another kind, and for -1, the index of an empty selection.
    EXPECT_EQ(CRS232ValveEventsDialog::ActionToItem(ACTION_POSITION_10), 10);
    EXPECT_EQ(CRS232ValveEventsDialog::ActionToItem(ACTION_COLUMN_1), 0);
    EXPECT_EQ(CRS232ValveEventsDialog::ItemToAction(10), ACTION_POSITION_10);
    EXPECT_EQ(CRS232ValveEventsDialog::ItemToAction(-1), ACTION_NO_CHANGE);
}

TEST_F(EventsPageTest, DeleteAndClearNeedARowAndAskNothing) {
    Show();
    EXPECT_FALSE(user.IsEnabled("CLEAR"));
    EXPECT_FALSE(user.IsEnabled("DELETE"));

    AddSwitch("Switch 1", "1", "On");
    AddSwitch("Switch 2", "2", "Off");
    AddSwitch("Switch 3", "3", "Toggle");
    EXPECT_TRUE(user.IsEnabled("CLEAR"));
    // Adding an event does not select its row, so there is nothing to delete yet.
    EXPECT_FALSE(user.IsEnabled("DELETE"));

    user.SelectRow(kList, 1);
    EXPECT_TRUE(user.IsEnabled("DELETE"));
    user.Click("DELETE");
    ASSERT_EQ(user.RowCount(kList), 2);
    EXPECT_EQ(Row(0)[1], "Switch 1");
    EXPECT_EQ(Row(1)[1], "Switch 3");
    // After the middle entry is gone the item data is numbered anew: Switch 3 had 2 and now has 1.
    // Stale numbers would make the next DELETE hit the wrong entry.
    EXPECT_EQ(ItemData(), (std::vector<win::LPARAM>{0, 1}));
    EXPECT_EQ(page->GetEventTable().GetCount(), 2);
    // The selection went with the deleted row, so another one must be chosen before DELETE works
    // again.
    EXPECT_FALSE(user.IsEnabled("DELETE"));

    // The list and the table stay in step: the row now at 1 deletes entry 1.
    user.SelectRow(kList, 1);
    user.Click("DELETE");
    ASSERT_EQ(page->GetEventTable().GetCount(), 1);
    EXPECT_EQ(page->GetEventTable().GetEntries()[0].Event(), EVENT_SWITCH_1);

    // Moves form and panel away from their starting state, so that the checks after CLEAR can show
    // that both return to Switch 1.
    user.Choose(kKind, "Aux Valve 3");
    user.Click("CLEAR");
    EXPECT_EQ(user.RowCount(kList), 0);
    EXPECT_TRUE(page->GetEventTable().IsEmpty());
    EXPECT_FALSE(user.IsEnabled("CLEAR"));
    EXPECT_EQ(user.Text(kKind), "Switch 1");
    EXPECT_NE(dynamic_cast<CSwitchEventsDialog*>(page->GetEventDialog()), nullptr);

    ASSERT_TRUE(harness.Store());
    EXPECT_TRUE(MethodTable().IsEmpty());
    EXPECT_FALSE(harness.Document().IsModified()); // empty before, empty after
}

TEST_F(EventsPageTest, AFieldThatDoesNotReadKeepsTheTable) {
    Show({EventEntry(1.0f, EVENT_SWITCH_1, ACTION_ON)});
    // DELETE is enabled only with a row selected; without this the click would test nothing.
    user.SelectRow(kList, 0);
    user.Type(kTime, "abc");
    user.ExpectBox(afx::NumberExpectedMessage());
    user.Click("DELETE"); // the focus leaves the time first and is refused
    EXPECT_EQ(user.RowCount(kList), 1);
    EXPECT_EQ(page->GetEventTable().GetCount(), 1);
}

} // namespace
