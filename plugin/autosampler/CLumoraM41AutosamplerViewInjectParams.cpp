/*
 * Edits a working copy of the method's injection section on a property page. DoDocDataExchange
 * moves the section between the method and m_Inject, and DoDataExchange moves the four numeric
 * fields between m_Inject and the controls. The two lists take another path: UpdateCBIndex sets
 * them from m_Inject, and their selection handlers write a choice straight back. The upper limit
 * of the loop off-line time is kept outside the page, in one static shared by all instances, so
 * exchanging a method on one page also changes the limit on another.
 */
#include "plugin/autosampler/CLumoraM41AutosamplerViewInjectParams.h"

#include "plugin/autosampler/AutosamplerResource.h"

#include "plugin/core/CLumoraM48ViewsData.h"
#include "plugin/core/RecordFieldExchange.h"
#include "plugin/core/StoreMethodSection.h"

#include "platform/afx/DataExchange.h"

LUMORA_IMPLEMENT_DYNCREATE(CLumoraM41AutosamplerViewInjectParams, CGenericPropertyPage)

namespace {

// Returns a reference so that the getter and the setter work on the same float. The static is
// initialised on the first call from either of them and outlives the pages.
float& LoopOfflineBound() {
    static float bound = CLumoraM41AutosamplerViewInjectParams::s_fLoopOfflineBoundInitial;
    return bound;
}

// Clearing first keeps a second fill from doubling the items. The handlers work with list
// positions, so the box must keep the names in the given order.
void FillList(afx::CComboBox& list, const std::vector<std::string>& names) {
    list.ResetContent();
    for (const std::string& name : names) {
        list.AddString(name);
    }
}

} // namespace

CLumoraM41AutosamplerViewInjectParams::CLumoraM41AutosamplerViewInjectParams()
    : CGenericPropertyPage(IDD_AUTOSAMPLER_INJPARAMS, IDS_AUTOSAMPLER_INJPARAMS_CAPTION) {}

std::vector<std::string> CLumoraM41AutosamplerViewInjectParams::InjectTypeNames() {
    return {"Sequential", "Parallel", "Manual"};
}

std::vector<std::string> CLumoraM41AutosamplerViewInjectParams::FillModeNames() {
    return {"Full Loop", "Partial Loop"};
}

INJECTION_MODE
CLumoraM41AutosamplerViewInjectParams::TranslateSelectionToInjectMode(int selection) {
    // An empty selection is reported as -1 and takes the default branch, just as position 0 does.
    switch (selection) {
    case 1:
        return INJECTION_PARALLEL;
    case 2:
        return INJECTION_MANUAL;
    default:
        return INJECTION_SEQUENTIAL;
    }
}

int CLumoraM41AutosamplerViewInjectParams::TranslateInjectModeToSelection(INJECTION_MODE mode) {
    // Undoes TranslateSelectionToInjectMode for the three listed modes: parallel gives 1, and 1
    // gives parallel again. Another mode gives 0, which translates back to sequential, so a round
    // trip would not keep it.
    switch (mode) {
    case INJECTION_PARALLEL:
        return 1;
    case INJECTION_MANUAL:
        return 2;
    default:
        return 0;
    }
}

float CLumoraM41AutosamplerViewInjectParams::GetLoopOfflineBound() {
    return LoopOfflineBound();
}

void CLumoraM41AutosamplerViewInjectParams::SetLoopOfflineBound(float bound) {
    LoopOfflineBound() = bound;
}

bool CLumoraM41AutosamplerViewInjectParams::OnInitDialog() {
    const bool result = CGenericPropertyPage::OnInitDialog();
    // The templates carry no list items: the lists are filled here, then
    // show the working copy (UpdateCBIndex ends with ShowEdits).
    FillList(m_cbInjectType, InjectTypeNames());
    FillList(m_cbFillMode, FillModeNames());
    // Must follow the filling: the fill mode is checked against the item count, and an empty list
    // would leave even a valid value unselected.
    UpdateCBIndex();
    return result;
}

void CLumoraM41AutosamplerViewInjectParams::DeclareMessageMap(afx::MessageMap& map) {
    CGenericPropertyPage::DeclareMessageMap(map);
    map.OnControl(IDC_INJPARAMS_INJECT_TYPE, win::CBN_SELCHANGE,
                  [this] { OnSelchangeInjectType(); });
    map.OnControl(IDC_INJPARAMS_FILL_MODE, win::CBN_SELCHANGE, [this] { OnSelchangeMode(); });
}

void CLumoraM41AutosamplerViewInjectParams::UpdateCBIndex() {
    if (!m_cbInjectType.HasWindow() || !m_cbFillMode.HasWindow()) {
        return;
    }
    // Only the list changes here. A mode shown as sequential for want of an item stays as it is in
    // m_Inject until somebody picks from the list.
    m_cbInjectType.SetCurSel(TranslateInjectModeToSelection(m_Inject.GetInjectionMode()));
    const std::int32_t fillMode = m_Inject.GetFillMode();
    // With the two items of FillModeNames, 0 and 1 are selected, while 2 or -1 clears the
    // selection.
    m_cbFillMode.SetCurSel(fillMode >= 0 && fillMode < m_cbFillMode.GetCount() ? fillMode : -1);
    ShowEdits();
}

void CLumoraM41AutosamplerViewInjectParams::ShowEdits() {
    for (const int id : {IDC_INJPARAMS_INJECT_TYPE, IDC_INJPARAMS_FILL_MODE,
                         IDC_INJPARAMS_PRE_SAMPLE_AIR, IDC_INJPARAMS_POST_SAMPLE_AIR,
                         IDC_INJPARAMS_LOOP_OFFLINE_TIME, IDC_INJPARAMS_OVERFILL_FACTOR}) {
        EnableControl(true, id);
    }
}

void CLumoraM41AutosamplerViewInjectParams::OnSelchangeInjectType() {
    m_Inject.SetInjectionMode(TranslateSelectionToInjectMode(m_cbInjectType.GetCurSel()));
    ShowEdits();
}

void CLumoraM41AutosamplerViewInjectParams::OnSelchangeMode() {
    // Without a selection the working copy keeps its fill mode, so a value that has no item is not
    // overwritten by -1.
    if (const int selected = m_cbFillMode.GetCurSel(); selected >= 0) {
        m_Inject.SetFillMode(selected);
    }
    ShowEdits();
}

void CLumoraM41AutosamplerViewInjectParams::DoDataExchange(afx::CDataExchange* pDX) {
    // The base class goes first when the controls are loaded and last when they are saved, so on a
    // save it runs after the fields below have been read.
    if (!pDX->m_bSaveAndValidate) {
        CGenericPropertyPage::DoDataExchange(pDX);
    }
    // The modes move through the selection handlers, not through the
    // exchange.
    afx::DDX_Control(pDX, IDC_INJPARAMS_INJECT_TYPE, m_cbInjectType);
    afx::DDX_Control(pDX, IDC_INJPARAMS_FILL_MODE, m_cbFillMode);

    DDX_FloatField(pDX, IDC_INJPARAMS_PRE_SAMPLE_AIR, m_Inject,
                   &CAutosamplerInjectM48::GetPreSampleAir, &CAutosamplerInjectM48::SetPreSampleAir,
                   1, s_fAirMin, s_fAirMax);

    DDX_FloatField(pDX, IDC_INJPARAMS_POST_SAMPLE_AIR, m_Inject,
                   &CAutosamplerInjectM48::GetPostSampleAir,
                   &CAutosamplerInjectM48::SetPostSampleAir, 1, s_fAirMin, s_fAirMax);

    // The upper limit is read anew at each exchange. After a method with a run time of 12.5 min
    // the field's range is 0 to 12.5.
    DDX_FloatField(pDX, IDC_INJPARAMS_LOOP_OFFLINE_TIME, m_Inject,
                   &CAutosamplerInjectM48::GetLoopOfflineTime,
                   &CAutosamplerInjectM48::SetLoopOfflineTime, 2, s_fLoopOfflineTimeMin,
                   GetLoopOfflineBound());

    DDX_FloatField(pDX, IDC_INJPARAMS_OVERFILL_FACTOR, m_Inject,
                   &CAutosamplerInjectM48::GetOverfillFactor,
                   &CAutosamplerInjectM48::SetOverfillFactor, kFieldAnyDecimals,
                   s_fOverfillFactorMin, s_fOverfillFactorMax);

    if (pDX->m_bSaveAndValidate) {
        CGenericPropertyPage::DoDataExchange(pDX);
    }
}

bool CLumoraM41AutosamplerViewInjectParams::DoDocDataExchange(bool store) {
    if (!CGenericPropertyPage::DoDocDataExchange(store)) {
        return false;
    }
    // If the data object is missing or of another type, the cast gives null and the bound keeps
    // its previous value.
    if (auto* data = dynamic_cast<CLumoraM48ViewsData*>(GetData())) {
        SetLoopOfflineBound(data->GetMethod()->GetPumpInitConds().GetRunTime());
    }
    // The UpdateCBIndex callback is needed because DoDataExchange attaches the lists but does not
    // set their selection.
    return ExchangeMethodSection(
        *this, store, m_Inject, &CLumoraM48Method::GetAutosamplerInject,
        &CLumoraM48Method::SetAutosamplerInject, [this] { UpdateCBIndex(); },
        [](CAutosamplerInjectM48& working, const CAutosamplerInjectM48& stored) {
            // Volume and vial are the "Inject" dialog's: the method's values
            // stand, whatever that dialog changed since this page loaded.
            working.SetInjectionVolume(stored.GetInjectionVolume());
            working.SetVialReference(stored.GetVialReference());
        });
}
