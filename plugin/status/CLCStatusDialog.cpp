/*
 * Keeps a copy of the last instrument status and shows it in the page's lamps, labels and
 * captions. The constructor ties control ids to members, the update methods fill those members,
 * and Refresh starts the data exchange in which the bindings serve the controls. Each exchange
 * also decides, from the configured oven make and the autosampler, which temperatures are visible.
 * Pump values arrive with the system status or separately through SetPumpValues. Clicks on the
 * ready and OK lamps use the state and text kept from the last status.
 */
#include "plugin/status/CLCStatusDialog.h"

#include "plugin/status/StatusPageControls.h"
#include "plugin/status/StatusResource.h"
#include "plugin/status/StatusValueText.h"

#include "platform/hostlibs/inletutil/InstrumentSettings.h"
#include "platform/win/Window.h"

#include <array>

LUMORA_IMPLEMENT_DYNAMIC(CLCStatusDialog, CFirstDimStatusPage)

namespace {

// The column captions and which column temperatures show, by the
// configured oven make; the first matching row counts.
struct OvenRow {
    const char* make; // null: any make, also none
    bool contains;    // the make holds the text anywhere, else it equals it
    const char* caption1;
    const char* caption2;
    bool enable1;
    bool enable2;
    bool show1;
    bool show2;
};

// The row with the null make ends the search, so it must stay last. Comparison is case-sensitive.
// In each row the enable flags equal the show flags, so a hidden temperature also has a disabled
// caption.
constexpr std::array<OvenRow, 10> kOvenRows{{
    {"HP1100", false, "Column Left   (°C) :", "Column Right  (°C) :", true, true, true, true},
    {"HP1050", false, "Column Temp 1 (°C) :", "Column Temp 2 (°C) :", true, false, true, false},
    {"JASCO900", false, "Oven Temp (°C) :", "Oven Temp (°C) :", true, false, true, false},
    {"Jasco1500", false, "Oven Temp (°C) :", "Oven Temp (°C) :", true, false, true, false},
    {"LumoraM13", true, "Column Temp 1 (°C) :", "Column Temp 2 (°C) :", true, false, true, false},
    {"LumoraM35", true, "Column Temp   (°C) :", "Column Temp   (°C) :", true, false, true, false},
    {"MICROTECH", false, "Column Temp 1 (°C) :", "Column Temp 2 (°C) :", true, true, true, true},
    {"LumoraM48", false, "Column Temp (°C) :", "Column Temp 2 (°C) :", true, false, true, false},
    {"Shimadzu", false, "Oven Temp   (°C) :", "Column Right  (°C) :", true, false, true, false},
    {nullptr, false, "Column Left   (°C) :", "Column Right  (°C) :", false, false, false, false},
}};

// A make of "LumoraM35 B" takes the LumoraM35 row, which accepts the text anywhere. "LumoraM48 B"
// equals no row and falls through to the null row, which hides both temperatures, as does an empty
// make.
const OvenRow& RowForMake(const std::string& make) {
    for (const OvenRow& row : kOvenRows) {
        if (row.make == nullptr) {
            return row;
        }
        if (row.contains ? make.find(row.make) != std::string::npos : make == row.make) {
            return row;
        }
    }
    // The null row already returns inside the loop; this gives the function a result on every
    // path.
    return kOvenRows.back();
}

} // namespace

// The bindings are set up once, before a window exists; later updates only change the members.
CLCStatusDialog::CLCStatusDialog() {
    using Colouring = CStatusBindings::Colouring;
    m_Bindings.AddLamp(IDC_LCSTATUS_RUNNING, m_nRunning, kRunningLamp, Colouring::Fixed);
    m_Bindings.AddLamp(IDC_LCSTATUS_PUMPON, m_nPumpOn, kPumpOnLamp, Colouring::Fixed);
    m_Bindings.AddLamp(IDC_LCSTATUS_INJECTOR, m_nInjectorCycle, kInjectorLamp, Colouring::Fixed);
    m_Bindings.AddLamp(IDC_LCSTATUS_READY, m_nReadyState, kReadyLamp, Colouring::ByState);
    m_Bindings.AddLamp(IDC_LCSTATUS_OK, m_nErrorState, kOkLamp, Colouring::ByState);
    m_Bindings.AddLabel(IDC_LCSTATUS_RUNTIME, m_fRunTime, 5, 3);
    m_Bindings.AddLabel(IDC_LCSTATUS_FLOW, m_fFlow, 5, 3);
    m_Bindings.AddLabel(IDC_LCSTATUS_PRESSURE, m_fPressure, 4, 1);
    m_Bindings.AddLabel(IDC_LCSTATUS_COLUMN1, m_fColumnTemperature1, 5, 2);
    m_Bindings.AddLabel(IDC_LCSTATUS_COLUMN2, m_fColumnTemperature2, 5, 2);
    m_Bindings.AddLabel(IDC_LCSTATUS_SAMPLE, m_fSampleTemperature, 5, 1);
    m_Bindings.AddLabel(IDC_LCSTATUS_PERCENT_A, m_fPercentA, 3, 1);
    m_Bindings.AddLabel(IDC_LCSTATUS_PERCENT_B, m_fPercentB, 3, 1);
    m_Bindings.AddLabel(IDC_LCSTATUS_PERCENT_C, m_fPercentC, 3, 1);
    m_Bindings.AddLabel(IDC_LCSTATUS_PERCENT_D, m_fPercentD, 3, 1);
    // These two labels are given functions instead of members, so the text is formed from the
    // current member when the function runs.
    m_Bindings.AddLabel(IDC_LCSTATUS_MODE, [this] { return m_strDetectorMode; });
    m_Bindings.AddLabel(IDC_LCSTATUS_SCAN, [this] { return StatusIntText(m_nScan, 3); });
    m_Bindings.AddCaption(IDC_LCSTATUS_RUNTIME_CAPTION, m_strRunTimeCaption);
    m_Bindings.AddCaption(IDC_LCSTATUS_COLUMN1_CAPTION, m_strColumnCaption1);
    m_Bindings.AddCaption(IDC_LCSTATUS_COLUMN2_CAPTION, m_strColumnCaption2);
}

// Copies without refreshing, so that each caller can finish its own changes and then update the
// window once. The pump-on state is taken here too; only flow, pressure and the four percentages
// are left out.
void CLCStatusDialog::TakeAllButPump(const CInletSystemStatus& status) {
    m_nRunning = status.GetRunning();
    m_nReadyState = status.GetReadyState();
    m_nErrorState = status.GetErrorState();
    m_fRunTime = status.GetRunTime();
    m_nInjectorCycle = status.GetInjectorCycle();
    m_fSampleTemperature = status.GetSampleTemperature();
    m_nPumpOn = status.GetPumpOn();
    m_nScan = status.GetScan();
    m_fColumnTemperature1 = status.GetColumnTemperature1();
    m_fColumnTemperature2 = status.GetColumnTemperature2();
    // An empty status info is replaced by the not-installed text, so the mode label is not left
    // blank.
    m_strDetectorMode =
        status.GetStatusInfo().empty() ? std::string(s_pszNotInstalled) : status.GetStatusInfo();
    m_strNotReadyInfo = status.GetNotReadyInfo();
    m_strErrorInfo = status.GetErrorInfo();
}

void CLCStatusDialog::UpdateFromSystemStatus(const CInletSystemStatus& status) {
    TakeAllButPump(status);
    m_fFlow = status.GetFlow();
    m_fPressure = status.GetPressure();
    m_fPercentA = status.GetPercentA();
    m_fPercentB = status.GetPercentB();
    m_fPercentC = status.GetPercentC();
    m_fPercentD = status.GetPercentD();
    Refresh();
}

// Flow, pressure and percentages keep their previous values, for example those from SetPumpValues,
// and are shown again with the new status.
void CLCStatusDialog::UpdateFromSystemStatusExceptPump(const CInletSystemStatus& status) {
    TakeAllButPump(status);
    Refresh();
}

// Refreshes by itself, so it may be called before or after UpdateFromSystemStatusExceptPump, which
// does not touch these six values.
void CLCStatusDialog::SetPumpValues(float flow, float pressure, float percentA, float percentB,
                                    float percentC, float percentD) {
    m_fFlow = flow;
    m_fPressure = pressure;
    m_fPercentA = percentA;
    m_fPercentB = percentB;
    m_fPercentC = percentC;
    m_fPercentD = percentD;
    Refresh();
}

// The argument false means from members to controls. Without a window the values are just kept,
// and a later exchange can show them.
void CLCStatusDialog::Refresh() {
    if (HasWindow()) {
        UpdateData(false);
    }
}

// The appearance of the bound controls is set before the base class initialises the page, and the
// base's result is returned unchanged.
bool CLCStatusDialog::OnInitDialog() {
    m_Bindings.SetAppearance(*this);
    const bool result = CFirstDimStatusPage::OnInitDialog();
    ShowPageControl(*this, IDC_LCSTATUS_FLOW_CAPTION, true);
    ShowPageControl(*this, IDC_LCSTATUS_FLOW_UL_CAPTION, false);
    return result;
}

void CLCStatusDialog::DoDataExchange(afx::CDataExchange* pDX) {
    CFirstDimStatusPage::DoDataExchange(pDX);
    // Set before the bindings run, so that the caption is current in the same pass.
    m_strRunTimeCaption = s_pszRunTimeCaption;
    ShowMillilitreFlowCaption(*this, IDC_LCSTATUS_FLOW_CAPTION, IDC_LCSTATUS_FLOW_UL_CAPTION);
    m_Bindings.Exchange(pDX);
    UpdateSampleTemperatureDisplay();
    UpdateColumnCaptionsByOvenMake();
    // The qualified call runs the generic page's own version, not an override, and hands on the
    // direction of the exchange.
    CGenericPropertyPage::DoDocDataExchange(pDX->m_bSaveAndValidate);
}

void CLCStatusDialog::UpdateSampleTemperatureDisplay() {
    // Leaves everything as it is while the window or the sample picture does not exist.
    if (!HasWindow() || !win::IsWindow(GetDlgItemHandle(IDC_LCSTATUS_SAMPLE_PICTURE))) {
        return;
    }
    const bool controlled = GetHasTempControlledAutosampler() != 0;
    // The flag is true when the temperature is to be seen; the placeholder gets the opposite, so
    // just one of the two is meant to show.
    MoveControlOutOfView(GetDlgItemHandle(IDC_LCSTATUS_SAMPLE), controlled);
    ShowPageControl(*this, IDC_LCSTATUS_SAMPLE_PICTURE, true);
    ShowPageControl(*this, IDC_LCSTATUS_SAMPLE_PLACEHOLDER, !controlled);
    EnableControl(controlled, IDC_LCSTATUS_SAMPLE_CAPTION);
}

// Runs in each exchange, so a changed oven setting takes effect at the next refresh. If the make
// stays empty, both column temperatures are hidden.
void CLCStatusDialog::UpdateColumnCaptionsByOvenMake() {
    std::string make;
    RegGetInstrumentMake("OVEN", make);
    const OvenRow& row = RowForMake(make);
    SetColumnTemperatureLabels(row.caption1, row.caption2, row.enable1, row.enable2, row.show1,
                               row.show2);
}

void CLCStatusDialog::SetColumnTemperatureLabels(const std::string& caption1,
                                                 const std::string& caption2, bool enable1,
                                                 bool enable2, bool show1, bool show2) {
    if (!HasWindow()) {
        return;
    }
    // All four controls must exist before anything is changed; otherwise captions, enabling and
    // visibility could be left half updated.
    for (const int id : {IDC_LCSTATUS_COLUMN1_CAPTION, IDC_LCSTATUS_COLUMN2_CAPTION,
                         IDC_LCSTATUS_COLUMN1_PICTURE, IDC_LCSTATUS_COLUMN2_PICTURE}) {
        if (!win::IsWindow(GetDlgItemHandle(id))) {
            return;
        }
    }
    m_strColumnCaption1 = caption1;
    m_strColumnCaption2 = caption2;
    EnableControl(enable1, IDC_LCSTATUS_COLUMN1_CAPTION);
    EnableControl(enable2, IDC_LCSTATUS_COLUMN2_CAPTION);
    // As with the sample temperature, each value and its placeholder get opposite flags.
    MoveControlOutOfView(GetDlgItemHandle(IDC_LCSTATUS_COLUMN1), show1);
    MoveControlOutOfView(GetDlgItemHandle(IDC_LCSTATUS_COLUMN2), show2);
    ShowPageControl(*this, IDC_LCSTATUS_COLUMN1_PLACEHOLDER, !show1);
    ShowPageControl(*this, IDC_LCSTATUS_COLUMN2_PLACEHOLDER, !show2);
}

// Uses the state and text of the last status taken, not a fresh query, so both belong to the same
// update.
void CLCStatusDialog::OnClickReady() {
    ShowNotReadyInformation(m_nReadyState, m_strNotReadyInfo);
}

void CLCStatusDialog::OnClickOk() {
    ShowErrorInformation(m_nErrorState, m_strErrorInfo);
}

// The base class's entries go in first. The handlers capture this page, and the lamps' control ids
// serve as command ids.
void CLCStatusDialog::DeclareMessageMap(afx::MessageMap& map) {
    CFirstDimStatusPage::DeclareMessageMap(map);
    map.OnCommand(IDC_LCSTATUS_READY, [this] { OnClickReady(); });
    map.OnCommand(IDC_LCSTATUS_OK, [this] { OnClickOk(); });
}
