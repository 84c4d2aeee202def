/*
 * Runs the page that edits one second-dimension gradient table on a working copy.
 * DoDocDataExchange moves that copy between the method and the page, and DoDataExchange moves it
 * on to the list and the entry form. ADD, DELETE and CLEAR change only the copy, while New and
 * Delete of whole tables go as messages to the page's view. The list's rows are filled from the
 * table and never read back, so the table is the source of every value shown there. Handlers that
 * change the form members write them out with an exchange afterwards, and m_bExchanging keeps the
 * focus handler quiet meanwhile.
 */
#include "plugin/multidim/CSecDimGradientPage.h"

#include "plugin/multidim/CSecDimView.h"
#include "plugin/multidim/SecDimResource.h"

#include "plugin/core/CLumoraM48ViewsData.h"
#include "plugin/core/ConfigurationStore.h"
#include "plugin/core/RegisteredMessages.h"
#include "plugin/core/ScopedFlag.h"
#include "plugin/core/StoreMethodSection.h"

#include "platform/afx/DataExchange.h"
#include "platform/afx/MessageBox.h"
#include "platform/hostlibs/inletutil/FloatExchange.h"
#include "platform/hostlibs/propertyview/CGenericPropertyView.h"
#include "platform/methodlib/CLumoraM48Method.h"
#include "platform/methodlib/CLumoraMultDimMethod.h"
#include "platform/methodlib/MDMethodTypes.h"
#include "platform/methodlib/MethodLimits.h"
#include "platform/text/NumberText.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/UserInterface.h"

#include <array>
#include <cstdlib>
#include <utility>

LUMORA_IMPLEMENT_DYNCREATE(CSecDimGradientPage, CGenericPropertyPage)

static_assert(CSecDimGradientPage::s_nMaxEntries == CMethodLimits::s_nMaxSecDimEntries,
              "a page holds no more entries than a method's table");

namespace {

// In the order in which FillRow writes its cells: E% is the entry's A value and F% its B value. A
// column added or moved here must be added or moved there too.
constexpr std::array<const char*, 5> kColumns{"  Time", "E%", "F%", "Flow", "Curve"};

// A cell as printf's "%<width>..." writes it: right-aligned in at least
// `width` characters.
std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) {
        text.insert(0, width - text.size(), ' ');
    }
    return text;
}

// Asks for the method type last used in the editor, which is shared state outside this page, and
// not for the type stored in the method the page was loaded from.
bool IsLastMethodType(LumoraM41MDMethodTypes::MD_METHOD_TYPE type) {
    return GetLastMethodTypeInEditor() == type;
}

} // namespace

CSecDimGradientPage::CSecDimGradientPage()
    : CGenericPropertyPage(IDD_SECDIM_GRADIENT, "2D-1"),
      m_Rows(*this, m_EntryList, IDC_SECDIM_GRADIENT_DELETE, IDC_SECDIM_GRADIENT_CLEAR,
             CTimetableList::Rule::FirstEntryStays) {
    SetForm(CGradient{});
}

// The second-dimension view keeps a plain pointer to the page, so it must drop it here or its list
// would point to a destroyed object.
CSecDimGradientPage::~CSecDimGradientPage() {
    if (m_pSecDimView != nullptr) {
        m_pSecDimView->ForgetPage(this);
    }
}

// Null when there is no data object or when it is of another class; DoDocDataExchange then treats
// the page as having nothing to exchange.
CLumoraM48ViewsData* CSecDimGradientPage::GetViewsData() const {
    return dynamic_cast<CLumoraM48ViewsData*>(GetData());
}

// Without a view the count is 0, which callers treat like a single page: the table cannot be
// deleted.
int CSecDimGradientPage::CountTablePages() const {
    return m_pSecDimView != nullptr ? static_cast<int>(m_pSecDimView->GetSecDimPages().size()) : 0;
}

// The method

bool CSecDimGradientPage::DoDocDataExchange(bool store) {
    if (!CGenericPropertyPage::DoDocDataExchange(store)) {
        return false;
    }
    CLumoraM48ViewsData* data = GetViewsData();
    // Answers true, not false: data of another kind is no failure, so it must not stop the
    // exchange that called the page.
    if (data == nullptr || data->GetDataID() != CLumoraM48ViewsData::s_pszDataID) {
        return true;
    }
    const CLumoraMultDimMethod& multiDim = *data->GetMethod()->GetMultiDimMethod();
    const auto type = multiDim.GetMDMethodType();
    // Set in both directions and before the early return below, so OnAdd has a limit that fits the
    // method's type even when the method holds no table of this number.
    m_nMaxEntries = type == LumoraM41MDMethodTypes::MD_COMPREHENSIVE_STEP ||
                            type == LumoraM41MDMethodTypes::MD_COMPREHENSIVE_SAMPLING
                        ? s_nMaxComprehensiveEntries
                        : s_nMaxEntries;
    if (CGradientTable held; !multiDim.GetSecDimGradient(m_nNumber, held)) {
        return true; // the method holds no such table
    }
    // Checked before anything is written, so a refused table leaves the method as it was. One
    // entry is refused, two pass; loading is not checked.
    if (store && IsLastMethodType(LumoraM41MDMethodTypes::MD_COMPREHENSIVE_SAMPLING) &&
        m_GradientTable.GetCount() < 2) {
        afx::AfxMessageBox("Invalid Method.\nTable must have at least two entries!",
                           win::MB_OK | win::MB_ICONWARNING);
        return false;
    }
    return ExchangeMethodSection(
        *this, store, m_GradientTable,
        [this](const CLumoraM48Method& method) {
            CGradientTable table;
            method.GetMultiDimMethod()->GetSecDimGradient(m_nNumber, table);
            return table;
        },
        [this](CLumoraM48Method& method, const CGradientTable& table) {
            // False for more entries than a table holds; ADD never lets that
            // happen.
            return method.GetMultiDimMethod()->SetSecDimGradient(table, m_nNumber);
        },
        [this](const CLumoraM48Method& method) {
            // The solvent names are only copied out of the pump's initial conditions. This page
            // has no path that writes them back.
            const CSecDimPumpInitCons& initial =
                method.GetMultiDimMethod()->GetSecDimPumpInitCons();
            m_strSolventE = initial.GetSolventNameE();
            m_strSolventF = initial.GetSolventNameF();
        });
}

// Field exchange

std::string CSecDimGradientPage::GetToolTipText(int controlId) const {
    switch (controlId) {
    case IDC_SECDIM_GRADIENT_ADD:
        return "Adds the entry to the table";
    case IDC_SECDIM_GRADIENT_DELETE:
        return "Deletes the selected entry";
    case IDC_SECDIM_GRADIENT_CLEAR:
        return "Deletes every entry of the table";
    case IDC_SECDIM_GRADIENT_NEW_TABLE:
        return "Adds a new 2D table";
    case IDC_SECDIM_GRADIENT_DELETE_TABLE:
        return "Deletes this 2D table";
    default:
        return CGenericPropertyPage::GetToolTipText(controlId);
    }
}

bool CSecDimGradientPage::OnInitDialog() {
    // The list gets its columns before the base call, so that a load of the fields started from
    // there finds columns to put its cells in.
    if (m_EntryList.SubclassDlgItem(IDC_SECDIM_GRADIENT_LIST, this)) {
        for (std::size_t i = 0; i < kColumns.size(); ++i) {
            m_EntryList.InsertColumn(static_cast<int>(i), kColumns[i], i == 0 ? 60 : 45);
        }
    }
    m_AddButton.AutoLoad(IDC_SECDIM_GRADIENT_ADD, this);
    m_DeleteButton.AutoLoad(IDC_SECDIM_GRADIENT_DELETE, this);
    m_ClearButton.AutoLoad(IDC_SECDIM_GRADIENT_CLEAR, this);
    return CGenericPropertyPage::OnInitDialog();
}

void CSecDimGradientPage::DoDataExchange(afx::CDataExchange* pDX) {
    // Writing or checking fields can move the focus; the flag makes OnKillFocusF return at once
    // instead of starting an exchange inside this one.
    const ScopedFlag scope(m_bExchanging);
    CGenericPropertyPage::DoDataExchange(pDX);
    // Must come before the form fields are exchanged: it sets the form members to the table's last
    // entry, and ExchangeFormFields then writes those members to the controls. A load therefore
    // discards whatever was typed in the form.
    if (!pDX->m_bSaveAndValidate) {
        DisplayGradientTable();
    }
    afx::DDX_Control(pDX, IDC_SECDIM_GRADIENT_LIST, m_EntryList);
    afx::DDX_Text(pDX, IDC_SECDIM_GRADIENT_SOLVENT_E, m_strSolventE);
    afx::DDX_Text(pDX, IDC_SECDIM_GRADIENT_SOLVENT_F, m_strSolventF);
    ExchangeFormFields(pDX);
    UpdateButtons();
}

bool CSecDimGradientPage::ExchangeForm(bool store) {
    return ExchangeFields(store, [this](afx::CDataExchange* pDX) { ExchangeFormFields(pDX); });
}

// Runs the given exchange alone, without rebuilding the list as a full load would. Without a
// window there are no controls to read or write, and the answer is false, as for a failed check.
bool CSecDimGradientPage::ExchangeFields(bool store,
                                         const std::function<void(afx::CDataExchange*)>& exchange) {
    if (!HasWindow()) {
        return false;
    }
    // The focus moves of a failing check start no second check.
    const ScopedFlag scope(m_bExchanging);
    return ExchangeData(store, exchange);
}

void CSecDimGradientPage::ExchangeFormFields(afx::CDataExchange* pDX) {
    // Read into copies: a refused field leaves the form as it was.
    float f = m_fF;
    DDX_EditFloat(pDX, IDC_SECDIM_GRADIENT_F, f, 2);
    DDV_MinMaxFloat(pDX, f, s_fPercentMin, s_fPercentMax);
    int curve = m_nCurve;
    afx::DDX_Text(pDX, IDC_SECDIM_GRADIENT_CURVE, curve);
    afx::DDV_MinMaxInt(pDX, curve, s_nCurveMin, s_nCurveMax);
    float flow = m_fFlow;
    DDX_EditFloat(pDX, IDC_SECDIM_GRADIENT_FLOW, flow, 3);
    DDV_MinMaxFloat(pDX, flow, s_fFlowRateMin, s_fFlowRateMax);
    float time = m_fTime;
    DDX_EditFloat(pDX, IDC_SECDIM_GRADIENT_TIME, time, 2);
    DDV_MinMaxFloat(pDX, time, s_fTimeMin, s_fTimeMax);
    // Reached only when all four fields have passed. With F% 40 and curve 12, the curve check (1
    // to 11) fails first and m_fF keeps its old value instead of taking 40.
    m_fF = f;
    m_nCurve = curve;
    m_fFlow = flow;
    m_fTime = time;
    ShowE();
}

// E% is derived and never read from its control: F% 35.5 shows 64.50. It has to be called after
// each change of m_fF that the person should see.
void CSecDimGradientPage::ShowE() {
    if (HasWindow()) {
        SetDlgItemText(IDC_SECDIM_GRADIENT_E, text::FormatFixed(s_fPercentMax - m_fF, 2));
    }
}

void CSecDimGradientPage::SetForm(const CGradient& entry) {
    m_fTime = entry.GetTime();
    m_fF = entry.GetB();
    m_fFlow = entry.GetFlow();
    m_nCurve = entry.GetCurve();
}

// A is computed from F%, so the two solvents of an entry made here add up to 100: F% 30 gives B 30
// and A 70. SetForm accordingly takes no A value.
CGradient CSecDimGradientPage::FormEntry() const {
    CGradient entry;
    entry.SetTime(m_fTime);
    entry.SetB(m_fF);
    entry.SetA(s_fPercentMax - m_fF);
    entry.SetFlow(m_fFlow);
    entry.SetCurve(m_nCurve);
    return entry;
}

// The list and the buttons

void CSecDimGradientPage::DisplayGradientTable() {
    // Sorted before the rows are made, because FillRow uses the row number as the index into the
    // table.
    m_GradientTable.Sort();
    m_Rows.Rebuild(m_GradientTable.GetCount(), [this](int row) { FillRow(row); });
    CGradient last; // an empty table shows a default entry
    // With four entries this reads index 3. With none the index is -1, no entry is found, and the
    // default one goes into the form.
    m_GradientTable.GetTableEntry(m_GradientTable.GetCount() - 1, last);
    SetForm(last);
}

void CSecDimGradientPage::FillRow(int row) {
    CGradient entry;
    if (!m_GradientTable.GetTableEntry(row, entry)) {
        return;
    }
    // The widths are minimums: a time of 12.5 becomes "12.50" with three spaces before it, while
    // an E% of 100.0 has five characters and stays whole in its width of 3.
    const std::string cells[] = {
        Padded(text::FormatFixed(entry.GetTime(), 2), 8),
        Padded(text::FormatFixed(entry.GetA(), 1), 3),
        Padded(text::FormatFixed(entry.GetB(), 1), 3),
        Padded(text::FormatFixed(entry.GetFlow(), 3), 5),
        Padded(text::FormatInt(entry.GetCurve()), 3),
    };
    int column = 0;
    for (const std::string& cell : cells) {
        m_EntryList.SetItemText(row, column++, cell);
    }
}

void CSecDimGradientPage::UpdateButtons() {
    m_Rows.UpdateButtons();
    UpdateTableButtons();
}

void CSecDimGradientPage::UpdateTableButtons() {
    if (!HasWindow()) {
        return;
    }
    // Both table buttons follow the editor's last method type, so this must run again when that
    // type changes; the number of pages only decides whether "Delete" is enabled.
    const bool shown = IsLastMethodType(LumoraM41MDMethodTypes::MD_COMPREHENSIVE_STEP);
    for (const int id : {IDC_SECDIM_GRADIENT_NEW_TABLE, IDC_SECDIM_GRADIENT_DELETE_TABLE}) {
        if (const win::HWND button = GetDlgItemHandle(id)) {
            win::ShowWindow(button, shown);
        }
    }
    EnableControl(CountTablePages() > 1, IDC_SECDIM_GRADIENT_DELETE_TABLE);
}

// Handlers

void CSecDimGradientPage::DeclareMessageMap(afx::MessageMap& map) {
    CGenericPropertyPage::DeclareMessageMap(map);
    map.OnCommand(IDC_SECDIM_GRADIENT_ADD, [this] { OnAdd(); });
    map.OnCommand(IDC_SECDIM_GRADIENT_DELETE, [this] { OnDelete(); });
    map.OnCommand(IDC_SECDIM_GRADIENT_CLEAR, [this] { OnClear(); });
    map.OnCommand(IDC_SECDIM_GRADIENT_NEW_TABLE, [this] { OnNewTable(); });
    map.OnCommand(IDC_SECDIM_GRADIENT_DELETE_TABLE, [this] { OnDeleteTable(); });
    map.OnNotify(IDC_SECDIM_GRADIENT_LIST, win::LVN_ITEMCHANGED,
                 [this](win::NotifyHeader* header, win::LRESULT* result) {
                     OnItemChangedList(header, result);
                 });
    map.OnNotify(IDC_SECDIM_GRADIENT_LIST, win::LVN_BEGINDRAG,
                 [this](win::NotifyHeader* header, win::LRESULT* result) {
                     OnBeginDragList(header, result);
                 });
    map.OnControl(IDC_SECDIM_GRADIENT_F, win::EN_KILLFOCUS, [this] { OnKillFocusF(); });
    // The drag handler sends this message to the page itself, so a drag takes the same path as the
    // ADD button, checks and limit included.
    map.OnRegistered(s_pszDoneDragDropMessage, [this](win::WPARAM, win::LPARAM) {
        OnAdd();
        return win::LRESULT{1};
    });
}

void CSecDimGradientPage::OnAdd() {
    if (!ExchangeForm(true)) {
        return;
    }
    // Writes the accepted values back, so that the controls show them with their fixed decimals
    // before the entry is added.
    ExchangeForm(false);
    const CGradient entry = FormEntry();
    // An entry at an existing time is overwritten and does not make the table longer, so it is
    // allowed even when the table is full: with 10 of 10 entries, one can still be changed.
    const bool replaces = m_GradientTable.FindTableEntry(entry.GetTime()) >= 0;
    if (!replaces && m_GradientTable.GetCount() >= m_nMaxEntries) {
        win::MessageBox(m_hWnd, "Maximum table entries reached.", "Gradient Table",
                        win::MB_OK | win::MB_ICONWARNING);
        return;
    }
    // Kept for comparison: replacing an entry with identical values must not mark the page as
    // modified.
    const CGradientTable before = m_GradientTable;
    const int index = m_GradientTable.AddTableEntry(entry);
    if (index < 0) {
        return;
    }
    if (replaces) {
        FillRow(index); // the entry at that time, in its row
        if (!(m_GradientTable == before)) {
            SetModified();
        }
    } else {
        m_Rows.InsertRow(index, [this](int row) { FillRow(row); });
    }
    // If inserting the row changes the selection, OnItemChangedList loads another entry into the
    // form; this puts the added one back.
    SetForm(entry);
    ExchangeForm(false);
    UpdateData(true);
}

void CSecDimGradientPage::OnDelete() {
    // The first function reads and checks the page before anything is removed; the second removes
    // one entry by its index in the table and reports whether that worked.
    m_Rows.DeleteSelected(
        [this] { return UpdateData(true); },
        [this](int index) { return m_GradientTable.DeleteTableEntry(index) >= 0; });
}

void CSecDimGradientPage::OnClear() {
    if (!UpdateData(true)) {
        return; // as for DELETE: nothing is cleared
    }
    if (IsLastMethodType(LumoraM41MDMethodTypes::MD_COMPREHENSIVE_SAMPLING)) {
        // A sampling method's table needs two entries.
        m_GradientTable.DeleteAll();
        CGradient entry;
        entry.SetFlow(0.0f);
        m_GradientTable.AddTableEntry(entry);
        entry.SetTime(1.0f);
        m_GradientTable.AddTableEntry(entry);
    } else {
        // Removes from the end so that entry 0 is the one that stays: four entries lose indexes 3,
        // 2 and 1. An empty table is left empty.
        while (m_GradientTable.GetCount() > 1) {
            m_GradientTable.DeleteTableEntry(m_GradientTable.GetCount() - 1);
        }
    }
    SetModified();
    // The load rebuilds the rows from the shortened table and puts its last entry into the form.
    UpdateData(false);
}

void CSecDimGradientPage::OnItemChangedList(win::NotifyHeader* header, win::LRESULT* result) {
    const auto* notify = reinterpret_cast<const win::ListViewNotify*>(header);
    if (notify == nullptr || notify->item < 0) {
        return;
    }
    UpdateButtons();
    // The list also reports deselection and focus changes. Only a row going from unselected to
    // selected loads the form; otherwise losing the selection would overwrite what is being typed.
    const bool selected = (notify->newState & win::LVIS_SELECTED) != 0 &&
                          (notify->oldState & win::LVIS_SELECTED) == 0;
    // The values come from the entry the row stands for, not from its
    // cells, which show fewer decimals.
    CGradient entry;
    if (selected && m_GradientTable.GetTableEntry(m_Rows.GetEntryIndex(notify->item), entry)) {
        SetForm(entry);
        ExchangeForm(false);
    }
    if (result != nullptr) {
        *result = 0;
    }
}

void CSecDimGradientPage::OnBeginDragList(win::NotifyHeader* header, win::LRESULT*) {
    const auto* drag = reinterpret_cast<const win::ListViewDragNotify*>(header);
    if (drag == nullptr) {
        return;
    }
    // Either direction is enough, and the distance must exceed 3 pixels: a move of 3 across and 3
    // down adds nothing, a move of 4 to the left does.
    if (std::abs(drag->dx) > s_nDragThreshold || std::abs(drag->dy) > s_nDragThreshold) {
        SendMessage(win::RegisterWindowMessage(s_pszDoneDragDropMessage));
    }
}

void CSecDimGradientPage::OnKillFocusF() {
    if (m_bExchanging) {
        return;
    }
    float f = m_fF;
    // Only F% is read, so leaving this field raises no message about a time, flow or curve that is
    // still half typed. A refused value stays out of m_fF.
    if (!ExchangeFields(true, [&f](afx::CDataExchange* pDX) {
            DDX_EditFloat(pDX, IDC_SECDIM_GRADIENT_F, f, 2);
            DDV_MinMaxFloat(pDX, f, s_fPercentMin, s_fPercentMax);
        })) {
        return;
    }
    m_fF = f;
    ExchangeFields(false, [this](afx::CDataExchange* pDX) {
        DDX_EditFloat(pDX, IDC_SECDIM_GRADIENT_F, m_fF, 2);
    });
    ShowE();
}

void CSecDimGradientPage::OnNewTable() {
    CGenericPropertyView* view = GetView();
    if (view == nullptr || !view->HasWindow()) {
        return;
    }
    // The page's edits reach the method first: adding a table reloads the
    // pages from it. A field that does not read asks for nothing.
    if (!StorePage()) {
        return;
    }
    // Sent and not posted, so the request is handled before this returns; the page does nothing
    // more afterwards.
    view->SendMessage(GetLumoraMessages().update2DGradList, CSecDimView::s_nAddTable,
                      static_cast<win::LPARAM>(m_nNumber));
}

void CSecDimGradientPage::OnDeleteTable() {
    // The number of pages may have fallen since the button was last updated, so it is counted
    // again. The last table is never offered for removal; the button is disabled instead.
    if (CountTablePages() <= 1) {
        EnableControl(false, IDC_SECDIM_GRADIENT_DELETE_TABLE);
        return;
    }
    CGenericPropertyView* view = GetView();
    if (view == nullptr || !view->HasWindow()) {
        return;
    }
    // Posted: its handling destroys this page.
    view->PostMessage(GetLumoraMessages().update2DGradList, CSecDimView::s_nRemoveTable,
                      static_cast<win::LPARAM>(m_nNumber));
}
