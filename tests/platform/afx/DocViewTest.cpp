/*
 * Exercises the links between documents, views, frames and the application object, plus the
 * runtime class table behind IsKindOf. The test view appends what it is told to a list and the
 * test document counts content clears, so the tests compare exact call sequences and counts rather
 * than anything drawn. Views and documents point at each other, and a frame points at its active
 * view, so several tests destroy one side early and check that the other side dropped its pointer.
 * The application object and the help request list are shared state, which the test using them
 * puts back.
 */
#include "platform/afx/Document.h"
#include "platform/afx/FrameWnd.h"
#include "platform/afx/MessageBox.h"
#include "platform/afx/PropertyPage.h"
#include "platform/afx/PropertySheet.h"
#include "platform/afx/View.h"
#include "platform/afx/WinApp.h"
#include "platform/win/Help.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// What a view was told, in order.
struct Call {
    std::string what;
    const afx::CView* sender = nullptr; // OnUpdate; the activated view for OnActivateView
    win::LPARAM hint = 0;
    const afx::CObject* object = nullptr; // OnUpdate; the deactivated view for OnActivateView
    // Pointers compare by identity and the text by content, so an expected entry must name the
    // very view or hint object used in the call.
    friend bool operator==(const Call&, const Call&) = default;
};

class RecordingView : public afx::CView {
public:
    // Does not call the base class, so the list is the only effect of an update.
    void OnUpdate(afx::CView* sender, win::LPARAM hint, afx::CObject* object) override {
        calls.push_back({"update", sender, hint, object});
    }
    void OnActivateView(bool activate, afx::CView* activated, afx::CView* deactivated) override {
        // Both directions land in one list. Activation has no hint, so that slot is 0 and the two
        // views fill the pointer slots.
        calls.push_back({activate ? "activate" : "deactivate", activated, 0, deactivated});
    }
    std::vector<Call> calls;
};

class CountingDocument : public afx::CDocument {
public:
    void DeleteContents() override { ++cleared; }
    int cleared = 0;
};

TEST(DocumentTest, UpdateAllViewsReachesEveryViewButTheSender) {
    CountingDocument doc;
    RecordingView a, b, c;
    doc.AddView(&a);
    doc.AddView(&b);
    doc.AddView(&c);
    afx::CObject hintObject;

    doc.UpdateAllViews(&b, 7, &hintObject);
    // The hint 7 and the object arrive unchanged, together with b as the sender, although b itself
    // gets no entry.
    EXPECT_EQ(a.calls, (std::vector<Call>{{"update", &b, 7, &hintObject}}));
    EXPECT_TRUE(b.calls.empty());
    EXPECT_EQ(c.calls, a.calls);

    // A null sender leaves out no view: b gets its first entry and a its second. The omitted hint
    // arguments arrive as 0 and null.
    doc.UpdateAllViews(nullptr);
    EXPECT_EQ(b.calls, (std::vector<Call>{{"update", nullptr, 0, nullptr}}));
    EXPECT_EQ(a.calls.size(), 2u);
}

TEST(DocumentTest, ViewsJoinOneDocumentAndLeaveWhenEitherGoes) {
    RecordingView kept;
    // Held by pointer so that the test decides when this view and the first document die, while
    // the other two objects live on.
    auto moved = std::make_unique<RecordingView>();
    auto first = std::make_unique<CountingDocument>();
    CountingDocument second;

    first->AddView(&kept);
    first->AddView(moved.get());
    EXPECT_EQ(kept.GetDocument(), first.get());
    second.AddView(moved.get()); // leaves the first document
    EXPECT_EQ(first->GetViews(), (std::vector<afx::CView*>{&kept}));
    EXPECT_EQ(moved->GetDocument(), &second);

    // Destroying a view must take it out of its document's list, or the next update would call
    // into freed memory.
    moved.reset();
    EXPECT_TRUE(second.GetViews().empty());
    first.reset();
    EXPECT_EQ(kept.GetDocument(), nullptr);

    // The base initial update shows the whole document.
    kept.OnInitialUpdate();
    EXPECT_EQ(kept.calls, (std::vector<Call>{{"update", nullptr, 0, nullptr}}));
}

TEST(DocumentTest, FileOperationsKeepTheBookkeeping) {
    CountingDocument doc;
    RecordingView view;
    doc.AddView(&view);
    EXPECT_FALSE(doc.IsModified());
    doc.SetModifiedFlag();
    EXPECT_TRUE(doc.IsModified());

    // Opening clears the old contents once, takes over the path, derives the title from its last
    // part and resets the modified flag set above.
    EXPECT_TRUE(doc.OnOpenDocument("/data/methods/gradient run.l48"));
    EXPECT_EQ(doc.GetPathName(), "/data/methods/gradient run.l48");
    EXPECT_EQ(doc.GetTitle(), "gradient run.l48");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.cleared, 1);

    doc.SetModifiedFlag(true);
    // Backslashes separate path parts too, so the title becomes "copy.l48" and not the whole
    // string.
    EXPECT_TRUE(doc.OnSaveDocument("C:\\Methods\\copy.l48"));
    EXPECT_EQ(doc.GetTitle(), "copy.l48");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.cleared, 1); // saving keeps the contents

    doc.SetModifiedFlag();
    // A new document drops the path as well as the contents, which moves the clear count from 1 to
    // 2.
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(doc.GetPathName().empty());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.cleared, 2);

    // Closing detaches the views and clears a third time. The document is a local variable that is
    // read afterwards, so closing must not delete it here.
    doc.OnCloseDocument();
    EXPECT_TRUE(doc.GetViews().empty());
    EXPECT_EQ(view.GetDocument(), nullptr);
    EXPECT_EQ(doc.cleared, 3);
}

TEST(FrameWndTest, SetActiveViewNotifiesBothViews) {
    afx::CFrameWnd frame;
    CountingDocument doc;
    RecordingView a, b;
    doc.AddView(&a);
    EXPECT_EQ(frame.GetActiveDocument(), nullptr);

    frame.SetActiveView(&a);
    EXPECT_EQ(a.calls, (std::vector<Call>{{"activate", &a, 0, nullptr}}));
    EXPECT_EQ(frame.GetActiveDocument(), &doc);

    frame.SetActiveView(&b);
    // The view losing its place is told which view replaces it, and both views receive the same
    // pair of pointers.
    EXPECT_EQ(a.calls.back(), (Call{"deactivate", &b, 0, &a}));
    EXPECT_EQ(b.calls, (std::vector<Call>{{"activate", &b, 0, &a}}));
    EXPECT_EQ(frame.GetActiveView(), &b);
    EXPECT_EQ(frame.GetActiveDocument(), nullptr); // b shows no document

    frame.SetActiveView(&b); // already active: nothing
    // Passing false switches the active view silently: the counts stay at 2 and 1, yet a is active
    // again.
    frame.SetActiveView(&a, false);
    EXPECT_EQ(a.calls.size(), 2u);
    EXPECT_EQ(b.calls.size(), 1u);
    EXPECT_EQ(frame.GetActiveView(), &a);

    frame.RecalcLayout();
    frame.RecalcLayout();
    EXPECT_EQ(frame.GetRecalcLayoutCount(), 2);
}

TEST(FrameWndTest, ADestroyedViewIsNoLongerActive) {
    afx::CFrameWnd frame;
    auto view = std::make_unique<RecordingView>();
    frame.SetActiveView(view.get());
    view.reset();
    EXPECT_EQ(frame.GetActiveView(), nullptr);
}

TEST(WinAppTest, ApplicationObjectNamesBoxesAndAsksForHelp) {
    const std::string captionBefore = afx::GetMessageBoxCaption();
    win::ClearHelpRequests();
    {
        // The inner scope ends the application object's life before the last checks, which expect
        // its destructor to undo the registration and the caption.
        afx::CWinApp app("Lumora M48");
        afx::CFrameWnd frame;
        ASSERT_TRUE(frame.CreateEx("Frame", "Main", 0, {0, 0, 400, 300}, nullptr, 0));
        app.m_pMainWnd = &frame;
        EXPECT_EQ(afx::AfxGetApp(), &app);
        EXPECT_EQ(afx::AfxGetMainWnd(), &frame);
        EXPECT_EQ(afx::GetMessageBoxCaption(), "Lumora M48");

        // A refused request is not recorded either: three calls are made, but the list below holds
        // two.
        EXPECT_FALSE(app.WinHelp(27)); // no help file yet
        app.m_pszHelpFilePath = "Inlets.HLP";
        // Without a command the call asks for a context topic, here 317, with the main window as
        // owner.
        EXPECT_TRUE(app.WinHelp(317));
        EXPECT_TRUE(app.WinHelp(0, win::HELP_FINDER));
        ASSERT_EQ(win::HelpRequests().size(), 2u);
        EXPECT_EQ(win::HelpRequests()[0].file, "Inlets.HLP");
        EXPECT_EQ(win::HelpRequests()[0].command, win::HELP_CONTEXT);
        EXPECT_EQ(win::HelpRequests()[0].topic, 317u);
        EXPECT_EQ(win::HelpRequests()[0].owner, frame.m_hWnd);
        EXPECT_EQ(win::HelpRequests()[1].command, win::HELP_FINDER);
    }
    EXPECT_EQ(afx::AfxGetApp(), nullptr);
    EXPECT_EQ(afx::GetMessageBoxCaption(), captionBefore);
    win::ClearHelpRequests();
}

TEST(RuntimeClassTest, FrameworkClassesKnowTheirBases) {
    afx::CWinApp app;
    afx::CDocument doc;
    afx::CView view;
    afx::CFrameWnd frame;
    afx::CPropertyPage page;
    afx::CPropertySheet sheet;
    // The object must report exactly cls as its class, and must also count as a kind of base.
    struct Case {
        const afx::CObject* object;
        const afx::CRuntimeClass* cls;
        const afx::CRuntimeClass* base;
    };
    const Case cases[] = {
        {&app, RUNTIME_CLASS(afx::CWinApp), RUNTIME_CLASS(afx::CCmdTarget)},
        {&doc, RUNTIME_CLASS(afx::CDocument), RUNTIME_CLASS(afx::CCmdTarget)},
        {&view, RUNTIME_CLASS(afx::CView), RUNTIME_CLASS(afx::CWnd)},
        {&frame, RUNTIME_CLASS(afx::CFrameWnd), RUNTIME_CLASS(afx::CWnd)},
        {&page, RUNTIME_CLASS(afx::CPropertyPage), RUNTIME_CLASS(afx::CDialog)},
        {&sheet, RUNTIME_CLASS(afx::CPropertySheet), RUNTIME_CLASS(afx::CWnd)},
    };
    for (const Case& c : cases) {
        // Names the class in a failure message, since the loop reports the same source lines for
        // all cases.
        SCOPED_TRACE(c.cls->m_lpszClassName);
        EXPECT_EQ(c.object->GetRuntimeClass(), c.cls);
        EXPECT_TRUE(c.object->IsKindOf(c.base));
    }
    // Both classes derive from CWnd, so this shows that sharing a base is not enough to match.
    EXPECT_FALSE(view.IsKindOf(RUNTIME_CLASS(afx::CFrameWnd)));
}

} // namespace
