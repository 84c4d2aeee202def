/*
 * Edits a switch action and its pulse width as one pair. ExchangeFields moves both in either
 * direction and enables the width edit to suit the action. A click on an action runs the same
 * exchange with the range check held back by a flag.
 */
#include "plugin/pump/CSwitchEventsDialog.h"

#include "plugin/pump/EventsResource.h"

#include "plugin/core/ScopedFlag.h"

#include "platform/hostlibs/inletutil/FloatExchange.h"
#include "platform/methodlib/CExternalEvent.h"
#include "platform/win/Window.h"

namespace {

constexpr int s_nPulsePosition = ACTION_PULSE;
constexpr int s_nNoChangePosition = ACTION_NO_CHANGE;

} // namespace

CSwitchEventsDialog::CSwitchEventsDialog(afx::CWnd* parent, CExternalEvent& event)
    : CEventDialog(IDD_EVENTS_SWITCH_PANEL, parent, event) {}

int CSwitchEventsDialog::ActionToPosition(int action) {
    // The action's own value serves as the button index, so On to Pulse must keep the numbers 0 to
    // 3 in button order.
    return action >= ACTION_ON && action <= ACTION_PULSE ? action : s_nNoChangePosition;
}

int CSwitchEventsDialog::PositionToAction(int position) {
    return position >= ACTION_ON && position <= ACTION_PULSE ? position : ACTION_NO_CHANGE;
}

void CSwitchEventsDialog::OnCreateEvent(CExternalEvent& event) {
    const float width = event.Parameter();
    // The negated test also catches a width that is not a number, since every comparison with one
    // is false.
    if (!(width >= s_fWidthMin && width <= s_fWidthMax)) {
        event.Parameter() = s_fWidthMin;
    }
}

void CSwitchEventsDialog::ExchangeFields(afx::CDataExchange* pDX, CExternalEvent& event) {
    int position = ActionToPosition(event.Action());
    afx::DDX_Radio(pDX, IDC_EVENTS_SWITCH_ON, position);
    // On save the position is already the newly chosen button, so the edit follows the new choice
    // at once.
    const bool pulse = position == s_nPulsePosition;
    if (const win::HWND width = GetDlgItemHandle(IDC_EVENTS_SWITCH_WIDTH)) {
        win::EnableWindow(width, pulse);
    }

    float width = event.Parameter();
    DDX_EditFloat(pDX, IDC_EVENTS_SWITCH_WIDTH, width, 2);
    // With 20.0 in the edit, a click on Pulse passes here, while a later save without the flag
    // refuses it.
    if (pulse && !m_bActionClicked) {
        DDV_MinMaxFloat(pDX, width, s_fWidthMin, s_fWidthMax);
    }
    if (pDX->m_bSaveAndValidate) {
        event.Action() = static_cast<ActionType>(PositionToAction(position));
        event.Parameter() = width;
    }
}

void CSwitchEventsDialog::DeclareMessageMap(afx::MessageMap& map) {
    CEventDialog::DeclareMessageMap(map);
    // This loop needs the button ids to be consecutive from On to No Change.
    for (int id = IDC_EVENTS_SWITCH_ON; id <= IDC_EVENTS_SWITCH_NO_CHANGE; ++id) {
        map.OnCommand(id, [this] { OnActionClicked(); });
    }
}

void CSwitchEventsDialog::OnActionClicked() {
    // The width edit becomes editable only with this click, so its range is
    // checked when the event is added, not now.
    const ScopedFlag scope(m_bActionClicked);
    UpdateData(true);
}
