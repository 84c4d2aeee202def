/*
 * Prints gradient tables by turning each entry into a row of ready-made strings and letting
 * CTextTable lay the rows out. An empty table prints one indented line and returns before any
 * headings are built.
 */
#include "platform/methodlib/GradientPrint.h"

#include "platform/archive/CGenericPrint.h"
#include "platform/methodlib/CGradientTable.h"
#include "platform/methodlib/TextTable.h"

void PrintGradientTable(CGenericPrint& print, const CGradientTable& table,
                        const std::string& indent) {
    if (table.IsEmpty()) {
        print.PrintLine(indent + "No entries");
        return;
    }
    CTextTable rows({"Time", "A", "B", "C", "D", "Flow", "Curve"});
    for (const CGradient& g : table.GetEntries()) {
        rows.AddRow({g.GetTimeString(), g.GetAString(), g.GetBString(), g.GetCString(),
                     g.GetDString(), g.GetFlowString(), g.GetCurveString()});
    }
    rows.Print(print, indent);
}

void PrintSecDimGradientTable(CGenericPrint& print, const CGradientTable& table,
                              const std::string& indent) {
    if (table.IsEmpty()) {
        print.PrintLine(indent + "No entries");
        return;
    }
    // Second-dimension entries use the same CGradient type, with A and B printed as E and F; C and
    // D are left out. Cells must follow the order of these headings.
    CTextTable rows({"Time", "E%", "F%", "Flow", "Curve"});
    for (const CGradient& g : table.GetEntries()) {
        rows.AddRow({g.GetTimeString(), g.GetAString(), g.GetBString(), g.GetFlowString(),
                     g.GetCurveString()});
    }
    rows.Print(print, indent);
}
