/*
 * Edits a pump's rapid equilibration settings: a flow path chosen from a list, a flow, two times
 * and a pre-column volume. A load puts the method's section into m_RapidEquil and corrects its
 * path; the window's set-up builds the list for the current column type and selects that path.
 * From then on the list selection sets the path through ShowEdits, while DoDataExchange moves the
 * numbers. Entries and paths are matched by name, since list positions differ from path values.
 */
#include "plugin/pump/CLumoraM41PumpViewRapidEquil.h"

#include "plugin/pump/ColumnsIoResource.h"
#include "plugin/pump/SharedValidators.h"

#include "plugin/core/CLumoraM48ViewsData.h"
#include "plugin/core/ColumnPosition.h"
#include "plugin/core/ConfigurationStore.h"
#include "plugin/core/RecordFieldExchange.h"
#include "plugin/core/StoreMethodSection.h"

#include "platform/hostlibs/inletutil/FloatExchange.h"

LUMORA_IMPLEMENT_DYNCREATE(CLumoraM41PumpViewRapidEquil, CGenericPropertyPage)

namespace {

constexpr std::int32_t kPathOff = -3;
constexpr std::int32_t kPathWaste = -2;

// The columns 1 to n a valve of the type lists as paths.
std::int32_t ListedColumns(std::int32_t columnType) {
    switch (columnType) {
    case 2:
        return 3;
    case 3:
        return 6;
    case 4:
        return 2;
    default:
        return 1;
    }
}

// The columns 1 to n a stored path may name for the type; without a valve
// that is one more than the list shows.
std::int32_t KeptColumns(std::int32_t columnType) {
    // For a type other than 2, 3 or 4, path 2 passes ValidatePath though the list offers only
    // column 1; UpdateCBIndex turns it into kPathOff once the list exists.
    return columnType == 2 || columnType == 3 || columnType == 4 ? ListedColumns(columnType) : 2;
}

} // namespace

CLumoraM41PumpViewRapidEquil::CLumoraM41PumpViewRapidEquil()
    : CGenericPropertyPage(IDD_PUMPVIEW_RAPID_EQUIL, RAPIDEQUIL_CAPTION) {}

std::vector<std::string> CLumoraM41PumpViewRapidEquil::PathNames(std::int32_t columnType) {
    std::vector<std::string> names{ColumnPositionToString(kPathWaste),
                                   ColumnPositionToString(kPathOff)};
    for (std::int32_t n = 1; n <= ListedColumns(columnType); ++n) {
        names.push_back(ColumnPositionToString(n));
    }
    return names;
}

// Type 2 keeps columns 1 to 3, so path 3 comes back unchanged, while 5, 0 and -1 become kPathOff.
std::int32_t CLumoraM41PumpViewRapidEquil::ValidatePath(std::int32_t columnType,
                                                        std::int32_t path) {
    const bool kept =
        path == kPathWaste || path == kPathOff || (path >= 1 && path <= KeptColumns(columnType));
    return kept ? path : kPathOff;
}

std::int32_t CLumoraM41PumpViewRapidEquil::ColumnType() const {
    // Once the list is built, the type it was built for counts, so a later load is checked against
    // the entries shown even if the configured type has changed.
    return m_bListBuilt ? m_nListColumnType : GetColumnType();
}

bool CLumoraM41PumpViewRapidEquil::OnInitDialog() {
    const bool result = CGenericPropertyPage::OnInitDialog();
    // Has to follow the base set-up: m_cbPath is bound to its control in DoDataExchange, and the
    // list cannot be filled before that.
    BuildColumnList();
    UpdateCBIndex();
    return result;
}

void CLumoraM41PumpViewRapidEquil::DeclareMessageMap(afx::MessageMap& map) {
    CGenericPropertyPage::DeclareMessageMap(map);
    map.OnControl(IDC_RAPIDEQUIL_PATH, win::CBN_SELCHANGE, [this] { OnSelchangePath(); });
}

void CLumoraM41PumpViewRapidEquil::BuildColumnList() {
    m_nListColumnType = GetColumnType();
    m_bListBuilt = true;
    m_cbPath.ResetContent();
    for (const std::string& name : PathNames(m_nListColumnType)) {
        m_cbPath.AddString(name);
    }
}

void CLumoraM41PumpViewRapidEquil::UpdateCBIndex() {
    if (!m_cbPath.HasWindow() || !m_bListBuilt) {
        return; // the window's set-up selects the path
    }
    int index = m_cbPath.FindStringExact(-1, ColumnPositionToString(m_RapidEquil.GetPath()));
    if (index < 0) {
        m_RapidEquil.SetPath(kPathOff);
        index = m_cbPath.FindStringExact(-1, ColumnPositionToString(kPathOff));
    }
    m_cbPath.SetCurSel(index);
    // SetCurSel sends no CBN_SELCHANGE, so the edits are brought in line here.
    ShowEdits();
}

void CLumoraM41PumpViewRapidEquil::ShowEdits() {
    if (const int selected = m_cbPath.GetCurSel(); selected >= 0) {
        m_RapidEquil.SetPath(StringToColumnPosition(m_cbPath.GetLBText(selected)));
    }
    // Only Off disables the two fields; waste still takes a flow and a time. With nothing
    // selected, the path already in the working copy decides.
    const bool flowing = m_RapidEquil.GetPath() != kPathOff;
    EnableControl(flowing, IDC_RAPIDEQUIL_FLOW);
    EnableControl(flowing, IDC_RAPIDEQUIL_TIME);
}

void CLumoraM41PumpViewRapidEquil::OnSelchangePath() {
    ShowEdits();
}

void CLumoraM41PumpViewRapidEquil::DoDataExchange(afx::CDataExchange* pDX) {
    CGenericPropertyPage::DoDataExchange(pDX);
    // The path moves through ShowEdits, not through the exchange.
    afx::DDX_Control(pDX, IDC_RAPIDEQUIL_PATH, m_cbPath);

    float flow = m_RapidEquil.GetFlow();
    DDX_EditFloat(pDX, IDC_RAPIDEQUIL_FLOW, flow, 3);
    if (pDX->m_bSaveAndValidate) {
        // Accepts exactly 0 or a flow from s_fFlowMin to s_fFlowMax, and stands before SetFlow to
        // keep a refused value out of the working copy.
        DDV_MinMaxTwoRanges(pDX, flow, 0.0f, 0.0f, s_fFlowMin, s_fFlowMax);
    }
    m_RapidEquil.SetFlow(flow);

    // Exchanged also when the path is Off and the field is disabled, so the time is kept while it
    // is not in use.
    DDX_FloatField(pDX, IDC_RAPIDEQUIL_TIME, m_RapidEquil, &CPumpRapidEquilM48::GetTime,
                   &CPumpRapidEquilM48::SetTime, 2, s_fTimeMin, s_fTimeMax);

    DDX_FloatField(pDX, IDC_RAPIDEQUIL_REEQUIL_TIME, m_RapidEquil,
                   &CPumpRapidEquilM48::GetReequilibrationTime,
                   &CPumpRapidEquilM48::SetReequilibrationTime, 2, s_fTimeMin, s_fTimeMax);

    DDX_FloatField(pDX, IDC_RAPIDEQUIL_PRECOLUMN_VOLUME, m_RapidEquil,
                   &CPumpRapidEquilM48::GetPreColumnVolume, &CPumpRapidEquilM48::SetPreColumnVolume,
                   3, s_fPreColumnVolumeMin, s_fPreColumnVolumeMax);

    if (!pDX->m_bSaveAndValidate) {
        // A stored flow outside both ranges is reported as the page shows,
        // once every field shows its value, so that the fields after the
        // flow are not left with stale ones.
        pDX->PrepareEditCtrl(IDC_RAPIDEQUIL_FLOW);
        // PrepareEditCtrl has made the flow the current control again; without it a refusal would
        // point at the pre-column volume, which was exchanged last.
        DDV_MinMaxTwoRanges(pDX, flow, 0.0f, 0.0f, s_fFlowMin, s_fFlowMax);
    }
}

bool CLumoraM41PumpViewRapidEquil::DoDocDataExchange(bool store) {
    if (!CGenericPropertyPage::DoDocDataExchange(store)) {
        return false;
    }
    return ExchangeMethodSection(*this, store, m_RapidEquil, &CLumoraM48Method::GetPumpRapidEquil,
                                 &CLumoraM48Method::SetPumpRapidEquil, [this] {
                                     // The path is corrected before the list is searched for it.
                                     // While there is no window UpdateCBIndex does nothing, and
                                     // the corrected path waits for OnInitDialog to select it.
                                     m_RapidEquil.SetPath(
                                         ValidatePath(ColumnType(), m_RapidEquil.GetPath()));
                                     UpdateCBIndex();
                                 });
}
