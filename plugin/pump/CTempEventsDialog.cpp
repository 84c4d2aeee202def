/*
 * Edits a temperature event whose allowed range depends on the chosen target. Values already in
 * the event are silently brought into range, both when it is created and when it is loaded, while
 * a value typed by the person is checked and refused instead.
 */
#include "plugin/pump/CTempEventsDialog.h"

#include "plugin/pump/EventsResource.h"

#include "platform/afx/DataExchange.h"
#include "platform/methodlib/CExternalEvent.h"

namespace {

constexpr int s_nColumnPosition = 0;
constexpr int s_nSamplePosition = 1;

// A value outside low to high (or not a number) becomes the default.
void KeepInRange(float& value, int low, int high, int fallback) {
    if (!(value >= static_cast<float>(low) && value <= static_cast<float>(high))) {
        value = static_cast<float>(fallback);
    }
}

// The same value can fare differently: 50.0 is kept for the column but becomes 4.0 for the sample.
void KeepInRange(float& value, bool sample) {
    if (sample) {
        KeepInRange(value, CTempEventsDialog::s_nSampleTempMin, CTempEventsDialog::s_nSampleTempMax,
                    CTempEventsDialog::s_nSampleTempDefault);
    } else {
        KeepInRange(value, CTempEventsDialog::s_nColumnTempMin, CTempEventsDialog::s_nColumnTempMax,
                    CTempEventsDialog::s_nColumnTempDefault);
    }
}

} // namespace

CTempEventsDialog::CTempEventsDialog(afx::CWnd* parent, CExternalEvent& event)
    : CEventDialog(IDD_EVENTS_TEMP_PANEL, parent, event) {}

void CTempEventsDialog::OnCreateEvent(CExternalEvent& event) {
    if (event.Action() == ACTION_COLUMN_TEMPERATURE) {
        KeepInRange(event.Parameter(), false);
    } else if (event.Action() == ACTION_SAMPLE_TEMPERATURE) {
        KeepInRange(event.Parameter(), true);
    }
}

void CTempEventsDialog::ExchangeFields(afx::CDataExchange* pDX, CExternalEvent& event) {
    // Any action other than the sample temperature selects Column, and a save then makes it a
    // column temperature event.
    int position =
        event.Action() == ACTION_SAMPLE_TEMPERATURE ? s_nSamplePosition : s_nColumnPosition;
    afx::DDX_Radio(pDX, IDC_EVENTS_TEMP_COLUMN, position);
    const bool sample = position == s_nSamplePosition;

    if (!pDX->m_bSaveAndValidate) {
        // This corrects the event itself and not only the shown text, so a mere load can change
        // its parameter.
        KeepInRange(event.Parameter(), sample);
        // The cast drops the fraction without rounding: 36.6 is shown as 36, and the next save
        // stores 36.0.
        int degrees = static_cast<int>(event.Parameter()); // within range now
        afx::DDX_Text(pDX, IDC_EVENTS_TEMP_VALUE, degrees);
        return;
    }
    int degrees = 0;
    afx::DDX_Text(pDX, IDC_EVENTS_TEMP_VALUE, degrees);
    // The range follows the button chosen now, so 50 typed for the column is refused once Sample
    // is selected.
    if (sample) {
        afx::DDV_MinMaxInt(pDX, degrees, s_nSampleTempMin, s_nSampleTempMax);
    } else {
        afx::DDV_MinMaxInt(pDX, degrees, s_nColumnTempMin, s_nColumnTempMax);
    }
    event.Parameter() = static_cast<float>(degrees);
    event.Action() = sample ? ACTION_SAMPLE_TEMPERATURE : ACTION_COLUMN_TEMPERATURE;
}
