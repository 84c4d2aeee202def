/*
 * Translates between positions in eight drop-down lists and the codes held in m_SwitchConds, the
 * working copy shared by the handlers and the section exchange. Setup fills the lists and then
 * selects the stored values; after that, each selection change writes one value back through the
 * matching conversion. Loading and storing go through DoDocDataExchange, which passes
 * UpdateCBIndex along so that the lists can follow the working copy. That refresh may be asked for
 * before the controls exist, in which case it does nothing and OnInitDialog makes the selections
 * later.
 */
#include "plugin/pump/CLumoraM41PumpViewSwitchInit.h"

#include "plugin/pump/ColumnsIoResource.h"

#include "plugin/core/CLumoraM48ViewsData.h"
#include "plugin/core/StoreMethodSection.h"

#include "platform/afx/DataExchange.h"

LUMORA_IMPLEMENT_DYNCREATE(CLumoraM41PumpViewSwitchInit, CGenericPropertyPage)

namespace {

// The order is part of the stored format: a position from 1 to 4 is written as the switch code
// itself, so moving "Pulse" from index 3 would change what a choice means.
constexpr std::array<const char*, 5> kSwitchItems{"No Change", "On", "Off", "Pulse", "Toggle"};
constexpr std::array<const char*, 3> kValveItems{"No Change", "Position 1", "Position 2"};

struct ChartItem {
    const char* name;
    CHART_OUTPUT_TYPE code;
};
// Position and code part ways after the temperatures, so both conversions go through this table
// and an entry can move without changing its code. "Flow Rate" has to stay first, because an
// unknown code falls back to position 0 while an unknown position falls back to CHART_FLOW_RATE.
constexpr std::array<ChartItem, 10> kChartItems{{
    {"Flow Rate", CHART_FLOW_RATE},
    {"System Pressure", CHART_SYSTEM_PRESSURE},
    {"%A", CHART_PERCENT_A},
    {"%B", CHART_PERCENT_B},
    {"%C", CHART_PERCENT_C},
    {"%D", CHART_PERCENT_D},
    {"Column Temperature", CHART_COLUMN_TEMPERATURE},
    {"Sample Temperature", CHART_SAMPLE_TEMPERATURE},
    {"pH", CHART_PH},
    {"Conductivity", CHART_CONDUCTIVITY},
}};

// The conversions accept more positions than kValveItems offers, so a stored position 7 converts
// to 7 rather than being taken for "No Change".
constexpr int kMaxValvePosition = 10;
// One below the first position's action, so that subtracting it gives a 1-based number and leaves
// 0 for "No Change". Action 21 gives 21 - 19 = 2, "Position 2".
constexpr int kValvePositionBase = ACTION_POSITION_1 - 1;

} // namespace

CLumoraM41PumpViewSwitchInit::CLumoraM41PumpViewSwitchInit()
    : CGenericPropertyPage(IDD_PUMPVIEW_SWITCHES, s_pszCaption) {}

int CLumoraM41PumpViewSwitchInit::SwitchToSelection(std::int32_t state) {
    return state >= 1 && state <= 4 ? state : 0;
}

std::int32_t CLumoraM41PumpViewSwitchInit::SelectionToSwitch(int selection) {
    // A combo box reports -1 when nothing is selected, and that ends up as "No Change" too.
    return selection >= 1 && selection <= 4 ? selection : CPumpSwitchCondsM48::s_nSwitchNoChange;
}

int CLumoraM41PumpViewSwitchInit::ChartoutToSelection(CHART_OUTPUT_TYPE output) {
    for (std::size_t i = 0; i < kChartItems.size(); ++i) {
        if (kChartItems[i].code == output) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

CHART_OUTPUT_TYPE CLumoraM41PumpViewSwitchInit::SelectionToChartout(int selection) {
    if (selection < 0 || selection >= static_cast<int>(kChartItems.size())) {
        return CHART_FLOW_RATE;
    }
    return kChartItems[static_cast<std::size_t>(selection)].code;
}

int CLumoraM41PumpViewSwitchInit::ValvePosToSelection(ActionType position) {
    const int n = position - kValvePositionBase;
    return n >= 1 && n <= kMaxValvePosition ? n : 0;
}

ActionType CLumoraM41PumpViewSwitchInit::SelectionToValvePos(int selection) {
    if (selection < 1 || selection > kMaxValvePosition) {
        return ACTION_NO_CHANGE;
    }
    return static_cast<ActionType>(kValvePositionBase + selection);
}

bool CLumoraM41PumpViewSwitchInit::OnInitDialog() {
    const bool result = CGenericPropertyPage::OnInitDialog();
    // The items must be there before UpdateCBIndex runs, since a selection needs an existing item.
    FillLists();
    UpdateCBIndex();
    return result;
}

void CLumoraM41PumpViewSwitchInit::DeclareMessageMap(afx::MessageMap& map) {
    CGenericPropertyPage::DeclareMessageMap(map);
    // The handlers run on the person's choices alone: Windows sends no CBN_SELCHANGE for
    // SetCurSel, so UpdateCBIndex does not write back into the working copy.
    map.OnControl(IDC_SWITCHINIT_SWITCH_1, win::CBN_SELCHANGE, [this] { OnSelchangeSwitch1(); });
    map.OnControl(IDC_SWITCHINIT_SWITCH_1 + 1, win::CBN_SELCHANGE,
                  [this] { OnSelchangeSwitch2(); });
    map.OnControl(IDC_SWITCHINIT_SWITCH_1 + 2, win::CBN_SELCHANGE,
                  [this] { OnSelchangeSwitch3(); });
    map.OnControl(IDC_SWITCHINIT_SWITCH_1 + 3, win::CBN_SELCHANGE,
                  [this] { OnSelchangeSwitch4(); });
    map.OnControl(IDC_SWITCHINIT_ANALOG_OUTPUT, win::CBN_SELCHANGE,
                  [this] { OnSelchangeAnalogOutput(); });
    map.OnControl(IDC_SWITCHINIT_VALVE_1, win::CBN_SELCHANGE, [this] { OnSelchangeValve1(); });
    map.OnControl(IDC_SWITCHINIT_VALVE_1 + 1, win::CBN_SELCHANGE, [this] { OnSelchangeValve2(); });
    map.OnControl(IDC_SWITCHINIT_VALVE_1 + 2, win::CBN_SELCHANGE, [this] { OnSelchangeValve3(); });
}

void CLumoraM41PumpViewSwitchInit::DoDataExchange(afx::CDataExchange* pDX) {
    CGenericPropertyPage::DoDataExchange(pDX);
    // The values move through the selection handlers, not through the
    // exchange.
    for (int n = 1; n <= s_nSwitches; ++n) {
        // The control ids of the switches must be consecutive, as must those of the valves: switch
        // 3 is the first id plus 2.
        afx::DDX_Control(pDX, IDC_SWITCHINIT_SWITCH_1 + n - 1, SwitchList(n));
    }
    afx::DDX_Control(pDX, IDC_SWITCHINIT_ANALOG_OUTPUT, m_cbAnalogOutput);
    for (int n = 1; n <= s_nValves; ++n) {
        afx::DDX_Control(pDX, IDC_SWITCHINIT_VALVE_1 + n - 1, ValveList(n));
    }
}

bool CLumoraM41PumpViewSwitchInit::ListsExist() const {
    for (const afx::CComboBox& list : m_cbSwitches) {
        if (!list.HasWindow()) {
            return false;
        }
    }
    for (const afx::CComboBox& list : m_cbValves) {
        if (!list.HasWindow()) {
            return false;
        }
    }
    return m_cbAnalogOutput.HasWindow();
}

void CLumoraM41PumpViewSwitchInit::FillLists() {
    for (afx::CComboBox& list : m_cbSwitches) {
        // Emptying first keeps a second fill from doubling the items and shifting the positions
        // the conversions rely on.
        list.ResetContent();
        for (const char* item : kSwitchItems) {
            list.AddString(item);
        }
    }
    m_cbAnalogOutput.ResetContent();
    for (const ChartItem& item : kChartItems) {
        m_cbAnalogOutput.AddString(item.name);
    }
    for (afx::CComboBox& list : m_cbValves) {
        list.ResetContent();
        for (const char* item : kValveItems) {
            list.AddString(item);
        }
    }
}

void CLumoraM41PumpViewSwitchInit::UpdateCBIndex() {
    if (!ListsExist()) {
        return;
    }
    for (int n = 1; n <= s_nSwitches; ++n) {
        SwitchList(n).SetCurSel(SwitchToSelection(m_SwitchConds.GetSwitch(n)));
    }
    m_cbAnalogOutput.SetCurSel(ChartoutToSelection(m_SwitchConds.GetAnalogOutput()));
    // A position the list does not offer (3 to 10) shows no item and stays
    // in the working copy until the person chooses one.
    for (int n = 1; n <= s_nValves; ++n) {
        ValveList(n).SetCurSel(ValvePosToSelection(m_SwitchConds.GetAuxValve(n)));
    }
}

void CLumoraM41PumpViewSwitchInit::OnSelchangeSwitch(int n) {
    m_SwitchConds.SetSwitch(n, SelectionToSwitch(SwitchList(n).GetCurSel()));
}

void CLumoraM41PumpViewSwitchInit::OnSelchangeAnalogOutput() {
    m_SwitchConds.SetAnalogOutput(SelectionToChartout(m_cbAnalogOutput.GetCurSel()));
}

void CLumoraM41PumpViewSwitchInit::OnSelchangeValve(int n) {
    m_SwitchConds.SetAuxValve(n, SelectionToValvePos(ValveList(n).GetCurSel()));
}

bool CLumoraM41PumpViewSwitchInit::DoDocDataExchange(bool store) {
    // When the base exchange fails, the method section is neither read nor written.
    if (!CGenericPropertyPage::DoDocDataExchange(store)) {
        return false;
    }
    return ExchangeMethodSection(*this, store, m_SwitchConds, &CLumoraM48Method::GetPumpSwitchConds,
                                 &CLumoraM48Method::SetPumpSwitchConds,
                                 [this] { UpdateCBIndex(); });
}
