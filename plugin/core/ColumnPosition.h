// Column position codes and their names: -3 "Off", -2 "Waste", -1 "No
// Change", 1 to 6 "Column 1" to "Column 6", 7 "Auto regeneration", 8
// "Toggle". Codes -3 and 0, and any code outside -3 to 8, give "Off"; a name
// not in the table (compared exactly) gives -3.
#pragma once

#include <string>

std::string ColumnPositionToString(int code);
int StringToColumnPosition(const std::string& name);
