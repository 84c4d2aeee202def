// The place beside a timetable page where a picture of its table can go.
// The editor asks the slot once for each page of a view when the page is
// first shown, puts the widget it gets to the right of the page, shows and
// hides it with the page, and tells the slot whenever a table on the page
// changed (a row added, deleted or cleared, a cell edited).
#pragma once

#include "platform/win/Types.h"

class QWidget;

namespace editor {

class PagePlotSlot {
public:
    virtual ~PagePlotSlot() = default;
    // A widget for the page (a child dialog of a view), made as a child of
    // `parent`, which the editor then owns through it; null when the slot
    // has nothing to show for this page.
    virtual QWidget* MakePlot(win::HWND page, QWidget* parent) = 0;
    // A table of the page changed.
    virtual void TableChanged(win::HWND page) = 0;
};

// The slot that shows nothing.
class NoPagePlot final : public PagePlotSlot {
public:
    QWidget* MakePlot(win::HWND, QWidget*) override { return nullptr; }
    void TableChanged(win::HWND) override {}
};

} // namespace editor
