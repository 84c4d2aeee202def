// Printing of gradient timetables as aligned rows, shared by the sections
// that hold gradient tables.
#pragma once

#include <string>

class CGenericPrint;
class CGradientTable;

// Rows "Time", "A", "B", "C", "D", "Flow", "Curve"; "No entries" for an
// empty table.
void PrintGradientTable(CGenericPrint& print, const CGradientTable& table,
                        const std::string& indent);

// Rows "Time", "E%", "F%", "Flow", "Curve" of a second-dimension table.
void PrintSecDimGradientTable(CGenericPrint& print, const CGradientTable& table,
                              const std::string& indent);
