/*
 * Keeps the type buttons of a pump page and one parameter panel in step with m_MethodType, the
 * page's working copy of the method's section. A load fills that copy, drops a panel that no
 * longer fits and goes through UpdateTypeRadio to ChangeMethodType; a click reaches the same
 * method through OnTypeChange. ChangeTypeDialog reads the old panel before destroying it, so a
 * refused field can stop a click from changing the type. Panels get a pointer to m_MethodType and
 * sit in m_TypePanel, so they have to go before the page does.
 */
#include "plugin/pump/CLumoraM41PumpViewMethodType.h"

#include "plugin/pump/CMethodGradientDialog.h"
#include "plugin/pump/CMethodTypeADialog.h"
#include "plugin/pump/CMethodTypeBDialog.h"
#include "plugin/pump/CSystemPreparationDialog.h"
#include "plugin/pump/CWashNeedleDialog.h"
#include "plugin/pump/CWetPrimeDialog.h"
#include "plugin/pump/MethodTypeResource.h"

#include "plugin/core/StoreMethodSection.h"

#include "platform/afx/DataExchange.h"
#include "platform/win/Window.h"

namespace {

// The types that have a button, in button order.
constexpr int s_nFirstButtonType = METHOD_NORMAL;
constexpr int s_nLastButtonType = METHOD_SYSTEM_PREPARATION;

} // namespace

LUMORA_IMPLEMENT_DYNAMIC(CLumoraM41PumpViewMethodType, CGenericPropertyPage)

CLumoraM41PumpViewMethodType::CLumoraM41PumpViewMethodType()
    : CGenericPropertyPage(IDD_PUMPVIEW_RUNTYPE, "Method Type"),
      m_TypePanel(*this, s_nDialogX, s_nDialogY) {}

CLumoraM41PumpViewMethodType::~CLumoraM41PumpViewMethodType() {
    DestroyTypeDialog();
}

bool CLumoraM41PumpViewMethodType::DoDocDataExchange(bool store) {
    if (!CGenericPropertyPage::DoDocDataExchange(store)) {
        return false;
    }
    return ExchangeMethodSection(*this, store, m_MethodType, &CLumoraM48Method::GetPumpMethodType,
                                 &CLumoraM48Method::SetPumpMethodType, [this] {
                                     // The method's section replaces whatever the panel
                                     // shown holds, so a panel that has to go is not
                                     // read first.
                                     if (TypeDialogChangeRequired(m_MethodType.GetTypeString())) {
                                         DestroyTypeDialog();
                                     }
                                     UpdateTypeRadio();
                                 });
}

// Runs after a load, when a panel of another type is already gone. ChangeTypeDialog then keeps the
// matching panel or builds a new one without reading any fields, so the type just loaded cannot be
// refused.
void CLumoraM41PumpViewMethodType::UpdateTypeRadio() {
    m_nTypeIndex = m_MethodType.GetType();
    ChangeMethodType(m_MethodType.GetType());
}

void CLumoraM41PumpViewMethodType::ChangeMethodType(MethodType type) {
    const MethodType current = m_MethodType.GetType();
    if (ChangeTypeDialog(MethodTypeToString(type))) {
        m_MethodType.SetType(type);
        m_nTypeIndex = type;
        return;
    }
    // The refused panel works on this same copy, so the type taken beforehand is put back whatever
    // the read left in it.
    m_MethodType.SetType(current);
    m_nTypeIndex = current;
    if (HasWindow()) {
        UpdateData(false); // the selected button returns to the old type
    }
}

bool CLumoraM41PumpViewMethodType::ChangeTypeDialog(const std::string& name) {
    CMethodTypeDialog* shown = GetTypeDialog();
    // Without a panel one is built even if the type matches: m_nShownType is set before creation,
    // so it may name a type whose panel did not appear.
    if (shown != nullptr && !TypeDialogChangeRequired(name)) {
        return true;
    }
    if (shown != nullptr && shown->HasWindow() && !shown->UpdateData(true)) {
        return false; // the field check has said why and holds the focus
    }
    // Destroying resets m_nShownType to -1, so the new type has to be recorded after this call.
    DestroyTypeDialog();
    MethodType type = METHOD_NORMAL;
    m_nShownType = StringToMethodType(name, type) != 0 ? static_cast<int>(type) : -1;
    if (CreateTypeDialog(name) != 0) {
        m_TypePanel.Show();
    }
    return true;
}

bool CLumoraM41PumpViewMethodType::TypeDialogChangeRequired(const std::string& name) const {
    MethodType type = METHOD_NORMAL;
    if (StringToMethodType(name, type) == 0) {
        return true;
    }
    // A type outside the button range counts as a change even when it is the one shown, so its
    // panel is built afresh.
    return !(type == m_nShownType && type >= s_nFirstButtonType && type <= s_nLastButtonType);
}

int CLumoraM41PumpViewMethodType::CreateTypeDialog(const std::string& name) {
    std::unique_ptr<CMethodTypeDialog> panel;
    if (name == "Normal") {
        panel = std::make_unique<CMethodGradientDialog>(this, &m_MethodType);
    } else if (name == "Wet Prime") {
        panel = std::make_unique<CWetPrimeDialog>(this, &m_MethodType);
    } else if (name == "Equilibrate" || name == "Condition Column") {
        panel = std::make_unique<CMethodTypeADialog>(this, &m_MethodType);
    } else if (name == "Refresh Syringe") {
        panel = std::make_unique<CMethodTypeBDialog>(this, &m_MethodType);
    } else if (name == "Wash Needle") {
        panel = std::make_unique<CWashNeedleDialog>(this, &m_MethodType);
    } else if (name == "System Preparation") {
        panel = std::make_unique<CSystemPreparationDialog>(this, &m_MethodType);
    }
    return m_TypePanel.Fill(std::move(panel)) ? 1 : 0;
}

void CLumoraM41PumpViewMethodType::OnTypeChange() {
    int type = m_nShownType;
    afx::CDataExchange dx(this, true);
    int selected = -1;
    // Reads just the button, into a local. A full UpdateData(true) would also run the panel's
    // check before ChangeMethodType could deal with a refusal.
    afx::DDX_Radio(&dx, IDC_RUNTYPE_NORMAL, selected);
    if (selected >= 0) {
        type = selected;
    }
    if (type < 0) {
        return;
    }
    ChangeMethodType(static_cast<MethodType>(type));
    // For a click on the type already shown, ChangeTypeDialog returns before reading the panel, so
    // entries not yet read give way to the defaults here. After a refusal this is still the old
    // panel, and the defaults replace the refused entry.
    if (CMethodTypeDialog* shown = GetTypeDialog()) {
        shown->SetDefaults();
        if (shown->HasWindow()) {
            shown->UpdateData(false);
        }
    }
}

void CLumoraM41PumpViewMethodType::DoDataExchange(afx::CDataExchange* pDX) {
    CMethodTypeDialog* shown = GetTypeDialog();
    const bool panel = shown != nullptr && shown->HasWindow();
    if (!pDX->m_bSaveAndValidate) {
        CGenericPropertyPage::DoDataExchange(pDX);
        if (panel) {
            shown->UpdateData(false);
        }
        afx::DDX_Radio(pDX, IDC_RUNTYPE_NORMAL, m_nTypeIndex);
        return;
    }
    afx::DDX_Radio(pDX, IDC_RUNTYPE_NORMAL, m_nTypeIndex);
    if (panel && !shown->UpdateData(true)) {
        // The panel's check has shown its message and focused its field;
        // the page's exchange ends there, leaving the focus on it.
        pDX->m_hWndLastControl = win::GetFocus();
        pDX->Fail();
    }
    CGenericPropertyPage::DoDataExchange(pDX);
}

void CLumoraM41PumpViewMethodType::DeclareMessageMap(afx::MessageMap& map) {
    CGenericPropertyPage::DeclareMessageMap(map);
    // The ids must be consecutive and in MethodType order, because DDX_Radio gives the button's
    // index and OnTypeChange casts it straight to a MethodType.
    for (int id = IDC_RUNTYPE_NORMAL; id <= IDC_RUNTYPE_SYSTEM_PREPARATION; ++id) {
        map.OnCommand(id, [this] { OnTypeChange(); });
    }
}

void CLumoraM41PumpViewMethodType::OnDestroy() {
    DestroyTypeDialog(); // the panel goes before the page
    CGenericPropertyPage::OnDestroy();
}

void CLumoraM41PumpViewMethodType::DestroyTypeDialog() {
    m_TypePanel.Empty();
    // Cleared together with the slot, so that a destroyed panel's type is not taken for the one
    // shown.
    m_nShownType = -1;
}
