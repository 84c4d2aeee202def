// The rack drawing control of the bed layout editor, a user-interface
// component of its own: a window of class kBedLayoutRackClass that draws the
// autosampler bed as columns of positions, each labelled with its plate
// name, and reports a click on a position by its column and row. CBedLayout
// is the framework object bound to that window (DDX_Control); columns and
// rows count from 1.
//
// What a person sees: the window's text lists the columns, as
// "Column 1: 96 Well 700uL Plate | Column 2: 48 Well 2mL Plate" (the
// positions of a column joined by "; ", a column without positions shown as
// "-"), and each position is a push button captioned
// "Column 1 Row 1: 96 Well 700uL Plate". Clicking one sends WM_NOTIFY with
// code BLN_POSITIONCLICK and a BedLayoutClickNotify to the parent window.
// At most s_nMaxColumns columns of s_nMaxRows positions are drawn; larger
// counts are drawn as those limits.
#pragma once

#include "platform/afx/Wnd.h"
#include "platform/win/Messages.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr const char* kBedLayoutRackClass = "LumoraBedLayoutRack";

// The WM_NOTIFY code of a click on a position.
inline constexpr win::UINT BLN_POSITIONCLICK = 0x0B01;

struct BedLayoutClickNotify {
    win::NotifyHeader hdr;
    std::int16_t column = 0;
    std::int16_t row = 0;
};

class CBedLayout : public afx::CWnd {
    LUMORA_DECLARE_DYNAMIC(CBedLayout)
public:
    static constexpr std::int16_t s_nMaxColumns = 8;
    static constexpr std::int16_t s_nMaxRows = 5;

    // The number of columns; new columns have no positions. Negative counts
    // as 0.
    void SetNumColumns(std::int16_t columns);
    std::int16_t GetNumColumns() const;
    // The number of positions of a column; new positions show no name. A
    // column that is not drawn is ignored.
    void SetNumRows(std::int16_t column, std::int16_t rows);
    std::int16_t GetNumRows(std::int16_t column) const;
    // The name shown at a position; false when the position is not drawn.
    bool SetPositionName(std::int16_t column, std::int16_t row, const std::string& name);
    // Empty for a position that is not drawn.
    std::string GetPositionName(std::int16_t column, std::int16_t row) const;

    // The texts a person reads (above).
    std::string GetSummaryText() const;
    static std::string PositionCaption(int column, int row, const std::string& name);
    // The id of a position's button; 0 for a position that cannot be drawn.
    static int PositionId(int column, int row);

protected:
    void DeclareMessageMap(afx::MessageMap& map) override;

private:
    bool IsDrawn(int column, int row) const;
    // Brings the window's text and buttons in line with the positions.
    void Redraw();
    void OnPositionButton(int id);

    std::vector<std::vector<std::string>> m_Columns;
};
