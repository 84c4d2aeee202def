/*
 * Offers the positions of a column type in a combo box and turns the chosen item into the event's
 * action. OnInitDialog fills m_Actions and the combo box from one list, and ExchangeFields goes
 * from action to item index and back by position, so both must keep the same order.
 */
#include "plugin/pump/CColumnEventsDialog.h"

#include "plugin/pump/EventsResource.h"

#include "plugin/core/ColumnPosition.h"
#include "plugin/core/ConfigurationStore.h"

#include "platform/afx/DataExchange.h"
#include "platform/methodlib/CExternalEvent.h"

namespace {

// Column position codes of the list's names (ColumnPosition.h).
constexpr int s_nPositionNoChange = -1;
constexpr int s_nPositionToggle = 8;

// Gets the position by offset, which needs consecutive ACTION_COLUMN_ values: ACTION_COLUMN_3
// gives position 3. An action that is neither a column nor the toggle gets the no-change name.
std::string ItemName(ActionType action) {
    if (action >= ACTION_COLUMN_1 && action <= ACTION_COLUMN_6) {
        return ColumnPositionToString(action - ACTION_COLUMN_1 + 1);
    }
    if (action == ACTION_TOGGLE) {
        return ColumnPositionToString(s_nPositionToggle);
    }
    return ColumnPositionToString(s_nPositionNoChange);
}

} // namespace

CColumnEventsDialog::CColumnEventsDialog(afx::CWnd* parent, CExternalEvent& event)
    : CEventDialog(IDD_EVENTS_COLUMN_PANEL, parent, event) {}

std::vector<ActionType> CColumnEventsDialog::ActionsForColumnType(std::int32_t columnType) {
    switch (columnType) {
    case 2:
        return {ACTION_COLUMN_1, ACTION_COLUMN_2, ACTION_COLUMN_3, ACTION_COLUMN_NO_CHANGE};
    case 3:
        return {ACTION_COLUMN_1, ACTION_COLUMN_2, ACTION_COLUMN_3,        ACTION_COLUMN_4,
                ACTION_COLUMN_5, ACTION_COLUMN_6, ACTION_COLUMN_NO_CHANGE};
    case 4:
        return {ACTION_COLUMN_1, ACTION_COLUMN_2, ACTION_TOGGLE, ACTION_COLUMN_NO_CHANGE};
    default:
        // An unknown type still gives one entry, so the list is never empty.
        return {ACTION_COLUMN_1};
    }
}

bool CColumnEventsDialog::OnInitDialog() {
    m_cbPosition.SubclassDlgItem(IDC_EVENTS_COLUMN_POSITION, this);
    // The actions and their names have to be in place before the fields are loaded, so the base
    // call comes last.
    m_Actions = ActionsForColumnType(GetColumnType());
    m_cbPosition.ResetContent();
    for (const ActionType action : m_Actions) {
        m_cbPosition.AddString(ItemName(action));
    }
    return CEventDialog::OnInitDialog();
}

void CColumnEventsDialog::ExchangeFields(afx::CDataExchange* pDX, CExternalEvent& event) {
    if (!pDX->m_bSaveAndValidate) {
        // An action the column type does not offer shows as the first item: with type 2,
        // ACTION_COLUMN_5 selects ACTION_COLUMN_1.
        int item = 0;
        for (std::size_t i = 0; i < m_Actions.size(); ++i) {
            if (m_Actions[i] == event.Action()) {
                item = static_cast<int>(i);
                break;
            }
        }
        afx::DDX_CBIndex(pDX, IDC_EVENTS_COLUMN_POSITION, item);
        return;
    }
    // Stays -1 when nothing is selected, which the range test below turns into ACTION_COLUMN_1.
    // With type 4, item 2 gives ACTION_TOGGLE.
    int item = -1;
    afx::DDX_CBIndex(pDX, IDC_EVENTS_COLUMN_POSITION, item);
    event.Action() = item >= 0 && item < static_cast<int>(m_Actions.size())
                         ? m_Actions[static_cast<std::size_t>(item)]
                         : ACTION_COLUMN_1;
}
