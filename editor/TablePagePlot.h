// The gradient profile beside each timetable page: the gradient timetable,
// the first-dimension step table and every second-dimension table. The
// plot reads the table as the page lists it (its report list, found by its
// column headings), so it follows the person's edits before they are
// stored in the method.
#pragma once

#include "editor/PagePlotSlot.h"
#include "editor/plot/model/GradientProfile.h"

#include <cstdint>
#include <map>
#include <optional>

namespace plot {
class ProfilePlotWidget;
}

namespace editor {

// The table a page lists, read from its report list; nullopt for a page
// without one of the three kinds of timetable.
std::optional<plot::Profile> PageTableProfile(win::HWND page);

class TablePagePlot final : public PagePlotSlot {
public:
    QWidget* MakePlot(win::HWND page, QWidget* parent) override;
    void TableChanged(win::HWND page) override;

private:
    std::map<std::uint32_t, plot::ProfilePlotWidget*> m_Plots; // by window handle value
};

} // namespace editor
