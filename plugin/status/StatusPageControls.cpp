/*
 * Styles, shows, hides and moves single controls of a status page, and answers clicks on its lamps
 * with message boxes. The functions keep no state: each looks up its control by id or takes its
 * handle, and does nothing when there is no such window.
 */
#include "plugin/status/StatusPageControls.h"

#include "platform/afx/MessageBox.h"
#include "platform/afx/Wnd.h"
#include "platform/win/UserInterface.h"
#include "platform/win/Window.h"

namespace {

constexpr win::Colour kSilver{192, 192, 192};
constexpr win::Colour kNavy{0, 0, 128};
constexpr const char* kLampFont = "MS Sans Serif";
constexpr const char* kValueLabelFont = "Arial";

// Gives kNoWindow while the page has no window, so callers need only test the handle they get.
win::HWND PageControl(const afx::CWnd& page, int id) {
    return page.HasWindow() ? page.GetDlgItemHandle(id) : win::kNoWindow;
}

} // namespace

void SetLampAppearance(const afx::CWnd& page, int id, win::Colour lit, const std::string& toolTip) {
    if (auto* lamp = win::GetControlAs<win::Lamp>(PageControl(page, id))) {
        lamp->SetLitColour(lit);
        lamp->SetToolTip(toolTip);
        lamp->SetBackColour(kSilver);
        lamp->SetFontName(kLampFont);
    }
}

void SetValueLabelAppearance(const afx::CWnd& page, int id) {
    if (auto* label = win::GetControlAs<win::ValueLabel>(PageControl(page, id))) {
        label->SetTextColour(kNavy);
        label->SetBackColour(kSilver);
        label->SetFontName(kValueLabelFont);
    }
}

void MoveControlOutOfView(win::HWND control, bool show) {
    if (!win::IsWindow(control)) {
        return;
    }
    const win::Rect rect = win::GetWindowRect(control);
    // The sign of the left edge records whether the control is in view. Hiding one at 40 moves it
    // to -960; a second hide sees the negative edge and stops, and showing brings it back to 40.
    // This works for left edges from 0 to 999.
    if (show == (rect.left >= 0)) {
        return;
    }
    const int shift = show ? kOutOfViewShift : -kOutOfViewShift;
    win::MoveWindow(control, {rect.left + shift, rect.top, rect.right + shift, rect.bottom});
}

void ShowPageControl(const afx::CWnd& page, int id, bool show) {
    if (const win::HWND control = PageControl(page, id); win::IsWindow(control)) {
        win::ShowWindow(control, show);
    }
}

void ShowMillilitreFlowCaption(const afx::CWnd& page, int millilitreId, int microlitreId) {
    const win::HWND millilitre = PageControl(page, millilitreId);
    // Once the millilitre caption is visible, further calls change neither caption, so this can be
    // called repeatedly.
    if (win::IsWindow(millilitre) && !win::GetVisibleFlag(millilitre)) {
        ShowPageControl(page, millilitreId, true);
        ShowPageControl(page, microlitreId, false);
    }
}

void ShowErrorInformation(std::int32_t errorState, const std::string& errorText) {
    if (errorState != kLampStateAlert) {
        return;
    }
    // Only a real error text gets the warning icon.
    if (errorText.empty()) {
        afx::AfxMessageBox(kNoInformationText, win::MB_ICONINFORMATION);
    } else {
        afx::AfxMessageBox(errorText, win::MB_ICONWARNING);
    }
}

void ShowNotReadyInformation(std::int32_t readyState, const std::string& notReadyText) {
    if (readyState != kLampStateAlert) {
        return;
    }
    afx::AfxMessageBox(notReadyText.empty() ? std::string(kNoInformationText) : notReadyText,
                       win::MB_ICONINFORMATION);
}
