// The typed session with nobody to answer: new methods of each type, the
// method as a typed value, the open method kept until another one exists,
// a run of the method as the page has it and an import-style save through
// the document's secure save.
#include "host/app/HostSession.h"

#include "platform/hostlibs/document/CGenericDoc.h"
#include "platform/hostlibs/inletutil/CSecureViewData.h"
#include "platform/methodlib/CLumoraM48Method.h"
#include "platform/methodlib/CLumoraMultDimMethod.h"
#include "platform/methodlib/MDMethodTypes.h"
#include "platform/win/UserInterface.h"
#include "platform/win/Window.h"

#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using hostapp::MethodType;
using hostapp::ViewKind;
using namespace LumoraM41MDMethodTypes;

// Notes every box and dialog that comes up; cancels dialogs, takes a box's
// default button.
class Watcher final : public win::UserInterface {
public:
    // SetUserInterface installs the watcher and hands back the interface it displaced. The
    // destructor reinstates that one, so nested watchers have to be destroyed in the reverse order
    // of their construction.
    Watcher() : m_previous(win::SetUserInterface(this)) {}
    ~Watcher() override { win::SetUserInterface(m_previous); }
    int ShowMessageBox(const win::MessageBoxRequest& request) override {
        shown.push_back("box " + request.text);
        return request.defaultButton;
    }
    // Returns without pressing a button, so the dialog ends unanswered and its caller sees a
    // cancel. The cancelled-prompt test depends on this.
    void RunModal(win::HWND dialog) override {
        shown.push_back("dialog " + win::GetWindowText(dialog));
    }
    std::vector<std::string> shown;

private:
    win::UserInterface* m_previous;
};

class HostSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        const base::Status started = session.Start();
        ASSERT_TRUE(started.IsOk()) << started.Message();
    }
    // The session closes its method first; whatever windows remain are then destroyed, so none
    // carries over into the next test of the process.
    void TearDown() override {
        session.CloseMethod();
        win::DestroyAllWindows();
    }
    // GetMethod() is dereferenced at once, so call this only after NewMethod or OpenMethod has
    // succeeded.
    int TypeOfMethod() const { return session.GetMethod()->GetMultiDimMethod()->GetMDMethodType(); }

    testsupport::ScratchRoot root;
    // Members are destroyed in reverse order. Declared before the session, the watcher and the
    // stream outlive it, so a box raised while the session is built or torn down still reaches the
    // watcher.
    Watcher watcher;
    std::ostringstream out;
    hostapp::HostSession session{out};
};

TEST_F(HostSessionTest, ANewMethodTakesItsTypeWithoutAsking) {
    // Single and Custom share one multi-dimensional type code, so the type check below cannot tell
    // those two apart.
    const struct {
        MethodType type;
        int mdType;
    } cases[] = {{MethodType::Single, MD_SINGLE_OR_CUSTOM},
                 {MethodType::Custom, MD_SINGLE_OR_CUSTOM},
                 {MethodType::Step, MD_COMPREHENSIVE_STEP},
                 {MethodType::Sampling, MD_COMPREHENSIVE_SAMPLING}};
    // One session makes all four methods without closing any, so from the second pass on NewMethod
    // also has to replace an open method.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(hostapp::MethodTypeName(c.type)));
        ASSERT_TRUE(session.NewMethod(c.type, root.File("m.l48")).IsOk());
        ASSERT_NE(session.GetMethod(), nullptr);
        EXPECT_EQ(TypeOfMethod(), c.mdType);
        EXPECT_EQ(session.GetDocument()->GetTitle(), "m.l48");
        // The list is not emptied between passes, so each pass searches everything shown so far.
        // Other boxes are tolerated; only text containing the prompt's title fails.
        for (const std::string& shown : watcher.shown) {
            EXPECT_EQ(shown.find("Method Type"), std::string::npos) << shown;
        }
    }
}

TEST_F(HostSessionTest, ACancelledPromptOrABadFileKeepsTheOpenMethod) {
    ASSERT_TRUE(session.NewMethod(MethodType::Step).IsOk());
    // Kept to compare addresses: after the refused open, the session must still hold this very
    // document object, not an equal replacement.
    const CGenericDoc* open = session.GetDocument();
    // Nobody answers the prompt: it is cancelled.
    const auto asked = session.AskMethodType();
    ASSERT_TRUE(asked.IsOk()) << asked.Message();
    // A cancel is a success without a value: the result is Ok and its optional is empty, which
    // callers can tell from a failure to ask.
    EXPECT_FALSE(asked.Value().has_value());
    ASSERT_FALSE(watcher.shown.empty());
    // The blank at the end belongs to the window title, and the comparison is exact.
    EXPECT_EQ(watcher.shown.back(), "dialog Method Type ");

    const std::string bad = root.File("bad.l48");
    { std::ofstream(bad) << "not a method"; }
    const base::Status opened = session.OpenMethod(bad);
    EXPECT_FALSE(opened.IsOk());
    EXPECT_NE(opened.Message().find("bad.l48"), std::string::npos) << opened.Message();
    EXPECT_EQ(session.GetDocument(), open);
    EXPECT_EQ(TypeOfMethod(), MD_COMPREHENSIVE_STEP);
}

TEST_F(HostSessionTest, SavingAMethodToAFileIsTheDocumentsSecureSave) {
    ASSERT_TRUE(session.NewMethod(MethodType::Sampling).IsOk());
    // A copy, because OpenMethod below replaces the session's method and the reloaded one is
    // compared with this.
    const CLumoraM48Method method = *session.GetMethod();
    const std::string file = root.File("copy.l48");
    { std::ofstream(file) << "old bytes"; }
    ASSERT_TRUE(session.SaveMethodTo(method, file).IsOk());
    // The file already held text before the save, so the backup must contain exactly those earlier
    // bytes.
    std::ifstream backup(CSecureViewData::BackupPathFor(file));
    std::string before;
    std::getline(backup, before);
    EXPECT_EQ(before, "old bytes");
    EXPECT_TRUE(std::filesystem::exists(file + ".audit"));
    // The open method is not the one saved there.
    EXPECT_TRUE(session.GetDocument()->GetPathName().empty());

    ASSERT_TRUE(session.OpenMethod(file).IsOk());
    EXPECT_EQ(*session.GetMethod(), method);

    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    const base::Status refused = session.SaveMethodTo(method, file);
    // Write access is given back before the check, so the file is writable again whatever the
    // check finds.
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    // rfind with position 0 can match only at the start, so this tests a prefix and leaves the
    // rest of the message free.
    EXPECT_EQ(refused.Message().rfind(
                  "cannot save " + file + ": the method file \"" + file + "\" is read-only", 0),
              0u)
        << refused.Message();
}

TEST_F(HostSessionTest, TheInstrumentTakesTypedStatusAndRunsTheMethod) {
    ASSERT_TRUE(session.NewMethod(MethodType::Single).IsOk());
    // A local copy: changing its flow does nothing to the instrument until SendStatus passes it
    // on.
    CInletSystemStatus status = session.GetInstrument().LastStatus();
    status.SetFlow(0.75f);
    EXPECT_TRUE(session.SendStatus(status).IsOk());
    EXPECT_FLOAT_EQ(session.GetInstrument().LastStatus().GetFlow(), 0.75f);
    ASSERT_TRUE(session.StartRun().IsOk());
    EXPECT_TRUE(session.GetInstrument().IsRunning());
    EXPECT_EQ(session.GetInstrument().LastStatus().GetRunning(), 1);
    ASSERT_TRUE(session.StopRun().IsOk());
    EXPECT_FALSE(session.GetInstrument().IsRunning());
    EXPECT_EQ(session.GetInstrument().LastStatus().GetRunning(), 0);

    session.GetInstrument().StopKernel();
    EXPECT_EQ(session.SendStatus(status).Message(),
              "the instrument-control process is not running (kernel on)");
    // The method is closed and the kernel started again, so the refusal that follows can only come
    // from the missing method and not from the stopped kernel.
    session.CloseMethod();
    session.GetInstrument().StartKernel();
    EXPECT_EQ(session.StartRun().Message(), "no method is open");
}

} // namespace
