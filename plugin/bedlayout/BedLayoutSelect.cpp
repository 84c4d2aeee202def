#include "plugin/bedlayout/BedLayoutSelect.h"

#include "plugin/bedlayout/BedLayoutDlg.h"
#include "plugin/bedlayout/BedLayoutFailures.h"
#include "plugin/bedlayout/BedLayoutResource.h"
#include "plugin/bedlayout/CBedRecordSet.h"
#include "plugin/bedlayout/CM41RackControl.h"
#include "plugin/bedlayout/LayoutIndexFile.h"
#include "plugin/bedlayout/ListEntrySelection.h"
#include "plugin/bedlayout/PlateIndexFile.h"
#include "plugin/bedlayout/StoredNameList.h"

#include "platform/afx/DataExchange.h"
#include "platform/afx/MessageBox.h"
#include "platform/win/SystemInfo.h"

#include <algorithm>
#include <vector>

LUMORA_IMPLEMENT_DYNAMIC(BedLayoutSelect, afx::CPropertyPage)

namespace {

// The pause after each entry put into "Current Layout:".
constexpr std::uint32_t kEntryPauseMs = 10;

// The plate name of the first position of a stored layout; empty when the
// layout index does not list the name (exact comparison) or its first
// position holds no plate.
std::string FirstStoredPlate(const std::string& layoutName) {
    const std::vector<std::string> names = ReadLayoutIndexNames();
    if (std::find(names.begin(), names.end(), layoutName) == names.end()) {
        return {};
    }
    CBedRecordSet record;
    record.SetLayoutName(layoutName);
    record.ReadRecord();
    return record.GetPositionName(1, 1);
}

void ShowFailure(const std::string& text) {
    afx::AfxMessageBox(text, win::MB_ICONWARNING);
}

// Whether the name may be given to a layout; otherwise the person is told
// the rule it breaks, and the controls stay as they are.
bool AcceptsLayoutName(const std::string& name) {
    const std::string problem = FindLayoutNameProblem(name);
    if (problem.empty()) {
        return true;
    }
    ShowFailure(problem);
    return false;
}

} // namespace

BedLayoutSelect::BedLayoutSelect() : afx::CPropertyPage(IDD_BEDLAYOUT_SELECT_M48) {}

std::string BedLayoutSelect::GetToolTipText(int id) {
    switch (id) {
    case IDC_BEDLAYOUT_RENAME:
        return "Change name of selected layout";
    case IDC_BEDLAYOUT_ADD:
        return "New layout";
    case IDC_BEDLAYOUT_DELETE:
        return "Remove selected layout";
    default:
        return {};
    }
}

bool BedLayoutSelect::OnInitDialog() {
    afx::CPropertyPage::OnInitDialog();
    m_pSheet = dynamic_cast<BedLayoutDlg*>(GetSheet());
    m_RenameButton.AutoLoad(IDC_BEDLAYOUT_RENAME, this);
    m_AddButton.AutoLoad(IDC_BEDLAYOUT_ADD, this);
    m_DeleteButton.AutoLoad(IDC_BEDLAYOUT_DELETE, this);
    FillLayoutList();
    FillCurrentListFromStore();
    SelectCurrentBed();
    TurnToolTipsOn();
    SelectListEntry(m_LayoutList, SelectedListText(m_CurrentList), true);
    return true;
}

bool BedLayoutSelect::OnSetActive() {
    OnSelChangeLayoutList();
    return afx::CPropertyPage::OnSetActive();
}

void BedLayoutSelect::DoDataExchange(afx::CDataExchange* pDX) {
    afx::CPropertyPage::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate) {
        FillLayoutList();
    }
    afx::DDX_Control(pDX, IDC_BEDLAYOUT_LIST, m_LayoutList);
    afx::DDX_Control(pDX, IDC_BEDLAYOUT_NAME, m_NameEdit);
    afx::DDX_Control(pDX, IDC_BEDLAYOUT_CURRENT, m_CurrentList);
    afx::DDX_Text(pDX, IDC_BEDLAYOUT_NAME, m_strName);
}

void BedLayoutSelect::DeclareMessageMap(afx::MessageMap& map) {
    afx::CPropertyPage::DeclareMessageMap(map);
    map.OnControl(IDC_BEDLAYOUT_LIST, win::LBN_SELCHANGE, [this] { OnSelChangeLayoutList(); });
    map.OnCommand(IDC_BEDLAYOUT_RENAME, [this] { OnRename(); });
    map.OnCommand(IDC_BEDLAYOUT_ADD, [this] { OnAdd(); });
    map.OnCommand(IDC_BEDLAYOUT_DELETE, [this] { OnDelete(); });
    map.OnControl(IDC_BEDLAYOUT_CURRENT, win::CBN_SELCHANGE, [this] { OnSelChangeCurrentList(); });
}

void BedLayoutSelect::FillLayoutList() {
    if (m_pSheet == nullptr || !m_LayoutList.HasWindow()) {
        return;
    }
    const BedLayoutDB& database = m_pSheet->GetDatabase();
    m_LayoutList.ResetContent();
    for (const BedLayout& layout : database.GetLayouts()) {
        m_LayoutList.AddString(layout.GetName());
    }
    if (SelectListEntry(m_LayoutList, m_strName, true) < 0 && m_LayoutList.GetCount() > 0) {
        m_LayoutList.SetCurSel(0);
        m_strName = m_LayoutList.GetText(0);
    }
    m_pSheet->SetSelected(database.FindLayout(m_strName, true, 0));
}

void BedLayoutSelect::OnSelChangeLayoutList() {
    if (m_pSheet == nullptr) {
        return;
    }
    const BedLayoutDB& database = m_pSheet->GetDatabase();
    const int index = database.FindLayout(SelectedListText(m_LayoutList), true, 0);
    m_pSheet->SetSelected(index);
    if (const BedLayout* layout = database.GetLayout(index)) {
        m_strName = layout->GetName();
    }
    UpdateData(false);
}

void BedLayoutSelect::OnAdd() {
    if (m_pSheet == nullptr || !UpdateData(true)) {
        return;
    }
    BedLayoutDB& database = m_pSheet->GetDatabase();
    // The copy is of the layout selected when the person pressed the
    // button, whatever the name field holds. Without one there is nothing
    // to copy, and nothing is added.
    const int source = m_pSheet->GetSelected();
    if (database.GetLayout(source) == nullptr) {
        return;
    }
    const std::string base = m_strName;
    std::string name = base;
    for (int n = 1; database.FindLayout(name, true, 0) >= 0; ++n) {
        name = base + std::to_string(n);
    }
    if (!AcceptsLayoutName(name)) {
        return;
    }
    CopyLayoutListToCurrentList();
    UpdateData(false);

    BedLayout layout = *database.GetLayout(source);
    layout.SetName(name);
    database.AddLayout(layout);
    m_strName = name;
    UpdateData(false);
}

void BedLayoutSelect::OnDelete() {
    // The controls are read before the question, so that the layout asked
    // about is the one deleted.
    if (m_pSheet == nullptr || !UpdateData(true)) {
        return;
    }
    if (afx::AfxMessageBox("Do you wish to delete " + m_strName, win::MB_OKCANCEL) != win::IDOK) {
        return;
    }
    BedLayoutDB& database = m_pSheet->GetDatabase();
    const int found = database.FindLayout(m_strName, true, 0);
    std::string currentBed;
    if (ReadCurrentBed(currentBed) != 0 &&
        (currentBed == m_strName ||
         (found >= 0 && database.GetLayout(found)->GetName() == currentBed))) {
        afx::AfxMessageBox(
            currentBed + " " +
            "is the currently selected bed layout.\n\n Unable to delete this layout.");
        return;
    }
    const int count = m_LayoutList.GetCount();
    const int selected = m_LayoutList.GetCurSel();
    if (database.GetLayoutCount() < 2 || found < 0 || count < 2 || selected < 0) {
        return;
    }
    // The entry of the layout that goes: the selected one, unless the name
    // field named another.
    const std::string& goes = database.GetLayout(found)->GetName();
    int entry = selected;
    if (m_LayoutList.GetText(selected) != goes) {
        for (int i = 0; i < count; ++i) {
            if (m_LayoutList.GetText(i) == goes) {
                entry = i;
                break;
            }
        }
    }
    m_strName = m_LayoutList.GetText(entry + 1 < count ? entry + 1 : entry - 1);
    database.RemoveLayout(found);
    UpdateData(false);
    CopyLayoutListToCurrentList();
    UpdateData(false);
}

void BedLayoutSelect::OnRename() {
    if (m_pSheet == nullptr || !UpdateData(true)) {
        return;
    }
    BedLayout* layout = m_pSheet->GetSelectedLayout();
    if (layout == nullptr) {
        return;
    }
    // A name that is taken is not refused here: the clean-up before a save
    // keeps the first of them.
    if (!AcceptsLayoutName(m_strName)) {
        return;
    }
    layout->SetName(m_strName);
    UpdateData(false);
    CopyLayoutListToCurrentList();
    UpdateData(false);
}

void BedLayoutSelect::FillCurrentListFromStore() {
    CM41RackControl rack;
    CBedRecordSet& records = rack.GetRecordSet();
    // The lists then show what the indexes held before.
    if (records.RebuildLayoutIndex() == 0) {
        ShowFailure(LayoutIndexNotWrittenText());
    }
    if (RebuildPlateIndexFile() == 0) {
        ShowFailure(PlateIndexNotWrittenText());
    }
    const int count = records.GetRecordCount();
    records.MoveFirst();
    m_CurrentList.ResetContent();
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            records.MoveNext();
        }
        m_CurrentList.AddString(records.GetLayoutName());
        win::Sleep(kEntryPauseMs);
    }
}

void BedLayoutSelect::CopyLayoutListToCurrentList() {
    const std::string remembered = SelectedListText(m_CurrentList);
    m_CurrentList.ResetContent();
    for (int i = 0; i < m_LayoutList.GetCount(); ++i) {
        m_CurrentList.AddString(m_LayoutList.GetText(i));
        win::Sleep(kEntryPauseMs);
    }
    m_CurrentList.SetCurSel(FindListEntry(m_CurrentList, remembered, false));
}

void BedLayoutSelect::SelectCurrentBed() {
    CM41RackControl rack;
    std::string currentBed;
    if (rack.LoadCurrentBed() == 0 || rack.GetCurrentBed(currentBed) == 0) {
        return;
    }
    if (SelectListEntry(m_CurrentList, currentBed, true) >= 0 || m_CurrentList.GetCount() == 0) {
        return;
    }
    m_CurrentList.SetCurSel(0);
    if (rack.SetCurrentBed(m_CurrentList.GetText(0)) == 0) {
        ShowFailure(CurrentBedNotStoredText(m_CurrentList.GetText(0)));
    }
}

void BedLayoutSelect::OnSelChangeCurrentList() {
    const std::string chosen = SelectedListText(m_CurrentList);
    CM41RackControl rack;
    if (rack.LoadCurrentBed() == 0) {
        return; // no current bed to be read: nothing is stored
    }
    const std::string previous = rack.GetCurrentBedName();
    if (chosen == previous) {
        return;
    }
    // The chosen layout is looked at before it is stored, so that a layout
    // that cannot be the current bed is never stored as one.
    if (FirstStoredPlate(chosen).empty()) {
        afx::AfxMessageBox(chosen + " cannot be selected.\nReturning to previous selection.");
        m_CurrentList.SetCurSel(FindListEntry(m_CurrentList, previous, true));
        return;
    }
    if (rack.SetCurrentBed(chosen) == 0) {
        ShowFailure(CurrentBedNotStoredText(chosen));
        m_CurrentList.SetCurSel(FindListEntry(m_CurrentList, previous, true));
    }
}

void BedLayoutSelect::TurnToolTipsOn() {
    if (!m_ToolTips.HasWindow() && !m_ToolTips.Create(this)) {
        return;
    }
    m_ToolTips.AddTool(&m_RenameButton, GetToolTipText(IDC_BEDLAYOUT_RENAME));
    m_ToolTips.AddTool(&m_AddButton, GetToolTipText(IDC_BEDLAYOUT_ADD));
    m_ToolTips.AddTool(&m_DeleteButton, GetToolTipText(IDC_BEDLAYOUT_DELETE));
    m_ToolTips.Activate(true);
}
