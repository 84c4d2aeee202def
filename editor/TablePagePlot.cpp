/*
 * Turns the report list on a page into a CGradientTable and that into profiles to draw. A plot
 * widget gets no data when it is made, only a callback into ProfilesOf, which reads the page anew
 * on each call. The callback and the widget's destroyed handler both hold a pointer to the
 * TablePagePlot, so it must outlive the widgets it makes.
 */
#include "editor/TablePagePlot.h"

#include "editor/plot/PlotCommand.h"
#include "editor/plot/ProfilePlotWidget.h"
#include "platform/archive/CArchiveS.h"
#include "platform/hostlibs/document/CGenericDoc.h"
#include "platform/methodlib/CGradientTable.h"
#include "platform/methodlib/CLumoraM48Method.h"
#include "platform/methodlib/CLumoraMultDimMethod.h"
#include "platform/text/NumberText.h"
#include "platform/win/Window.h"
#include "platform/win/controls/Button.h"
#include "platform/win/controls/ListView.h"

#include <string>
#include <string_view>
#include <vector>

namespace editor {

namespace {

// Settles which column of the list goes into which field of a table entry, and which profile
// builder is used.
enum class TableKind { Gradient, Steps, SecondDimension };

// The method the document holds, as it would store it.
std::optional<CLumoraM48Method> DocumentMethod(CGenericDoc* document) {
    // The round trip through an archive gives a separate copy, so work on the result does not
    // touch the open document. No document, or a failure in either direction, gives nullopt.
    if (document == nullptr) {
        return std::nullopt;
    }
    CArchiveS out;
    if (!document->Serialize(out) || !out.IsOk()) {
        return std::nullopt;
    }
    CArchiveS in(out.GetBuffer());
    CLumoraM48Method method;
    if (!method.Serialize(in)) {
        return std::nullopt;
    }
    return method;
}

// The report lists of the three pages, by their headings.
const std::vector<std::string> s_GradientHeadings = {"Time", "A", "B", "C", "D", "Flow", "Curve"};
// Headings are compared as whole lists and to the letter, including the space after "2D Table" and
// those before "Time" below. One changed heading and the page is no longer recognised, so it gets
// no plot.
const std::vector<std::string> s_StepHeadings = {
    "Step", "Flow(ml/min)", "A", "B", "C", "D", "2D Table ", "Info", "Salt Divert(min)"};
const std::vector<std::string> s_SecDimHeadings = {"  Time", "E%", "F%", "Flow", "Curve"};

// The list pointer is borrowed from the page's control, so a PageList is used within one call and
// not kept.
struct PageList {
    const win::ListView* list = nullptr;
    TableKind kind = TableKind::Gradient;
};

// Searches nested children too; the first list whose headings match decides the kind, and other
// lists on the page are passed over.
std::optional<PageList> FindList(win::HWND page) {
    for (const win::HWND child : win::GetDescendants(page)) {
        const auto* list = win::GetControlAs<win::ListView>(child);
        if (list == nullptr) {
            continue;
        }
        const std::vector<std::string> headings = list->ColumnHeadings();
        if (headings == s_GradientHeadings) {
            return PageList{list, TableKind::Gradient};
        }
        if (headings == s_StepHeadings) {
            return PageList{list, TableKind::Steps};
        }
        if (headings == s_SecDimHeadings) {
            return PageList{list, TableKind::SecondDimension};
        }
    }
    return std::nullopt;
}

// Strips spaces only, not tabs. The result points into the caller's text and must not outlive it.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// A blank or unreadable cell counts as 0, so a row that is still being filled in can be drawn.
float Number(const win::ListView& list, int row, int column) {
    return text::ParseFloat(Trimmed(list.GetItemText(row, column))).value_or(0.0f);
}

// Fractions are cut off and anything outside 1 to 11 becomes 1: 6.7 gives 6, while 0, 12 and a
// blank cell give 1.
std::int32_t Curve(const win::ListView& list, int row, int column) {
    const float curve = Number(list, row, column);
    return curve >= 1.0f && curve <= 11.0f ? static_cast<std::int32_t>(curve) : 1;
}

// The step page's flow curve: its "Linear" radio button, when checked.
std::int32_t StepFlowCurve(win::HWND page) {
    // The button is recognised by its exact caption. Without a checked "Linear" radio button the
    // flow is taken as stepped.
    for (const win::HWND child : win::GetDescendants(page)) {
        const auto* button = win::GetControlAs<win::Button>(child);
        if (button != nullptr && button->Kind() == win::ButtonKind::Radio &&
            win::GetWindowText(child) == "Linear" && button->GetCheck() != 0) {
            return CLumoraMultDimMethod::s_nFlowCurveLinear;
        }
    }
    return CLumoraMultDimMethod::s_nFlowCurveStep;
}

CGradientTable ListedTable(const win::ListView& list, TableKind kind) {
    CGradientTable table;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        CGradient entry;
        // Second-dimension rows have no C and D columns, so both are set to zero here for every
        // kind before the columns are read.
        entry.SetC(0.0f);
        entry.SetD(0.0f);
        switch (kind) {
        case TableKind::Gradient:
            entry.SetTime(Number(list, row, 0));
            entry.SetA(Number(list, row, 1));
            entry.SetB(Number(list, row, 2));
            entry.SetC(Number(list, row, 3));
            entry.SetD(Number(list, row, 4));
            entry.SetFlow(Number(list, row, 5));
            entry.SetCurve(Curve(list, row, 6));
            break;
        case TableKind::Steps:
            entry.SetTime(static_cast<float>(row)); // step k stands at k - 1
            // The step number in column 0 is not read; the row's position gives the time. No curve
            // is set per row, as the page's flow curve is passed on separately by
            // PageTableProfile.
            entry.SetFlow(Number(list, row, 1));
            entry.SetA(Number(list, row, 2));
            entry.SetB(Number(list, row, 3));
            entry.SetC(Number(list, row, 4));
            entry.SetD(Number(list, row, 5));
            break;
        case TableKind::SecondDimension:
            entry.SetTime(Number(list, row, 0));
            // The E% and F% columns travel in the A and B fields; PageTableProfile gives them the
            // names E and F again when it builds the profile.
            entry.SetA(Number(list, row, 1));
            entry.SetB(Number(list, row, 2));
            entry.SetFlow(Number(list, row, 3));
            entry.SetCurve(Curve(list, row, 4));
            break;
        }
        table.AddTableEntry(entry);
    }
    return table;
}

const plot::SolventNames s_Names{"A", "B", "C", "D"};

} // namespace

std::optional<plot::Profile> PageTableProfile(win::HWND page) {
    // The list is found anew on each call, so the profile shows the cells as they are now. The
    // page's window text becomes the title.
    const std::optional<PageList> found = FindList(page);
    if (!found) {
        return std::nullopt;
    }
    const CGradientTable table = ListedTable(*found->list, found->kind);
    const std::string title = win::GetWindowText(page);
    switch (found->kind) {
    case TableKind::Gradient:
        return plot::GradientTableProfile(table, s_Names, title);
    case TableKind::Steps:
        return plot::StepTableProfile(table, StepFlowCurve(page), s_Names, title);
    case TableKind::SecondDimension:
        return plot::SecDimTableProfile(table, "E", "F", title);
    }
    return std::nullopt;
}

std::vector<plot::Profile> TablePagePlot::ProfilesOf(win::HWND page) const {
    std::vector<plot::Profile> profiles;
    // The widget may ask for its profiles after the page's window is gone, so the handle is tested
    // before anything is read through it.
    if (!win::IsWindow(page)) {
        return profiles;
    }
    // Found here only for its kind; the rows are read by PageTableProfile.
    const std::optional<PageList> found = FindList(page);
    std::optional<plot::Profile> table = PageTableProfile(page);
    if (!found || !table) {
        return profiles;
    }
    profiles.push_back(std::move(*table));
    // The first-dimension page of a comprehensive method: the expanded run.
    if (found->kind == TableKind::SecondDimension || !m_Document) {
        return profiles;
    }
    // Copying the whole method costs more than reading the list, so it comes after the tests that
    // can do without it. A source that returns null ends here with just the table's profile.
    const std::optional<CLumoraM48Method> method = DocumentMethod(m_Document());
    if (!method || !plot::IsComprehensive(*method)) {
        return profiles;
    }
    std::vector<plot::Profile> all;
    if (!plot::MethodProfiles(*method, all)) {
        for (plot::Profile& profile : all) {
            // The title serves as the key: it must match the text given by the code that builds
            // the profiles, or the second plot is left out. The method's other profiles are
            // dropped.
            if (profile.title == "Expanded run") {
                profiles.push_back(std::move(profile));
            }
        }
    }
    return profiles;
}

QWidget* TablePagePlot::MakePlot(win::HWND page, QWidget* parent) {
    // Tested before the widget is made, so a page without a known table leaves no empty widget
    // under the parent.
    if (!PageTableProfile(page)) {
        return nullptr;
    }
    auto* widget = new plot::ProfilePlotWidget(parent);
    widget->SetSource([this, page] { return ProfilesOf(page); });
    // The map only borrows the widget, which its Qt parent owns. Removing the entry on destroyed
    // keeps TableChanged from reaching a deleted widget.
    m_Plots[page.Value()] = widget;
    QObject::connect(widget, &QObject::destroyed, [this, page] { m_Plots.erase(page.Value()); });
    return widget;
}

void TablePagePlot::TableChanged(win::HWND page) {
    // Pages for which no plot was made are not in the map, and their changes are ignored.
    if (const auto found = m_Plots.find(page.Value()); found != m_Plots.end()) {
        found->second->TableChanged();
    }
}

} // namespace editor
