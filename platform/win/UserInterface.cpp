/*
 * Turns message box styles into requests for the installed user interface and keeps a stack of the
 * modal dialogs being run. Both go through CurrentUserInterface, which falls back to a headless
 * object while nothing is installed. A modal run pushes an entry, hands control to RunModal and,
 * once that returns, reads the outcome from the entry and removes it. EndModalLoop and the
 * destruction of a window only mark the entry as ended, so a RunModal implementation has to notice
 * this and return by itself. The installed pointer and the stack are process-wide and used without
 * locking.
 */
#include "platform/win/UserInterface.h"

#include "platform/base/AsciiCase.h"
#include "platform/win/Backend.h"
#include "platform/win/Messages.h"
#include "platform/win/Window.h"

#include <algorithm>

namespace win {
namespace {

class HeadlessUserInterface final : public UserInterface {
public:
    int ShowMessageBox(const MessageBoxRequest& request) override { return request.defaultButton; }
    // Returning at once leaves the entry unended, which RunModalLoop reports as IDCANCEL.
    void RunModal(HWND) override {}
};

HeadlessUserInterface& Headless() {
    static HeadlessUserInterface ui;
    return ui;
}

UserInterface*& Installed() {
    static UserInterface* ui = nullptr;
    return ui;
}

struct ModalEntry {
    HWND dialog;
    bool ended = false;
    // Stays IDCANCEL unless EndModalLoop sets it, which covers both a user interface that gives up
    // and a dialog destroyed during its run.
    int result = IDCANCEL;
};

std::vector<ModalEntry>& ModalStack() {
    static std::vector<ModalEntry> stack;
    return stack;
}

// The result points into the vector, so it is good only until the next push or erase. Don't hold
// it across a call that may start or finish a modal run.
ModalEntry* FindModal(HWND dialog) {
    for (auto& entry : ModalStack()) {
        if (entry.dialog == dialog) {
            return &entry;
        }
    }
    return nullptr;
}

std::vector<int> ButtonsFor(UINT type) {
    // The low four bits are one number, not separate flags: MB_YESNOCANCEL is 3, which a bitwise
    // test would also take for MB_OKCANCEL (1).
    switch (type & 0x000F) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    default:
        return {IDOK};
    }
}

MessageBoxIcon IconFor(UINT type) {
    switch (type & 0x00F0) {
    case MB_ICONERROR:
        return MessageBoxIcon::Error;
    case MB_ICONQUESTION:
        return MessageBoxIcon::Question;
    case MB_ICONWARNING:
        return MessageBoxIcon::Warning;
    case MB_ICONINFORMATION:
        return MessageBoxIcon::Information;
    default:
        return MessageBoxIcon::None;
    }
}

std::string WithoutAmpersands(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c != '&') {
            out += c;
        }
    }
    return out;
}

} // namespace

namespace detail {
// A result already given to EndModalLoop is kept. The entry stays on the stack until its
// RunModalLoop call removes it.
void ForgetModalFor(HWND hwnd) {
    if (ModalEntry* entry = FindModal(hwnd)) {
        entry->ended = true; // a destroyed dialog cannot run on
    }
}
} // namespace detail

std::string ButtonCaption(int answer) {
    switch (answer) {
    case IDOK:
        return "OK";
    case IDCANCEL:
        return "Cancel";
    case IDABORT:
        return "Abort";
    case IDRETRY:
        return "Retry";
    case IDIGNORE:
        return "Ignore";
    case IDYES:
        return "Yes";
    case IDNO:
        return "No";
    default:
        return {};
    }
}

int ButtonFromCaption(const std::string& caption) {
    const std::string wanted = WithoutAmpersands(caption);
    // The ids are scanned by value, so one outside IDOK to IDNO would not be found. "&Yes" is
    // compared as "Yes" and gives IDYES.
    for (int answer = IDOK; answer <= IDNO; ++answer) {
        if (base::EqualsIgnoreCase(ButtonCaption(answer), wanted)) {
            return answer;
        }
    }
    return 0;
}

const char* IconName(MessageBoxIcon icon) {
    switch (icon) {
    case MessageBoxIcon::Error:
        return "error";
    case MessageBoxIcon::Question:
        return "question";
    case MessageBoxIcon::Warning:
        return "warning";
    case MessageBoxIcon::Information:
        return "information";
    case MessageBoxIcon::None:
        break;
    }
    return "none";
}

UserInterface* SetUserInterface(UserInterface* ui) {
    UserInterface* previous = Installed();
    Installed() = ui;
    return previous;
}

UserInterface& CurrentUserInterface() {
    return Installed() != nullptr ? *Installed() : Headless();
}

int MessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type) {
    MessageBoxRequest request;
    request.owner = owner;
    request.text = text;
    request.caption = caption;
    request.icon = IconFor(type);
    request.buttons = ButtonsFor(type);
    std::size_t defaultIndex = 0;
    if (type & MB_DEFBUTTON2) {
        defaultIndex = 1;
    } else if (type & MB_DEFBUTTON3) {
        defaultIndex = 2;
    }
    // MB_OKCANCEL with MB_DEFBUTTON3 asks for index 2 of two buttons and gets 1, Cancel.
    // ButtonsFor returns at least one button, so the subtraction cannot wrap.
    defaultIndex = std::min(defaultIndex, request.buttons.size() - 1);
    request.defaultButton = request.buttons[defaultIndex];
    int answer = CurrentUserInterface().ShowMessageBox(request);
    // An answer that was not on offer becomes the default button, so the backend and the caller
    // see only ids from this box.
    if (std::find(request.buttons.begin(), request.buttons.end(), answer) ==
        request.buttons.end()) {
        answer = request.defaultButton;
    }
    CurrentBackend().OnMessageBox(request, answer);
    return answer;
}

int RunModalLoop(HWND dialog) {
    // A dialog can be on the stack only once; running it again while it is there gives -1.
    if (!IsWindow(dialog) || FindModal(dialog) != nullptr) {
        return -1;
    }
    ModalStack().push_back({dialog});
    CurrentUserInterface().RunModal(dialog);
    int result = IDCANCEL;
    // Nested runs may have added and removed entries meanwhile, so the entry is searched for again
    // by handle.
    auto& stack = ModalStack();
    for (auto it = stack.begin(); it != stack.end(); ++it) {
        if (it->dialog == dialog) {
            if (it->ended) {
                result = it->result;
            }
            stack.erase(it);
            break;
        }
    }
    return result;
}

void EndModalLoop(HWND dialog, int result) {
    if (ModalEntry* entry = FindModal(dialog)) {
        // The first result wins; later calls for the same run change nothing.
        if (!entry->ended) {
            entry->ended = true;
            entry->result = result;
        }
    }
}

bool IsInModalLoop(HWND dialog) {
    return FindModal(dialog) != nullptr;
}

bool IsModalEnded(HWND dialog) {
    const ModalEntry* entry = FindModal(dialog);
    // A dialog without an entry counts as ended, so a loop polling this does not wait for one that
    // is not being run.
    return entry == nullptr || entry->ended;
}

HWND ActiveModalDialog() {
    // Ended dialogs whose RunModal has not returned yet are passed over: with A running and B
    // ended above it, the answer is A.
    for (auto it = ModalStack().rbegin(); it != ModalStack().rend(); ++it) {
        if (!it->ended) {
            return it->dialog;
        }
    }
    return kNoWindow;
}

std::vector<HWND> ModalDialogs() {
    std::vector<HWND> out;
    for (const auto& entry : ModalStack()) {
        out.push_back(entry.dialog);
    }
    return out;
}

} // namespace win
