// The "Note" page of the pump view in a view of its own, driven as a
// person would.
#include "plugin/pump/CLumoraM41Note.h"

#include "tests/plugin/support/PageHarness.h"
#include "tests/support/ExpectAllDone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kSoftBreak = "\r\r\n";

class NotePageTest : public ::testing::Test {
protected:
    ~NotePageTest() override { testsupport::ExpectAllDone(User()); }
    void Show(const std::string& note, std::size_t maxLength = 1024) {
        ASSERT_TRUE(MultiDim().SetNote(note));
        harness.Show({new CLumoraM41Note(maxLength)});
    }
    simuser::SimulatedUser& User() { return harness.User(); }
    CLumoraMultDimMethod& MultiDim() { return *harness.Method().GetMultiDimMethod(); }

    pagetest::PageHarness harness;
};

// Words of ten characters with a blank after each: seven fill a line of
// the edit (70 characters).
std::string Words(int first, int count) {
    std::string text;
    for (int i = first; i < first + count; ++i) {
        text += "word" + std::to_string(100000 + i).substr(1) + " ";
    }
    return text;
}

TEST_F(NotePageTest, ATextThatWrapsIsStoredWithASoftBreakAtEachWrapPoint) {
    Show("");
    EXPECT_EQ(harness.View().GetTabControl().GetItemText(0), "Note");
    const std::string typed = Words(0, 18) + "\r\nlast line";
    User().Type("edit:1", typed);
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(MultiDim().GetNote(),
              Words(0, 7) + kSoftBreak + Words(7, 7) + kSoftBreak + Words(14, 4) + "\r\nlast line");
    EXPECT_TRUE(harness.Document().IsModified());
    // Shown again, the text wraps by itself and reads back the same.
    harness.Document().SetModifiedFlag(false);
    harness.View().GetActivePage()->SetModifiedFlag(false);
    harness.Load();
    EXPECT_EQ(User().Text("edit:1"), typed);
    ASSERT_TRUE(harness.Store());
    EXPECT_FALSE(harness.Document().IsModified());
    EXPECT_FALSE(harness.View().GetActivePage()->IsModified());
}

TEST_F(NotePageTest, AStoredNoteWithSoftBreaksShowsWithoutThemAndStoresUnchanged) {
    const std::string stored = Words(0, 7) + kSoftBreak + "end";
    Show(stored);
    EXPECT_EQ(User().Text("edit:1"), Words(0, 7) + "end");
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(MultiDim().GetNote(), stored);
    EXPECT_FALSE(harness.Document().IsModified());
}

TEST_F(NotePageTest, NoMoreThanTheMaximumCanBeTyped) {
    Show("old");
    EXPECT_EQ(User().Text("edit:1"), "old");
    User().Type("edit:1", std::string(1100, 'x'));
    EXPECT_EQ(User().Text("edit:1").size(), 1024u);
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(CLumoraMultDimMethod::NoteLength(MultiDim().GetNote()), 1024u);
    EXPECT_EQ(CLumoraM41Note::WithoutSoftBreaks(MultiDim().GetNote()), std::string(1024, 'x'));
    EXPECT_TRUE(harness.Document().IsModified());
}

TEST_F(NotePageTest, TextPutInBeyondTheLimitIsRefusedNotLost) {
    Show("kept", 10);
    User().Type("edit:1", "0123456789abc");
    EXPECT_EQ(User().Text("edit:1"), "0123456789");
    // Text that did not come from typing (a program's, say) is refused at
    // the store with the framework's message, and the note stays.
    win::SetWindowText(User().Find("edit:1"), "0123456789abc");
    User().ExpectBox("Enter no more than 10 characters.");
    EXPECT_FALSE(harness.Store());
    EXPECT_EQ(MultiDim().GetNote(), "kept");
    EXPECT_FALSE(harness.Document().IsModified());
}

TEST_F(NotePageTest, TextThatIsNoUtf8IsRefusedNotDropped) {
    Show("kept");
    // Only a program can put such bytes there; the method would not take
    // them as its note, so the store refuses with a message and the note
    // stays.
    win::SetWindowText(User().Find("edit:1"), "caf\xE9");
    User().ExpectBox(CLumoraM41Note::s_pszUnstorableNote);
    EXPECT_FALSE(harness.Store());
    EXPECT_EQ(MultiDim().GetNote(), "kept");
    EXPECT_FALSE(harness.Document().IsModified());
    // The same text as UTF-8 is stored.
    User().Type("edit:1", "caf\xC3\xA9");
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(MultiDim().GetNote(), "caf\xC3\xA9");
    EXPECT_TRUE(harness.Document().IsModified());
}

TEST(NotePage, TheLimitIsWhatAMethodCanHoldAtMost) {
    EXPECT_EQ(CLumoraM41Note(1024).GetMaxLength(), 1024u);
    EXPECT_EQ(CLumoraM41Note(200).GetMaxLength(), 200u);
    EXPECT_EQ(CLumoraM41Note(5000).GetMaxLength(), 1024u);
    EXPECT_EQ(CLumoraM41Note(0).GetMaxLength(), 1024u);
}

TEST_F(NotePageTest, StoringAnUnchangedNoteLeavesTheMethodAlone) {
    Show("a note\r\nof two lines");
    User().Type("edit:1", "a note\r\nof two lines");
    ASSERT_TRUE(harness.Store());
    EXPECT_FALSE(harness.Document().IsModified());
    EXPECT_FALSE(harness.View().GetActivePage()->IsModified());
}

} // namespace
