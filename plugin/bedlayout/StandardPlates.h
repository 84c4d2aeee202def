// The ten standard plate types that a fresh installation gets, in the order
// they are written (and so listed in its plate index).
#pragma once

#include "plugin/bedlayout/CPlateControl.h"

#include <array>

// The values by which the standard plate types differ; every other field is
// shared: XY priority 0, X dimension 1265, Y dimension 845, vertical and
// horizontal reference 1, both grid references 0, all four offsets 0.
struct StandardPlateType {
    const char* name;
    double rows;
    double columns;
    double vialDepth;
    double vialDiameter;
    double vialSpacingRows;
    double vialSpacingColumns;
    double topLeftVialXOffset;
    double topLeftVialYOffset;
    double zDimension;
};

// "96 Well 700uL Plate" first, "384 Well 80uL Plate" last.
const std::array<StandardPlateType, 10>& GetStandardPlateTypes();

// Fills the record with the plate type's values (origin 0).
void SetStandardPlate(CPlateControl& plate, const StandardPlateType& type);

// Writes each standard plate type (WritePlate) whose plate file does not
// exist yet, so that a plate description already there, perhaps changed by
// the plate definition tool, is never overwritten; one that exists is only
// listed in the plate index when it is missing there. Nonzero when every
// standard plate type is stored and listed.
[[nodiscard]] int WriteStandardPlates(CPlateControl& plate);
