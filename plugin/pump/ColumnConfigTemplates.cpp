// The column configuration pages, one per switch kind; each names as many
// columns as its switch has.
#include "plugin/pump/ColumnConfigResource.h"

#include "platform/afx/DialogTemplate.h"
#include "platform/win/Styles.h"

#include <string>
#include <vector>

namespace {

afx::DialogTemplate Page(const char* name, int columns) {
    using namespace afx::tpl;
    // The height grows with the rows: six columns give 136 units, with the last row ending at 120,
    // and no columns give 40.
    afx::DialogTemplate page{name, "Configuration", {0, 0, 220, 40 + 16 * columns}, 0, {}};
    page.controls.push_back(Label("Column Switch", {10, 10, 80, 20}));
    page.controls.push_back(Edit(IDC_COLUMN_SWITCH, {85, 10, 210, 20}, win::ES_READONLY));
    for (int n = 1; n <= columns; ++n) {
        // Rows are 16 units apart: column 1 starts at 30 and column 6 at 110.
        const int top = 14 + 16 * n;
        page.controls.push_back(Label("Column &" + std::to_string(n), {10, top, 80, top + 10}));
        // Column 6 gets id 1116, so the ids after the first name must stay free.
        page.controls.push_back(Edit(IDC_COLUMN_NAME_1 + n - 1, {85, top, 210, top + 10}));
    }
    return page;
}

const afx::TemplateRegistration s_templates({
    Page(IDD_COLUMNS_6, 6),
    Page(IDD_COLUMNS_REGEN, 2),
    Page(IDD_COLUMNS_BYPASS, 3),
    Page(IDD_COLUMNS_NONE, 0),
});

} // namespace
