// The method document and its data object in the real host: the method-type
// prompt, the "Inject" dialog and the secure save, driven by the simulated
// user.
#include "plugin/core/CLumoraM41ViewsDoc.h"
#include "plugin/core/CLumoraM48ViewsData.h"
#include "plugin/core/CPumpViewHooks.h"
#include "plugin/core/RegisteredMessages.h"

#include "platform/archive/CArchiveS.h"
#include "platform/hostlibs/inletutil/VialReference.h"

#include "tests/plugin/support/SecDimViewStandIn.h"
#include "tests/support/Scratch.h"

#include "host/app/ScriptSession.h"
#include "platform/afx/View.h"
#include "platform/simuser/SimulatedUser.h"
#include "platform/storage/Registry.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

namespace {

using LumoraM41MDMethodTypes::MD_COMPREHENSIVE_SAMPLING;
using LumoraM41MDMethodTypes::MD_COMPREHENSIVE_STEP;
using LumoraM41MDMethodTypes::MD_SINGLE_OR_CUSTOM;

// Members are built in the order they stand in and destroyed in reverse: the scratch root is there
// before the host starts and outlives it, `out` exists before the session that is given it, and
// `user` is a reference obtained from `host`, so it must stay below it.
class ViewsDataTest : public ::testing::Test {
protected:
    // A fatal failure here makes the test framework skip the test body, so the tests use the host
    // without asking again whether it started.
    void SetUp() override {
        const base::Status started = host.Start();
        ASSERT_TRUE(started.IsOk()) << started.Message();
    }
    // Runs even when the body failed. The tests queue their answers ahead, so this is where the
    // user's account of them is settled; the message lists what the user recorded.
    void TearDown() override { EXPECT_TRUE(user.VerifyAllDone()) << Failures(); }

    std::string Failures() const {
        std::string all;
        for (const auto& f : user.Failures()) {
            all += f + "\n";
        }
        return all;
    }
    // Looks the document up at each call, because New, Open and CloseMethod change which one is
    // current. The cast of a null document is null too, so without a method the answer is null.
    // The callers below dereference it unchecked and therefore need an open method.
    CLumoraM48ViewsData* Data() {
        auto* doc = dynamic_cast<CLumoraM41ViewsDoc*>(host.Session().GetDocument());
        return doc != nullptr ? doc->GetViewsData() : nullptr;
    }
    int MDType() { return Data()->GetMethod()->GetMultiDimMethod()->GetMDMethodType(); }
    // The prompt: checks what it proposes, then picks a choice.
    void AnswerPrompt(const std::string& proposed, const std::string& choice) {
        // The handler runs later, when the dialog opens, after AnswerPrompt has returned. It
        // captures by value because references to the two strings could be dangling by then. For
        // the same reason AnswerPrompt must be called before the action that opens the prompt.
        user.OnModal([=](simuser::SimulatedUser& u, win::HWND dialog) {
            // The caption ends in a space, and the comparison is exact.
            EXPECT_EQ(win::GetWindowText(dialog), "Method Type ");
            EXPECT_TRUE(u.IsChecked(proposed));
            EXPECT_FALSE(u.Exists("Cancel"));
            u.Click(choice);
            u.Click("OK");
        });
    }

    testsupport::ScratchRoot root;
    std::ostringstream out;
    hostapp::ScriptSession host{out};
    simuser::SimulatedUser& user = host.User();
    storage::Registry registry;
};

TEST_F(ViewsDataTest, LoadingTheLibraryRegistersItsThirteenMessages) {
    std::set<win::UINT> ids;
    for (std::string_view name : kLumoraMessageNames) {
        ids.insert(win::RegisterWindowMessage(std::string(name)));
    }
    // A set drops duplicates, so a size of 13 shows both that there are 13 names and that no two
    // of them share an id.
    EXPECT_EQ(ids.size(), 13u);
    EXPECT_EQ(GetLumoraMessages().updateView,
              win::RegisterWindowMessage("Orvanta_LumoraP84_UpdateView"));
    // The set is sorted, so its first element is the smallest id; if that one lies in the range of
    // registered messages, from 0xC000 up, none lies below it.
    EXPECT_GE(*ids.begin(), 0xC000u);
}

TEST_F(ViewsDataTest, ThePromptDecidesTheMultiDimensionalType) {
    struct Case {
        const char* choice;
        int type;
    };
    // Four choices give three types: the custom and the single choice are stored alike, so the
    // type alone cannot tell them apart afterwards.
    for (const Case c : {Case{"Comprehensive Two Dimension Step", MD_COMPREHENSIVE_STEP},
                         Case{"Comprehensive Two Dimension Sampling", MD_COMPREHENSIVE_SAMPLING},
                         Case{"Custom Two Dimension", MD_SINGLE_OR_CUSTOM},
                         Case{"Single Dimension", MD_SINGLE_OR_CUSTOM}}) {
        // The proposal is "Single Dimension" in each round, although the round before chose
        // something else: a new method does not inherit the choice of the last one.
        AnswerPrompt("Single Dimension", c.choice);
        ASSERT_TRUE(host.New(root.File("m.l48"), std::nullopt).IsOk());
        EXPECT_EQ(MDType(), c.type) << c.choice;
    }
}

TEST_F(ViewsDataTest, ASecondInitialiseProposesThePreviousChoiceAndReplacesTheRecord) {
    AnswerPrompt("Single Dimension", "Comprehensive Two Dimension Step");
    ASSERT_TRUE(host.New(std::nullopt, std::nullopt).IsOk());
    Data()->GetMethod()->GetMultiDimMethod()->SetNote("old record");
    AnswerPrompt("Comprehensive Two Dimension Step", "Comprehensive Two Dimension Sampling");
    // Called on the data object that is already there, unlike New, so the prompt proposes the type
    // this object holds. The emptied note shows that the rest of the record does not survive the
    // second call.
    Data()->Initialise();
    EXPECT_EQ(MDType(), MD_COMPREHENSIVE_SAMPLING);
    EXPECT_EQ(Data()->GetMethod()->GetMultiDimMethod()->GetNote(), "");
}

TEST_F(ViewsDataTest, TheReconfigurationFlagSkipsThePromptOnce) {
    // The flag is static and so belongs to no document: it is set before New creates the data, and
    // New uses it up. The second New below has to be answered again.
    CLumoraM48ViewsData::m_ReconfigFlag = 1;
    ASSERT_TRUE(host.New(std::nullopt, std::nullopt).IsOk()); // no prompt
    EXPECT_EQ(CLumoraM48ViewsData::m_ReconfigFlag, 0);
    EXPECT_EQ(MDType(), MD_SINGLE_OR_CUSTOM);
    AnswerPrompt("Single Dimension", "Single Dimension");
    ASSERT_TRUE(host.New(std::nullopt, std::nullopt).IsOk());
}

TEST_F(ViewsDataTest, WithoutAMethodTitleOrAnActiveDocumentNothingIsAsked) {
    // The title does not end in .l48, so no answer is queued and the type keeps its default.
    ASSERT_TRUE(host.New(root.File("notes.txt"), std::nullopt).IsOk());
    EXPECT_EQ(MDType(), MD_SINGLE_OR_CUSTOM);

    CLumoraM41ViewsDoc loose; // no view shows it
    loose.SetTitle("Loose.l48");
    host.Session().CloseMethod();
    // The flag serves as a probe. An initialisation that gets as far as the prompt resets it to 0,
    // as the test above shows; if it is still 1 afterwards, the call turned back before that
    // point.
    CLumoraM48ViewsData::m_ReconfigFlag = 1;
    loose.InitialiseDocumentData();
    EXPECT_EQ(CLumoraM48ViewsData::m_ReconfigFlag, 1); // untouched
    // Being static, the flag would otherwise outlive this test and suppress the prompt of a later
    // one in the same process.
    CLumoraM48ViewsData::m_ReconfigFlag = 0;
}

TEST_F(ViewsDataTest, SaveWritesTheMethodAndOpenReadsItBack) {
    AnswerPrompt("Single Dimension", "Comprehensive Two Dimension Step");
    const std::string file = root.File("step.l48");
    ASSERT_TRUE(host.New(file, std::nullopt).IsOk());
    // Sections away from their defaults, shown by the pages before the save.
    CLumoraM48Method method = *Data()->GetMethod();
    // The getter's result is kept in a local copy, so the edits reach the method only through the
    // setter. The same holds for the wash section below.
    CPumpInitCondsM48 init = method.GetPumpInitConds();
    // The µ lies outside ASCII, so the round trip also covers the text encoding. The 0.1f below
    // has no exact binary form and compares equal later only if the float comes back unrounded.
    init.SetSolventNameB("Acetonitrile µ");
    init.SetInitialFlow(0.1f);
    method.SetPumpInitConds(init);
    CAutosamplerWashM48 wash = method.GetAutosamplerWash();
    wash.SetWashCycles(7);
    method.SetAutosamplerWash(wash);
    ASSERT_TRUE(method.GetMultiDimMethod()->SetNote("saved and read back"));
    Data()->SetMethod(method);
    host.Session().GetDocument()->UpdateAllViews(nullptr);
    // Without a path the save goes to the file New was given, which is the one read below.
    ASSERT_TRUE(host.Save(std::nullopt).IsOk());

    // The file holds the method's stored form and nothing else.
    CArchiveS stored;
    ASSERT_TRUE(method.Store(stored)) << stored.GetError();
    const std::vector<std::uint8_t>& bytes = stored.GetBuffer();
    EXPECT_EQ(testsupport::ReadBytes(file), std::string(bytes.begin(), bytes.end()));

    ASSERT_TRUE(host.Open(file).IsOk());
    // `method` is the test's own object, so it is still there to compare with after Open has
    // replaced the document. No answer is queued for Open: the type comes from the file.
    EXPECT_TRUE(*Data()->GetMethod() == method);
    EXPECT_EQ(MDType(), MD_COMPREHENSIVE_STEP);
}

TEST_F(ViewsDataTest, ACorruptFileIsRefusedAndLeftAsItWas) {
    const std::string file = root.File("bad.l48");
    { testsupport::WriteBytes(file, "LM48 but not really a method"); }
    const auto error = host.Open(file);
    ASSERT_FALSE(error.IsOk());
    EXPECT_NE(error.Message().find("bad.l48"), std::string::npos);
    EXPECT_EQ(testsupport::ReadBytes(file), "LM48 but not really a method");
    EXPECT_EQ(host.Session().GetDocument(), nullptr);
}

// Stands in for the pump view: it holds a second-dimension view window that
// records what it is told.
class FakePumpView : public afx::CView, public CPumpViewHooks {
public:
    win::HWND GetSecDimViewWindow() const override { return m_secDim.m_hWnd; }
    void ConfigurePages() override { ++configured; }
    int configured = 0;

    pagetest::SecDimViewStandIn m_secDim;
};

TEST_F(ViewsDataTest, TheDataObjectTellsTheSecondDimensionViewWhenItGoes) {
    AnswerPrompt("Single Dimension", "Single Dimension");
    ASSERT_TRUE(host.New(std::nullopt, std::nullopt).IsOk());
    // The view list keeps a plain pointer to this local, so it has to live until CloseMethod has
    // run.
    FakePumpView pump;
    std::vector<afx::CView*> views = host.Session().GetFrame().GetViewList();
    ASSERT_GE(views.size(), 5u);
    // The second place in the list is where the data object finds the pump view and, through its
    // hook, the window to tell.
    views[1] = &pump;
    host.Session().GetFrame().SetViewList(views);
    host.Session().CloseMethod();
    // Compares the whole record, so a second call or other arguments would fail as well.
    EXPECT_EQ(pump.m_secDim.calls, (pagetest::SecDimViewStandIn::Calls{{4, 0}}));
}

class InjectTest : public ViewsDataTest {
protected:
    void SetUp() override {
        ViewsDataTest::SetUp();
        AnswerPrompt("Single Dimension", "Single Dimension");
        ASSERT_TRUE(host.New(file, std::nullopt).IsOk());
    }
    // Hint 0 saves without a dialog, hint 1 opens "Inject" first. The answer is 1 when the save
    // went ahead and 0 when the user cancelled.
    int Validate(long hint) { return Data()->OnValidate(hint, nullptr); }
    CAutosamplerInjectM48 Injection() { return Data()->GetMethod()->GetAutosamplerInject(); }

    // Built after the base class's members, so `root` is ready, and before SetUp, which uses it.
    // New does not write this file, so its existence tells the tests whether a save took place.
    std::string file = root.File("inject.l48");
};

TEST_F(InjectTest, HintZeroOnlySavesSecurely) {
    EXPECT_EQ(Validate(0), 1);
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(InjectTest, CancelStopsWithoutSavingOrChanging) {
    const CAutosamplerInjectM48 before = Injection();
    user.OnModal([](simuser::SimulatedUser& u, win::HWND dialog) {
        EXPECT_EQ(win::GetWindowText(dialog), "Inject");
        EXPECT_EQ(u.Text("Vial Reference"), "1:A,1");
        EXPECT_EQ(u.Text("Injection Volume (µL)"), "10.00");
        // Gives Cancel something to discard; without an edit the comparison at the end would prove
        // nothing.
        u.Type("Injection Volume (µL)", "20");
        u.Click("&Cancel");
    });
    EXPECT_EQ(Validate(1), 0);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(Injection() != before);
}

TEST_F(InjectTest, TheVolumeLiesBetweenPointOneAndTheLoopSize) {
    // Each refused value shows the range message and keeps the dialog open.
    user.OnModal([](simuser::SimulatedUser& u, win::HWND) {
        // With no loop size written to the registry the upper limit is 50. The two values miss the
        // limits by one hundredth each; 50.00 and 0.10, entered later, show that the limits
        // themselves are accepted.
        for (const char* refused : {"50.01", "0.09"}) {
            u.Type("Injection Volume (µL)", refused);
            // The box opens during the click, so it has to be announced first.
            u.ExpectBox("Enter a number from 0.1 to 50.");
            u.Click("Inject");
            EXPECT_EQ(win::GetFocus(), u.Find("Injection Volume (µL)"));
        }
        u.Type("Injection Volume (µL)", "50.00");
        u.Type("Vial Reference", "2:B,12");
        u.Click("Inject");
    });
    EXPECT_EQ(Validate(1), 1);
    EXPECT_EQ(Injection().GetInjectionVolume(), 50.0f);
    EXPECT_EQ(Injection().GetVialReference(), "2:B,12");
    EXPECT_TRUE(std::filesystem::exists(file));

    user.OnModal([](simuser::SimulatedUser& u, win::HWND) {
        u.Type("Injection Volume (µL)", "0.10");
        u.Click("Inject");
    });
    EXPECT_EQ(Validate(1), 1);
    EXPECT_EQ(Injection().GetInjectionVolume(), 0.1f);
}

TEST_F(InjectTest, TheLoopSizeIsReadAtEachExchange) {
    // Written after SetUp has already opened the method. 75 lies above the former limit of 50, so
    // it passes only if the size is read again when the dialog checks the volume.
    ASSERT_TRUE(
        registry.Write("Inlets\\InletKernel\\LumoraM48Control\\Configuration\\Loop Size", 100)
            .IsOk());
    user.OnModal([](simuser::SimulatedUser& u, win::HWND) {
        u.Type("Injection Volume (µL)", "75");
        u.Click("Inject");
    });
    EXPECT_EQ(Validate(1), 1);
    EXPECT_EQ(Injection().GetInjectionVolume(), 75.0f);
}

TEST_F(InjectTest, AnInvalidVialShowsItsReasonAndKeepsTheFocus) {
    int reason = 0;
    std::string message;
    // Takes the expected text from the validator itself, so the test holds no copy of the wording.
    IsValidVialReference("9:Z,99", reason, message);
    user.OnModal([&](simuser::SimulatedUser& u, win::HWND) {
        u.Type("Vial Reference", "9:Z,99");
        u.ExpectBox(message);
        u.Click("Inject");
        EXPECT_EQ(win::GetFocus(), u.Find("Vial Reference"));
        // The refused dialog is still open and has to be closed, which is why Validate answers 0.
        u.Click("Cancel");
    });
    EXPECT_EQ(Validate(1), 0);
    ASSERT_EQ(user.Boxes().size(), 1u);
    EXPECT_EQ(user.Boxes()[0].icon, win::MessageBoxIcon::Warning);
}

TEST_F(InjectTest, FullLoopDisablesTheVolumeButKeepsItsCheck) {
    CAutosamplerInjectM48 inject = Injection();
    inject.SetFillMode(0);
    // Set directly in the method, since the dialog would refuse a volume below 0.1. The disabled
    // field cannot be corrected by the user, yet its value is still checked, so Inject is refused
    // and Cancel is the way out.
    inject.SetInjectionVolume(0.05f);
    Data()->GetMethod()->SetAutosamplerInject(inject);
    user.OnModal([](simuser::SimulatedUser& u, win::HWND) {
        EXPECT_FALSE(u.IsEnabled("Injection Volume (µL)"));
        EXPECT_EQ(u.Text("Injection Volume (µL)"), "0.05");
        u.ExpectBox("Enter a number from 0.1 to 50.");
        u.Click("Inject");
        u.Click("Cancel");
    });
    EXPECT_EQ(Validate(1), 0);
    EXPECT_EQ(Injection().GetFillMode(), 0);
}

} // namespace
