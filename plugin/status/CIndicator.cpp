/*
 * Passes colour, state and text on to the control behind each wrapper, and does nothing when no
 * control of the expected kind is found.
 */
#include "plugin/status/CIndicator.h"

LUMORA_IMPLEMENT_DYNCREATE(CIndicator, afx::CWnd)
LUMORA_IMPLEMENT_DYNCREATE(CStaticTextEx, afx::CWnd)

void CIndicator::SetLitColour(win::Colour colour) {
    if (auto* lamp = win::GetControlAs<win::Lamp>(m_hWnd)) {
        lamp->SetLitColour(colour);
    }
}

void CIndicator::SetState(std::int16_t state) {
    if (auto* lamp = win::GetControlAs<win::Lamp>(m_hWnd)) {
        lamp->SetState(state);
    }
}

void CStaticTextEx::SetCaption(const std::string& caption) {
    // The lookup is only a check; the text goes through the window.
    if (win::GetControlAs<win::ValueLabel>(m_hWnd) != nullptr) {
        SetWindowText(caption);
    }
}
