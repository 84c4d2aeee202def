/*
 * Builds the gradient profiles for a timetable page and keeps a plot widget beside it up to date.
 * Widgets store no profiles of their own choosing: each gets a source function that leads through
 * ProfilesOf to PageProfiles, which asks the plug-in for the page's current rows and working
 * method. m_Plots lets TableChanged reach the widgets that are still alive.
 */
#include "editor/TablePagePlot.h"

#include "editor/plot/ProfilePlotWidget.h"
#include "host/app/PluginLibrary.h"
#include "platform/methodlib/CLumoraM48Method.h"
#include "platform/methodlib/CLumoraMultDimMethod.h"
#include "platform/methodlib/CPumpInitCondsM48.h"

#include <optional>
#include <string>

namespace editor {

namespace {

const plot::SolventNames s_Names{"A", "B", "C", "D"};

// A page's own table, titled as its tab: "2D-n" for the n-th table of a
// comprehensive method, "P84" for the second pump's table of any other.
plot::Profile TableProfile(const hostapp::PageTimetable& table,
                           const std::optional<CLumoraM48Method>& method) {
    // The method may be missing; each kind then falls back to a fixed value, such as a run time of
    // 0 or the step flow curve.
    switch (table.kind) {
    case hostapp::PageTableKind::Gradient:
        return plot::GradientTableProfile(table.rows, s_Names, "Gradient",
                                          method ? method->GetPumpInitConds().GetRunTime() : 0.0f);
    case hostapp::PageTableKind::SamplingGradient:
        return plot::GradientTableProfile(table.rows, s_Names, "1D Sampling Gradient");
    case hostapp::PageTableKind::Steps:
        return plot::StepTableProfile(table.rows,
                                      method ? method->GetMultiDimMethod()->GetFirstDimFlowCurve()
                                             : CLumoraMultDimMethod::s_nFlowCurveStep,
                                      s_Names, "1D Gradient");
    case hostapp::PageTableKind::SecondDimension:
        break;
    }
    // Table 3 of a comprehensive method is titled "2D-3"; without a method the title is "P84".
    const bool comprehensive = method && plot::IsComprehensive(*method);
    return plot::SecDimTableProfile(
        table.rows, "E", "F", comprehensive ? "2D-" + std::to_string(table.tableNumber) : "P84");
}

} // namespace

std::vector<plot::Profile> PageProfiles(const hostapp::PluginLibrary& plugin, win::HWND page) {
    std::vector<plot::Profile> profiles;
    const std::optional<hostapp::PageTimetable> table = plugin.GetPageTimetable(page);
    if (!table) {
        return profiles;
    }
    const std::optional<CLumoraM48Method> method = plugin.GetWorkingMethod(page);
    profiles.push_back(TableProfile(*table, method));
    // The first-dimension page of a comprehensive method: the expanded run.
    if (table->kind == hostapp::PageTableKind::SecondDimension || !method ||
        !plot::IsComprehensive(*method)) {
        return profiles;
    }
    plot::ExpandedRun run;
    // A failed expansion only leaves out the second plot; the table's own profile is still
    // returned.
    if (plugin.ExpandMethod(*method, run.firstDim, run.secondDim, run.events, run.runTime)) {
        profiles.push_back(plot::ExpandedRunProfile(run, *method));
    }
    return profiles;
}

std::vector<plot::Profile> TablePagePlot::ProfilesOf(win::HWND page) const {
    const hostapp::PluginLibrary* plugin = m_Plugin ? m_Plugin() : nullptr;
    return plugin != nullptr ? PageProfiles(*plugin, page) : std::vector<plot::Profile>{};
}

QWidget* TablePagePlot::MakePlot(win::HWND page, QWidget* parent) {
    const hostapp::PluginLibrary* plugin = m_Plugin ? m_Plugin() : nullptr;
    // Tested before the widget is made, so a page without a timetable gets no empty plot.
    if (plugin == nullptr || !plugin->GetPageTimetable(page)) {
        return nullptr;
    }
    auto* widget = new plot::ProfilePlotWidget(parent);
    // The source holds a pointer to this slot, so the slot must outlive its widgets. Editor in
    // main.cpp ensures that by declaring plots before window, which destroys the window first.
    widget->SetSource([this, page] { return ProfilesOf(page); });
    m_Plots[page.Value()] = widget;
    // The parent owns the widget and may delete it at any time; erasing the entry then keeps
    // TableChanged from calling a dead pointer.
    QObject::connect(widget, &QObject::destroyed, [this, page] { m_Plots.erase(page.Value()); });
    return widget;
}

void TablePagePlot::TableChanged(win::HWND /*page*/) {
    for (const auto& [handle, widget] : m_Plots) {
        widget->TableChanged();
    }
}

} // namespace editor
