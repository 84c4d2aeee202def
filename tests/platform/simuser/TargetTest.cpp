// How targets name controls: captions and labels, ids and kinds, and what a
// target that names nothing reports.
#include "SimuserTestSupport.h"

#include "platform/simuser/Target.h"

namespace simuser::test {
namespace {

using win::kButtonClass;
using win::kComboBoxClass;
using win::kEditClass;
using win::kStaticClass;

// Checks how a target string is read and which control it then finds. ParseTarget sorts it into an
// id, a kind with a number, or a caption, and Find looks it up in the window the person is working
// in. The order in which controls are created matters throughout, since labels name what follows
// them and both ids and kind numbers go by the first match in that order. Find records a failure
// when nothing matches, while Exists just answers.
class SimuserTargetTest : public SimuserTest {};

TEST_F(SimuserTargetTest, CaptionsNameButtonsAndLabelsNameTheControlAfterThem) {
    TestDialog& page = Page();
    // An edit whose content equals a later label's caption: content never matches.
    Add(page.hwnd, kEditClass, "Pressure", 1000);
    // The id -1 is shared by the labels here, so they are told apart by caption.
    Add(page.hwnd, kStaticClass, "&Flow rate:", -1);
    const auto flow = Add(page.hwnd, kEditClass, "1.0", 1001);
    Add(page.hwnd, kStaticClass, "Pressure", -1);
    const auto pressure = Add(page.hwnd, kComboBoxClass, "", 1002, win::CBS_DROPDOWNLIST);
    // A group box is a button class with a caption of its own, so "Limits" finds the box itself. A
    // static label in its place would name the next control, "F&ast".
    const auto limits = Add(page.hwnd, kButtonClass, "Limits", 1003, win::BS_GROUPBOX);
    const auto fast = Add(page.hwnd, kButtonClass, "F&ast", 1004, win::BS_AUTORADIOBUTTON);
    const auto start = Add(page.hwnd, kButtonClass, "&Start", 1005);
    // A label names the next control among its own siblings, inside a panel too.
    TestDialog& panel = Dialog("", page.hwnd);
    Add(panel.hwnd, kStaticClass, "Note", -1);
    const auto note = Add(panel.hwnd, win::kListViewClass, "", 1006, win::LVS_REPORT);
    // A second label with the same caption comes later: the first one wins.
    Add(page.hwnd, kStaticClass, "Flow rate:", -1);
    // Without the rule that the first label wins, "Flow rate:" would find this edit instead of the
    // one with id 1001.
    Add(page.hwnd, kEditClass, "", 1007);

    // The '&' counts neither in the target nor in the caption: "Fl&ow rate:" and "&Flow rate:"
    // both compare as "Flow rate:".
    const struct {
        const char* target;
        win::HWND expected;
    } cases[] = {
        {"Flow rate:", flow}, {"&Flow rate:", flow}, {"Fl&ow rate:", flow}, {"Pressure", pressure},
        {"Limits", limits},   {"Fast", fast},        {"&Start", start},     {"Note", note},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(user.Find(c.target), c.expected);
    }
    // Find would have recorded a failure for a target it missed, so the empty list confirms the
    // lookups a second time.
    EXPECT_TRUE(user.Failures().empty());
    // Matching is exact apart from '&'.
    EXPECT_FALSE(user.Exists("flow rate:"));
    // The colon is part of the caption, so leaving it out finds nothing.
    EXPECT_FALSE(user.Exists("Flow rate"));
}

TEST_F(SimuserTargetTest, IdsAndKindsCountInTemplateOrderThroughPanels) {
    TestDialog& page = Page();
    const auto first = Add(page.hwnd, kEditClass, "", 10);
    TestDialog& panel = Dialog("", page.hwnd);
    const auto inPanel = Add(panel.hwnd, kEditClass, "", 20);
    // Shares id 30 with the page's next edit. "#30" finds this button because the panel comes
    // first.
    const auto duplicateId = Add(panel.hwnd, kButtonClass, "Go", 30);
    const auto after = Add(page.hwnd, kEditClass, "", 30);
    const auto check = Add(page.hwnd, kButtonClass, "Wash", 40, win::BS_AUTOCHECKBOX);
    const auto push = Add(page.hwnd, kButtonClass, "Run", 50, win::BS_DEFPUSHBUTTON);

    // Counting enters a panel where it stands among its siblings: the edit inside it is edit:2,
    // and the page's next edit, created later, is edit:3.
    const struct {
        const char* target;
        win::HWND expected;
    } cases[] = {
        {"#10", first},
        {"#20", inPanel},
        {"#30", duplicateId},
        {"edit:1", first},
        {"edit:2", inPanel},
        {"edit:3", after},
        {"check:1", check},
        // Push buttons count as buttons; check boxes and radios do not.
        {"button:1", duplicateId},
        {"button:2", push},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(user.Find(c.target), c.expected);
    }
    EXPECT_TRUE(user.Failures().empty());
}

TEST_F(SimuserTargetTest, MalformedSpecialFormsAreCaptions) {
    // A string that does not fit a special form exactly is taken as a caption, so a label such as
    // "Time:" can still be named. Kind numbers start at 1, kinds are written in lower case, and
    // "panel" is not a kind that a target can use, though the dump prints it. A negative id such
    // as "#-1" is still an id.
    const struct {
        const char* target;
        ParsedTarget::Form form;
    } cases[] = {
        {"#12", ParsedTarget::Form::Id},           {"#-1", ParsedTarget::Form::Id},
        {"edit:2", ParsedTarget::Form::KindIndex}, {"#", ParsedTarget::Form::Caption},
        {"#1a", ParsedTarget::Form::Caption},      {"edit:0", ParsedTarget::Form::Caption},
        {"edit:-1", ParsedTarget::Form::Caption},  {"Edit:1", ParsedTarget::Form::Caption},
        {"panel:1", ParsedTarget::Form::Caption},  {"Time:", ParsedTarget::Form::Caption},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(ParseTarget(c.target).form, c.form);
    }
}

TEST_F(SimuserTargetTest, AMissingTargetSaysWhatAndWhere) {
    TestDialog& page = Page("Pump");
    Add(page.hwnd, kEditClass, "", 1);
    Add(page.hwnd, kEditClass, "", 2);
    // Created last on purpose: with no control after it, this label names nothing, and the report
    // says so.
    Add(page.hwnd, kStaticClass, "Dangling", -1);

    EXPECT_FALSE(user.Find("Speed"));
    // One past the two edits on the page, which makes the report add how many there are.
    EXPECT_FALSE(user.Find("edit:3"));
    EXPECT_FALSE(user.Find("Dangling"));
    // An action looks its target up in the same way, so it fails with the same message as Find and
    // adds a single failure.
    EXPECT_FALSE(user.Type("#99", "1"));
    const std::string where = " not found in window \"Pump\" (class Dialog)";
    EXPECT_EQ(user.Failures(), (std::vector<std::string>{
                                   "target \"Speed\"" + where,
                                   "target \"edit:3\"" + where + " (there are 2 edit controls)",
                                   "target \"Dangling\"" + where +
                                       " (the label \"Dangling\" has no control after it)",
                                   "target \"#99\"" + where,
                               }));

    // Inside a modal dialog the dialog is where the person looks.
    user.ClearFailures();
    user.OnModal([](SimulatedUser& u, win::HWND) {
        EXPECT_FALSE(u.Find("Speed"));
        // Closes the dialog; otherwise a second failure, that it was left open, would join the one
        // expected below.
        u.PressEscape();
    });
    // Run directly, without a click on the page. The page is still the root, yet the message names
    // the dialog.
    RunModalDialog("Inject");
    EXPECT_EQ(user.Failures(),
              (std::vector<std::string>{"target \"Speed\" not found in dialog \"Inject\""}));

    user.ClearFailures();
    // An empty handle takes the root away, and with no dialog open there is no window left to
    // search.
    user.SetRoot({});
    EXPECT_FALSE(user.Exists("Speed")); // asking is no failure
    EXPECT_TRUE(user.Failures().empty());
    EXPECT_FALSE(user.Find("Speed"));
    EXPECT_EQ(user.Failures(),
              (std::vector<std::string>{"target \"Speed\" not found: there is no window (no dialog "
                                        "is open and no root window is set)"}));
}

} // namespace
} // namespace simuser::test
