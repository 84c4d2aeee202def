/*
 * Edits a working copy of the pump's initial conditions and hosts an optional panel whose
 * exchanges run together with the page's own. A load copies the record from the method, works out
 * the run time, solvent delay and sampling steps for comprehensive methods, and selects the list
 * entries. The text fields then move through DoDataExchange, while the degasser and stroke lists
 * write to the working copy from their selection handlers. The editor mode decides which fields
 * are shown and whether the run time is typed or computed. On store, fields that are edited
 * elsewhere are taken over from the method first.
 */
#include "plugin/pump/CLumoraM41PumpViewInitConds.h"

#include "plugin/pump/InitCondsResource.h"

#include "plugin/core/CLumoraM48ViewsData.h"
#include "plugin/core/CMethodExpansion.h"
#include "plugin/core/CPanelPage.h"
#include "plugin/core/ConfigurationStore.h"
#include "plugin/core/CreateByName.h"
#include "plugin/core/StoreMethodSection.h"

#include "platform/afx/DataExchange.h"
#include "platform/hostlibs/inletutil/FloatExchange.h"
#include "platform/methodlib/CLumoraM48Method.h"
#include "platform/methodlib/MDMethodTypes.h"
#include "platform/text/NumberText.h"
#include "platform/win/Messages.h"

#include <array>
#include <string>

LUMORA_IMPLEMENT_DYNAMIC(CLumoraM41PumpViewInitConds, CGenericPropertyPage)

namespace {

using namespace LumoraM41MDMethodTypes;

// The two arrays run in parallel: position 2 in the list, "100µl", stands for 100.0. Entries have
// to be added to both at the same place.
constexpr std::array<float, 4> kStrokeVolumes{25.0f, 50.0f, 100.0f, 130.0f};
constexpr std::array<const char*, 4> kStrokeItems{"25µl", "50µl", "100µl", "130µl"};

constexpr const char* kSamplingStepsCaption = "Sampling Steps:";
constexpr const char* kMaxStepsCaption = "Max Steps Reached:";

// The modes the page knows; any other counts as single dimension.
int KnownMode(int mode) {
    // The range test relies on the editor modes being numbered consecutively between these two.
    return mode >= EDITOR_SINGLE_DIMENSION && mode <= EDITOR_COMPREHENSIVE_SAMPLING
               ? mode
               : EDITOR_SINGLE_DIMENSION;
}

// A computed value that could not be worked out shows as an empty field.
std::string Minutes(float value) {
    // Negative marks a value as not worked out, so a real 0 still shows as 0.00.
    return value < 0.0f ? std::string() : text::FormatFixed(value, 2);
}

} // namespace

CLumoraM41PumpViewInitConds::CLumoraM41PumpViewInitConds(int editorMode)
    : CGenericPropertyPage(IDD_PUMPVIEW_INITCONDS, s_pszCaption),
      m_nEditorMode(KnownMode(editorMode)) {}

int CLumoraM41PumpViewInitConds::StrokeToSelection(float volume) {
    // Position 0 is also the fallback, so the search starts at 1: 100.0 gives 2, while 25.0 and an
    // unlisted 75.0 both give 0.
    for (std::size_t i = 1; i < kStrokeVolumes.size(); ++i) {
        if (volume == kStrokeVolumes[i]) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

float CLumoraM41PumpViewInitConds::SelectionToStroke(int selection) {
    // A selection of -1, meaning none, gets the smallest volume, as does a position beyond the
    // list.
    if (selection < 1 || selection >= static_cast<int>(kStrokeVolumes.size())) {
        return kStrokeVolumes[0];
    }
    return kStrokeVolumes[static_cast<std::size_t>(selection)];
}

// Set-up and the editor mode

bool CLumoraM41PumpViewInitConds::OnInitDialog() {
    // The base's field exchange binds the two lists.
    const bool result = CGenericPropertyPage::OnInitDialog();
    // Filled after the base call, because the lists have no window before it. The selections are
    // made at the end by UpdateCBIndex, once there are items to select.
    if (m_cbStroke.HasWindow()) {
        m_cbStroke.ResetContent();
        for (const char* item : kStrokeItems) {
            m_cbStroke.AddString(item);
        }
    }
    if (m_cbDegasser.HasWindow()) {
        // Asked before the list is filled, because FillDegasserList can itself call
        // SetDegasserType and so could change the answer.
        const bool configured = IsDegasserTypeConfigured();
        FillDegasserList(GetDegasserType());
        if (!configured) {
            // With no type configured yet, the list is filled from the current value now and once
            // more when the timer fires.
            SetTimer(s_nDegasserTimerId, s_nDegasserTimerPeriod, win::TimerKind::OneShot);
        }
    }
    UpdateFirstDimensionalFields(m_nEditorMode);
    UpdateCBIndex();
    return result;
}

void CLumoraM41PumpViewInitConds::ConfigurePage(CPanelPage* panel, int editorMode) {
    // The panel is created once, and only after the page has its own window. Later calls skip this
    // block and just adjust visibility and mode; a failed creation leaves both unchanged.
    if (HasWindow() && panel != nullptr && !panel->HasWindow()) {
        if (!panel->CreatePanel(this)) {
            return;
        }
        // The pointer and the window handle are set together, since GetSecDimPanel needs both.
        m_pSecDimPanel = panel;
        m_hSecDimPanel = panel->m_hWnd;
        panel->SetWindowPos(s_nPanelLeft, s_nPanelTop);
        // The panel shows the method's values from the start, so that a
        // store before the next load does not write its defaults.
        ExchangePanel(false);
    }
    if (CPanelPage* shown = GetSecDimPanel()) {
        shown->ShowWindow(KnownMode(editorMode) != EDITOR_SINGLE_DIMENSION ? afx::SW_SHOW
                                                                           : afx::SW_HIDE);
    }
    UpdateFirstDimensionalFields(editorMode);
}

CPanelPage* CLumoraM41PumpViewInitConds::GetSecDimPanel() const {
    // The handle is kept apart from the pointer so that a destroyed panel window is noticed
    // without touching the panel object.
    return m_pSecDimPanel != nullptr && win::IsWindow(m_hSecDimPanel) ? m_pSecDimPanel : nullptr;
}

void CLumoraM41PumpViewInitConds::UpdateFirstDimensionalFields(int editorMode) {
    // The mode is remembered even without a window; OnInitDialog applies it later.
    m_nEditorMode = KnownMode(editorMode);
    if (!HasWindow()) {
        return;
    }
    const bool comprehensive = IsComprehensiveMode();
    const bool sampling = m_nEditorMode == EDITOR_COMPREHENSIVE_SAMPLING;
    // In comprehensive modes the run time is a computed result, so its edit is locked.
    EnableControl(!comprehensive, IDC_INITCONDS_RUN_TIME);
    ShowControl(IDC_INITCONDS_SOLVENT_DELAY_LABEL, comprehensive);
    ShowControl(IDC_INITCONDS_SOLVENT_DELAY, comprehensive);
    ShowControl(IDC_INITCONDS_SAMPLING_STEPS_LABEL, sampling);
    ShowControl(IDC_INITCONDS_SAMPLING_STEPS, sampling);
    // What DoDataExchange shows depends on the mode, so the fields are loaded again. This replaces
    // text not yet read into the working copy.
    UpdateData(false);
}

void CLumoraM41PumpViewInitConds::ShowControl(int controlId, bool show) {
    if (CWnd* control = GetDlgItem(controlId)) {
        control->ShowWindow(show ? afx::SW_SHOW : afx::SW_HIDE);
    }
}

// The lists

void CLumoraM41PumpViewInitConds::FillDegasserList(std::int32_t degasserType) {
    if (!m_cbDegasser.HasWindow()) {
        return;
    }
    m_cbDegasser.ResetContent();
    // The items' positions are the mode numbers, because OnSelchangeDegasserMode stores the
    // position as the mode: "Continuous" is 2 for type 1, and "On" is 1 for type 2. Reordering the
    // items would change what gets stored.
    switch (degasserType) {
    case 1:
        for (const char* item : {"Off", "Normal", "Continuous"}) {
            m_cbDegasser.AddString(item);
        }
        m_cbDegasser.EnableWindow(true);
        break;
    case 2:
        for (const char* item : {"Off", "On"}) {
            m_cbDegasser.AddString(item);
        }
        m_cbDegasser.EnableWindow(true);
        break;
    case 0:
        m_cbDegasser.EnableWindow(false);
        break;
    default:
        // An unknown type is reset to 0 and then treated like it: an empty, disabled list.
        SetDegasserType(0);
        m_cbDegasser.EnableWindow(false);
        break;
    }
}

void CLumoraM41PumpViewInitConds::UpdateCBIndex() {
    // Both lists have to be bound first; the field exchange does that.
    if (!m_cbDegasser.HasWindow() || !m_cbStroke.HasWindow()) {
        return;
    }
    // A disabled list is empty, so there is nothing to select and the working copy keeps its mode.
    if (m_cbDegasser.IsWindowEnabled()) {
        // A mode the list does not offer selects nothing.
        m_cbDegasser.SetCurSel(m_InitConds.GetDegasserMode());
    }
    m_cbStroke.SetCurSel(StrokeToSelection(m_InitConds.GetStrokeVolume()));
}

void CLumoraM41PumpViewInitConds::OnSelchangeDegasserMode() {
    // With nothing selected the index is negative and the working copy keeps its mode.
    if (const int selected = m_cbDegasser.GetCurSel(); selected >= 0) {
        m_InitConds.SetDegasserMode(selected);
    }
}

void CLumoraM41PumpViewInitConds::OnSelchangeStrokeLength() {
    if (const int selected = m_cbStroke.GetCurSel(); selected >= 0) {
        m_InitConds.SetStrokeVolume(SelectionToStroke(selected));
    }
}

void CLumoraM41PumpViewInitConds::OnTimer(unsigned timerId) {
    if (timerId != s_nDegasserTimerId) {
        return;
    }
    KillTimer(s_nDegasserTimerId);
    // Refilling empties the list and with it the selection, so UpdateCBIndex has to follow to
    // select the mode again.
    FillDegasserList(GetDegasserType());
    UpdateCBIndex();
}

void CLumoraM41PumpViewInitConds::DeclareMessageMap(afx::MessageMap& map) {
    CGenericPropertyPage::DeclareMessageMap(map);
    map.OnControl(IDC_INITCONDS_DEGASSER, win::CBN_SELCHANGE,
                  [this] { OnSelchangeDegasserMode(); });
    map.OnControl(IDC_INITCONDS_STROKE, win::CBN_SELCHANGE, [this] { OnSelchangeStrokeLength(); });
    map.On(win::WM_TIMER, [this](win::WPARAM timerId, win::LPARAM) -> win::LRESULT {
        OnTimer(static_cast<unsigned>(timerId));
        return 0;
    });
}

// Field exchange

void CLumoraM41PumpViewInitConds::DoDataExchange(afx::CDataExchange* pDX) {
    CGenericPropertyPage::DoDataExchange(pDX);
    // Read into a copy: a refused field leaves the working copy as it was.
    CPumpInitCondsM48 record = m_InitConds;

    std::array<std::string, 4> names{record.GetSolventNameA(), record.GetSolventNameB(),
                                     record.GetSolventNameC(), record.GetSolventNameD()};
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The four solvent edits need consecutive control ids in the order A to D, matching the
        // names array.
        afx::DDX_Text(pDX, IDC_INITCONDS_SOLVENT_A + static_cast<int>(i), names[i]);
    }

    float flowRamp = record.GetFlowRamp();
    DDX_EditFloat(pDX, IDC_INITCONDS_FLOW_RAMP, flowRamp, 2);
    // A refused value ends the exchange here, before the record is copied back at the end.
    DDV_MinMaxFloat(pDX, flowRamp, s_fFlowRampMin, s_fFlowRampMax);

    // The two limits are not compared with each other.
    int high = record.GetHighPressureLimit();
    afx::DDX_Text(pDX, IDC_INITCONDS_HIGH_LIMIT, high);
    afx::DDV_MinMaxInt(pDX, high, s_nPressureMin, s_nPressureMax);
    int low = record.GetLowPressureLimit();
    afx::DDX_Text(pDX, IDC_INITCONDS_LOW_LIMIT, low);
    afx::DDV_MinMaxInt(pDX, low, s_nPressureMin, s_nPressureMax);

    // The lists' values move through their handlers and UpdateCBIndex.
    afx::DDX_Control(pDX, IDC_INITCONDS_DEGASSER, m_cbDegasser);
    afx::DDX_Control(pDX, IDC_INITCONDS_STROKE, m_cbStroke);

    // In comprehensive modes the record's run time is left alone, so the computed figure on
    // display does not end up in the working copy.
    if (!IsComprehensiveMode()) {
        float runTime = record.GetRunTime();
        DDX_EditFloat(pDX, IDC_INITCONDS_RUN_TIME, runTime, 2);
        DDV_MinMaxFloat(pDX, runTime, s_fRunTimeMin, s_fRunTimeMax);
        record.SetRunTime(runTime);
    } else if (!pDX->m_bSaveAndValidate) {
        // Computed values are only shown, never read back.
        SetDlgItemText(IDC_INITCONDS_RUN_TIME, Minutes(m_fComputedRunTime));
        SetDlgItemText(IDC_INITCONDS_SOLVENT_DELAY, Minutes(m_fSolventDelay));
        if (m_nEditorMode == EDITOR_COMPREHENSIVE_SAMPLING) {
            SetDlgItemText(IDC_INITCONDS_SAMPLING_STEPS, m_nSamplingSteps < 0
                                                             ? std::string()
                                                             : text::FormatInt(m_nSamplingSteps));
        }
    }

    if (CPanelPage* panel = GetSecDimPanel()) {
        const bool store = pDX->m_bSaveAndValidate;
        // On store the panel's limits are checked before its fields are read; on load only its
        // fields are filled.
        if ((store && !panel->ValidateLimits()) || !panel->UpdateData(store)) {
            // The panel has shown its message and put the focus on its
            // field; leave the focus there.
            pDX->m_hWndLastControl = win::kNoWindow;
            pDX->Fail();
        }
    }

    // Reached only when the page's checks and the panel's have passed. The degasser mode and
    // stroke volume are already in the record, which began as a copy of m_InitConds.
    record.SetSolventNameA(names[0]);
    record.SetSolventNameB(names[1]);
    record.SetSolventNameC(names[2]);
    record.SetSolventNameD(names[3]);
    record.SetFlowRamp(flowRamp);
    record.SetHighPressureLimit(high);
    record.SetLowPressureLimit(low);
    m_InitConds = record;
}

// The method

bool CLumoraM41PumpViewInitConds::DoDocDataExchange(bool store) {
    if (!CGenericPropertyPage::DoDocDataExchange(store)) {
        return false;
    }
    const bool exchanged = ExchangeMethodSection(
        *this, store, m_InitConds, &CLumoraM48Method::GetPumpInitConds,
        &CLumoraM48Method::SetPumpInitConds,
        [this](const CLumoraM48Method& method) {
            // The volume the list shows is the one the page keeps.
            m_InitConds.SetStrokeVolume(
                SelectionToStroke(StrokeToSelection(m_InitConds.GetStrokeVolume())));
            // Works from the method just loaded, so the computed fields match it at the next load
            // exchange.
            ComputeValues(method);
            UpdateCBIndex();
        },
        [this](CPumpInitCondsM48& working, const CPumpInitCondsM48& stored) {
            AdoptOtherFields(working, stored);
        });
    // The panel's turn comes only after the page's own section went through; a failure there
    // leaves the panel out.
    return exchanged && ExchangePanel(store);
}

// Without this step, storing the page would put back the flow and composition from its last load
// and undo what the gradient page has since written for its time 0.0 entry.
void CLumoraM41PumpViewInitConds::AdoptOtherFields(CPumpInitCondsM48& working,
                                                   const CPumpInitCondsM48& stored) const {
    // The gradient page sets the initial flow and composition; in
    // comprehensive modes the run time is worked out, not edited here.
    working.SetInitialFlow(stored.GetInitialFlow());
    working.SetInitialA(stored.GetInitialA());
    working.SetInitialB(stored.GetInitialB());
    working.SetInitialC(stored.GetInitialC());
    working.SetInitialD(stored.GetInitialD());
    working.SetSolventBInUse(stored.GetSolventBInUse());
    working.SetSolventCInUse(stored.GetSolventCInUse());
    working.SetSolventDInUse(stored.GetSolventDInUse());
    if (IsComprehensiveMode()) {
        working.SetRunTime(stored.GetRunTime());
    }
}

bool CLumoraM41PumpViewInitConds::ExchangePanel(bool store) {
    CPanelPage* panel = GetSecDimPanel();
    // Having no panel counts as success, so the page works alone in the same way.
    if (panel == nullptr) {
        return true;
    }
    // The panel sits in no view: it edits this page's data object.
    panel->SetData(GetData());
    return panel->DoDocDataExchange(store);
}

void CLumoraM41PumpViewInitConds::ComputeValues(const CLumoraM48Method& method) {
    // Reset first, so that another method type or a failed expansion shows empty fields instead of
    // the previous method's figures.
    m_fComputedRunTime = -1.0f;
    m_fSolventDelay = -1.0f;
    m_nSamplingSteps = -1;
    const MD_METHOD_TYPE type = method.GetMultiDimMethod()->GetMDMethodType();
    // The method's own type decides here, not the editor mode the page is in.
    if (type != MD_COMPREHENSIVE_STEP && type != MD_COMPREHENSIVE_SAMPLING) {
        return;
    }
    const auto expander = CreateByName<CMethodExpansion>("CMDMethodExpander");
    // Without an expander, or when it fails, the three values stay at -1.
    if (expander != nullptr && expander->Expand(method, IsAuxValvePresent(kSaltDivertValve))) {
        m_fComputedRunTime = expander->GetRunTime();
        m_fSolventDelay = expander->GetSolventDelay();
        if (type == MD_COMPREHENSIVE_SAMPLING) {
            m_nSamplingSteps = expander->GetSamplingSteps();
        }
    }
    // The caption tells the reader when the step count equals the maximum. A count of -1 keeps the
    // normal caption.
    if (type == MD_COMPREHENSIVE_SAMPLING && HasWindow()) {
        SetDlgItemText(IDC_INITCONDS_SAMPLING_STEPS_LABEL,
                       m_nSamplingSteps == CMethodExpansion::s_nMaxSamplingSteps
                           ? kMaxStepsCaption
                           : kSamplingStepsCaption);
    }
}
