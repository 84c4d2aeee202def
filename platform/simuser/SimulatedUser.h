// The person in front of the screen, headless: drives the windows of the
// window system only as a person can (typing, leaving a field, clicking,
// choosing, dragging in a list, switching tabs, pressing Enter or Escape,
// answering message boxes and working in modal dialogs) and reads back what
// a person sees.
// It never calls a dialog's own code. Tests and the host program's scripts
// use it.
//
// Where it acts: the innermost running modal dialog if there is one, else
// the root window (SetRoot) with all its descendants. Controls are named by
// target strings (see Target.h).
//
// Every action returns true when it was carried out. It returns false and
// reports a failure when the person cannot do it (no such control, a
// disabled or hidden one, no such item). It returns false without a
// failure when the program answered the person's first step with a message
// box or a dialog (for instance a field that rejects its value when the
// focus leaves it): the person then attends to that, not to the rest of
// the action. Nothing is thrown through the window system.
#pragma once

#include "platform/simuser/ShownBox.h"
#include "platform/win/UserInterface.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace simuser {

class SimulatedUser final : public win::UserInterface {
public:
    // What the person does in a modal dialog that opened.
    using ModalHandler = std::function<void(SimulatedUser&, win::HWND dialog)>;
    // Answers a message box that no expectation took; returns an answer id
    // or kDefaultAnswer.
    using BoxFallback = std::function<int(SimulatedUser&, const win::MessageBoxRequest&)>;
    using FailureHandler = std::function<void(const std::string&)>;

    // As an answer: the box's default button.
    static constexpr int kDefaultAnswer = 0;

    // Installs itself as the user interface; the destructor puts back the
    // one it replaced.
    SimulatedUser();
    ~SimulatedUser() override;
    SimulatedUser(const SimulatedUser&) = delete;
    SimulatedUser& operator=(const SimulatedUser&) = delete;

    // The window the person is looking at when no modal dialog runs.
    void SetRoot(win::HWND root) { m_root = root; }
    win::HWND Root() const { return m_root; }
    // Where targets are looked up now: the innermost running modal dialog,
    // else the root.
    win::HWND Surface() const;

    // The control a target names; reports a failure when there is none.
    win::HWND Find(const std::string& target);
    // Whether the target names a control; never a failure.
    bool Exists(const std::string& target) const;

    // Actions. The focus moves to the control first, as a click into it
    // would, so that the control that had it gets its focus-loss notice.
    //
    // Replaces an edit's text as typing does (the edit keeps only what it
    // accepts: digits, its limit). Refused for a disabled, hidden or
    // read-only edit.
    bool Type(const std::string& target, const std::string& text);
    // Focuses the control if it has not the focus, then moves the focus to
    // its dialog, so that the control gets its focus-loss notice.
    bool Leave(const std::string& target);
    // Clicks a push button, radio button or check box.
    bool Click(const std::string& target);
    // Picks an item of a combo box or list box by its exact text, or by its
    // position (from 0).
    bool Choose(const std::string& target, const std::string& item);
    bool ChooseIndex(const std::string& target, int index);
    // Clicks a row (from 0) of a report list.
    bool SelectRow(const std::string& target, int row);
    // Presses the mouse button inside a report list, moves the mouse by
    // (dx, dy) pixels and lets go.
    bool Drag(const std::string& target, int dx, int dy);
    // Clicks a tab by its caption ('&' ignored) or position (from 0). A
    // change that the tab strip's parent refuses is a failure, unless the
    // parent said why in a message box.
    bool SelectTab(const std::string& target, const std::string& caption);
    bool SelectTabIndex(const std::string& target, int index);
    // Sends the key to the innermost dialog that holds the focus (a child
    // panel counts as part of the dialog around it), else to the running
    // modal dialog or the root. A focused multi-line edit that wants
    // returns gets a line break instead of Enter.
    bool PressEnter();
    bool PressEscape();

    // What a person sees. A target that names no fitting control is a
    // failure and reads as empty, false, 0 or -1.
    std::string Text(const std::string& target); // a combo shows its selected item
    bool IsEnabled(const std::string& target);
    bool IsVisible(const std::string& target); // with every parent visible
    bool IsChecked(const std::string& target);
    std::vector<std::string> Items(const std::string& target); // combo or list box
    // The selected item of a combo or list box, the selected tab's caption,
    // or a report list's selected row (from 0) in decimal; empty for none.
    std::string Selection(const std::string& target);
    int SelectedRow(const std::string& target); // report list; -1 for none
    int RowCount(const std::string& target);
    std::string Cell(const std::string& target, int row, int column); // from 0
    std::vector<std::string> Columns(const std::string& target);
    std::vector<std::string> Tabs(const std::string& target);
    // The widget tree of the current surface (see SurfaceDump.h).
    std::string Dump() const;

    // Message boxes. Each box takes the next expectation: its text must be
    // exactly the expected one. A box with no expectation (and no fallback)
    // or with another text is a failure and gets its default button, as
    // does an answer that is not one of the box's buttons.
    void ExpectBox(const std::string& text, int answer = kDefaultAnswer);
    void ExpectAnyBox(int answer = kDefaultAnswer);
    // What a box must show besides its text; a part left out is not checked.
    struct BoxLooks {
        std::optional<std::string> caption;
        std::optional<win::MessageBoxIcon> icon;
    };
    void ExpectBox(std::optional<std::string> text, int answer, BoxLooks looks);
    // The failure, worded for the person, when the box does not look so;
    // empty when it does.
    static std::string CheckBoxLooks(const win::MessageBoxRequest& request, const BoxLooks& looks);
    void SetBoxFallback(BoxFallback fallback) { m_boxFallback = std::move(fallback); }
    const std::vector<ShownBox>& Boxes() const { return m_boxes; }
    std::size_t PendingBoxes() const { return m_boxExpectations.size(); }
    // The text of the next box expected ("*" for any); empty when none is.
    std::string NextExpectedBox() const {
        return m_boxExpectations.empty() ? std::string()
                                         : m_boxExpectations.front().text.value_or("*");
    }

    // Modal dialogs. Each dialog that opens takes the next handler, else the
    // fallback; with neither it is a failure ("unexpected dialog"). A dialog
    // still running when its handler returns is a failure ("was left open")
    // and ends cancelled.
    void OnModal(ModalHandler handler);
    void SetModalFallback(ModalHandler fallback) { m_modalFallback = std::move(fallback); }
    std::size_t PendingModals() const { return m_modalHandlers.size(); }

    // Failures go to the handler, or are collected when there is none. The
    // handler must not throw.
    void SetFailureHandler(FailureHandler handler) { m_failureHandler = std::move(handler); }
    const std::vector<std::string>& Failures() const { return m_failures; }
    std::size_t FailureCount() const { return m_failureCount; }
    void ClearFailures() { m_failures.clear(); }
    // Reports a failure through the same channel, for code driving the user.
    void Fail(const std::string& message);
    // Reports each box expectation and modal handler never used, and drops
    // them; true when there was none.
    bool VerifyAllDone();

    // The person walks away: from now on boxes get their default button,
    // modal dialogs end cancelled at once, actions do nothing and nothing
    // more is reported, until Resume. For a script that stops at its first
    // failure while the program still runs.
    void Stop() { m_stopped = true; }
    void Resume() { m_stopped = false; }
    bool IsStopped() const { return m_stopped; }

    // The window system's seam.
    int ShowMessageBox(const win::MessageBoxRequest& request) override;
    void RunModal(win::HWND dialog) override;

private:
    struct Place {
        win::HWND hwnd;
        bool modal = false;
    };
    struct Reached {
        win::HWND control;
        Place place;
    };
    enum class FocusOutcome { Reached, Elsewhere, Interrupted, Gone };
    struct BoxExpectation {
        std::optional<std::string> text; // nullopt: any box
        int answer = kDefaultAnswer;
        BoxLooks looks;
    };

    Place CurrentPlace() const;
    static std::string Describe(const Place& place);
    win::HWND Lookup(const std::string& target, const Place& place);
    // Looks the control up and checks that it is of a kind the action takes
    // and that the person can use it.
    std::optional<Reached> Reach(const std::string& target, std::string_view verb,
                                 bool (*accepts)(win::HWND), std::string_view wanted);
    // For reads: the control, when it is of a kind the read takes.
    win::HWND ReadTarget(const std::string& target, std::string_view what,
                         bool (*accepts)(win::HWND), std::string_view wanted);
    FocusOutcome MoveFocus(win::HWND control, const Place& place);
    // Finishes the focus step of an action: false when the action cannot
    // go on (a failure is reported where the person would be surprised).
    bool FocusFor(const Reached& reached, const std::string& target, bool needFocus);
    bool Ended(const Place& place) const;
    bool ClickTab(const Reached& reached, const std::string& target, int index);
    bool PressKey(win::WPARAM key);
    int AnswerBox(const win::MessageBoxRequest& request, ShownBox& shown);

    win::UserInterface* m_previous = nullptr;
    win::HWND m_root;
    std::deque<BoxExpectation> m_boxExpectations;
    std::deque<ModalHandler> m_modalHandlers;
    ModalHandler m_modalFallback;
    BoxFallback m_boxFallback;
    FailureHandler m_failureHandler;
    std::vector<std::string> m_failures;
    std::size_t m_failureCount = 0;
    std::vector<ShownBox> m_boxes;
    std::size_t m_interruptions = 0; // boxes and dialogs shown so far
    bool m_stopped = false;
};

} // namespace simuser
