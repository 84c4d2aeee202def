// lumora-plot: the plot command on its own, until the editor program
// routes `lumora-editor plot ...` to it.
#include "editor/plot/PlotCommand.h"

int main(int argc, char** argv) {
    return plot::RunPlotCommand(argc, argv);
}
