/*
 * Lets the person pick a valve position from a combo box and converts between its row and the
 * event's action. Rows are added first, the base then loads the selection, and a save turns the
 * chosen row back into an action.
 */
#include "plugin/pump/CRS232ValveEventsDialog.h"

#include "plugin/pump/EventsResource.h"

#include "platform/afx/DataExchange.h"
#include "platform/methodlib/CExternalEvent.h"

namespace {

// The row index is the position number, so the order here must match ItemToAction.
constexpr const char* s_pszItems[] = {"No Change", "Position 1", "Position 2"};

} // namespace

CRS232ValveEventsDialog::CRS232ValveEventsDialog(afx::CWnd* parent, CExternalEvent& event)
    : CEventDialog(IDD_EVENTS_VALVE_PANEL, parent, event) {}

int CRS232ValveEventsDialog::ActionToItem(int action) {
    if (action < ACTION_POSITION_1 || action >= ACTION_POSITION_1 + s_nMaxPosition) {
        return 0;
    }
    return action - ACTION_POSITION_1 + 1;
}

ActionType CRS232ValveEventsDialog::ItemToAction(int item) {
    // A combo box with no selection gives -1, which ends here as No Change.
    if (item < 1 || item > s_nMaxPosition) {
        return ACTION_NO_CHANGE;
    }
    return static_cast<ActionType>(ACTION_POSITION_1 + item - 1);
}

bool CRS232ValveEventsDialog::OnInitDialog() {
    // The rows must exist before the base call below loads the controls, or there would be nothing
    // to select.
    m_cbPosition.SubclassDlgItem(IDC_EVENTS_VALVE_POSITION, this);
    m_cbPosition.ResetContent();
    for (const char* item : s_pszItems) {
        m_cbPosition.AddString(item);
    }
    return CEventDialog::OnInitDialog();
}

void CRS232ValveEventsDialog::ExchangeFields(afx::CDataExchange* pDX, CExternalEvent& event) {
    int item = ActionToItem(event.Action());
    afx::DDX_CBIndex(pDX, IDC_EVENTS_VALVE_POSITION, item);
    if (pDX->m_bSaveAndValidate) {
        event.Action() = ItemToAction(item);
    }
}
