/*
 * Keeps the bed as a list of columns, each a list of position names, and mirrors it into the
 * window as a summary text and one push button per position. Setters that change the list end in
 * Redraw, which rebuilds the buttons or only relabels them. Sizes must be set from the outside in,
 * columns, then rows, then names, because a row count or name for a column that does not exist is
 * dropped. A click travels back through the button id, which is decoded into column and row for
 * the parent.
 */
#include "plugin/bedlayout/CBedLayout.h"

#include "plugin/bedlayout/BedLayoutResource.h"

#include "platform/win/Styles.h"
#include "platform/win/Window.h"

#include <algorithm>

LUMORA_IMPLEMENT_DYNAMIC(CBedLayout, afx::CWnd)

namespace {

constexpr int kButtonHeight = 14;
constexpr int kGap = 2;

} // namespace

// A count of 10 becomes 8 and -3 becomes 0. Columns that remain keep their rows and names; those
// cut off lose them for good, even if the count grows again.
void CBedLayout::SetNumColumns(std::int16_t columns) {
    const auto count = static_cast<std::size_t>(std::clamp<int>(columns, 0, s_nMaxColumns));
    m_Columns.resize(count);
    Redraw();
}

std::int16_t CBedLayout::GetNumColumns() const {
    return static_cast<std::int16_t>(m_Columns.size());
}

void CBedLayout::SetNumRows(std::int16_t column, std::int16_t rows) {
    if (column < 1 || column > GetNumColumns()) {
        return;
    }
    m_Columns[static_cast<std::size_t>(column - 1)].resize(
        static_cast<std::size_t>(std::clamp<int>(rows, 0, s_nMaxRows)));
    Redraw();
}

std::int16_t CBedLayout::GetNumRows(std::int16_t column) const {
    if (column < 1 || column > GetNumColumns()) {
        return 0;
    }
    return static_cast<std::int16_t>(m_Columns[static_cast<std::size_t>(column - 1)].size());
}

bool CBedLayout::IsDrawn(int column, int row) const {
    // The column is checked first, so the narrowing cast only ever sees 1 to 8.
    return column >= 1 && column <= GetNumColumns() && row >= 1 &&
           row <= GetNumRows(static_cast<std::int16_t>(column));
}

bool CBedLayout::SetPositionName(std::int16_t column, std::int16_t row, const std::string& name) {
    if (!IsDrawn(column, row)) {
        return false;
    }
    m_Columns[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(row - 1)] = name;
    Redraw();
    return true;
}

std::string CBedLayout::GetPositionName(std::int16_t column, std::int16_t row) const {
    if (!IsDrawn(column, row)) {
        return {};
    }
    return m_Columns[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(row - 1)];
}

// A column with positions A and B followed by an empty column gives "Column 1: A; B | Column 2:
// -". A position without a name adds no text of its own.
std::string CBedLayout::GetSummaryText() const {
    std::string text;
    for (std::size_t c = 0; c < m_Columns.size(); ++c) {
        text += (c == 0 ? "Column " : " | Column ") + std::to_string(c + 1) + ": ";
        const std::vector<std::string>& rows = m_Columns[c];
        if (rows.empty()) {
            text += "-";
        }
        for (std::size_t r = 0; r < rows.size(); ++r) {
            text += (r == 0 ? "" : "; ") + rows[r];
        }
    }
    return text;
}

std::string CBedLayout::PositionCaption(int column, int row, const std::string& name) {
    return "Column " + std::to_string(column) + " Row " + std::to_string(row) + ": " + name;
}

int CBedLayout::PositionId(int column, int row) {
    if (column < 1 || column > s_nMaxColumns || row < 1 || row > s_nMaxRows) {
        return 0;
    }
    // Each column takes s_nMaxRows ids whatever its real row count, so an id does not shift when
    // another column grows. Column 2 row 3 is FIRST + 5 + 2, that is FIRST + 7. OnPositionButton
    // reverses this and must change with it.
    return IDC_BEDLAYOUT_POSITION_FIRST + (column - 1) * s_nMaxRows + (row - 1);
}

void CBedLayout::Redraw() {
    // Without a window the names are only stored; a later call draws them once the window exists.
    if (!HasWindow()) {
        return;
    }
    SetWindowText(GetSummaryText());

    struct Position {
        int id;
        std::string caption;
        win::Rect rect;
    };
    const win::Rect area = GetWindowRect();
    // At least 1, so that a bed without columns does not divide by zero below.
    const int columns = std::max<int>(GetNumColumns(), 1);
    // The gaps between columns come off before dividing: a width of 100 with 3 columns gives (100
    // - 4) / 3 = 32, with left edges at 0, 34 and 68.
    const int width = std::max((area.Width() - (columns - 1) * kGap) / columns, 1);
    std::vector<Position> wanted;
    for (int c = 1; c <= GetNumColumns(); ++c) {
        for (int r = 1; r <= GetNumRows(static_cast<std::int16_t>(c)); ++r) {
            const int left = (c - 1) * (width + kGap);
            const int top = (r - 1) * (kButtonHeight + kGap);
            wanted.push_back({PositionId(c, r),
                              PositionCaption(c, r,
                                              GetPositionName(static_cast<std::int16_t>(c),
                                                              static_cast<std::int16_t>(r))),
                              {left, top, left + width, top + kButtonHeight}});
        }
    }

    // The same positions: only their labels change. Otherwise the buttons
    // are made again, so that they stay in column order.
    const std::vector<win::HWND> buttons = win::GetChildren(m_hWnd);
    const bool same =
        buttons.size() == wanted.size() &&
        std::equal(buttons.begin(), buttons.end(), wanted.begin(),
                   [](win::HWND b, const Position& p) { return win::GetDlgCtrlID(b) == p.id; });
    if (same) {
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (win::GetWindowText(buttons[i]) != wanted[i].caption) {
                win::SetWindowText(buttons[i], wanted[i].caption);
            }
        }
        return;
    }
    for (win::HWND button : buttons) {
        win::DestroyWindow(button);
    }
    for (const Position& position : wanted) {
        win::CreateParams params;
        params.className = win::kButtonClass;
        params.text = position.caption;
        params.style = win::BS_PUSHBUTTON | win::WS_CHILD | win::WS_VISIBLE | win::WS_TABSTOP;
        params.rect = position.rect;
        params.parent = m_hWnd;
        params.id = position.id;
        win::CreateWindow(params);
    }
}

void CBedLayout::DeclareMessageMap(afx::MessageMap& map) {
    afx::CWnd::DeclareMessageMap(map);
    map.OnControlRange(IDC_BEDLAYOUT_POSITION_FIRST, IDC_BEDLAYOUT_POSITION_LAST, win::BN_CLICKED,
                       [this](int id) { OnPositionButton(id); });
}

void CBedLayout::OnPositionButton(int id) {
    // The inverse of PositionId: offset 7 gives column 7 / 5 + 1 = 2 and row 7 % 5 + 1 = 3.
    const int offset = id - IDC_BEDLAYOUT_POSITION_FIRST;
    BedLayoutClickNotify notify;
    notify.column = static_cast<std::int16_t>(offset / s_nMaxRows + 1);
    notify.row = static_cast<std::int16_t>(offset % s_nMaxRows + 1);
    if (!IsDrawn(notify.column, notify.row)) {
        return;
    }
    CWnd* parent = GetParent();
    if (parent == nullptr) {
        return;
    }
    notify.hdr.from = m_hWnd;
    notify.hdr.idFrom = GetDlgCtrlID();
    notify.hdr.code = BLN_POSITIONCLICK;
    // SendMessage returns only after the parent has handled the notice, so notify can live on the
    // stack; a handler must copy what it wants to keep.
    parent->SendMessage(win::WM_NOTIFY, static_cast<win::WPARAM>(notify.hdr.idFrom),
                        reinterpret_cast<win::LPARAM>(&notify));
}
