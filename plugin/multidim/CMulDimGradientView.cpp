/*
 * Edits the first-dimension step table of a multi-dimensional method on a working copy held by the
 * page. DoDocDataExchange moves data between the method and that copy, the framework's
 * DoDataExchange moves the page-wide fields and rebuilds the lists, and ExchangeEntry moves the
 * one-step form that ADD turns into an entry. Step i is spread over the table entry at time i, a
 * divert time, an RP identifier and an info line, which an edit must keep together. Adding or
 * deleting a second-dimension table stores the working copy first and reloads it afterwards.
 */
#include "plugin/multidim/CMulDimGradientView.h"

#include "plugin/multidim/StepGradientResource.h"

#include "plugin/core/CLumoraM48ViewsData.h"
#include "plugin/core/Composition.h"
#include "plugin/core/GuardedExchange.h"
#include "plugin/core/RegisteredMessages.h"
#include "plugin/core/ScopedFlag.h"
#include "plugin/core/StoreMethodSection.h"
#include "plugin/pump/SharedValidators.h"

#include "platform/afx/DataExchange.h"
#include "platform/afx/Document.h"
#include "platform/afx/MessageBox.h"
#include "platform/hostlibs/inletutil/FloatExchange.h"
#include "platform/hostlibs/propertyview/CGenericPropertyView.h"
#include "platform/methodlib/CLumoraM48Method.h"
#include "platform/methodlib/CPumpInitCondsM48.h"
#include "platform/text/NumberText.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/UserInterface.h"

#include <array>
#include <string_view>
#include <utility>

LUMORA_IMPLEMENT_DYNCREATE(CMulDimGradientView, CGenericPropertyPage)

namespace {

// FillRow writes its cells in this order, so a column added or moved here has to change there too.
// OnInitDialog gives index 7, the Info column, twice the width of the others.
constexpr std::array<const char*, 9> kColumns{
    "Step", "Flow(ml/min)", "A", "B", "C", "D", "2D Table ", "Info", "Salt Divert(min)"};

constexpr const char* kTableCaption = "Gradient Table";

// The codes of UpdateSecDimGradList and of the second-dimension view's
// update message.
constexpr int kAddSecDimTable = 2;
constexpr int kDeleteSecDimTable = 3;

// The step edit is read from its first five characters, as a decimal
// integer: blanks, an optional sign, then the digits up to the first other
// character. Text that does not start with a number reads as 0.
constexpr std::size_t kStepCharacters = 5;

// Five characters hold at most 99999, so the sum cannot overflow an int. "12ab" gives 12, " -3"
// gives -3 and "1234567" gives 12345; a number outside the step limits is refused by the range
// check in ExchangeEntry.
int ReadStepNumber(const std::string& text) {
    const std::string_view head = std::string_view(text).substr(0, kStepCharacters);
    std::size_t pos = 0;
    while (pos < head.size() && (head[pos] == ' ' || head[pos] == '\t')) {
        ++pos;
    }
    bool negative = false;
    if (pos < head.size() && (head[pos] == '+' || head[pos] == '-')) {
        negative = head[pos] == '-';
        ++pos;
    }
    int value = 0;
    for (; pos < head.size() && head[pos] >= '0' && head[pos] <= '9'; ++pos) {
        value = value * 10 + (head[pos] - '0');
    }
    return negative ? -value : value;
}

// A step whose RP identifier is 0 runs 2D-1.
std::int32_t EffectiveIdentifier(std::int32_t identifier) {
    return identifier == 0 ? 1 : identifier;
}

std::string SecDimTableName(int number) {
    return "2D-" + std::to_string(number);
}

// True for a zero-based step index within the method's limit. It is tested before an index is cast
// to std::size_t, where a negative one would become a huge position.
bool IsPlace(int step) {
    return step >= 0 && step < CMethodLimits::s_nMaxSteps;
}

} // namespace

// The row helper only keeps references to the page and the list here, so it does not matter that
// the list has no window yet. The second-dimension view may be null; NotifySecDimView tests for
// that.
CMulDimGradientView::CMulDimGradientView(afx::CWnd* secDimView)
    : CGenericPropertyPage(IDD_MULDIM_GRADIENT, s_pszCaption),
      m_Rows(*this, m_GradientList, IDC_STEP_DELETE, IDC_STEP_CLEAR,
             CTimetableList::Rule::FirstEntryStays),
      m_pSecDimView(secDimView) {
    m_RPIdentifiers[0] = 1;
}

// Null when the page has no data or data of another type. An exchange then counts as done, while a
// table change does nothing.
CLumoraM48ViewsData* CMulDimGradientView::GetViewsData() const {
    return dynamic_cast<CLumoraM48ViewsData*>(GetData());
}

// An index outside the step places answers 0, which EffectiveIdentifier turns into 2D-1, so
// ShowStep and SecDimRefIDString can pass an index without testing it.
std::int32_t CMulDimGradientView::GetRPIdentifier(int step) const {
    return IsPlace(step) ? m_RPIdentifiers[static_cast<std::size_t>(step)] : 0;
}

float CMulDimGradientView::GetSaltDivertTime(int step) const {
    return IsPlace(step) ? m_SaltDivertTimes[static_cast<std::size_t>(step)] : 0.0f;
}

// The method

bool CMulDimGradientView::DoDocDataExchange(bool store) {
    if (!CGenericPropertyPage::DoDocDataExchange(store)) {
        return false;
    }
    CLumoraM48ViewsData* data = GetViewsData();
    if (data == nullptr) {
        return true;
    }
    const CLumoraM48Method& held = *data->GetMethod();
    const CLumoraMultDimMethod& stored = *held.GetMultiDimMethod();
    if (!store) {
        // The table, divert times, identifiers and info lines are copied before ShowStep(0), which
        // fills the form from these copies and not from the method. In another order the form
        // would show step 1 of whatever the page held before.
        m_StepTable = stored.GetFirstDimGradient();
        stored.GetDivertValveDelay(m_SaltDivertTimes);
        stored.GetRevPhaseIndex(m_RPIdentifiers);
        m_Info = stored.GetMDInfo();
        const CPumpInitCondsM48& initial = held.GetPumpInitConds();
        m_strSolventA = initial.GetSolventNameA();
        m_strSolventB = initial.GetSolventNameB();
        m_strSolventC = initial.GetSolventNameC();
        m_strSolventD = initial.GetSolventNameD();
        ShowStep(0);
        m_fTransferTime = stored.GetTransferTime();
        m_nFlowCurve = stored.GetFirstDimFlowCurve();
        m_nNumSecDimGradients = stored.GetNumSecDimGradients();
        return true;
    }

    // The items in the order they are compared and written; the first that
    // differs and every later one are written. The page edits several items
    // of the multi-dimensional part, not one section, so only the write
    // step is the shared one.
    enum Item { Steps, RevPhaseIDs, SaltDivertTimes, InfoLines, TransferTime, FlowCurve, Table };
    // Each difference sits at the array position of its Item, so the enum and the array must keep
    // the same order. The step count comes first: when it changed, everything is written and the
    // per-step values go over together with the table.
    const int steps = m_StepTable.GetCount();
    const bool differs[] = {steps != stored.GetFirstDimGradient().GetCount(),
                            RevPhaseIDsChanged(stored, steps),
                            SaltDivertTimesChanged(stored, steps),
                            InfoLinesChanged(stored, steps),
                            m_fTransferTime != stored.GetTransferTime(),
                            m_nFlowCurve != stored.GetFirstDimFlowCurve(),
                            m_StepTable != stored.GetFirstDimGradient()};
    // If only the transfer time differs, first stops at 4: identifiers, divert times and info
    // lines are skipped, and transfer time, flow curve and table are written. Skipping loses
    // nothing, because the skipped items compared equal.
    int first = Steps;
    while (first <= Table && !differs[first]) {
        ++first;
    }
    if (first > Table) {
        return true;
    }
    return ChangeMethod(*this, *data, [&](CLumoraM48Method& method) {
        CLumoraMultDimMethod& multiDim = *method.GetMultiDimMethod();
        // A false answer makes ChangeMethod drop its copy of the method, so values already written
        // into that copy do not reach the data object and the page is not marked modified.
        if (first <= RevPhaseIDs && !CopyRevPhaseIDs(multiDim, steps)) {
            return false;
        }
        if (first <= SaltDivertTimes && !CopySaltDivertTimes(multiDim, steps)) {
            return false;
        }
        if (first <= InfoLines) {
            multiDim.SetMDInfo(m_Info);
        }
        if (first <= TransferTime) {
            multiDim.SetTransferTime(m_fTransferTime);
        }
        if (first <= FlowCurve) {
            multiDim.SetFirstDimFlowCurve(m_nFlowCurve);
        }
        // False for more steps than a method holds; ADD never lets that
        // happen.
        return multiDim.SetFirstDimGradient(m_StepTable);
    });
}

// Only places in use are compared. A place past the last step can still hold the identifier of a
// deleted step, and such a leftover must not count as an edit.
bool CMulDimGradientView::RevPhaseIDsChanged(const CLumoraMultDimMethod& method, int steps) const {
    for (int i = 0; i < steps && IsPlace(i); ++i) {
        if (m_RPIdentifiers[static_cast<std::size_t>(i)] != method.GetRPIdentifier(i)) {
            return true;
        }
    }
    return false;
}

// Times are compared exactly, with no tolerance. An untouched time is still the same float and
// compares equal, while a stored 0.125 that ADD reads back through the two-decimal field counts as
// changed.
bool CMulDimGradientView::SaltDivertTimesChanged(const CLumoraMultDimMethod& method,
                                                 int steps) const {
    for (int i = 0; i < steps && IsPlace(i); ++i) {
        if (m_SaltDivertTimes[static_cast<std::size_t>(i)] != method.GetSaltDivertTime(i)) {
            return true;
        }
    }
    return false;
}

bool CMulDimGradientView::InfoLinesChanged(const CLumoraMultDimMethod& method, int steps) const {
    for (int i = 0; i < steps && IsPlace(i); ++i) {
        if (m_Info.GetInfoEntry(i) != method.GetMDInfo().GetInfoEntry(i)) {
            return true;
        }
    }
    return false;
}

bool CMulDimGradientView::CopyRevPhaseIDs(CLumoraMultDimMethod& method, int steps) const {
    for (int i = 0; i < steps && IsPlace(i); ++i) {
        if (!method.SetRPIdentifier(i, m_RPIdentifiers[static_cast<std::size_t>(i)])) {
            return false;
        }
    }
    return true;
}

bool CMulDimGradientView::CopySaltDivertTimes(CLumoraMultDimMethod& method, int steps) const {
    for (int i = 0; i < steps && IsPlace(i); ++i) {
        if (!method.SetSaltDivertTime(i, m_SaltDivertTimes[static_cast<std::size_t>(i)])) {
            return false;
        }
    }
    return true;
}

// Second-dimension tables

void CMulDimGradientView::UpdateSecDimGradList(int code, int number) {
    CLumoraM48ViewsData* data = GetViewsData();
    if (data == nullptr || (code != kAddSecDimTable && code != kDeleteSecDimTable)) {
        return;
    }
    // The count comes from the method and not from m_nNumSecDimGradients, which is only as recent
    // as the page's last load.
    const int tables = data->GetMethod()->GetMultiDimMethod()->GetNumSecDimGradients();
    if (code == kAddSecDimTable) {
        if (tables >= CMethodLimits::s_nMaxSecDimTables) {
            ShowWarning("Maximum number of second dimension gradient tables reached.",
                        kTableCaption);
            return;
        }
        // The reload below takes the page from the method again, so edits made on the page must
        // reach the method first. If that store is refused, no table is added.
        if (!StoreWorkingCopy()) {
            return;
        }
        // The second-dimension view adds the table to the method and its page.
        NotifySecDimView(kAddSecDimTable, number);
        ReloadAfterTableChange();
        return;
    }

    // Only a table that exists, and not the last one left, can go.
    if (number < CMethodLimits::s_nMinSecDimTables || number > tables ||
        tables <= CMethodLimits::s_nMinSecDimTables) {
        return;
    }
    bool referenced = false;
    // The working copy is searched, so a reference chosen on the page but not stored yet counts
    // too. A step holding 0 runs 2D-1, so deleting table 1 asks for that step as well.
    for (int i = 0; i < m_StepTable.GetCount() && IsPlace(i); ++i) {
        if (EffectiveIdentifier(m_RPIdentifiers[static_cast<std::size_t>(i)]) == number) {
            referenced = true;
            break;
        }
    }
    if (referenced &&
        afx::AfxMessageBox("Deleting a reverse phase gradient which is referenced in the 1D "
                           "Gradient table.\nAll references will be changed to 2D-1.",
                           win::MB_OKCANCEL | win::MB_ICONWARNING) != win::IDOK) {
        return; // nothing is deleted and the page stays as it is
    }
    // The order matters: the page's edits are stored first, and the table is then deleted from the
    // method that already holds them. Storing after the deletion would write back identifiers that
    // still count the deleted table.
    if (!StoreWorkingCopy() || !UpdateGradDataMap(number, true)) {
        return;
    }
    // The second-dimension view removes the table's page and renumbers the
    // others.
    NotifySecDimView(kDeleteSecDimTable, number);
    ReloadAfterTableChange();
}

// A negative answer from either table call counts as a refusal, and ChangeMethod then leaves the
// method as it was.
bool CMulDimGradientView::UpdateGradDataMap(int number, bool deleteTable) {
    CLumoraM48ViewsData* data = GetViewsData();
    if (data == nullptr) {
        return false;
    }
    return ChangeMethod(*this, *data, [&](CLumoraM48Method& method) {
        CLumoraMultDimMethod& multiDim = *method.GetMultiDimMethod();
        return (deleteTable ? multiDim.DeleteSecDimGradient(number)
                            : multiDim.AddSecDimGradient()) >= 0;
    });
}

bool CMulDimGradientView::StoreWorkingCopy() {
    // Only a page being edited (shown) holds what the person did since it
    // was last stored; a hidden page was stored when the person left it.
    return !HasWindow() || !IsWindowVisible() || DoDocDataExchange(true);
}

// The list of table names is filled from m_nNumSecDimGradients, which is renewed when the method
// is loaded, so the load has to come first.
void CMulDimGradientView::ReloadAfterTableChange() {
    LoadPage();
    DisplaySecDimGradList();
}

void CMulDimGradientView::NotifySecDimView(int code, int number) const {
    // SendMessage returns only after the window has handled the message, so the reload that
    // follows finds the method as the second-dimension view left it. A posted message would be
    // handled after the reload and leave the page with the old tables.
    if (m_pSecDimView != nullptr && m_pSecDimView->HasWindow()) {
        win::SendMessage(m_pSecDimView->m_hWnd, GetLumoraMessages().updateView,
                         static_cast<win::WPARAM>(code), static_cast<win::LPARAM>(number));
    }
}

// Field exchange

bool CMulDimGradientView::OnInitDialog() {
    // The lists get their windows and columns before the base class runs its own step, because
    // Rebuild and DisplaySecDimGradList do nothing while a list has no window.
    m_GradientList.SubclassDlgItem(IDC_STEP_LIST, this);
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        m_GradientList.InsertColumn(static_cast<int>(i), kColumns[i], i == 7 ? 90 : 45);
    }
    m_SecDimGradList.SubclassDlgItem(IDC_STEP_SECDIM_TABLE, this);
    m_AddButton.AutoLoad(IDC_STEP_ADD, this);
    m_DeleteButton.AutoLoad(IDC_STEP_DELETE, this);
    m_ClearButton.AutoLoad(IDC_STEP_CLEAR, this);
    return CGenericPropertyPage::OnInitDialog();
}

void CMulDimGradientView::DoDataExchange(afx::CDataExchange* pDX) {
    // The flag also covers the entry exchange nested below: that one sets it again and puts back
    // the true it found, so the focus handlers stay quiet until this scope ends.
    const ScopedFlag scope(m_bExchanging);
    CGenericPropertyPage::DoDataExchange(pDX);
    const bool store = pDX->m_bSaveAndValidate;
    // Table names are filled before the steps. Selecting row 0 can already run the entry exchange,
    // which picks a name by its position and so needs the names in place.
    if (!store) {
        DisplaySecDimGradList();
        DisplayGradientTable();
    }
    afx::DDX_Control(pDX, IDC_STEP_LIST, m_GradientList);
    afx::DDX_Control(pDX, IDC_STEP_SECDIM_TABLE, m_SecDimGradList);

    // A curve that is neither checks no radio, and stays as it is.
    int curve = m_nFlowCurve == CLumoraMultDimMethod::s_nFlowCurveStep     ? 0
                : m_nFlowCurve == CLumoraMultDimMethod::s_nFlowCurveLinear ? 1
                                                                           : -1;
    afx::DDX_Radio(pDX, IDC_STEP_CURVE_STEP, curve);
    afx::DDX_Text(pDX, IDC_STEP_SOLVENT_A, m_strSolventA);
    afx::DDX_Text(pDX, IDC_STEP_SOLVENT_B, m_strSolventB);
    afx::DDX_Text(pDX, IDC_STEP_SOLVENT_C, m_strSolventC);
    afx::DDX_Text(pDX, IDC_STEP_SOLVENT_D, m_strSolventD);
    // The value is read into a local because a failed check ends the exchange here;
    // m_fTransferTime and m_nFlowCurve are written only after the range check and otherwise keep
    // their last accepted values.
    float transfer = m_fTransferTime;
    DDX_EditFloat(pDX, IDC_STEP_TRANSFER_TIME, transfer, 2);
    DDV_MinMaxFloat(pDX, transfer, s_fTransferTimeMin, s_fTransferTimeMax);
    if (store) {
        if (curve == 0) {
            m_nFlowCurve = CLumoraMultDimMethod::s_nFlowCurveStep;
        } else if (curve == 1) {
            m_nFlowCurve = CLumoraMultDimMethod::s_nFlowCurveLinear;
        }
        m_fTransferTime = transfer;
    }
    // Runs after a store as well, and resets the entry fields to the form's members. Text typed
    // there that has not been read yet is replaced.
    DoDataExchange(false);
}

bool CMulDimGradientView::DoDataExchange(bool store) {
    return ExchangeFields(store, [this](afx::CDataExchange* pDX) { ExchangeEntry(pDX); });
}

bool CMulDimGradientView::ExchangeFields(bool store,
                                         const std::function<void(afx::CDataExchange*)>& exchange) {
    return GuardedExchange(*this, m_bExchanging, store, exchange);
}

// Every field passes through a local, because a failed check leaves this method at once. If the
// members were written directly, a refused flow rate would leave new values of B, C and D beside
// the old flow.
void CMulDimGradientView::ExchangeEntry(afx::CDataExchange* pDX) {
    const bool store = pDX->m_bSaveAndValidate;

    int step = m_nStep;
    if (store) {
        pDX->PrepareEditCtrl(IDC_STEP_NUMBER);
        step = ReadStepNumber(GetDlgItemText(IDC_STEP_NUMBER));
        afx::DDV_MinMaxInt(pDX, step, s_nStepMin, s_nStepMax);
    } else {
        afx::DDX_Text(pDX, IDC_STEP_NUMBER, step);
    }

    // A is only shown; it follows from B, C and D below.
    if (!store) {
        float a = m_fA;
        DDX_EditFloat(pDX, IDC_STEP_A, a, 1);
    }
    float b = m_fB;
    float c = m_fC;
    float d = m_fD;
    const std::pair<int, float*> composition[] = {
        {IDC_STEP_B, &b}, {IDC_STEP_C, &c}, {IDC_STEP_D, &d}};
    for (const auto& [id, value] : composition) {
        DDX_EditFloat(pDX, id, *value, 1);
        DDV_MinMaxFloat(pDX, *value, s_fCompositionMin, s_fCompositionMax);
    }
    float flow = m_fFlow;
    DDX_EditFloat(pDX, IDC_STEP_FLOW, flow, 3);
    DDV_MinMaxFloat(pDX, flow, s_fFlowRateMin, s_fFlowRateMax);
    float saltDivert = m_fSaltDivertTime;
    DDX_EditFloat(pDX, IDC_STEP_SALT_DIVERT, saltDivert, 2);
    DDV_MinMaxFloat(pDX, saltDivert, s_fSaltDivertTimeMin, s_fSaltDivertTimeMax);
    std::string info = m_strInfo;
    afx::DDX_Text(pDX, IDC_STEP_INFO, info);
    afx::DDV_MaxChars(pDX, info, static_cast<int>(s_nInfoMaxChars)); // loading limits typing

    // The 2D table: row identifier - 1; no selection reads as 0 (2D-1).
    std::int32_t identifier = m_nRPIdentifier;
    // While the list has no window, the identifier passes through unchanged. Otherwise 2D-3 is
    // shown as row 2, and row 2 reads back as 3.
    if (m_SecDimGradList.HasWindow()) {
        pDX->PrepareCtrl(IDC_STEP_SECDIM_TABLE);
        if (store) {
            identifier = m_SecDimGradList.GetCurSel() + 1;
        } else {
            m_SecDimGradList.SetCurSel(EffectiveIdentifier(identifier) - 1);
        }
    }

    pDX->PrepareEditCtrl(IDC_STEP_D); // a sum above the maximum points at D
    const float values[] = {b, c, d};
    DDV_CompositionSum(pDX, values, 3, s_fCompositionMax);

    // Every check passed: the form takes what was read.
    m_nStep = step;
    m_fB = b;
    m_fC = c;
    m_fD = d;
    m_fFlow = flow;
    m_fSaltDivertTime = saltDivert;
    m_strInfo = info;
    m_nRPIdentifier = identifier;
    ConfigureComposition();
}

void CMulDimGradientView::ConfigureComposition() {
    // With B 20, C 5 and D 0 this gives 75.0 for A. With B 80 and C 30 the remainder is negative
    // and A shows 0.0; leaving a field checks only that field, and the sum is checked when
    // ExchangeEntry reads the whole form.
    m_fA = RemainingPercentA(m_fB, m_fC, m_fD);
    if (HasWindow()) {
        SetDlgItemText(IDC_STEP_A, text::FormatFixed(m_fA, 1));
    }
}

// Reads one field and writes it back in its standard form, so 12.34 in a one-decimal field becomes
// 12.3. The value goes through a local, so a failed read or range check answers false and leaves
// the caller's member untouched.
bool CMulDimGradientView::ExchangeField(int controlId, float& value, int decimals, float minValue,
                                        float maxValue) {
    float read = value;
    if (!ExchangeFields(true, [&](afx::CDataExchange* pDX) {
            DDX_EditFloat(pDX, controlId, read, decimals);
            DDV_MinMaxFloat(pDX, read, minValue, maxValue);
        })) {
        return false;
    }
    value = read;
    ExchangeFields(
        false, [&](afx::CDataExchange* pDX) { DDX_EditFloat(pDX, controlId, value, decimals); });
    return true;
}

// Changes members only; the controls follow with the next DoDataExchange(false). The argument
// counts from 0 and m_nStep from 1, so ShowStep(2) prepares step 3.
void CMulDimGradientView::ShowStep(int step) {
    CGradient entry; // a table without steps shows a default entry
    m_StepTable.GetTableEntry(step, entry);
    m_nStep = step + 1;
    m_fA = entry.GetA();
    m_fB = entry.GetB();
    m_fC = entry.GetC();
    m_fD = entry.GetD();
    m_fFlow = entry.GetFlow();
    m_fSaltDivertTime = GetSaltDivertTime(step);
    m_nRPIdentifier = GetRPIdentifier(step);
    m_strInfo = m_Info.GetInfoEntry(step);
}

// The step number becomes the entry's time: step 3 gets time 2.0. AddTableEntry replaces an entry
// that has the same time, so adding an existing step number overwrites that step instead of adding
// a second one.
CGradient CMulDimGradientView::PopulateGradient() const {
    CGradient entry;
    entry.SetTime(static_cast<float>(m_nStep - 1) * 1.0f);
    entry.SetA(m_fA);
    entry.SetB(m_fB);
    entry.SetC(m_fC);
    entry.SetD(m_fD);
    entry.SetFlow(m_fFlow);
    entry.SetCurve(1);
    return entry;
}

void CMulDimGradientView::SecDimRefIDString(std::string& text, int step) const {
    text = SecDimTableName(EffectiveIdentifier(GetRPIdentifier(step)));
}

// The lists and the buttons

void CMulDimGradientView::DisplayGradientTable() {
    // Rebuild settles the buttons while no row has been chosen yet, so they are updated again once
    // row 0 is selected.
    if (m_Rows.Rebuild(m_StepTable.GetCount(), [this](int row) { FillRow(row); })) {
        m_Rows.SelectRow(0);
        UpdateButtons();
    }
}

void CMulDimGradientView::DisplaySecDimGradList() {
    if (!m_SecDimGradList.HasWindow()) {
        return;
    }
    m_SecDimGradList.ResetContent();
    for (int number = 1; number <= m_nNumSecDimGradients; ++number) {
        m_SecDimGradList.AddString(SecDimTableName(number));
    }
    // No name stays selected here; ExchangeEntry selects the one that belongs to the step in the
    // form.
    m_SecDimGradList.SetCurSel(-1);
}

void CMulDimGradientView::FillRow(int row) {
    CGradient entry;
    if (!m_StepTable.GetTableEntry(row, entry)) {
        return;
    }
    std::string table;
    SecDimRefIDString(table, row);
    // Everything is read from the working copy, so a caller must update the table entry,
    // identifier, divert time and info line before it asks for the row.
    m_Rows.SetCells(row, {text::FormatInt(row + 1), entry.GetFlowString(), entry.GetAString(),
                          entry.GetBString(), entry.GetCString(), entry.GetDString(), table,
                          m_Info.GetInfoEntry(row), text::FormatFixed(GetSaltDivertTime(row), 2)});
}

// Rewrites the visible numbers of the Step column. CTimetableList renumbers only the item data, so
// after a deletion the cells would still show the old step numbers.
void CMulDimGradientView::RenumberSteps() {
    for (int row = 0; row < m_Rows.GetRowCount(); ++row) {
        m_GradientList.SetItemText(row, 0, text::FormatInt(row + 1));
    }
}

// Removes a step by moving each later one down a place and then dropping the last entry, which
// keeps entry i at time i. Deleting index 1 of four steps moves 2 to 1 and 3 to 2, then deletes
// entry 3. The identifiers, divert times and info lines move in the same loop; if one were left
// out, the later steps would take on their neighbour's values.
void CMulDimGradientView::UpdateGradientData(int step) {
    const int count = m_StepTable.GetCount();
    if (step < 0 || step >= count) {
        return;
    }
    for (int j = step; j + 1 < count && IsPlace(j + 1); ++j) {
        CGradient next;
        m_StepTable.GetTableEntry(j + 1, next);
        next.SetTime(static_cast<float>(j) * 1.0f);
        m_StepTable.AddTableEntry(next); // replaces the entry at that time
        const auto place = static_cast<std::size_t>(j);
        m_SaltDivertTimes[place] = m_SaltDivertTimes[place + 1];
        m_RPIdentifiers[place] = m_RPIdentifiers[place + 1];
        // The line is held in a string of its own, so m_Info is not changed while an argument
        // still refers into it.
        const std::string line = std::as_const(m_Info).GetInfoEntry(j + 1);
        m_Info.InsertInfoEntry(line, j);
    }
    m_StepTable.DeleteTableEntry(count - 1);
}

// Handlers

void CMulDimGradientView::DeclareMessageMap(afx::MessageMap& map) {
    CGenericPropertyPage::DeclareMessageMap(map);
    map.OnCommand(IDC_STEP_ADD, [this] { OnAdd(); });
    map.OnCommand(IDC_STEP_DELETE, [this] { OnDelete(); });
    map.OnCommand(IDC_STEP_CLEAR, [this] { OnClear(); });
    map.OnNotify(IDC_STEP_LIST, win::LVN_ITEMCHANGED,
                 [this](win::NotifyHeader* header, win::LRESULT* result) {
                     OnItemChangedGradientList(header, result);
                 });
    // These five number fields are read as soon as they lose the focus. The step number, the 2D
    // table and the info line have no such handler and are read by ExchangeEntry with the whole
    // form.
    map.OnControl(IDC_STEP_B, win::EN_KILLFOCUS, [this] { OnKillFocusCompB(); });
    map.OnControl(IDC_STEP_C, win::EN_KILLFOCUS, [this] { OnKillFocusCompC(); });
    map.OnControl(IDC_STEP_D, win::EN_KILLFOCUS, [this] { OnKillFocusCompD(); });
    map.OnControl(IDC_STEP_FLOW, win::EN_KILLFOCUS, [this] { OnKillFocusFlow(); });
    map.OnControl(IDC_STEP_SALT_DIVERT, win::EN_KILLFOCUS, [this] { OnKillFocusSaltDivertTime(); });
}

void CMulDimGradientView::ShowWarning(const std::string& text, const std::string& caption) {
    win::MessageBox(m_hWnd, text, caption, win::MB_OK | win::MB_ICONWARNING);
}

void CMulDimGradientView::UpdateAllViews() {
    // The page's own view is left out: it would load the page from the
    // method and drop the edit not yet stored.
    CGenericPropertyView* view = GetView();
    if (view != nullptr && view->GetDocument() != nullptr) {
        view->GetDocument()->UpdateAllViews(view);
    }
}

void CMulDimGradientView::OnAdd() {
    // The entry fields are read before UpdateData(true), since that call ends by writing the
    // form's members back into them. In the other order, what was typed would be lost before it
    // was read.
    if (!DoDataExchange(true)) {
        return;
    }
    const int count = m_StepTable.GetCount();
    // With three steps, 1 to 3 replace a step, 4 appends one and 5 is refused, because a gap would
    // break the rule that entry i has time i.
    if (m_nStep > count + 1) {
        ShowWarning("Incorrect Step Number entry", kTableCaption);
        return;
    }
    // The page's own fields are read before anything changes, so that a
    // refused transfer time adds nothing.
    if (!UpdateData(true)) {
        return;
    }
    const int step = m_nStep - 1;
    // The info line goes into a copy first, and m_Info takes that copy only after the table has
    // accepted the entry. A refusal at either point leaves the working copy of the steps
    // unchanged.
    CMDInfo info = m_Info;
    if (!IsPlace(step) || !info.InsertInfoEntry(m_strInfo, step)) {
        return;
    }
    // Decided from the count taken before AddTableEntry, which may make the table longer.
    const bool isNew = step >= count;
    const int row = m_StepTable.AddTableEntry(PopulateGradient());
    if (row < 0) {
        return;
    }
    m_Info = info;
    m_SaltDivertTimes[static_cast<std::size_t>(step)] = m_fSaltDivertTime;
    m_RPIdentifiers[static_cast<std::size_t>(step)] = EffectiveIdentifier(m_nRPIdentifier);
    // A new step needs a row, and InsertRow marks the page modified itself. A replaced step only
    // gets new cells, so that branch has to set the mark.
    if (isNew) {
        m_Rows.InsertRow(row, [this](int inserted) { FillRow(inserted); });
    } else {
        FillRow(row);
        SetModified();
    }
    UpdateButtons();
    m_Rows.SelectRow(row);
    // The form shows the step as stored, also when its row was selected
    // already (and so told nothing).
    ShowStep(row);
    DoDataExchange(false);
    UpdateAllViews();
}

void CMulDimGradientView::OnDelete() {
    const int row = m_Rows.GetSelectedRow();
    if (row < 0) {
        return;
    }
    if (m_StepTable.GetCount() <= 1) {
        ShowWarning("Unable to delete this entry", "Delete");
        return;
    }
    const int step = m_Rows.GetEntryIndex(row);
    if (step <= 0) {
        return; // step 1 stays
    }
    // The page's own fields are read first: a field that does not read
    // deletes nothing.
    if (!UpdateData(true)) {
        return;
    }
    // The steps move down before the row goes, so when the list reports a change, the handler
    // already finds the shortened table.
    UpdateGradientData(step);
    m_Rows.DeleteRow(row);
    RenumberSteps();
    // Step 1 was turned away above, so the row is at least 1 and the one before it exists. After
    // deleting step 3, step 2 is selected.
    m_Rows.SelectRow(row - 1);
    UpdateAllViews();
    UpdateButtons();
}

void CMulDimGradientView::OnClear() {
    if (!UpdateData(true)) {
        return; // as for DELETE: nothing is cleared
    }
    // Entries go from the end until step 1 is left. The identifiers, divert times and info lines
    // of the removed steps stay in their places, but the loops that compare and copy them stop at
    // the step count.
    while (m_StepTable.GetCount() > 1) {
        m_StepTable.DeleteTableEntry(m_StepTable.GetCount() - 1);
    }
    SetModified();
    // Rebuilds the list from the shortened table and selects step 1. The transfer time and flow
    // curve it shows are the ones read at the top, so an edit to them survives the clearing.
    UpdateData(false);
    UpdateButtons();
    UpdateAllViews();
}

void CMulDimGradientView::OnItemChangedGradientList(win::NotifyHeader* header,
                                                    win::LRESULT* result) {
    const auto* notify = reinterpret_cast<const win::ListViewNotify*>(header);
    // An item of -1 stands for no single row, and an index past the table has no step to show;
    // both are ignored.
    if (notify == nullptr || notify->item < 0 || notify->item >= m_StepTable.GetCount()) {
        return;
    }
    // The kind of change is not tested, so a row that loses its selection is shown as well. The
    // right step stays in the form because CTimetableList::SelectRow selects the wanted row last.
    ShowStep(notify->item);
    UpdateButtons();
    DoDataExchange(false);
    if (result != nullptr) {
        *result = 0;
    }
}

void CMulDimGradientView::OnKillFocusComposition(int controlId) {
    if (m_bExchanging) {
        return; // a check of a running exchange moved the focus
    }
    // The reference is bound to the member itself, so ExchangeField updates it directly, and A is
    // worked out again only when the new value was accepted.
    float& value = controlId == IDC_STEP_B ? m_fB : controlId == IDC_STEP_C ? m_fC : m_fD;
    if (ExchangeField(controlId, value, 1, s_fCompositionMin, s_fCompositionMax)) {
        ConfigureComposition();
    }
}

void CMulDimGradientView::OnKillFocusCompB() {
    OnKillFocusComposition(IDC_STEP_B);
}

void CMulDimGradientView::OnKillFocusCompC() {
    OnKillFocusComposition(IDC_STEP_C);
}

void CMulDimGradientView::OnKillFocusCompD() {
    OnKillFocusComposition(IDC_STEP_D);
}

void CMulDimGradientView::OnKillFocusFlow() {
    // The flow does not enter into A, so reading the field is enough. The three decimals match
    // those in ExchangeEntry; different ones would round the same text in two ways.
    if (!m_bExchanging) {
        ExchangeField(IDC_STEP_FLOW, m_fFlow, 3, s_fFlowRateMin, s_fFlowRateMax);
    }
}

void CMulDimGradientView::OnKillFocusSaltDivertTime() {
    if (!m_bExchanging) {
        ExchangeField(IDC_STEP_SALT_DIVERT, m_fSaltDivertTime, 2, s_fSaltDivertTimeMin,
                      s_fSaltDivertTimeMax);
    }
}
