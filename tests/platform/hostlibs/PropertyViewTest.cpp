// The property view's editing cycle, driven as a person drives it, and its
// page list and tabs.
#include "HostLibsTestSupport.h"
#include "SampleDocument.h"

#include "platform/afx/DataExchange.h"
#include "platform/afx/DialogTemplate.h"
#include "platform/hostlibs/frame/CGenericFrame.h"
#include "platform/hostlibs/inletutil/FloatExchange.h"
#include "platform/hostlibs/propertyview/CGenericPropertyPage.h"
#include "platform/hostlibs/propertyview/CGenericPropertyView.h"
#include "platform/simuser/SimulatedUser.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Window.h"

#include "tests/support/ExpectAllDone.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace hostlibs::test {
namespace {

// These ids tie the controls in the templates to the exchange calls and the command map in
// SamplePage, so both sides have to use the same constants.
constexpr int kVolumeEdit = 101;
constexpr int kCountEdit = 102;
constexpr int kReplaceButton = 103;

// SamplePage picks its template by the names given here. The tests address a field by its label
// without the ampersand, as in "Volume (µL)", so a changed label breaks their lookups. A page made
// without a caption shows the template's title on its tab.
const afx::TemplateRegistration kTemplates({
    {"HOSTLIBS_VOLUME",
     "Volume",
     {0, 0, 200, 80},
     0,
     {afx::tpl::Label("&Volume (µL)", {5, 5, 60, 15}),
      afx::tpl::Edit(kVolumeEdit, {65, 5, 120, 17})}},
    {"HOSTLIBS_COUNT",
     "Count",
     {0, 0, 200, 80},
     0,
     {afx::tpl::Label("&Count", {5, 5, 60, 15}), afx::tpl::Edit(kCountEdit, {65, 5, 120, 17}),
      afx::tpl::Push(kReplaceButton, "&Replace", {5, 30, 60, 44})}},
});

// Counts the pages alive, so that a test can see when a page object goes.
int g_livePages = 0;

// A page of the sample data: the volume (2 decimals, 0.1 to 50) or the
// count (1 to 99). It logs its loads and stores.
class SamplePage : public CGenericPropertyPage {
public:
    enum class Field { Volume, Count };

    // The log is kept by reference and has to outlive the page.
    SamplePage(Field field, std::vector<std::string>& log, std::string caption = {})
        : CGenericPropertyPage(field == Field::Volume ? "HOSTLIBS_VOLUME" : "HOSTLIBS_COUNT",
                               std::move(caption)),
          m_field(field), m_log(log) {
        ++g_livePages;
    }
    ~SamplePage() override { --g_livePages; }

    // Moves values between the controls and the members; DoDocDataExchange moves them on to the
    // document. Only the page's own field is exchanged, since the other control is not in its
    // template. The range check follows the exchange because it tests the member that the exchange
    // has just filled.
    void DoDataExchange(afx::CDataExchange* pDX) override {
        if (m_field == Field::Volume) {
            DDX_EditFloat(pDX, kVolumeEdit, m_fVolume, 2);
            DDV_MinMaxFloat(pDX, m_fVolume, 0.1f, 50.0f);
        } else {
            afx::DDX_Text(pDX, kCountEdit, m_nCount);
            afx::DDV_MinMaxInt(pDX, m_nCount, 1, 99);
        }
    }

    // When a range check fails on leaving the page, this is not reached and the log stays empty,
    // so a store works with checked members.
    bool DoDocDataExchange(bool store) override {
        CGenericPropertyPage::DoDocDataExchange(store);
        // The cast gives null both for missing data and for data of another type. Having nothing
        // to exchange counts as success and is not logged.
        auto* data = dynamic_cast<SampleData*>(GetData());
        if (data == nullptr) {
            return true;
        }
        m_log.push_back(GetCaption() + (store ? ":store" : ":load"));
        const bool volume = m_field == Field::Volume;
        // A load fills both members, although the page shows one. A store therefore has to leave
        // the other field alone, as this copy of it may be out of date.
        if (!store) {
            m_fVolume = data->volume;
            m_nCount = data->count;
        } else if (volume ? m_fVolume != data->volume : m_nCount != data->count) {
            if (volume) {
                data->volume = m_fVolume;
            } else {
                data->count = m_nCount;
            }
            // Reached only when the value differs, so leaving an untouched page does not mark the
            // document as modified.
            SetModifiedFlag();
        }
        return true;
    }

    std::function<void()> onReplace;
    int replaceClicks = 0;

protected:
    void DeclareMessageMap(afx::MessageMap& map) override {
        CGenericPropertyPage::DeclareMessageMap(map);
        // The counter is a member and is raised after the callback, which may have replaced this
        // very page. The object therefore has to stay alive until the handler returns.
        map.OnCommand(kReplaceButton, [this] {
            // Calling an empty std::function throws, and most tests leave it unset.
            if (onReplace) {
                onReplace();
            }
            ++replaceClicks; // the page goes on after it was replaced
        });
    }

private:
    Field m_field;
    std::vector<std::string>& m_log;
    float m_fVolume = 0.0f;
    int m_nCount = 0;
};

// The data id is the same text that SampleData passes to its base class and that SampleDoc::Data
// looks up; the three have to stay equal.
class SampleView : public CGenericPropertyView {
public:
    SampleView() {
        SetName("Sample");
        SetDataID("SampleData");
    }
};

class PropertyViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The document comes first because its data must exist before the first page is shown and
        // loads from it.
        ASSERT_TRUE(doc.OnNewDocument());
        ASSERT_TRUE(frame.Create("Host"));
        doc.AddView(&view);
        frame.AddView(&view);
        view.AddPage(new SamplePage(SamplePage::Field::Volume, log));
        view.AddPage(new SamplePage(SamplePage::Field::Count, log));
        ASSERT_TRUE(frame.MakeViewWindow(&view, 1));
        frame.SwitchView(&view, true);
        view.OnInitialUpdate();
        user.SetRoot(view.m_hWnd);
        // Drops what was logged while the first page was brought up, so that a test sees only the
        // entries it causes itself.
        log.clear();
    }
    void TearDown() override {
        testsupport::ExpectAllDone(user);
        // Messages still waiting would otherwise be handled when a later test pumps the queue.
        win::ClearMessageQueue();
    }

    // The page at the index; a missing one ends the test program, as
    // nothing after it could run.
    SamplePage& Page(int index) const {
        auto* page = dynamic_cast<SamplePage*>(view.GetPage(index));
        if (page == nullptr) {
            std::fprintf(stderr, "no page at %d\n", index);
            std::abort();
        }
        return *page;
    }

    // Members are destroyed in reverse order, so the view goes before the document, the frame and
    // the log that its pages refer to. Keep the view last.
    ScratchRoot root;
    simuser::SimulatedUser user;
    std::vector<std::string> log;
    SampleDoc doc;
    CGenericFrame frame;
    SampleView view;
};

TEST_F(PropertyViewTest, LeavingAPageStoresItAndAFailedCheckKeepsThePersonThere) {
    // The parentheses around the vector are needed: the preprocessor would take the comma inside
    // the braces as a separator between macro arguments.
    EXPECT_EQ(user.Tabs("tab:1"), (std::vector<std::string>{"Volume", "Count"}));
    EXPECT_EQ(user.Text("Volume (µL)"), "1.50"); // loaded from the data when shown
    EXPECT_FALSE(Page(1).HasWindow());           // made when first shown

    ASSERT_TRUE(user.Type("Volume (µL)", "50.01"));
    // A message box has to be announced before the action that raises it.
    user.ExpectBox(afx::NumberRangeMessage("0.1", "50"));
    EXPECT_FALSE(user.SelectTab("tab:1", "Count"));
    EXPECT_EQ(user.Selection("tab:1"), "Volume");
    EXPECT_TRUE(user.IsVisible("Volume (µL)"));
    // The person is put back into the field that failed, not merely on its page.
    EXPECT_EQ(win::GetFocus(), win::GetDlgItem(Page(0).m_hWnd, kVolumeEdit));
    EXPECT_FALSE(Page(1).HasWindow());
    EXPECT_EQ(doc.Data()->volume, 1.5f);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(log, std::vector<std::string>{});

    ASSERT_TRUE(user.Type("Volume (µL)", "2.345"));
    ASSERT_TRUE(user.SelectTab("tab:1", "Count"));
    EXPECT_EQ(doc.Data()->volume, 2.35f); // read back with two decimals
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(user.Text("Count"), "3");
    EXPECT_TRUE(user.IsVisible("Count"));
    EXPECT_FALSE(user.IsVisible("Volume (µL)"));

    // The Count page still holds the 2.35 it loaded. Leaving it stores the count alone, so the 4.0
    // set here survives the switch back.
    doc.Data()->volume = 4.0f; // changed elsewhere meanwhile
    ASSERT_TRUE(user.SelectTab("tab:1", "Volume"));
    EXPECT_EQ(user.Text("Volume (µL)"), "4.00"); // every showing loads
    EXPECT_EQ(log, (std::vector<std::string>{"Volume:store", "Count:load", "Count:store",
                                             "Volume:load"}));
}

TEST_F(PropertyViewTest, ValidatingOrSavingStoresTheActivePageFirst) {
    const std::string file = (root.Path() / "edited.smp").string();
    // Typing changes only the control. The save has to store the page first, or the file would get
    // the old 1.5.
    ASSERT_TRUE(user.Type("Volume (µL)", "7"));
    ASSERT_TRUE(doc.OnSaveDocument(file)) << doc.GetErrorText();
    EXPECT_EQ(doc.Data()->volume, 7.0f);
    EXPECT_FALSE(doc.IsModified());

    // A second document reads the file, which shows that the 7 reached the disk and not just the
    // data in memory.
    SampleDoc reread;
    ASSERT_TRUE(reread.OnOpenDocument(file));
    EXPECT_EQ(reread.Data()->volume, 7.0f);

    // A field that fails its check stops the save; the file stays.
    const std::string saved = ReadBytes(file);
    ASSERT_TRUE(user.Type("Volume (µL)", "0"));
    user.ExpectBox(afx::NumberRangeMessage("0.1", "50"));
    EXPECT_FALSE(doc.OnSaveDocument(file));
    EXPECT_FALSE(doc.GetErrorText().empty());
    EXPECT_EQ(ReadBytes(file), saved);
    EXPECT_EQ(doc.Data()->volume, 7.0f);
    // The field still holds the 0, so validating runs the check again and raises a second box.
    user.ExpectBox(afx::NumberRangeMessage("0.1", "50"));
    EXPECT_EQ(doc.ValidateData(CGenericData::s_nValidateInject), 0);
}

TEST_F(PropertyViewTest, AddSwapAndRemoveKeepTabsAndPagesInStep) {
    auto* note = new SamplePage(SamplePage::Field::Count, log, "Note");
    EXPECT_EQ(view.AddPage(note, 1), 1);
    EXPECT_EQ(view.AddPage(note), -1); // already there
    EXPECT_EQ(user.Tabs("tab:1"), (std::vector<std::string>{"Volume", "Note", "Count"}));
    EXPECT_EQ(view.GetActivePageIndex(), 0);

    // Replacing the page shown shows the new one in its place; the old
    // page's window goes at once, the object once the message is handled.
    const win::HWND oldWindow = Page(0).m_hWnd;
    // Taken before the new page is made: this test has three pages here, four while both the old
    // and the new one exist, and three again after the pump.
    const int live = g_livePages;
    auto* dose = new SamplePage(SamplePage::Field::Volume, log, "Dose");
    ASSERT_TRUE(view.SwapPage(0, dose));
    EXPECT_FALSE(win::IsWindow(oldWindow));
    EXPECT_EQ(view.GetPage(0), dose);
    EXPECT_EQ(user.Tabs("tab:1"), (std::vector<std::string>{"Dose", "Note", "Count"}));
    EXPECT_EQ(user.Selection("tab:1"), "Dose");
    EXPECT_TRUE(dose->IsWindowVisible());
    EXPECT_EQ(user.Text("Volume (µL)"), "1.50");
    win::PumpMessages();
    EXPECT_EQ(g_livePages, live);

    // This page lives on the stack, so the view must not take ownership of it when it refuses the
    // index.
    SamplePage stray(SamplePage::Field::Count, log);
    EXPECT_FALSE(view.SwapPage(7, &stray)); // nothing there: not taken

    ASSERT_TRUE(view.RemovePage(1));
    EXPECT_EQ(user.Tabs("tab:1"), (std::vector<std::string>{"Dose", "Count"}));
    EXPECT_EQ(view.GetActivePageIndex(), 0);
    ASSERT_TRUE(view.RemovePage(0)); // the page shown: none is shown now
    EXPECT_EQ(view.GetActivePageIndex(), -1);
    EXPECT_EQ(user.Tabs("tab:1"), (std::vector<std::string>{"Count"}));
    EXPECT_EQ(user.Selection("tab:1"), "");
    EXPECT_FALSE(view.RemovePage(1));
    EXPECT_EQ(view.GetPageCount(), 1);

    // Tabs for fewer pages than there are; a page without a tab is shown
    // only when asked for.
    view.AddPage(new SamplePage(SamplePage::Field::Volume, log, "Extra"));
    view.SizeTabControl(1);
    EXPECT_EQ(user.Tabs("tab:1"), (std::vector<std::string>{"Count"}));
    ASSERT_TRUE(view.ShowPage(1));
    EXPECT_EQ(user.Selection("tab:1"), "");
    EXPECT_TRUE(user.IsVisible("Volume (µL)"));
    // Nine is more than the two pages there are, so two tabs appear, and the page already shown
    // gets its selection.
    view.SizeTabControl(9);
    EXPECT_EQ(user.Tabs("tab:1"), (std::vector<std::string>{"Count", "Extra"}));
    EXPECT_EQ(user.Selection("tab:1"), "Extra");
}

TEST_F(PropertyViewTest, APageMayBeReplacedFromItsOwnHandler) {
    ASSERT_TRUE(user.SelectTab("tab:1", "Count"));
    // Runs inside the Count page's own command handler, so the swap happens while a method of the
    // replaced page is still on the call stack.
    Page(1).onReplace = [this] {
        view.SwapPage(1, new SamplePage(SamplePage::Field::Count, log, "Fresh"));
    };
    ASSERT_TRUE(user.Click("Replace"));
    win::PumpMessages();
    EXPECT_EQ(user.Tabs("tab:1"), (std::vector<std::string>{"Volume", "Fresh"}));
    EXPECT_EQ(user.Text("Count"), "3");
}

} // namespace
} // namespace hostlibs::test
