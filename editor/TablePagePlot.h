// The gradient profile beside each timetable page: the gradient timetable,
// the first-dimension step table or sampling gradient, and every
// second-dimension table. The plot draws the page's working copy of its
// table as the plug-in exports it (typed rows, not yet stored), so it
// follows every ADD, DELETE and CLEAR at once. Beside the first-dimension
// page of a comprehensive method a second plot shows the run the
// instrument will make: the expansion into the flat timetables of both
// pumps, with the valve switches, of the method as the person has it now
// (the stored method with the working copy of the page being edited, as a
// save would store it), so it follows the step page's and every 2D page's
// edits at once too.
#pragma once

#include "editor/PagePlotSlot.h"
#include "editor/plot/model/GradientProfile.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace hostapp {
class PluginLibrary;
}
namespace plot {
class ProfilePlotWidget;
}

namespace editor {

// The profiles drawn beside the page: its table and, beside a comprehensive
// method's first-dimension page, the expanded run. Empty for a page that
// lists no timetable.
std::vector<plot::Profile> PageProfiles(const hostapp::PluginLibrary& plugin, win::HWND page);

class TablePagePlot final : public PagePlotSlot {
public:
    // The loaded plug-in (the session's), asked each time a plot is drawn;
    // without one (or while it answers null) nothing is drawn.
    using PluginSource = std::function<const hostapp::PluginLibrary*()>;
    void SetPluginSource(PluginSource plugin) { m_Plugin = std::move(plugin); }

    QWidget* MakePlot(win::HWND page, QWidget* parent) override;
    // Every plot is drawn again from what its page holds now: a change of a
    // 2D table changes the expanded run beside the step page.
    void TableChanged(win::HWND page) override;

private:
    std::vector<plot::Profile> ProfilesOf(win::HWND page) const;

    PluginSource m_Plugin;
    std::map<std::uint32_t, plot::ProfilePlotWidget*> m_Plots; // by window handle value
};

} // namespace editor
