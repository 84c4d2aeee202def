// The lamp of the status pages: a wrapper around the indicator control of
// a dialog item (its template names a lamp window). The pages set its lit
// colour and its state; its caption and tooltip come from the dialog.
#pragma once

#include "platform/afx/Wnd.h"
#include "platform/win/controls/Lamp.h"

#include <cstdint>

class CIndicator : public afx::CWnd {
    LUMORA_DECLARE_DYNCREATE(CIndicator)
public:
    // Neither setter checks that the control exists or took the value.
    void SetLitColour(win::Colour colour);
    void SetState(std::int16_t state);
};

// The value label of the status pages: the pages set its caption to the
// formatted value; its colours and font come from the dialog.
class CStaticTextEx : public afx::CWnd {
    LUMORA_DECLARE_DYNCREATE(CStaticTextEx)
public:
    void SetCaption(const std::string& caption);
};
