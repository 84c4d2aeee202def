// The event panel of the three auxiliary valves: the position a valve
// moves to ("No Change", "Position 1", "Position 2").
#pragma once

#include "plugin/pump/CEventDialog.h"

#include "platform/methodlib/EventTypes.h"

#include "platform/afx/controls/Controls.h"

class CRS232ValveEventsDialog : public CEventDialog {
public:
    static constexpr int s_nMaxPosition = 10;

    CRS232ValveEventsDialog(afx::CWnd* parent, CExternalEvent& event);

    // Item n (1 to 10) is valve Position n (ActionType 19 + n); item 0 is
    // No Change, as is any other action, and no item.
    static int ActionToItem(int action);
    static ActionType ItemToAction(int item);

    bool OnInitDialog() override;

protected:
    void ExchangeFields(afx::CDataExchange* pDX, CExternalEvent& event) override;

private:
    afx::CComboBox m_cbPosition;
};
