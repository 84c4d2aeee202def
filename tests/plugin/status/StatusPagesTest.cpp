// The status pages as a person sees them: the values in their formats, the
// lamps in their colours, the temperatures shown or hidden by the
// installation's settings, and what a click on a lamp tells.
#include "tests/plugin/status/StatusViewHost.h"

#include "plugin/status/CLCStatusDialog.h"
#include "plugin/status/LampColours.h"
#include "plugin/status/StatusResource.h"

#include "platform/win/Window.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using statustest::StatusViewHost;

// Gives values whose last digits are cut off by the page formats, so a test sees rounding and not
// just copying: 12.3456 must read 12.346 and 60.04 must read 60.0. Ready state 1 and error state 2
// give the two state lamps different colours. Percent C is left at its default, which the page
// shows as 0.0.
CInletSystemStatus FullStatus() {
    CInletSystemStatus status;
    status.SetRunning(1);
    status.SetReadyState(1);
    status.SetErrorState(2);
    status.SetRunTime(12.3456f);
    status.SetInjectorCycle(1);
    status.SetSampleTemperature(4.26f);
    status.SetFlow(1.5f);
    status.SetPercentA(60.04f);
    status.SetPercentB(39.96f);
    status.SetPressure(1234.56f);
    status.SetPumpOn(1);
    status.SetScan(7);
    status.SetColumnTemperature1(40.126f);
    status.SetColumnTemperature2(35.5f);
    status.SetStatusInfo("3D Scan");
    status.SetErrorInfo("Leak detected");
    return status;
}

// Looks a control up by its numeric id, written as "#" and the digits. This is for controls that a
// caption cannot name reliably: placeholders, pictures, and captions whose own text is under test.
win::HWND Control(StatusViewHost& host, int id) {
    return host.User().Find("#" + std::to_string(id));
}

// The host starts with another view active, so the constructor switches to the status view; a mode
// sent in a test then changes the pages at once instead of waiting for activation. Each test gets
// a fresh fixture, and with it a new host and view.
class StatusPagesTest : public ::testing::Test {
protected:
    StatusPagesTest() { host.Activate(); }
    // Runs while the host member still exists, since members are destroyed after the destructor
    // body. Tests can therefore announce boxes without a closing check of their own. It has to be
    // an EXPECT, as gtest's fatal assertions cannot be used in a destructor.
    ~StatusPagesTest() override { EXPECT_TRUE(host.User().VerifyAllDone()); }
    StatusViewHost host;
};

TEST_F(StatusPagesTest, TheFirstPageShowsTheKernelsValuesInTheirFormats) {
    // Both settings are written before the status is sent, because the page picks them up when it
    // refreshes. One status is enough here: the HP1100 captions are the same as those for an empty
    // make, so the one-refresh delay of a caption change does not show.
    StatusViewHost::SetOvenMake("HP1100");
    StatusViewHost::SetTempControlledAutosampler(true);
    host.SendStatus(FullStatus());
    auto& user = host.User();
    // Three decimals for times and flows, so 12.3456 rounds up to 12.346.
    EXPECT_EQ(user.Text("Run Time (mins)"), "12.346");
    EXPECT_EQ(user.Text("Flow Rate (ml/min) :"), "1.500");
    EXPECT_EQ(user.Text("Pressure (psi) :"), "1234.6");
    EXPECT_EQ(user.Text("Column Left   (°C) :"), "40.13");
    EXPECT_EQ(user.Text("Column Right  (°C) :"), "35.50");
    // The leading blanks belong to the format: the sample temperature fills at least five
    // characters, the scan number three and the pressure four. A longer value such as 1234.6
    // simply takes the room it needs.
    EXPECT_EQ(user.Text("Sample Temp (°C) :"), "  4.3");
    EXPECT_EQ(user.Text("A% :"), "60.0");
    EXPECT_EQ(user.Text("B% :"), "40.0");
    EXPECT_EQ(user.Text("C% :"), "0.0");
    EXPECT_EQ(user.Text("Mode :"), "3D Scan");
    EXPECT_EQ(user.Text("Scan :"), "  7");
    EXPECT_TRUE(user.IsVisible("Flow Rate (ml/min) :"));
    // A second flow caption exists on the page and must stay hidden while the ml/min one is
    // visible. It is fetched by id because it is not the caption a person would read.
    EXPECT_FALSE(win::GetVisibleFlag(Control(host, IDC_LCSTATUS_FLOW_UL_CAPTION)));

    EXPECT_EQ(host.LampShows("Running"), "lit #00FF00");
    EXPECT_EQ(host.LampShows("Pump On"), "lit #00FF00");
    // State 1 lights this lamp yellow where the other lamps turn green, because its lit colour
    // comes from the dialog and not from the state. OK is red below because the error state is 2.
    EXPECT_EQ(host.LampShows("Injector Cycle"), "lit #FFFF00");
    EXPECT_EQ(host.LampShows("Ready"), "lit #00FF00");
    EXPECT_EQ(host.LampShows("OK"), "lit #FF0000");

    // An empty detector text reads "Not Installed"; zero values show as such.
    host.SendStatus(CInletSystemStatus());
    // Sending a default record after the full one also proves that old values are overwritten: "3D
    // Scan" and the lit lamps must not linger.
    EXPECT_EQ(user.Text("Mode :"), "Not Installed");
    EXPECT_EQ(user.Text("Run Time (mins)"), "0.000");
    EXPECT_EQ(user.Text("Pressure (psi) :"), " 0.0");
    EXPECT_EQ(user.Text("Scan :"), "  0");
    EXPECT_EQ(host.LampShows("Running"), "unlit");
    EXPECT_EQ(host.LampShows("OK"), "unlit");
}

// No status is sent in this test, so what it reads is the look the dialog itself gives its
// controls.
TEST_F(StatusPagesTest, TheLampsAndValueLabelsLookAsTheirDialogGivesThem) {
    struct Expected {
        const char* caption;
        const char* toolTip;
    };
    for (const Expected& e : {
             Expected{"Running", "If green LC Method Running."},
             Expected{"Pump On", "If green LC is pumping."},
             Expected{"Injector Cycle", "If yellow Autosampler is running."},
             Expected{"Ready", "If red LC system is not ready. Click indicator for further "
                               "information."},
             Expected{"OK", "If red an error has been detected. Click indicator for further "
                            "information."},
         }) {
        SCOPED_TRACE(e.caption);
        // The lookup yields null if the caption does not lead to a lamp, so the assertion below
        // stops the test before the pointer is used.
        const win::Lamp* lamp = host.Lamp(e.caption);
        ASSERT_NE(lamp, nullptr);
        EXPECT_EQ(lamp->GetToolTip(), e.toolTip);
        EXPECT_EQ(lamp->GetBackColour(), (win::Colour{192, 192, 192}));
        EXPECT_EQ(lamp->GetFontName(), "MS Sans Serif");
    }
    // The lit colour can be read while the lamp is still unlit; it is a property of the lamp,
    // separate from whether it is on.
    EXPECT_EQ(host.Lamp("Injector Cycle")->GetLitColour(), (win::Colour{255, 255, 0}));
    EXPECT_EQ(host.Lamp("Running")->GetLitColour(), (win::Colour{0, 255, 0}));
    const auto* label = win::GetControlAs<win::ValueLabel>(host.User().Find("Scan :"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetTextColour(), (win::Colour{0, 0, 128}));
    EXPECT_EQ(label->GetBackColour(), (win::Colour{192, 192, 192}));
    EXPECT_EQ(label->GetFontName(), "Arial");
}

TEST_F(StatusPagesTest, ReadyAndOkLightInTheColourOfTheirState) {
    // Runs past the end of the colour table on purpose: states 11 and 12 have no colour of their
    // own but still have to light the lamps, in grey.
    for (int state = 0; state <= 12; ++state) {
        SCOPED_TRACE(state);
        CInletSystemStatus status;
        status.SetReadyState(state);
        status.SetErrorState(state);
        host.SendStatus(status);
        // The expectation is built from LampColour, so the loop proves that both lamps follow that
        // function, and the fixed colours after the loop pin down the function itself. State 0 is
        // the exception: it has a grey colour too, but the lamp stays off.
        const std::string expected =
            state == 0 ? "unlit" : "lit " + win::ColourText(LampColour(state));
        EXPECT_EQ(host.LampShows("Ready"), expected);
        EXPECT_EQ(host.LampShows("OK"), expected);
    }
    EXPECT_EQ(LampColour(2), (win::Colour{255, 0, 0}));
    EXPECT_EQ(LampColour(9), (win::Colour{90, 35, 180}));
    EXPECT_EQ(LampColour(10), (win::Colour{0, 0, 255}));
    // Beyond the table: grey, as state 0.
    EXPECT_EQ(LampColour(11), (win::Colour{128, 128, 128}));
    // A negative state must not be used as an index into the table; it gets the same grey as a
    // state that is too large.
    EXPECT_EQ(LampColour(-1), (win::Colour{128, 128, 128}));

    // A state beyond 16 bits stays lit.
    CInletSystemStatus status;
    // 65536 is 0x10000, whose low 16 bits are zero. If the state were narrowed to 16 bits on its
    // way to the lamp it would become 0 and the lamp would go out. Kept whole, it is beyond the
    // table and lights grey, 128 being 0x80.
    status.SetReadyState(65536);
    host.SendStatus(status);
    EXPECT_EQ(host.LampShows("Ready"), "lit #808080");
}

// A box opens during the click, so the expected text has to be announced before it. The recorded
// boxes add up over the whole test, which is why later checks look at the last one or at the
// total.
TEST_F(StatusPagesTest, AClickOnARedLampTellsWhy) {
    auto& user = host.User();
    CInletSystemStatus status;
    status.SetReadyState(2);
    status.SetErrorState(2);
    status.SetErrorInfo("Pump leak");
    host.SendStatus(status);
    user.ExpectBox("Pump leak");
    // "OK" is the caption of the error lamp here, not a button in a message box.
    EXPECT_TRUE(user.Click("OK"));
    user.ExpectBox("No information currently available");
    EXPECT_TRUE(user.Click("Ready"));
    ASSERT_EQ(user.Boxes().size(), 2u);
    // The icon depends on whether there is an error text: a real error text comes as a warning,
    // the stand-by sentence as information.
    EXPECT_EQ(user.Boxes()[0].icon, win::MessageBoxIcon::Warning);
    EXPECT_EQ(user.Boxes()[1].icon, win::MessageBoxIcon::Information);

    // Swaps the situation while both states stay at 2: now the error has no text and the not-ready
    // state has one. This shows that the two lamps take their texts from separate fields.
    status.SetErrorInfo("");
    status.SetNotReadyInfo("Column temperature not reached");
    host.SendStatus(status);
    user.ExpectBox("No information currently available");
    EXPECT_TRUE(user.Click("OK"));
    EXPECT_EQ(user.Boxes().back().icon, win::MessageBoxIcon::Information);
    user.ExpectBox("Column temperature not reached");
    EXPECT_TRUE(user.Click("Ready"));

    // In any other state a click tells nothing.
    status.SetReadyState(1);
    status.SetErrorState(3);
    host.SendStatus(status);
    EXPECT_TRUE(user.Click("OK"));
    EXPECT_TRUE(user.Click("Ready"));
    EXPECT_TRUE(user.Click("Running"));
    // Two boxes from the first round and two from the second; the last three clicks added none.
    EXPECT_EQ(user.Boxes().size(), 4u);
}

TEST_F(StatusPagesTest, TheOvenMakeDecidesTheColumnCaptionsAndWhichTemperaturesShow) {
    // What one oven make must lead to. There is no enable flag for the first column because its
    // caption is enabled exactly when its temperature is shown.
    struct Row {
        const char* make;
        const char* caption1;
        const char* caption2;
        bool enable2;
        bool shown1;
        bool shown2;
    };
    // The rows run on one page, so each starts from the layout the previous one left. They show
    // that a make may sit inside a longer text ("NewLumoraM35 Oven") and that "hp1100" does not
    // count as "HP1100". The final HP1100 row checks that hidden temperatures come back to their
    // place.
    const Row rows[] = {
        {"HP1100", "Column Left   (°C) :", "Column Right  (°C) :", true, true, true},
        {"", "Column Left   (°C) :", "Column Right  (°C) :", false, false, false},
        {"HP1050", "Column Temp 1 (°C) :", "Column Temp 2 (°C) :", false, true, false},
        {"Unknown", "Column Left   (°C) :", "Column Right  (°C) :", false, false, false},
        {"JASCO900", "Oven Temp (°C) :", "Oven Temp (°C) :", false, true, false},
        {"Jasco1500", "Oven Temp (°C) :", "Oven Temp (°C) :", false, true, false},
        {"xLumoraM13", "Column Temp 1 (°C) :", "Column Temp 2 (°C) :", false, true, false},
        {"NewLumoraM35 Oven", "Column Temp   (°C) :", "Column Temp   (°C) :", false, true, false},
        {"MICROTECH", "Column Temp 1 (°C) :", "Column Temp 2 (°C) :", true, true, true},
        {"LumoraM48", "Column Temp (°C) :", "Column Temp 2 (°C) :", false, true, false},
        {"Shimadzu", "Oven Temp   (°C) :", "Column Right  (°C) :", false, true, false},
        {"hp1100", "Column Left   (°C) :", "Column Right  (°C) :", false, false, false},
        {"HP1100", "Column Left   (°C) :", "Column Right  (°C) :", true, true, true},
    };
    // Where the template puts the column temperatures.
    const win::Rect shownRect{220, 68, 275, 78};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.make);
        StatusViewHost::SetOvenMake(row.make);
        // Twice: the captions found at one refresh are shown at the next.
        host.SendStatus(CInletSystemStatus());
        host.SendStatus(CInletSystemStatus());
        auto& user = host.User();
        // The captions are found by id because their text changes from row to row, and for some
        // makes both columns carry the same text, such as "Oven Temp (°C) :".
        EXPECT_EQ(user.Text("#" + std::to_string(IDC_LCSTATUS_COLUMN1_CAPTION)), row.caption1);
        EXPECT_EQ(user.Text("#" + std::to_string(IDC_LCSTATUS_COLUMN2_CAPTION)), row.caption2);
        const bool known = row.shown1;
        EXPECT_EQ(win::IsWindowEnabled(Control(host, IDC_LCSTATUS_COLUMN1_CAPTION)), known);
        EXPECT_EQ(win::IsWindowEnabled(Control(host, IDC_LCSTATUS_COLUMN2_CAPTION)), row.enable2);
        // A hidden value is not made invisible but moved 1000 to the left, from 220 to -780.
        // Several rows in a row hide the second column, so a move repeated at each refresh would
        // be caught by the exact position.
        const int offset = -1000;
        const win::Rect value1 = win::GetWindowRect(Control(host, IDC_LCSTATUS_COLUMN1));
        const win::Rect value2 = win::GetWindowRect(Control(host, IDC_LCSTATUS_COLUMN2));
        EXPECT_EQ(value1.left, shownRect.left + (row.shown1 ? 0 : offset));
        EXPECT_EQ(value2.left, shownRect.left + (row.shown2 ? 0 : offset));
        // The width stays 55, so hiding moves the control without shrinking it.
        EXPECT_EQ(value1.Width(), shownRect.Width());
        // The placeholder takes the place of the moved value, so its visible flag is the opposite
        // of whether the temperature is shown.
        EXPECT_EQ(win::GetVisibleFlag(Control(host, IDC_LCSTATUS_COLUMN1_PLACEHOLDER)),
                  !row.shown1);
        EXPECT_EQ(win::GetVisibleFlag(Control(host, IDC_LCSTATUS_COLUMN2_PLACEHOLDER)),
                  !row.shown2);
    }
    // A placeholder is a grey (disabled) "0.0".
    const win::HWND placeholder = Control(host, IDC_LCSTATUS_COLUMN2_PLACEHOLDER);
    EXPECT_EQ(win::GetWindowText(placeholder), "0.0");
    EXPECT_FALSE(win::IsWindowEnabled(placeholder));
}

TEST_F(StatusPagesTest, TheSampleTemperatureShowsOnlyForATemperatureControlledAutosampler) {
    // The handles are fetched once and used after each change of the setting, since the page and
    // its controls stay the same throughout.
    const win::HWND value = Control(host, IDC_LCSTATUS_SAMPLE);
    const win::HWND placeholder = Control(host, IDC_LCSTATUS_SAMPLE_PLACEHOLDER);
    const win::HWND caption = Control(host, IDC_LCSTATUS_SAMPLE_CAPTION);
    // Not configured: hidden behind its placeholder.
    EXPECT_LT(win::GetWindowRect(value).left, 0);
    EXPECT_TRUE(win::GetVisibleFlag(placeholder));
    EXPECT_FALSE(win::IsWindowEnabled(caption));
    EXPECT_TRUE(win::GetVisibleFlag(Control(host, IDC_LCSTATUS_SAMPLE_PICTURE)));

    StatusViewHost::SetTempControlledAutosampler(true);
    host.SendStatus(FullStatus());
    EXPECT_GE(win::GetWindowRect(value).left, 0);
    EXPECT_FALSE(win::GetVisibleFlag(placeholder));
    EXPECT_TRUE(win::IsWindowEnabled(caption));
    EXPECT_EQ(host.User().Text("Sample Temp (°C) :"), "  4.3");

    StatusViewHost::SetTempControlledAutosampler(false);
    // Two statuses with the setting off: the value must be moved once, to -780. Moving it again at
    // the second refresh would put it at -1780.
    host.SendStatus(FullStatus());
    host.SendStatus(FullStatus());
    EXPECT_EQ(win::GetWindowRect(value).left, 220 - 1000);
    EXPECT_TRUE(win::GetVisibleFlag(placeholder));
}

// A block in which everything is present: a first-dimension step, a gradient, a run time and a
// running pump. Tests start from it and change what they need. State 1 makes the lamps green.
CMulDimStatusBlock SecondDimensionBlock() {
    CMulDimStatusBlock block;
    block.SetStepKind(1);
    block.SetStepNumber(4);
    block.SetGradientId(3);
    block.SetSecDimRunTime(1.23456f);
    block.SetSecDimFlow(2.5f);
    block.SetSecDimPressure(123.46f);
    block.SetPercentE(60.0f);
    block.SetPercentF(40.0f);
    block.SetSecDimPumpOn(1);
    block.SetSecDimRunning(1);
    block.SetReadyState(1);
    block.SetErrorState(1);
    return block;
}

TEST_F(StatusPagesTest, TheComprehensivePageShowsTheBlockInItsFormats) {
    // Mode 2 adds the page, and the tab must then be clicked before looking anything up: captions
    // such as "Ready" and "Flow Rate (ml/min) :" exist on the first page too.
    host.SendMode(2);
    ASSERT_TRUE(host.ClickTab("Second Dimension"));
    auto& user = host.User();
    // A new page: nothing yet, the step caption for a first-dimension step.
    EXPECT_FALSE(user.IsVisible("Run Time (min) :"));
    EXPECT_FALSE(user.IsVisible("First Dimension Step:"));
    EXPECT_EQ(host.LampShows("Ready"), "unlit");

    host.SendBlock(SecondDimensionBlock());
    // With step kind 1 the number is shown as it is, while the gradient id gets a prefix and reads
    // 2D-3.
    EXPECT_EQ(user.Text("First Dimension Step:"), "4");
    EXPECT_EQ(user.Text("Second Dimension ID:"), "2D-3");
    EXPECT_EQ(user.Text("Run Time (min) :"), "1.235");
    EXPECT_EQ(user.Text("Flow Rate (ml/min) :"), "2.500");
    EXPECT_EQ(user.Text("Pressure (psi) :"), "123.5");
    EXPECT_EQ(user.Text("E% :"), "60.0");
    EXPECT_EQ(user.Text("F% :"), "40.0");
    EXPECT_TRUE(user.IsVisible("First Dimension Step:"));
    EXPECT_TRUE(user.IsVisible("Second Dimension ID:"));
    EXPECT_TRUE(user.IsVisible("Run Time (min) :"));
    EXPECT_EQ(host.LampShows("Running"), "lit #00FF00");
    EXPECT_EQ(host.LampShows("Pump On"), "lit #00FF00");
    EXPECT_EQ(host.LampShows("Ready"), "lit #00FF00");
    EXPECT_EQ(host.LampShows("OK"), "lit #00FF00");

    // Its Pump On lamp keeps the dialog's green in any lit state; only the
    // pump-only page's takes the colour of the state.
    CMulDimStatusBlock block = SecondDimensionBlock();
    // State 3 gives yellow on the pump-only page, so green here tells the two pages apart.
    block.SetSecDimPumpOn(3);
    host.SendBlock(block);
    EXPECT_EQ(host.LampShows("Pump On"), "lit #00FF00");
}

TEST_F(StatusPagesTest, TheComprehensivePageHidesWhatTheBlockDoesNotHave) {
    host.SendMode(2);
    ASSERT_TRUE(host.ClickTab("Second Dimension"));
    auto& user = host.User();
    // One step kind and number with the caption they select. A sampling step (kind 2) is shown as
    // one less than its number, so 3 reads 2 and 1 leaves nothing to show; a first-dimension step
    // is shown unchanged and hidden at 0. The smallest 32-bit number is included because
    // subtracting one from it would overflow.
    struct Case {
        std::int32_t kind;
        std::int32_t step;
        const char* caption;
        const char* shownStep; // null: hidden
    };
    for (const Case& c :
         {Case{2, 1, "Sampling Step:", nullptr}, Case{2, 3, "Sampling Step:", "2"},
          Case{1, 1, "First Dimension Step:", "1"}, Case{1, 0, "First Dimension Step:", nullptr},
          Case{2, std::numeric_limits<std::int32_t>::min(), "Sampling Step:", nullptr}}) {
        SCOPED_TRACE(c.step);
        CMulDimStatusBlock block = SecondDimensionBlock();
        block.SetStepKind(c.kind);
        block.SetStepNumber(c.step);
        host.SendBlock(block);
        EXPECT_EQ(user.IsVisible(c.caption), c.shownStep != nullptr);
        if (c.shownStep != nullptr) {
            EXPECT_EQ(user.Text(c.caption), c.shownStep);
        }
    }
    // The same block shown twice still shows one less for a sampling step.
    CMulDimStatusBlock block = SecondDimensionBlock();
    block.SetStepKind(2);
    block.SetStepNumber(5);
    host.SendBlock(block);
    // The same record goes through both messages. If the page lowered the number inside the
    // record, 5 would read 3 the second time instead of 4.
    host.SendSecondDimensionBlock(block);
    EXPECT_EQ(user.Text("Sampling Step:"), "4");

    // No run time, no gradient, the pump off: hidden, and E and F are 0.
    block.SetSecDimRunTime(-1.0f);
    block.SetGradientId(0);
    block.SetSecDimPumpOn(0);
    // The percentages are deliberately not zero, so the 0.0 expected below can come only from the
    // pump being off.
    block.SetPercentE(55.0f);
    block.SetPercentF(45.0f);
    host.SendBlock(block);
    EXPECT_FALSE(user.IsVisible("Run Time (min) :"));
    EXPECT_FALSE(user.IsVisible("Second Dimension ID:"));
    EXPECT_EQ(user.Text("E% :"), "0.0");
    EXPECT_EQ(user.Text("F% :"), "0.0");
    EXPECT_EQ(host.LampShows("Pump On"), "unlit");
}

TEST_F(StatusPagesTest, ThePumpOnlyPageLightsItsLampsInTheColourOfTheirState) {
    // Mode 1 brings the pump-only page, which has its own tab caption and shows E and F as 0.0
    // before its first block.
    host.SendMode(1);
    ASSERT_TRUE(host.ClickTab("P84"));
    auto& user = host.User();
    EXPECT_EQ(user.Text("E% :"), "0.0");
    CMulDimStatusBlock block = SecondDimensionBlock();
    block.SetSecDimPumpOn(3);
    block.SetReadyState(2);
    block.SetNotReadyInfo("Purging");
    host.SendBlock(block);
    // Pump state 3 is shown as yellow here, so this lamp follows the state instead of keeping one
    // lit colour.
    EXPECT_EQ(host.LampShows("Pump On"), "lit #FFFF00");
    EXPECT_EQ(host.LampShows("Ready"), "lit #FF0000");
    EXPECT_EQ(user.Text("Flow Rate (ml/min) :"), "2.500");
    EXPECT_EQ(user.Text("Pressure (psi) :"), "123.5");
    EXPECT_EQ(user.Text("E% :"), "60.0");
    EXPECT_EQ(user.Text("F% :"), "40.0");
    user.ExpectBox("Purging");
    EXPECT_TRUE(user.Click("Ready"));

    // Switching the pump off puts out the lamp and zeroes E and F, though the block still says 60
    // and 40.
    block.SetSecDimPumpOn(0);
    host.SendBlock(block);
    EXPECT_EQ(host.LampShows("Pump On"), "unlit");
    EXPECT_EQ(user.Text("E% :"), "0.0");
    EXPECT_EQ(user.Text("F% :"), "0.0");
    const win::Lamp* lamp = host.Lamp("Pump On");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->GetToolTip(), "If green LC is pumping.");
}

} // namespace
