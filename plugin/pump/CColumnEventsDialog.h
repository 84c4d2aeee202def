// The event panel of "Column Change": the position the column-selection
// valve moves to. The positions offered follow the configured column type,
// read when the panel is set up.
#pragma once

#include "plugin/pump/CEventDialog.h"

#include "platform/afx/controls/Controls.h"
#include "platform/methodlib/EventTypes.h"

#include <cstdint>
#include <vector>

class CColumnEventsDialog : public CEventDialog {
public:
    CColumnEventsDialog(afx::CWnd* parent, CExternalEvent& event);

    // The actions offered for a column type, in list order: three positions
    // and No Change for type 2, six and No Change for type 3, Column 1,
    // Column 2, Toggle and No Change for type 4 (regeneration), Column 1
    // alone for any other type.
    static std::vector<ActionType> ActionsForColumnType(std::int32_t columnType);

    bool OnInitDialog() override;

protected:
    // Loading selects the item of the event's action (the first item for an
    // action the list does not offer); saving stores the selected item's
    // action, Column 1 when none is selected.
    void ExchangeFields(afx::CDataExchange* pDX, CExternalEvent& event) override;

private:
    afx::CComboBox m_cbPosition;
    std::vector<ActionType> m_Actions; // one per item
};
