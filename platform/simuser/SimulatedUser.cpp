// The simulated user's set-up, where it looks for targets, its failures,
// and how it answers message boxes and works in modal dialogs. The actions
// and reads are in SimulatedUserActions.cpp and SimulatedUserReads.cpp.
#include "platform/simuser/SimulatedUser.h"

#include "platform/simuser/SurfaceDump.h"
#include "platform/simuser/Target.h"
#include "platform/win/Window.h"

#include <algorithm>
#include <exception>

namespace simuser {
namespace {

std::string DescribeBox(const win::MessageBoxRequest& request) {
    return "message box " + Quoted(request.text) + " (caption " + Quoted(request.caption) + ")";
}

// An answer whose caption comes back empty is shown as its number, so the message still identifies
// it.
std::string AnswerName(int answer) {
    const std::string caption = win::ButtonCaption(answer);
    return caption.empty() ? std::to_string(answer) : caption;
}

std::string ButtonList(const std::vector<int>& buttons) {
    std::string out;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        out += (i == 0 ? "" : ", ") + AnswerName(buttons[i]);
    }
    return out;
}

} // namespace

// Installing returns the user interface that was current, which is kept for the destructor to put
// back.
SimulatedUser::SimulatedUser() : m_previous(win::SetUserInterface(this)) {}

// Restores the previous one only while this object is still current, so that a user interface
// installed later is not pushed out.
SimulatedUser::~SimulatedUser() {
    if (&win::CurrentUserInterface() == this) {
        win::SetUserInterface(m_previous);
    }
}

win::HWND SimulatedUser::Surface() const {
    return CurrentPlace().hwnd;
}

// An open modal dialog takes precedence over the root window. The place is worked out anew on each
// call, so targets follow dialogs as they open and end. The root handle may be null or dead, and
// callers have to test it.
SimulatedUser::Place SimulatedUser::CurrentPlace() const {
    if (const win::HWND modal = win::ActiveModalDialog()) {
        return {modal, true};
    }
    return {m_root, false};
}

std::string SimulatedUser::Describe(const Place& place) {
    if (place.modal) {
        return "dialog " + Quoted(win::GetWindowText(place.hwnd));
    }
    // The null test precedes IsWindow so that a root that was never set and one that was destroyed
    // get different messages.
    if (!place.hwnd) {
        return "no window (no dialog is open and no root window is set)";
    }
    if (!win::IsWindow(place.hwnd)) {
        return "the root window, which no longer exists";
    }
    return "window " + Quoted(win::GetWindowText(place.hwnd)) + " (class " +
           win::GetClassName(place.hwnd) + ")";
}

// Reports a failed search through Fail and still returns a null handle, which the caller must
// check before acting on it.
win::HWND SimulatedUser::Lookup(const std::string& target, const Place& place) {
    if (!win::IsWindow(place.hwnd)) {
        Fail("target " + QuotedWord(target) + " not found: there is " + Describe(place));
        return win::kNoWindow;
    }
    const TargetLookup found = FindTarget(place.hwnd, target);
    if (!found.control) {
        std::string message = "target " + QuotedWord(target) + " not found in " + Describe(place);
        if (!found.detail.empty()) {
            message += " (" + found.detail + ")";
        }
        Fail(message);
    }
    return found.control;
}

win::HWND SimulatedUser::Find(const std::string& target) {
    return Lookup(target, CurrentPlace());
}

// Runs the same search as Find but reports nothing, so asking about an absent control does not
// count as a failure.
bool SimulatedUser::Exists(const std::string& target) const {
    const Place place = CurrentPlace();
    return win::IsWindow(place.hwnd) && FindTarget(place.hwnd, target).control;
}

// A modal place can be over while its window still exists, once its run has ended. The root place
// is over only when its window is gone.
bool SimulatedUser::Ended(const Place& place) const {
    return !win::IsWindow(place.hwnd) || (place.modal && win::IsModalEnded(place.hwnd));
}

std::string SimulatedUser::Dump() const {
    return DumpSurface(CurrentPlace().hwnd);
}

// Once stopped, failures are dropped uncounted. Otherwise the count rises before the handler is
// called, and a handler takes the message instead of m_failures, so the count can exceed the size
// of that list.
void SimulatedUser::Fail(const std::string& message) {
    if (m_stopped) {
        return;
    }
    ++m_failureCount;
    if (m_failureHandler) {
        m_failureHandler(message);
    } else {
        m_failures.push_back(message);
    }
}

bool SimulatedUser::VerifyAllDone() {
    // Taken before the queues are cleared, and it covers leftovers only, not earlier failures. Two
    // boxes and three dialogs left over give three failures: one for each box and one for the
    // dialogs together. A second call straight after returns true.
    const bool done = m_boxExpectations.empty() && m_modalHandlers.empty();
    for (const BoxExpectation& expectation : m_boxExpectations) {
        Fail(expectation.text
                 ? "the expected message box " + Quoted(*expectation.text) + " was never shown"
                 : std::string("an expected message box (any text) was never shown"));
    }
    if (!m_modalHandlers.empty()) {
        const std::size_t n = m_modalHandlers.size();
        Fail(std::to_string(n) +
             (n == 1 ? " expected dialog never opened" : " expected dialogs never opened"));
    }
    m_boxExpectations.clear();
    m_modalHandlers.clear();
    return done;
}

void SimulatedUser::ExpectBox(const std::string& text, int answer) {
    // Expectations form a queue: each box shown takes the one at the front, so they must be added
    // in the order the boxes will appear.
    m_boxExpectations.push_back({text, answer, {}});
}

void SimulatedUser::ExpectAnyBox(int answer) {
    m_boxExpectations.push_back({std::nullopt, answer, {}});
}

void SimulatedUser::ExpectBox(std::optional<std::string> text, int answer, BoxLooks looks) {
    m_boxExpectations.push_back({std::move(text), answer, std::move(looks)});
}

// An empty result means the looks match. Unset fields are not compared, and a wrong caption is
// reported before the icon is looked at.
std::string SimulatedUser::CheckBoxLooks(const win::MessageBoxRequest& request,
                                         const BoxLooks& looks) {
    if (looks.caption && *looks.caption != request.caption) {
        return "expected the message box " + Quoted(request.text) + " with the caption " +
               Quoted(*looks.caption) + ", found " + Quoted(request.caption);
    }
    if (looks.icon && *looks.icon != request.icon) {
        return "expected the message box " + Quoted(request.text) + " with the icon " +
               win::IconName(*looks.icon) + ", found " + win::IconName(request.icon);
    }
    return {};
}

void SimulatedUser::OnModal(ModalHandler handler) {
    m_modalHandlers.push_back(std::move(handler));
}

// Queued expectations come before the fallback. Each failing path returns the default button, so
// the code that showed the box still gets an answer.
int SimulatedUser::AnswerBox(const win::MessageBoxRequest& request, ShownBox& shown) {
    if (!m_boxExpectations.empty()) {
        const BoxExpectation expectation = m_boxExpectations.front();
        // Removed before it is checked, so a mismatch uses it up. With A and B queued, a box C
        // fails against A, and the next box is compared with B.
        m_boxExpectations.pop_front();
        if (expectation.text && *expectation.text != request.text) {
            Fail("expected the message box " + Quoted(*expectation.text) + " but got the " +
                 DescribeBox(request));
            return request.defaultButton;
        }
        if (const std::string wrong = CheckBoxLooks(request, expectation.looks); !wrong.empty()) {
            Fail(wrong);
            return request.defaultButton;
        }
        shown.expected = true;
        return expectation.answer;
    }
    if (m_boxFallback) {
        shown.expected = true;
        const BoxFallback fallback = m_boxFallback; // it may replace itself
        try {
            return fallback(*this, request);
        } catch (const std::exception& e) {
            Fail("answering the " + DescribeBox(request) + " failed: " + e.what());
        } catch (...) {
            Fail("answering the " + DescribeBox(request) + " failed");
        }
        return request.defaultButton;
    }
    Fail("unexpected " + DescribeBox(request));
    return request.defaultButton;
}

int SimulatedUser::ShowMessageBox(const win::MessageBoxRequest& request) {
    ++m_interruptions;
    ShownBox shown;
    shown.owner = request.owner;
    shown.text = request.text;
    shown.caption = request.caption;
    shown.icon = request.icon;
    shown.buttons = request.buttons;
    shown.defaultButton = request.defaultButton;
    int answer = m_stopped ? request.defaultButton : AnswerBox(request, shown);
    // The marker has to be resolved before the check below, which would otherwise look for the
    // marker itself among the buttons.
    if (answer == kDefaultAnswer) {
        answer = request.defaultButton;
    }
    // An answer the box does not offer, such as Yes for a box with only OK and Cancel, is reported
    // and replaced by the default.
    if (std::find(request.buttons.begin(), request.buttons.end(), answer) ==
        request.buttons.end()) {
        Fail("the answer " + AnswerName(answer) + " is not a button of the " +
             DescribeBox(request) + ", which has " + ButtonList(request.buttons));
        answer = request.defaultButton;
    }
    shown.answer = answer;
    // Boxes are recorded even when stopped or unexpected. The record is added after answering, so
    // a box shown from inside the fallback comes earlier in the list.
    m_boxes.push_back(std::move(shown));
    return answer;
}

void SimulatedUser::RunModal(win::HWND dialog) {
    ++m_interruptions;
    if (m_stopped) {
        return;
    }
    // Read up front because the handler may destroy the dialog, and the failure messages below
    // still need its title.
    const std::string title = Quoted(win::GetWindowText(dialog));
    ModalHandler handler;
    if (!m_modalHandlers.empty()) {
        // Taken off the queue before it runs, so a dialog opened from inside this handler gets the
        // next one.
        handler = std::move(m_modalHandlers.front());
        m_modalHandlers.pop_front();
    } else if (m_modalFallback) {
        handler = m_modalFallback; // a copy: it may replace itself
    } else {
        Fail("unexpected dialog " + title);
        return;
    }
    try {
        handler(*this, dialog);
    } catch (const std::exception& e) {
        Fail("working in dialog " + title + " failed: " + e.what());
    } catch (...) {
        Fail("working in dialog " + title + " failed");
    }
    // A handler is expected to end its dialog. This is also checked after an exception, so one run
    // can report two failures.
    if (win::IsWindow(dialog) && !win::IsModalEnded(dialog)) {
        Fail("dialog " + title + " was left open");
    }
}

} // namespace simuser
