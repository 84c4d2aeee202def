// The event panel of "Set Temperature": whether the event sets the column
// or the sample temperature, and the temperature in whole degrees Celsius.
#pragma once

#include "plugin/pump/CEventDialog.h"

class CTempEventsDialog : public CEventDialog {
public:
    static constexpr int s_nColumnTempMin = 4;
    static constexpr int s_nColumnTempMax = 65;
    static constexpr int s_nColumnTempDefault = 20;
    static constexpr int s_nSampleTempMin = 4;
    static constexpr int s_nSampleTempMax = 40;
    static constexpr int s_nSampleTempDefault = 4;

    CTempEventsDialog(afx::CWnd* parent, CExternalEvent& event);

protected:
    // A column temperature outside 4 to 65 becomes 20, a sample temperature
    // outside 4 to 40 becomes 4; other actions keep their value.
    void OnCreateEvent(CExternalEvent& event) override;
    // Loading: the Sample button for a sample temperature, else Column, and
    // the temperature brought into that button's range. Saving: the
    // temperature must lie in the chosen button's range.
    void ExchangeFields(afx::CDataExchange* pDX, CExternalEvent& event) override;
};
