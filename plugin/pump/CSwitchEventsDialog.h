// The event panel of the four switch outputs: the action (On, Off, Toggle,
// Pulse, No Change) and the pulse width in minutes, which is edited only
// while Pulse is chosen. A click on an action stores the action and the
// width at once; the width's range is checked when the event is added.
#pragma once

#include "plugin/pump/CEventDialog.h"

class CSwitchEventsDialog : public CEventDialog {
public:
    static constexpr float s_fWidthMin = 0.01f;
    static constexpr float s_fWidthMax = 10.0f;

    CSwitchEventsDialog(afx::CWnd* parent, CExternalEvent& event);

    // The button position of an action: 0 to 3 for On, Off, Toggle and
    // Pulse, 4 (No Change) for any other action; and back.
    static int ActionToPosition(int action);
    static int PositionToAction(int position);

protected:
    // A width outside 0.01 to 10.0 becomes 0.01.
    void OnCreateEvent(CExternalEvent& event) override;
    // The action buttons, then the width with two decimals (checked only
    // for Pulse, stored whatever the action).
    void ExchangeFields(afx::CDataExchange* pDX, CExternalEvent& event) override;
    void DeclareMessageMap(afx::MessageMap& map) override;

private:
    // Any action button: the panel stores at once.
    void OnActionClicked();

    bool m_bActionClicked = false; // the store of a click checks no range
};
