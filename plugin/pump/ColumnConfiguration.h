// The "Column Configuration" sheet of the instrument command menu: shows
// the configured column switch and lets the person name its columns.
#pragma once

#include <memory>

class CColumnNamePage;

// The page for a column type (2 three-position, 3 six-position, 4
// regeneration; anything else has no names), filled from the configuration.
std::unique_ptr<CColumnNamePage> MakeColumnConfigPage(int columnType);

// Runs the sheet modally; on OK the names go back to the configuration,
// column 1 first (a name that cannot be stored is reported to the person,
// and the names after it are not written). Returns the sheet's result
// (IDOK or IDCANCEL).
int RunColumnConfiguration();
