// Message boxes: expectations, what is recorded, and the boxes and answers
// that are failures.
#include "SimuserTestSupport.h"

namespace simuser::test {
namespace {

// Calls win::MessageBox directly and checks what the fixture's simulated user answers, records and
// reports. Expectations are queued beforehand and taken in order, one for each box. A box that
// finds none goes to the fallback if one is set; otherwise it is a failure and gets its default
// button, so the call still returns.
class SimuserMessageBoxTest : public SimuserTest {};

TEST_F(SimuserMessageBoxTest, ExpectedBoxesAreAnsweredAndRecorded) {
    const win::HWND owner = Page().hwnd;
    user.ExpectBox("Overwrite the method?", win::IDNO);
    // Queued second, so it is left for the second box, whatever that one says.
    user.ExpectAnyBox();
    EXPECT_EQ(win::MessageBox(owner, "Overwrite the method?", "Save",
                              win::MB_YESNOCANCEL | win::MB_ICONQUESTION),
              win::IDNO);
    // The default answer is the box's default button.
    EXPECT_EQ(win::MessageBox({}, "Anything", "Note", win::MB_OKCANCEL | win::MB_DEFBUTTON2),
              win::IDCANCEL);

    // Boxes are recorded in the order shown, with the owner, icon and buttons worked out from the
    // call's arguments and flags.
    ASSERT_EQ(user.Boxes().size(), 2u);
    const ShownBox& first = user.Boxes()[0];
    EXPECT_EQ(first.owner, owner);
    EXPECT_EQ(first.text, "Overwrite the method?");
    EXPECT_EQ(first.caption, "Save");
    EXPECT_EQ(first.icon, win::MessageBoxIcon::Question);
    EXPECT_EQ(first.buttons, (std::vector<int>{win::IDYES, win::IDNO, win::IDCANCEL}));
    EXPECT_EQ(first.answer, win::IDNO);
    EXPECT_TRUE(first.expected);
    EXPECT_EQ(user.Boxes()[1].owner, win::kNoWindow);
    // Passes because the two boxes used up both expectations.
    EXPECT_TRUE(user.VerifyAllDone());
    EXPECT_TRUE(user.Failures().empty());
}

TEST_F(SimuserMessageBoxTest, UnexpectedOrWrongBoxesAndImpossibleAnswersAreFailures) {
    // Nothing is queued here, yet the caller needs an answer: it gets the default button, which is
    // the first one, OK.
    EXPECT_EQ(win::MessageBox({}, "Disk full.", "Save", win::MB_OKCANCEL), win::IDOK);
    // The box that follows has another text but still uses up this expectation. It is answered
    // with its own default, No, and not with the OK queued here.
    user.ExpectBox("Saved.", win::IDOK);
    EXPECT_EQ(win::MessageBox({}, "Not saved.", "Save", win::MB_YESNO | win::MB_DEFBUTTON2),
              win::IDNO);
    // A box without style flags has just an OK button, so the queued Yes cannot be given. The box
    // is answered OK and the failure names the buttons it had.
    user.ExpectBox("Saved.", win::IDYES);
    EXPECT_EQ(win::MessageBox({}, "Saved.", "Save"), win::IDOK);

    EXPECT_EQ(user.Failures(),
              (std::vector<std::string>{
                  "unexpected message box \"Disk full.\" (caption \"Save\")",
                  "expected the message box \"Saved.\" but got the message box \"Not saved.\" "
                  "(caption \"Save\")",
                  "the answer Yes is not a button of the message box \"Saved.\" (caption "
                  "\"Save\"), which has OK"}));
    ASSERT_EQ(user.Boxes().size(), 3u);
    EXPECT_FALSE(user.Boxes()[0].expected);
    // A box with the wrong text counts as not expected, even though an expectation was waiting
    // when it came.
    EXPECT_FALSE(user.Boxes()[1].expected);
}

TEST_F(SimuserMessageBoxTest, TheFallbackAnswersBoxesNoExpectationTook) {
    std::vector<std::string> asked;
    user.SetBoxFallback([&](SimulatedUser&, const win::MessageBoxRequest& request) {
        asked.push_back(request.text);
        return win::IDRETRY;
    });
    // Without an answer the expectation takes the default button, here Retry. Both boxes therefore
    // return IDRETRY, and it is the asked list that shows which of them reached the fallback.
    user.ExpectBox("First");
    EXPECT_EQ(win::MessageBox({}, "First", "", win::MB_RETRYCANCEL), win::IDRETRY);
    EXPECT_EQ(win::MessageBox({}, "Second", "", win::MB_RETRYCANCEL), win::IDRETRY);
    EXPECT_EQ(asked, std::vector<std::string>{"Second"});
    EXPECT_TRUE(user.Failures().empty());
}

TEST_F(SimuserMessageBoxTest, AFailureHandlerTakesTheFailuresInstead) {
    std::vector<std::string> reported;
    user.SetFailureHandler([&](const std::string& message) { reported.push_back(message); });
    win::MessageBox({}, "Disk full.", "Save");
    EXPECT_EQ(reported,
              std::vector<std::string>{"unexpected message box \"Disk full.\" (caption \"Save\")"});
    EXPECT_TRUE(user.Failures().empty());
    // The count still rises when a handler takes the message, while the list of failures stays
    // empty.
    EXPECT_EQ(user.FailureCount(), 1u);
}

} // namespace
} // namespace simuser::test
