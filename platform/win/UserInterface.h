// The one seam between the program and the person using it: message boxes
// and modal runs. Headless by default; the simulated user (tests and
// scripts) or a real toolkit installs its own implementation.
#pragma once

#include "platform/win/Types.h"

#include <string>
#include <vector>

namespace win {

// Message box styles: one button set, optionally one icon, optionally a
// default button other than the first.
inline constexpr UINT MB_OK = 0x0000;
inline constexpr UINT MB_OKCANCEL = 0x0001;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
inline constexpr UINT MB_YESNOCANCEL = 0x0003;
inline constexpr UINT MB_YESNO = 0x0004;
inline constexpr UINT MB_RETRYCANCEL = 0x0005;
inline constexpr UINT MB_ICONERROR = 0x0010;
inline constexpr UINT MB_ICONQUESTION = 0x0020;
inline constexpr UINT MB_ICONWARNING = 0x0030;
inline constexpr UINT MB_ICONINFORMATION = 0x0040;
inline constexpr UINT MB_DEFBUTTON2 = 0x0100;
inline constexpr UINT MB_DEFBUTTON3 = 0x0200;

enum class MessageBoxIcon { None, Error, Question, Warning, Information };

struct MessageBoxRequest {
    HWND owner;
    std::string text;
    std::string caption;
    MessageBoxIcon icon = MessageBoxIcon::None;
    std::vector<int> buttons; // answer ids (IDOK, IDCANCEL, ...) in screen order
    int defaultButton = 0;    // one of buttons
};

// The caption of an answer id as a person sees it ("OK", "Cancel", "Yes",
// ...); empty for an unknown id.
std::string ButtonCaption(int answer);
// The answer id whose caption matches, ignoring case and '&'; 0 if none.
int ButtonFromCaption(const std::string& caption);
const char* IconName(MessageBoxIcon icon);

class UserInterface {
public:
    virtual ~UserInterface() = default;
    // Shows the box and returns the answer chosen (one of request.buttons).
    virtual int ShowMessageBox(const MessageBoxRequest& request) = 0;
    // Lets the person work in the modal dialog until it ends (EndModalLoop)
    // or the person gives up; in that case the dialog is cancelled.
    virtual void RunModal(HWND dialog) = 0;
};

// Installs a user interface (nullptr restores the headless one, which
// answers every box with its default button and cancels every modal run);
// returns the previous one. Not owned.
UserInterface* SetUserInterface(UserInterface* ui);
UserInterface& CurrentUserInterface();

// Builds the request from the style and asks the user interface.
int MessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type = MB_OK);

// Modal runs. RunModalLoop returns the result given to EndModalLoop, or
// IDCANCEL when the user interface returned without ending the dialog.
int RunModalLoop(HWND dialog);
void EndModalLoop(HWND dialog, int result);
bool IsInModalLoop(HWND dialog);
bool IsModalEnded(HWND dialog);
// The innermost running modal dialog, or the null handle.
HWND ActiveModalDialog();
std::vector<HWND> ModalDialogs(); // outermost first

} // namespace win
