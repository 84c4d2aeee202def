// lumora-report: the report command on its own, until the editor program
// routes `lumora-editor report ...` to it.
#include "editor/report/ReportCommand.h"

int main(int argc, char** argv) {
    return report::RunReportCommand(argc, argv);
}
