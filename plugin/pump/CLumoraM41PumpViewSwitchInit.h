// The "I/O" page of the pump view: the state of the four switch outputs
// and of the three auxiliary valves at the start of the method, and the
// quantity the analog chart output carries. Each list's choice goes into
// the working copy at once; the working copy reaches the method at a
// store.
#pragma once

#include "platform/afx/controls/Controls.h"
#include "platform/hostlibs/propertyview/CGenericPropertyPage.h"
#include "platform/methodlib/CPumpSwitchCondsM48.h"

#include <array>
#include <cstdint>

class CLumoraM41PumpViewSwitchInit : public CGenericPropertyPage {
    LUMORA_DECLARE_DYNCREATE(CLumoraM41PumpViewSwitchInit)
public:
    static constexpr const char* s_pszCaption = "I/O";
    static constexpr int s_nSwitches = 4;
    static constexpr int s_nValves = 3;

    CLumoraM41PumpViewSwitchInit();

    // List position and switch state code are equal for 1 to 4 (On, Off,
    // Pulse, Toggle); anything else is position or code 0, "No Change".
    static int SwitchToSelection(std::int32_t state);
    static std::int32_t SelectionToSwitch(int selection);
    // The chart output list: "Flow Rate" to "Sample Temperature" are codes
    // 0 to 7 at positions 0 to 7, "pH" 14 at 8, "Conductivity" 15 at 9. A
    // code not in the list shows position 0; a position not in the list
    // stores "Flow Rate".
    static int ChartoutToSelection(CHART_OUTPUT_TYPE output);
    static CHART_OUTPUT_TYPE SelectionToChartout(int selection);
    // Valve position n (1 to 10) is ActionType 19 + n; position 0 and any
    // other action is No Change.
    static int ValvePosToSelection(ActionType position);
    static ActionType SelectionToValvePos(int selection);

    // Load (false) or store (true) of the switch initial-conditions section.
    bool DoDocDataExchange(bool store) override;

    // The working copy.
    const CPumpSwitchCondsM48& GetSwitchConds() const { return m_SwitchConds; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(afx::CDataExchange* pDX) override;
    void DeclareMessageMap(afx::MessageMap& map) override;

    // Selects the working copy's value in each of the eight lists, once
    // they all exist.
    void UpdateCBIndex();

    void OnSelchangeSwitch1() { OnSelchangeSwitch(1); }
    void OnSelchangeSwitch2() { OnSelchangeSwitch(2); }
    void OnSelchangeSwitch3() { OnSelchangeSwitch(3); }
    void OnSelchangeSwitch4() { OnSelchangeSwitch(4); }
    void OnSelchangeAnalogOutput();
    void OnSelchangeValve1() { OnSelchangeValve(1); }
    void OnSelchangeValve2() { OnSelchangeValve(2); }
    void OnSelchangeValve3() { OnSelchangeValve(3); }

private:
    // Switch n (1 to 4), valve n (1 to 3).
    void OnSelchangeSwitch(int n);
    void OnSelchangeValve(int n);
    afx::CComboBox& SwitchList(int n) { return m_cbSwitches[static_cast<std::size_t>(n - 1)]; }
    afx::CComboBox& ValveList(int n) { return m_cbValves[static_cast<std::size_t>(n - 1)]; }
    bool ListsExist() const;
    void FillLists();

    CPumpSwitchCondsM48 m_SwitchConds;
    std::array<afx::CComboBox, s_nSwitches> m_cbSwitches;
    afx::CComboBox m_cbAnalogOutput;
    std::array<afx::CComboBox, s_nValves> m_cbValves;
};
