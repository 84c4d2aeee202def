/*
 * Draws the sheet's selected layout and lets a click change the plate of one position. Refresh
 * pulls the name and positions from the sheet into the controls, and runs when the page is set up,
 * when it becomes active and after an accepted plate dialog. The page keeps no layout of its own:
 * OnPositionClick writes straight into the sheet's database.
 */
#include "plugin/bedlayout/BedLayoutEdit.h"

#include "plugin/bedlayout/BedLayoutDlg.h"
#include "plugin/bedlayout/BedLayoutResource.h"
#include "plugin/bedlayout/CPlateDesc.h"

#include "platform/afx/DataExchange.h"

#include <algorithm>
#include <limits>

LUMORA_IMPLEMENT_DYNAMIC(BedLayoutEdit, afx::CPropertyPage)

namespace {

// The rack drawing control counts in 16 bits.
std::int16_t Short(int value) {
    // Values beyond 16 bits stop at the limit instead of wrapping: 40000 becomes 32767, where a
    // bare cast would give -25536.
    return static_cast<std::int16_t>(std::clamp<int>(
        value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

} // namespace

BedLayoutEdit::BedLayoutEdit() : afx::CPropertyPage(IDD_BEDLAYOUT_EDIT_M48) {}

bool BedLayoutEdit::OnInitDialog() {
    // Set before the first Refresh, which reads the selection through it; under any other kind of
    // sheet the cast gives null and the drawing stays empty.
    m_pSheet = dynamic_cast<BedLayoutDlg*>(GetSheet());
    afx::CPropertyPage::OnInitDialog();
    Refresh();
    return true;
}

bool BedLayoutEdit::OnSetActive() {
    Refresh();
    return afx::CPropertyPage::OnSetActive();
}

void BedLayoutEdit::DoDataExchange(afx::CDataExchange* pDX) {
    afx::CPropertyPage::DoDataExchange(pDX);
    afx::DDX_Control(pDX, IDC_BEDLAYOUT_RACK, m_Rack);
    afx::DDX_Text(pDX, IDC_BEDLAYOUT_EDIT_NAME, m_strName);
}

void BedLayoutEdit::DeclareMessageMap(afx::MessageMap& map) {
    afx::CPropertyPage::DeclareMessageMap(map);
    map.OnNotify(IDC_BEDLAYOUT_RACK, BLN_POSITIONCLICK,
                 [this](win::NotifyHeader* header, win::LRESULT* result) {
                     // The cast relies on this notification code carrying a BedLayoutClickNotify,
                     // whose column and row count from 1.
                     const auto* click = reinterpret_cast<const BedLayoutClickNotify*>(header);
                     *result = 0;
                     OnPositionClick(click->column, click->row);
                 });
}

void BedLayoutEdit::Refresh() {
    const BedLayout* layout = m_pSheet != nullptr ? m_pSheet->GetSelectedLayout() : nullptr;
    if (layout != nullptr) {
        m_strName = layout->GetName();
        m_Rack.SetNumColumns(Short(layout->GetColumnCount()));
        for (int c = 0; c < layout->GetColumnCount(); ++c) {
            const BedColumn& column = *layout->GetColumn(c);
            // The control counts columns and rows from 1 and the layout from 0, hence the + 1 here
            // and the - 1 in OnPositionClick.
            m_Rack.SetNumRows(Short(c + 1), Short(column.GetPositionCount()));
            for (int r = 0; r < column.GetPositionCount(); ++r) {
                m_Rack.SetPositionName(Short(c + 1), Short(r + 1),
                                       column.GetPosition(r)->GetPlateName());
            }
        }
    } else {
        // Nothing selected: no drawing of an earlier selection stays.
        m_Rack.SetNumColumns(0);
    }
    UpdateData(false);
}

void BedLayoutEdit::OnPositionClick(int column, int row) {
    BedLayout* layout = m_pSheet != nullptr ? m_pSheet->GetSelectedLayout() : nullptr;
    // A column of 0 becomes index -1, for which GetColumn gives null, so no separate range check
    // is needed.
    BedColumn* bedColumn = layout != nullptr ? layout->GetColumn(column - 1) : nullptr;
    const BedPosDesc* position = bedColumn != nullptr ? bedColumn->GetPosition(row - 1) : nullptr;
    if (position == nullptr) {
        return;
    }
    CPlateDesc dialog(this);
    dialog.Initialise(*position, m_pSheet->GetPlateNames());
    if (dialog.DoModal() != win::IDOK) {
        return;
    }
    // Looked up again: nothing else ran meanwhile, but the database is the
    // sheet's to change.
    layout = m_pSheet->GetSelectedLayout();
    bedColumn = layout != nullptr ? layout->GetColumn(column - 1) : nullptr;
    if (BedPosDesc* target = bedColumn != nullptr ? bedColumn->GetPosition(row - 1) : nullptr) {
        *target = dialog.GetPosition();
    }
    // Redraws the whole layout, so the drawing shows the plate just stored.
    Refresh();
}
