#include "plugin/pump/CLumoraM41PumpViewGradient.h"

#include "plugin/core/Composition.h"
#include "plugin/core/GuardedExchange.h"
#include "plugin/core/ScopedFlag.h"

#include "plugin/pump/GradientResource.h"
#include "plugin/pump/SharedValidators.h"

#include "plugin/core/CLumoraM48ViewsData.h"
#include "plugin/core/StoreMethodSection.h"

#include "platform/afx/DataExchange.h"
#include "platform/hostlibs/inletutil/FloatExchange.h"
#include "platform/methodlib/CLumoraM48Method.h"
#include "platform/methodlib/CPumpGradient.h"
#include "platform/methodlib/CPumpInitCondsM48.h"
#include "platform/methodlib/MethodLimits.h"
#include "platform/text/NumberText.h"
#include "platform/win/Messages.h"
#include "platform/win/UserInterface.h"

#include <array>
#include <utility>

LUMORA_IMPLEMENT_DYNAMIC(CLumoraM41PumpViewGradient, CGenericPropertyPage)

namespace {

// FillRow passes its seven cells in this order, so a change here needs the same change there.
constexpr std::array<const char*, 7> kColumns{"Time", "A", "B", "C", "D", "Flow", "Curve"};

// The page's part of the method: the pump gradient section's table.
const CGradientTable& GradientTableOf(const CLumoraM48Method& method) {
    return method.GetPumpGradient().GetGradientTable();
}

// False for more entries than a method holds; ADD never lets that happen.
bool PutGradientTable(CLumoraM48Method& method, const CGradientTable& table) {
    // Works on a copy of the section, so the method stays as it was when the table is refused.
    CPumpGradient section = method.GetPumpGradient();
    if (!section.SetGradientTable(table)) {
        return false;
    }
    method.SetPumpGradient(section);
    return true;
}

} // namespace

CLumoraM41PumpViewGradient::CLumoraM41PumpViewGradient()
    : CLumoraM41PumpViewGradient(IDD_GRADIENT, "Gradient") {}

// m_GradientList is handed to m_Rows here; it is declared before m_Rows in the class, so it is
// already constructed. That order has to stay.
CLumoraM41PumpViewGradient::CLumoraM41PumpViewGradient(afx::TemplateId templateId,
                                                       std::string caption)
    : CGenericPropertyPage(std::move(templateId), std::move(caption)),
      m_Rows(*this, m_GradientList, IDC_GRADIENT_DELETE, IDC_GRADIENT_CLEAR,
             CTimetableList::Rule::FirstEntryStays) {}

CLumoraM48ViewsData* CLumoraM41PumpViewGradient::GetViewsData() const {
    // Null when the page has no data object or one of another type, so callers have to test the
    // result.
    return dynamic_cast<CLumoraM48ViewsData*>(GetData());
}

// The method

bool CLumoraM41PumpViewGradient::DoDocDataExchange(bool store) {
    if (!CGenericPropertyPage::DoDocDataExchange(store)) {
        return false;
    }
    return ExchangeMethodSection(*this, store, m_GradientTable, GradientTableOf, PutGradientTable,
                                 [this](const CLumoraM48Method& method) {
                                     CGradient first; // an empty table shows a default entry
                                     m_GradientTable.GetTableEntry(0, first);
                                     m_fTime = first.GetTime();
                                     m_fA = first.GetA();
                                     m_fB = first.GetB();
                                     m_fC = first.GetC();
                                     m_fD = first.GetD();
                                     m_fFlow = first.GetFlow();
                                     // The solvent names belong to the initial conditions, not to
                                     // the gradient section. They are loaded for display beside
                                     // the percentages; PutGradientTable writes back the table
                                     // alone.
                                     const CPumpInitCondsM48& initial = method.GetPumpInitConds();
                                     m_strSolventA = initial.GetSolventNameA();
                                     m_strSolventB = initial.GetSolventNameB();
                                     m_strSolventC = initial.GetSolventNameC();
                                     m_strSolventD = initial.GetSolventNameD();
                                 });
}

void CLumoraM41PumpViewGradient::UpdateInitialConditions() {
    CLumoraM48ViewsData* data = GetViewsData();
    if (data == nullptr || m_CurrentGradient.GetTime() != 0.0f) {
        return;
    }
    ChangeMethod(*this, *data, [this](CLumoraM48Method& method) {
        // The whole record is copied and put back, so the fields not set here, such as the solvent
        // names and pressure limits, keep their values.
        CPumpInitCondsM48 initial = method.GetPumpInitConds();
        initial.SetInitialFlow(m_CurrentGradient.GetFlow());
        initial.SetInitialA(m_CurrentGradient.GetA());
        initial.SetInitialB(m_CurrentGradient.GetB());
        initial.SetInitialC(m_CurrentGradient.GetC());
        initial.SetInitialD(m_CurrentGradient.GetD());
        // The in-use flags follow from the percentages: an entry with B 40, C 0 and D 0 sets B to
        // 1 and both C and D to 0.
        initial.SetSolventBInUse(m_CurrentGradient.GetB() > 0.0f ? 1 : 0);
        initial.SetSolventCInUse(m_CurrentGradient.GetC() > 0.0f ? 1 : 0);
        initial.SetSolventDInUse(m_CurrentGradient.GetD() > 0.0f ? 1 : 0);
        method.SetPumpInitConds(initial);
    });
}

// Field exchange

bool CLumoraM41PumpViewGradient::OnInitDialog() {
    // The list and its columns have to exist before the base call below, because the first load
    // exchange already rebuilds the rows.
    m_GradientList.SubclassDlgItem(IDC_GRADIENT_LIST, this);
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        m_GradientList.InsertColumn(static_cast<int>(i), kColumns[i], i == 0 ? 60 : 45);
    }
    m_AddButton.AutoLoad(IDC_GRADIENT_ADD, this);
    m_DeleteButton.AutoLoad(IDC_GRADIENT_DELETE, this);
    m_ClearButton.AutoLoad(IDC_GRADIENT_CLEAR, this);
    return CGenericPropertyPage::OnInitDialog();
}

void CLumoraM41PumpViewGradient::DoDataExchange(afx::CDataExchange* pDX) {
    const ScopedFlag scope(m_bExchanging);
    CGenericPropertyPage::DoDataExchange(pDX);
    // The rebuild comes before the edits are filled. If it raises an item-changed notification,
    // the handler rewrites the form's members, and the exchanges below then show that same entry.
    if (!pDX->m_bSaveAndValidate) {
        DisplayGradientTable();
    }
    afx::DDX_Control(pDX, IDC_GRADIENT_LIST, m_GradientList);
    DDX_EditFloat(pDX, IDC_GRADIENT_A, m_fA, 1);
    DDX_EditFloat(pDX, IDC_GRADIENT_B, m_fB, 1);
    DDX_EditFloat(pDX, IDC_GRADIENT_C, m_fC, 1);
    DDX_EditFloat(pDX, IDC_GRADIENT_D, m_fD, 1);
    DDX_EditFloat(pDX, IDC_GRADIENT_FLOW, m_fFlow, 3);
    afx::DDX_Text(pDX, IDC_GRADIENT_CURVE, m_nCurve);
    afx::DDX_Text(pDX, IDC_GRADIENT_SOLVENT_A, m_strSolventA);
    afx::DDX_Text(pDX, IDC_GRADIENT_SOLVENT_B, m_strSolventB);
    afx::DDX_Text(pDX, IDC_GRADIENT_SOLVENT_C, m_strSolventC);
    afx::DDX_Text(pDX, IDC_GRADIENT_SOLVENT_D, m_strSolventD);
    DDX_EditFloat(pDX, IDC_GRADIENT_TIME, m_fTime, 2);
    // A is left out because ConfigureComposition derives it from the other three. The values
    // copied here have had no range check; ADD runs ExchangeEntry before it puts an entry into the
    // table.
    m_CurrentGradient.SetTime(m_fTime);
    m_CurrentGradient.SetCurve(m_nCurve);
    m_CurrentGradient.SetFlow(m_fFlow);
    m_CurrentGradient.SetB(m_fB);
    m_CurrentGradient.SetC(m_fC);
    m_CurrentGradient.SetD(m_fD);
}

bool CLumoraM41PumpViewGradient::DoDataExchange(bool store) {
    return ExchangeFields(store, [this](afx::CDataExchange* pDX) { ExchangeEntry(pDX); });
}

bool CLumoraM41PumpViewGradient::ExchangeFields(
    bool store, const std::function<void(afx::CDataExchange*)>& exchange) {
    return GuardedExchange(*this, m_bExchanging, store, exchange);
}

void CLumoraM41PumpViewGradient::ExchangeEntry(afx::CDataExchange* pDX) {
    const bool store = pDX->m_bSaveAndValidate;
    // Everything is read into a copy and into locals. A failing check leaves the function early,
    // so m_CurrentGradient and the form's members change only at the end.
    CGradient entry = m_CurrentGradient;

    float time = entry.GetTime();
    DDX_EditFloat(pDX, IDC_GRADIENT_TIME, time, 2);
    DDV_MinMaxFloat(pDX, time, s_fTimeMin, s_fTimeMax);

    // A gets no range check, because what the edit holds is replaced by the remainder when
    // ConfigureComposition runs below.
    float a = entry.GetA();
    float b = entry.GetB();
    float c = entry.GetC();
    float d = entry.GetD();
    DDX_EditFloat(pDX, IDC_GRADIENT_A, a, 1);
    DDX_EditFloat(pDX, IDC_GRADIENT_B, b, 1);
    DDX_EditFloat(pDX, IDC_GRADIENT_C, c, 1);
    DDX_EditFloat(pDX, IDC_GRADIENT_D, d, 1);

    float flow = entry.GetFlow();
    DDX_EditFloat(pDX, IDC_GRADIENT_FLOW, flow, 3);
    DDV_MinMaxFloat(pDX, flow, s_fFlowRateMin, s_fFlowRateMax);

    // An entry at time 0.0 always runs curve 1, whatever was typed.
    int curve = entry.GetCurve();
    // On load the field shows 1 for a time 0.0 entry. On store the typed number is read first and
    // then replaced, ahead of the range check: a typed 20 passes at time 0.0 but is refused at
    // 5.00, being above 11.
    if (!store && time == 0.0f) {
        curve = 1;
    }
    afx::DDX_Text(pDX, IDC_GRADIENT_CURVE, curve);
    if (time == 0.0f) {
        curve = 1;
    }
    afx::DDV_MinMaxInt(pDX, curve, s_nFlowRampMin, s_nFlowRampMax);

    DDX_Comp(pDX, b, c, d);

    // Every check passed: the entry takes the form's values.
    entry.SetTime(time);
    entry.SetA(a);
    entry.SetB(b);
    entry.SetC(c);
    entry.SetD(d);
    entry.SetFlow(flow);
    entry.SetCurve(curve);
    // The current entry has to be assigned before ConfigureComposition, which takes B, C and D
    // from it. m_fA is missing from the list below because that call sets it.
    m_CurrentGradient = entry;
    m_fTime = time;
    m_fB = b;
    m_fC = c;
    m_fD = d;
    m_fFlow = flow;
    m_nCurve = curve;
    ConfigureComposition();
}

void CLumoraM41PumpViewGradient::DDX_Comp(afx::CDataExchange* pDX, float b, float c, float d) {
    const std::pair<int, float> fields[] = {
        {IDC_GRADIENT_B, b}, {IDC_GRADIENT_C, c}, {IDC_GRADIENT_D, d}};
    // Single fields are checked before the sum: 60, 30 and 20 each lie within 0 to 100, but their
    // sum of 110 is refused. D is the field prepared last when the sum is checked.
    for (const auto& [id, value] : fields) {
        pDX->PrepareEditCtrl(id); // a failure puts the focus on this field
        DDV_MinMaxFloat(pDX, value, s_fCompositionMin, s_fCompositionMax);
    }
    const float composition[] = {b, c, d};
    DDV_CompositionSum(pDX, composition, 3, s_fCompositionMax);
}

void CLumoraM41PumpViewGradient::ConfigureComposition() {
    // For B 30, C 20 and D 10 this gives 40.0. The focus handler gets here without range checks,
    // so B 80 with C 50 is possible and gives 0.0.
    const float a = RemainingPercentA(m_CurrentGradient.GetB(), m_CurrentGradient.GetC(),
                                      m_CurrentGradient.GetD());
    m_CurrentGradient.SetA(a);
    m_fA = a;
    // The entry and m_fA are updated even without a window; just the display is skipped.
    if (HasWindow()) {
        SetDlgItemText(IDC_GRADIENT_A, text::FormatFixed(a, 1));
    }
}

void CLumoraM41PumpViewGradient::ModifyTime() {
    if (HasWindow()) {
        SetDlgItemText(IDC_GRADIENT_TIME, text::FormatFixed(m_fTime, 2));
    }
}

// The list and the buttons

void CLumoraM41PumpViewGradient::DisplayGradientTable() {
    // Row n shows table entry n; the selection handler relies on this when it uses the row number
    // as table index.
    m_Rows.Rebuild(m_GradientTable.GetCount(), [this](int row) { FillRow(row); });
}

void CLumoraM41PumpViewGradient::FillRow(int row) {
    CGradient entry;
    if (!m_GradientTable.GetTableEntry(row, entry)) {
        return;
    }
    m_Rows.SetCells(row, {entry.GetTimeString(), entry.GetAString(), entry.GetBString(),
                          entry.GetCString(), entry.GetDString(), entry.GetFlowString(),
                          entry.GetCurveString()});
}

// Handlers

void CLumoraM41PumpViewGradient::DeclareMessageMap(afx::MessageMap& map) {
    CGenericPropertyPage::DeclareMessageMap(map);
    map.OnCommand(IDC_GRADIENT_ADD, [this] { OnAdd(); });
    map.OnCommand(IDC_GRADIENT_DELETE, [this] { OnDelete(); });
    map.OnCommand(IDC_GRADIENT_CLEAR, [this] { OnClear(); });
    map.OnNotify(IDC_GRADIENT_LIST, win::LVN_ITEMCHANGED,
                 [this](win::NotifyHeader* header, win::LRESULT* result) {
                     OnItemchangedGradientList(header, result);
                 });
    // A has no handler, since it is worked out from these three.
    for (const int id : {IDC_GRADIENT_B, IDC_GRADIENT_C, IDC_GRADIENT_D}) {
        map.OnControl(id, win::EN_KILLFOCUS, [this] { OnKillfocusEditAll(); });
    }
    map.OnControl(IDC_GRADIENT_TIME, win::EN_KILLFOCUS, [this] { OnKillfocusEditTime(); });
}

void CLumoraM41PumpViewGradient::ShowWarning(const std::string& text, const std::string& caption) {
    win::MessageBox(m_hWnd, text, caption, win::MB_OK | win::MB_ICONWARNING);
}

void CLumoraM41PumpViewGradient::OnAdd() {
    if (!DoDataExchange(true)) {
        return;
    }
    const float time = m_CurrentGradient.GetTime();
    if (m_GradientTable.IsEmpty() && time != 0.0f) {
        ShowWarning("First entry must have time 0.0", "Gradient Time");
        return;
    }
    if (m_GradientTable.FindTableEntry(time) >= 0) {
        // The same time: the entry replaces the one there, in its row.
        const CGradientTable before = m_GradientTable;
        const int index = m_GradientTable.AddTableEntry(m_CurrentGradient);
        if (index < 0) {
            return;
        }
        FillRow(index);
        if (!(m_GradientTable == before)) {
            SetModified();
        }
    } else {
        if (m_GradientTable.GetCount() >= CMethodLimits::s_nMaxGradientEntries) {
            ShowWarning("Maximum table entries reached.", "Gradient Table");
            return;
        }
        const int index = m_GradientTable.AddTableEntry(m_CurrentGradient);
        if (index < 0) {
            return;
        }
        m_Rows.InsertRow(index, [this](int row) { FillRow(row); });
    }
    UpdateData(true);
    if (m_CurrentGradient.GetTime() == 0.0f) {
        UpdateInitialConditions();
    }
    UpdateButtons();
}

void CLumoraM41PumpViewGradient::OnDelete() {
    // The form has to be read successfully before the selected entry is removed. A negative result
    // from the table reports that nothing was deleted.
    m_Rows.DeleteSelected(
        [this] { return UpdateData(true); },
        [this](int index) { return m_GradientTable.DeleteTableEntry(index) >= 0; });
}

void CLumoraM41PumpViewGradient::OnClear() {
    if (!UpdateData(true)) {
        return; // as for DELETE: nothing is cleared
    }
    while (m_GradientTable.GetCount() > 1) {
        m_GradientTable.DeleteTableEntry(m_GradientTable.GetCount() - 1);
    }
    SetModified();
    UpdateData(false);
    UpdateButtons();
}

void CLumoraM41PumpViewGradient::OnItemchangedGradientList(win::NotifyHeader* header,
                                                           win::LRESULT* result) {
    const auto* notify = reinterpret_cast<const win::ListViewNotify*>(header);
    // A negative item means the notification names no row, so there is no entry to show.
    if (notify == nullptr || notify->item < 0) {
        return;
    }
    UpdateButtons();
    if (m_GradientTable.GetTableEntry(notify->item, m_CurrentGradient)) {
        DoDataExchange(false);
    }
    if (result != nullptr) {
        *result = 0;
    }
}

void CLumoraM41PumpViewGradient::OnKillfocusEditAll() {
    if (m_bExchanging) {
        return;
    }
    // Held across the whole exchange, a derived page's fields included.
    const ScopedFlag scope(m_bExchanging);
    // The standard exchange copies B, C and D into the current entry, which is where
    // ConfigureComposition reads them.
    if (!UpdateData(true)) {
        return;
    }
    ConfigureComposition();
}

void CLumoraM41PumpViewGradient::OnKillfocusEditTime() {
    if (m_bExchanging) {
        return;
    }
    // Just m_fTime is read here; the current entry keeps its time until the next full or entry
    // exchange. A typed 5 is then shown as 5.00.
    if (!ExchangeFields(true, [this](afx::CDataExchange* pDX) {
            DDX_EditFloat(pDX, IDC_GRADIENT_TIME, m_fTime, 2);
        })) {
        return;
    }
    ModifyTime();
}
