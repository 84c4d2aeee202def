// What the status pages share: the appearance their dialogs give the lamps
// and value labels, showing, hiding and moving controls out of view, and
// what a click on a lamp in its "not ready" or "error" state tells.
#pragma once

#include "platform/win/Types.h"
#include "platform/win/controls/Lamp.h"

#include <cstdint>
#include <string>

namespace afx {
class CWnd;
}

// The lamps' tooltips and the colours they light in before a page sets one.
inline constexpr const char* kRunningToolTip = "If green LC Method Running.";
inline constexpr const char* kPumpOnToolTip = "If green LC is pumping.";
inline constexpr const char* kInjectorToolTip = "If yellow Autosampler is running.";
inline constexpr const char* kReadyToolTip =
    "If red LC system is not ready. Click indicator for further information.";
inline constexpr const char* kOkToolTip =
    "If red an error has been detected. Click indicator for further information.";
inline constexpr win::Colour kLampGreen{0, 255, 0};
inline constexpr win::Colour kLampYellow{255, 255, 0};
inline constexpr win::Colour kLampRed{255, 0, 0};

// How each lamp of the status pages looks before a refresh.
struct LampLook {
    win::Colour lit;
    const char* toolTip;
};
inline constexpr LampLook kRunningLamp{kLampGreen, kRunningToolTip};
inline constexpr LampLook kPumpOnLamp{kLampGreen, kPumpOnToolTip};
inline constexpr LampLook kInjectorLamp{kLampYellow, kInjectorToolTip};
inline constexpr LampLook kReadyLamp{kLampRed, kReadyToolTip};
inline constexpr LampLook kOkLamp{kLampRed, kOkToolTip};

// The lamp or value label with that id on the page, as its dialog shows it
// first: a lamp with the lit colour and tooltip, on silver, in "MS Sans
// Serif"; a value label in navy on silver, in "Arial". Nothing happens
// for a control that is missing or of another kind.
void SetLampAppearance(const afx::CWnd& page, int id, win::Colour lit, const std::string& toolTip);
void SetValueLabelAppearance(const afx::CWnd& page, int id);

// Hides a value label by moving it 1000 units to the left in its page,
// or shows it by moving it back, keeping its size and stacking order.
// Hiding a label whose left edge is already negative, or showing one whose
// left edge is not, does nothing; so does a missing control.
void MoveControlOutOfView(win::HWND control, bool show);
inline constexpr int kOutOfViewShift = 1000;

// Shows or hides the page's control, only when the page's window and the
// control exist.
void ShowPageControl(const afx::CWnd& page, int id, bool show);

// The flow caption in mL/min shown and the one in µL/min hidden, when the
// first is not visible yet.
void ShowMillilitreFlowCaption(const afx::CWnd& page, int millilitreId, int microlitreId);

// The lamp state that means "not ready" on the Ready lamp and "error" on
// the OK lamp; only in it does a click on the lamp tell anything.
inline constexpr std::int32_t kLampStateAlert = 2;
inline constexpr const char* kNoInformationText = "No information currently available";

// A click on the OK lamp: in the alert state, the error text in a warning
// box (the fallback text with the information icon when it is empty).
void ShowErrorInformation(std::int32_t errorState, const std::string& errorText);
// A click on the Ready lamp: in the alert state, the not-ready text (or
// the fallback) with the information icon.
void ShowNotReadyInformation(std::int32_t readyState, const std::string& notReadyText);
