/*
 * Builds the page that suits a column switch, runs it in a modal sheet and stores the names after
 * OK. The page is filled before the sheet opens and is saved only once the sheet has closed.
 */
#include "plugin/pump/ColumnConfiguration.h"

#include "plugin/pump/CColumnNamePage.h"

#include "plugin/core/ConfigurationStore.h"

#include "platform/afx/MessageBox.h"
#include "platform/afx/PropertySheet.h"
#include "platform/win/Messages.h"

std::unique_ptr<CColumnNamePage> MakeColumnConfigPage(int columnType) {
    std::unique_ptr<CColumnNamePage> page;
    switch (columnType) {
    case 3:
        page = std::make_unique<CColumns>();
        page->SetSwitchText("6 Position");
        break;
    case 4:
        page = std::make_unique<CRegenConfig>();
        page->SetSwitchText("Regeneration");
        break;
    case 2:
        page = std::make_unique<CBypassConfig>();
        page->SetSwitchText("3 Position");
        break;
    // Types without names share one page and differ only in the text: 1 reads "Column Heater
    // Only", while 0 or 5 reads "Not Present".
    default:
        page = std::make_unique<CNoColumnConfig>();
        page->SetSwitchText(columnType == 1 ? "Column Heater Only" : "Not Present");
        break;
    }
    page->Fill();
    return page;
}

int RunColumnConfiguration() {
    afx::CPropertySheet sheet("Column Configuration");
    sheet.SetApplyButton(false);
    // The sheet is given a plain pointer, so this owner must keep the page alive through DoModal
    // and Save.
    std::unique_ptr<CColumnNamePage> page = MakeColumnConfigPage(GetColumnType());
    sheet.AddPage(page.get());
    const int result = sheet.DoModal();
    if (result == win::IDOK) {
        // Save returns 0 or the number of the column that failed; a failure is reported, but the
        // result stays IDOK.
        if (const int failed = page->Save(); failed != 0) {
            afx::AfxMessageBox("Failed to save column configuration: Column " +
                                   std::to_string(failed),
                               win::MB_ICONWARNING);
        }
    }
    return result;
}
