// The gradient profile beside each timetable page: the gradient timetable,
// the first-dimension step table and every second-dimension table. The
// plot reads the table as the page lists it (its report list, found by its
// column headings), so it follows the person's edits before they are
// stored in the method. Beside the first-dimension page of a comprehensive
// method a second plot shows the run the instrument will make: the
// method's expansion into the flat timetables of both pumps, with the
// valve switches, as the method stands (a page's edits count once they are
// stored, when the page is left or the method saved).
#pragma once

#include "editor/PagePlotSlot.h"
#include "editor/plot/model/GradientProfile.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class CGenericDoc;

namespace plot {
class ProfilePlotWidget;
}

namespace editor {

// The table a page lists, read from its report list; nullopt for a page
// without one of the three kinds of timetable.
std::optional<plot::Profile> PageTableProfile(win::HWND page);

class TablePagePlot final : public PagePlotSlot {
public:
    // Where the open method comes from (for the expanded run); without it
    // only the pages' tables are drawn.
    void SetDocumentSource(std::function<CGenericDoc*()> document) {
        m_Document = std::move(document);
    }

    QWidget* MakePlot(win::HWND page, QWidget* parent) override;
    void TableChanged(win::HWND page) override;

private:
    std::vector<plot::Profile> ProfilesOf(win::HWND page) const;

    std::function<CGenericDoc*()> m_Document;
    std::map<std::uint32_t, plot::ProfilePlotWidget*> m_Plots; // by window handle value
};

} // namespace editor
