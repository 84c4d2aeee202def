/*
 * Moves the second pump's initial conditions between the method, a working copy and the edits of a
 * child panel. DoDocDataExchange carries the record between the method and m_InitCons;
 * DoDataExchange carries it between m_InitCons and the controls. That exchange and the separate
 * check in ValidateLimits both go through ExchangeLimits, so the same range holds for both.
 */
#include "plugin/multidim/CSecDimPumpInitConsPage.h"

#include "plugin/multidim/SecDimResource.h"

#include "plugin/core/StoreMethodSection.h"

#include "platform/afx/DataExchange.h"
#include "platform/afx/controls/Controls.h"
#include "platform/methodlib/CLumoraM48Method.h"

#include <utility>

LUMORA_IMPLEMENT_DYNAMIC(CSecDimPumpInitConsPage, CPanelPage)

namespace {

// A limit reads from at most the first five characters of its edit.
constexpr std::size_t kLimitCharacters = 5;

} // namespace

CSecDimPumpInitConsPage::CSecDimPumpInitConsPage()
    : CPanelPage(IDD_SECDIM_INITCONDS, SECDIM_INITCONDS_CAPTION) {}

bool CSecDimPumpInitConsPage::CreatePanel(CGenericPropertyPage* parent) {
    // A page without a window is turned away as well, since the panel is created as its child. The
    // caption has to match exactly, so renaming the host page means changing s_pszHostCaption too.
    if (parent == nullptr || !parent->HasWindow() || HasWindow() ||
        parent->GetCaption() != s_pszHostCaption) {
        return false;
    }
    return Create(GetTemplateId(), parent);
}

bool CSecDimPumpInitConsPage::OnInitDialog() {
    const std::pair<afx::CEdit*, int> limits[] = {{&m_edHighLimit, IDC_SECDIM_HIGH_LIMIT},
                                                  {&m_edLowLimit, IDC_SECDIM_LOW_LIMIT}};
    for (const auto& [edit, id] : limits) {
        if (edit->SubclassDlgItem(id, this)) {
            // This limits characters, not the value: 99999 can still be typed and is left for the
            // range check to refuse.
            edit->SetLimitText(kLimitCharacters);
        }
    }
    return CPanelPage::OnInitDialog();
}

bool CSecDimPumpInitConsPage::DoDocDataExchange(bool store) {
    if (!CPanelPage::DoDocDataExchange(store)) {
        return false;
    }
    return ExchangeMethodSection(
        *this, store, m_InitCons,
        [](const CLumoraM48Method& method) -> const CSecDimPumpInitCons& {
            return method.GetMultiDimMethod()->GetSecDimPumpInitCons();
        },
        [](CLumoraM48Method& method, const CSecDimPumpInitCons& initCons) {
            method.GetMultiDimMethod()->SetSecDimPumpInitCons(initCons);
        });
}

// Each DDV call has to follow the DDX call of its own field, because the framework puts the focus
// on the field exchanged last when it refuses a value. As in MFC, a refusal ends the exchange at
// once, so a bad high limit means the low one is not read.
void CSecDimPumpInitConsPage::ExchangeLimits(afx::CDataExchange* pDX, std::int32_t& high,
                                             std::int32_t& low) {
    int value = high;
    afx::DDX_Text(pDX, IDC_SECDIM_HIGH_LIMIT, value);
    afx::DDV_MinMaxInt(pDX, value, s_nPressureMin, s_nPressureMax);
    high = value;
    value = low;
    afx::DDX_Text(pDX, IDC_SECDIM_LOW_LIMIT, value);
    afx::DDV_MinMaxInt(pDX, value, s_nPressureMin, s_nPressureMax);
    low = value;
}

bool CSecDimPumpInitConsPage::ValidateLimits() {
    if (!HasWindow()) {
        return true;
    }
    // The values are read into locals that are then dropped, which keeps m_InitCons out of the
    // check.
    std::int32_t high = m_InitCons.GetHighPressureLimit();
    std::int32_t low = m_InitCons.GetLowPressureLimit();
    return ExchangeData(true, [&](afx::CDataExchange* pDX) { ExchangeLimits(pDX, high, low); });
}

void CSecDimPumpInitConsPage::DoDataExchange(afx::CDataExchange* pDX) {
    CPanelPage::DoDataExchange(pDX);
    // Read into a copy: a refused field leaves the working copy as it was.
    CSecDimPumpInitCons record = m_InitCons;
    std::string e = record.GetSolventNameE();
    std::string f = record.GetSolventNameF();
    afx::DDX_Text(pDX, IDC_SECDIM_SOLVENT_E, e);
    afx::DDX_Text(pDX, IDC_SECDIM_SOLVENT_F, f);
    std::int32_t high = record.GetHighPressureLimit();
    std::int32_t low = record.GetLowPressureLimit();
    ExchangeLimits(pDX, high, low);
    record.SetSolventNameE(e);
    record.SetSolventNameF(f);
    record.SetHighPressureLimit(high);
    record.SetLowPressureLimit(low);
    m_InitCons = record;
}
