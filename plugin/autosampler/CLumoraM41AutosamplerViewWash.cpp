/*
 * Edits a working copy of the method's wash section. DoDocDataExchange moves the section between
 * the method and m_Wash, and DoDataExchange moves the four numeric fields between m_Wash and the
 * controls. The frequency and sequence lists are only attached there: UpdateCBIndex selects their
 * items from m_Wash, and the selection handlers write a choice back at once. The two lists count
 * differently, the frequency from 0 and the sequence from 1, so reading and writing the sequence
 * must shift by one in opposite directions.
 */
#include "plugin/autosampler/CLumoraM41AutosamplerViewWash.h"

#include "plugin/autosampler/AutosamplerResource.h"

#include "plugin/core/CLumoraM48ViewsData.h"
#include "plugin/core/RecordFieldExchange.h"
#include "plugin/core/StoreMethodSection.h"

#include "platform/afx/DataExchange.h"

LUMORA_IMPLEMENT_DYNCREATE(CLumoraM41AutosamplerViewWash, CGenericPropertyPage)

namespace {

// The order of the names is the order of the stored values, so the box must not rearrange them.
// The reset keeps a repeated fill from adding the items twice.
void FillList(afx::CComboBox& list, const std::vector<std::string>& names) {
    list.ResetContent();
    for (const std::string& name : names) {
        list.AddString(name);
    }
}

// Selects the position, or nothing when the list has no such item.
void SelectPosition(afx::CComboBox& list, int position) {
    // The item count is the upper limit, so the list must be filled before a position is selected;
    // in an empty list each position counts as missing.
    list.SetCurSel(position >= 0 && position < list.GetCount() ? position : -1);
}

} // namespace

CLumoraM41AutosamplerViewWash::CLumoraM41AutosamplerViewWash()
    : CGenericPropertyPage(IDD_AUTOSAMPLER_WASH, IDS_AUTOSAMPLER_WASH_CAPTION) {}

std::vector<std::string> CLumoraM41AutosamplerViewWash::WashFrequencyNames() {
    // Positions 0, 1 and 2 are stored as they are, so a new name belongs at the end if existing
    // methods are to keep their meaning.
    return {"None", "Inject", "Well"};
}

std::vector<std::string> CLumoraM41AutosamplerViewWash::WashSequenceNames() {
    return {"Wash - Purge", "Purge - Wash - Purge"};
}

bool CLumoraM41AutosamplerViewWash::OnInitDialog() {
    const bool result = CGenericPropertyPage::OnInitDialog();
    // The template carries no list items: the lists are filled here, then
    // show the working copy.
    FillList(m_cbWashFrequency, WashFrequencyNames());
    FillList(m_cbWashSequence, WashSequenceNames());
    UpdateCBIndex();
    return result;
}

void CLumoraM41AutosamplerViewWash::DeclareMessageMap(afx::MessageMap& map) {
    CGenericPropertyPage::DeclareMessageMap(map);
    map.OnControl(IDC_WASH_FREQUENCY, win::CBN_SELCHANGE, [this] { OnSelchangeWashFrequency(); });
    map.OnControl(IDC_WASH_SEQUENCE, win::CBN_SELCHANGE, [this] { OnSelchangeWashSequence(); });
}

void CLumoraM41AutosamplerViewWash::UpdateCBIndex() {
    // Both boxes are attached by DoDataExchange. Until then there is nothing to select in, and
    // m_Wash simply keeps its values for a later call.
    if (!m_cbWashFrequency.HasWindow() || !m_cbWashSequence.HasWindow()) {
        return;
    }
    SelectPosition(m_cbWashFrequency, m_Wash.GetWashFrequency());
    // The sequence's values count from 1; a value below 1 has no item.
    const std::int32_t sequence = m_Wash.GetWashSequence();
    // Value 2 selects position 1, "Purge - Wash - Purge". Value 3 gives position 2, which the
    // two-item list lacks, so nothing is selected. Testing for 1 before subtracting also keeps the
    // smallest integer from overflowing.
    SelectPosition(m_cbWashSequence, sequence >= 1 ? sequence - 1 : -1);
}

void CLumoraM41AutosamplerViewWash::OnSelchangeWashFrequency() {
    // An empty selection changes nothing, so a stored frequency without an item is kept until a
    // real choice is made.
    if (const int selected = m_cbWashFrequency.GetCurSel(); selected >= 0) {
        m_Wash.SetWashFrequency(selected);
    }
}

void CLumoraM41AutosamplerViewWash::OnSelchangeWashSequence() {
    if (const int selected = m_cbWashSequence.GetCurSel(); selected >= 0) {
        // Reverses the shift in UpdateCBIndex: position 0, "Wash - Purge", is stored as 1.
        m_Wash.SetWashSequence(selected + 1);
    }
}

void CLumoraM41AutosamplerViewWash::DoDataExchange(afx::CDataExchange* pDX) {
    // The base class runs before the fields on a load and after them on a save, so by then m_Wash
    // holds the numbers read from the page.
    if (!pDX->m_bSaveAndValidate) {
        CGenericPropertyPage::DoDataExchange(pDX);
    }
    // The lists move through the selection handlers.
    afx::DDX_Control(pDX, IDC_WASH_FREQUENCY, m_cbWashFrequency);

    DDX_IntField(pDX, IDC_WASH_NEEDLE_EXTERIOR_TIME, m_Wash,
                 &CAutosamplerWashM48::GetNeedleExteriorWashTime,
                 &CAutosamplerWashM48::SetNeedleExteriorWashTime, s_nWashTimeMin, s_nWashTimeMax);

    DDX_IntField(pDX, IDC_WASH_INJECT_PORT_TIME, m_Wash,
                 &CAutosamplerWashM48::GetInjectPortWashTime,
                 &CAutosamplerWashM48::SetInjectPortWashTime, s_nWashTimeMin, s_nWashTimeMax);

    DDX_FloatField(pDX, IDC_WASH_REPLACEMENT_VOLUME, m_Wash,
                   &CAutosamplerWashM48::GetPurgeReplacementVolume,
                   &CAutosamplerWashM48::SetPurgeReplacementVolume, 1, s_fReplacementVolumeMin,
                   s_fReplacementVolumeMax);

    DDX_IntField(pDX, IDC_WASH_CYCLES, m_Wash, &CAutosamplerWashM48::GetWashCycles,
                 &CAutosamplerWashM48::SetWashCycles, s_nWashCyclesMin, s_nWashCyclesMax);

    afx::DDX_Control(pDX, IDC_WASH_SEQUENCE, m_cbWashSequence);

    if (pDX->m_bSaveAndValidate) {
        CGenericPropertyPage::DoDataExchange(pDX);
    }
}

bool CLumoraM41AutosamplerViewWash::DoDocDataExchange(bool store) {
    // If the base class refuses the exchange, this override passes the refusal on without starting
    // the transfer of the wash section.
    if (!CGenericPropertyPage::DoDocDataExchange(store)) {
        return false;
    }
    // UpdateCBIndex is handed over because the lists are not part of the field exchange and would
    // otherwise keep showing the earlier selection.
    return ExchangeMethodSection(*this, store, m_Wash, &CLumoraM48Method::GetAutosamplerWash,
                                 &CLumoraM48Method::SetAutosamplerWash,
                                 [this] { UpdateCBIndex(); });
}
